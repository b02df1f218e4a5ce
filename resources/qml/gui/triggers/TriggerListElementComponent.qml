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
    // is built often, ten years of them on a long history, so the row is a few
    // texts placed by hand rather than nested layouts.
    readonly property var columns: Triggers.itemColumns(items, Constants.t)

    spokenText: heading + ". " + items.map(function(item) { return Constants.t(item.name) + ": " + item.position }).join(", ")

    FontMetrics {
        id: nameMetrics
        font: Constants.styleText
    }

    Item {
        id: body
        readonly property real columnGap: 16
        readonly property real cellWidth: Math.max(0, (width - columnGap) / 2)
        readonly property real linePitch: Math.ceil(nameMetrics.height) + 2
        readonly property int lines: triggerElement.columns.length > 0 ? triggerElement.columns[0].names.length : 0
        readonly property real itemsTop: headingText.height + (lines > 0 ? 6 : 0)

        Layout.fillWidth: true
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        implicitHeight: itemsTop + lines * linePitch

        Text {
            id: headingText
            textFormat: Text.PlainText
            width: body.width
            text: triggerElement.heading
            font: Constants.listViewFontBold
            color: Constants.text
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        // Each column: the values at its right edge, each name shortened on its own
        // to the room they leave (a multi-line text elides only its last line).
        Text {
            id: leftValues
            readonly property var column: triggerElement.columns.length > 0 ? triggerElement.columns[0] : null
            textFormat: Text.PlainText
            x: body.cellWidth - width
            y: body.itemsTop
            visible: column !== null
            text: column !== null ? column.values : ""
            lineHeightMode: Text.FixedHeight
            lineHeight: body.linePitch
            font: Constants.styleDescription
            color: Constants.text
            Accessible.ignored: true
        }
        Text {
            readonly property real room: Math.max(0, body.cellWidth - leftValues.width - 8)
            textFormat: Text.PlainText
            x: 0
            y: body.itemsTop
            visible: leftValues.visible
            text: leftValues.column === null ? "" : Triggers.fittedNames(leftValues.column.names, room,
                      function(name, width) { return nameMetrics.elidedText(name, Qt.ElideRight, width) })
            lineHeightMode: Text.FixedHeight
            lineHeight: body.linePitch
            font: Constants.styleText
            color: Constants.text
            Accessible.ignored: true
        }
        Text {
            id: rightValues
            readonly property var column: triggerElement.columns.length > 1 ? triggerElement.columns[1] : null
            textFormat: Text.PlainText
            x: body.cellWidth + body.columnGap + body.cellWidth - width
            y: body.itemsTop
            visible: column !== null
            text: column !== null ? column.values : ""
            lineHeightMode: Text.FixedHeight
            lineHeight: body.linePitch
            font: Constants.styleDescription
            color: Constants.text
            Accessible.ignored: true
        }
        Text {
            readonly property real room: Math.max(0, body.cellWidth - rightValues.width - 8)
            textFormat: Text.PlainText
            x: body.cellWidth + body.columnGap
            y: body.itemsTop
            visible: rightValues.visible
            text: rightValues.column === null ? "" : Triggers.fittedNames(rightValues.column.names, room,
                      function(name, width) { return nameMetrics.elidedText(name, Qt.ElideRight, width) })
            lineHeightMode: Text.FixedHeight
            lineHeight: body.linePitch
            font: Constants.styleText
            color: Constants.text
            Accessible.ignored: true
        }
    }
}
