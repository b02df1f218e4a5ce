// Which language file of the help, knowledge and welcome texts to show.

export const fallbackLocale = "en_EN"

// The language part of a locale name: "de" of "de_AT", "de_DE@euro" or "de.UTF-8".
export function language(localeName) {
    return String(localeName === undefined || localeName === null ? "" : localeName)
        .split(/[_.@-]/)[0].toLowerCase()
}

// The locale names to try in order: the exact one, the one of its language,
// then English. A name that could leave the folder is never tried.
export function candidates(localeName) {
    const exact = localeName === undefined || localeName === null ? "" : String(localeName)
    const names = []
    if (/^[A-Za-z0-9_@-]+$/.test(exact))
        names.push(exact)
    names.push(language(exact) === "de" ? "de_DE" : fallbackLocale)
    names.push(fallbackLocale)
    return names.filter(function(name, index) { return names.indexOf(name) === index })
}

// A file that is missing or empty reads as ""; bytes that are not UTF-8
// arrive as U+FFFD. Neither is shown.
export function usable(text) {
    return typeof text === "string" && text.trim() !== "" && text.indexOf("\uFFFD") < 0
}

export function loadLocalized(load, prefix, suffix, localeName) {
    for (const name of candidates(localeName)) {
        const content = load(prefix + name + suffix)
        if (usable(content))
            return content
    }
    return ""
}

// The page a knowledge article's button opens; "" for a key without one.
const relatedPages = {
    overload: "OverloadPageComponent",
    cards: "CommunicationCardsPageComponent",
    aboutme: "AboutMePageComponent",
    plan: "EnergyPlanPageComponent",
    sensory: "SensoryProfilePageComponent",
    routines: "RoutinesPageComponent",
    timer: "TimerPageComponent",
    insights: "InsightsPageComponent"
}

export function relatedPage(key) {
    return Object.prototype.hasOwnProperty.call(relatedPages, key) ? relatedPages[key] : ""
}

const entities = { "&amp;": "&", "&lt;": "<", "&gt;": ">", "&quot;": "\"", "&#39;": "'", "&apos;": "'", "&nbsp;": " " }

// What a screen reader should hear of an HTML fragment: its words, one
// paragraph or list item to a line.
export function plainText(html) {
    return String(html === undefined || html === null ? "" : html)
        .replace(/<li[^>]*>/gi, "• ")
        .replace(/<\/(p|li|h\d|ul|ol)>|<br\s*\/?>/gi, "\n")
        .replace(/<[^>]*>/g, "")
        .replace(/&(amp|lt|gt|quot|#39|apos|nbsp);/g, function(entity) { return entities[entity] })
        .split("\n").map(function(line) { return line.trim() }).filter(function(line) { return line !== "" })
        .join("\n")
}

// An HTML fragment cut at its third-level headings, so that each heading can
// be a heading of the page: [{ heading, body }], the text before the first
// heading with an empty heading.
export function sections(html) {
    const text = String(html === undefined || html === null ? "" : html)
    const parts = text.split(/<h3[^>]*>/i)
    const result = []
    if (parts[0].trim() !== "")
        result.push({ heading: "", body: parts[0].trim() })
    for (let i = 1; i < parts.length; ++i) {
        const end = parts[i].search(/<\/h3>/i)
        const heading = end < 0 ? "" : plainText(parts[i].substring(0, end))
        const body = (end < 0 ? parts[i] : parts[i].substring(end + 5)).trim()
        result.push({ heading: heading, body: body })
    }
    return result
}

// The lines of the icon list: "path — author — licence: name[ — address]".
// Comments, blank and broken lines are left out; a line without an address
// gets the fallback address.
export function iconCredits(text, fallbackUrl) {
    const credits = []
    for (const line of String(text === undefined || text === null ? "" : text).split("\n")) {
        if (line.trim() === "" || line.trim().startsWith("#"))
            continue
        const fields = line.split("—").map(function(field) { return field.trim() })
        if (fields.length < 3 || fields[0] === "" || !/^[A-Za-z0-9_./-]+$/.test(fields[0]) || fields[0].indexOf("..") >= 0)
            continue
        credits.push({
            source: "qrc:/images/" + fields[0],
            name: fields[0].split("/").pop(),
            author: fields[1],
            license: fields[2].replace(/^licen[cs]e:\s*/i, ""),
            url: fields.length > 3 && fields[3] !== "" ? fields[3] : fallbackUrl
        })
    }
    return credits
}

export function withoutItalics(html) {
    return String(html === undefined || html === null ? "" : html).replace(/<\/?(i|em)(\s[^>]*)?>/gi, "")
}

// The addresses of a text, in order and each once, so that each can be a
// Tab stop: [{ text, url }]. Links of HTML keep their words; bare addresses
// of plain text are their own words, without the punctuation after them.
// Only web and mail addresses open; anything else is no link.
export function links(text) {
    const source = String(text === undefined || text === null ? "" : text)
    const found = []
    const seen = {}
    function add(url, words) {
        if (!/^(https?:\/\/[^\s<>"]+|mailto:[^\s<>"]+)$/i.test(url) || seen[url])
            return
        seen[url] = true
        found.push({ text: words !== "" ? words : url, url: url })
    }
    const anchor = /<a\s[^>]*href\s*=\s*("([^"]*)"|'([^']*)')[^>]*>([\s\S]*?)<\/a>/gi
    let match
    while ((match = anchor.exec(source)) !== null)
        add((match[2] !== undefined ? match[2] : match[3]).replace(/&amp;/g, "&"), plainText(match[4]))
    // Plain texts write addresses in angle brackets: those are no tags.
    const withoutAnchors = source.replace(anchor, " ").replace(/<(?![^>]*:\/\/)[^>]*>/g, " ")
    const bare = /https?:\/\/[^\s<>"']+/gi
    while ((match = bare.exec(withoutAnchors)) !== null)
        add(match[0].replace(/[.,;:!?)\]]+$/, ""), "")
    return found
}
