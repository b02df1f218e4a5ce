import QtQuick
import QtQuick.Controls
import QtTest
import Constants

// The overload help and the communication cards against a real profile database.
TestCase {
    id: testCase
    name: "Overload"
    when: windowShown

    property var window: null
    property var stackView: null

    function findWhere(item, accept) {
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
    function press(item) {
        item.forceActiveFocus(Qt.TabFocusReason)
        mouseClick(item)
    }

    function findNamed(item, name) {
        const found = findChild(item, name)
        verify(found !== null, "no " + name)
        return found
    }

    function currentPage() {
        return stackView.currentItem
    }

    function waitForPage(objectName) {
        tryVerify(function() {
            return currentPage() !== null && currentPage().objectName === objectName
                   && currentPage().StackView.status === StackView.Active
        })
        return currentPage()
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
        settingsLibrary.remove("display/reduce_motion")
    }

    function strategyTexts() {
        return Constants.parseJson(databaseLibrary.getStrategies(), []).map(function(s) { return s.text })
    }

    function cardIds() {
        return Constants.parseJson(databaseLibrary.getCards(), []).map(function(c) { return c.id })
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function test_breatheActionStartsBreathingIn() {
        window.handleAction("breathe")
        const page = waitForPage("overloadPage")
        compare(page.breathing, true)
        compare(page.startBreathing, false)
        compare(page.inhale, true)
        compare(page.secondsLeft, 4)
        tryCompare(page, "secondsLeft", 3, 2500)
        compare(page.inhale, true)
    }

    function test_overloadActionWaitsForTheUser() {
        window.handleAction("overload")
        const page = waitForPage("overloadPage")
        compare(page.breathing, false)
        compare(page.phaseText, "Breathe")
        press(findNamed(page, "breathingCircle"))
        compare(page.breathing, true)
        compare(page.phaseText, "Breathe in")
        press(findNamed(page, "breathingCircle"))
        compare(page.breathing, false)
    }

    function test_startPageCardOpensThePage() {
        const card = findWhere(stackView.currentItem, function(item) {
            return item.headline === "I'm overwhelmed" && item.visible
        })
        verify(card !== null)
        press(card)
        const page = waitForPage("overloadPage")
        compare(page.breathing, false)
        stackView.pop(null, StackView.Immediate)
        stackView.currentItem.openOverload()
        waitForPage("overloadPage")
    }

    function test_circleFollowsMotionSetting_data() {
        return [
            { tag: "animated", reduce: false }, { tag: "reduced motion", reduce: true }
        ]
    }
    function test_circleFollowsMotionSetting(data) {
        settingsLibrary.setValue("display/reduce_motion", data.reduce)
        window.handleAction("breathe")
        const page = waitForPage("overloadPage")
        const shape = findNamed(page, "breathingShape")
        tryCompare(page, "secondsLeft", 3, 2500)
        if (data.reduce)
            compare(shape.scale, 0.85)
        else
            verify(shape.scale > 0.85)
        compare(findNamed(page, "breathingSeconds").text, "3")
    }

    function test_breathingStopsWhenThePageIsLeft() {
        window.handleAction("breathe")
        const page = waitForPage("overloadPage")
        press(findNamed(page, "openCards"))
        waitForPage("cardsPage")
        compare(page.breathing, false)
        stackView.pop()
        waitForPage("overloadPage")
        compare(page.breathing, false)
    }

    function test_strategyAddedThroughSettingsIsReadBack() {
        window.handleAction("overload")
        const overload = waitForPage("overloadPage")
        press(findNamed(overload, "editStrategies"))
        const settings = waitForPage("overloadSettingsPage")
        const dialog = findNamed(settings, "strategyDialog")
        press(findNamed(settings, "addStrategy"))
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "What helps you?")
        compare(dialog.removable, false)
        compare(dialog.errorText, "Please enter something.")
        typeText("Cold water on my wrists")
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        verify(strategyTexts().indexOf("Cold water on my wrists") >= 0)
        verify(settings.strategies.some(function(s) { return s.text === "Cold water on my wrists" }))
        stackView.pop()
        waitForPage("overloadPage")
        verify(overload.strategies.some(function(s) { return s.text === "Cold water on my wrists" }))
    }

    function test_strategyChangedAndRemoved() {
        const id = databaseLibrary.addStrategy("Headphones")
        verify(id > 0)
        const settings = window.pushPage("OverloadSettingsPageComponent")
        waitForPage("overloadSettingsPage")
        const dialog = findNamed(settings, "strategyDialog")
        settings.openEditor(settings.strategies.find(function(s) { return s.id === id }))
        compare(dialog.title, "Edit")
        compare(dialog.name, "Headphones")
        compare(dialog.removable, true)
        dialog.name = "  Noise-cancelling headphones  "
        dialog.trySave()
        verify(strategyTexts().indexOf("Noise-cancelling headphones") >= 0)
        settings.openEditor(settings.strategies.find(function(s) { return s.id === id }))
        dialog.removed()
        verify(strategyTexts().indexOf("Noise-cancelling headphones") < 0)
    }

    function test_emergencyModeOffersNoEditing() {
        const overload = window.pushPage("OverloadPageComponent", { emergencyMode: true })
        waitForPage("overloadPage")
        compare(findNamed(overload, "editStrategies").visible, false)
        press(findNamed(overload, "openCards"))
        const cards = waitForPage("cardsPage")
        compare(cards.emergencyMode, true)
        compare(findNamed(cards, "editCards").visible, false)
        verify(cards.cards.length > 0)
        press(findNamed(cards, "card0"))
        const message = waitForPage("messagePage")
        compare(message.message, Constants.t(cards.cards[0].text))
        verify(findNamed(message, "readAloud").visible)
    }

    function test_cardsGridColumns_data() {
        return [ { tag: "400 wide", width: 400, columns: 2 }, { tag: "720 wide", width: 720, columns: 4 } ]
    }
    function test_cardsGridColumns(data) {
        window.width = data.width
        window.openTab(3)
        const cards = waitForPage("cardsPage")
        tryCompare(findNamed(cards, "cardsGrid"), "columns", data.columns)
        window.width = 360
    }

    function test_cardMovedDownIsStored() {
        window.openTab(3)
        const cardsPage = waitForPage("cardsPage")
        press(findNamed(cardsPage, "editCards"))
        const editor = waitForPage("cardsSettingsPage")
        const before = cardIds()
        verify(before.length >= 2)
        const firstRow = findNamed(editor, "cardRow0")
        const lastRow = findNamed(editor, "cardRow" + (before.length - 1))
        compare(findNamed(firstRow, "moveUp").enabled, false)
        compare(findNamed(lastRow, "moveDown").enabled, false)
        // A synthetic click on this small button lands on its row's edit button
        // in the offscreen test window; press it as a screen reader does.
        findNamed(firstRow, "moveDown").clicked()
        const after = cardIds()
        compare(after[0], before[1])
        compare(after[1], before[0])
        compare(editor.cards[0].id, before[1])
        stackView.pop()
        waitForPage("cardsPage")
        compare(cardsPage.cards[0].id, before[1])
    }

    function test_cardAddedWithSymbolAndRemoved() {
        const editor = window.pushPage("CardsSettingsPageComponent")
        waitForPage("cardsSettingsPage")
        const dialog = findNamed(editor, "cardDialog")
        press(findNamed(editor, "addCard"))
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "New card")
        compare(dialog.multiLine, true)
        compare(dialog.showSymbol, true)
        compare(dialog.symbolSuggestions.length, 18)
        typeText("Please write it down")
        dialog.symbol = "✍️"
        dialog.trySave()
        const stored = Constants.parseJson(databaseLibrary.getCards(), [])
        const added = stored[stored.length - 1]
        compare(added.text, "Please write it down")
        compare(added.symbol, "✍️")
        editor.openEditor(editor.cards[editor.cards.length - 1])
        compare(dialog.title, "Edit card")
        compare(dialog.removeQuestion, "Do you really want to remove this card?")
        dialog.removed()
        verify(cardIds().indexOf(added.id) < 0)
    }

    function test_messageWrapsLongText_data() {
        return [
            { tag: "default", message: "", expected: "I am overwhelmed right now and can't talk well. Please give me some quiet and time. I will get back to you." },
            { tag: "one long word", message: "a".repeat(10000), expected: "a".repeat(10000) },
            { tag: "many lines", message: "line\n".repeat(300), expected: "line\n".repeat(300) }
        ]
    }
    function test_messageWrapsLongText(data) {
        const page = window.pushPage("MessageForOthersPageComponent", { message: data.message })
        waitForPage("messagePage")
        const label = findNamed(page, "messageText")
        compare(label.text, data.expected)
        verify(label.width <= page.availableWidth + 1)
        verify(label.implicitHeight > 0)
    }
}
