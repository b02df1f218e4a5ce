// The rules of the energy plan page: budget, totals, now and next, recovery
// suggestions, the crossing warning and the checks of what is about to be saved.

import { parseBudget } from "./Plan.mjs"

export const defaultBudget = 12
export const minBudget = 1
export const maxBudget = 40
// An activity never costs or gives back more than a whole day's budget can hold.
export const maxCost = 40
export const maxDuration = 24 * 60
export const minutesPerDay = 24 * 60
export const untimedRecoveryLength = 60
export const defaultThreshold = 3
export const defaultRecoveryMinutes = 30
export const thresholdChoices = [2, 3, 4, 5]
export const recoveryMinuteChoices = [15, 30, 45, 60]
export const warningMinuteChoices = [-1, 0, 5, 10, 15, 30, 60]
export const timerMaxMinutes = 180
export const timerDefaultMinutes = 15

function pad(value) {
    return (value < 10 ? "0" : "") + value
}

// A whole number from a database value or a typed text; anything else is null.
export function wholeNumber(value) {
    if (value === null || value === undefined || typeof value === "boolean")
        return null
    const text = String(value).trim()
    if (text === "" || !/^[+-]?\d+(\.0*)?$/.test(text))
        return null
    const number = Number(text)
    return Number.isSafeInteger(number) ? number : null
}

export function isValidTime(text) {
    return typeof text === "string" && /^([01]\d|2[0-3]):[0-5]\d$/.test(text)
}

// "HH:mm" to minutes since midnight; -1 for anything that is no clock time.
export function minutesOf(text) {
    if (!isValidTime(text))
        return -1
    return Number(text.substring(0, 2)) * 60 + Number(text.substring(3, 5))
}

export function minutesToTime(minutes) {
    const clamped = Math.max(0, Math.min(minutesPerDay - 1, Math.floor(Number(minutes) || 0)))
    return pad(Math.floor(clamped / 60)) + ":" + pad(clamped % 60)
}

// The end of an activity; past midnight the hour starts again at 00.
export function endTime(time, duration) {
    const start = minutesOf(time)
    if (start < 0)
        return ""
    const total = start + Math.max(0, Math.floor(Number(duration) || 0))
    return pad(Math.floor(total / 60) % 24) + ":" + pad(total % 60)
}

// A row of getActivities as the page uses it: whatever a restored or foreign
// database holds, the numbers are whole and the time is a clock time or empty.
export function normalizeActivity(row) {
    const source = row === null || typeof row !== "object" ? {} : row
    const cost = wholeNumber(source.cost)
    const duration = wholeNumber(source.duration)
    const id = wholeNumber(source.id)
    return {
        id: id === null ? -1 : id,
        name: source.name === null || source.name === undefined ? "" : String(source.name),
        cost: cost === null ? 0 : cost,
        done: source.done === true || wholeNumber(source.done) === 1,
        time: isValidTime(source.time) ? source.time : "",
        duration: duration === null || duration < 0 ? 0 : Math.min(duration, maxDuration)
    }
}

export function normalizeActivities(rows) {
    return Array.isArray(rows) ? rows.map(normalizeActivity) : []
}

export function totals(activities) {
    let planned = 0
    let recharge = 0
    let used = 0
    for (const activity of activities) {
        if (activity.cost >= 0)
            planned += activity.cost
        else
            recharge -= activity.cost
        if (activity.cost > 0 && activity.done)
            used += activity.cost
    }
    return { planned: planned, recharge: recharge, used: used, net: planned - recharge }
}

export function readBudget(text) {
    return parseBudget(text)
}

// The energy of the last mood when it was tracked on the given day, else -1.
export function energyOfDay(mood, isoDay) {
    if (mood === null || typeof mood !== "object" || typeof mood.stamp !== "string")
        return -1
    if (mood.stamp.substring(0, 10) !== isoDay)
        return -1
    const energy = Number(mood.energy)
    if (mood.energy === null || mood.energy === undefined || !isFinite(energy) || energy < 0 || energy > 100)
        return -1
    return energy
}

// round(budget × energy ÷ 100), halves up, in whole numbers so that 5.5 never becomes 5.4999.
export function adaptedBudget(budget, energy) {
    if (energy < 0)
        return -1
    return Math.floor((budget * Math.round(energy) + 50) / 100)
}

export function effectiveBudget(budget, suggested) {
    return suggested >= 0 ? suggested : budget
}

export function barFraction(net, budget) {
    if (budget <= 0)
        return net > 0 ? 1 : 0
    return Math.max(0, Math.min(1, net / budget))
}

// The warning belongs to the moment the day becomes too full, not to every later activity.
export function crossesBudget(cost, netBefore, netAfter, budget) {
    return cost > 0 && netBefore <= budget && netAfter > budget
}

