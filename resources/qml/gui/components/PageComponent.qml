import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Scrolling.mjs" as Scrolling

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
    // A page of reading: when it is longer than the window, the text itself
    // is a Tab stop, so that it can be scrolled without a control to hold.
    property bool textPage: false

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
        flick.contentY = Scrolling.revealing(top, top + item.height, flick.contentY, flick.height, flick.contentHeight)
    }

    // Page Up/Down, Home and End move the page unless the control that has
    // the keyboard uses them itself; the scroll view takes the arrows.
    function scrollByKey(key) {
        const flick = scrollView.contentItem
        if (flick === null || flick.contentY === undefined || flick.contentHeight <= flick.height)
            return false
        const target = Scrolling.afterKey(key, flick.contentY, flick.height, flick.contentHeight)
        if (target < 0)
            return false
        flick.contentY = target
        return true
    }

    readonly property var scrollKeys: ({
        [Qt.Key_PageUp]: "pageup",
        [Qt.Key_PageDown]: "pagedown", [Qt.Key_Home]: "home", [Qt.Key_End]: "end"
    })
    Keys.onPressed: (event) => {
        const plain = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
        if (plain && scrollKeys[event.key] !== undefined && scrollByKey(scrollKeys[event.key]))
            event.accepted = true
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
            id: pageBar
            parent: scrollView
            x: scrollView.mirrored ? 0 : scrollView.width - width
            height: scrollView.availableHeight
            active: scrollView.ScrollBar.horizontal.active
            Accessible.name: qsTr("Page position")
            // Set once the bar has its place: declared, Qt 6.4 forgets it.
            Component.onCompleted: pageBar.Accessible.ignored = true
        }

        ColumnLayout {
            id: column
            width: scrollView.availableWidth
            spacing: 12
        }
    }

    readonly property bool overflows: column.height > scrollView.height + 1
    Binding {
        target: scrollView.contentItem
        property: "activeFocusOnTab"
        value: pageComponent.textPage && pageComponent.overflows
    }
    Component.onCompleted: {
        const flick = scrollView.contentItem
        flick.Accessible.role = Accessible.Pane
        flick.Accessible.name = Qt.binding(function() { return pageComponent.headline })
        flick.Accessible.focusable = true
    }
    FocusFrame {
        anchors.fill: scrollView
        anchors.margins: -3
        control: scrollView.contentItem
        radius_: Constants.smallRadius
    }
}
