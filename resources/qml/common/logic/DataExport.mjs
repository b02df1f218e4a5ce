// Rules of the page that builds the protected file for professionals.
import { isoDay, addDays } from "Dates.mjs"

// Choice keys with their defaults; each is the preference "dataexport." + key.
export const choices = [
    { key: "moods", preset: "1" },
    { key: "triggers", preset: "1" },
    { key: "notes", preset: "0" },
    { key: "activities", preset: "1" },
    { key: "routines", preset: "0" },
    { key: "aboutme", preset: "0" }
]

// Days back; 0 is everything, -1 a period of one's own. 90 days is preselected.
export const periodDays = [30, 90, 180, 365, 0, -1]
export const presetPeriodIndex = 1
export const everythingFrom = "2000-01-01"
export const minimumPasswordLength = 8

// The choices that put something into the file; the notes only add to them.
const sections = ["moods", "triggers", "activities", "routines", "aboutme"]

export function preferenceKey(key) {
    return "dataexport." + key
}

export function hasSection(chosen) {
    return sections.some(function(key) { return chosen[key] === true })
}

// { from, to } as yyyy-MM-dd; own days as dates, used only for the own period.
export function periodRange(days, today, ownFrom, ownTo) {
    if (days < 0)
        return { from: isoDay(ownFrom), to: isoDay(ownTo) }
    if (days === 0)
        return { from: everythingFrom, to: isoDay(today) }
    return { from: isoDay(addDays(today, -(days - 1))), to: isoDay(today) }
}

// "" when the file can be made, else "nothing" or "password".
export function createProblem(chosen, password) {
    if (!hasSection(chosen))
        return "nothing"
    if (String(password).trim().length < minimumPasswordLength)
        return "password"
    return ""
}

// One { heading, text } per section with text, and the senses as the fifth.
// sections: [{ heading, text }] in page order; senseLines: texts.
export function aboutMeEntries(sections, senseLines, sensesHeading) {
    const entries = sections.map(function(section) {
        return { heading: section.heading, text: String(section.text === undefined || section.text === null ? "" : section.text).trim() }
    })
    if (senseLines.length > 0)
        entries.splice(Math.min(4, entries.length), 0, { heading: sensesHeading, text: senseLines.join("\n") })
    return entries.filter(function(entry) { return entry.text !== "" })
}

// The About me sections with their stored texts, and the sensory profile's
// lines, from the shared tables; a build without those tables sends none.
// read: the preference reader.
export function aboutMeTexts(tables, read) {
    const sections = Array.isArray(tables.aboutMeSections) ? tables.aboutMeSections : []
    const lines = typeof tables.sensoryProfileLines === "function" ? tables.sensoryProfileLines() : []
    return {
        sections: sections.map(function(section) { return { heading: section.heading, text: read("aboutme." + section.key) } }),
        lines: Array.isArray(lines) ? lines : []
    }
}

// names: built-in texts; translate: the page's translation of one of them.
export function translatedNames(names, translate) {
    const mapped = {}
    for (const name of names)
        mapped[name] = translate(name)
    return mapped
}

export function languageOf(localeName) {
    return String(localeName).split("_")[0]
}

export function exportOptions(chosen, range, name, aboutMe, names, localeName) {
    return {
        from: range.from,
        to: range.to,
        name: String(name).trim(),
        moods: chosen.moods === true,
        triggers: chosen.triggers === true,
        notes: chosen.notes === true,
        activities: chosen.activities === true,
        routines: chosen.routines === true,
        aboutMe: chosen.aboutme === true ? aboutMe : [],
        names: names,
        language: languageOf(localeName)
    }
}

// Counts of countEntries; anything missing counts 0.
export function counts(parsed) {
    function number(key) {
        const value = parsed === null || parsed === undefined ? 0 : Number(parsed[key])
        return isFinite(value) ? value : 0
    }
    return { moods: number("moods"), triggers: number("triggers"), activities: number("activities"),
             routineDays: number("routineDays") }
}
