import QtQuick
import QtTest
import "qrc:/qml/common/logic/Viewer.mjs" as Viewer

// How the viewer arranges what a data file holds.
TestCase {
    name: "ViewerLogic"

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
