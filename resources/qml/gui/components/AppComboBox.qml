pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A drop-down with an edge that reads in every palette. Its entries may be
// names a person or a file wrote, so they are drawn as written, never as markup.
ComboBox {
    id: appComboBox
    background: FieldFrame { control: appComboBox; focused: appComboBox.visualFocus }
    delegate: ItemDelegate {
        id: entry
        required property int index
        width: ListView.view.width
        text: appComboBox.textAt(index)
        font.weight: appComboBox.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: appComboBox.highlightedIndex === index
        hoverEnabled: appComboBox.hoverEnabled
        contentItem: Label {
            textFormat: Text.PlainText
            text: entry.text
            font: entry.font
            color: entry.highlighted ? entry.palette.highlightedText : entry.palette.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
