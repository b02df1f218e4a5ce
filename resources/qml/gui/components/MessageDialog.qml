import QtQuick
import QtQuick.Controls
import Constants

// A message with one OK button that a screen reader can press.
Dialog {
    id: messageDialog

    property string text

    modal: true
    padding: 16
    anchors.centerIn: Overlay.overlay
    width: Math.max(240, Math.min((parent ? parent.width : 400) - 40, 400))
    closePolicy: Popup.CloseOnEscape
    onOpened: okButton.forceActiveFocus()
    // A message without a title is announced by its text.
    readonly property PopupName spoken: PopupName {
        popup: messageDialog
        name: messageDialog.title !== "" ? messageDialog.title : messageDialog.text
    }

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }
    header: Label {
        textFormat: Text.PlainText
        text: messageDialog.title
        visible: text !== ""
        font: Constants.styleHeadline
        color: Constants.text
        padding: 16
        bottomPadding: 0
    }
    contentItem: Label {
        textFormat: Text.PlainText
        width: messageDialog.availableWidth
        text: messageDialog.text
        font: Constants.styleText
        color: Constants.text
        wrapMode: Text.WordWrap
    }
    footer: DialogButtons {
        AppButton {
            id: okButton
            text: qsTr("OK")
            primary: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: messageDialog.close()
        }
    }
}
