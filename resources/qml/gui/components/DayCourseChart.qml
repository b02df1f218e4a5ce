import QtQuick
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Insights.mjs" as Insights

// The course per day of a period: the line chart of well-being, energy and
// stress, the check boxes that switch its curves, and what it shows in words
// for a screen reader.
ColumnLayout {
    id: dayCourse

    // Day objects with `day` and the keys wellbeing, energy and stress.
    property var days: []
    // When `days` are thinned: the figures of each series over every day, by key,
    // and how many days there are.
    property var summaries: null
    property int dayCount: days.length
    readonly property alias pointColumns: chart.pointColumns
    property string fromDay: ""
    property string toDay: ""
    property bool showWellbeing: true
    property bool showEnergy: true
    property bool showStress: true
    readonly property var series: [
        { key: "wellbeing", color: Constants.wellbeing, visible: showWellbeing, name: qsTr("Well-being") },
        { key: "energy", color: Constants.energy, visible: showEnergy, name: qsTr("Energy") },
        { key: "stress", color: Constants.stress, visible: showStress, name: qsTr("Stress") }
    ]

    spacing: 10

    function seriesSentence(entry) {
        const found = summaries !== null ? (summaries[entry.key] || null) : Insights.seriesSummary(days, entry.key)
        if (found === null)
            return ""
        return qsTr("%1: on average %2 %, lowest %3 % on %4, highest %5 % on %6.")
                .arg(entry.name).arg(found.average).arg(found.lowest).arg(Constants.formatDay(found.lowestDay))
                .arg(found.highest).arg(Constants.formatDay(found.highestDay))
    }

    function summary() {
        if (days.length === 0)
            return ""
        const parts = [qsTr("%1 to %2. Days with entries: %3.").arg(Constants.formatDay(fromDay))
                       .arg(Constants.formatDay(toDay)).arg(dayCount)]
        for (const entry of series) {
            if (entry.visible)
                parts.push(seriesSentence(entry))
        }
        if (!showWellbeing && !showEnergy && !showStress)
            parts.push(qsTr("No curve is shown."))
        return parts.join(" ")
    }

    LineChart {
        id: chart
        objectName: "lineChart"
        Layout.fillWidth: true
        Layout.preferredHeight: 200
        days: dayCourse.days
        dayCount: dayCourse.dayCount
        fromDay: dayCourse.fromDay
        toDay: dayCourse.toDay
        series: dayCourse.series
        spokenSummary: dayCourse.summary()
    }
    Flow {
        Layout.fillWidth: true
        spacing: 12
        ColorCheckBox {
            objectName: "showWellbeing"
            text: qsTr("Well-being")
            seriesColor: Constants.wellbeing
            checked: dayCourse.showWellbeing
            onCheckedChanged: dayCourse.showWellbeing = checked
        }
        ColorCheckBox {
            objectName: "showEnergy"
            text: qsTr("Energy")
            seriesColor: Constants.energy
            checked: dayCourse.showEnergy
            onCheckedChanged: dayCourse.showEnergy = checked
        }
        ColorCheckBox {
            objectName: "showStress"
            text: qsTr("Stress")
            seriesColor: Constants.stress
            checked: dayCourse.showStress
            onCheckedChanged: dayCourse.showStress = checked
        }
    }
}
