import QtQuick
import QtQuick.Controls

// A menu as wide as its widest entry. Qt 6.4 gives every menu the fixed width
// of its background, which cuts longer entries (and all of them in German or
// with large text); only beyond the window's width do the entries elide.
Menu {
    id: appMenu

    // Room kept between the menu and the window's edges.
    property real windowMargin: 8

    readonly property real widestEntry: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry !== null)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }
    readonly property real widthInWindow: Overlay.overlay ? Overlay.overlay.width - 2 * windowMargin : implicitWidth

    width: Math.max(1, Math.min(Math.max(implicitWidth, widestEntry + leftPadding + rightPadding), widthInWindow))
}
