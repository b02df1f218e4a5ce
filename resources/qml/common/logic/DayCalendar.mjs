// The month calendar, the week strip and the day page: which cell holds which
// day, and what of a day's records is shown. Days are "YYYY-MM-DD", local time.

function pad(value) {
    return (value < 10 ? "0" : "") + value
}

function iso(date) {
    return date.getFullYear() + "-" + pad(date.getMonth() + 1) + "-" + pad(date.getDate())
}

function parse(day) {
    const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(day))
    return match ? new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3])) : null
}

// Month 1 to 12.
export function daysInMonth(year, month) {
    return new Date(year, month, 0).getDate()
}

export function monthRange(year, month) {
    return { from: iso(new Date(year, month - 1, 1)), to: iso(new Date(year, month - 1, daysInMonth(year, month))) }
}

// Empty cells before the 1st; firstDayOfWeek 0 is Sunday, 1 Monday.
export function leadingBlanks(year, month, firstDayOfWeek) {
    return (new Date(year, month - 1, 1).getDay() - firstDayOfWeek + 7) % 7
}

// The blanks, then one cell per day of the month.
export function monthCells(year, month, firstDayOfWeek) {
    const cells = []
    const blanks = leadingBlanks(year, month, firstDayOfWeek)
    for (let i = 0; i < blanks; ++i)
        cells.push({ day: "", number: 0 })
    const length = daysInMonth(year, month)
    for (let number = 1; number <= length; ++number)
        cells.push({ day: iso(new Date(year, month - 1, number)), number: number })
    return cells
}

export function weekRows(year, month, firstDayOfWeek) {
    return Math.ceil((leadingBlanks(year, month, firstDayOfWeek) + daysInMonth(year, month)) / 7)
}

// 1 to 7 January 2024 run from Monday to Sunday; they name the columns.
export function weekdayNameDates(firstDayOfWeek) {
    const dates = []
    for (let i = 0; i < 7; ++i)
        dates.push(new Date(2024, 0, 1 + (firstDayOfWeek + 6 + i) % 7))
    return dates
}

// The seven days from fromDay on, across month and year ends.
export function weekDays(fromDay) {
    const start = parse(fromDay)
    if (start === null)
        return []
    const days = []
    for (let i = 0; i < 7; ++i)
        days.push(iso(new Date(start.getFullYear(), start.getMonth(), start.getDate() + i)))
    return days
}

export function shiftMonth(year, month, delta) {
    const index = year * 12 + (month - 1) + delta
    return { year: Math.floor(index / 12), month: (index % 12 + 12) % 12 + 1 }
}

export function isCurrentOrLaterMonth(year, month, now) {
    return year * 12 + month >= now.getFullYear() * 12 + now.getMonth() + 1
}

// Arrow keys move by a day or a week and stay inside the month.
export function stepWithinMonth(number, delta, length) {
    const next = number + delta
    return next >= 1 && next <= length ? next : number
}

// getDays elements by their day.
export function byDay(days) {
    const map = {}
    if (!Array.isArray(days))
        return map
    for (const element of days)
        if (element !== null && typeof element === "object" && element.day !== undefined)
            map[String(element.day)] = element
    return map
}

function present(value) {
    return value !== undefined && value !== null && value !== "" && isFinite(Number(value))
}

export function hasWellbeing(element) {
    return element !== undefined && element !== null && present(element.wellbeing)
}

// Rounded for the spoken name; -1 when the day has no check-in.
export function spokenWellbeing(element) {
    return hasWellbeing(element) ? Math.round(Number(element.wellbeing)) : -1
}

export function hasTriggers(element) {
    return element !== undefined && element !== null && present(element.triggers)
}

// Trigger rows come one per value; the entries are told apart by id, in order.
export function triggerEntries(rows) {
    const entries = []
    const seen = {}
    for (const row of Array.isArray(rows) ? rows : []) {
        const id = Number(row.id)
        if (seen[id])
            continue
        seen[id] = true
        entries.push({ id: id, stamp: String(row.stamp), notes: row.notes === null || row.notes === undefined ? "" : String(row.notes) })
    }
    return entries
}

// The notes of each entry once, from its first row.
export function triggerNotes(rows) {
    return triggerEntries(rows).filter(function(entry) { return entry.notes.trim() !== "" })
        .map(function(entry) { return entry.notes })
}

// "HH:mm" of a stamp "yyyy-MM-ddTHH:mm:ss[.zzz]".
export function stampTime(stamp) {
    const match = /T(\d{2}):(\d{2})/.exec(String(stamp))
    return match ? match[1] + ":" + match[2] : ""
}

export function isEmptyDay(details) {
    const count = function(key) { return Array.isArray(details[key]) ? details[key].length : 0 }
    return count("moods") === 0 && count("triggers") === 0 && count("activities") === 0
}

// A check-in's value as a percentage text, or "–" for a missing one.
export function percentText(value) {
    return present(value) ? String(Math.round(Number(value))) : "–"
}

// The start of a long note, for a screen reader, which would otherwise read
// all of it as the name of one row.
export function excerpt(text, limit) {
    const value = text === null || text === undefined ? "" : String(text)
    return value.length <= limit ? value : value.substring(0, limit).replace(/\s+$/, "") + "…"
}
