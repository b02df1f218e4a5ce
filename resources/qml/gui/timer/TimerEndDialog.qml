import QtQuick
import QtQuick.Controls
import Constants
import VisualTimer

// Shown by the window when the visual timer has run out.
Dialog {
    id: timerEndDialog

    // The window says when the dialog is wanted; a button that closes it must
    // not break that, so the dialog follows this flag instead of a visible binding.
    property bool wanted: false
    onWantedChanged: wanted ? open() : close()
    readonly property alias okButton: okButton
    readonly property alias moreButton: moreButton

    modal: true
    padding: 16
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    title: qsTr("The time is up")
    onOpened: okButton.forceActiveFocus()

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }
    header: Label {
        text: timerEndDialog.title
        font: Constants.styleHeadline
        color: Constants.text
        padding: 16
        bottomPadding: 0
    }
    contentItem: Label {
        width: timerEndDialog.availableWidth
        text: VisualTimer.label !== "" ? "⏱️  " + VisualTimer.label : qsTr("Your timer has finished.")
        font: Constants.styleText
        color: Constants.text
        wrapMode: Text.WordWrap
    }
    footer: DialogButtonBox {
        background: Rectangle { color: "transparent" }
        AppButton {
            id: moreButton
            text: qsTr("5 more minutes")
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: VisualTimer.start(300, VisualTimer.label)
        }
        AppButton {
            id: okButton
            text: qsTr("OK")
            primary: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: VisualTimer.acknowledge()
        }
    }
}
