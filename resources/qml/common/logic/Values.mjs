// Settings and preferences are outside input: every reader falls back to its default.

export function orDefault(value, fallback) {
    return value === undefined || value === null ? fallback : value
}

export function isTrue(value) {
    return value === true || value === "true" || value === 1 || value === "1"
}

export function number(value, fallback) {
    if (value === undefined || value === null || value === "" || typeof value === "boolean")
        return fallback
    const parsed = parseFloat(value)
    return isFinite(parsed) ? parsed : fallback
}

export function fontScale(value) {
    const scale = number(value, 1.0)
    return scale >= 0.5 && scale <= 3 ? scale : 1.0
}

export function pointSize(size, scale) {
    return Math.max(6, Math.round(size * scale))
}

const backDays = [1, 7, 14, 30, 60]

export function triggerStatisticsBackByIndex(index) {
    const position = Number(index)
    return Number.isInteger(position) && position >= 0 && position < backDays.length ? backDays[position] : 7
}

export function triggerStatisticsBackIndex(days) {
    const position = backDays.indexOf(Number(days))
    return position >= 0 ? position : 1
}

export function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// Parses back-end JSON; anything that is not the expected shape gives the fallback.
export function parseJson(text, fallback) {
    try {
        const value = JSON.parse(text)
        if (Array.isArray(fallback))
            return Array.isArray(value) ? value : fallback
        return value !== null && typeof value === "object" && !Array.isArray(value) ? value : fallback
    } catch (error) {
        return fallback
    }
}

export function synchronize(data, model, get) {
    // New rows go in at once, so that a view builds them in one pass.
    const added = []
    const kept = model.count
    for (let i = 0; i < data.length; ++i) {
        const row = get(i, data[i], i < kept ? model.get(i) : undefined)
        if (i < kept)
            model.set(i, row)
        else
            added.push(row)
    }
    if (added.length > 0)
        model.append(added)
    if (model.count > data.length)
        model.remove(data.length, model.count - data.length)
}
