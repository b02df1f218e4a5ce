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
    property alias flickable: pageFlickable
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
        const flick = pageFlickable
        if (item === null || !isInColumn(item))
            return
        const top = item.mapToItem(column, 0, 0).y
        flick.contentY = Scrolling.revealing(top, top + item.height, flick.contentY, flick.height, flick.contentHeight)
    }

    // The arrows, Page Up/Down, Home and End move the page unless the control
    // that has the keyboard uses them itself.
    function scrollByKey(key) {
        const flick = pageFlickable
        if (flick.contentHeight <= flick.height)
            return false
        const target = Scrolling.afterKey(key, flick.contentY, flick.height, flick.contentHeight)
        if (target < 0)
            return false
        flick.contentY = target
        return true
    }

    readonly property var scrollKeys: ({
        [Qt.Key_Up]: "up", [Qt.Key_Down]: "down", [Qt.Key_PageUp]: "pageup",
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

    // A plain Flickable, not a ScrollView: every page is built with it, and the
    // view's two style bars cost more than the rest of an empty page.
    Flickable {
        id: pageFlickable
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Accessible.role: Accessible.Pane
        Accessible.name: pageComponent.headline
        Accessible.focusable: true
        activeFocusOnTab: pageComponent.textPage && pageComponent.overflows
        onContentYChanged: pageComponent.showBar()

        ColumnLayout {
            id: column
            width: pageFlickable.width
            spacing: 12
        }

        HoverHandler {
            enabled: pageFlickable.ScrollBar.vertical === null
            onHoveredChanged: pageComponent.showBar()
        }
    }

    // Tab scrolls the page to each control, so the bar is only for the mouse;
    // a screen reader would meet an unnamed control it cannot use. It shows only
    // while the page moves or is hovered, so it is made the first time that happens.
    Component {
        id: pageBar
        ScrollBar {
            Accessible.name: qsTr("Page position")
        }
    }
    function showBar() {
        if (pageFlickable.ScrollBar.vertical !== null)
            return
        const bar = pageBar.createObject(pageFlickable)
        pageFlickable.ScrollBar.vertical = bar
        // Set once the bar has its place: declared, Qt 6.4 forgets it.
        bar.Accessible.ignored = true
    }

    readonly property bool overflows: column.height > pageFlickable.height + 1
    FocusFrame {
        anchors.fill: pageFlickable
        anchors.margins: -3
        control: pageFlickable
        radius_: Constants.smallRadius
    }
}
