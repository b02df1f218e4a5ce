import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// Shown at start when the profile's data could not be opened.
Dialog {
    id: dataProblemDialog

    property string folder

    modal: true
    padding: 16
    anchors.centerIn: Overlay.overlay
    width: Math.max(240, Math.min((parent ? parent.width : 400) - 32, 420))
    closePolicy: Popup.CloseOnEscape
    readonly property string heading: qsTr("Your data could not be opened")
    // Announced by its heading, which is shown in the content.
    title: heading
    header: Item { visible: false }
    onOpened: okButton.forceActiveFocus()

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }
    contentItem: ColumnLayout {
        spacing: 12
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: dataProblemDialog.heading
            font: Constants.styleHeadline
            color: Constants.text
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTr("Tovelin could not open the data in %1. The file was left untouched, so nothing in it is lost. Until this is solved, nothing can be saved.").arg(dataProblemDialog.folder)
            font: Constants.styleText
            color: Constants.text
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }
    footer: DialogButtons {
        AppButton {
            text: qsTr("Open folder")
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: Qt.openUrlExternally("file://" + dataProblemDialog.folder)
        }
        AppButton {
            id: okButton
            text: qsTr("OK")
            primary: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: dataProblemDialog.close()
        }
    }
}
