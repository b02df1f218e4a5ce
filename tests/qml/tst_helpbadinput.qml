import QtQuick
import QtQuick.Controls
import QtTest
import Constants
import VisualTimer

// Help and lock with input nobody plans for: cards far too long, a lock
// delay that is text, a PIN whose salt is gone.
TestCase {
    id: testCase
    name: "HelpBadInput"
    when: windowShown

    property var window: null
    property var stackView: null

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

    function waitForPage(objectName) {
        tryVerify(function() {
            const page = stackView.currentItem
            return page !== null && page.objectName === objectName && page.StackView.status === StackView.Active
        }, 5000, "page " + objectName)
        return stackView.currentItem
    }

    function init() {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        verify(window !== null)
        tryCompare(window, "brandHeader", true)
        stackView = findWhere(window.contentItem, function(item) {
            return item.depth !== undefined && item.actionToolButton !== undefined
        })
        verify(stackView !== null)
    }

    function cleanup() {
        settingsLibrary.removePin()
        settingsLibrary.remove("lock/delay")
    }

    function test_longMessageWrapsAndScrolls_data() {
        const words = []
        for (let i = 0; i < 1000; ++i)
            words.push("quiet" + i)
        const lines = []
        for (let i = 1; i <= 400; ++i)
            lines.push("Line " + i)
        return [
            { tag: "10 000 characters of words", message: words.join(" ").substring(0, 10000) },
            { tag: "10 000 characters without a blank", message: "x".repeat(10000) },
            { tag: "400 lines", message: lines.join("\n") }
        ]
    }
    function test_longMessageWrapsAndScrolls(data) {
        const page = window.pushPage("MessageForOthersPageComponent", { message: data.message, symbol: "🆘" })
        waitForPage("messagePage")
        const text = findChild(page, "messageText")
        verify(text !== null)
        compare(text.text, data.message)
        verify(text.width <= page.availableWidth + 0.5, "the text is wider than the page")
        verify(text.contentWidth <= text.width + 0.5, "a line runs past the page")
        const flick = page.flickable
        verify(flick.contentHeight > flick.height, "a long message must scroll")
        flick.contentY = flick.contentHeight - flick.height
        const bottom = text.mapToItem(flick, 0, text.height).y
        verify(bottom <= flick.height + 1, "the end of the message is out of reach")
        // The read-aloud button stays inside the window below the text.
        const read = findChild(page, "readAloud")
        verify(read !== null && read.visible)
        const readBottom = read.mapToItem(window.contentItem, 0, read.height).y
        verify(readBottom <= window.contentItem.height + 1, "read aloud is pushed out of the window")
    }

    function test_longCardKeepsTheGridReadable() {
        const id = databaseLibrary.addCard("word ".repeat(2000), "🆘")
        verify(id > 0)
        window.openTab(3)
        const page = waitForPage("cardsPage")
        const card = findWhere(page, function(item) { return item.objectName && item.objectName.indexOf("card") === 0
                                                             && item.modelData !== undefined && item.modelData.id === id })
        verify(card !== null)
        verify(card.height < 220, "a long card grows to " + card.height)
        databaseLibrary.removeCard(id)
    }

    function test_textDelayLocksAfterTheDefaultMinute_data() {
        return [
            { tag: "59 seconds", away: 59000, locks: false },
            { tag: "60 seconds", away: 60000, locks: true }
        ]
    }
    function test_textDelayLocksAfterTheDefaultMinute(data) {
        verify(settingsLibrary.setPin("2468"))
        settingsLibrary.setValue("lock/enabled", true)
        settingsLibrary.setValue("lock/delay", "soon")
        compare(Constants.gsNumber("lock/delay", 60), 60)
        window.inactiveSince = Date.now() - data.away
        window.applicationStateChanged(Qt.ApplicationActive)
        compare(window.locked, data.locks)
        compare(window.inactiveSince, 0)
    }

    function test_timerEndWaitsForTheUnlock() {
        window.locked = true
        VisualTimer.start(1, "Tea")
        tryCompare(VisualTimer, "finished", true, 3000)
        wait(100)
        verify(window.timerEndDialog === null || !window.timerEndDialog.visible)
        window.unlock()
        tryVerify(function() { return window.timerEndDialog !== null && window.timerEndDialog.visible })
        window.timerEndDialog.okButton.clicked()
        compare(VisualTimer.finished, false)
    }

    function test_pinWithoutSaltFailsEveryPin() {
        verify(settingsLibrary.setPin("2468"))
        settingsLibrary.remove("lock/salt")
        verify(settingsLibrary.hasPin())
        compare(settingsLibrary.checkPin("2468"), false)
        compare(settingsLibrary.checkPin(""), false)
    }
}
