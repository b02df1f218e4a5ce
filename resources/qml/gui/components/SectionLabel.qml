import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A section heading inside a page. A Text, because Qt 6.4 turns a Label's
// role back into plain text once a screen reader connects.
Text {
    textFormat: Text.PlainText
    Layout.fillWidth: true
    Layout.topMargin: 14
    font: Constants.styleSection
    color: Constants.text
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
