// Reading stored stamps and grouping the month lists under their years.

// "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss" or with milliseconds; null for anything else.
export function parseStamp(text) {
    const match = /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?$/.exec(String(text))
    if (!match)
        return null
    const parts = { year: Number(match[1]), month: Number(match[2]), day: Number(match[3]),
                    hour: match[4] === undefined ? 0 : Number(match[4]),
                    minute: match[5] === undefined ? 0 : Number(match[5]) }
    if (parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31 || parts.hour > 23 || parts.minute > 59)
        return null
    return parts
}

export function stampDate(text) {
    const parts = parseStamp(text)
    return parts === null ? null : new Date(parts.year, parts.month - 1, parts.day, parts.hour, parts.minute)
}

function pad(value) {
    return (value < 10 ? "0" : "") + value
}

export function clock(parts) {
    return pad(parts.hour) + ":" + pad(parts.minute)
}

// One row per element in the given order, with its year and month and where
// its year section begins and ends. Elements without a readable stamp are left out.
export function byYear(elements) {
    const rows = []
    for (const element of elements) {
        const parts = parseStamp(element.stamp)
        if (parts === null)
            continue
        rows.push({ element: element, year: parts.year, month: parts.month, day: parts.day,
                    time: clock(parts), firstInSection: true, lastInSection: true })
    }
    for (let i = 0; i < rows.length; ++i) {
        rows[i].firstInSection = i === 0 || rows[i - 1].year !== rows[i].year
        rows[i].lastInSection = i === rows.length - 1 || rows[i + 1].year !== rows[i].year
    }
    return rows
}

// The rows of one month's list: one section, no year headings.
export function inOneSection(elements) {
    const rows = byYear(elements)
    for (let i = 0; i < rows.length; ++i) {
        rows[i].firstInSection = i === 0
        rows[i].lastInSection = i === rows.length - 1
    }
    return rows
}
