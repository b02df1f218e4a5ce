import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A list row that shows its model's name.
ListElementComponent {
    id: simpleElement

    spokenText: model !== null && model.name !== undefined ? String(model.name) : ""

    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: simpleElement.spokenText
        font: Constants.listViewFont
        color: Constants.text
        wrapMode: Text.WordWrap
        Accessible.ignored: true
    }
}
