// The values of one check-in: the defaults, a quick check-in's prefill and the
// rows of the extra scales.

export const YES_NO = 1

export function isEmotion(value) {
    return Number.isInteger(value) && value >= 0 && value <= 4
}

// An emotion outside 0 to 4 keeps the one already chosen.
export function emotionOr(value, current) {
    const emotion = Number(value)
    return isEmotion(emotion) ? emotion : current
}

// Energy and stress are chosen in steps of 10 from 0 to 100.
export function percentStep(value, fallback) {
    const number = Number(value)
    if (value === null || value === undefined || value === "" || !isFinite(number))
        return fallback
    return Math.min(100, Math.max(0, Math.round(number / 10) * 10))
}

export function scaleDefault(type) {
    return Number(type) === YES_NO ? 0 : 5
}

function clampScale(type, value) {
    const number = Math.round(Number(value))
    if (!isFinite(number))
        return scaleDefault(type)
    return Number(type) === YES_NO ? (number > 0 ? 1 : 0) : Math.min(10, Math.max(0, number))
}

// All scales in the given order; an inactive one only where this check-in
// has a value for it. stored: the check-in's [{id, value}], or [] for a new one.
export function scaleRows(scales, stored) {
    const values = {}
    for (const entry of stored)
        values[Number(entry.id)] = entry.value
    const rows = []
    for (const scale of scales) {
        const id = Number(scale.id)
        const hasValue = values[id] !== undefined && values[id] !== null
        if (Number(scale.active) !== 1 && scale.active !== true && !hasValue)
            continue
        const type = Number(scale.type) === YES_NO ? YES_NO : 0
        rows.push({ scaleId: id, name: String(scale.name), type: type,
                    value: hasValue ? clampScale(type, values[id]) : scaleDefault(type) })
    }
    return rows
}

export function scaleValues(rows) {
    return rows.map(function(row) { return { id: Number(row.scaleId), value: Math.round(Number(row.value)) } })
}
