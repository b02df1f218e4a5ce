pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Triggers.mjs" as Triggers

// A trigger entry or a month's averages: a heading and the intensities in two columns.
ListElementComponent {
    id: triggerElement

    property string heading
    property var items: []
    // Each column's names and values as two texts, one line an item: a month row
    // is built often, ten years of them on a long history.
    readonly property var columns: Triggers.itemColumns(items, Constants.t)

    spokenText: heading + ". " + items.map(function(item) { return Constants.t(item.name) + ": " + item.position }).join(", ")

    FontMetrics {
        id: nameMetrics
        font: Constants.styleText
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        spacing: 6
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: triggerElement.heading
            font: Constants.listViewFontBold
            color: Constants.text
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Row {
            id: itemColumns
            Layout.fillWidth: true
            spacing: 16
            readonly property real cellWidth: Math.max(0, (width - spacing) / 2)
            readonly property real linePitch: Math.ceil(nameMetrics.height) + 2
            Repeater {
                model: triggerElement.columns
                delegate: Item {
                    id: column
                    required property var modelData
                    width: itemColumns.cellWidth
                    height: valueText.implicitHeight
                    Text {
                        id: valueText
                        textFormat: Text.PlainText
                        anchors.right: parent.right
                        text: column.modelData.values
                        horizontalAlignment: Text.AlignRight
                        lineHeightMode: Text.FixedHeight
                        lineHeight: itemColumns.linePitch
                        font: Constants.styleDescription
                        color: Constants.text
                        Accessible.ignored: true
                    }
                    // A multi-line text elides only its last line: each name is shortened on its own.
                    Text {
                        readonly property real room: Math.max(0, column.width - valueText.implicitWidth - 8)
                        textFormat: Text.PlainText
                        anchors.left: parent.left
                        text: Triggers.fittedNames(column.modelData.names, room,
                                                   function(name, width) { return nameMetrics.elidedText(name, Qt.ElideRight, width) })
                        lineHeightMode: Text.FixedHeight
                        lineHeight: itemColumns.linePitch
                        font: Constants.styleText
                        color: Constants.text
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
