import QtQuick
import QtQuick.Controls
import Constants

// A round smiley on the colour of its emotion, ringed when selected.
AbstractButton {
    id: smileyButton

    property int emotion: 2
    property bool selected: false

    implicitWidth: 44
    implicitHeight: width
    focusPolicy: Qt.StrongFocus
    scale: pressed && !Constants.reduceMotion ? 0.92 : 1
    text: Constants.getEmotionDescription(emotion)
    display: AbstractButton.IconOnly

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: if (smileyButton.enabled) smileyButton.clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: width / 2
        color: Constants.smileyColor(smileyButton.emotion)
        border.width: smileyButton.selected ? 3 : 0
        border.color: Constants.text
        FocusFrame { control: smileyButton; radius_: width / 2 }
    }
    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: smileyButton.width * 0.62
            height: width
            sourceSize: Qt.size(width * 2, height * 2)
            source: Constants.smileySource(smileyButton.emotion)
            Accessible.ignored: true
        }
    }
}
