import QtQuick
import QtQuick.Controls

// The row of buttons at the foot of a dialog. Qt reads a DialogButtonBox as
// an unnamed "page tab list"; to a screen reader the buttons belong to the
// dialog itself.
//
// The box lays its buttons out in one row at their own widths, even past its
// edges (German labels with large text at 360 px). Where the row does not fit,
// the buttons stand one above the other at the box's full width instead.
DialogButtonBox {
    id: buttonBox

    readonly property var buttons: {
        const found = []
        for (let i = 0; i < count; ++i) {
            const button = itemAt(i)
            if (button !== null && button.visible)
                found.push(button)
        }
        return found
    }
    readonly property real rowWidth: buttons.reduce(function(sum, button) { return sum + button.implicitWidth }, 0)
                                     + Math.max(0, buttons.length - 1) * spacing
    readonly property real rowHeight: buttons.reduce(function(most, button) { return Math.max(most, button.implicitHeight) }, 0)
    readonly property real columnHeight: buttons.reduce(function(sum, button) { return sum + button.implicitHeight }, 0)
                                         + Math.max(0, buttons.length - 1) * spacing
    readonly property bool stacked: availableWidth > 0 && rowWidth > availableWidth

    function arrange() {
        for (let i = 0; i < count; ++i) {
            const button = itemAt(i)
            if (button === null)
                continue
            if (stacked) {
                // A vertical list keeps the across position the row gave.
                button.x = 0
                button.width = Qt.binding(function() { return buttonBox.availableWidth })
            } else {
                button.width = undefined
            }
        }
    }

    // Stacked, the box gives the list its whole width and each button its own height.
    alignment: stacked ? Qt.AlignTop : Qt.AlignRight
    contentWidth: stacked ? availableWidth : rowWidth
    contentHeight: stacked ? columnHeight : rowHeight
    onStackedChanged: arrange()
    onCountChanged: arrange()

    contentItem: ListView {
        implicitWidth: buttonBox.contentWidth
        implicitHeight: buttonBox.contentHeight
        model: buttonBox.contentModel
        spacing: buttonBox.spacing
        orientation: buttonBox.stacked ? ListView.Vertical : ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
    }
    background: Rectangle { color: "transparent" }
    Accessible.ignored: true
}
