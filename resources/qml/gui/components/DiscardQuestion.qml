import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// Asked before an entry that was changed and not saved is thrown away. Keeping
// is the safe answer, so it has the keyboard and Escape means it too.
Dialog {
    id: discardQuestion

    // Run once on "Discard"; "Keep editing" forgets it.
    property var onDiscard: null

    function ask(discard) {
        onDiscard = discard
        open()
    }

    function keep() {
        onDiscard = null
        close()
    }

    function discard() {
        const then = onDiscard
        onDiscard = null
        close()
        if (typeof then === "function")
            then()
    }

    // The title names the dialog for a screen reader as well.
    title: qsTr("Discard this entry?")
    modal: true
    padding: 16
    anchors.centerIn: Overlay.overlay
    width: Math.max(240, Math.min((parent ? parent.width : 400) - 40, 400))
    closePolicy: Popup.CloseOnEscape
    onOpened: keepButton.forceActiveFocus(Qt.PopupFocusReason)
    onRejected: onDiscard = null

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }
    header: Label {
        text: discardQuestion.title
        font: Constants.styleHeadline
        color: Constants.text
        padding: 16
        bottomPadding: 0
        Accessible.role: Accessible.Heading
        wrapMode: Text.Wrap
    }
    contentItem: Label {
        width: discardQuestion.availableWidth
        text: qsTr("What you entered here has not been saved.")
        font: Constants.styleText
        color: Constants.text
        wrapMode: Text.Wrap
    }
    // A plain row: Qt 6.4 reads a DialogButtonBox as an unnamed tab list.
    // The buttons share a row where they fit and stand one above the other where not.
    footer: Item {
        implicitHeight: buttons.height + 16
        Flow {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.top: parent.top
            spacing: 8
            layoutDirection: Qt.RightToLeft
            AppButton {
                id: keepButton
                objectName: "keepEditing"
                text: qsTr("Keep editing")
                primary: true
                onClicked: discardQuestion.keep()
            }
            AppButton {
                objectName: "discardEntry"
                text: qsTr("Discard")
                danger: true
                onClicked: discardQuestion.discard()
            }
        }
    }
}
