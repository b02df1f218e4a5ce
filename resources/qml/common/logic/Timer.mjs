// The visual timer's arithmetic, apart from its stored state.

function twoDigits(value) {
    return (value < 10 ? "0" : "") + value
}

export function format(seconds) {
    const whole = Math.max(0, Math.floor(Number(seconds) || 0))
    const hours = Math.floor(whole / 3600)
    const minutes = Math.floor((whole % 3600) / 60)
    const rest = whole % 60
    if (hours > 0)
        return hours + ":" + twoDigits(minutes) + ":" + twoDigits(rest)
    return minutes + ":" + twoDigits(rest)
}

export function remaining(end, now, pausedRemaining) {
    if (end > 0)
        return Math.max(0, Math.ceil((end - now) / 1000))
    return pausedRemaining
}

export function fraction(remainingSeconds, total) {
    if (total <= 0)
        return 0
    return Math.min(1, Math.max(0, remainingSeconds / total))
}

// A stored number that is missing, not a number or negative counts as 0.
export function storedNumber(value) {
    const number = Number(value)
    return value === undefined || value === null || value === "" || !isFinite(number) || number < 0 ? 0 : number
}

export function selectedMinutes(presetMinutes, lastMinutes) {
    if (presetMinutes > 0)
        return presetMinutes
    const last = parseInt(lastMinutes, 10)
    return isNaN(last) || last <= 0 ? 5 : last
}

export function pausedSeconds(remainingSeconds) {
    return Math.max(1, remainingSeconds)
}
