import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// Asks for the password the sender told separately. The file is only read.
PageComponent {
    id: passwordPage

    required property var window
    readonly property string problem: viewerLibrary.problem()
    property string message: ""

    headline: qsTr("Open file")

    function tryOpen() {
        const answer = viewerLibrary.open(passwordField.text)
        if (answer.payload === undefined) {
            message = answer.message || qsTr("The file is damaged and cannot be shown.")
            passwordField.selectAll()
            passwordField.forceActiveFocus()
            return
        }
        window.showContents(answer.payload, answer.incomplete || [])
    }

    onReload: if (problem === "") passwordField.forceActiveFocus()

    TextBlock {
        text: viewerLibrary.fileName
        textFormat: Text.PlainText
        font: Constants.styleSection
    }
    TextBlock {
        textFormat: Text.PlainText
        visible: passwordPage.problem !== ""
        text: passwordPage.problem
    }
    TextBlock {
        textFormat: Text.PlainText
        visible: passwordPage.problem === ""
        text: qsTr("This file holds entries that someone shared with you. Enter the password they told you.")
    }
    TextBlock {
        textFormat: Text.PlainText
        visible: passwordPage.problem === ""
        text: qsTr("Password")
        font: Constants.styleSection
        Accessible.ignored: true
    }
    PasswordField {
        id: passwordField
        visible: passwordPage.problem === ""
        Layout.fillWidth: true
        revealed: showPassword.checked
        placeholderText: qsTr("Password")
        accessibleName: qsTr("Password")
        onAccepted: passwordPage.tryOpen()
    }
    WrappingCheckBox {
        id: showPassword
        visible: passwordPage.problem === ""
        text: qsTr("Show password")
    }
    TextBlock {
        textFormat: Text.PlainText
        visible: passwordPage.message !== ""
        text: passwordPage.message
        color: Constants.warning
        Accessible.role: Accessible.AlertMessage
    }
    AppButton {
        visible: passwordPage.problem === ""
        primary: true
        text: qsTr("Open")
        enabled: passwordField.text !== ""
        onClicked: passwordPage.tryOpen()
    }
}
