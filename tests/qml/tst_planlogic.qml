import QtQuick
import QtTest
import "qrc:/qml/common/logic/EnergyPlan.mjs" as EnergyPlan

// The rules of the energy plan on small hand-made days.
TestCase {
    name: "PlanLogic"

    function activity(id, cost, time, duration, done) {
        return EnergyPlan.normalizeActivity({ id: id, name: "A" + id, cost: cost, time: time || "",
                                              duration: duration || 0, done: done ? 1 : 0 })
    }

    function test_adaptedBudget_data() {
        return [
            { tag: "half energy", budget: 12, energy: 50, expected: 6 },
            { tag: "5.4 rounds down", budget: 12, energy: 45, expected: 5 },
            { tag: "5.5 rounds up", budget: 11, energy: 50, expected: 6 },
            { tag: "full energy", budget: 12, energy: 100, expected: 12 },
            { tag: "no energy", budget: 12, energy: 0, expected: 0 },
            { tag: "no mood", budget: 12, energy: -1, expected: -1 },
            { tag: "budget 0", budget: 0, energy: 80, expected: 0 }
        ]
    }
    function test_adaptedBudget(data) {
        compare(EnergyPlan.adaptedBudget(data.budget, data.energy), data.expected)
    }

    function test_energyOfDay_data() {
        return [
            { tag: "today", mood: { stamp: "2026-12-24T08:15:00", energy: 50 }, expected: 50 },
            { tag: "yesterday", mood: { stamp: "2026-12-23T23:59:00", energy: 50 }, expected: -1 },
            { tag: "no mood", mood: {}, expected: -1 },
            { tag: "energy missing", mood: { stamp: "2026-12-24T08:15:00", energy: null }, expected: -1 },
            { tag: "energy not a number", mood: { stamp: "2026-12-24T08:15:00", energy: "much" }, expected: -1 },
            { tag: "energy above 100", mood: { stamp: "2026-12-24T08:15:00", energy: 150 }, expected: -1 }
        ]
    }
    function test_energyOfDay(data) {
        compare(EnergyPlan.energyOfDay(data.mood, "2026-12-24"), data.expected)
    }

    function test_readBudget_data() {
        return [
            { tag: "stored", text: "15", expected: 15 },
            { tag: "zero stays zero", text: "0", expected: 0 },
            { tag: "empty", text: "", expected: 12 },
            { tag: "text", text: "many", expected: 12 },
            { tag: "negative", text: "-3", expected: 12 }
        ]
    }
    function test_readBudget(data) {
        compare(EnergyPlan.readBudget(data.text), data.expected)
    }

    function test_totals() {
        const day = [activity(1, 4), activity(2, 6), activity(3, -2), activity(4, 3, "", 0, true), activity(5, -1, "", 0, true)]
        const sums = EnergyPlan.totals(day)
        compare(sums.planned, 13)
        compare(sums.recharge, 3)
        compare(sums.used, 3)
        compare(sums.net, 10)
    }

    function test_normalizeActivity_data() {
        return [
            { tag: "plain", row: { id: 3, name: "Walk", cost: 2, done: 0, time: "09:30", duration: 45 },
              cost: 2, time: "09:30", duration: 45, done: false },
            { tag: "cost not a number", row: { id: 3, name: "Walk", cost: "lots", done: 1, time: "", duration: 0 },
              cost: 0, time: "", duration: 0, done: true },
            { tag: "cost missing", row: { id: 3, name: "Walk" }, cost: 0, time: "", duration: 0, done: false },
            { tag: "cost as text", row: { id: 3, name: "Walk", cost: "-2", duration: "30" },
              cost: -2, time: "", duration: 30, done: false },
            { tag: "negative duration", row: { id: 3, name: "Walk", cost: 1, duration: -20 },
              cost: 1, time: "", duration: 0, done: false },
            { tag: "huge duration", row: { id: 3, name: "Walk", cost: 1, duration: 1e12 },
              cost: 1, time: "", duration: 1440, done: false },
            { tag: "broken time", row: { id: 3, name: "Walk", cost: 1, time: "25:99" },
              cost: 1, time: "", duration: 0, done: false },
            { tag: "fractional cost", row: { id: 3, name: "Walk", cost: 2.5 }, cost: 0, time: "", duration: 0, done: false }
        ]
    }
    function test_normalizeActivity(data) {
        const normal = EnergyPlan.normalizeActivity(data.row)
        compare(normal.cost, data.cost)
        compare(normal.time, data.time)
        compare(normal.duration, data.duration)
        compare(normal.done, data.done)
        compare(normal.name, String(data.row.name))
    }

    function test_times_data() {
        return [
            { tag: "morning", time: "09:05", minutes: 545 },
            { tag: "midnight", time: "00:00", minutes: 0 },
            { tag: "last minute", time: "23:59", minutes: 1439 },
            { tag: "empty", time: "", minutes: -1 },
            { tag: "no clock time", time: "9:5", minutes: -1 },
            { tag: "hour 24", time: "24:00", minutes: -1 }
        ]
    }
    function test_times(data) {
        compare(EnergyPlan.minutesOf(data.time), data.minutes)
        if (data.minutes >= 0)
            compare(EnergyPlan.minutesToTime(data.minutes), data.time)
    }

    function test_minutesToTimeClamps() {
        compare(EnergyPlan.minutesToTime(-5), "00:00")
        compare(EnergyPlan.minutesToTime(1470), "23:59")
    }

    function test_endTime_data() {
        return [
            { tag: "ninety minutes", time: "10:00", duration: 90, end: "11:30" },
            { tag: "past midnight", time: "23:30", duration: 60, end: "00:30" },
            { tag: "no duration", time: "10:00", duration: 0, end: "10:00" },
            { tag: "no time", time: "", duration: 30, end: "" }
        ]
    }
    function test_endTime(data) {
        compare(EnergyPlan.endTime(data.time, data.duration), data.end)
    }

    function test_crossing_data() {
        return [
            { tag: "6 of 6 plus 1", cost: 1, before: 6, after: 7, budget: 6, warn: true },
            { tag: "already full", cost: 1, before: 7, after: 8, budget: 6, warn: false },
            { tag: "reaches the budget", cost: 2, before: 4, after: 6, budget: 6, warn: false },
            { tag: "a rest", cost: -2, before: 6, after: 4, budget: 3, warn: false },
            { tag: "budget 0", cost: 1, before: 0, after: 1, budget: 0, warn: true },
            { tag: "zero cost", cost: 0, before: 7, after: 7, budget: 6, warn: false }
        ]
    }
    function test_crossing(data) {
        compare(EnergyPlan.crossesBudget(data.cost, data.before, data.after, data.budget), data.warn)
    }

    function test_barFraction_data() {
        return [
            { tag: "half", net: 6, budget: 12, fraction: 0.5 },
            { tag: "over", net: 15, budget: 12, fraction: 1 },
            { tag: "negative net", net: -2, budget: 12, fraction: 0 },
            { tag: "budget 0 with plans", net: 1, budget: 0, fraction: 1 },
            { tag: "budget 0 empty", net: 0, budget: 0, fraction: 0 }
        ]
    }
    function test_barFraction(data) {
        compare(EnergyPlan.barFraction(data.net, data.budget), data.fraction)
    }

    function test_nowAndNext_data() {
        const day = [
            activity(1, 2, "08:00", 30, true),
            activity(2, 2, "08:00", 60),
            activity(3, 1, "10:00", 0),
            activity(4, 1, ""),
            activity(5, 1, "12:00", 30)
        ]
        return [
            { tag: "done ones are skipped", day: day, current: 485, now: 2, next: 3, until: 115 },
            { tag: "start minute only", day: day, current: 600, now: 3, next: 5, until: 120 },
            { tag: "after the start minute", day: day, current: 601, now: -1, next: 5, until: 119 },
            { tag: "evening", day: day, current: 900, now: -1, next: -1, until: 0 },
            { tag: "empty day", day: [], current: 600, now: -1, next: -1, until: 0 }
        ]
    }
    function test_nowAndNext(data) {
        const result = EnergyPlan.nowAndNext(data.day, data.current)
        compare(result.now === null ? -1 : result.now.id, data.now)
        compare(result.next === null ? -1 : result.next.id, data.next)
        compare(result.minutesUntilNext, data.until)
    }

    function test_recovery_data() {
        const demanding = activity(1, 4, "10:00", 90)
        return [
            { tag: "rest at 11:15 covers", day: [demanding, activity(2, -1, "11:15", 15)], expected: [] },
            { tag: "rest at 13:00 covers", day: [demanding, activity(2, -1, "13:00", 15)], expected: [] },
            { tag: "rest at 13:01 does not", day: [demanding, activity(2, -1, "13:01", 15)], expected: ["1@11:30"] },
            { tag: "rest before the window", day: [demanding, activity(2, -1, "11:14", 15)], expected: ["1@11:30"] },
            { tag: "no duration counts an hour", day: [activity(1, 3, "14:00")], expected: ["1@15:00"] },
            { tag: "too late in the day", day: [activity(1, 3, "23:30")], expected: [] },
            { tag: "ends exactly at midnight", day: [activity(1, 3, "23:00")], expected: [] },
            { tag: "below the threshold", day: [activity(1, 2, "10:00", 60)], expected: [] },
            { tag: "untimed rest covers the first untimed",
              day: [activity(1, 3), activity(2, 4), activity(3, -2)], expected: ["2@"] },
            { tag: "untimed rest does not cover a timed one",
              day: [activity(1, 3, "09:00", 30), activity(3, -2)], expected: ["1@09:30"] },
            { tag: "timed rest does not cover an untimed one",
              day: [activity(1, 3), activity(3, -2, "09:00", 30)], expected: ["1@"] },
            { tag: "declined stays away", day: [activity(7, 5, "09:00", 30), activity(8, 5)], declined: ["7"],
              expected: ["8@"] }
        ]
    }
    function test_recovery(data) {
        const found = EnergyPlan.recoverySuggestions(data.day, 3, data.declined || [])
        compare(found.map(function(s) { return s.activityId + "@" + s.time }), data.expected)
    }

    function test_dismissedIds_data() {
        return [
            { tag: "empty", stored: "", id: 4, ids: [], after: "4" },
            { tag: "keeps the others", stored: "2,3", id: 4, ids: ["2", "3"], after: "2,3,4" },
            { tag: "drops empty parts", stored: ",2,,3,", id: 4, ids: ["2", "3"], after: "2,3,4" }
        ]
    }
    function test_dismissedIds(data) {
        compare(EnergyPlan.dismissedIds(data.stored), data.ids)
        compare(EnergyPlan.withDismissed(data.stored, data.id), data.after)
    }

    function test_recoveryBreak_data() {
        return [
            { tag: "30 at a time", minutes: 30, time: "11:30", cost: -2, duration: 30 },
            { tag: "15 at a time", minutes: 15, time: "11:30", cost: -1, duration: 15 },
            { tag: "60 without time", minutes: 60, time: "", cost: -2, duration: 0 }
        ]
    }
    function test_recoveryBreak(data) {
        const planned = EnergyPlan.recoveryBreak(data.minutes, { activityId: 1, name: "A", time: data.time })
        compare(planned.cost, data.cost)
        compare(planned.time, data.time)
        compare(planned.duration, data.duration)
    }

    function test_storedChoices_data() {
        return [
            { tag: "threshold stored", threshold: "4", thresholdValue: 4, minutes: "45", minutesValue: 45 },
            { tag: "threshold text", threshold: "high", thresholdValue: 3, minutes: "long", minutesValue: 30 },
            { tag: "threshold zero", threshold: "0", thresholdValue: 3, minutes: "-15", minutesValue: 30 },
            { tag: "empty", threshold: "", thresholdValue: 3, minutes: "", minutesValue: 30 }
        ]
    }
    function test_storedChoices(data) {
        compare(EnergyPlan.readThreshold(data.threshold), data.thresholdValue)
        compare(EnergyPlan.readRecoveryMinutes(data.minutes), data.minutesValue)
    }

    function test_settingsChoices_data() {
        return [
            { tag: "warnings off", warnings: "0", minutes: "10", index: 0 },
            { tag: "ten minutes", warnings: "1", minutes: "10", index: 3 },
            { tag: "at the start", warnings: "1", minutes: "0", index: 1 },
            { tag: "an hour", warnings: "1", minutes: "60", index: 6 },
            { tag: "not offered", warnings: "1", minutes: "7", index: 0 },
            { tag: "not a number", warnings: "1", minutes: "soon", index: 0 }
        ]
    }
    function test_settingsChoices(data) {
        compare(EnergyPlan.warningChoiceIndex(data.warnings, data.minutes), data.index)
    }

    function test_choiceIndex() {
        compare(EnergyPlan.choiceIndex(EnergyPlan.thresholdChoices, "4"), 2)
        compare(EnergyPlan.choiceIndex(EnergyPlan.thresholdChoices, "9"), 0)
        compare(EnergyPlan.choiceIndex(EnergyPlan.recoveryMinuteChoices, "60"), 3)
        compare(EnergyPlan.choiceIndex(EnergyPlan.recoveryMinuteChoices, ""), 0)
    }

    function test_labels() {
        compare(EnergyPlan.signedCost(-2), "+2")
        compare(EnergyPlan.signedCost(3), "3")
        compare(EnergyPlan.templateLabel("Rest", -2), "Rest (+2)")
        compare(EnergyPlan.templateLabel("Appointment", 3), "Appointment (3)")
        compare(EnergyPlan.nextFullHour(new Date(2026, 11, 24, 9, 40)), 10)
        compare(EnergyPlan.nextFullHour(new Date(2026, 11, 24, 23, 10)), 23)
        compare(EnergyPlan.timerMinutes(0), 15)
        compare(EnergyPlan.timerMinutes(45), 45)
        compare(EnergyPlan.timerMinutes(240), 180)
    }

    function test_checkActivity_data() {
        return [
            { tag: "fine", input: { name: "  Walk ", cost: 2, time: "09:00", duration: 30 }, error: "",
              name: "Walk", cost: 2, duration: 30 },
            { tag: "cost as text", input: { name: "Walk", cost: "-3", time: "", duration: "" }, error: "",
              name: "Walk", cost: -3, duration: 0 },
            { tag: "negative duration is none", input: { name: "Walk", cost: 1, time: "09:00", duration: -15 }, error: "",
              name: "Walk", cost: 1, duration: 0 },
            { tag: "empty name", input: { name: "   ", cost: 1, time: "", duration: 0 }, error: "name" },
            { tag: "empty cost", input: { name: "Walk", cost: "", time: "", duration: 0 }, error: "cost" },
            { tag: "cost missing", input: { name: "Walk", time: "", duration: 0 }, error: "cost" },
            { tag: "cost not a number", input: { name: "Walk", cost: "two", time: "", duration: 0 }, error: "cost" },
            { tag: "cost NaN", input: { name: "Walk", cost: NaN, time: "", duration: 0 }, error: "cost" },
            { tag: "huge cost", input: { name: "Walk", cost: 1e9, time: "", duration: 0 }, error: "cost" },
            { tag: "hugely negative cost", input: { name: "Walk", cost: -41, time: "", duration: 0 }, error: "cost" },
            { tag: "fractional cost", input: { name: "Walk", cost: 1.5, time: "", duration: 0 }, error: "cost" },
            { tag: "broken time", input: { name: "Walk", cost: 1, time: "9 o'clock", duration: 0 }, error: "time" },
            { tag: "duration not a number", input: { name: "Walk", cost: 1, time: "09:00", duration: "long" },
              error: "duration" },
            { tag: "huge duration", input: { name: "Walk", cost: 1, time: "09:00", duration: 100000 }, error: "duration" },
            { tag: "infinite duration", input: { name: "Walk", cost: 1, time: "09:00", duration: Infinity },
              error: "duration" }
        ]
    }
    function test_checkActivity(data) {
        const checked = EnergyPlan.checkActivity(data.input)
        compare(checked.error, data.error)
        if (data.error !== "")
            return
        compare(checked.name, data.name)
        compare(checked.cost, data.cost)
        compare(checked.duration, data.duration)
    }

    function test_checkBudget_data() {
        return [
            { tag: "twelve", text: "12", error: "", value: 12 },
            { tag: "lowest", text: "1", error: "", value: 1 },
            { tag: "highest", text: "40", error: "", value: 40 },
            { tag: "zero", text: "0", error: "budget" },
            { tag: "empty", text: "", error: "budget" },
            { tag: "negative", text: "-4", error: "budget" },
            { tag: "huge", text: "99999999999999999999", error: "budget" },
            { tag: "not a number", text: "ten", error: "budget" }
        ]
    }
    function test_checkBudget(data) {
        const checked = EnergyPlan.checkBudget(data.text)
        compare(checked.error, data.error)
        if (data.error === "")
            compare(checked.value, data.value)
    }
}
