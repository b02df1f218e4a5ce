pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Settings.mjs" as SettingsLogic

// Gentle reminders to check in: up to five times a day. Every change is saved at once.
PageComponent {
    id: remindersPage

    property bool enabled_: Constants.gsBool("reminders/enabled", false)
    property var times: SettingsLogic.parseTimes(Constants.gs("reminders/times", "19:00"))
    // Reminders only come while Tovelin runs; starting it at login keeps them coming.
    property bool startsAtLogin: reminderLibrary.startsAtLogin()
    property bool persistent: reminderLibrary.isPersistent()
    // Why the last change of a time was not made; empty once one is.
    property string timeMessage: ""

    headline: qsTr("Reminders")

    function save() {
        Constants.ss("reminders/times", SettingsLogic.joinTimes(times))
        Constants.ss("reminders/enabled", enabled_)
        reminderLibrary.apply()
    }

    function setEnabled(on) {
        if (on === enabled_)
            return
        enabled_ = on
        if (on) {
            reminderLibrary.requestPermission()
            if (times.length === 0)
                times = [{ hour: 19, minute: 0 }]
        } else if (startsAtLogin) {
            // Without reminders there is nothing to start for at login.
            setStartsAtLogin(false)
        }
        save()
    }

    function setStartsAtLogin(on) {
        if (on === startsAtLogin)
            return
        if (!reminderLibrary.setStartsAtLogin(on))
            failureDialog.open()
        startsAtLogin = reminderLibrary.startsAtLogin()
        persistent = reminderLibrary.isPersistent()
    }

    // False when another row holds the time already: the row keeps its own.
    function setTime(index, hour, minute) {
        const changed = SettingsLogic.changeTime(times, index, hour, minute)
        if (changed === null) {
            timeMessage = qsTr("%1 is already in the list.").arg(SettingsLogic.joinTimes([{ hour: hour, minute: minute }]))
            return false
        }
        timeMessage = ""
        times = changed
        save()
        return true
    }

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("A gentle reminder can help you to remember checking in with yourself. There are no streaks and no pressure. You can turn it off at any time.")
    }
    AppSwitch {
        text: qsTr("Remind me")
        checked: remindersPage.enabled_
        font: Constants.styleText
        Accessible.name: text
        onCheckedChanged: remindersPage.setEnabled(checked)
    }

    Repeater {
        model: remindersPage.times
        // The time and its Remove button share a line while they fit; with large
        // text the button moves below instead of pushing the page wider.
        delegate: Flow {
            id: timeRow
            required property var modelData
            required property int index
            Layout.fillWidth: true
            enabled: remindersPage.enabled_
            spacing: 8
            Row {
                spacing: 8
                Label {
                    textFormat: Text.PlainText
                    height: hourBox.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("At")
                    font: Constants.styleText
                    color: Constants.text
                }
                AppComboBox {
                    id: hourBox
                    model: 24
                    currentIndex: timeRow.modelData.hour
                    displayText: Constants.prependTimeZero(currentIndex)
                    Accessible.name: qsTr("Hour of reminder %1").arg(timeRow.index + 1)
                    delegate: ItemDelegate {
                        required property int index
                        text: Constants.prependTimeZero(index)
                    }
                    onActivated: (hour) => {
                        if (!remindersPage.setTime(timeRow.index, hour, timeRow.modelData.minute))
                            currentIndex = Qt.binding(function() { return timeRow.modelData.hour })
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    height: hourBox.height
                    verticalAlignment: Text.AlignVCenter
                    text: ":"
                    color: Constants.text
                }
                AppComboBox {
                    model: 12
                    currentIndex: SettingsLogic.minuteStep(timeRow.modelData.minute)
                    displayText: Constants.prependTimeZero(currentIndex * 5)
                    Accessible.name: qsTr("Minute of reminder %1").arg(timeRow.index + 1)
                    delegate: ItemDelegate {
                        required property int index
                        text: Constants.prependTimeZero(index * 5)
                    }
                    onActivated: (step) => {
                        if (!remindersPage.setTime(timeRow.index, timeRow.modelData.hour, step * 5))
                            currentIndex = Qt.binding(function() { return SettingsLogic.minuteStep(timeRow.modelData.minute) })
                    }
                }
            }
            AppButton {
                visible: remindersPage.times.length > 1
                flat: true
                text: qsTr("Remove")
                Accessible.name: qsTr("Remove reminder %1").arg(timeRow.index + 1)
                onClicked: {
                    remindersPage.timeMessage = ""
                    remindersPage.times = SettingsLogic.removeTime(remindersPage.times, timeRow.index)
                    remindersPage.save()
                }
            }
        }
    }
    Label {
        objectName: "timeMessage"
        Layout.fillWidth: true
        visible: remindersPage.timeMessage !== ""
        textFormat: Text.PlainText
        text: remindersPage.timeMessage
        font: Constants.styleText
        color: Constants.secondaryText
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    AppButton {
        Layout.maximumWidth: remindersPage.availableWidth
        wraps: true
        text: qsTr("Add another time")
        enabled: SettingsLogic.canAddTime(remindersPage.enabled_, remindersPage.times)
        onClicked: {
            remindersPage.timeMessage = ""
            remindersPage.times = SettingsLogic.addTime(remindersPage.times)
            remindersPage.save()
        }
    }
    AppSwitch {
        id: loginSwitch
        Layout.fillWidth: true
        text: qsTr("Start Tovelin in the tray when I log in")
        checked: remindersPage.startsAtLogin
        enabled: remindersPage.enabled_ || remindersPage.startsAtLogin
        font: Constants.styleText
        Accessible.name: text
        // The sentence is long for a narrow window: it wraps instead of being cut.
        contentItem: Label {
            textFormat: Text.PlainText
            leftPadding: loginSwitch.indicator.width + loginSwitch.spacing
            text: loginSwitch.text
            font: loginSwitch.font
            color: Constants.text
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        FocusFrame { control: loginSwitch; radius_: 4 }
        onCheckedChanged: {
            remindersPage.setStartsAtLogin(checked)
            checked = Qt.binding(function() { return remindersPage.startsAtLogin })
        }
    }
    TextBlock {
        textFormat: Text.PlainText
        Layout.topMargin: 8
        text: remindersPage.persistent
              ? qsTr("The reminders are shown by your system, even when Tovelin is closed. If nothing appears, please allow notifications for Tovelin in the system settings.")
              : qsTr("On this system, reminders are shown via the tray icon while Tovelin is running (it may be in the background).")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }

    MessageDialog {
        id: failureDialog
        text: qsTr("That did not work. Please try again.")
    }
}
