import QtQuick
import QtTest
import "qrc:/qml/common/logic/DayCalendar.mjs" as DayCalendar

// Which cell of the month calendar holds which day, and what a day shows.
TestCase {
    name: "CalendarLogic"

    function test_monthShape_data() {
        return [
            { tag: "starts on Monday, Monday first", year: 2024, month: 1, first: 1, blanks: 0, length: 31, rows: 5 },
            { tag: "starts on Sunday, Monday first", year: 2024, month: 9, first: 1, blanks: 6, length: 30, rows: 6 },
            { tag: "28 days from a Monday fill four rows", year: 2021, month: 2, first: 1, blanks: 0, length: 28, rows: 4 },
            { tag: "28 days from a Sunday", year: 2026, month: 2, first: 1, blanks: 6, length: 28, rows: 5 },
            { tag: "leap year February", year: 2024, month: 2, first: 1, blanks: 3, length: 29, rows: 5 },
            { tag: "2000 is a leap year", year: 2000, month: 2, first: 1, blanks: 1, length: 29, rows: 5 },
            { tag: "2100 is no leap year", year: 2100, month: 2, first: 1, blanks: 0, length: 28, rows: 4 },
            { tag: "30 days", year: 2024, month: 4, first: 1, blanks: 0, length: 30, rows: 5 },
            { tag: "31 days from a Saturday need six rows", year: 2026, month: 8, first: 1, blanks: 5, length: 31, rows: 6 },
            { tag: "December before a year end", year: 2025, month: 12, first: 1, blanks: 0, length: 31, rows: 5 },
            { tag: "January after it", year: 2026, month: 1, first: 1, blanks: 3, length: 31, rows: 5 },
            { tag: "Sunday first, starts on Sunday", year: 2024, month: 9, first: 0, blanks: 0, length: 30, rows: 5 },
            { tag: "Sunday first, starts on Monday", year: 2021, month: 2, first: 0, blanks: 1, length: 28, rows: 5 },
            { tag: "Sunday first, starts on Saturday", year: 2026, month: 8, first: 0, blanks: 6, length: 31, rows: 6 },
            { tag: "Saturday first, starts on Saturday", year: 2026, month: 8, first: 6, blanks: 0, length: 31, rows: 5 },
            { tag: "Saturday first, starts on Sunday", year: 2024, month: 9, first: 6, blanks: 1, length: 30, rows: 5 }
        ]
    }
    function test_monthShape(data) {
        compare(DayCalendar.leadingBlanks(data.year, data.month, data.first), data.blanks)
        compare(DayCalendar.daysInMonth(data.year, data.month), data.length)
        compare(DayCalendar.weekRows(data.year, data.month, data.first), data.rows)
        const cells = DayCalendar.monthCells(data.year, data.month, data.first)
        compare(cells.length, data.blanks + data.length)
        for (let i = 0; i < data.blanks; ++i)
            compare(cells[i].day, "")
        const pad = (value) => (value < 10 ? "0" : "") + value
        compare(cells[data.blanks].day, data.year + "-" + pad(data.month) + "-01")
        compare(cells[cells.length - 1].day, data.year + "-" + pad(data.month) + "-" + data.length)
        compare(cells[cells.length - 1].number, data.length)
    }

    function test_monthRange_data() {
        return [
            { tag: "leap February", year: 2024, month: 2, from: "2024-02-01", to: "2024-02-29" },
            { tag: "common February", year: 2023, month: 2, from: "2023-02-01", to: "2023-02-28" },
            { tag: "December", year: 2025, month: 12, from: "2025-12-01", to: "2025-12-31" },
            { tag: "September", year: 2024, month: 9, from: "2024-09-01", to: "2024-09-30" }
        ]
    }
    function test_monthRange(data) {
        const range = DayCalendar.monthRange(data.year, data.month)
        compare(range.from, data.from)
        compare(range.to, data.to)
    }

    function test_weekdayNames_data() {
        return [
            { tag: "Monday first", first: 1, days: [1, 2, 3, 4, 5, 6, 7] },
            { tag: "Sunday first", first: 0, days: [7, 1, 2, 3, 4, 5, 6] },
            { tag: "Saturday first", first: 6, days: [6, 7, 1, 2, 3, 4, 5] }
        ]
    }
    function test_weekdayNames(data) {
        const dates = DayCalendar.weekdayNameDates(data.first)
        compare(dates.map(function(date) { return date.getDate() }), data.days)
        compare(dates[0].getDay(), data.first)
        for (const date of dates) {
            compare(date.getFullYear(), 2024)
            compare(date.getMonth(), 0)
        }
    }

    function test_weekDays_data() {
        return [
            { tag: "inside a month", from: "2024-06-03", days: ["2024-06-03", "2024-06-04", "2024-06-05", "2024-06-06", "2024-06-07", "2024-06-08", "2024-06-09"] },
            { tag: "across a year end", from: "2024-12-30", days: ["2024-12-30", "2024-12-31", "2025-01-01", "2025-01-02", "2025-01-03", "2025-01-04", "2025-01-05"] },
            { tag: "across a leap day", from: "2024-02-26", days: ["2024-02-26", "2024-02-27", "2024-02-28", "2024-02-29", "2024-03-01", "2024-03-02", "2024-03-03"] },
            { tag: "across a common February's end", from: "2025-02-24", days: ["2025-02-24", "2025-02-25", "2025-02-26", "2025-02-27", "2025-02-28", "2025-03-01", "2025-03-02"] },
            { tag: "not a day", from: "next week", days: [] },
            { tag: "empty", from: "", days: [] }
        ]
    }
    function test_weekDays(data) {
        compare(DayCalendar.weekDays(data.from), data.days)
    }

    function test_shiftMonth_data() {
        return [
            { tag: "forward over a year end", year: 2024, month: 12, delta: 1, expected: { year: 2025, month: 1 } },
            { tag: "back over a year end", year: 2025, month: 1, delta: -1, expected: { year: 2024, month: 12 } },
            { tag: "inside a year", year: 2024, month: 5, delta: -1, expected: { year: 2024, month: 4 } },
            { tag: "a year back", year: 2024, month: 3, delta: -12, expected: { year: 2023, month: 3 } }
        ]
    }
    function test_shiftMonth(data) {
        compare(DayCalendar.shiftMonth(data.year, data.month, data.delta), data.expected)
    }

    function test_currentMonth_data() {
        const now = new Date(2025, 0, 15, 12, 0)
        return [
            { tag: "this month", year: 2025, month: 1, now: now, current: true },
            { tag: "the month before, over the year end", year: 2024, month: 12, now: now, current: false },
            { tag: "same month a year earlier", year: 2024, month: 1, now: now, current: false },
            { tag: "a later month", year: 2025, month: 2, now: now, current: true }
        ]
    }
    function test_currentMonth(data) {
        compare(DayCalendar.isCurrentOrLaterMonth(data.year, data.month, data.now), data.current)
    }

    function test_arrowSteps_data() {
        return [
            { tag: "right", number: 10, delta: 1, length: 30, expected: 11 },
            { tag: "left from the 1st stays", number: 1, delta: -1, length: 30, expected: 1 },
            { tag: "right from the last stays", number: 29, delta: 1, length: 29, expected: 29 },
            { tag: "down a week", number: 20, delta: 7, length: 31, expected: 27 },
            { tag: "down past the end stays", number: 25, delta: 7, length: 30, expected: 25 },
            { tag: "up past the start stays", number: 6, delta: -7, length: 31, expected: 6 },
            { tag: "up a week", number: 8, delta: -7, length: 28, expected: 1 }
        ]
    }
    function test_arrowSteps(data) {
        compare(DayCalendar.stepWithinMonth(data.number, data.delta, data.length), data.expected)
    }

    function test_dayValues_data() {
        return [
            { tag: "good day with triggers", element: { day: "2024-01-02", wellbeing: 62.5, triggers: 3.5, count: 2 }, has: true, spoken: 63, triggers: true },
            { tag: "worst day", element: { day: "2024-01-02", wellbeing: 0, count: 1 }, has: true, spoken: 0, triggers: false },
            { tag: "triggers only", element: { day: "2024-01-02", triggers: 0, count: 0 }, has: false, spoken: -1, triggers: true },
            { tag: "no element", element: undefined, has: false, spoken: -1, triggers: false },
            { tag: "null values", element: { day: "2024-01-02", wellbeing: null, triggers: null }, has: false, spoken: -1, triggers: false }
        ]
    }
    function test_dayValues(data) {
        compare(DayCalendar.hasWellbeing(data.element), data.has)
        compare(DayCalendar.spokenWellbeing(data.element), data.spoken)
        compare(DayCalendar.hasTriggers(data.element), data.triggers)
    }

    function test_byDay() {
        const map = DayCalendar.byDay([{ day: "2024-01-02", wellbeing: 50 }, null, { wellbeing: 10 }, { day: "2024-01-05", triggers: 2 }])
        compare(Object.keys(map).sort(), ["2024-01-02", "2024-01-05"])
        compare(map["2024-01-05"].triggers, 2)
        compare(Object.keys(DayCalendar.byDay("not a list")).length, 0)
    }

    function test_triggerEntries_data() {
        return [
            { tag: "one entry with three values", rows: [
                    { id: 4, stamp: "2024-01-02T09:15:00.000", notes: "loud", name: "Volume", position: 8 },
                    { id: 4, stamp: "2024-01-02T09:15:00.000", notes: "loud", name: "Light", position: 3 },
                    { id: 4, stamp: "2024-01-02T09:15:00.000", notes: "loud", name: "Contacts", position: 1 }],
              ids: [4], times: ["09:15"], notes: ["loud"] },
            { tag: "two entries, blank and missing notes", rows: [
                    { id: 4, stamp: "2024-01-02T09:15:00.000", notes: "   ", name: "Volume", position: 8 },
                    { id: 7, stamp: "2024-01-02T18:40:00.000", notes: null, name: "Light", position: 2 }],
              ids: [4, 7], times: ["09:15", "18:40"], notes: [] },
            { tag: "none", rows: [], ids: [], times: [], notes: [] }
        ]
    }
    function test_triggerEntries(data) {
        const entries = DayCalendar.triggerEntries(data.rows)
        compare(entries.map(function(entry) { return entry.id }), data.ids)
        compare(entries.map(function(entry) { return DayCalendar.stampTime(entry.stamp) }), data.times)
        compare(DayCalendar.triggerNotes(data.rows), data.notes)
    }

    function test_emptyDay_data() {
        return [
            { tag: "only routine steps", details: { moods: [], triggers: [], activities: [], routineSteps: 1 }, empty: true },
            { tag: "a mood", details: { moods: [{ id: 1 }], triggers: [], activities: [], routineSteps: 0 }, empty: false },
            { tag: "an activity", details: { moods: [], triggers: [], activities: [{ id: 1 }], routineSteps: 0 }, empty: false },
            { tag: "nothing read", details: {}, empty: true }
        ]
    }
    function test_emptyDay(data) {
        compare(DayCalendar.isEmptyDay(data.details), data.empty)
    }

    function test_excerpt_data() {
        return [
            { tag: "short", text: "calm", limit: 10, expected: "calm" },
            { tag: "exactly the limit", text: "0123456789", limit: 10, expected: "0123456789" },
            { tag: "long", text: "one two three four", limit: 8, expected: "one two…" },
            { tag: "missing", text: null, limit: 8, expected: "" }
        ]
    }
    function test_excerpt(data) {
        compare(DayCalendar.excerpt(data.text, data.limit), data.expected)
    }

    function test_percentText_data() {
        return [
            { tag: "value", value: 70, text: "70" },
            { tag: "zero", value: 0, text: "0" },
            { tag: "missing", value: null, text: "–" }
        ]
    }
    function test_percentText(data) {
        compare(DayCalendar.percentText(data.value), data.text)
    }
}
