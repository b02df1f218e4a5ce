// Whether a page or a dialog holds something the person entered and has not
// saved: the values as the page opened them against the values it holds now.

function comparable(value) {
    if (value instanceof Date)
        return isNaN(value.getTime()) ? null : value.getTime()
    if (Array.isArray(value))
        return value.map(comparable)
    if (value !== null && typeof value === "object") {
        const fields = {}
        for (const key of Object.keys(value).sort())
            fields[key] = comparable(value[key])
        return fields
    }
    return value === undefined ? null : value
}

// One text per state: two reads of the same values give the same text, so a
// value changed and changed back again counts as unchanged.
export function snapshot(values) {
    return JSON.stringify(comparable(values))
}

// An empty baseline means the page never opened an entry: nothing to lose.
export function isChanged(baseline, values) {
    return typeof baseline === "string" && baseline !== "" && baseline !== snapshot(values)
}

// What the mood page holds; the scale rows as their ids and values.
export function moodValues(emotion, energy, stress, notes, moment, scaleRows) {
    return { emotion: emotion, energy: energy, stress: stress, notes: notes, moment: moment,
             scales: (scaleRows || []).map(function(row) { return [Number(row.scaleId), Number(row.value)] }) }
}

// What the trigger page holds; the rows as their names and intensities.
export function triggerValues(rows, notes, moment) {
    return { notes: notes, moment: moment,
             rows: (rows || []).map(function(row) { return [String(row.name), Number(row.position)] }) }
}
