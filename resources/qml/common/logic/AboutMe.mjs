// The rules of "About me" and the sensory profile, apart from the pages.

// One line per sense that has a level or notes. level(key) and notes(key) read
// the stored values; levelTitle(key) names a level ("" for an unknown key).
export function sensoryProfileLines(senses, level, notes, levelTitle) {
    const lines = []
    for (const sense of senses) {
        const title = levelTitle(String(level(sense.key) || ""))
        const note = joinNoteLines(notes(sense.key))
        if (title === "" && note === "")
            continue
        let line = sense.title
        if (title !== "")
            line += ": " + title
        if (note !== "")
            line += " – " + note
        lines.push(line)
    }
    return lines
}

// Notes of several lines become one line; empty lines between them vanish.
export function joinNoteLines(text) {
    return String(text === undefined || text === null ? "" : text).trim().replace(/(\r\n|\r|\n)+/g, "; ")
}

export function levelTitle(levels, key) {
    for (const level of levels)
        if (level.key === key)
            return level.title
    return ""
}

// Tapping the chosen level again clears it.
export function tappedLevel(current, tapped) {
    return current === tapped ? "" : tapped
}

// The strategies go below what is already there, one "• " line each.
export function withStrategies(present, strategyTexts) {
    const text = String(present === undefined || present === null ? "" : present)
    const lines = strategyTexts.map(function(strategy) { return "• " + strategy }).join("\n")
    if (lines === "")
        return text
    const before = text.trim()
    return before === "" ? lines : before + "\n" + lines
}

// The PDF's sections in table order; the senses, when asked for, come after
// "What helps me" (position 4).
export function pdfSections(sections, text, sensesSection) {
    const result = sections.map(function(section) {
        return { heading: section.heading, text: String(text(section.key) || "") }
    })
    if (sensesSection !== null)
        result.splice(4, 0, sensesSection)
    return result
}


// A local path as a file URL, every part percent-encoded ("#" and "?" too).
export function fileUrl(path) {
    return "file://" + String(path).split("/").map(encodeURIComponent).join("/")
}
