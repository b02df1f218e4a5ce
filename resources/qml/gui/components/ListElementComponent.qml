import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A list row: rounded at the first and last row of a section, separators in
// between, a chevron at the end. A screen reader hears its texts as one button.
AbstractButton {
    id: listElement

    property var model: null
    property bool firstInSection: true
    property bool lastInSection: true
    property bool showChevron: true
    property string spokenText: ""
    default property alias rowContent: row.data
    signal execute(var model)

    Layout.fillWidth: true
    implicitWidth: 300
    implicitHeight: Math.max(52, row.implicitHeight + 16)
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: spokenText
    Accessible.onPressAction: if (listElement.enabled) listElement.execute(listElement.model)
    Keys.onReturnPressed: execute(model)
    Keys.onEnterPressed: execute(model)
    onClicked: execute(model)

    background: Rectangle {
        id: shape
        color: listElement.pressed ? Constants.cardPressed : Constants.card
        radius: Constants.smallRadius
        // Square corners where the row meets its neighbours.
        Rectangle {
            visible: !listElement.firstInSection
            anchors.top: parent.top
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            visible: !listElement.lastInSection
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            visible: !listElement.lastInSection
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            height: 1
            color: Constants.listSeparator
        }
        // Beside the row rather than in a layout of its own: lists build many rows at once.
        Text {
            id: chevron
            textFormat: Text.PlainText
            visible: listElement.showChevron
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            font.pointSize: Constants.chevronSize
            color: Constants.secondaryText
            Accessible.ignored: true
        }
        FocusFrame { control: listElement; radius_: Constants.smallRadius }
    }
    leftPadding: 8
    rightPadding: showChevron ? Math.ceil(chevronMetrics.advanceWidth) + 12 : 0
    TextMetrics {
        id: chevronMetrics
        font.pointSize: Constants.chevronSize
        text: "›"
    }
    contentItem: RowLayout {
        id: row
        spacing: 8
    }
}
