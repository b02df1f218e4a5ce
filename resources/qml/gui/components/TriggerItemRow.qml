import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A trigger's translated name and its value on one row.
RowLayout {
    id: triggerItemRow

    property string name
    property var value

    Layout.fillWidth: true
    spacing: 8
    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: Constants.t(triggerItemRow.name) + ":"
        font: Constants.styleText
        color: Constants.text
        elide: Text.ElideRight
    }
    Label {
        textFormat: Text.PlainText
        text: triggerItemRow.value === undefined || triggerItemRow.value === null ? "" : String(triggerItemRow.value)
        font: Constants.styleDescription
        color: Constants.text
    }
}
