import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// Every page: a headline for the header, the one stack, and a scrolling
// column of content. reload() runs whenever the page becomes active.
Page {
    id: pageComponent

    required property string headline
    required property var stackView
    default property alias content: column.data
    property alias contentSpacing: column.spacing
    property alias flickable: scrollView.contentItem
    property bool scrolls: true

    signal reload()

    padding: 16
    title: headline
    background: Rectangle { color: Constants.pageBackground }
    Accessible.name: headline

    StackView.onActivated: reload()
    Component.onDestruction: {
        if (stackView !== null && stackView.actionToolButton)
            stackView.actionToolButton.resetExecution()
    }

    // Qt Quick does not scroll to a control that takes keyboard focus; without
    // this, Tab moves the focus frame out of sight on a long page.
    Connections {
        target: pageComponent.Window.window
        function onActiveFocusItemChanged() { pageComponent.revealFocus() }
    }

    function contains(item) {
        for (let ancestor = item; ancestor !== null; ancestor = ancestor.parent) {
            if (ancestor === column)
                return true
        }
        return false
    }

    function revealFocus() {
        const item = Window.activeFocusItem
        const view = scrollView.contentItem
        if (item === null || !contains(item) || view.contentItem === undefined)
            return
        const margin = 8
        const top = item.mapToItem(view.contentItem, 0, 0).y - margin
        const bottom = top + item.height + 2 * margin
        const lowest = Math.max(0, view.contentHeight - view.height)
        if (top < view.contentY)
            view.contentY = Math.max(0, top)
        else if (bottom > view.contentY + view.height)
            view.contentY = Math.min(lowest, Math.max(0, bottom - view.height))
    }

    ScrollView {
        id: scrollView
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            id: column
            width: scrollView.availableWidth
            spacing: 12
        }
    }
}
