pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// The quick check-in: one tap on a face (or a word) starts it.
BigButton {
    id: checkInCard

    property bool emotionAsText: false
    signal checkIn(int emotion)

    headline: qsTr("How are you right now?")
    icon_: "👋"
    subHeadline: qsTr("One tap is enough to start")
    showChevron: false
    onClicked: checkIn(-1)

    RowLayout {
        visible: !checkInCard.emotionAsText
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        // Only the shown set of the two is built.
        Repeater {
            model: checkInCard.emotionAsText ? 0 : 5
            delegate: SmileyButton {
                required property int index
                emotion: index
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                onClicked: checkInCard.checkIn(index)
            }
        }
    }
    Flow {
        visible: checkInCard.emotionAsText
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: checkInCard.emotionAsText ? 5 : 0
            delegate: AppButton {
                required property int index
                text: Constants.getEmotionDescription(index)
                onClicked: checkInCard.checkIn(index)
            }
        }
    }
}
