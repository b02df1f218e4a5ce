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

    // Back on this page, the control that still has the keyboard may have
    // moved out of sight while the page re-read its data.
    StackView.onActivated: {
        reload()
        revealAfterReload.restart()
    }
    Timer {
        id: revealAfterReload
        interval: 0
        onTriggered: pageComponent.revealFocus(pageComponent.Window.window ? pageComponent.Window.window.activeFocusItem : null)
    }
    Component.onDestruction: {
        if (stackView !== null && stackView.actionToolButton)
            stackView.actionToolButton.resetExecution()
    }

    function isInColumn(item) {
        for (let parent = item.parent; parent !== null; parent = parent.parent)
            if (parent === column)
                return true
        return false
    }

    // Keeps the control that Tab reached inside the visible part of the page.
    function revealFocus(item) {
        const flick = scrollView.contentItem
        if (item === null || flick === null || flick.contentY === undefined || !isInColumn(item))
            return
        const top = item.mapToItem(column, 0, 0).y
        const bottom = top + item.height
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top - 8)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(Math.max(0, column.height - flick.height), bottom - flick.height + 8)
    }

    Connections {
        target: pageComponent.Window.window
        function onActiveFocusItemChanged() {
            if (pageComponent.StackView.status === StackView.Active)
                pageComponent.revealFocus(pageComponent.Window.window.activeFocusItem)
        }
    }

    ScrollView {
        id: scrollView
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        // Tab scrolls the page to each control, so the bar is only for the mouse;
        // a screen reader would meet an unnamed control it cannot use.
        ScrollBar.vertical: ScrollBar {
            parent: scrollView
            x: scrollView.mirrored ? 0 : scrollView.width - width
            height: scrollView.availableHeight
            active: scrollView.ScrollBar.horizontal.active
            Accessible.ignored: true
            Accessible.name: qsTr("Page position")
        }

        ColumnLayout {
            id: column
            width: scrollView.availableWidth
            spacing: 12
        }
    }
}
