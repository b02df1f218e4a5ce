// Not bound: Qt 6.4 refuses to build the bound card components of this page in its Loaders.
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
    property bool cardsReady: false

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
        readWarning()
        if (cardsReady)
            readCardData()
        showCheckIn = Constants.g("dashboard.checkin", "1") === "1"
        showOverload = Constants.g("dashboard.overload", "1") === "1"
        showInsights = Constants.g("dashboard.insights", "1") === "1"
        showEnergy = Constants.g("dashboard.energy", "1") === "1"
        showRoutines = Constants.g("dashboard.routines", "1") === "1"
        aboutMeName = Constants.g("aboutme.name", "")
    }

    // What only the small cards show.
    function readCardData() {
        readMonthAverage()
        readInsights()
        readPlan()
        routines = Constants.parseJson(databaseLibrary.getRoutines(Constants.isoDay(today)), [])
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

    Component {
        id: warningCard
        EarlyWarningCard {
            objectName: "startWarning"
            reasons: dashboard.warning.reasons
            canOpenHelp: dashboard.window.pageExists("OverloadPageComponent")
            onClicked: dashboard.openOverload()
            onHelpRequested: dashboard.openOverload()
            onDismissed: {
                Constants.s("warning.dismissed", Constants.isoDay(new Date()))
                dashboard.showWarning = false
            }
        }
    }
    Component {
        id: timerCard
        BigButton {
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
    }

    // A Text keeps its heading role; a Label loses it in Qt 6.4.
    Text {
        textFormat: Text.PlainText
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
    // Long day and month names wrap rather than run past the edge.
    Label {
        textFormat: Text.PlainText
        objectName: "startDate"
        Layout.fillWidth: true
        Layout.maximumWidth: cardsArea.width
        Layout.alignment: Qt.AlignHCenter
        text: dashboard.today.toLocaleDateString(Qt.locale(), "dddd, d. MMMM")
        font: Constants.styleText
        color: Constants.secondaryText
        wrapMode: Text.Wrap
        Accessible.name: text
    }

    GridLayout {
        id: cardsArea
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: CardLayout.cardsWidth(dashboard.availableWidth)
        Layout.maximumWidth: 1200
        columns: dashboard.columns
        rowSpacing: 12
        columnSpacing: 12

        // The emergency card comes first, so a warning never pushes it out of sight.
        BigButton {
            objectName: "startOverload"
            visible: dashboard.showOverload && dashboard.window.pageExists("OverloadPageComponent")
            Layout.columnSpan: dashboard.columns
            Layout.fillWidth: true
            headline: qsTr("I'm overwhelmed")
            icon_: "🫧"
            subHeadline: qsTr("Breathe, what helps me, communication cards")
            cardColor: Constants.calm
            onClicked: dashboard.openOverload()
        }
        // Cards that most starts do not show are built when they are shown.
        Loader {
            active: dashboard.showWarning
            visible: active
            Layout.columnSpan: dashboard.columns
            Layout.fillWidth: true
            sourceComponent: warningCard
        }
        Loader {
            active: VisualTimer.active
            visible: active
            Layout.columnSpan: dashboard.columns
            Layout.fillWidth: true
            sourceComponent: timerCard
        }
        CheckInCard {
            visible: dashboard.showCheckIn && dashboard.window.pageExists("MoodPageComponent")
            Layout.columnSpan: dashboard.columns
            Layout.fillWidth: true
            emotionAsText: dashboard.window.emotionAsText
            onCheckIn: (emotion) => dashboard.window.quickCheckIn(emotion)
        }

        Loader {
            id: smallCardsLoader
            Layout.columnSpan: dashboard.columns
            Layout.fillWidth: true
            asynchronous: true
            property bool requested: false
            function build() {
                if (requested)
                    return
                requested = true
                setSource("qrc:/qml/gui/StartSmallCards.qml", { dashboard: dashboard })
            }
            onLoaded: {
                dashboard.cardsReady = true
                dashboard.readCardData()
            }
        }
        // Below the first screen: built once the page has been shown, so that
        // neither their building nor their data delays its first frame.
        Connections {
            target: dashboard.Window.window
            enabled: !smallCardsLoader.requested
            function onFrameSwapped() { smallCardsLoader.build() }
        }
    }
}
