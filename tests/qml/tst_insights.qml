import QtQuick
import QtTest
import Constants
import "qrc:/qml/common/logic/Insights.mjs" as Insights

// The insights, week review and report pages: their rules in tables, and the
// pages against a real profile database.
TestCase {
    id: testCase
    name: "Insights"
    when: windowShown

    property var window: null
    property var stackView: null

    // --- rules -------------------------------------------------------------

    function test_periodIndex_data() {
        return [
            { tag: "7", stored: "7", index: 0 }, { tag: "30", stored: "30", index: 1 },
            { tag: "90 with blanks", stored: " 90 ", index: 2 }, { tag: "365", stored: "365", index: 3 },
            { tag: "everything", stored: "0", index: 4 }, { tag: "14 is not offered", stored: "14", index: 1 },
            { tag: "negative", stored: "-7", index: 1 }, { tag: "text", stored: "lots", index: 1 },
            { tag: "a fraction", stored: "7.5", index: 1 }, { tag: "empty", stored: "", index: 1 }
        ]
    }
    function test_periodIndex(data) {
        compare(Insights.periodIndex(Constants.periods, data.stored), data.index)
    }

    function item(notable, enoughData, t) {
        return { notable: notable, enoughData: enoughData, t: t, text: "t" + t }
    }

    function test_connectionSentences_data() {
        return [
            { tag: "notable leads", items: [item(true, true, 5), item(false, true, 1), item(false, false, 0)],
              notable: ["t5"], other: ["t1"], missing: ["t0"], intro: "" },
            { tag: "only compared", items: [item(false, true, 1.5), item(false, true, 1)],
              notable: [], other: ["t1.5", "t1"], missing: [], intro: "noClearDifference" },
            { tag: "nothing compared", items: [item(false, false, 0), item(false, false, 0.1)],
              notable: [], other: [], missing: ["t0", "t0.1"], intro: "notEnoughData" },
            { tag: "no items", items: [], notable: [], other: [], missing: [], intro: "notEnoughData" },
            { tag: "not a list", items: null, notable: [], other: [], missing: [], intro: "notEnoughData" }
        ]
    }
    function test_connectionSentences(data) {
        const split = Insights.splitCorrelations(data.items)
        const texts = function(list) { return list.map(function(entry) { return entry.text }) }
        compare(texts(split.notable), data.notable)
        compare(texts(split.other), data.other)
        compare(texts(split.missing), data.missing)
        compare(Insights.connectionsIntro(split), data.intro)
    }

    function test_plotArea_data() {
        return [
            { tag: "normal", width: 300, height: 200, scale: 1, area: { left: 28, top: 8, width: 264, height: 172 } },
            { tag: "large font", width: 300, height: 200, scale: 1.5, area: { left: 40, top: 8, width: 252, height: 167 } },
            { tag: "too narrow", width: 36, height: 200, scale: 1, area: null },
            { tag: "too low", width: 300, height: 28, scale: 1, area: null },
            { tag: "no size", width: 0, height: 0, scale: 1, area: null }
        ]
    }
    function test_plotArea(data) {
        compare(Insights.plotArea(data.width, data.height, Insights.chartFontSize(data.scale)), data.area)
    }

    function test_axis_data() {
        const area = { left: 28, top: 8, width: 264, height: 172 }
        return [
            { tag: "0 at the bottom", area: area, value: 0, y: 180 },
            { tag: "100 at the top", area: area, value: 100, y: 8 },
            { tag: "50 in the middle", area: area, value: 50, y: 94 },
            { tag: "below 0 clamped", area: area, value: -20, y: 180 },
            { tag: "above 100 clamped", area: area, value: 140, y: 8 }
        ]
    }
    function test_axis(data) {
        compare(Insights.valueY(data.area, data.value), data.y)
    }

    function test_gridLines() {
        const area = { left: 28, top: 8, width: 264, height: 172 }
        compare(Insights.gridLines(area).map(function(line) { return line.value }), [0, 25, 50, 75, 100])
        compare(Insights.gridLines(area).map(function(line) { return line.y }), [180, 137, 94, 51, 8])
    }

    function test_dayPosition_data() {
        const area = { left: 10, top: 0, width: 90, height: 100 }
        return [
            { tag: "first day at the left", area: area, from: "2024-01-01", to: "2024-01-10", day: "2024-01-01", x: 10 },
            { tag: "last day at the right", area: area, from: "2024-01-01", to: "2024-01-10", day: "2024-01-10", x: 100 },
            { tag: "gaps stay gaps", area: area, from: "2024-01-01", to: "2024-01-10", day: "2024-01-02", x: 20 },
            { tag: "across a time change", area: area, from: "2024-03-01", to: "2024-04-30", day: "2024-04-30", x: 100 },
            { tag: "one-day period", area: area, from: "2024-05-05", to: "2024-05-05", day: "2024-05-05", x: 10 },
            { tag: "a stamp counts as its day", area: area, from: "2024-01-01", to: "2024-01-10", day: "2024-01-10T23:59:00", x: 100 }
        ]
    }
    function test_dayPosition(data) {
        fuzzyCompare(Insights.dayX(data.area, data.from, data.to, data.day), data.x, 1e-9)
    }

    function test_lastWeekOfNinetyDaysIsAtTheRight() {
        const area = { left: 0, top: 0, width: 890, height: 100 }
        const days = []
        for (let day = 24; day <= 30; ++day)
            days.push({ day: "2024-03-" + day, wellbeing: 50 })
        const points = Insights.seriesPoints(area, days, "wellbeing", "2024-01-01", "2024-03-30")
        compare(points.length, 7)
        verify(points[0].x > area.width * 0.9, "first point at " + points[0].x)
        compare(points[6].x, area.width)
    }

    function test_seriesPointsSkipMissingValues() {
        const area = { left: 0, top: 0, width: 100, height: 100 }
        const days = [{ day: "2024-01-01", wellbeing: 50 }, { day: "2024-01-02", count: 0, triggers: 3 },
                      { day: "2024-01-03", wellbeing: 100 }]
        compare(Insights.seriesPoints(area, days, "wellbeing", "2024-01-01", "2024-01-03").length, 2)
    }

    function points(count, width, valueAt) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ x: i * width / count, y: valueAt(i) })
        return list
    }

    function test_thinning_data() {
        return [
            { tag: "short series unchanged", count: 50, width: 300, step: 1, same: true },
            { tag: "one per column unchanged", count: 300, width: 300, step: 1, same: true },
            { tag: "one per two columns unchanged", count: 150, width: 300, step: 2, same: true },
            { tag: "ten years to 300 pixels", count: 3650, width: 300, step: 1, same: false },
            { tag: "ten years to 100 pixels", count: 3650, width: 100, step: 1, same: false },
            { tag: "fractional width", count: 1000, width: 99.5, step: 1, same: false },
            { tag: "a year, a point every 2 pixels", count: 365, width: 296, step: 2, same: false },
            { tag: "ten years, a point every 2 pixels", count: 3650, width: 300, step: 2, same: false }
        ]
    }
    function test_thinning(data) {
        const input = points(data.count, data.width, function(i) { return 50 + 40 * Math.sin(i / 7) })
        const thinned = Insights.thinPoints(input, data.width, data.step)
        if (data.same) {
            compare(thinned, input)
            return
        }
        verify(thinned.length <= Math.ceil(data.width / data.step), thinned.length + " points")
        // One point per bucket of `step` pixels, in the order of the line, each the mean of its bucket.
        const bucketOf = function(p) { return Math.floor(p.x / data.step) }
        const buckets = {}
        for (const p of input) {
            const bucket = bucketOf(p)
            buckets[bucket] = buckets[bucket] || { y: 0, count: 0 }
            buckets[bucket].y += p.y
            buckets[bucket].count += 1
        }
        compare(thinned.length, Object.keys(buckets).length)
        for (let i = 0; i < thinned.length; ++i) {
            const bucket = buckets[bucketOf(thinned[i])]
            verify(bucket !== undefined, "point " + i + " outside every bucket")
            fuzzyCompare(thinned[i].y, bucket.y / bucket.count, 1e-9)
            if (i > 0)
                verify(thinned[i].x > thinned[i - 1].x, "back at " + i)
        }
        verify(bucketOf(thinned[0]) === bucketOf(input[0]), "the line starts late")
        verify(bucketOf(thinned[thinned.length - 1]) === bucketOf(input[input.length - 1]), "the line ends early")
    }

    function test_thinningKeepsAConstantSeries() {
        const input = points(5000, 200, function() { return 42 })
        for (const p of Insights.thinPoints(input, 200, 2))
            compare(p.y, 42)
    }

    function test_dots_data() {
        return [
            { tag: "one day", count: 1, dots: true }, { tag: "sixty", count: 60, dots: true },
            { tag: "sixty-one", count: 61, dots: false }, { tag: "years", count: 3650, dots: false }
        ]
    }
    function test_dots(data) {
        compare(Insights.showsDots(data.count), data.dots)
    }

    function test_dayNumbers_data() {
        return [
            { tag: "days", days: [{ day: "1970-01-02" }, { day: "2024-03-01T10:00:00" }], numbers: [1, 19783] },
            { tag: "a point that stands for days", days: [{ day: "2024-03-01", at: 19790.5 }], numbers: [19790.5] },
            { tag: "mixed", days: [{ day: "1970-01-01" }, { day: "1970-01-05", at: 7.25 }], numbers: [0, 7.25] }
        ]
    }
    function test_dayNumbers(data) {
        compare(Insights.dayNumbers(data.days), data.numbers)
    }

    function test_pointColumns_data() {
        return [
            { tag: "normal", width: 300, height: 200, scale: 1, columns: 132 },
            { tag: "large font", width: 300, height: 200, scale: 1.5, columns: 126 },
            { tag: "odd width", width: 301, height: 200, scale: 1, columns: 133 },
            { tag: "no room", width: 36, height: 200, scale: 1, columns: 0 }
        ]
    }
    function test_pointColumns(data) {
        compare(Insights.pointColumns(data.width, data.height, data.scale), data.columns)
    }

    function test_courseFetchedAgain_data() {
        return [
            { tag: "same width", dayCount: 3650, fetched: 130, now: 130, again: false },
            { tag: "wider, thinned", dayCount: 3650, fetched: 130, now: 300, again: true },
            { tag: "narrower, now thinned", dayCount: 100, fetched: 1200, now: 80, again: true },
            { tag: "narrower, fits still", dayCount: 30, fetched: 1200, now: 80, again: false },
            { tag: "wider, was whole", dayCount: 30, fetched: 80, now: 300, again: false }
        ]
    }
    function test_courseFetchedAgain(data) {
        compare(Insights.needsCourseAgain(data.dayCount, data.fetched, data.now), data.again)
    }

    function test_seriesSummary() {
        const days = [{ day: "2024-01-01", stress: 20.4 }, { day: "2024-01-02" }, { day: "2024-01-03", stress: 80.6 },
                      { day: "2024-01-04", stress: 80.6 }]
        compare(Insights.seriesSummary(days, "stress"),
                { count: 3, average: 61, lowest: 20, lowestDay: "2024-01-01", highest: 81, highestDay: "2024-01-03" })
        compare(Insights.seriesSummary(days, "energy"), null)
    }

    function test_barFraction_data() {
        return [
            { tag: "zero", average: 0, fraction: 0 }, { tag: "half", average: 5, fraction: 0.5 },
            { tag: "full", average: 10, fraction: 1 }, { tag: "over", average: 12, fraction: 1 },
            { tag: "not a number", average: "x", fraction: 0 }
        ]
    }
    function test_barFraction(data) {
        compare(Insights.barFraction(data.average), data.fraction)
    }

    function test_scaleLine_data() {
        return [
            { tag: "yes/no", scale: { type: 1, average: 0.7, count: 3 }, line: { yesNo: true, value: 70, count: 3 } },
            { tag: "slider", scale: { type: 0, average: 6.5, count: 4 }, line: { yesNo: false, value: 6.5, count: 4 } }
        ]
    }
    function test_scaleLine(data) {
        compare(Insights.scaleLine(data.scale), data.line)
    }

    function test_initialWeek_data() {
        return [
            { tag: "Monday looks at the week before", today: new Date(2026, 11, 21), start: "2026-12-14", current: false },
            { tag: "Thursday looks at the week before", today: new Date(2026, 11, 24), start: "2026-12-14", current: false },
            { tag: "Friday looks at its own week", today: new Date(2026, 11, 25), start: "2026-12-21", current: true },
            { tag: "Sunday looks at its own week", today: new Date(2026, 11, 27), start: "2026-12-21", current: true },
            { tag: "across the year end", today: new Date(2027, 0, 1), start: "2026-12-28", current: true },
            { tag: "Tuesday after a year end", today: new Date(2027, 0, 5), start: "2026-12-28", current: false }
        ]
    }
    function test_initialWeek(data) {
        const start = Insights.initialWeekStart(data.today)
        compare(Constants.isoDay(start), data.start)
        compare(Insights.isCurrentWeek(start, data.today), data.current)
    }

    function test_showsStrategies_data() {
        return [
            { tag: "difficult days", review: { difficultDays: 1, triggersHigher: [] }, strategies: [{}], shown: true },
            { tag: "a higher trigger", review: { difficultDays: 0, triggersHigher: [{}] }, strategies: [{}], shown: true },
            { tag: "a good week", review: { difficultDays: 0, triggersHigher: [] }, strategies: [{}], shown: false },
            { tag: "no strategies", review: { difficultDays: 2, triggersHigher: [{}] }, strategies: [], shown: false }
        ]
    }
    function test_showsStrategies(data) {
        compare(Insights.showsStrategies(data.review, data.strategies), data.shown)
    }

    function test_reportOptions() {
        compare(Insights.extraSections("Sensory profile", ["Hearing: over-sensitive", "Light"], true),
                "[{\"heading\":\"Sensory profile\",\"text\":\"Hearing: over-sensitive\\nLight\"}]")
        compare(Insights.extraSections("Sensory profile", ["Hearing"], false), "")
        compare(Insights.extraSections("Sensory profile", [], true), "")
        compare(Insights.reportProfileName(1, "Anna"), "")
        compare(Insights.reportProfileName(2, "Anna"), "Anna")
    }

    // --- the pages on a real profile ----------------------------------------

    function findStack(item) {
        if (item.depth !== undefined && item.actionToolButton !== undefined)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findStack(item.children[i])
            if (found !== null)
                return found
        }
        return null
    }

    function named(item, name) {
        const found = findChild(item, name)
        verify(found !== null, "no " + name)
        return found
    }

    function press(control) {
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.enabled, "pressed while disabled")
        control.clicked()
    }

    function openWindow() {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        tryCompare(window, "brandHeader", true)
        stackView = findStack(window.contentItem)
    }

    function openInsights() {
        openWindow()
        window.openTab(1)
        tryVerify(function() { return stackView.currentItem.objectName === "insightsPage" })
        return stackView.currentItem
    }

    function daysAgo(days, hour) {
        const date = Constants.addDays(new Date(), -days)
        date.setHours(hour === undefined ? 12 : hour)
        return date
    }

    function cleanup() {
        for (const mood of Constants.parseJson(databaseLibrary.getMoods(), []))
            databaseLibrary.removeMood(mood.id)
        for (const trigger of Constants.parseJson(databaseLibrary.getTriggers(), []))
            databaseLibrary.removeTrigger(trigger.id)
        for (const scale of Constants.parseJson(databaseLibrary.getScales(), []))
            if (String(scale.name).indexOf("Test ") === 0)
                databaseLibrary.removeScale(scale.id)
        for (const strategy of Constants.parseJson(databaseLibrary.getStrategies(), []))
            if (String(strategy.text).indexOf("Test ") === 0)
                databaseLibrary.removeStrategy(strategy.id)
        for (const key of ["insights.period", "warning.enabled", "warning.dismissed"])
            databaseLibrary.removeConfiguration(key)
        window = null
    }

    function test_storedPeriodOpensTheBox_data() {
        return [
            { tag: "not offered", stored: "14", index: 1, days: 30 },
            { tag: "a year", stored: "365", index: 3, days: 365 },
            { tag: "everything", stored: "0", index: 4, days: 0 }
        ]
    }
    function test_storedPeriodOpensTheBox(data) {
        Constants.s("insights.period", data.stored)
        const page = openInsights()
        compare(named(page, "periodBox").currentIndex, data.index)
        compare(page.periodDays, data.days)
        compare(page.statistics.to, Constants.isoDay(new Date()))
    }

    function test_choosingAPeriodIsStoredAndRead() {
        verify(databaseLibrary.createMood(daysAgo(20), 0, 80, 20, "") > 0)
        verify(databaseLibrary.createMood(daysAgo(1), 4, 20, 90, "") > 0)
        const page = openInsights()
        compare(page.moodEntries, 2)
        verify(named(page, "courseCard").visible)
        compare(named(page, "averages").text, "Average: well-being 50 %, energy 50 %, stress 55 % (2 entries)")
        const box = named(page, "periodBox")
        box.activated(0)
        compare(Constants.g("insights.period", ""), "7")
        compare(page.periodDays, 7)
        compare(page.moodEntries, 1)
        box.activated(4)
        compare(Constants.g("insights.period", ""), "0")
        compare(page.moodEntries, 2)
    }

    function test_emptyPeriodSaysSo() {
        const page = openInsights()
        verify(named(page, "noEntries").visible)
        compare(named(page, "courseCard").visible, false)
        compare(named(page, "connectionsCard").visible, false)
    }

    function test_checkBoxesSwitchTheCurves() {
        for (let day = 0; day < 5; ++day)
            verify(databaseLibrary.createMood(daysAgo(day), day % 5, 10 * day, 90 - 10 * day, "") > 0)
        const page = openInsights()
        const chart = named(page, "lineChart")
        tryVerify(function() { return chart.paintedPoints === 15 })
        compare(chart.Accessible.name, "Chart of well-being, energy and stress per day")
        verify(chart.Accessible.description.indexOf("Stress: on average 70 %") >= 0, chart.Accessible.description)
        for (const name of ["showWellbeing", "showEnergy", "showStress"])
            named(page, name).toggle()
        compare([page.showWellbeing, page.showEnergy, page.showStress], [false, false, false])
        tryVerify(function() { return chart.paintedPoints === 0 })
        verify(chart.Accessible.description.indexOf("No curve is shown.") >= 0)
        named(page, "showEnergy").toggle()
        tryVerify(function() { return chart.paintedPoints === 5 })
    }

    // The page gets the day series thinned to its chart: what is said of it, and
    // every short series, must be what the whole day series gives.
    function test_courseAgreesWithTheDaySeries_data() {
        return [
            { tag: "a week, wide", days: 7, columns: 300 }, { tag: "everything, wide", days: 0, columns: 300 },
            { tag: "a year, narrow", days: 365, columns: 12 }, { tag: "everything, narrow", days: 0, columns: 12 }
        ]
    }
    function test_courseAgreesWithTheDaySeries(data) {
        for (let day = 0; day < 40; ++day)
            verify(databaseLibrary.createMood(daysAgo(day * 3, 8 + day % 10), day % 5, (day * 37) % 101,
                                              (day * 53) % 101, "") > 0)
        verify(databaseLibrary.createMood(daysAgo(3, 20), 0, 100, 0, "") > 0)
        const whole = Constants.parseJson(insightsLibrary.getStatistics(data.days), {})
        const course = Constants.parseJson(insightsLibrary.getCourseStatistics(data.days, data.columns), {})
        compare(course.dayCount, whole.days.length)
        compare([course.from, course.to, course.summary], [whole.from, whole.to, whole.summary])
        for (const key of ["wellbeing", "energy", "stress"]) {
            const expected = Insights.seriesSummary(whole.days, key)
            delete expected.count
            compare(course.summaries[key], expected, key)
        }
        if (whole.days.length <= data.columns)
            compare(course.days, whole.days)
        else
            verify(course.days.length <= data.columns, course.days.length + " points")
    }

    function test_tenYearsPaintAtMostOnePointPerColumn() {
        const chart = createTemporaryObject(Qt.createComponent("qrc:/qml/gui/LineChart.qml"), testCase,
                                            { width: 300, height: 200 })
        const days = []
        const first = new Date(2015, 0, 1)
        for (let i = 0; i < 3650; ++i)
            days.push({ day: Constants.isoDay(Constants.addDays(first, i)), wellbeing: i % 101, energy: 50, stress: 30 })
        chart.fromDay = days[0].day
        chart.toDay = days[days.length - 1].day
        chart.series = [{ key: "wellbeing", color: "green", visible: true }]
        chart.days = days
        tryVerify(function() { return chart.paintedPoints > 0 })
        verify(chart.paintedPoints <= 300 / Insights.CHART_POINT_STEP, chart.paintedPoints + " points")
    }

    function test_connectionsWithoutEnoughData() {
        // A trigger recorded high on two days only: nothing can be compared yet.
        for (let day = 0; day < 2; ++day) {
            verify(databaseLibrary.createMood(daysAgo(day), 1, 50, 50, "") > 0)
            verify(databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: 8 }], daysAgo(day)) > 0)
        }
        const page = openInsights()
        verify(named(page, "connectionsCard").visible)
        const intro = named(page, "connectionsIntro")
        verify(intro.visible)
        compare(intro.text, "There is not enough data yet to compare days with each other.")
        compare(page.split.missing.length, 1)
        const toggle = named(page, "showAllFactors")
        verify(toggle.visible)
        press(toggle)
        compare(toggle.text, "Show less")
        const card = named(page, "connectionsCard")
        const lines = findTexts(card, "• ")
        compare(lines.length, 1)
        compare(lines[0].color, Constants.secondaryText)
        verify(lines[0].text.indexOf("not enough data yet") >= 0, lines[0].text)
        verify(named(page, "triggersCard").visible)
    }

    function findTexts(item, prefix) {
        let found = []
        if (item.text !== undefined && String(item.text).indexOf(prefix) === 0 && item.visible)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(findTexts(item.children[i], prefix))
        return found
    }

    function test_notableConnectionLeads() {
        // Volume 8 on three stressed days, 1 on three calm ones.
        for (let day = 0; day < 6; ++day) {
            const high = day < 3
            verify(databaseLibrary.createMood(daysAgo(day), 2, 50, high ? 80 : 20, "") > 0)
            verify(databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: high ? 8 : 1 }], daysAgo(day)) > 0)
        }
        const page = openInsights()
        compare(page.split.notable.length, 1)
        compare(named(page, "connectionsIntro").visible, false)
        compare(named(page, "showAllFactors").visible, false)
        compare(page.outcomeColor(page.split.notable[0].outcome), Constants.stress)
    }

    function test_scaleSentences() {
        const slider = databaseLibrary.addScale("Test focus", 0)
        const yesNo = databaseLibrary.addScale("Test pain", 1)
        for (let day = 0; day < 3; ++day) {
            const id = databaseLibrary.createMood(daysAgo(day), 1, 50, 50, "")
            verify(databaseLibrary.setMoodScales(id, [{ id: slider, value: 6 + day }, { id: yesNo, value: day < 2 ? 1 : 0 }]))
        }
        const page = openInsights()
        const card = named(page, "scalesCard")
        verify(card.visible)
        compare(findTexts(card, "Test focus")[0].text, "Test focus: 7.0 of 10 on average (3 entries)")
        compare(findTexts(card, "Test pain")[0].text, "Test pain: yes in 70 % of 3 entries")
    }

    function test_earlyWarningFollowsItsSettings() {
        for (let day = 3; day < 13; ++day)
            verify(databaseLibrary.createMood(daysAgo(day), 1, 80, 20, "") > 0)
        for (let day = 0; day < 2; ++day)
            verify(databaseLibrary.createMood(daysAgo(day), 1, 80, 80, "") > 0)
        const page = openInsights()
        const card = named(page, "insightsWarning")
        verify(page.warning.warning)
        verify(card.visible)
        compare(card.reasons.length, 1)
        verify(card.reasons[0].indexOf("Your stress in the last days was 80 %") === 0, card.reasons[0])
        Constants.s("warning.enabled", "0")
        page.refresh()
        compare(card.visible, false)
        Constants.s("warning.enabled", "1")
        page.refresh()
        verify(card.visible)
        card.dismissed()
        compare(card.visible, false)
        compare(Constants.g("warning.dismissed", ""), Constants.isoDay(new Date()))
        page.refresh()
        compare(card.visible, false)
    }

    function test_weekReviewNavigation() {
        const page = openInsights()
        press(named(page, "weekReviewButton"))
        tryVerify(function() { return stackView.currentItem.objectName === "weekReviewPage" })
        const review = stackView.currentItem
        const start = review.weekStart
        tryVerify(function() { return review.review.from === Constants.isoDay(start) })
        const next = named(review, "nextWeek")
        compare(next.enabled, !review.isCurrentWeek)
        press(named(review, "previousWeek"))
        compare(Constants.isoDay(review.weekStart), Constants.isoDay(Constants.addDays(start, -7)))
        compare(review.review.from, Constants.isoDay(review.weekStart))
        compare(named(review, "weekTitle").text, "Week")
        verify(next.enabled)
        press(next)
        if (!review.isCurrentWeek)
            press(next)
        compare(named(review, "weekTitle").text, "This week")
        compare(next.enabled, false)
        compare(Constants.isoDay(review.weekStart), Constants.isoDay(Insights.mondayOf(new Date())))
    }

    function test_weekReviewSentencesAndStrategies() {
        verify(databaseLibrary.addStrategy("Test headphones") > 0)
        const monday = Insights.mondayOf(new Date())
        monday.setHours(9)
        verify(databaseLibrary.createMood(monday, 4, 20, 90, "") > 0)
        openWindow()
        const review = window.pushPage("WeekReviewPageComponent")
        review.weekStart = Insights.mondayOf(new Date())
        review.refresh()
        // Without the English plural file the count's source text shows.
        verify(/^You tracked your mood on 1 day(\(s\))?\.$/.test(review.review.sentences[0]), review.review.sentences[0])
        verify(named(review, "bestDay").visible)
        compare(named(review, "bestDay").text, "Your best day: " + monday.toLocaleDateString(Qt.locale(), "dddd"))
        verify(named(review, "strategiesCard").visible)
        verify(findTexts(named(review, "strategiesCard"), "• Test headphones").length === 1)
    }

    function test_sensoryProfileOption() {
        openWindow()
        let report = window.pushPage("ReportPageComponent")
        compare(named(report, "sensoryBox").visible, false)
        stackView.pop(null)
        Constants.s("sensory.hearing", "")
        Constants.s("sensory.hearing.notes", "Test loud rooms")
        report = window.pushPage("ReportPageComponent")
        const box = named(report, "sensoryBox")
        verify(box.visible)
        verify(box.checked)
        compare(report.sensoryLines.length, 1)
        verify(report.makeReport().length > 0)
        box.toggle()
        verify(report.makeReport().length > 0)
        databaseLibrary.removeConfiguration("sensory.hearing")
        databaseLibrary.removeConfiguration("sensory.hearing.notes")
    }

    function test_reportIsCreatedAndCopied() {
        verify(databaseLibrary.createMood(daysAgo(0), 1, 60, 30, "A private note") > 0)
        openWindow()
        window.openTab(4)
        const more = stackView.currentItem
        const report = window.pushPage("ReportPageComponent")
        verify(report !== null)
        report.openSavedCopy = false
        compare(named(report, "periodBox").currentIndex, 1)
        compare(named(report, "notesBox").checked, false)
        const created = report.makeReport()
        verify(created.length > 0)
        verify(created.indexOf(reportLibrary.suggestedFileName()) >= 0, created)
        const copy = created.substring(0, created.lastIndexOf("/")) + "/tst-insights-copy.pdf"
        verify(report.saveTo(copy))
        const message = named(report, "reportMessage")
        tryCompare(message, "opened", true)
        compare(message.text, "The report has been saved.")
        verify(shareLibrary.readTextFile(copy).indexOf("%PDF") === 0)
        message.close()
        tryCompare(message, "opened", false)
        verify(!report.saveTo("/nonexistent-folder-for-tovelin/report.pdf"))
        tryCompare(message, "opened", true)
        compare(message.text, "Could not create the report.")
        message.close()
        verify(more !== null)
    }
}
