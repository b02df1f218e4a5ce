import QtQuick
import QtQuick.Controls
import QtTest
import Constants

// The app lock as a person meets it: choosing a PIN, the lock screen, its
// emergency help and the quick actions that arrive while it is locked.
TestCase {
    id: testCase
    name: "Lock"
    when: windowShown

    property var window: null

    function findWhere(item, accept) {
        if (item === null || item === undefined)
            return null
        if (accept(item))
            return item
        const children = item.children === undefined ? [] : item.children
        for (let i = 0; i < children.length; ++i) {
            const found = findWhere(children[i], accept)
            if (found !== null)
                return found
        }
        return null
    }

    // Like a person: bring the control into view first, then click it.
    // Synthetic mouse clicks into the program's own window were lost now and
    // then here; press as a screen reader does, after Tab has reached the control.
    function press(item) {
        item.forceActiveFocus(Qt.TabFocusReason)
        verify(item.enabled, "pressed while disabled")
        if (item.checkable)
            item.toggle()
        item.clicked()
    }

    function findNamed(item, name) {
        const found = findChild(item, name)
        verify(found !== null, "no " + name)
        return found
    }

    function createWindow() {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        const created = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        verify(created !== null)
        return created
    }

    function lockScreen() {
        return findWhere(window.contentItem, function(item) { return item.emergencyStack !== undefined })
    }

    function init() {
        window = createWindow()
        tryCompare(window, "brandHeader", true)
    }

    function cleanup() {
        settingsLibrary.removePin()
        for (const key of ["lock/enabled", "lock/emergency", "lock/delay", "lock/biometric"])
            settingsLibrary.remove(key)
    }

    function lockWith(pin) {
        tryVerify(function() { return window.active })
        verify(settingsLibrary.setPin(pin))
        settingsLibrary.setValue("lock/enabled", true)
        window.locked = true
        const screen = lockScreen()
        verify(screen !== null)
        tryCompare(screen.popup, "opened", true)
        tryVerify(function() { return screen.pinPad.activeFocus })
        return screen
    }

    function waitActive(page) {
        verify(page !== null)
        tryVerify(function() { return page.StackView.status === StackView.Active })
    }

    function typeDigits(text) {
        for (let i = 0; i < text.length; ++i) {
            keyClick(text[i])
        }
    }

    function enterPin(text) {
        typeDigits(text)
        keyClick(Qt.Key_Return)
    }

    function test_pinChosenTwiceIsStoredAndChecked() {
        const page = window.pushPage("SecuritySettingsPageComponent")
        waitActive(page)
        const lockSwitch = findNamed(page, "lockSwitch")
        compare(lockSwitch.checked, false)
        mouseClick(lockSwitch)
        const dialog = findNamed(page, "pinDialog")
        tryCompare(dialog, "opened", true)
        compare(lockSwitch.checked, false)
        const pad = findNamed(dialog.contentItem, "dialogPinPad")
        compare(pad.title, "Choose a PIN (4 to 8 digits)")
        enterPin("2468")
        compare(pad.title, "Please enter the PIN again")
        compare(pad.pin, "")
        compare(settingsLibrary.hasPin(), false)
        enterPin("2468")
        tryCompare(dialog, "visible", false)
        verify(settingsLibrary.checkPin("2468"))
        verify(!settingsLibrary.checkPin("24680"))
        verify(!String(settingsLibrary.value("lock/hash")).includes("2468"))
        compare(Constants.gsBool("lock/enabled", false), true)
        compare(page.lockActive, true)
        compare(lockSwitch.checked, true)
        compare(findNamed(page, "changePin").visible, true)
        compare(findNamed(page, "biometricUnavailable").visible, !authLibrary.isBiometricAvailable())
        verify(window.lockEnabled())
        mouseClick(lockSwitch)
        compare(settingsLibrary.hasPin(), false)
        compare(Constants.gsBool("lock/enabled", true), false)
        compare(page.lockActive, false)
    }

    function test_differentPinsStartAgain() {
        const page = window.pushPage("SecuritySettingsPageComponent")
        waitActive(page)
        press(findNamed(page, "lockSwitch"))
        const dialog = findNamed(page, "pinDialog")
        tryCompare(dialog, "opened", true)
        const pad = findNamed(dialog.contentItem, "dialogPinPad")
        enterPin("1234")
        enterPin("4321")
        compare(pad.title, "Choose a PIN (4 to 8 digits)")
        compare(pad.message, "The PINs were different. Please start again.")
        compare(pad.error, true)
        compare(settingsLibrary.hasPin(), false)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(page.lockActive, false)
    }

    function test_lockDelayChoice_data() {
        return [
            { tag: "stored five minutes", stored: 300, index: 2 },
            { tag: "stored text", stored: "soon", index: 1 },
            { tag: "stored outside the choices", stored: 42, index: 0 }
        ]
    }
    function test_lockDelayChoice(data) {
        settingsLibrary.setValue("lock/delay", data.stored)
        const page = window.pushPage("SecuritySettingsPageComponent")
        waitActive(page)
        compare(findNamed(page, "delayBox").currentIndex, data.index)
    }

    function test_lockedWindowOpensCardsAndKeepsCheckInWaiting() {
        const screen = lockWith("1357")
        window.handleAction("cards")
        const stack = screen.emergencyStack
        tryCompare(stack, "depth", 2)
        compare(stack.currentItem.objectName, "cardsPage")
        compare(stack.currentItem.emergencyMode, true)
        compare(findNamed(stack.currentItem, "editCards").visible, false)
        window.handleAction("checkin/2")
        compare(window.actionAfterUnlock, "checkin/2")
        compare(window.locked, true)
        const back = findNamed(screen.popup.contentItem, "lockBack")
        back.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryCompare(stack, "depth", 1)
        tryVerify(function() { return screen.pinPad.activeFocus })
        enterPin("1357")
        compare(window.locked, false)
        tryCompare(window, "actionAfterUnlock", "")
        tryCompare(screen.popup, "visible", false)
    }

    function test_breatheOnTheLockScreen() {
        const screen = lockWith("1357")
        window.handleAction("breathe")
        const stack = screen.emergencyStack
        tryCompare(stack, "depth", 2)
        const page = stack.currentItem
        compare(page.objectName, "overloadPage")
        compare(page.emergencyMode, true)
        tryCompare(page, "breathing", true)
        compare(findNamed(page, "editStrategies").visible, false)
        window.handleAction("overload")
        tryCompare(stack, "depth", 2)
        compare(stack.currentItem.breathing, false)
    }

    function test_fiveWrongPinsMakeThePadWait() {
        const screen = lockWith("1357")
        const pad = screen.pinPad
        for (let attempt = 1; attempt <= 4; ++attempt) {
            enterPin("0000")
            compare(pad.message, "Wrong PIN. Please try again.")
            compare(pad.error, true)
            compare(pad.locked, false)
        }
        enterPin("0000")
        compare(pad.locked, true)
        compare(pad.message, "Too many attempts. Please wait 30 seconds.")
        compare(findNamed(pad, "pinKey_1").enabled, false)
        enterPin("1357")
        compare(window.locked, true)
        compare(pad.pin, "")
        // The thirty seconds are over.
        screen.waitTimer.triggered()
        compare(pad.locked, false)
        compare(pad.message, "")
        for (let attempt = 6; attempt <= 9; ++attempt) {
            enterPin("9999")
            compare(pad.locked, false)
        }
        enterPin("9999")
        compare(pad.locked, true)
        compare(screen.failures, 10)
        screen.waitTimer.triggered()
        enterPin("1357")
        compare(window.locked, false)
        compare(screen.failures, 0)
    }

    function test_missingSaltFailsEveryPin() {
        const screen = lockWith("1357")
        settingsLibrary.remove("lock/salt")
        enterPin("1357")
        compare(window.locked, true)
        compare(screen.pinPad.error, true)
        verify(screen.pinPad.message.indexOf("damaged") >= 0)
        verify(findNamed(screen.popup.contentItem, "lockCards").visible)
    }

    function test_emergencyHelpSwitchedOff() {
        settingsLibrary.setValue("lock/emergency", false)
        const screen = lockWith("1357")
        compare(findNamed(screen.popup.contentItem, "lockCards").visible, false)
        compare(findNamed(screen.popup.contentItem, "lockOverload").visible, false)
        window.handleAction("cards")
        compare(screen.emergencyStack.depth, 1)
    }

    function test_lockStartsWithTheWindow_data() {
        return [ { tag: "with a PIN", pin: true, locked: true }, { tag: "PIN removed", pin: false, locked: false } ]
    }
    function test_lockStartsWithTheWindow(data) {
        verify(settingsLibrary.setPin("8642"))
        settingsLibrary.setValue("lock/enabled", true)
        if (!data.pin)
            settingsLibrary.removePin()
        const second = createWindow()
        compare(second.locked, data.locked)
    }

    function createPad() {
        const component = Qt.createComponent("qrc:/qml/gui/PinPad.qml")
        verify(component.status === Component.Ready, component.errorString())
        const pad = createTemporaryObject(component, window.contentItem)
        pad.forceActiveFocus()
        tryVerify(function() { return window.active && pad.activeFocus })
        return pad
    }

    function focusedKey(pad) {
        return findWhere(pad, function(item) { return item.activeFocus && item.objectName.startsWith("pinKey_") })
    }

    // The pad hands the keyboard to its first key; from there each key is a
    // Tab stop of its own, in reading order, its ring in sight. OK is no stop
    // until a PIN is long enough.
    function test_pinKeysAreTabStops() {
        const pad = createPad()
        verify(focusedKey(pad) !== null, "the pad gave the keyboard to no key")
        const order = [focusedKey(pad).Accessible.name]
        for (let i = 0; i < 10; ++i) {
            keyClick(Qt.Key_Tab)
            const key = focusedKey(pad)
            verify(key !== null, "Tab " + (i + 1) + " did not reach a key")
            verify(findNamed(key, "focusRing").visible, key.objectName + " shows no focus ring")
            order.push(key.Accessible.name)
        }
        compare(order, ["1", "2", "3", "4", "5", "6", "7", "8", "9", "Delete", "0"])
        typeDigits("1234")
        keyClick(Qt.Key_Tab)
        verify(findNamed(pad, "pinKey_OK").activeFocus, "OK is no Tab stop once it can be pressed")
    }

    // Whichever key has the focus, typed digits, Backspace and Return still work
    // on the whole pad; Space presses the focused key.
    function test_keysOnAFocusedPinKey_data() {
        return [
            { tag: "digits typed", focused: "pinKey_5", pin: "", keys: ["1", "2"], expected: "12", submitted: [] },
            { tag: "space on a digit", focused: "pinKey_5", pin: "12", keys: [Qt.Key_Space], expected: "125", submitted: [] },
            { tag: "backspace", focused: "pinKey_0", pin: "123", keys: [Qt.Key_Backspace], expected: "12", submitted: [] },
            { tag: "space on delete", focused: "pinKey_⌫", pin: "123", keys: [Qt.Key_Space], expected: "12", submitted: [] },
            { tag: "return submits", focused: "pinKey_1", pin: "1234", keys: [Qt.Key_Return], expected: "1234", submitted: ["1234"] }
        ]
    }
    function test_keysOnAFocusedPinKey(data) {
        const pad = createPad()
        const submitted = []
        pad.submitted.connect(function(pin) { submitted.push(pin) })
        pad.pin = data.pin
        findNamed(pad, data.focused).forceActiveFocus(Qt.TabFocusReason)
        for (const key of data.keys)
            keyClick(key)
        compare(pad.pin, data.expected)
        compare(submitted, data.submitted)
    }

    function test_pinPadCounts() {
        const component = Qt.createComponent("qrc:/qml/gui/PinPad.qml")
        verify(component.status === Component.Ready, component.errorString())
        const pad = createTemporaryObject(component, window.contentItem)
        let submitted = []
        pad.submitted.connect(function(pin) { submitted.push(pin) })
        pad.forceActiveFocus()
        tryVerify(function() { return window.active && pad.activeFocus })
        const dots = findNamed(pad, "pinDots")
        compare(dots.Accessible.name, "0 digit(s) entered")
        typeDigits("123")
        compare(dots.Accessible.name, "3 digit(s) entered")
        compare(findNamed(pad, "pinKey_OK").enabled, false)
        keyClick(Qt.Key_Return)
        compare(submitted.length, 0)
        typeDigits("4a56789")
        compare(pad.pin, "12345678")
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Delete)
        compare(pad.pin, "123456")
        compare(findNamed(pad, "pinKey_OK").enabled, true)
        press(findNamed(pad, "pinKey_OK"))
        compare(submitted, ["123456"])
        pad.locked = true
        typeDigits("7")
        keyClick(Qt.Key_Enter)
        compare(pad.pin, "123456")
        compare(submitted.length, 1)
    }
}
