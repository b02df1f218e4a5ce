// Dates and clock times as the pages show and store them. Local time throughout.

export function prependTimeZero(value) {
    return (value < 10 ? "0" : "") + value
}

export function formatTime(date) {
    return prependTimeZero(date.getHours()) + ":" + prependTimeZero(date.getMinutes())
}

export function isoDay(date) {
    return date.getFullYear() + "-" + prependTimeZero(date.getMonth() + 1) + "-" + prependTimeZero(date.getDate())
}

// "YYYY-MM-DD" to a local midnight; anything else gives null.
export function parseDay(text) {
    const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(text))
    if (!match)
        return null
    const date = new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]))
    if (date.getMonth() !== Number(match[2]) - 1 || date.getDate() !== Number(match[3]))
        return null
    return date
}

export function addDays(date, days) {
    return new Date(date.getFullYear(), date.getMonth(), date.getDate() + days)
}

export function weekStart(date) {
    const fromMonday = (date.getDay() + 6) % 7
    return addDays(date, -fromMonday)
}

export function durationParts(minutes) {
    const whole = Math.max(0, Math.round(Number(minutes) || 0))
    return { hours: Math.floor(whole / 60), minutes: whole % 60 }
}

// 0 morning (before 11), 1 day (before 18), 2 evening.
export function greetingKind(hour) {
    if (hour < 11)
        return 0
    return hour < 18 ? 1 : 2
}
