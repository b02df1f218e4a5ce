import QtQuick
import Constants

// A password entry that a screen reader can name. Qt Quick Controls'
// TextField (6.4) drops its accessible name while the text is hidden; a
// plain TextInput keeps it, so this draws a TextInput as a field.
FocusScope {
    id: passwordField

    property alias text: input.text
    property string placeholderText: ""
    property string accessibleName: ""
    property bool revealed: false
    property alias font: input.font
    readonly property alias echoMode: input.echoMode
    readonly property alias input: input
    signal accepted()

    implicitWidth: Math.max(200, placeholder.implicitWidth + 20)
    implicitHeight: Math.max(40, input.implicitHeight + 12)
    activeFocusOnTab: true

    function clear() { input.clear() }
    function selectAll() { input.selectAll() }

    FieldFrame {
        id: frame
        anchors.fill: parent
        control: input
        clip: true

        TextInput {
            id: input
            anchors.fill: parent
            leftPadding: 10
            rightPadding: 10
            verticalAlignment: TextInput.AlignVCenter
            focus: true
            echoMode: passwordField.revealed ? TextInput.Normal : TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                              | (passwordField.revealed ? 0 : Qt.ImhHiddenText)
            font: Constants.styleText
            color: Constants.text
            selectionColor: Constants.accent
            selectedTextColor: Constants.accentText
            selectByMouse: true
            Accessible.name: passwordField.accessibleName
            Accessible.description: passwordField.placeholderText
            onAccepted: passwordField.accepted()
        }
        Text {
            id: placeholder
            x: input.leftPadding
            width: parent.width - input.leftPadding - input.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            text: passwordField.placeholderText
            visible: input.text === "" && input.preeditText === ""
            font: input.font
            color: Constants.secondaryText
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
