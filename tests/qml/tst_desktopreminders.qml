import QtQuick
import QtQuick.Controls
import QtTest
import Constants

// The reminders page's autostart switch, and where reminders lead when clicked.
TestCase {
    id: testCase
    name: "DesktopReminders"
    when: windowShown

    property var window: null

    function init() {
        settingsLibrary.setValue("reminders/times", "19:00")
        settingsLibrary.setValue("reminders/enabled", false)
        reminderLibrary.setStartsAtLogin(false)
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        tryCompare(window, "brandHeader", true)
    }

    function findSwitch(item, text) {
        if (item.checked !== undefined && item.text === text)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findSwitch(item.children[i], text)
            if (found !== null)
                return found
        }
        return null
    }

    function waitActive(page) {
        verify(page !== null)
        tryVerify(function() { return page.StackView.status === StackView.Active })
    }

    function noteOf(page) {
        return page.persistent ? "persistent" : "while running"
    }

    function test_loginSwitchWritesAndRemovesTheEntry() {
        const page = window.pushPage("RemindersSettingsPageComponent")
        waitActive(page)
        const login = findSwitch(page, "Start Tovelin in the tray when I log in")
        verify(login !== null)
        compare(login.enabled, false)
        compare(noteOf(page), "while running")

        page.setEnabled(true)
        tryCompare(login, "enabled", true)
        // As a screen reader's Toggle does once Tab reached the switch.
        login.forceActiveFocus(Qt.TabFocusReason)
        verify(login.activeFocus)
        login.toggle()
        tryCompare(login, "checked", true)
        verify(reminderLibrary.startsAtLogin())
        compare(noteOf(page), "persistent")

        login.toggle()
        tryCompare(login, "checked", false)
        compare(reminderLibrary.startsAtLogin(), false)
        compare(noteOf(page), "while running")
    }

    function test_remindersOffEndTheStartAtLogin() {
        const page = window.pushPage("RemindersSettingsPageComponent")
        page.setEnabled(true)
        page.setStartsAtLogin(true)
        verify(reminderLibrary.startsAtLogin())
        page.setEnabled(false)
        compare(reminderLibrary.startsAtLogin(), false)
        compare(page.startsAtLogin, false)
        compare(noteOf(page), "while running")
    }

    function test_pageOpensWithTheStoredChoice() {
        settingsLibrary.setValue("reminders/enabled", true)
        verify(reminderLibrary.setStartsAtLogin(true))
        const page = window.pushPage("RemindersSettingsPageComponent")
        const login = findSwitch(page, "Start Tovelin in the tray when I log in")
        compare(login.checked, true)
        compare(noteOf(page), "persistent")
        verify(reminderLibrary.setStartsAtLogin(false))
    }
}
