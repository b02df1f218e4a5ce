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
