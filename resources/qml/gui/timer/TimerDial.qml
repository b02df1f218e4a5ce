import QtQuick
import QtQuick.Shapes
import Constants

// The dial of the visual timer: the remaining time as a sector from 12 o'clock.
Item {
    id: timerDial

    property real fraction: 1
    property color faceColor: Constants.grid
    property color sectorColor: Constants.accent
    property color innerColor: Constants.card
    readonly property real radius: width / 2 - 4

    Rectangle {
        anchors.centerIn: parent
        width: 2 * timerDial.radius
        height: width
        radius: width / 2
        color: timerDial.faceColor
    }
    Shape {
        anchors.fill: parent
        visible: timerDial.fraction > 0
        ShapePath {
            fillColor: timerDial.sectorColor
            strokeWidth: -1
            startX: timerDial.width / 2
            startY: timerDial.height / 2
            PathAngleArc {
                centerX: timerDial.width / 2
                centerY: timerDial.height / 2
                radiusX: timerDial.radius
                radiusY: timerDial.radius
                startAngle: -90
                sweepAngle: 360 * Math.min(1, Math.max(0, timerDial.fraction))
            }
            PathLine {
                x: timerDial.width / 2
                y: timerDial.height / 2
            }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 2 * timerDial.radius * 0.42
        height: width
        radius: width / 2
        color: timerDial.innerColor
    }
}
