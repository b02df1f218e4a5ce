pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import VisualTimer
import "qrc:/qml/common/logic/Dates.mjs" as Dates
import "qrc:/qml/common/logic/Layout.mjs" as CardLayout
import "qrc:/qml/common/logic/Plan.mjs" as PlanLogic

// The start page: a greeting and the cards that lead to every area.
PageComponent {
    id: dashboard

    required property var window

    property bool showEmotion: false
    property int smileyEmotion: 2
    property var energy: undefined
    property var stress: undefined
    property var insights: ({})
    property int notableCount: 0
    property int plannedEnergy: 0
    property int energyBudget: 12
    property int activityCount: 0
    property int doneCount: 0
    property string nextActivity: ""
    property var warning: ({ warning: false, reasons: [] })
    property bool showWarning: false
    property var routines: []
    property bool showCheckIn: true
    property bool showOverload: true
    property bool showInsights: true
    property bool showEnergy: true
    property bool showRoutines: true
    property string aboutMeName: ""
    property date today: new Date()

    readonly property int columns: CardLayout.columnsForWidth(cardsArea.width)
    readonly property var routinesWithSteps: routines.filter(function(routine) { return routine.stepCount > 0 }).slice(0, 3)
    readonly property var smallCards: [
        { key: "moods", visible: window.pageExists("MoodsPageComponent") },
        { key: "triggers", visible: window.pageExists("TriggersPageComponent") },
        { key: "insights", visible: showInsights },
        { key: "energy", visible: showEnergy },
        { key: "routines", visible: showRoutines && routines.length > 0 && window.pageExists("RoutinesPageComponent") }
    ]
    readonly property var visibleSmallCards: smallCards.filter(function(card) { return card.visible }).map(function(card) { return card.key })

    headline: qsTr("Tovelin")

    function spanOf(key) {
        const position = visibleSmallCards.indexOf(key)
        if (position < 0)
            return 1
        if (position === visibleSmallCards.length - 1)
            return CardLayout.lastSmallCardSpan(visibleSmallCards.length, columns)
        return 1
    }

    // The grid sizes its columns by what the cards ask for; equal columns
    // need every small card to ask for its share.
    function widthOf(key) {
        return CardLayout.cardWidth(spanOf(key), columns, cardsArea.width, cardsArea.columnSpacing)
    }

    function greeting() {
        const texts = [qsTr("Good morning"), qsTr("Hello"), qsTr("Good evening")]
        const text = texts[Dates.greetingKind(new Date().getHours())]
        return aboutMeName === "" ? text : qsTr("%1, %2").arg(text).arg(aboutMeName)
    }

    function refresh() {
        today = new Date()
        readMonthAverage()
        readInsights()
        readPlan()
        readWarning()
        routines = Constants.parseJson(databaseLibrary.getRoutines(Constants.isoDay(today)), [])
        showCheckIn = Constants.g("dashboard.checkin", "1") === "1"
        showOverload = Constants.g("dashboard.overload", "1") === "1"
        showInsights = Constants.g("dashboard.insights", "1") === "1"
        showEnergy = Constants.g("dashboard.energy", "1") === "1"
        showRoutines = Constants.g("dashboard.routines", "1") === "1"
        aboutMeName = Constants.g("aboutme.name", "")
    }

    function readMonthAverage() {
        const months = Constants.parseJson(databaseLibrary.getMoodsMonths(today.getFullYear(), today.getMonth() + 1), [])
        showEmotion = months.length > 0
        if (!showEmotion)
            return
        smileyEmotion = Number(months[0].emotion)
        energy = months[0].energy
        stress = months[0].stress
    }

    function readInsights() {
        const statistics = Constants.parseJson(insightsLibrary.getStatistics(30), {})
        insights = statistics.summary !== undefined && statistics.summary !== null ? statistics.summary : {}
        const correlations = Constants.parseJson(insightsLibrary.getCorrelations(90), {})
        const items = Array.isArray(correlations.items) ? correlations.items : []
        notableCount = items.filter(function(item) { return item.notable === true }).length
    }

    function readPlan() {
        const activities = Constants.parseJson(databaseLibrary.getActivities(Constants.isoDay(today)), [])
        const summary = PlanLogic.summarize(activities, PlanLogic.parseBudget(Constants.g("energy.budget", "12")))
        plannedEnergy = summary.planned
        energyBudget = summary.budget
        activityCount = summary.count
        doneCount = summary.done
        const next = PlanLogic.nextActivity(activities, Constants.formatTime(new Date()))
        nextActivity = next === null ? "" : next.time + "  " + Constants.t(next.name)
    }

    function readWarning() {
        const result = Constants.parseJson(insightsLibrary.getEarlyWarning(), {})
        warning = { warning: result.warning === true, reasons: Array.isArray(result.reasons) ? result.reasons : [] }
        showWarning = warning.warning && Constants.g("warning.enabled", "1") === "1"
                && Constants.g("warning.dismissed", "") !== Constants.isoDay(today)
    }

    function openOverload() {
        window.pushPage("OverloadPageComponent")
    }

    function percent(value) {
        return Math.round(Number(value) || 0)
    }

    onReload: refresh()
    Connections {
        target: dashboard.window
        function onDataRevisionChanged() { dashboard.refresh() }
    }

    // A Text keeps its heading role; a Label loses it in Qt 6.4.
    Text {
        Layout.fillWidth: true
        Layout.maximumWidth: cardsArea.width
        Layout.alignment: Qt.AlignHCenter
        text: dashboard.greeting()
        font: Constants.styleHeadline
        color: Constants.text
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Label {
        Layout.fillWidth: true
        Layout.maximumWidth: cardsArea.width
        Layout.alignment: Qt.AlignHCenter
        text: dashboard.today.toLocaleDateString(Qt.locale(), "dddd, d. MMMM")
        font: Constants.styleText
        color: Constants.secondaryText
    }

    GridLayout {
        id: cardsArea
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: CardLayout.cardsWidth(dashboard.availableWidth)
        Layout.maximumWidth: 1200
        columns: dashboard.columns
        rowSpacing: 12
        columnSpacing: 12

        EarlyWarningCard {
            visible: dashboard.showWarning
            Layout.columnSpan: dashboard.columns
            Layout.fillWidth: true
            reasons: dashboard.warning.reasons
            canOpenHelp: dashboard.window.pageExists("OverloadPageComponent")
            onClicked: dashboard.openOverload()
            onHelpRequested: dashboard.openOverload()
            onDismissed: {
                Constants.s("warning.dismissed", Constants.isoDay(new Date()))
                dashboard.showWarning = false
            }
        }
        BigButton {
            visible: VisualTimer.active
            Layout.columnSpan: dashboard.columns
            Layout.fillWidth: true
            headline: (VisualTimer.paused ? qsTr("Timer paused: %1 left") : qsTr("Timer: %1 left"))
                      .arg(VisualTimer.format(VisualTimer.remaining))
            icon_: "⏱️"
            subHeadline: VisualTimer.label
            onClicked: dashboard.window.handleAction("timer")
            ProgressRow {
                implicitHeight: 6
                value: VisualTimer.fraction
            }
        }
        BigButton {
            visible: dashboard.showOverload && dashboard.window.pageExists("OverloadPageComponent")
            Layout.columnSpan: dashboard.columns
            Layout.fillWidth: true
            headline: qsTr("I'm overwhelmed")
            icon_: "🫧"
            subHeadline: qsTr("Breathe, what helps me, communication cards")
            cardColor: Constants.calm
            onClicked: dashboard.openOverload()
        }
        CheckInCard {
            visible: dashboard.showCheckIn && dashboard.window.pageExists("MoodPageComponent")
            Layout.columnSpan: dashboard.columns
            Layout.fillWidth: true
            emotionAsText: dashboard.window.emotionAsText
            onCheckIn: (emotion) => dashboard.window.quickCheckIn(emotion)
        }

        BigButton {
            visible: dashboard.visibleSmallCards.indexOf("moods") >= 0
            Layout.columnSpan: dashboard.spanOf("moods")
            Layout.preferredWidth: dashboard.widthOf("moods")
            Layout.fillWidth: true
            Layout.fillHeight: true
            headline: qsTr("My moods")
            icon_: "🙂"
            subHeadline: qsTr("Track your moods over time")
            picture: "qrc:/images/buttons/mood.png"
            showPicture: dashboard.window.showBackgroundImage
            onClicked: dashboard.window.pushPage("MoodsPageComponent")
            MonthAverage {
                visible: dashboard.showEmotion
                emotion: dashboard.smileyEmotion
                energy: dashboard.energy
                stress: dashboard.stress
                emotionAsText: dashboard.window.emotionAsText
            }
        }
        BigButton {
            visible: dashboard.visibleSmallCards.indexOf("triggers") >= 0
            Layout.columnSpan: dashboard.spanOf("triggers")
            Layout.preferredWidth: dashboard.widthOf("triggers")
            Layout.fillWidth: true
            Layout.fillHeight: true
            headline: qsTr("Triggers")
            icon_: "🔊"
            subHeadline: qsTr("Track your triggers")
            picture: "qrc:/images/buttons/trigger.png"
            showPicture: dashboard.window.showBackgroundImage
            onClicked: dashboard.window.pushPage("TriggersPageComponent")
            Label {
                visible: dashboard.window.triggersModel.count > 0
                text: dashboard.window.triggerStatisticsDays === 1 ? qsTr("Average for today")
                                                                   : qsTr("Average for the last %1 days").arg(dashboard.window.triggerStatisticsDays)
                font: Constants.styleDescription
                color: Constants.text
            }
            Repeater {
                model: dashboard.window.triggersModel
                delegate: TriggerItemRow {
                    // The row's own name, filled from the model; a new property would hide it.
                    required name
                    required property real position
                    value: Math.round(position * 10) / 10
                }
            }
        }
        BigButton {
            visible: dashboard.visibleSmallCards.indexOf("insights") >= 0
            Layout.columnSpan: dashboard.spanOf("insights")
            Layout.preferredWidth: dashboard.widthOf("insights")
            Layout.fillWidth: true
            Layout.fillHeight: true
            headline: qsTr("Insights")
            icon_: "📈"
            subHeadline: qsTr("Courses and possible connections")
            onClicked: dashboard.window.openTab(1)
            Label {
                visible: (dashboard.insights.moodEntries || 0) > 0
                text: qsTr("Last 30 days")
                font: Constants.styleDescription
                color: Constants.text
            }
            Label {
                Layout.fillWidth: true
                visible: (dashboard.insights.moodEntries || 0) > 0
                text: qsTr("Well-being %1 %, energy %2 %, stress %3 %")
                      .arg(dashboard.percent(dashboard.insights.wellbeing))
                      .arg(dashboard.percent(dashboard.insights.energy))
                      .arg(dashboard.percent(dashboard.insights.stress))
                font: Constants.styleText
                color: Constants.text
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.fillWidth: true
                visible: (dashboard.insights.moodEntries || 0) > 0 && dashboard.notableCount > 0
                text: qsTr("%n possible connection(s) found", "", dashboard.notableCount)
                font: Constants.styleText
                color: Constants.accent
                wrapMode: Text.WordWrap
            }
        }
        BigButton {
            visible: dashboard.visibleSmallCards.indexOf("energy") >= 0
            Layout.columnSpan: dashboard.spanOf("energy")
            Layout.preferredWidth: dashboard.widthOf("energy")
            Layout.fillWidth: true
            Layout.fillHeight: true
            headline: qsTr("Energy plan")
            icon_: "🥄"
            subHeadline: qsTr("Plan your day according to your energy")
            onClicked: dashboard.window.openTab(2)
            Label {
                visible: dashboard.activityCount > 0
                text: qsTr("Today")
                font: Constants.styleDescription
                color: Constants.text
            }
            Label {
                Layout.fillWidth: true
                visible: dashboard.activityCount > 0
                text: qsTr("%1 of %2 energy units planned, %3 of %4 done")
                      .arg(dashboard.plannedEnergy).arg(dashboard.energyBudget)
                      .arg(dashboard.doneCount).arg(dashboard.activityCount)
                font: Constants.styleText
                color: dashboard.plannedEnergy > dashboard.energyBudget ? Constants.warning : Constants.text
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.fillWidth: true
                visible: dashboard.activityCount > 0 && dashboard.nextActivity !== ""
                text: qsTr("Next: %1").arg(dashboard.nextActivity)
                font: Constants.styleText
                color: Constants.text
                elide: Text.ElideRight
            }
        }
        BigButton {
            visible: dashboard.visibleSmallCards.indexOf("routines") >= 0
            Layout.columnSpan: dashboard.spanOf("routines")
            Layout.preferredWidth: dashboard.widthOf("routines")
            Layout.fillWidth: true
            Layout.fillHeight: true
            headline: qsTr("Routines")
            icon_: "✅"
            subHeadline: qsTr("Step by step through the day")
            onClicked: dashboard.window.pushPage("RoutinesPageComponent")
            Repeater {
                model: dashboard.routinesWithSteps
                delegate: ColumnLayout {
                    id: routineRow
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 4
                    Label {
                        Layout.fillWidth: true
                        text: Constants.t(routineRow.modelData.name) + ": " + routineRow.modelData.doneCount
                              + " / " + routineRow.modelData.stepCount
                        font: Constants.styleText
                        color: Constants.text
                        elide: Text.ElideRight
                    }
                    ProgressRow {
                        value: routineRow.modelData.doneCount / routineRow.modelData.stepCount
                    }
                }
            }
        }
    }
}
