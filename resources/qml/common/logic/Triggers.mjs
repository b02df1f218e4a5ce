// The rows of a trigger entry: one per default trigger, in the given order.

export function rowsFromDefaults(defaults) {
    return defaults.filter(function(trigger) { return trigger !== null && trigger.name !== undefined })
        .map(function(trigger) { return { name: String(trigger.name), position: 0 } })
}

function intensity(value) {
    const number = Math.round(Number(value))
    return isFinite(number) ? Math.min(10, Math.max(0, number)) : 0
}

// The entry's intensities on the rows; items of names that are no longer
// default triggers are dropped.
export function withEntry(rows, items) {
    const positions = {}
    for (const item of items)
        positions[String(item.name)] = item.position
    return rows.map(function(row) {
        const known = Object.prototype.hasOwnProperty.call(positions, row.name)
        return { name: row.name, position: known ? intensity(positions[row.name]) : row.position }
    })
}

// Every row is saved, the ones at 0 too.
export function saveList(rows) {
    return rows.map(function(row) { return { name: String(row.name), position: intensity(row.position) } })
}

// A missing entry comes back as an empty list, not as an object with an id.
export function isEntry(entry) {
    return entry !== null && typeof entry === "object" && !Array.isArray(entry) && Number(entry.id) > 0
}

export function canRename(text, clashes) {
    return String(text).trim() !== "" && !clashes
}

// The months list is read half a year at a time, newest first, as it is
// scrolled: ten years of rows would take seconds to build before anything shows.
export const MONTHS_PER_STEP = 6

function twoDigits(value) {
    return (value < 10 ? "0" : "") + value
}

// The first day of the month monthsBack months before the month of day
// ("yyyy-MM-dd"); a negative count goes forward.
export function monthStart(day, monthsBack) {
    const months = Number(day.slice(0, 4)) * 12 + Number(day.slice(5, 7)) - 1 - monthsBack
    return String(Math.floor(months / 12)) + "-" + twoDigits(months % 12 + 1) + "-01"
}

// The days of the step before the one that begins at end: [first, end).
export function stepBefore(end) {
    return { first: monthStart(end, MONTHS_PER_STEP), end: end }
}

// The first step of a list whose newest entry is on newestDay: its month and the five before.
export function firstStep(newestDay) {
    const end = monthStart(newestDay, -1)
    return stepBefore(end)
}

// Whether the list reads the step before `end` too: it has not reached the oldest
// year's first day, and it has fewer rows than it wants.
export function keepReading(end, oldestDay, rowsRead, rowsWanted) {
    return end > oldestDay && rowsRead < rowsWanted
}

// The rows a list shows when it opens (none shown yet) or comes back: as many as
// it showed, at least one step's worth.
export function rowsWanted(shownRows) {
    return Math.max(MONTHS_PER_STEP, shownRows)
}

// More rows are shown while the end of the list is less than a screen below the view.
export function wantsMore(contentY, viewHeight, contentHeight) {
    return contentY + 2 * viewHeight >= contentHeight
}

// Rows read in steps join into year sections: a year that goes on from the
// rows before gets no heading of its own. Returns whether the row before
// still ends its year.
export function joinSections(previous, rows) {
    if (previous === null || rows.length === 0 || previous.year !== rows[0].year)
        return true
    rows[0].firstInSection = false
    return false
}

// A row's items in two columns, filled row by row as a grid of two is: each
// column's names and its values, one line an item. nameOf gives the shown name.
export function itemColumns(items, nameOf) {
    const columns = [{ names: [], values: "" }, { names: [], values: "" }]
    const values = [[], []]
    items.forEach(function(item, index) {
        columns[index % 2].names.push(nameOf(item.name) + ":")
        values[index % 2].push(item.position === undefined || item.position === null ? "" : String(item.position))
    })
    columns.forEach(function(column, index) { column.values = values[index].join("\n") })
    return columns.filter(function(column) { return column.names.length > 0 })
}

// The names one line each, every one shortened to the width by elide(name, width);
// no width yet (not laid out) leaves them whole.
export function fittedNames(names, width, elide) {
    return (width > 0 ? names.map(function(name) { return elide(name, width) }) : names).join("\n")
}
