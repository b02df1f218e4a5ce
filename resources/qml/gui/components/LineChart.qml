import QtQuick
import Constants
import "qrc:/qml/common/logic/Insights.mjs" as Insights

// Well-being, energy and stress per day over a period, on a canvas. A series
// is thinned to the canvas's pixel columns before it is painted, so years of
// days cost what the width costs. A screen reader hears `spokenSummary`.
Canvas {
    id: lineChart

    property var days: []
    // How many days `days` stand for, when they are thinned.
    property int dayCount: days.length
    // Objects { key, color, visible, name }; the name is what a screen reader hears.
    property var series: []
    property string fromDay: ""
    property string toDay: ""
    // Set by the page: the sentence a screen reader says instead of the picture.
    property string spokenSummary: ""
    // How many points the last paint drew, and which ones (lists of {x, y}, one
    // for each series drawn), for the tests.
    property int paintedPoints: 0
    property var paintedSeries: []
    // How many points the chart can show apart; longer series are thinned to these.
    readonly property int pointColumns: Insights.pointColumns(width, height, Constants.fontScale)

    implicitHeight: 200
    Accessible.role: Accessible.Chart
    Accessible.name: qsTr("Chart of well-being, energy and stress per day")
    Accessible.description: spokenSummary

    // Read once per day list, not on every paint.
    property var dayNumbers: []

    onDaysChanged: {
        dayNumbers = Insights.dayNumbers(days)
        requestPaint()
    }
    onSeriesChanged: requestPaint()
    onFromDayChanged: requestPaint()
    onToDayChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    Connections {
        target: Constants
        function onActiveThemeChanged() { lineChart.requestPaint() }
        function onFontScaleChanged() { lineChart.requestPaint() }
    }

    function drawGrid(context, area, fontSize) {
        context.lineWidth = 1
        context.strokeStyle = Constants.grid
        context.fillStyle = Constants.secondaryText
        // The canvas knows the generic family names, not the platform's default one.
        context.font = fontSize + "px " + (Constants.dyslexicFont ? Constants.dyslexicFontFamily : "sans-serif")
        context.textAlign = "right"
        context.textBaseline = "middle"
        for (const line of Insights.gridLines(area)) {
            context.beginPath()
            context.moveTo(area.left, line.y)
            context.lineTo(area.left + area.width, line.y)
            context.stroke()
            context.fillText(String(line.value), area.left - 4, line.y)
        }
    }

    function drawSeries(context, area, entry, painted) {
        const points = Insights.thinPoints(Insights.seriesPoints(area, days, entry.key, fromDay, toDay, dayNumbers),
                                           area.width, Insights.CHART_POINT_STEP)
        painted.push(points)
        if (points.length === 0)
            return 0
        context.strokeStyle = entry.color
        context.fillStyle = entry.color
        context.lineWidth = 2.5
        if (!Insights.showsDots(dayCount)) {
            drawSegments(context, points)
            return points.length
        }
        context.lineJoin = "round"
        context.beginPath()
        context.moveTo(points[0].x, points[0].y)
        for (let i = 1; i < points.length; ++i)
            context.lineTo(points[i].x, points[i].y)
        context.stroke()
        // Every dot in one path, filled once.
        context.beginPath()
        for (const point of points) {
            context.moveTo(point.x + 3, point.y)
            context.arc(point.x, point.y, 3, 0, 2 * Math.PI)
        }
        context.fill()
        return points.length
    }

    // A long line stroked as one path costs the painter more with every point it
    // crosses; stroked in short pieces with round ends and joins it looks the same.
    function drawSegments(context, points) {
        context.lineCap = "round"
        context.lineJoin = "round"
        const piece = Insights.CHART_PIECE_POINTS
        for (let start = 0; start + 1 < points.length; start += piece) {
            const end = Math.min(points.length, start + piece + 1)
            context.beginPath()
            context.moveTo(points[start].x, points[start].y)
            for (let i = start + 1; i < end; ++i)
                context.lineTo(points[i].x, points[i].y)
            context.stroke()
        }
        context.lineCap = "butt"
    }

    function drawDayTexts(context, area) {
        context.fillStyle = Constants.secondaryText
        context.textBaseline = "top"
        const y = area.top + area.height + 4
        const fromText = Constants.formatDay(fromDay)
        const toText = Constants.formatDay(toDay)
        context.textAlign = "left"
        context.fillText(fromText, area.left, y)
        // With large fonts on a narrow chart the two would run into each other.
        if (context.measureText(fromText).width + context.measureText(toText).width + 8 > area.width)
            return
        context.textAlign = "right"
        context.fillText(toText, area.left + area.width, y)
    }

    onPaint: {
        const context = getContext("2d")
        context.reset()
        paintedPoints = 0
        paintedSeries = []
        const fontSize = Insights.chartFontSize(Constants.fontScale)
        const area = Insights.plotArea(width, height, fontSize)
        if (area === null)
            return
        drawGrid(context, area, fontSize)
        if (days.length === 0 || fromDay === "" || toDay === "")
            return
        let painted = 0
        const lists = []
        for (const entry of series) {
            if (entry.visible)
                painted += drawSeries(context, area, entry, lists)
        }
        paintedPoints = painted
        paintedSeries = lists
        drawDayTexts(context, area)
    }
}