// Now and next of today: c is the current minute since midnight.
export function nowAndNext(activities, current) {
    let now = null
    let next = null
    let minutesUntilNext = 0
    for (const activity of activities) {
        const start = minutesOf(activity.time)
        if (start < 0 || activity.done)
            continue
        const end = start + Math.max(activity.duration, 1)
        if (now === null && start <= current && current < end)
            now = activity
        else if (next === null && start > current) {
            next = activity
            minutesUntilNext = start - current
        }
    }
    return { now: now, next: next, minutesUntilNext: minutesUntilNext }
}

export function dismissedIds(text) {
    return String(text === null || text === undefined ? "" : text).split(",")
        .map(function(part) { return part.trim() })
        .filter(function(part) { return part !== "" })
}

export function withDismissed(text, id) {
    const ids = dismissedIds(text)
    ids.push(String(id))
    return ids.join(",")
}

export function readChoice(text, choices, fallback) {
    const value = wholeNumber(text)
    return value !== null && choices.indexOf(value) >= 0 ? value : fallback
}

// The threshold as stored; a text that is no whole number above 0 gives the default.
export function readThreshold(text) {
    const value = wholeNumber(text)
    return value === null || value < 1 ? defaultThreshold : value
}

export function readRecoveryMinutes(text) {
    const value = wholeNumber(text)
    return value === null || value < 1 || value > maxDuration ? defaultRecoveryMinutes : value
}

// Each rest already planned covers a demanding activity: untimed rests the
// untimed ones in list order, timed rests those that end shortly before them.
export function recoverySuggestions(activities, threshold, declined) {
    const rests = activities.filter(function(activity) { return activity.cost < 0 })
    const untimedRests = rests.filter(function(activity) { return minutesOf(activity.time) < 0 }).length
    const restStarts = rests.map(function(activity) { return minutesOf(activity.time) })
        .filter(function(start) { return start >= 0 })
    const suggestions = []
    let untimedDemanding = 0
    for (const activity of activities) {
        if (activity.cost < threshold || declined.indexOf(String(activity.id)) >= 0)
            continue
        const start = minutesOf(activity.time)
        if (start < 0) {
            untimedDemanding += 1
            if (untimedDemanding > untimedRests)
                suggestions.push({ activityId: activity.id, name: activity.name, time: "" })
            continue
        }
        const end = start + (activity.duration > 0 ? activity.duration : untimedRecoveryLength)
        const covered = restStarts.some(function(rest) { return rest >= end - 15 && rest <= end + 90 })
        if (!covered && end < minutesPerDay)
            suggestions.push({ activityId: activity.id, name: activity.name, time: minutesToTime(end) })
    }
    return suggestions
}

export function recoveryBreak(minutes, suggestion) {
    return {
        cost: minutes >= 30 ? -2 : -1,
        time: suggestion.time,
        duration: suggestion.time !== "" ? minutes : 0
    }
}

// "+n" for what recharges, the number itself for what costs.
export function signedCost(cost) {
    return cost < 0 ? "+" + (-cost) : String(cost)
}

export function templateLabel(name, cost) {
    return name + " (" + signedCost(cost) + ")"
}

export function nextFullHour(date) {
    return Math.min(23, date.getHours() + 1)
}

export function timerMinutes(duration) {
    return duration > 0 ? Math.min(duration, timerMaxMinutes) : timerDefaultMinutes
}

// The reminder choice shown: "No reminder" while warnings are off.
export function warningChoiceIndex(warnings, minutesText) {
    if (warnings !== "1")
        return 0
    const index = warningMinuteChoices.indexOf(wholeNumber(minutesText))
    return index < 0 ? 0 : index
}

export function choiceIndex(choices, text) {
    const index = choices.indexOf(wholeNumber(text))
    return index < 0 ? 0 : index
}

// What is about to be stored, checked as a whole: an error names the first
// field that cannot be saved, and nothing is saved then.
export function checkActivity(input) {
    const name = input.name === null || input.name === undefined ? "" : String(input.name).trim()
    if (name === "")
        return { error: "name" }
    const cost = wholeNumber(input.cost)
    if (cost === null || Math.abs(cost) > maxCost)
        return { error: "cost" }
    const time = input.time === null || input.time === undefined ? "" : String(input.time)
    if (time !== "" && !isValidTime(time))
        return { error: "time" }
    const blankDuration = input.duration === null || input.duration === undefined || String(input.duration).trim() === ""
    const duration = blankDuration ? 0 : wholeNumber(input.duration)
    if (duration === null || duration > maxDuration)
        return { error: "duration" }
    return { error: "", name: name, cost: cost, time: time, duration: Math.max(0, duration) }
}

// The daily budget as typed on the settings page.
export function checkBudget(text) {
    const value = wholeNumber(text)
    if (value === null || value < minBudget || value > maxBudget)
        return { error: "budget" }
    return { error: "", value: value }
}
