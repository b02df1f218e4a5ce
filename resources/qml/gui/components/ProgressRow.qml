import QtQuick
import QtQuick.Layouts
import Constants

// A calm progress bar of a value from 0 to 1.
Rectangle {
    id: progressRow

    property real value: 0
    readonly property real clampedValue: Math.max(0, Math.min(1, isNaN(value) ? 0 : value))

    Layout.fillWidth: true
    implicitHeight: 10
    radius: height / 2
    color: Constants.grid

    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("%1 % done").arg(Math.round(clampedValue * 100))

    Rectangle {
        width: parent.width * progressRow.clampedValue
        height: parent.height
        radius: parent.radius
        color: Constants.accent
    }
}
