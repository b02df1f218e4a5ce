import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// Shown when no mail program took the feedback link: the address, ready to copy.
Dialog {
    id: noMailDialog

    property string address

    title: qsTr("Send feedback")
    modal: true
    padding: 16
    anchors.centerIn: Overlay.overlay
    width: Math.max(240, Math.min((parent ? parent.width : 400) - 40, 400))
    closePolicy: Popup.CloseOnEscape
    onOpened: okButton.forceActiveFocus(Qt.PopupFocusReason)

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }
    header: Label {
        text: noMailDialog.title
        font: Constants.styleHeadline
        color: Constants.text
        padding: 16
        bottomPadding: 0
        wrapMode: Text.Wrap
    }
    contentItem: ColumnLayout {
        spacing: 8
        Label {
            Layout.fillWidth: true
            text: qsTr("No email app was found. Please write to: %1").arg(noMailDialog.address)
            font: Constants.styleText
            color: Constants.text
            wrapMode: Text.Wrap
        }
        // Selectable, so the address can be copied into any mail program.
        TextField {
            id: addressField
            objectName: "feedbackAddress"
            Layout.fillWidth: true
            text: noMailDialog.address
            readOnly: true
            selectByMouse: true
            font: Constants.styleText
            color: Constants.text
            Accessible.name: qsTr("Email address")
        }
    }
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
                id: okButton
                text: qsTr("OK")
                primary: true
                onClicked: noMailDialog.close()
            }
            AppButton {
                objectName: "copyFeedbackAddress"
                text: qsTr("Copy address")
                onClicked: {
                    addressField.selectAll()
                    addressField.copy()
                }
            }
        }
    }
}
