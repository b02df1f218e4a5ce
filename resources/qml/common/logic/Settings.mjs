// Rules of the settings pages.
import { themeNames } from "Palettes.mjs"

export const fontScales = [0.85, 1.0, 1.2, 1.4, 1.7]
export const themeKeys = themeNames

// The text size shown for a stored scale: the nearest one, searched from
// "Normal" on and replaced only by a strictly nearer one.
export function nearestFontScaleIndex(scale) {
    const value = Number(scale)
    if (!isFinite(value))
        return 1
    let best = 1
    const order = [1, 0, 2, 3, 4]
    for (const index of order)
        if (Math.abs(fontScales[index] - value) < Math.abs(fontScales[best] - value) - 1e-9)
            best = index
    return best
}

export function themeIndex(theme) {
    const index = themeKeys.indexOf(theme)
    return index < 0 ? 0 : index
}

export const maximumReminderTimes = 5

function twoDigits(value) {
    return (value < 10 ? "0" : "") + value
}

// Whether a row of the list other than the one at except holds hour:minute.
export function holdsTime(times, hour, minute, except) {
    return times.some(function(time, index) { return index !== except && time.hour === hour && time.minute === minute })
}

// "HH:mm,HH:mm" to a list of {hour, minute}; parts that are no time, and
// repeats of a time, are dropped.
export function parseTimes(text) {
    const times = []
    for (const part of String(text === undefined || text === null ? "" : text).split(",")) {
        const match = /^\s*(\d{1,2}):(\d{2})\s*$/.exec(part)
        if (!match)
            continue
        const hour = Number(match[1])
        const minute = Number(match[2])
        if (hour <= 23 && minute <= 59 && !holdsTime(times, hour, minute, -1))
            times.push({ hour: hour, minute: minute })
    }
    return times
}

export function joinTimes(times) {
    return times.map(function(time) { return twoDigits(time.hour) + ":" + twoDigits(time.minute) }).join(",")
}

export function canAddTime(enabled, times) {
    return enabled && times.length < maximumReminderTimes
}

// 12:00, or the next full hour after it that the list does not hold yet:
// the same time twice would only remind twice.
export function addTime(times) {
    if (times.length >= maximumReminderTimes)
        return times
    for (let step = 0; step < 24; ++step) {
        const hour = (12 + step) % 24
        if (!holdsTime(times, hour, 0, -1))
            return times.concat([{ hour: hour, minute: 0 }])
    }
    return times
}

// The list with the row at index set to hour:minute, or null when another row
// holds that time already: the same time twice would only remind twice.
export function changeTime(times, index, hour, minute) {
    if (index < 0 || index >= times.length || holdsTime(times, hour, minute, index))
        return null
    const changed = times.slice()
    changed[index] = { hour: hour, minute: minute }
    return changed
}

export function removeTime(times, index) {
    if (times.length <= 1 || index < 0 || index >= times.length)
        return times
    return times.slice(0, index).concat(times.slice(index + 1))
}

// The minute drop-down shows steps of five; an odd minute shows the nearest step.
export function minuteStep(minute) {
    return Math.round(minute / 5) % 12
}

export function backDaysIndex(stored) {
    const index = parseInt(stored, 10)
    return isNaN(index) || index < 0 || index > 4 ? 1 : index
}
