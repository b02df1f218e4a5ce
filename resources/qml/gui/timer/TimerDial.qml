import QtQuick
import Constants

// The dial of the visual timer: the remaining time as a sector from 12 o'clock.
Canvas {
    id: timerDial

    property real fraction: 1
    property color faceColor: Constants.grid
    property color sectorColor: Constants.accent
    property color innerColor: Constants.card

    onFractionChanged: requestPaint()
    onFaceColorChanged: requestPaint()
    onSectorColorChanged: requestPaint()
    onInnerColorChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        const center = width / 2
        const radius = width / 2 - 4
        context.reset()
        context.fillStyle = faceColor
        context.beginPath()
        context.arc(center, center, radius, 0, 2 * Math.PI)
        context.fill()
        if (fraction > 0) {
            context.fillStyle = sectorColor
            context.beginPath()
            context.moveTo(center, center)
            context.arc(center, center, radius, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * fraction)
            context.closePath()
            context.fill()
        }
        context.fillStyle = innerColor
        context.beginPath()
        context.arc(center, center, radius * 0.42, 0, 2 * Math.PI)
        context.fill()
    }
}
