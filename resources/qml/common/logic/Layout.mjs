// The card grid of the start page.

export function columnsForWidth(width) {
    if (width >= 1000)
        return 3
    return width >= 620 ? 2 : 1
}

export function cardsWidth(available) {
    return Math.max(0, Math.min(available, 1200))
}

// The last visible small card fills the rest of its row.
export function lastSmallCardSpan(visibleCount, columns) {
    const rest = visibleCount % columns
    return rest === 0 ? 1 : columns - rest + 1
}

export function cardWidth(span, columns, width, spacing) {
    const column = (width - (columns - 1) * spacing) / columns
    return span * column + (span - 1) * spacing
}

// A number keeps its unit on its line: the blank between a digit and "%",
// "min" or "h" becomes a no-break space.
export function keepUnits(text) {
    return String(text === undefined || text === null ? "" : text)
        .replace(/(\d) (%|min\b|h\b)/g, "$1\u00a0$2")
}

// The side of a card's decorative picture: it only takes the room below the
// card's text, so text always wins; too little room shows none (0).
export function pictureSide(cardHeight, contentBottom, largest, smallest) {
    const free = Number(cardHeight) - Number(contentBottom) - 8
    const side = Math.min(Number(largest), free)
    return isFinite(side) && side >= Number(smallest) ? Math.floor(side) : 0
}

// Code points that join the one before into one symbol: joiners, variation
// selectors, skin tones, combining marks and keycaps, emoji tags.
function extendsSymbol(codePoint) {
    return (codePoint >= 0x300 && codePoint <= 0x36f) || codePoint === 0x200d
        || (codePoint >= 0xfe00 && codePoint <= 0xfe0f) || (codePoint >= 0x20d0 && codePoint <= 0x20ff)
        || (codePoint >= 0x1f3fb && codePoint <= 0x1f3ff) || (codePoint >= 0xe0020 && codePoint <= 0xe007f)
}

function isRegionalIndicator(codePoint) {
    return codePoint >= 0x1f1e6 && codePoint <= 0x1f1ff
}

// The engine's string iterator splits surrogate pairs; pair them by hand.
function codePoints(text) {
    const points = []
    for (let index = 0; index < text.length; ++index) {
        const unit = text.charCodeAt(index)
        const next = index + 1 < text.length ? text.charCodeAt(index + 1) : 0
        if (unit >= 0xd800 && unit <= 0xdbff && next >= 0xdc00 && next <= 0xdfff) {
            points.push(text.substring(index, index + 2))
            ++index
        } else {
            points.push(text.charAt(index))
        }
    }
    return points
}

// The symbols a person sees in a text (extended grapheme clusters of emoji
// and marks), each as its text.
export function graphemes(text) {
    const points = codePoints(String(text === undefined || text === null ? "" : text))
    const clusters = []
    let joined = false
    let flagHalf = false
    for (const point of points) {
        const code = point.length === 2
            ? (point.charCodeAt(0) - 0xd800) * 0x400 + point.charCodeAt(1) - 0xdc00 + 0x10000
            : point.charCodeAt(0)
        const continues = clusters.length > 0
            && (joined || extendsSymbol(code) || (flagHalf && isRegionalIndicator(code)))
        if (continues) {
            clusters[clusters.length - 1] += point
            if (flagHalf && isRegionalIndicator(code))
                flagHalf = false
        } else {
            clusters.push(point)
            flagHalf = isRegionalIndicator(code)
        }
        joined = code === 0x200d
    }
    return clusters
}

// A card's symbol is a few symbols at most.
export const SYMBOL_LIMIT = 3

export function limitSymbol(text, limit) {
    return graphemes(text).slice(0, limit === undefined ? SYMBOL_LIMIT : limit).join("")
}

// The symbols the cards editor suggests (the first cards have them too).
export const SUGGESTED_SYMBOLS = ["✋", "🔇", "✍️", "🤐", "🐢", "🚪", "👍", "👎", "💬", "🫧", "💧", "🍎",
                                  "🚻", "😴", "🤕", "🆘", "❤️", "⏰"]

// A card's symbols to show as kept pictures, one each: only when all of them
// are the interface's own, so that the picture cache never holds a symbol a
// person chose themselves. Otherwise none, and the symbol is drawn as text.
export function pictureSymbols(text, limit) {
    const symbols = graphemes(text).slice(0, limit === undefined ? SYMBOL_LIMIT : limit)
    return symbols.every(function(symbol) { return SUGGESTED_SYMBOLS.indexOf(symbol) >= 0 }) ? symbols : []
}
