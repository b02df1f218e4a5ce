pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// The tab bar at the bottom of the window.
Rectangle {
    id: navigationBar

    property var tabs: []
    property int currentIndex: 0
    signal tabClicked(int index)

    implicitHeight: 62
    color: Constants.background

    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Areas")

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Constants.separator
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 1
        spacing: 0
        Repeater {
            model: navigationBar.tabs
            // Qt 6.4 replaces a role set in QML once a screen reader connects;
            // a TabButton brings the tab role itself.
            delegate: TabButton {
                id: tabButton
                required property var modelData
                required property int index
                readonly property bool selected: index === navigationBar.currentIndex

                Layout.fillWidth: true
                Layout.fillHeight: true
                // The window owns the current tab; the button keeps no state.
                checkable: false
                focusPolicy: Qt.StrongFocus
                text: modelData.title
                Accessible.name: modelData.title
                Accessible.selected: selected
                Accessible.onPressAction: navigationBar.tabClicked(index)
                Keys.onReturnPressed: navigationBar.tabClicked(index)
                Keys.onEnterPressed: navigationBar.tabClicked(index)
                onClicked: navigationBar.tabClicked(index)

                background: FocusFrame {
                    anchors.margins: 4
                    control: tabButton
                }
                contentItem: ColumnLayout {
                    spacing: 2
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 56
                        Layout.preferredHeight: 30
                        radius: 15
                        color: tabButton.selected ? Constants.accentSoft : "transparent"
                        border.width: tabButton.selected ? 2 * Constants.tileBorderWidth : 0
                        border.color: Constants.text
                        TintedIcon {
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            iconSource: tabButton.modelData.icon
                            color: tabButton.selected ? Constants.accentStrong : Constants.secondaryText
                        }
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        text: tabButton.modelData.title
                        font.family: Constants.fontFamily
                        font.pointSize: Math.max(8, Math.round((Constants.textSize - 1) * Math.min(Constants.fontScale, 1.2)))
                        font.weight: tabButton.selected ? Font.DemiBold : Font.Normal
                        color: tabButton.selected ? Constants.text : Constants.secondaryText
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
