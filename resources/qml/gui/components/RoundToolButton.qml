import QtQuick
import QtQuick.Controls
import Constants

// The round header button: text or picture. A page that edits something sets
// what it does with setExecution; without an action it stays hidden.
AbstractButton {
    id: roundToolButton

    property int type: 1
    property string content: ""
    property var execute: null
    property string accessibleName: ""

    function setExecution(newType, newContent, newExecute) {
        type = newType
        content = newContent
        execute = newExecute
    }
    function resetExecution() {
        execute = null
    }

    readonly property string spokenName: {
        if (accessibleName !== "")
            return accessibleName
        if (type === 0)
            return content
        if (content.indexOf("back") >= 0)
            return qsTr("Back")
        if (content.indexOf("ok") >= 0)
            return qsTr("Save")
        return content
    }

    implicitWidth: Constants.headerButtonSize
    implicitHeight: Constants.headerButtonSize
    focusPolicy: Qt.StrongFocus
    text: spokenName
    display: AbstractButton.IconOnly
    padding: 0

    Accessible.role: Accessible.Button
    Accessible.name: spokenName
    Accessible.onPressAction: if (roundToolButton.enabled) roundToolButton.clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: if (typeof execute === "function") execute()

    background: Rectangle {
        radius: width / 2
        color: roundToolButton.pressed ? Constants.cardPressed : Constants.accentSoft
        border.width: Constants.activeTheme === "contrast" ? 1 : 0
        border.color: Constants.cardBorder
        FocusFrame { control: roundToolButton; radius_: width / 2 }
    }
    contentItem: Item {
        TintedIcon {
            anchors.centerIn: parent
            width: roundToolButton.width * 0.44
            height: width
            visible: roundToolButton.type === 1
            iconSource: roundToolButton.type === 1 ? roundToolButton.content : ""
            color: Constants.text
        }
        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: roundToolButton.type === 0
            text: roundToolButton.content
            font: Constants.styleDescription
            color: Constants.text
            Accessible.ignored: true
        }
    }
}
