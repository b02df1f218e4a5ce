import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/EnergyPlan.mjs" as EnergyPlan

// One planned activity: done or not, its time, name and cost, and a menu.
// The row itself is a Tab stop that a screen reader reads as a whole; pressing it edits.
AbstractButton {
    id: activityRow

    required property var activity
    required property string costText

    readonly property string displayName: Constants.t(activity.name)
    readonly property string endText: activity.duration > 0 ? EnergyPlan.endTime(activity.time, activity.duration) : ""
    readonly property string timeSpoken: activity.time === "" ? ""
        : (endText === "" ? activity.time : qsTr("%1 to %2").arg(activity.time).arg(endText))
    readonly property string spokenText: [timeSpoken, displayName, costText, activity.done ? qsTr("done") : ""]
        .filter(function(part) { return part !== "" }).join(", ")

    signal doneToggled(bool done)
    signal moreActionsRequested(Item anchor)
    signal editRequested()

    Layout.fillWidth: true
    leftPadding: 4
    rightPadding: 4
    implicitWidth: 300
    implicitHeight: Math.max(56, content.implicitHeight + 16)
    focusPolicy: Qt.StrongFocus
    onClicked: editRequested()
    Keys.onReturnPressed: editRequested()
    Keys.onEnterPressed: editRequested()

    function focusControl(control) {
        const target = control === "done" ? doneBox : (control === "more" ? moreButton : activityRow)
        target.forceActiveFocus(Qt.TabFocusReason)
    }

    Accessible.role: Accessible.Button
    Accessible.name: spokenText
    Accessible.onPressAction: if (activityRow.enabled) activityRow.editRequested()

    background: Rectangle {
        radius: Constants.smallRadius
        color: activityRow.pressed ? Constants.cardPressed : Constants.card
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
        FocusFrame { control: activityRow; radius_: Constants.smallRadius }
    }

    contentItem: RowLayout {
        id: content
        spacing: 8
        opacity: activityRow.activity.done ? 0.6 : 1

        CheckBox {
            id: doneBox
            objectName: "doneBox"
            checked: activityRow.activity.done
            Accessible.name: qsTr("Done: %1").arg(activityRow.displayName)
            // A screen reader's toggle flips checked without clicked().
            onCheckedChanged: if (checked !== activityRow.activity.done) activityRow.doneToggled(checked)
            // The style's box is too faint in the dark and high-contrast palettes.
            indicator: Rectangle {
                x: doneBox.leftPadding
                y: (doneBox.height - height) / 2
                implicitWidth: 24
                implicitHeight: 24
                radius: 6
                color: doneBox.checked ? Constants.accent : Constants.card
                border.width: 2
                border.color: doneBox.checked ? Constants.accent : Constants.secondaryText
                Label {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    visible: doneBox.checked
                    text: "✓"
                    font: Constants.styleDescription
                    color: Constants.accentText
                    Accessible.ignored: true
                }
            }
            FocusFrame { control: doneBox; radius_: 6 }
        }
        ColumnLayout {
            visible: activityRow.activity.time !== ""
            Layout.preferredWidth: 52
            Layout.maximumWidth: 52
            spacing: 0
            Label {
                textFormat: Text.PlainText
                text: activityRow.activity.time
                font: Constants.styleDescription
                color: Constants.text
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                visible: activityRow.endText !== ""
                text: activityRow.endText
                font: Constants.styleSmall
                color: Constants.secondaryText
                Accessible.ignored: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: activityRow.displayName
                font: Constants.styleText
                color: Constants.text
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: activityRow.costText
                font: Constants.styleSmall
                color: activityRow.activity.cost < 0 ? Constants.accent : Constants.secondaryText
                Accessible.ignored: true
            }
        }
        PlanRoundButton {
            id: moreButton
            objectName: "moreActions"
            symbol: "⋯"
            spokenName: qsTr("More actions")
            Accessible.description: activityRow.displayName
            onClicked: activityRow.moreActionsRequested(moreButton)
        }
    }
}
