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
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: triggerElement.heading
            font: Constants.listViewFontBold
            color: Constants.text
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 16
            rowSpacing: 2
            Repeater {
                model: triggerElement.items
                delegate: TriggerItemRow {
                    required property var modelData
                    Layout.preferredWidth: 1
                    name: modelData.name
                    value: modelData.position
                    Accessible.ignored: true
                }
            }
        }
    }
}
