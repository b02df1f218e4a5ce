import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// Asks for the password of a protected file. The password is handed on as
// typed; a note in the warning colour says why it is asked again.
Dialog {
    id: passwordDialog

    property string text
    property string note
    property string fieldName

    signal entered(string password)
    signal cancelled()

    modal: true
    padding: 16
    anchors.centerIn: Overlay.overlay
    width: Math.max(240, Math.min((parent ? parent.width : 400) - 40, 400))
    closePolicy: Popup.CloseOnEscape
    // The dialog stays open while the page tries the password: the page
    // closes it with finish() or asks again with a note. Every way out
    // (OK that the page accepts, Cancel, Escape) answers once.
    property bool answered: false

    onOpened: {
        answered = false
        passwordField.text = ""
        passwordField.forceActiveFocus()
    }
    onClosed: cancel()

    function confirm() {
        if (answered)
            return
        const password = passwordField.text
        passwordField.text = ""
        entered(password)
    }

    function askAgain(reason) {
        note = reason
        passwordField.text = ""
        passwordField.forceActiveFocus()
    }

    function finish() {
        answered = true
        close()
    }

    function cancel() {
        passwordField.text = ""
        if (answered)
            return
        answered = true
        close()
        cancelled()
    }

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }
    header: Label {
        textFormat: Text.PlainText
        text: passwordDialog.title
        visible: text !== ""
        font: Constants.styleHeadline
        color: Constants.text
        padding: 16
        bottomPadding: 0
        wrapMode: Text.Wrap
    }
    // With large text in a short window the form scrolls and the buttons stay in view.
    contentItem: ScrollView {
        id: scroll
        contentWidth: availableWidth
        ScrollBar.horizontal: ScrollBar {
            id: acrossBar
            policy: ScrollBar.AlwaysOff
            Component.onCompleted: acrossBar.Accessible.ignored = true
        }
        // Tab and the arrows move through the form; the bar is for the mouse.
        ScrollBar.vertical: ScrollBar {
            id: formBar
            Component.onCompleted: formBar.Accessible.ignored = true
        }
        implicitHeight: Math.min(form.implicitHeight,
                                 Math.max(60, (passwordDialog.parent ? passwordDialog.parent.height : 600) - 32
                                              - passwordDialog.implicitHeaderHeight - passwordDialog.implicitFooterHeight
                                              - passwordDialog.topPadding - passwordDialog.bottomPadding
                                              - passwordDialog.spacing * 2))
        ColumnLayout {
            id: form
            width: scroll.availableWidth
            spacing: 10
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: passwordDialog.text
                font: Constants.styleText
                color: Constants.text
                wrapMode: Text.Wrap
            }
            PasswordField {
                id: passwordField
                Layout.fillWidth: true
                accessibleName: passwordDialog.fieldName
                onAccepted: passwordDialog.confirm()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: passwordDialog.note !== ""
                text: passwordDialog.note
                font: Constants.styleSmall
                color: Constants.warning
                wrapMode: Text.Wrap
            }
        }
    }
    footer: DialogButtons {
        AppButton {
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: passwordDialog.cancel()
        }
        AppButton {
            text: qsTr("OK")
            primary: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: passwordDialog.confirm()
        }
    }
}
