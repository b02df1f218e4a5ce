import QtQuick
import QtQuick.Controls
import Constants

// A yes/no question with buttons a screen reader can press.
Dialog {
    id: questionDialog

    property string text
    signal answered(bool yes)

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
    contentItem: Label {
        textFormat: Text.PlainText
        width: questionDialog.availableWidth
        text: questionDialog.text
        font: Constants.styleText
        color: Constants.text
        wrapMode: Text.WordWrap
    }
    footer: DialogButtonBox {
        background: Rectangle { color: "transparent" }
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
