import QtQuick
import QtTest
import Constants

// What a person may type or do that the mood and trigger pages must survive:
// huge or odd notes, dates out of range, things removed meanwhile, blank
// names and a database that refuses to write. Nothing is half-saved and the
// page stays usable.
TestCase {
    id: testCase
    name: "BadInput"
    when: windowShown

    property var window: null
    property var stackView: null
    readonly property var builtIn: ["Activities", "Contacts", "Health", "Light", "Plan changes", "Volume"]

    function findByName(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByName(item.children[i], name)
            if (found !== null)
                return found
        }
        return null
    }

    function findStack(item) {
        if (item.depth !== undefined && item.actionToolButton !== undefined)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findStack(item.children[i])
            if (found !== null)
                return found
        }
        return null
    }

    function init() {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        tryCompare(window, "brandHeader", true)
        stackView = findStack(window.contentItem)
    }

    function cleanup() {
        testDataFolderLock.unlock()
        for (const mood of allMoods())
            databaseLibrary.removeMood(mood.id)
        for (const entry of allTriggers())
            databaseLibrary.removeTrigger(entry.id)
        for (const scale of Constants.parseJson(databaseLibrary.getScales(false), []))
            if (scale.name.indexOf("Test ") === 0)
                databaseLibrary.removeScale(scale.id)
        for (const trigger of Constants.parseJson(databaseLibrary.getDefaultTriggers(), []))
            if (builtIn.indexOf(trigger.name) < 0)
                databaseLibrary.removeDefaultTrigger(trigger.name)
        for (const name of builtIn)
            if (!databaseLibrary.existsDefaultTrigger(name))
                databaseLibrary.addDefaultTrigger(name)
    }

    function activePage(headline) {
        tryVerify(function() { return stackView.currentItem !== null && stackView.currentItem.headline === headline
                               && !stackView.busy }, 3000, "page " + headline + " is not active")
        return stackView.currentItem
    }

    function pressSave() {
        const button = stackView.actionToolButton
        tryVerify(function() { return button.visible })
        button.clicked()
    }

    // One year at a time; these are all the years the tests write into.
    function allMoods() {
        let moods = []
        for (const year of [1999, 2000, 2024, new Date().getFullYear(), new Date().getFullYear() + 1])
            moods = moods.concat(Constants.parseJson(databaseLibrary.getMoods(year), []))
        return moods
    }

    // A year selects every entry from its 1 January on.
    function allTriggers() {
        return Constants.parseJson(databaseLibrary.getTriggers(1000), [])
    }

    function longText() {
        const line = "Too loud, too bright, too much. "
        let text = ""
        while (text.length < 100000)
            text += line
        return text.substring(0, 100000)
    }

    function notes_data() {
        return [
            { tag: "100 000 characters", notes: longText() },
            { tag: "HTML", notes: "<b>bold</b> <img src=\"x\" onerror=\"alert(1)\"> &amp; <script>x()</script>" },
            { tag: "right-to-left", notes: "كان اليوم صاخبًا جدًا שלום" },
            { tag: "emoji", notes: "😵‍💫 🫠 👩🏽‍🦱 🏳️‍🌈" },
            { tag: "line breaks and tabs", notes: "first\n\tsecond\n\nthird" }
        ]
    }

    function typeNotes(page, objectName, text) {
        const area = findByName(page, objectName)
        area.text = text
        compare(area.text, text)
    }

    function test_moodNotes_data() { return notes_data() }
    function test_moodNotes(data) {
        window.quickCheckIn(2)
        const page = activePage("Mood")
        typeNotes(page, "moodNotes", data.notes)
        pressSave()
        activePage("Tovelin")
        const moods = allMoods()
        compare(moods.length, 1)
        compare(Constants.parseJson(databaseLibrary.getMood(moods[0].id), {}).notes, data.notes)
    }

    function test_triggerNotes_data() { return notes_data() }
    function test_triggerNotes(data) {
        const page = window.pushPage("TriggerPageComponent")
        page.insert(0)
        activePage("Trigger")
        typeNotes(page, "triggerNotes", data.notes)
        pressSave()
        activePage("Tovelin")
        const entries = allTriggers()
        compare(entries.length, 1)
        compare(Constants.parseJson(databaseLibrary.getTrigger(entries[0].id), {}).notes, data.notes)
    }

    function moments_data() {
        const now = new Date()
        return [
            { tag: "tomorrow", date: new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, 9, 0),
              message: "This day is still ahead. Please choose today or an earlier day." },
            { tag: "next year", date: new Date(now.getFullYear() + 1, now.getMonth(), 1, 9, 0),
              message: "This day is still ahead. Please choose today or an earlier day." },
            { tag: "before 2000", date: new Date(1999, 11, 31, 23, 59),
              message: "Please choose a day from 1 January 2000 on." }
        ]
    }

    function test_moodMomentOutOfRange_data() { return moments_data() }
    function test_moodMomentOutOfRange(data) {
        window.quickCheckIn(1)
        const page = activePage("Mood")
        page.dateTime.setDateTime(0, data.date)
        pressSave()
        tryVerify(function() { return page.message.opened })
        compare(page.message.text, data.message)
        compare(stackView.currentItem, page)
        compare(allMoods().length, 0)
        page.message.close()
        // Still usable: with a day in range the same check-in is saved once.
        page.dateTime.setDateTime(0, new Date(2024, 5, 1, 10, 0))
        pressSave()
        activePage("Tovelin")
        compare(allMoods().length, 1)
        compare(allMoods()[0].emotion, 1)
    }

    function test_triggerMomentOutOfRange_data() { return moments_data() }
    function test_triggerMomentOutOfRange(data) {
        const page = window.pushPage("TriggerPageComponent")
        page.insert(0)
        activePage("Trigger")
        page.rowsModel.setProperty(0, "position", 6)
        page.dateTime.setDateTime(0, data.date)
        pressSave()
        tryVerify(function() { return page.message.opened })
        compare(page.message.text, data.message)
        compare(stackView.currentItem, page)
        compare(allTriggers().length, 0)
        page.message.close()
        page.dateTime.setDateTime(0, new Date(2024, 5, 1, 10, 0))
        pressSave()
        activePage("Tovelin")
        compare(allTriggers().length, 1)
    }

    function test_chooserStopsAt2000() {
        const page = window.pushPage("MoodPageComponent")
        page.insert(0)
        const chooser = page.dateTime
        chooser.setDateTime(0, new Date(2000, 0, 2, 8, 0))
        verify(chooser.canStepBack)
        chooser.stepDay(-1)
        compare(chooser.settedDay, 1)
        verify(!chooser.canStepBack)
        chooser.stepDay(-1)
        compare(chooser.settedYear, 2000)
        compare(chooser.settedDay, 1)
    }

    function test_triggerRemovedWhileOpen() {
        verify(databaseLibrary.addDefaultTrigger("Test crowd"))
        const page = window.pushPage("TriggerPageComponent")
        page.insert(0)
        activePage("Trigger")
        for (let i = 0; i < page.rowsModel.count; ++i) {
            if (page.rowsModel.get(i).name === "Test crowd")
                page.rowsModel.setProperty(i, "position", 4)
            if (page.rowsModel.get(i).name === "Volume")
                page.rowsModel.setProperty(i, "position", 7)
        }
        verify(databaseLibrary.removeDefaultTrigger("Test crowd"))
        pressSave()
        activePage("Tovelin")
        const entries = allTriggers()
        compare(entries.length, 1)
        const items = {}
        for (const item of entries[0].items)
            items[item.name] = item.position
        compare(items["Volume"], 7)
        compare(items["Test crowd"], undefined)
    }

    function test_blankTriggerName_data() {
        return [
            { tag: "empty", text: "", hint: "A trigger needs a name." },
            { tag: "only blanks", text: "   \t ", hint: "A trigger needs a name." },
            { tag: "another trigger's name", text: "Volume", hint: "There is already a trigger with this name." },
            { tag: "with blanks around it", text: "  Test hum  ", hint: "" }
        ]
    }
    function test_blankTriggerName(data) {
        verify(databaseLibrary.addDefaultTrigger("Test noise"))
        const page = window.pushPage("DefaultTriggerPageComponent")
        page.setName("Test noise")
        activePage("Edit default trigger")
        const field = findByName(page, "triggerName")
        field.forceActiveFocus()
        field.text = data.text
        field.textEdited()
        const hint = findByName(page, "triggerNameHint")
        compare(hint.visible, data.hint !== "")
        if (data.hint !== "")
            compare(hint.text, data.hint)
        keyClick(Qt.Key_Return)
        if (data.hint !== "") {
            compare(stackView.currentItem, page)
            verify(databaseLibrary.existsDefaultTrigger("Test noise"))
        } else {
            activePage("Tovelin")
            verify(databaseLibrary.existsDefaultTrigger("Test hum"))
        }
    }

    function test_readOnlyDatabase_data() {
        return [
            { tag: "new mood", page: "MoodPageComponent", existing: false, message: "Could not save mood data." },
            { tag: "changed mood", page: "MoodPageComponent", existing: true, message: "Could not save mood data." },
            { tag: "new trigger entry", page: "TriggerPageComponent", existing: false, message: "Could not save trigger" },
            { tag: "changed trigger entry", page: "TriggerPageComponent", existing: true, message: "Could not save trigger" }
        ]
    }
    function test_readOnlyDatabase(data) {
        const scaleId = databaseLibrary.addScale("Test sleep", 0)
        verify(scaleId > 0)
        const mood = data.page === "MoodPageComponent"
        let id = 0
        let page = null
        if (mood) {
            if (data.existing) {
                id = databaseLibrary.createMood(new Date(2024, 2, 5, 9, 0), 3, 40, 60, "before")
                verify(databaseLibrary.setMoodScales(id, [{ id: scaleId, value: 2 }]))
            }
            page = window.pushPage("MoodPageComponent")
            if (data.existing)
                page.update(id, 3, 40, 60, "before", 0, 2024, 3, 5, 9, 0)
            else
                page.insert(0)
            activePage("Mood")
            page.emotion = 1
            page.notes = "after"
            for (let i = 0; i < page.scalesModel.count; ++i)
                if (page.scalesModel.get(i).scaleId === scaleId)
                    page.scalesModel.setProperty(i, "value", 9)
        } else {
            if (data.existing)
                id = databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: 2 }], new Date(2024, 2, 5, 9, 0), -1, "before")
            page = window.pushPage("TriggerPageComponent")
            if (data.existing)
                page.update(0, Constants.parseJson(databaseLibrary.getTrigger(id), {}))
            else
                page.insert(0)
            activePage("Trigger")
            page.notes = "after"
            page.rowsModel.setProperty(0, "position", 9)
        }
        const before = mood ? JSON.stringify(allMoods()) : JSON.stringify(allTriggers())
        verify(testDataFolderLock.lock(), "the data folder could not be made read-only")
        pressSave()
        tryVerify(function() { return page.message.opened })
        compare(page.message.text, data.message)
        compare(stackView.currentItem, page)
        testDataFolderLock.unlock()
        // Nothing half-saved: the records are as they were.
        compare(mood ? JSON.stringify(allMoods()) : JSON.stringify(allTriggers()), before)
        page.message.close()
        // Nothing lost: what was entered is still there and saves once the disk allows it.
        compare(page.notes, "after")
        pressSave()
        activePage("Tovelin")
        if (mood) {
            const moods = allMoods()
            compare(moods.length, 1)
            const saved = Constants.parseJson(databaseLibrary.getMood(moods[0].id), {})
            compare(saved.notes, "after")
            compare(saved.emotion, 1)
            compare(saved.scales.filter(function(entry) { return entry.id === scaleId })[0].value, 9)
        } else {
            const entries = allTriggers()
            compare(entries.length, 1)
            compare(Constants.parseJson(databaseLibrary.getTrigger(entries[0].id), {}).notes, "after")
        }
    }

    function test_readOnlyRemove_data() {
        return [
            { tag: "mood", page: "MoodPageComponent", message: "Could not remove mood data." },
            { tag: "trigger entry", page: "TriggerPageComponent", message: "Could not remove trigger data." }
        ]
    }
    function test_readOnlyRemove(data) {
        let page = null
        if (data.page === "MoodPageComponent") {
            const id = databaseLibrary.createMood(new Date(2024, 2, 5, 9, 0), 3, 40, 60, "keep")
            page = window.pushPage("MoodPageComponent")
            page.update(id, 3, 40, 60, "keep", 0, 2024, 3, 5, 9, 0)
            activePage("Mood")
        } else {
            const entryId = databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: 2 }], new Date(2024, 2, 5, 9, 0), -1, "keep")
            page = window.pushPage("TriggerPageComponent")
            page.update(0, Constants.parseJson(databaseLibrary.getTrigger(entryId), {}))
            activePage("Trigger")
        }
        verify(testDataFolderLock.lock())
        page.removeQuestion.answered(true)
        tryVerify(function() { return page.message.opened })
        compare(page.message.text, data.message)
        compare(stackView.currentItem, page)
        testDataFolderLock.unlock()
        compare(data.page === "MoodPageComponent" ? allMoods().length : allTriggers().length, 1)
    }

    function test_readOnlyRename() {
        verify(databaseLibrary.addDefaultTrigger("Test noise"))
        const page = window.pushPage("DefaultTriggerPageComponent")
        page.setName("Test noise")
        activePage("Edit default trigger")
        page.name = "Test hum"
        verify(testDataFolderLock.lock())
        pressSave()
        tryVerify(function() { return page.message.opened })
        compare(page.message.text, "Could not save trigger.")
        testDataFolderLock.unlock()
        verify(databaseLibrary.existsDefaultTrigger("Test noise"))
        page.message.close()
        pressSave()
        activePage("Tovelin")
        verify(databaseLibrary.existsDefaultTrigger("Test hum"))
    }
}
