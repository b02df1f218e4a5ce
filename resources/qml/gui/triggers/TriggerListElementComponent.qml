pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A trigger entry or a month's averages: a heading and the intensities in two columns.
ListElementComponent {
    id: triggerElement

    property string heading
    property var items: []

    spokenText: heading + ". " + items.map(function(item) { return Constants.t(item.name) + ": " + item.position }).join(", ")

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        spacing: 6
        Text {
            Layout.fillWidth: true
            text: triggerElement.heading
            font: Constants.listViewFontBold
            color: Constants.text
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        // Plain texts in a grid: a month row is built often, ten years of them on a long history.
        Grid {
            id: itemGrid
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 16
            rowSpacing: 2
            readonly property real cellWidth: Math.max(0, (width - columnSpacing) / 2)
            Repeater {
                model: triggerElement.items
                delegate: Item {
                    id: cell
                    required property var modelData
                    width: itemGrid.cellWidth
                    height: nameText.implicitHeight
                    Text {
                        id: valueText
                        anchors.right: parent.right
                        text: cell.modelData.position === undefined || cell.modelData.position === null ? "" : String(cell.modelData.position)
                        font: Constants.styleDescription
                        color: Constants.text
                    }
                    Text {
                        id: nameText
                        anchors.left: parent.left
                        anchors.right: valueText.left
                        anchors.rightMargin: 8
                        text: Constants.t(cell.modelData.name) + ":"
                        font: Constants.styleText
                        color: Constants.text
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
