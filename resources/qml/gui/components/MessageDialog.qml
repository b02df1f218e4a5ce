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
    // The title shows in the content: a wrapping header label made the
    // dialog's height loop.
    header: Item { visible: false }
    contentItem: Column {
        spacing: 12
        Label {
            textFormat: Text.PlainText
            objectName: "messageTitle"
            width: parent.width
            visible: messageDialog.title !== ""
            text: messageDialog.title
            font: Constants.styleHeadline
            color: Constants.text
            wrapMode: Text.Wrap
        }
        Label {
            textFormat: Text.PlainText
            width: parent.width
            text: messageDialog.text
            font: Constants.styleText
            color: Constants.text
            wrapMode: Text.Wrap
        }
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
