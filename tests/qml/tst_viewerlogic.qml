import QtQuick
import QtTest
import QtQuick.Window
import "qrc:/qml/common/logic/Viewer.mjs" as Viewer

// How the viewer arranges what a data file holds.
TestCase {
    id: testCase
    name: "ViewerLogic"
    when: windowShown

    // The page in a window of its own, so that what it hides is hidden.
    Component {
        id: stageComponent
        Window { width: 360; height: 900; visible: true }
    }

    function mood(stamp, emotion, energy, stress) {
        return { stamp: stamp, emotion: emotion, energy: energy, stress: stress }
    }

    function test_averages_data() {
        return [
            { tag: "none", moods: [], expected: { count: 0, emotion: null, energy: null, stress: null } },
            { tag: "one", moods: [mood("2026-03-01T08:00:00", 1, 70, 20)],
              expected: { count: 1, emotion: 1, energy: 70, stress: 20 } },
            { tag: "halves round up", moods: [mood("2026-03-01T08:00:00", 1, 70, 25), mood("2026-03-01T09:00:00", 2, 35, 30)],
              expected: { count: 2, emotion: 2, energy: 53, stress: 28 } },
        ]
    }
    function test_averages(data) {
        compare(Viewer.averages(data.moods), data.expected)
    }

    function test_daysInOrderWithTheirEntries() {
        const days = Viewer.moodDays([mood("2026-03-02T09:00:00", 2, 50, 50), mood("2026-03-01T20:00:00", 3, 30, 80),
                                      mood("2026-03-01T08:00:00", 1, 70, 20)])
        compare(days.map(day => day.day), ["2026-03-01", "2026-03-02"])
        compare(days[0].entries.map(entry => Viewer.timeOf(entry.stamp)), ["20:00", "08:00"])
        compare(days[0].averages.energy, 50)
    }

    function test_dayCourse_data() {
        const day = (date, values) => Object.assign({ day: date }, values)
        return [
            { tag: "several entries on one day", from: "2026-03-01", to: "2026-03-01",
              moods: [mood("2026-03-01T08:00:00", 0, 70, 20), mood("2026-03-01T12:00:00", 0, 80, 25),
                      mood("2026-03-01T20:00:00", 1, 95, 30)],
              days: [day("2026-03-01", { count: 3, emotion: 0.3, wellbeing: 91.7, energy: 81.7, stress: 25 })],
              period: ["2026-03-01", "2026-03-01"] },
            { tag: "days without entries stay gaps in the period", from: "2026-03-01", to: "2026-03-07",
              moods: [mood("2026-03-04T09:00:00", 4, 10, 90), mood("2026-03-01T09:00:00", 2, 50, 50)],
              days: [day("2026-03-01", { count: 1, emotion: 2, wellbeing: 50, energy: 50, stress: 50 }),
                     day("2026-03-04", { count: 1, emotion: 4, wellbeing: 0, energy: 10, stress: 90 })],
              period: ["2026-03-01", "2026-03-07"] },
            { tag: "one day only", from: "2026-03-02", to: "2026-03-02",
              moods: [mood("2026-03-02T09:00:00", 3, 40, 60)],
              days: [day("2026-03-02", { count: 1, emotion: 3, wellbeing: 25, energy: 40, stress: 60 })],
              period: ["2026-03-02", "2026-03-02"] },
            { tag: "empty section", from: "2026-03-01", to: "2026-03-31", moods: [], days: [],
              period: ["2026-03-01", "2026-03-31"] },
            { tag: "no section", from: "2026-03-01", to: "2026-03-31", moods: undefined, days: [],
              period: ["2026-03-01", "2026-03-31"] },
            { tag: "a missing value leaves only its own mean", from: "2026-03-01", to: "2026-03-01",
              moods: [{ stamp: "2026-03-01T08:00:00", emotion: 1, stress: 40 }, mood("2026-03-01T09:00:00", 3, 60, null)],
              days: [day("2026-03-01", { count: 2, emotion: 2, wellbeing: 50, energy: 60, stress: 40 })],
              period: ["2026-03-01", "2026-03-01"] },
            { tag: "out of range and non-numbers are left out", from: "2026-03-01", to: "2026-03-01",
              moods: [mood("2026-03-01T08:00:00", 7, -10, 150), mood("2026-03-01T09:00:00", 1.5, 30, 20),
                      mood("2026-03-01T10:00:00", "0", "80", NaN)],
              days: [day("2026-03-01", { count: 1, emotion: 1.5, wellbeing: 62.5, energy: 30, stress: 20 })],
              period: ["2026-03-01", "2026-03-01"] },
            { tag: "only a value of one series", from: "2026-03-01", to: "2026-03-01",
              moods: [{ stamp: "2026-03-01T08:00:00", stress: 30 }],
              days: [day("2026-03-01", { count: 1, stress: 30 })], period: ["2026-03-01", "2026-03-01"] },
            { tag: "entries without a readable day", from: "2026-03-01", to: "2026-03-02",
              moods: [mood("yesterday", 1, 50, 50), mood(42, 1, 50, 50), mood("2026-02-30T08:00:00", 1, 50, 50), null,
                      mood("2026-03-02T08:00:00", 0, 100, 0)],
              days: [day("2026-03-02", { count: 1, emotion: 0, wellbeing: 100, energy: 100, stress: 0 })],
              period: ["2026-03-01", "2026-03-02"] },
            { tag: "entries outside the period widen it", from: "2026-03-02", to: "2026-03-03",
              moods: [mood("2026-03-05T08:00:00", 2, 50, 50), mood("2026-03-01T08:00:00", 2, 50, 50)],
              days: [day("2026-03-01", { count: 1, emotion: 2, wellbeing: 50, energy: 50, stress: 50 }),
                     day("2026-03-05", { count: 1, emotion: 2, wellbeing: 50, energy: 50, stress: 50 })],
              period: ["2026-03-01", "2026-03-05"] },
            { tag: "an unreadable period comes from the entries", from: "2026-3-1", to: "2026-03-01",
              moods: [mood("2026-03-02T08:00:00", 2, 50, 50)],
              days: [day("2026-03-02", { count: 1, emotion: 2, wellbeing: 50, energy: 50, stress: 50 })],
              period: ["2026-03-02", "2026-03-02"] },
            { tag: "a reversed period with nothing in it", from: "2026-03-05", to: "2026-03-01", moods: [], days: [],
              period: ["", ""] },
            { tag: "everything starts on the first day with entries", from: "2000-01-01", to: "2026-03-05",
              moods: [mood("2026-03-05T08:00:00", 2, 50, 50), mood("2024-06-01T08:00:00", 2, 50, 50)],
              days: [day("2024-06-01", { count: 1, emotion: 2, wellbeing: 50, energy: 50, stress: 50 }),
                     day("2026-03-05", { count: 1, emotion: 2, wellbeing: 50, energy: 50, stress: 50 })],
              period: ["2024-06-01", "2026-03-05"] },
            { tag: "everything without entries keeps its period", from: "2000-01-01", to: "2026-03-05", moods: [],
              days: [], period: ["2000-01-01", "2026-03-05"] },
        ]
    }
    function test_dayCourse(data) {
        const course = Viewer.dayCourse(data.moods, data.from, data.to)
        compare(course.days, data.days)
        compare([course.from, course.to], data.period)
    }

    function test_moodsPageDrawsTheCourse_data() {
        return [
            { tag: "two days", moods: [mood("2026-03-01T08:00:00", 1, 70, 20), mood("2026-03-02T09:00:00", 2, 50, 50)],
              shown: true, points: 6, spoken: "Days with entries: 2. Well-being: on average 63 %, lowest 50 %" },
            { tag: "one day", moods: [mood("2026-03-02T09:00:00", 2, 50, 50)], shown: true, points: 3,
              spoken: "Days with entries: 1. Well-being: on average 50 %" },
            { tag: "no check-ins", moods: [], shown: false, points: 0, spoken: "" },
            { tag: "no day to draw", moods: [mood("not a day", 2, 50, 50)], shown: false, points: 0, spoken: "" },
        ]
    }
    function test_moodsPageDrawsTheCourse(data) {
        const stage = createTemporaryObject(stageComponent, testCase)
        const page = createTemporaryObject(Qt.createComponent("qrc:/qml/gui/ViewerMoodsPage.qml"), stage.contentItem,
                                           { stackView: null, width: 360, height: 900,
                                             payload: { from: "2026-03-01", to: "2026-03-02", moods: data.moods } })
        verify(page !== null)
        const card = findChild(page, "courseCard")
        const chart = findChild(page, "lineChart")
        compare(card.visible, data.shown)
        compare(chart.Accessible.name, "Chart of well-being, energy and stress per day")
        if (data.shown) {
            tryVerify(function() { return chart.paintedPoints === data.points }, 5000, chart.paintedPoints + " points")
            verify(chart.Accessible.description.indexOf(data.spoken) >= 0, chart.Accessible.description)
        } else {
            compare(chart.Accessible.description, "")
        }
    }

    // An "Everything" file starts in 2000; years of days fill the chart's width
    // and come thinned to the pixels it has, as on the insights tab.
    function test_everythingFillsTheChart() {
        const moods = []
        const first = new Date(2023, 0, 1)
        for (let index = 0; index < 1100; ++index) {
            const date = new Date(first.getFullYear(), first.getMonth(), first.getDate() + index, 8)
            moods.push(mood(Qt.formatDate(date, "yyyy-MM-dd") + "T08:00:00", index % 5, 50, 50))
        }
        const stage = createTemporaryObject(stageComponent, testCase)
        const page = createTemporaryObject(Qt.createComponent("qrc:/qml/gui/ViewerMoodsPage.qml"), stage.contentItem,
                                           { stackView: null, width: 360, height: 900,
                                             payload: { from: "2000-01-01", to: "2026-01-04", moods: moods } })
        const chart = findChild(page, "lineChart")
        compare(chart.fromDay, "2023-01-01")
        tryVerify(function() { return chart.paintedPoints > 0 }, 5000)
        // Three curves, at most one point every two pixels of the chart's width.
        verify(chart.paintedPoints <= 3 * Math.ceil(chart.width / 2), chart.paintedPoints + " points on " + chart.width)
        verify(chart.paintedPoints >= chart.width, chart.paintedPoints + " points on " + chart.width)
    }

    function test_planAgainstTheBudget_data() {
        const activity = (day, cost) => ({ day: day, time: "", duration: 0, name: "x", cost: cost, done: false })
        return [
            { tag: "within", activities: [activity("2026-03-01", 5), activity("2026-03-01", 7)], budget: 12, planned: 12, over: false },
            { tag: "over", activities: [activity("2026-03-01", 10), activity("2026-03-01", 3)], budget: 12, planned: 13, over: true },
            { tag: "rest gives back", activities: [activity("2026-03-01", 14), activity("2026-03-01", -2)], budget: 12, planned: 12, over: false },
            { tag: "no budget", activities: [activity("2026-03-01", 30)], budget: 0, planned: 30, over: false },
        ]
    }
    function test_planAgainstTheBudget(data) {
        const days = Viewer.planDays(data.activities, data.budget)
        compare(days.length, 1)
        compare(days[0].planned, data.planned)
        compare(days[0].over, data.over)
    }

    function test_tickedDays() {
        compare(Viewer.tickedDays({ steps: ["a", "b", "c"], done: { "2026-03-02": 1, "2026-03-01": 3 } }),
                [{ day: "2026-03-01", count: 3, of: 3 }, { day: "2026-03-02", count: 1, of: 3 }])
        compare(Viewer.tickedDays({ steps: [], done: {} }), [])
    }

    function test_sectionsAndAboutMe() {
        const payload = { moods: [], activities: [mood("x", 0, 0, 0)], routines: "not a list",
                          aboutMe: [{ heading: "A", text: "  " }, { heading: "B", text: "yes" }] }
        compare(Viewer.sections(payload), ["moods", "activities", "aboutMe"])
        compare(Viewer.aboutMeSections(payload).map(section => section.heading), ["B"])
    }

    function test_stampParts_data() {
        return [
            { tag: "check-in", stamp: "2026-03-01T08:05:00", day: "2026-03-01", time: "08:05" },
            { tag: "trigger", stamp: "2026-03-01T09:00:00.000", day: "2026-03-01", time: "09:00" },
            { tag: "short", stamp: "2026-03-01", day: "2026-03-01", time: "" },
        ]
    }
    function test_stampParts(data) {
        compare(Viewer.dayOf(data.stamp), data.day)
        compare(Viewer.timeOf(data.stamp), data.time)
    }
}
