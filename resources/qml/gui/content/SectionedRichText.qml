pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Content.mjs" as Content

// A longer HTML fragment with its headings as headings of the page, so that
// a screen reader can move from one to the next.
ColumnLayout {
    id: sectionedText

    property string html: ""
    property real normalLineHeight: 1.2

    Layout.fillWidth: true
    spacing: 6

    Repeater {
        model: Content.sections(sectionedText.html)
        delegate: ColumnLayout {
            id: section
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 6
            SectionLabel {
                textFormat: Text.PlainText
                visible: text !== ""
                Layout.topMargin: section.index === 0 ? 0 : 14
                text: section.modelData.heading
            }
            RichTextBlock {
                html: section.modelData.body
                normalLineHeight: sectionedText.normalLineHeight
            }
            TextLinks { text: section.modelData.body }
        }
    }
}
