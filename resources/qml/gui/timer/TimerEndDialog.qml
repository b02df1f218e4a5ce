import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import VisualTimer

// Shown by the window when the visual timer has run out.
Dialog {
    id: timerEndDialog

    // The window says when the dialog is wanted; a button that closes it must
    // not break that, so the dialog follows this flag instead of a visible binding.
    property bool wanted: false
    onWantedChanged: wanted ? open() : close()
    Component.onCompleted: if (wanted) open()
    readonly property alias okButton: okButton
    readonly property alias moreButton: moreButton

    modal: true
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
        textFormat: Text.PlainText
        text: timerEndDialog.title
        font: Constants.styleHeadline
        color: Constants.text
        padding: 16
        bottomPadding: 0
        wrapMode: Text.Wrap
    }
    // The text lines up with the title; the symbol in its own label can be drawn in colour.
    padding: 16
    topPadding: 12
    contentItem: RowLayout {
        spacing: 8
        Label {
            textFormat: Text.PlainText
            visible: VisualTimer.label !== ""
            Layout.alignment: Qt.AlignTop
            text: "⏱️"
            font.family: Constants.symbolFontFamily
            font.pointSize: Constants.styleText.pointSize
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: VisualTimer.label !== "" ? VisualTimer.label : qsTr("Your timer has finished.")
            font: Constants.styleText
            color: Constants.text
            wrapMode: Text.WordWrap
            Accessible.name: VisualTimer.label !== "" ? "⏱️  " + VisualTimer.label : text
        }
    }
    footer: DialogButtons {
        padding: 16
        topPadding: 0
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
