pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// The five smileys in a row; the chosen one is drawn 15 larger.
ColumnLayout {
    id: smileyRow

    property int selection: -1
    property bool showDescription: true
    property int imageSize: 45
    signal selected(int emotion)

    spacing: 6

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("How do you feel?")
        Repeater {
            model: 5
            delegate: SmileyButton {
                required property int index
                emotion: index
                selected: index === smileyRow.selection
                // Sizes go through the implicit size: a changed Layout.preferredWidth
                // alone left the previously chosen smiley large.
                implicitWidth: selected ? smileyRow.imageSize + 15 : smileyRow.imageSize
                implicitHeight: implicitWidth
                Layout.alignment: Qt.AlignVCenter
                onClicked: {
                    smileyRow.selection = index
                    smileyRow.selected(index)
                }
            }
        }
    }
    Label {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        visible: smileyRow.showDescription && smileyRow.selection >= 0
        text: Constants.getEmotionDescription(smileyRow.selection)
        font: Constants.styleDescription
        color: Constants.text
    }
}
