import QtQuick
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Content.mjs" as Content

// An HTML fragment of the resources: paragraphs, lists, bold and italic.
// Links open in the system; a screen reader hears the words without markup.
Text {
    id: richTextBlock

    property string html: ""
    property real normalLineHeight: 1.2

    Layout.fillWidth: true
    // The reading aid shows no italics, in the texts of the resources too.
    text: Constants.readingAid ? Content.withoutItalics(html) : html
    textFormat: Text.RichText
    wrapMode: Text.WordWrap
    font: Constants.styleText
    color: Constants.text
    linkColor: Constants.accent
    lineHeight: Constants.readingAid ? 1.4 : normalLineHeight
    visible: html !== ""
    onLinkActivated: function(link) { Qt.openUrlExternally(link) }

    Accessible.role: Accessible.StaticText
    Accessible.name: Content.plainText(html)
}
