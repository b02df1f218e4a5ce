// The content of a file for trusted people, and the cleaning of one received.

import { escapeHtml } from "Values.mjs"

export const choiceKeys = ["aboutme", "sensory", "strategies", "cards", "week", "moods", "plan"]
const onByDefault = ["aboutme", "sensory", "strategies"]

export function choiceDefault(key) {
    return onByDefault.indexOf(key) >= 0 ? "1" : "0"
}

// A user's text: escaped, its line breaks kept.
export function text(value) {
    return escapeHtml(value === undefined || value === null ? "" : value).replace(/\r\n|\r|\n/g, "<br>")
}

export function section(title, inner) {
    return "<section class=\"card\"><h2>" + text(title) + "</h2>" + inner + "</section>"
}

// The items are HTML already.
export function list(items) {
    return "<ul>" + items.map(function(item) { return "<li>" + item + "</li>" }).join("") + "</ul>"
}

export function percent(value) {
    return Math.round(Number(value)) + " %"
}

function cells(tag, values) {
    return values.map(function(value) { return "<" + tag + ">" + text(value) + "</" + tag + ">" }).join("")
}

function muted(value) {
    return "<p class=\"muted\">" + text(value) + "</p>"
}

// [{ heading, text }]: only parts with text; "" when none has any.
export function aboutMe(title, parts) {
    const filled = parts.filter(function(part) { return String(part.text || "").trim() !== "" })
    if (filled.length === 0)
        return ""
    return section(title, filled.map(function(part) {
        return "<h3>" + text(part.heading) + "</h3><p>" + text(String(part.text).trim()) + "</p>"
    }).join(""))
}

export function textList(title, items) {
    return items.length === 0 ? "" : section(title, list(items.map(text)))
}

// [{ symbol, text }]
export function cardList(title, cards) {
    if (cards.length === 0)
        return ""
    return section(title, list(cards.map(function(card) {
        return "<span class=\"symbol\">" + text(card.symbol) + "</span>" + text(card.text)
    })))
}

// w: { title, range, empty, rows: [[label, value]], strongerTitle, stronger: [texts] };
// rows is empty when the week has no entries.
export function week(w) {
    let inner = muted(w.range)
    if (w.rows.length === 0)
        return section(w.title, inner + "<p>" + text(w.empty) + "</p>")
    inner += "<table>" + w.rows.map(function(row) {
        return "<tr><th>" + text(row[0]) + "</th><td>" + text(row[1]) + "</td></tr>"
    }).join("") + "</table>"
    if (w.stronger.length > 0)
        inner += "<h3>" + text(w.strongerTitle) + "</h3>" + list(w.stronger.map(text))
    return section(w.title, inner)
}

// m: { title, empty, header: [4 texts], rows: [[day, well-being, energy, stress]] }
export function moods(m) {
    if (m.rows.length === 0)
        return section(m.title, "<p>" + text(m.empty) + "</p>")
    return section(m.title, "<table><tr>" + cells("th", m.header) + "</tr>"
                   + m.rows.map(function(row) { return "<tr>" + cells("td", row) + "</tr>" }).join("")
                   + "</table>")
}

// p: { title, empty, days: [{ title, items: [texts] }] } with only days that have activities.
export function plan(p) {
    if (p.days.length === 0)
        return section(p.title, "<p>" + text(p.empty) + "</p>")
    return section(p.title, p.days.map(function(day) {
        return "<h3>" + text(day.title) + "</h3>" + list(day.items.map(text))
    }).join(""))
}

export function activityLine(time, name) {
    return String(time || "") === "" ? name : time + "  " + name
}

// The days with a well-being value, newest first.
export function moodRows(days, formatDay) {
    return days.filter(function(day) { return day.wellbeing !== undefined && day.wellbeing !== null })
        .sort(function(a, b) { return a.day < b.day ? 1 : (a.day > b.day ? -1 : 0) })
        .map(function(day) {
            return [formatDay(day.day), percent(day.wellbeing), percent(day.energy), percent(day.stress)]
        })
}

// Received HTML is someone else's: elements that run, load or style something go
// with their content, every other tag outside a short list goes, and no attribute
// survives, so nothing in the result names a file, a page or a handler.
const removedWithContent = /<(script|style|iframe|object|noscript|template|textarea|title|svg|math)\b[^>]*>[\s\S]*?<\/\1\s*>/gi
const removedStartTags = /<(img|link|style|script|iframe|object)\b[^>]*>/gi
const anyTag = /<!--[\s\S]*?(-->|$)|<![^>]*>|<\?[^>]*>|<\/?([A-Za-z][A-Za-z0-9]*)\b[^>]*>/g
const keptTags = ["p", "br", "h1", "h3", "h4", "h5", "h6", "ul", "ol", "li", "b", "strong", "i", "em", "u",
                  "table", "thead", "tbody", "tr", "th", "td", "span", "div", "small", "blockquote", "hr"]

export function receivedContent(html) {
    const source = String(html === undefined || html === null ? "" : html)
        .replace(removedWithContent, "")
        .replace(removedStartTags, "")
    let result = ""
    let position = 0
    anyTag.lastIndex = 0
    for (let match = anyTag.exec(source); match !== null; match = anyTag.exec(source)) {
        result += plainText(source.substring(position, match.index))
        result += keptTag(match[0], match[2])
        position = anyTag.lastIndex
        if (match[0].length === 0)
            ++anyTag.lastIndex
    }
    return result + plainText(source.substring(position))
}

// A "<" that starts no complete tag must not become one later.
function plainText(value) {
    return value.replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

function keptTag(tag, tagName) {
    if (tagName === undefined)
        return ""
    let name = tagName.toLowerCase()
    if (name === "h2")
        name = "h3"
    else if (name === "section")
        name = "div"
    if (keptTags.indexOf(name) < 0)
        return ""
    if (name === "br" || name === "hr")
        return "<" + name + ">"
    return tag.charAt(1) === "/" ? "</" + name + ">" : "<" + name + ">"
}

// "%1 … %2" filled in one pass, so a value that itself holds "%2" stays as it is.
export function fill(template, values) {
    return String(template).replace(/%(\d)/g, function(whole, digit) {
        const index = Number(digit) - 1
        return index >= 0 && index < values.length ? String(values[index]) : whole
    })
}

// What a screen reader reads of cleaned content.
export function spoken(html) {
    return String(html).replace(/<[^>]*>/g, " ").replace(/\s+/g, " ").trim()
        .replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"").replace(/&#39;/g, "'")
        .replace(/&amp;/g, "&")
}
