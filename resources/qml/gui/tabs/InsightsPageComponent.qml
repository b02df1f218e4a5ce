pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Insights.mjs" as Insights

// The root page of the Insights tab: a period's course per day, possible
// connections, triggers and scales.
PageComponent {
    id: insightsPage
    objectName: "insightsPage"

    property var window: null
    property int periodDays: 30
    property var statistics: ({ days: [], dayCount: 0, summaries: ({}), triggers: [], scales: [], summary: {},
                                from: "", to: "" })
    // The chart's point columns the day series was fetched for.
    property int courseColumns: 0
    property var correlations: ({ items: [], evaluatedDays: 0, minimumDays: 3 })
    property var warning: ({ warning: false, reasons: [] })
    property bool showWarning: false
    property bool showAllFactors: false
    property alias showWellbeing: dayCourse.showWellbeing
    property alias showEnergy: dayCourse.showEnergy
    property alias showStress: dayCourse.showStress

    readonly property var summary: statistics.summary !== undefined && statistics.summary !== null ? statistics.summary : ({})
    readonly property int moodEntries: Number(summary.moodEntries) || 0
    readonly property var split: Insights.splitCorrelations(correlations.items)
    readonly property string connectionsIntro: Insights.connectionsIntro(split)

    headline: qsTr("Insights")

    // Rows are updated in place, so a period switch only changes their texts.
    ListModel { id: notableModel }
    ListModel { id: triggerModel }
    ListModel { id: scaleModel }

    function fillModels() {
        Constants.synchronizeModelWithDatabase(split.notable, notableModel, function(index, item) {
            return { outcome: String(item.outcome), sentence: String(item.text) }
        })
        Constants.synchronizeModelWithDatabase(statistics.triggers, triggerModel, function(index, item) {
            return { name: String(item.name), average: Number(item.average) || 0 }
        })
        Constants.synchronizeModelWithDatabase(statistics.scales, scaleModel, function(index, item) {
            return { name: String(item.name), type: Number(item.type) || 0, average: Number(item.average) || 0,
                     count: Number(item.count) || 0 }
        })
    }

    function outcomeColor(outcome) {
        const key = Insights.outcomeColorKey(outcome)
        return key === "stress" ? Constants.stress : (key === "energy" ? Constants.energy : Constants.wellbeing)
    }

    function choosePeriod(index) {
        periodDays = Constants.periods[index]
        Constants.s("insights.period", String(periodDays))
        refresh()
    }

    function refresh() {
        readStatistics()
        const connections = Constants.parseJson(insightsLibrary.getCorrelations(periodDays), {})
        correlations = {
            items: Array.isArray(connections.items) ? connections.items : [],
            evaluatedDays: Number(connections.evaluatedDays) || 0,
            minimumDays: connections.minimumDays !== undefined ? Number(connections.minimumDays) : 3
        }
        fillModels()
        readWarning()
    }

    // Years of days reach the page thinned to what the chart can show.
    function readStatistics() {
        courseColumns = Insights.requestedColumns(dayCourse.pointColumns)
        const read = Constants.parseJson(insightsLibrary.getCourseStatistics(periodDays, courseColumns), {})
        const days = Array.isArray(read.days) ? read.days : []
        statistics = {
            days: days,
            dayCount: Number(read.dayCount) || days.length,
            summaries: read.summaries !== undefined && read.summaries !== null ? read.summaries : {},
            triggers: Array.isArray(read.triggers) ? read.triggers : [],
            scales: Array.isArray(read.scales) ? read.scales : [],
            summary: read.summary !== undefined && read.summary !== null ? read.summary : {},
            from: read.from !== undefined ? String(read.from) : "",
            to: read.to !== undefined ? String(read.to) : ""
        }
    }

    function readWarning() {
        const result = Constants.parseJson(insightsLibrary.getEarlyWarning(), {})
        warning = { warning: result.warning === true, reasons: Array.isArray(result.reasons) ? result.reasons : [] }
        showWarning = warning.warning && Constants.g("warning.enabled", "1") === "1"
                && Constants.g("warning.dismissed", "") !== Constants.isoDay(new Date())
    }

    function openPage(name) {
        if (window !== null)
            window.pushPage(name)
    }

    function pageAvailable(name) {
        return window !== null && window.pageExists(name)
    }

    onReload: refresh()
    Component.onCompleted: {
        periodBox.currentIndex = Insights.periodIndex(Constants.periods, Constants.g("insights.period", "30"))
        periodDays = Constants.periods[periodBox.currentIndex]
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        AppButton {
            objectName: "calendarButton"
            Layout.fillWidth: true
            visible: insightsPage.pageAvailable("CalendarPageComponent")
            text: qsTr("Calendar")
            onClicked: insightsPage.openPage("CalendarPageComponent")
        }
        AppButton {
            objectName: "weekReviewButton"
            Layout.fillWidth: true
            visible: insightsPage.pageAvailable("WeekReviewPageComponent")
            text: qsTr("Week review")
            onClicked: insightsPage.openPage("WeekReviewPageComponent")
        }
    }

    AppComboBox {
        id: periodBox
        objectName: "periodBox"
        Layout.fillWidth: true
        model: Constants.periodNames
        font: Constants.styleText
        Accessible.name: qsTr("Period")
        onActivated: (index) => insightsPage.choosePeriod(index)
        FocusFrame { control: periodBox; radius_: 4 }
    }

    TextBlock {
        textFormat: Text.PlainText
        objectName: "noEntries"
        visible: insightsPage.moodEntries === 0
        text: qsTr("There are no mood entries in this period yet. Track your mood for a few days and come back here.")
    }

    EarlyWarningCard {
        objectName: "insightsWarning"
        visible: insightsPage.showWarning
        Layout.fillWidth: true
        reasons: insightsPage.warning.reasons
        canOpenHelp: insightsPage.pageAvailable("OverloadPageComponent")
        onClicked: insightsPage.openPage("OverloadPageComponent")
        onHelpRequested: insightsPage.openPage("OverloadPageComponent")
        onDismissed: {
            Constants.s("warning.dismissed", Constants.isoDay(new Date()))
            insightsPage.showWarning = false
        }
    }

    Card {
        objectName: "courseCard"
        Layout.fillWidth: true
        // Hidden cards are not laid out; their width is ready when they appear.
        width: parent.width
        visible: insightsPage.moodEntries > 0
        SectionLabel {
            textFormat: Text.PlainText
            Layout.topMargin: 0
            text: qsTr("Course per day")
        }
        DayCourseChart {
            id: dayCourse
            Layout.fillWidth: true
            days: insightsPage.statistics.days
            dayCount: insightsPage.statistics.dayCount
            summaries: insightsPage.statistics.summaries
            fromDay: insightsPage.statistics.from
            toDay: insightsPage.statistics.to
            onPointColumnsChanged: {
                if (Insights.needsCourseAgain(insightsPage.statistics.dayCount, insightsPage.courseColumns,
                                              pointColumns))
                    insightsPage.readStatistics()
            }
        }
        TextBlock {
            textFormat: Text.PlainText
            objectName: "averages"
            text: qsTr("Average: well-being %1 %, energy %2 %, stress %3 % (%n entries)", "", insightsPage.moodEntries)
                  .arg(Insights.percent(insightsPage.summary.wellbeing))
                  .arg(Insights.percent(insightsPage.summary.energy))
                  .arg(Insights.percent(insightsPage.summary.stress))
        }
        TextBlock {
            textFormat: Text.PlainText
            text: qsTr("Well-being: 100 % = very good, 0 % = very bad.")
            font: Constants.styleSmall
            color: Constants.secondaryText
        }
    }

    Card {
        objectName: "connectionsCard"
        Layout.fillWidth: true
        // Hidden cards are not laid out; their width is ready when they appear.
        width: parent.width
        visible: insightsPage.correlations.items.length > 0
        SectionLabel {
            textFormat: Text.PlainText
            Layout.topMargin: 0
            text: qsTr("Possible connections")
        }
        TextBlock {
            textFormat: Text.PlainText
            objectName: "connectionsIntro"
            visible: insightsPage.connectionsIntro !== ""
            text: insightsPage.connectionsIntro === "noClearDifference"
                  ? qsTr("No clear differences found so far.")
                  : qsTr("There is not enough data yet to compare days with each other.")
        }
        Repeater {
            model: notableModel
            // Rows without layouts of their own: a page of them is built on every visit.
            delegate: Item {
                id: notableRow
                required property string outcome
                required property string sentence
                Layout.fillWidth: true
                implicitHeight: sentenceText.height
                Rectangle {
                    width: 6
                    height: parent.height
                    radius: 3
                    color: insightsPage.outcomeColor(notableRow.outcome)
                    Accessible.ignored: true
                }
                TextBlock {
                    id: sentenceText
                    textFormat: Text.PlainText
                    x: 16
                    width: notableRow.width - x
                    text: notableRow.sentence
                }
            }
        }
        AppButton {
            objectName: "showAllFactors"
            flat: true
            visible: insightsPage.split.other.length > 0 || insightsPage.split.missing.length > 0
            text: insightsPage.showAllFactors ? qsTr("Show less") : qsTr("Show all factors")
            onClicked: insightsPage.showAllFactors = !insightsPage.showAllFactors
        }
        Repeater {
            model: insightsPage.showAllFactors ? insightsPage.split.other : []
            delegate: TextBlock {
                textFormat: Text.PlainText
                required property var modelData
                text: "• " + String(modelData.text)
            }
        }
        Repeater {
            model: insightsPage.showAllFactors ? insightsPage.split.missing : []
            delegate: TextBlock {
                textFormat: Text.PlainText
                required property var modelData
                text: "• " + String(modelData.text)
                color: Constants.secondaryText
            }
        }
        TextBlock {
            textFormat: Text.PlainText
            text: qsTr("Days with high values (6 to 10) are compared with days with low values (0 to 3). At least %1 days of each are needed. Only clear differences that are unlikely to be chance are shown at the top. A connection does not prove a cause, but it can be a good starting point for thinking about it or for a conversation.")
                  .arg(insightsPage.correlations.minimumDays)
            font: Constants.styleSmall
            color: Constants.secondaryText
        }
    }

    Card {
        objectName: "triggersCard"
        Layout.fillWidth: true
        // Hidden cards are not laid out; their width is ready when they appear.
        width: parent.width
        visible: triggerModel.count > 0
        SectionLabel {
            textFormat: Text.PlainText
            Layout.topMargin: 0
            text: qsTr("Triggers (average, 0 to 10)")
        }
        Repeater {
            model: triggerModel
            delegate: Item {
                id: triggerRow
                required property string name
                required property real average
                readonly property string averageText: average.toLocaleString(Qt.locale(), "f", 1)
                Layout.fillWidth: true
                implicitHeight: bar.y + bar.height
                Accessible.role: Accessible.StaticText
                Accessible.name: Constants.t(name) + ": " + averageText
                Text {
                    id: averageLabel
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    text: triggerRow.averageText
                    font: Constants.styleText
                    color: Constants.text
                    Accessible.ignored: true
                }
                Text {
                    id: nameLabel
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.right: averageLabel.left
                    anchors.rightMargin: 5
                    text: Constants.t(triggerRow.name)
                    font: Constants.styleText
                    color: Constants.text
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Rectangle {
                    id: bar
                    y: Math.max(nameLabel.height, averageLabel.height) + 4
                    width: parent.width
                    height: 10
                    radius: 5
                    color: Constants.grid
                    Accessible.ignored: true
                    Rectangle {
                        width: parent.width * Insights.barFraction(triggerRow.average)
                        height: parent.height
                        radius: 5
                        color: Constants.bar
                    }
                }
            }
        }
    }

    Card {
        objectName: "scalesCard"
        Layout.fillWidth: true
        // Hidden cards are not laid out; their width is ready when they appear.
        width: parent.width
        visible: scaleModel.count > 0
        SectionLabel {
            textFormat: Text.PlainText
            Layout.topMargin: 0
            text: qsTr("Additional scales")
        }
        Repeater {
            model: scaleModel
            delegate: TextBlock {
                textFormat: Text.PlainText
                required property string name
                required property int type
                required property real average
                required property int count
                readonly property var line: Insights.scaleLine({ type: type, average: average, count: count })
                text: line.yesNo
                      ? qsTr("%1: yes in %2 % of %3 entries").arg(Constants.t(name)).arg(line.value).arg(line.count)
                      : qsTr("%1: %2 of 10 on average (%3 entries)").arg(Constants.t(name))
                        .arg(line.value.toLocaleString(Qt.locale(), "f", 1)).arg(line.count)
            }
        }
    }

    AppButton {
        objectName: "reportButton"
        Layout.alignment: Qt.AlignHCenter
        // With large fonts the label shortens rather than widening the page.
        Layout.maximumWidth: insightsPage.availableWidth
        visible: insightsPage.pageAvailable("ReportPageComponent")
        text: qsTr("Create PDF report")
        onClicked: insightsPage.openPage("ReportPageComponent")
    }
}
