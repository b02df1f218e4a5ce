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
