import QtQuick
import QtTest
import Constants

// The start page against a real profile database.
TestCase {
    id: testCase
    name: "Dashboard"
    when: windowShown

    property var window: null
    property var dashboard: null

    function findByName(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByName(item.children[i], name)
            if (found !== null)
                return found
        }
        return null
    }

    function init() {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        tryVerify(function() { return findByName(window.contentItem, "dashboard") !== null })
        dashboard = findByName(window.contentItem, "dashboard")
        tryCompare(dashboard, "cardsReady", true)
    }

    function cleanup() {
        for (const mood of Constants.parseJson(databaseLibrary.getMoods(), []))
            databaseLibrary.removeMood(mood.id)
        for (const activity of Constants.parseJson(databaseLibrary.getActivities(Constants.isoDay(new Date())), []))
            databaseLibrary.removeActivity(activity.id)
        Constants.s("energy.budget", "12")
        for (const key of ["warning.dismissed", "dashboard.insights", "dashboard.energy", "dashboard.routines", "aboutme.name"])
            databaseLibrary.removeConfiguration(key)
    }

    function test_monthAverageAndPlan() {
        const now = new Date()
        verify(databaseLibrary.createMood(now, 1, 60, 30, "") > 0)
        verify(databaseLibrary.addActivity(Constants.isoDay(now), "Shopping", 3, "23:59") > 0)
        verify(databaseLibrary.addActivity(Constants.isoDay(now), "Call", 4, "") > 0)
        Constants.s("energy.budget", "6")
        dashboard.refresh()
        verify(dashboard.showEmotion)
        compare(dashboard.smileyEmotion, 1)
        compare(dashboard.energy, 60)
        compare(dashboard.stress, 30)
        compare(dashboard.plannedEnergy, 7)
        compare(dashboard.energyBudget, 6)
        compare(dashboard.activityCount, 2)
        compare(dashboard.nextActivity, "23:59  Shopping")
        compare(dashboard.insights.moodEntries, 1)
    }

    function test_emptyMonthShowsNoAverage() {
        dashboard.refresh()
        compare(dashboard.showEmotion, false)
        compare(dashboard.activityCount, 0)
    }

    function test_badBudgetIsTwelve() {
        Constants.s("energy.budget", "lots")
        dashboard.refresh()
        compare(dashboard.energyBudget, 12)
    }

    function test_dismissedWarningStaysHiddenToday() {
        Constants.s("warning.dismissed", Constants.isoDay(new Date()))
        dashboard.warning = { warning: true, reasons: ["Stress was higher"] }
        dashboard.readWarning()
        compare(dashboard.showWarning, false)
        Constants.s("warning.dismissed", Constants.isoDay(Constants.addDays(new Date(), -1)))
        dashboard.readWarning()
        compare(dashboard.showWarning, dashboard.warning.warning)
    }

    // The card is built only when there is something to warn of, and goes when dismissed.
    function test_warningCardComesAndGoes() {
        compare(findByName(dashboard, "startWarning"), null)
        for (let day = 3; day < 13; ++day)
            verify(databaseLibrary.createMood(Constants.addDays(new Date(), -day), 1, 80, 20, "") > 0)
        for (let day = 0; day < 2; ++day)
            verify(databaseLibrary.createMood(Constants.addDays(new Date(), -day), 1, 80, 80, "") > 0)
        dashboard.refresh()
        const card = findByName(dashboard, "startWarning")
        verify(card !== null)
        verify(card.visible)
        verify(card.reasons[0].indexOf("Your stress in the last days was 80 %") === 0, card.reasons[0])
        card.dismissed()
        tryCompare(dashboard, "showWarning", false)
        compare(findByName(dashboard, "startWarning"), null)
        compare(Constants.g("warning.dismissed", ""), Constants.isoDay(new Date()))
    }

    function countWhere(item, test) {
        let count = test(item) ? 1 : 0
        for (let i = 0; i < item.children.length; ++i)
            count += countWhere(item.children[i], test)
        return count
    }

    // Only the set of check-in buttons that is shown exists: faces or words.
    function test_checkInShowsFacesOrWords_data() {
        return [ { tag: "faces", asText: false, faces: 5, words: 0 }, { tag: "words", asText: true, faces: 0, words: 5 } ]
    }
    function test_checkInShowsFacesOrWords(data) {
        window.emotionAsText = data.asText
        const words = [0, 1, 2, 3, 4].map(function(emotion) { return Constants.getEmotionDescription(emotion) })
        compare(countWhere(dashboard, function(item) { return item.emotion !== undefined && item.selected !== undefined }),
                data.faces)
        compare(countWhere(dashboard, function(item) { return item.wraps !== undefined && words.indexOf(item.text) >= 0 }),
                data.words)
        window.emotionAsText = false
    }

    function test_greetingUsesTheName() {
        Constants.s("aboutme.name", "Sam")
        dashboard.refresh()
        verify(/, Sam$/.test(dashboard.greeting()))
    }

    function test_spans_data() {
        return [
            { tag: "one column", width: 400, columns: 1, insights: "1", energy: "1", routines: "0", spans: [1, 1, 1] },
            { tag: "two columns", width: 700, columns: 2, insights: "1", energy: "1", routines: "0", spans: [1, 1, 1] },
            { tag: "three columns", width: 1100, columns: 3, insights: "1", energy: "1", routines: "0", spans: [1, 3, 1] },
            { tag: "one card fills two", width: 700, columns: 2, insights: "1", energy: "0", routines: "0", spans: [2, 1, 1] },
            { tag: "routines fill the row", width: 1100, columns: 3, insights: "1", energy: "1", routines: "1", spans: [1, 1, 2] }
        ]
    }
    function test_spans(data) {
        window.width = data.width
        Constants.s("dashboard.insights", data.insights)
        Constants.s("dashboard.energy", data.energy)
        Constants.s("dashboard.routines", data.routines)
        dashboard.refresh()
        tryCompare(dashboard, "columns", data.columns)
        compare(dashboard.spanOf("insights"), data.spans[0])
        compare(dashboard.spanOf("energy"), data.spans[1])
        compare(dashboard.spanOf("routines"), data.spans[2])
    }
}
