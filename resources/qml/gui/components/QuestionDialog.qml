import QtQuick
import QtQuick.Controls
import Constants

// A yes/no question with buttons a screen reader can press.
Dialog {
    id: questionDialog

    property string text
    signal answered(bool yes)

    // Without a title of its own the dialog is announced by its question.
    // A title shows in the content: a wrapping header label made the
    // dialog's height loop.
    title: text
    header: Item { visible: false }
    modal: true
    padding: 16
    anchors.centerIn: Overlay.overlay
    width: Math.max(240, Math.min((parent ? parent.width : 400) - 40, 400))
    closePolicy: Popup.CloseOnEscape
    onOpened: noButton.forceActiveFocus()

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }
    contentItem: Column {
        spacing: 12
        Label {
            textFormat: Text.PlainText
            width: parent.width
            visible: questionDialog.title !== "" && questionDialog.title !== questionDialog.text
            text: questionDialog.title
            font: Constants.styleHeadline
            color: Constants.text
            wrapMode: Text.Wrap
        }
        Label {
            textFormat: Text.PlainText
            width: parent.width
            text: questionDialog.text
            font: Constants.styleText
            color: Constants.text
            wrapMode: Text.Wrap
        }
    }
    footer: DialogButtons {
        AppButton {
            id: noButton
            text: qsTr("No")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: { questionDialog.close(); questionDialog.answered(false) }
        }
        AppButton {
            text: qsTr("Yes")
            danger: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: { questionDialog.close(); questionDialog.answered(true) }
        }
    }
}
