// The rules of the date-and-time chooser and the calendar pop-up. Local time;
// a chosen moment never carries seconds.

export function startOfDay(date) {
    return new Date(date.getFullYear(), date.getMonth(), date.getDate())
}

export function sameDay(a, b) {
    return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
}

export function withoutSeconds(date) {
    return new Date(date.getFullYear(), date.getMonth(), date.getDate(), date.getHours(), date.getMinutes())
}

// Month 1 to 12; the day is kept inside the month's length.
export function moment(year, month, day, hour, minute) {
    const last = daysInMonth(year, month)
    return new Date(year, month - 1, Math.min(Math.max(1, day), last), hour, minute)
}

export function daysInMonth(year, month) {
    return new Date(year, month, 0).getDate()
}

// 0 today, 1 yesterday, 2 any other day.
export function dayKind(date, now) {
    if (sameDay(date, now))
        return 0
    const yesterday = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1)
    return sameDay(date, yesterday) ? 1 : 2
}

// One day back or forward with the time kept; null when that would leave today behind.
export function stepDay(date, delta, now) {
    const next = new Date(date.getFullYear(), date.getMonth(), date.getDate() + delta, date.getHours(), date.getMinutes())
    return startOfDay(next) > startOfDay(now) ? null : next
}

export function oneHourAgo(now) {
    return withoutSeconds(new Date(now.getTime() - 3600 * 1000))
}

export function yesterdayAt(date, now) {
    return new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, date.getHours(), date.getMinutes())
}

// The chosen day with the time of the moment kept.
export function onDay(day, time) {
    return new Date(day.getFullYear(), day.getMonth(), day.getDate(), time.getHours(), time.getMinutes())
}

export function withTime(date, hour, minute) {
    return new Date(date.getFullYear(), date.getMonth(), date.getDate(), hour, minute)
}

export function shiftMonth(year, month, delta) {
    const index = year * 12 + (month - 1) + delta
    return { year: Math.floor(index / 12), month: (index % 12 + 12) % 12 + 1 }
}

export function isCurrentOrLaterMonth(year, month, now) {
    return year * 12 + month >= now.getFullYear() * 12 + now.getMonth() + 1
}

// Whole weeks that cover the month, starting on the locale's first weekday
// (0 Sunday to 6 Saturday); each cell knows its date and whether it is in the month.
export function monthGrid(year, month, firstDayOfWeek) {
    const first = new Date(year, month - 1, 1)
    const lead = (first.getDay() - firstDayOfWeek + 7) % 7
    const count = Math.ceil((lead + daysInMonth(year, month)) / 7) * 7
    const cells = []
    for (let i = 0; i < count; ++i) {
        const date = new Date(year, month - 1, 1 - lead + i)
        cells.push({ date: date, day: date.getDate(), inMonth: date.getMonth() === month - 1 })
    }
    return cells
}

export function weekdayOrder(firstDayOfWeek) {
    const days = []
    for (let i = 0; i < 7; ++i)
        days.push((firstDayOfWeek + i) % 7)
    return days
}

function iso(date) {
    const pad = (value) => (value < 10 ? "0" : "") + value
    return date.getFullYear() + "-" + pad(date.getMonth() + 1) + "-" + pad(date.getDate())
}

// Days after today are never offered; "" leaves a limit open.
export function canPick(date, now, minimumDay, maximumDay) {
    if (startOfDay(date) > startOfDay(now))
        return false
    const day = iso(date)
    if (minimumDay && day < minimumDay)
        return false
    return !(maximumDay && day > maximumDay)
}
