// Where a scrolling area moves for keys and for the focused control.
// Positions are content offsets (contentY) of a view of viewHeight showing
// content of contentHeight.

export const lineStep = 40
export const revealMargin = 8

function clamp(y, viewHeight, contentHeight) {
    return Math.max(0, Math.min(y, Math.max(0, contentHeight - viewHeight)))
}

// The offset after a key, or -1 for a key that does not scroll. An arrow
// moves by a line; a page by the view's height less one line, so the last
// line stays in sight.
export function afterKey(key, contentY, viewHeight, contentHeight) {
    const page = Math.max(lineStep, viewHeight - lineStep)
    let target
    switch (key) {
    case "up": target = contentY - lineStep; break
    case "down": target = contentY + lineStep; break
    case "pageup": target = contentY - page; break
    case "pagedown": target = contentY + page; break
    case "home": target = 0; break
    case "end": target = contentHeight; break
    default: return -1
    }
    return clamp(target, viewHeight, contentHeight)
}

// The offset that shows an item from top to bottom (content coordinates):
// unchanged when it is in sight, else just enough to bring it in; an item
// taller than the view shows its top.
export function revealing(top, bottom, contentY, viewHeight, contentHeight) {
    if (top < contentY || bottom - top > viewHeight)
        return clamp(top - revealMargin, viewHeight, contentHeight)
    if (bottom > contentY + viewHeight)
        return clamp(bottom - viewHeight + revealMargin, viewHeight, contentHeight)
    return contentY
}
