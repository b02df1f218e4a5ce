import QtQuick
import QtTest
import "qrc:/qml/common/logic/Actions.mjs" as Actions
import "qrc:/qml/common/logic/Dates.mjs" as Dates
import "qrc:/qml/common/logic/Files.mjs" as Files
import "qrc:/qml/common/logic/Layout.mjs" as CardLayout
import "qrc:/qml/common/logic/Overload.mjs" as Overload
import "qrc:/qml/common/logic/LockRules.mjs" as LockRules
import "qrc:/qml/common/logic/Plan.mjs" as PlanLogic
import "qrc:/qml/common/logic/Timer.mjs" as TimerLogic
import "qrc:/qml/common/logic/Values.mjs" as Values

// The plain rules of the interface, apart from any window.
TestCase {
    name: "Logic"

    function test_localPath_data() {
        return [
            { tag: "plain", url: "file:///home/a/report.pdf", path: "/home/a/report.pdf" },
            { tag: "blank and umlaut", url: "file:///home/a/M%C3%BCde%20Tage.pdf", path: "/home/a/Müde Tage.pdf" },
            { tag: "hash and percent", url: "file:///tmp/a%23b%25c.json", path: "/tmp/a#b%c.json" },
            { tag: "already a path", url: "/tmp/x.csv", path: "/tmp/x.csv" },
            { tag: "empty", url: "", path: "" },
        ];
    }
    function test_localPath(data) {
        compare(Files.localPath(data.url), data.path);
    }

    function test_fileInFolderRoundTrips_data() {
        return [
            { tag: "url folder", folder: "file:///home/a", name: "Tovelin-Backup-2026-12-24.json" },
            { tag: "trailing slash", folder: "file:///home/a/", name: "b.pdf" },
            { tag: "path folder with blank", folder: "/home/a b", name: "Über #1.html" },
        ];
    }
    function test_fileInFolderRoundTrips(data) {
        const base = Files.localPath(String(data.folder)).replace(/\/$/, "");
        compare(Files.localPath(Files.fileInFolder(data.folder, data.name)), base + "/" + data.name);
    }

    function test_folderUrlRoundTrips_data() {
        return [
            { tag: "plain", path: "/home/a/Sync" },
            { tag: "blank and umlaut", path: "/home/a/Müde Tage" },
            { tag: "hash, percent, question mark", path: "/tmp/a#b%c?d" },
        ];
    }
    function test_folderUrlRoundTrips(data) {
        const url = Files.folderUrl(data.path);
        verify(url.startsWith("file:///"), url);
        compare(Files.localPath(String(Qt.resolvedUrl(url))), data.path);
    }

    function test_withSuffix_data() {
        return [
            { tag: "suffix added", name: "Backup", suffix: "json", expected: "Backup.json" },
            { tag: "own suffix kept", name: "Backup.txt", suffix: "json", expected: "Backup.txt" },
            { tag: "same suffix not doubled", name: "Tovelin-Backup-2026-12-30.json", suffix: "json", expected: "Tovelin-Backup-2026-12-30.json" },
            { tag: "hidden name is no suffix", name: ".backup", suffix: "json", expected: ".backup.json" },
            { tag: "dot in the folder only", name: "/home/a.b/Report", suffix: "pdf", expected: "/home/a.b/Report.pdf" },
            { tag: "no suffix wanted", name: "Notes", suffix: "", expected: "Notes" },
        ];
    }
    function test_withSuffix(data) {
        compare(Files.withSuffix(data.name, data.suffix), data.expected);
    }

    function test_patternsOf_data() {
        return [
            { tag: "one", filter: "Tovelin backup (*.json)", patterns: ["*.json"] },
            { tag: "two", filter: "Web pages (*.html *.htm)", patterns: ["*.html", "*.htm"] },
            { tag: "brackets in the name", filter: "Sicherung (Tovelin) (*.json)", patterns: ["*.json"] },
            { tag: "all", filter: "All files (*)", patterns: ["*"] },
            { tag: "bare", filter: "*.pdf", patterns: ["*.pdf"] },
        ];
    }
    function test_patternsOf(data) {
        compare(Files.patternsOf(data.filter), data.patterns);
    }

    function test_columns_data() {
        return [
            { tag: "narrow", width: 360, columns: 1 },
            { tag: "just below two", width: 619, columns: 1 },
            { tag: "two", width: 620, columns: 2 },
            { tag: "just below three", width: 999, columns: 2 },
            { tag: "three", width: 1000, columns: 3 },
            { tag: "wide", width: 1600, columns: 3 }
        ]
    }
    function test_columns(data) {
        compare(CardLayout.columnsForWidth(data.width), data.columns)
    }

    function test_lastSmallCardSpan_data() {
        return [
            { tag: "3 in 2 columns", visible: 3, columns: 2, span: 2 },
            { tag: "4 in 2 columns", visible: 4, columns: 2, span: 1 },
            { tag: "2 in 2 columns", visible: 2, columns: 2, span: 1 },
            { tag: "2 in 1 column", visible: 2, columns: 1, span: 1 },
            { tag: "1 in 3 columns", visible: 1, columns: 3, span: 3 },
            { tag: "2 in 3 columns", visible: 2, columns: 3, span: 2 },
            { tag: "5 in 3 columns", visible: 5, columns: 3, span: 2 },
            { tag: "3 in 3 columns", visible: 3, columns: 3, span: 1 }
        ]
    }
    function test_lastSmallCardSpan(data) {
        compare(CardLayout.lastSmallCardSpan(data.visible, data.columns), data.span)
    }

    function test_cardsWidth() {
        compare(CardLayout.cardsWidth(1199), 1199)
        compare(CardLayout.cardsWidth(1500), 1200)
        compare(CardLayout.cardWidth(2, 3, 1000, 12), 2 * (1000 - 24) / 3 + 12)
    }

    function test_greeting_data() {
        return [
            { tag: "midnight", hour: 0, kind: 0 }, { tag: "10", hour: 10, kind: 0 },
            { tag: "11", hour: 11, kind: 1 }, { tag: "17", hour: 17, kind: 1 },
            { tag: "18", hour: 18, kind: 2 }, { tag: "23", hour: 23, kind: 2 }
        ]
    }
    function test_greeting(data) {
        compare(Dates.greetingKind(data.hour), data.kind)
    }

    function test_days_data() {
        return [
            { tag: "plain", date: new Date(2026, 11, 24, 15, 7), iso: "2026-12-24", time: "15:07", monday: "2026-12-21" },
            { tag: "sunday", date: new Date(2026, 11, 27, 0, 0), iso: "2026-12-27", time: "00:00", monday: "2026-12-21" },
            { tag: "monday", date: new Date(2026, 11, 21, 9, 5), iso: "2026-12-21", time: "09:05", monday: "2026-12-21" },
            { tag: "over the year", date: new Date(2027, 0, 2, 23, 59), iso: "2027-01-02", time: "23:59", monday: "2026-12-28" }
        ]
    }
    function test_days(data) {
        compare(Dates.isoDay(data.date), data.iso)
        compare(Dates.formatTime(data.date), data.time)
        compare(Dates.isoDay(Dates.weekStart(data.date)), data.monday)
        compare(Dates.isoDay(Dates.parseDay(data.iso)), data.iso)
    }

    function test_parseDayRefuses_data() {
        return [{ tag: "empty", text: "" }, { tag: "no day", text: "2026-02-30" }, { tag: "time", text: "2026-01-01T10:00" },
                { tag: "month 13", text: "2026-13-01" }, { tag: "null", text: null }]
    }
    function test_parseDayRefuses(data) {
        compare(Dates.parseDay(data.text), null)
    }

    function test_addDaysAcrossMonth() {
        compare(Dates.isoDay(Dates.addDays(new Date(2026, 1, 27), 2)), "2026-03-01")
        compare(Dates.isoDay(Dates.addDays(new Date(2026, 2, 1), -1)), "2026-02-28")
    }

    function test_durationParts_data() {
        return [
            { tag: "minutes", minutes: 45, hours: 0, rest: 45 }, { tag: "hour", minutes: 60, hours: 1, rest: 0 },
            { tag: "mixed", minutes: 90, hours: 1, rest: 30 }, { tag: "just below", minutes: 59, hours: 0, rest: 59 },
            { tag: "not a number", minutes: "x", hours: 0, rest: 0 }
        ]
    }
    function test_durationParts(data) {
        const parts = Dates.durationParts(data.minutes)
        compare(parts.hours, data.hours)
        compare(parts.minutes, data.rest)
    }

    function test_nextActivity_data() {
        const list = [
            { name: "No time", time: "", done: false },
            { name: "Done", time: "10:00", done: true },
            { name: "Past", time: "09:59", done: false },
            { name: "Now", time: "10:00", done: false },
            { name: "Later", time: "11:00", done: false }
        ]
        return [
            { tag: "current minute counts", list: list, now: "10:00", next: "Now" },
            { tag: "later", list: list, now: "10:01", next: "Later" },
            { tag: "none left", list: list, now: "11:01", next: "" },
            { tag: "returned order wins", list: [{ name: "B", time: "12:00", done: false }, { name: "A", time: "11:00", done: false }],
              now: "08:00", next: "B" }
        ]
    }
    function test_nextActivity(data) {
        const next = PlanLogic.nextActivity(data.list, data.now)
        compare(next === null ? "" : next.name, data.next)
    }

    function test_planSummary() {
        const summary = PlanLogic.summarize([{ cost: 3, done: true }, { cost: 4, done: false }, { cost: "x", done: 1 }], 12)
        compare(summary.planned, 7)
        compare(summary.done, 2)
        compare(summary.count, 3)
        compare(PlanLogic.parseBudget("15"), 15)
        compare(PlanLogic.parseBudget(""), 12)
        compare(PlanLogic.parseBudget("-3"), 12)
    }

    function test_actions_data() {
        return [
            { tag: "empty", action: "", locked: false, kind: "none", tab: -1 },
            { tag: "checkin", action: "checkin", locked: false, kind: "checkin", tab: 0 },
            { tag: "checkin with emotion", action: "checkin/2", locked: false, kind: "checkin", tab: 0 },
            { tag: "overload", action: "overload", locked: false, kind: "overload", tab: 0 },
            { tag: "breathe", action: "breathe", locked: false, kind: "breathe", tab: 0 },
            { tag: "cards", action: "cards", locked: false, kind: "cards", tab: 3 },
            { tag: "plan", action: "plan", locked: false, kind: "plan", tab: 2 },
            { tag: "timer", action: "timer", locked: false, kind: "timer", tab: 4 },
            { tag: "show", action: "show", locked: false, kind: "show", tab: -1 },
            { tag: "routine reminder", action: "show/routine/7", locked: false, kind: "show", tab: -1 },
            { tag: "locked routine reminder waits", action: "show/routine/7", locked: true, kind: "wait", tab: -1 },
            { tag: "locked checkin waits", action: "checkin/2", locked: true, kind: "wait", tab: -1 },
            { tag: "locked plan waits", action: "plan", locked: true, kind: "wait", tab: -1 },
            { tag: "locked cards on the lock screen", action: "cards", locked: true, kind: "emergency", tab: -1 },
            { tag: "locked overload", action: "overload", locked: true, kind: "emergency", tab: -1 },
            { tag: "locked breathe", action: "breathe", locked: true, kind: "emergency", tab: -1 },
            { tag: "locked empty", action: "", locked: true, kind: "none", tab: -1 }
        ]
    }
    function test_actions(data) {
        const plan = Actions.plan(data.action, data.locked)
        compare(plan.kind, data.kind)
        compare(Actions.tabOf(plan.kind), data.tab)
    }

    function test_checkInEmotion_data() {
        return [
            { tag: "none", argument: "", emotion: -1 }, { tag: "0", argument: "0", emotion: 0 },
            { tag: "4", argument: "4", emotion: 4 }, { tag: "5", argument: "5", emotion: -1 },
            { tag: "word", argument: "good", emotion: -1 }, { tag: "negative", argument: "-1", emotion: -1 },
            { tag: "leading zero", argument: "02", emotion: 2 }
        ]
    }
    function test_checkInEmotion(data) {
        compare(Actions.checkInEmotion(data.argument), data.emotion)
    }

    function test_routineOf_data() {
        return [
            { tag: "routine", argument: "routine/7", id: 7 }, { tag: "none", argument: "", id: 0 },
            { tag: "zero", argument: "routine/0", id: 0 }, { tag: "word", argument: "routine/x", id: 0 },
            { tag: "negative", argument: "routine/-3", id: 0 }, { tag: "no id", argument: "routine/", id: 0 },
            { tag: "more after", argument: "routine/7/8", id: 0 }, { tag: "other name", argument: "card/7", id: 0 },
            { tag: "overlong", argument: "routine/12345678901", id: 0 }, { tag: "undefined", argument: undefined, id: 0 }
        ]
    }
    function test_routineOf(data) {
        compare(Actions.routineOf(data.argument), data.id)
    }

    function test_shouldLock_data() {
        return [
            { tag: "59 s", enabled: true, since: 1000, now: 60000, delay: 60, lock: false },
            { tag: "60 s", enabled: true, since: 1000, now: 61000, delay: 60, lock: true },
            { tag: "lock off", enabled: false, since: 1000, now: 600000, delay: 60, lock: false },
            { tag: "never inactive", enabled: true, since: 0, now: 600000, delay: 60, lock: false },
            { tag: "immediately", enabled: true, since: 5000, now: 5000, delay: 0, lock: true }
        ]
    }
    function test_shouldLock(data) {
        compare(Actions.shouldLock(data.enabled, data.since, data.now, data.delay), data.lock)
    }

    function test_timerFormat_data() {
        return [
            { tag: "5:30", seconds: 330, text: "5:30" }, { tag: "1:02:05", seconds: 3725, text: "1:02:05" },
            { tag: "zero", seconds: 0, text: "0:00" }, { tag: "just below an hour", seconds: 3599, text: "59:59" },
            { tag: "an hour", seconds: 3600, text: "1:00:00" }, { tag: "negative", seconds: -5, text: "0:00" }
        ]
    }
    function test_timerFormat(data) {
        compare(TimerLogic.format(data.seconds), data.text)
    }

    function test_timerArithmetic() {
        compare(TimerLogic.remaining(10400, 10000, 0), 1)
        compare(TimerLogic.remaining(10000, 10000, 0), 0)
        compare(TimerLogic.remaining(0, 10000, 42), 42)
        compare(TimerLogic.pausedSeconds(0), 1)
        compare(TimerLogic.fraction(30, 60), 0.5)
        compare(TimerLogic.fraction(90, 60), 1)
        compare(TimerLogic.fraction(10, 0), 0)
    }

    function test_storedNumbers_data() {
        return [
            { tag: "missing", value: undefined, number: 0 }, { tag: "null", value: null, number: 0 },
            { tag: "text", value: "abc", number: 0 }, { tag: "negative", value: "-5", number: 0 },
            { tag: "number text", value: "1766570000000", number: 1766570000000 }, { tag: "empty", value: "", number: 0 }
        ]
    }
    function test_storedNumbers(data) {
        compare(TimerLogic.storedNumber(data.value), data.number)
    }

    function test_selectedMinutes_data() {
        return [
            { tag: "preset wins", preset: 15, last: "10", minutes: 15 }, { tag: "last", preset: 0, last: "10", minutes: 10 },
            { tag: "nothing stored", preset: 0, last: undefined, minutes: 5 }, { tag: "garbage", preset: 0, last: "soon", minutes: 5 },
            { tag: "zero stored", preset: 0, last: "0", minutes: 5 }
        ]
    }
    function test_selectedMinutes(data) {
        compare(TimerLogic.selectedMinutes(data.preset, data.last), data.minutes)
    }

    function test_settingValues_data() {
        return [
            { tag: "true", value: true, isTrue: true }, { tag: "'true'", value: "true", isTrue: true },
            { tag: "1", value: 1, isTrue: true }, { tag: "'1'", value: "1", isTrue: true },
            { tag: "false", value: false, isTrue: false }, { tag: "'yes'", value: "yes", isTrue: false },
            { tag: "0", value: 0, isTrue: false }, { tag: "undefined", value: undefined, isTrue: false }
        ]
    }
    function test_settingValues(data) {
        compare(Values.isTrue(data.value), data.isTrue)
    }

    function test_fontScale_data() {
        return [
            { tag: "missing", value: undefined, scale: 1.0 }, { tag: "text", value: "large", scale: 1.0 },
            { tag: "zero", value: 0, scale: 1.0 }, { tag: "negative", value: -1, scale: 1.0 },
            { tag: "huge", value: 40, scale: 1.0 }, { tag: "stored text", value: "1.4", scale: 1.4 },
            { tag: "boolean", value: true, scale: 1.0 }, { tag: "infinity", value: "Infinity", scale: 1.0 },
            { tag: "smallest", value: 0.85, scale: 0.85 }
        ]
    }
    function test_fontScale(data) {
        compare(Values.fontScale(data.value), data.scale)
    }

    function test_pointSize() {
        compare(Values.pointSize(12, 1.0), 12)
        compare(Values.pointSize(12, 1.2), 14)
        compare(Values.pointSize(12, 1.25), 15)
        compare(Values.pointSize(4, 1.0), 6)
    }

    function test_triggerStatisticsBack_data() {
        return [
            { tag: "0", index: 0, days: 1 }, { tag: "1", index: 1, days: 7 }, { tag: "2", index: 2, days: 14 },
            { tag: "3", index: 3, days: 30 }, { tag: "4", index: 4, days: 60 }, { tag: "5", index: 5, days: 7 },
            { tag: "-1", index: -1, days: 7 }, { tag: "NaN", index: NaN, days: 7 }, { tag: "1.5", index: 1.5, days: 7 }
        ]
    }
    function test_triggerStatisticsBack(data) {
        compare(Values.triggerStatisticsBackByIndex(data.index), data.days)
        if (data.days !== 7 || data.index === 1)
            compare(Values.triggerStatisticsBackIndex(data.days), data.index)
    }

    function test_unknownDayCountIsIndexOne() {
        compare(Values.triggerStatisticsBackIndex(3), 1)
    }

    function test_escapeHtml() {
        compare(Values.escapeHtml("<a href=\"x\">Tom & Jerry's</a>"),
                "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&#39;s&lt;/a&gt;")
        compare(Values.escapeHtml("&amp;"), "&amp;amp;")
    }

    function test_parseJson_data() {
        return [
            { tag: "list", text: "[1,2]", fallback: [], expected: [1, 2] },
            { tag: "object for list", text: "{}", fallback: [], expected: [] },
            { tag: "broken", text: "[", fallback: [], expected: [] },
            { tag: "empty", text: "", fallback: {}, expected: {} },
            { tag: "list for object", text: "[]", fallback: {}, expected: {} },
            { tag: "null", text: "null", fallback: {}, expected: {} },
            { tag: "object", text: "{\"a\":1}", fallback: {}, expected: { a: 1 } }
        ]
    }
    function test_parseJson(data) {
        compare(JSON.stringify(Values.parseJson(data.text, data.fallback)), JSON.stringify(data.expected))
    }

    ListModel { id: model }

    function test_synchronize() {
        model.clear()
        model.append({ name: "a" })
        model.append({ name: "b" })
        model.append({ name: "c" })
        Values.synchronize(["x", "y"], model, function(index, value) { return { name: value + index } })
        compare(model.count, 2)
        compare(model.get(0).name, "x0")
        compare(model.get(1).name, "y1")
        Values.synchronize(["p", "q", "r", "s"], model, function(index, value) { return { name: value } })
        compare(model.count, 4)
        compare(model.get(3).name, "s")
    }

    function test_breathingCycle_data() {
        // From the start: what the counter shows after each second.
        return [
            { tag: "inhale counts down", ticks: 3, inhale: true, seconds: 1 },
            { tag: "exhale after four seconds", ticks: 4, inhale: false, seconds: 6 },
            { tag: "exhale counts down", ticks: 9, inhale: false, seconds: 1 },
            { tag: "a full cycle lasts ten seconds", ticks: 10, inhale: true, seconds: 4 },
            { tag: "second cycle exhale", ticks: 14, inhale: false, seconds: 6 }
        ]
    }
    function test_breathingCycle(data) {
        let state = Overload.resetPhase()
        for (let i = 0; i < data.ticks; ++i)
            state = Overload.tick(state)
        compare(state.inhale, data.inhale)
        compare(state.secondsLeft, data.seconds)
    }

    function test_breathingShowsEachSecondOnce() {
        let state = Overload.resetPhase()
        const shown = [state.secondsLeft]
        for (let i = 0; i < 9; ++i) {
            state = Overload.tick(state)
            shown.push(state.secondsLeft)
        }
        compare(shown, [4, 3, 2, 1, 6, 5, 4, 3, 2, 1])
    }

    function test_breathingTickFromZeroFlips() {
        compare(Overload.tick({ inhale: true, secondsLeft: 0 }), { inhale: false, secondsLeft: 6 })
        compare(Overload.tick({ inhale: false, secondsLeft: -3 }), { inhale: true, secondsLeft: 4 })
    }

    function test_circleScale_data() {
        return [
            { tag: "off", breathing: false, inhale: true, reduce: false, scale: 0.85 },
            { tag: "in", breathing: true, inhale: true, reduce: false, scale: 1.0 },
            { tag: "out", breathing: true, inhale: false, reduce: false, scale: 0.55 },
            { tag: "in, reduced motion", breathing: true, inhale: true, reduce: true, scale: 0.85 },
            { tag: "out, reduced motion", breathing: true, inhale: false, reduce: true, scale: 0.85 }
        ]
    }
    function test_circleScale(data) {
        compare(Overload.circleScale(data.breathing, data.inhale, data.reduce), data.scale)
    }

    // The circle shrinks no further than its words allow.
    function test_circleScaleKeepsTheWords_data() {
        return [
            { tag: "out, room enough", inhale: false, reduce: false, width: 90, height: 70, diameter: 200, scale: 0.55 },
            { tag: "out, wide words", inhale: false, reduce: false, width: 140, height: 80, diameter: 200, scale: 0.74 },
            { tag: "out, tall words", inhale: false, reduce: false, width: 100, height: 160, diameter: 200, scale: 0.84 },
            { tag: "in, words fit", inhale: true, reduce: false, width: 140, height: 80, diameter: 200, scale: 1.0 },
            { tag: "reduced motion, words fit", inhale: false, reduce: true, width: 140, height: 80, diameter: 200, scale: 0.85 },
            { tag: "never above full size", inhale: false, reduce: false, width: 400, height: 80, diameter: 200, scale: 1.0 }
        ]
    }
    function test_circleScaleKeepsTheWords(data) {
        const fit = Overload.textFitScale(data.diameter, data.width, data.height)
        fuzzyCompare(Overload.circleScale(true, data.inhale, data.reduce, fit), data.scale, 0.001)
    }

    function test_circleWidth_data() {
        return [
            { tag: "short text", page: 328, text: 50, width: 200 },
            { tag: "long text", page: 328, text: 250, width: 290 },
            { tag: "narrower than the page allows", page: 180, text: 50, width: 180 }
        ]
    }
    function test_circleWidth(data) {
        compare(Overload.circleWidth(data.page, data.text), data.width)
    }

    function test_cardColumns_data() {
        return [
            { tag: "no width", width: 0, columns: 2 }, { tag: "narrow window", width: 360, columns: 2 },
            { tag: "400", width: 400, columns: 2 }, { tag: "just below three", width: 539, columns: 2 },
            { tag: "three", width: 540, columns: 3 }, { tag: "720", width: 720, columns: 4 },
            { tag: "wide", width: 1800, columns: 10 }, { tag: "not a number", width: "wide", columns: 2 }
        ]
    }
    function test_cardColumns(data) {
        compare(Overload.cardColumns(data.width), data.columns)
    }

    function test_pinAppend_data() {
        return [
            { tag: "first digit", pin: "", digit: "7", locked: false, result: "7" },
            { tag: "seventh digit", pin: "123456", digit: "0", locked: false, result: "1234560" },
            { tag: "eighth digit", pin: "1234567", digit: "8", locked: false, result: "12345678" },
            { tag: "no ninth digit", pin: "12345678", digit: "9", locked: false, result: "12345678" },
            { tag: "locked", pin: "12", digit: "3", locked: true, result: "12" },
            { tag: "letter", pin: "12", digit: "a", locked: false, result: "12" },
            { tag: "two characters", pin: "12", digit: "34", locked: false, result: "12" },
            { tag: "empty", pin: "12", digit: "", locked: false, result: "12" }
        ]
    }
    function test_pinAppend(data) {
        compare(LockRules.appendDigit(data.pin, data.digit, data.locked, LockRules.maximumLength), data.result)
    }

    function test_pinRemoveAndSubmit_data() {
        return [
            { tag: "empty", pin: "", removed: "", locked: false, submit: false },
            { tag: "three digits", pin: "123", removed: "12", locked: false, submit: false },
            { tag: "four digits", pin: "1234", removed: "123", locked: false, submit: true },
            { tag: "eight digits", pin: "12345678", removed: "1234567", locked: false, submit: true },
            { tag: "four digits while locked", pin: "1234", removed: "123", locked: true, submit: false }
        ]
    }
    function test_pinRemoveAndSubmit(data) {
        compare(LockRules.removeLast(data.pin), data.removed)
        compare(LockRules.canSubmit(data.pin, data.locked, LockRules.minimumLength), data.submit)
    }

    function test_pinDots_data() {
        return [
            { tag: "none", length: 0, dots: 4 }, { tag: "three", length: 3, dots: 4 },
            { tag: "four", length: 4, dots: 4 }, { tag: "seven", length: 7, dots: 7 }
        ]
    }
    function test_pinDots(data) {
        compare(LockRules.dotCount(data.length), data.dots)
    }

    function test_pinFailuresWait_data() {
        return [
            { tag: "first", before: 0, after: 1, wait: false }, { tag: "fourth", before: 3, after: 4, wait: false },
            { tag: "fifth", before: 4, after: 5, wait: true }, { tag: "sixth", before: 5, after: 6, wait: false },
            { tag: "ninth", before: 8, after: 9, wait: false }, { tag: "tenth", before: 9, after: 10, wait: true },
            { tag: "fifteenth", before: 14, after: 15, wait: true }
        ]
    }
    function test_pinFailuresWait(data) {
        compare(LockRules.registerFailure(data.before), { failures: data.after, wait: data.wait })
    }

    function test_pinConfirm_data() {
        return [
            { tag: "first entry is remembered", first: "", pin: "1234", result: { firstPin: "1234", done: false, mismatch: false } },
            { tag: "same again", first: "1234", pin: "1234", result: { firstPin: "", done: true, mismatch: false } },
            { tag: "different", first: "1234", pin: "4321", result: { firstPin: "", done: false, mismatch: true } },
            { tag: "one digit more", first: "1234", pin: "12345", result: { firstPin: "", done: false, mismatch: true } }
        ]
    }
    function test_pinConfirm(data) {
        compare(LockRules.confirmStep(data.first, data.pin), data.result)
    }

    function test_lockDelayIndex_data() {
        return [
            { tag: "immediately", value: 0, index: 0 }, { tag: "one minute", value: 60, index: 1 },
            { tag: "five minutes", value: 300, index: 2 }, { tag: "fifteen minutes", value: 900, index: 3 },
            { tag: "as text", value: "300", index: 2 }, { tag: "not offered", value: 120, index: 0 },
            { tag: "not a number", value: "soon", index: 0 }
        ]
    }
    function test_lockDelayIndex(data) {
        compare(LockRules.delayIndex(data.value), data.index)
    }
}
