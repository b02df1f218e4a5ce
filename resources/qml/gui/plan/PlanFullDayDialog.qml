import QtQuick
import QtQuick.Controls
import Constants

// The gentle note at the moment the day's plan becomes more than its energy.
Dialog {
    id: fullDayDialog

    property int activityId: -1
    property string activityName: ""
    property int net: 0
    property int budget: 0

    signal moveRequested(int activityId)

    title: qsTr("Your day is getting full")
    modal: true
    padding: 16
    anchors.centerIn: Overlay.overlay
    width: Math.max(240, Math.min((parent ? parent.width : 400) - 40, 400))
    closePolicy: Popup.CloseOnEscape
    onOpened: keepButton.forceActiveFocus()

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }
    // The heading sits in the content: a header label made the dialog's height loop.
    header: Item { visible: false }
    // With large text in a short window the note scrolls and the answers stay in view.
    contentItem: ScrollView {
        id: scroll
        contentWidth: availableWidth
        implicitHeight: Math.min(note.implicitHeight,
                                 Math.max(60, (fullDayDialog.parent ? fullDayDialog.parent.height : 600) - 32
                                              - fullDayDialog.implicitFooterHeight
                                              - fullDayDialog.topPadding - fullDayDialog.bottomPadding
                                              - fullDayDialog.spacing))
        ScrollBar.horizontal: ScrollBar {
            id: acrossBar
            policy: ScrollBar.AlwaysOff
            Component.onCompleted: acrossBar.Accessible.ignored = true
        }
        ScrollBar.vertical: ScrollBar {
            id: noteBar
            Component.onCompleted: noteBar.Accessible.ignored = true
        }
        Column {
            id: note
            width: scroll.availableWidth
            spacing: 12
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: fullDayDialog.title
                font: Constants.styleHeadline
                color: Constants.text
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Label {
                textFormat: Text.PlainText
                objectName: "fullDayText"
                width: parent.width
                text: qsTr("With \"%1\" you have planned more than your energy for this day (%2 of %3). Maybe you can move something or plan a break.")
                      .arg(fullDayDialog.activityName).arg(fullDayDialog.net).arg(fullDayDialog.budget)
                font: Constants.styleText
                color: Constants.text
                wrapMode: Text.Wrap
            }
        }
    }
    // Right-aligned, and wrapped on a narrow window; the primary answer comes first.
    footer: Item {
        implicitHeight: answers.implicitHeight + 16
        Flow {
            id: answers
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            anchors.topMargin: 0
            spacing: 8
            layoutDirection: Qt.RightToLeft
            AppButton {
                id: keepButton
                objectName: "keepIt"
                text: qsTr("Keep it")
                primary: true
                onClicked: fullDayDialog.close()
            }
            AppButton {
                objectName: "moveToNextDay"
                text: qsTr("Move to the next day")
                onClicked: {
                    fullDayDialog.close()
                    fullDayDialog.moveRequested(fullDayDialog.activityId)
                }
            }
        }
    }
}
