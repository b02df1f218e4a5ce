import QtQuick
import QtTest
import "qrc:/qml/common/logic/Calendar.mjs" as Calendar
import "qrc:/qml/common/logic/Checkin.mjs" as Checkin
import "qrc:/qml/common/logic/History.mjs" as History
import "qrc:/qml/common/logic/Triggers.mjs" as Triggers

// The rules behind check-ins, trigger entries and the date chooser.
TestCase {
    name: "RecordLogic"

    function iso(date) {
        const pad = (value) => (value < 10 ? "0" : "") + value
        return date.getFullYear() + "-" + pad(date.getMonth() + 1) + "-" + pad(date.getDate())
            + " " + pad(date.getHours()) + ":" + pad(date.getMinutes()) + ":" + pad(date.getSeconds())
    }

    function test_emotionOr_data() {
        return [
            { tag: "keeps on -1", value: -1, current: 0, result: 0 },
            { tag: "takes 2", value: 2, current: 0, result: 2 },
            { tag: "takes 4", value: 4, current: 1, result: 4 },
            { tag: "refuses 5", value: 5, current: 3, result: 3 },
            { tag: "refuses a fraction", value: 1.5, current: 3, result: 3 },
            { tag: "refuses undefined", value: undefined, current: 1, result: 1 }
        ]
    }
    function test_emotionOr(data) {
        compare(Checkin.emotionOr(data.value, data.current), data.result)
    }

    function test_percentStep_data() {
        return [
            { tag: "step", value: 70, result: 70 }, { tag: "rounds up", value: 45, result: 50 },
            { tag: "rounds down", value: 44, result: 40 }, { tag: "below", value: -20, result: 0 },
            { tag: "above", value: 130, result: 100 }, { tag: "missing", value: undefined, result: 60 },
            { tag: "null", value: null, result: 60 }, { tag: "text", value: "lots", result: 60 },
            { tag: "numeric text", value: "30", result: 30 }
        ]
    }
    function test_percentStep(data) {
        compare(Checkin.percentStep(data.value, 60), data.result)
    }

    readonly property var scales: [
        { id: 1, name: "Sleep", type: 0, active: 1, position: 1 },
        { id: 2, name: "Pain", type: 1, active: 1, position: 2 },
        { id: 3, name: "Old", type: 0, active: 0, position: 3 }
    ]

    function test_scaleRows_data() {
        return [
            { tag: "new check-in", stored: [], ids: [1, 2], values: [5, 0] },
            { tag: "stored values", stored: [{ id: 1, value: 8 }, { id: 2, value: 1 }], ids: [1, 2], values: [8, 1] },
            { tag: "inactive with value", stored: [{ id: 3, value: 2 }], ids: [1, 2, 3], values: [5, 0, 2] },
            { tag: "out of range kept inside", stored: [{ id: 1, value: 14 }, { id: 2, value: 5 }], ids: [1, 2], values: [10, 1] },
            { tag: "value of an unknown scale", stored: [{ id: 9, value: 4 }], ids: [1, 2], values: [5, 0] }
        ]
    }
    function test_scaleRows(data) {
        const rows = Checkin.scaleRows(scales, data.stored)
        compare(rows.map(function(row) { return row.scaleId }), data.ids)
        compare(rows.map(function(row) { return row.value }), data.values)
        compare(Checkin.scaleValues(rows), data.ids.map(function(id, i) { return { id: id, value: data.values[i] } }))
    }

    function test_parseStamp_data() {
        return [
            { tag: "check-in", text: "2024-03-05T14:07:00", parts: { year: 2024, month: 3, day: 5, hour: 14, minute: 7 } },
            { tag: "trigger entry", text: "2024-12-31T23:59:59.123", parts: { year: 2024, month: 12, day: 31, hour: 23, minute: 59 } },
            { tag: "month aggregate", text: "2023-01-01", parts: { year: 2023, month: 1, day: 1, hour: 0, minute: 0 } },
            { tag: "empty", text: "", parts: null },
            { tag: "month 13", text: "2024-13-01T00:00:00", parts: null },
            { tag: "garbage", text: "yesterday", parts: null }
        ]
    }
    function test_parseStamp(data) {
        compare(History.parseStamp(data.text), data.parts)
    }

    function test_byYear() {
        const rows = History.byYear([{ stamp: "2025-02-03T10:00:00" }, { stamp: "2025-01-09T10:00:00" },
                                     { stamp: "bad" }, { stamp: "2024-12-01T08:00:00" }])
        compare(rows.map(function(row) { return row.year + "-" + row.month }), ["2025-2", "2025-1", "2024-12"])
        compare(rows.map(function(row) { return row.firstInSection }), [true, false, true])
        compare(rows.map(function(row) { return row.lastInSection }), [false, true, true])
        const month = History.inOneSection([{ stamp: "2025-02-03T10:05:00" }, { stamp: "2025-02-01T09:00:00" }])
        compare(month.map(function(row) { return row.time }), ["10:05", "09:00"])
        compare(month.map(function(row) { return row.firstInSection }), [true, false])
        compare(month.map(function(row) { return row.lastInSection }), [false, true])
    }

    function test_monthGrid_data() {
        return [
            { tag: "February 2021 from Monday", year: 2021, month: 2, first: 1, cells: 28, lead: 0, days: 28 },
            { tag: "February 2021 from Sunday", year: 2021, month: 2, first: 0, cells: 35, lead: 1, days: 28 },
            // The month's first day on the week's first day, and on its last.
            { tag: "February 2021 from Tuesday", year: 2021, month: 2, first: 2, cells: 35, lead: 6, days: 28 },
            { tag: "February 2021 from Saturday", year: 2021, month: 2, first: 6, cells: 35, lead: 2, days: 28 },
            { tag: "May 2021 from Saturday", year: 2021, month: 5, first: 6, cells: 35, lead: 0, days: 31 },
            { tag: "May 2021 from Sunday", year: 2021, month: 5, first: 0, cells: 42, lead: 6, days: 31 },
            { tag: "leap February 2024", year: 2024, month: 2, first: 1, cells: 35, lead: 3, days: 29 },
            { tag: "February 2100 is no leap", year: 2100, month: 2, first: 1, cells: 28, lead: 0, days: 28 },
            { tag: "31 days over six weeks", year: 2026, month: 8, first: 1, cells: 42, lead: 5, days: 31 },
            { tag: "30 days", year: 2026, month: 6, first: 1, cells: 35, lead: 0, days: 30 },
            { tag: "30 days over six weeks", year: 2024, month: 9, first: 1, cells: 42, lead: 6, days: 30 },
            { tag: "December into January", year: 2025, month: 12, first: 1, cells: 35, lead: 0, days: 31 }
        ]
    }
    function test_monthGrid(data) {
        const cells = Calendar.monthGrid(data.year, data.month, data.first)
        compare(cells.length, data.cells)
        compare(cells[0].date.getDay(), data.first)
        compare(cells.filter(function(cell) { return cell.inMonth }).length, data.days)
        compare(cells[data.lead].day, 1)
        verify(cells[data.lead].inMonth)
        compare(Calendar.daysInMonth(data.year, data.month), data.days)
    }

    function test_weekdayOrder_data() {
        return [
            { tag: "from Sunday", first: 0, order: [0, 1, 2, 3, 4, 5, 6] },
            { tag: "from Monday", first: 1, order: [1, 2, 3, 4, 5, 6, 0] },
            { tag: "from Saturday", first: 6, order: [6, 0, 1, 2, 3, 4, 5] }
        ]
    }
    function test_weekdayOrder(data) {
        compare(Calendar.weekdayOrder(data.first), data.order)
    }

    function test_gridAcrossTheYear() {
        const cells = Calendar.monthGrid(2025, 12, 1)
        const last = cells[cells.length - 1].date
        compare(iso(last), "2026-01-04 00:00:00")
        verify(!cells[cells.length - 1].inMonth)
        compare(Calendar.shiftMonth(2025, 12, 1), { year: 2026, month: 1 })
        compare(Calendar.shiftMonth(2026, 1, -1), { year: 2025, month: 12 })
    }

    function test_stepDay_data() {
        const now = new Date(2026, 4, 10, 12, 0)
        return [
            { tag: "back from today", date: new Date(2026, 4, 10, 9, 15), delta: -1, now: now, result: "2026-05-09 09:15:00" },
            { tag: "forward from yesterday", date: new Date(2026, 4, 9, 23, 30), delta: 1, now: now, result: "2026-05-10 23:30:00" },
            { tag: "forward from today", date: new Date(2026, 4, 10, 9, 15), delta: 1, now: now, result: null },
            { tag: "over a month end", date: new Date(2026, 2, 31, 8, 0), delta: 1, now: now, result: "2026-04-01 08:00:00" }
        ]
    }
    function test_stepDay(data) {
        const next = Calendar.stepDay(data.date, data.delta, data.now)
        compare(next === null ? null : iso(next), data.result)
    }

    function test_quickChoices() {
        compare(iso(Calendar.yesterdayAt(new Date(2026, 0, 1, 0, 30), new Date(2026, 0, 1, 0, 40))), "2025-12-31 00:30:00")
        compare(iso(Calendar.oneHourAgo(new Date(2026, 0, 1, 0, 40, 33))), "2025-12-31 23:40:00")
        compare(iso(Calendar.withoutSeconds(new Date(2026, 0, 1, 7, 5, 59, 999))), "2026-01-01 07:05:00")
        compare(iso(Calendar.onDay(new Date(2025, 1, 3), new Date(2026, 0, 1, 7, 5))), "2025-02-03 07:05:00")
        compare(iso(Calendar.moment(2025, 2, 31, 10, 0)), "2025-02-28 10:00:00")
    }

    function test_dayKind_data() {
        const now = new Date(2026, 0, 1, 10, 0)
        return [
            { tag: "today", date: new Date(2026, 0, 1, 23, 59), now: now, kind: 0 },
            { tag: "yesterday over the year", date: new Date(2025, 11, 31, 0, 0), now: now, kind: 1 },
            { tag: "earlier", date: new Date(2025, 11, 30, 12, 0), now: now, kind: 2 }
        ]
    }
    function test_dayKind(data) {
        compare(Calendar.dayKind(data.date, data.now), data.kind)
    }

    function test_canPick_data() {
        const now = new Date(2026, 4, 10, 8, 0)
        return [
            { tag: "today", date: new Date(2026, 4, 10), min: "", max: "", result: true },
            { tag: "tomorrow", date: new Date(2026, 4, 11), min: "", max: "", result: false },
            { tag: "before the minimum", date: new Date(2026, 3, 30), min: "2026-05-01", max: "", result: false },
            { tag: "on the minimum", date: new Date(2026, 4, 1), min: "2026-05-01", max: "", result: true },
            { tag: "after the maximum", date: new Date(2026, 4, 3), min: "", max: "2026-05-02", result: false },
            { tag: "on the maximum", date: new Date(2026, 4, 2), min: "", max: "2026-05-02", result: true }
        ].map(function(row) { row.now = now; return row })
    }
    function test_canPick(data) {
        compare(Calendar.canPick(data.date, data.now, data.min, data.max), data.result)
    }

    function test_currentMonth() {
        const now = new Date(2026, 4, 10)
        verify(Calendar.isCurrentOrLaterMonth(2026, 5, now))
        verify(!Calendar.isCurrentOrLaterMonth(2026, 4, now))
        verify(!Calendar.isCurrentOrLaterMonth(2025, 12, now))
    }

    function test_triggerRows() {
        const rows = Triggers.rowsFromDefaults([{ name: "Light" }, { name: "Volume" }, null, {}])
        compare(rows, [{ name: "Light", position: 0 }, { name: "Volume", position: 0 }])
        const edited = Triggers.withEntry(rows, [{ name: "Volume", position: 8 }, { name: "Removed", position: 3 }])
        compare(edited, [{ name: "Light", position: 0 }, { name: "Volume", position: 8 }])
        compare(Triggers.saveList([{ name: "Light", position: 0 }, { name: "Volume", position: 7.6 }, { name: "Health", position: 12 }]),
                [{ name: "Light", position: 0 }, { name: "Volume", position: 8 }, { name: "Health", position: 10 }])
    }

    function test_isEntry_data() {
        return [
            { tag: "entry", entry: { id: 4, stamp: "2026-01-01T10:00:00.000", items: [] }, result: true },
            { tag: "missing entry", entry: [], result: false },
            { tag: "empty object", entry: {}, result: false },
            { tag: "null", entry: null, result: false },
            { tag: "aggregate", entry: { id: 0 }, result: false }
        ]
    }
    function test_isEntry(data) {
        compare(Triggers.isEntry(data.entry), data.result)
    }

    function test_canRename_data() {
        return [
            { tag: "name", text: "Smells", clashes: false, result: true },
            { tag: "empty", text: "", clashes: false, result: false },
            { tag: "blanks", text: "   ", clashes: false, result: false },
            { tag: "clash", text: "Light", clashes: true, result: false }
        ]
    }
    function test_canRename(data) {
        compare(Triggers.canRename(data.text, data.clashes), data.result)
    }
}
