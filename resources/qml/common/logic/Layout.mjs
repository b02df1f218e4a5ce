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
