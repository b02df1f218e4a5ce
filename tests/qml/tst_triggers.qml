import QtQuick
import QtTest
import Constants
import "qrc:/qml/common/logic/Triggers.mjs" as Triggers

// Trigger entries and trigger names through their pages against the real
// profile database, and the averages the start page shows of them.
TestCase {
    id: testCase
    name: "Triggers"
    when: windowShown

    readonly property var builtIn: ["Activities", "Contacts", "Health", "Light", "Plan changes", "Volume"]
    property var window: null
    property var stackView: null
    property string seededPeriod: ""

    function initTestCase() {
        seededPeriod = Constants.g("trigger_statistics_back", "")
    }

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
        for (const entry of Constants.parseJson(databaseLibrary.getTriggers(2000), []))
            databaseLibrary.removeTrigger(entry.id)
        for (const trigger of Constants.parseJson(databaseLibrary.getDefaultTriggers(), []))
            if (builtIn.indexOf(trigger.name) < 0)
                databaseLibrary.removeDefaultTrigger(trigger.name)
        for (const name of builtIn)
            if (!databaseLibrary.existsDefaultTrigger(name))
                databaseLibrary.addDefaultTrigger(name)
        Constants.s("trigger_statistics_back", seededPeriod)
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

    function collectTexts(item, texts) {
        if (item.visible === false)
            return
        if (item.text !== undefined && typeof item.text === "string")
            texts.push(item.text)
        for (let i = 0; i < item.children.length; ++i)
            collectTexts(item.children[i], texts)
    }

    function positions(items) {
        const result = {}
        for (const item of items)
            result[item.name] = item.position
        return result
    }

    function rowOf(page, name) {
        for (let i = 0; i < page.rowsModel.count; ++i)
            if (page.rowsModel.get(i).name === name)
                return i
        return -1
    }

    function test_newEntryThroughTheStartPage() {
        Constants.s("trigger_statistics_back", "1")
        const triggers = window.pushPage("TriggersPageComponent")
        activePage("Triggers")
        const page = triggers.addTrigger()
        activePage("Trigger")
        compare(page.settedId, -1)
        compare(page.rowsModel.count, builtIn.length)
        for (let i = 0; i < page.rowsModel.count; ++i)
            compare(page.rowsModel.get(i).position, 0)
        verify(!findByName(page, "triggerRemove").visible)
        const volume = findByName(page, "intensity Volume")
        verify(volume !== null)
        volume.changed("Volume", 8)
        compare(volume.value, 8)
        findByName(page, "triggerNotes").forceActiveFocus()
        keyClick(Qt.Key_H)
        keyClick(Qt.Key_I)
        pressSave()
        activePage("Triggers")

        const now = new Date()
        const entries = Constants.parseJson(databaseLibrary.getTriggers(now.getFullYear(), now.getMonth() + 1), [])
        compare(entries.length, 1)
        compare(entries[0].notes, "hi")
        compare(entries[0].items.length, builtIn.length)
        const stored = positions(entries[0].items)
        compare(stored["Volume"], 8)
        compare(stored["Light"], 0)
        compare(triggers.monthsModel.count, 1)

        stackView.pop()
        activePage("Tovelin")
        compare(window.triggerStatisticsDays, 7)
        const averages = {}
        for (let i = 0; i < window.triggersModel.count; ++i)
            averages[window.triggersModel.get(i).name] = window.triggersModel.get(i).position
        compare(averages["Volume"], 8)
        // The card shows each trigger's translated name and its average.
        const dashboard = stackView.currentItem
        const rows = []
        collectTexts(dashboard, rows)
        verify(rows.indexOf("Volume:") >= 0, "no Volume row on the start page")
        verify(rows.indexOf("Average for the last 7 days") >= 0)
    }

    function test_averagesFollowThePeriod_data() {
        return [
            { tag: "today only", index: "0", days: 1, volume: 2 },
            { tag: "last 7 days", index: "1", days: 7, volume: 6 },
            { tag: "unknown index", index: "9", days: 7, volume: 6 }
        ]
    }
    function test_averagesFollowThePeriod(data) {
        verify(databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: 2 }], new Date()) > 0)
        verify(databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: 10 }],
                                                     new Date(Date.now() - 3 * 24 * 3600 * 1000)) > 0)
        Constants.s("trigger_statistics_back", data.index)
        window.refreshTriggersModel()
        compare(window.triggerStatisticsDays, data.days)
        compare(window.triggersModel.count, 1)
        compare(window.triggersModel.get(0).position, data.volume)
    }

    function test_editAndRemoveThroughTheMonth() {
        verify(databaseLibrary.addDefaultTrigger("Test smell"))
        const id = databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: 5 }, { name: "Light", position: 2 },
                                                          { name: "Test smell", position: 7 }],
                                                         new Date(2024, 2, 5, 14, 7), -1, "loud")
        verify(id > 0)
        verify(databaseLibrary.removeDefaultTrigger("Test smell"))

        const triggers = window.pushPage("TriggersPageComponent")
        activePage("Triggers")
        compare(triggers.monthsModel.count, 1)
        compare(triggers.monthsModel.get(0).year, 2024)
        compare(triggers.monthsModel.get(0).month, 3)
        const overview = triggers.openMonth(2024, 3)
        activePage("Overview")
        compare(overview.entriesModel.count, 1)
        compare(overview.entriesModel.get(0).time, "14:07")

        let page = overview.openEntry(id)
        activePage("Trigger")
        compare(page.settedId, id)
        compare(page.notes, "loud")
        compare(page.dateTime.settedHour, 14)
        compare(page.rowsModel.count, builtIn.length)
        compare(rowOf(page, "Test smell"), -1)
        compare(page.rowsModel.get(rowOf(page, "Volume")).position, 5)
        compare(page.rowsModel.get(rowOf(page, "Light")).position, 2)
        page.rowsModel.setProperty(rowOf(page, "Volume"), "position", 9)
        pressSave()
        activePage("Overview")
        compare(positions(Constants.parseJson(databaseLibrary.getTrigger(id), {}).items)["Volume"], 9)

        page = overview.openEntry(id)
        activePage("Trigger")
        findByName(page, "triggerRemove").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryVerify(function() { return page.removeQuestion.opened })
        page.removeQuestion.answered(true)
        activePage("Triggers")
        compare(databaseLibrary.getTrigger(id), "[]")
        compare(triggers.monthsModel.count, 0)
    }

    function test_backAsksOnlyForAChangedEntry() {
        const id = databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: 5 }], new Date(2024, 2, 5, 14, 7), -1, "")
        const overview = window.pushPage("TriggerOverviewPageComponent", { model: { year: 2024, month: 3 } })
        let page = overview.openEntry(id)
        activePage("Trigger")
        window.goBack()
        activePage("Overview")
        page = overview.openEntry(id)
        activePage("Trigger")
        page.rowsModel.setProperty(rowOf(page, "Volume"), "position", 6)
        window.goBack()
        tryCompare(window.discardQuestion, "opened", true)
        compare(stackView.currentItem, page)
        window.discardQuestion.keep()
        page.rowsModel.setProperty(rowOf(page, "Volume"), "position", 5)
        window.goBack()
        activePage("Overview")
        verify(!window.discardQuestion.opened)
        // An entry that could not be loaded holds nothing to lose.
        page = window.pushPage("TriggerPageComponent")
        page.update(0, [])
        tryVerify(function() { return page.message.opened })
        page.message.close()
        window.goBack()
        activePage("Overview")
    }

    function test_listReadsHalfAYearAtATime_data() {
        return [
            { tag: "the newest half year first", end: "2025-01-01", oldest: "2019-01-01", rows: 0, wanted: 6, reads: true },
            { tag: "a first screen is enough", end: "2024-07-01", oldest: "2019-01-01", rows: 6, wanted: 6, reads: false },
            { tag: "too few months read yet", end: "2024-07-01", oldest: "2019-01-01", rows: 5, wanted: 6, reads: true },
            { tag: "the rows shown come back", end: "2021-07-01", oldest: "2019-01-01", rows: 30, wanted: Triggers.rowsWanted(40), reads: true },
            { tag: "not beyond them", end: "2020-01-01", oldest: "2019-01-01", rows: 41, wanted: Triggers.rowsWanted(40), reads: false },
            { tag: "nothing before the oldest year", end: "2019-01-01", oldest: "2019-01-01", rows: 0, wanted: 6, reads: false }
        ]
    }
    function test_listReadsHalfAYearAtATime(data) {
        compare(Triggers.keepReading(data.end, data.oldest, data.rows, data.wanted), data.reads)
    }

    // A row's items go into two columns row by row, as a grid of two fills:
    // the first, third, ... item on the left.
    function test_itemColumns_data() {
        return [
            { tag: "even", items: [{ name: "A", position: 1 }, { name: "B", position: 2 }, { name: "C", position: 10 }, { name: "D", position: 0 }],
              columns: [{ names: ["[A]:", "[C]:"], values: "1\n10" }, { names: ["[B]:", "[D]:"], values: "2\n0" }] },
            { tag: "odd", items: [{ name: "A", position: 3 }, { name: "B", position: 4 }, { name: "C", position: 5 }],
              columns: [{ names: ["[A]:", "[C]:"], values: "3\n5" }, { names: ["[B]:"], values: "4" }] },
            { tag: "one", items: [{ name: "A", position: 7 }], columns: [{ names: ["[A]:"], values: "7" }] },
            { tag: "none", items: [], columns: [] },
            { tag: "no value", items: [{ name: "A" }, { name: "B", position: null }],
              columns: [{ names: ["[A]:"], values: "" }, { names: ["[B]:"], values: "" }] }
        ]
    }
    function test_itemColumns(data) {
        const columns = Triggers.itemColumns(data.items, function(name) { return "[" + name + "]" })
        compare(JSON.stringify(columns), JSON.stringify(data.columns))
    }

    // Each name is shortened on its own; before the row has a width, none is.
    function test_fittedNames_data() {
        return [
            { tag: "laid out", width: 3, text: "Abc\nDef\nGhi" },
            { tag: "not laid out yet", width: 0, text: "Abcdef\nDefghi\nGhi" }
        ]
    }
    function test_fittedNames(data) {
        const shortened = Triggers.fittedNames(["Abcdef", "Defghi", "Ghi"], data.width,
                                              function(name, width) { return name.slice(0, width) })
        compare(shortened, data.text)
    }

    function test_steps_data() {
        return [
            { tag: "December", newest: "2024-12-03", first: "2024-07-01", end: "2025-01-01", before: "2024-01-01" },
            { tag: "June", newest: "2024-06-30", first: "2024-01-01", end: "2024-07-01", before: "2023-07-01" },
            { tag: "January", newest: "2024-01-01", first: "2023-08-01", end: "2024-02-01", before: "2023-02-01" },
            { tag: "March", newest: "2000-03-15", first: "1999-10-01", end: "2000-04-01", before: "1999-04-01" }
        ]
    }
    function test_steps(data) {
        const step = Triggers.firstStep(data.newest)
        compare(step.first, data.first)
        compare(step.end, data.end)
        compare(Triggers.stepBefore(step.first).first, data.before)
        compare(Triggers.stepBefore(step.first).end, data.first)
    }

    function test_olderYearsComeWhenScrolledTo() {
        for (let month = 0; month < 12; ++month)
            verify(databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: month % 11 }],
                                                         new Date(2024, month, 3, 9, 0), -1, "") > 0)
        for (const year of [2023, 2021, 2019])
            verify(databaseLibrary.createOrUpdateTrigger([{ name: "Light", position: 4 }], new Date(year, 5, 1, 9, 0), -1, "") > 0)
        const triggers = window.pushPage("TriggersPageComponent")
        // The first step is built with the page; the rest only as the screen needs it.
        compare(triggers.monthsModel.count, Triggers.MONTHS_PER_STEP)
        compare(triggers.monthsModel.get(0).month, 12)
        activePage("Triggers")
        const view = triggers.flickable
        // A screen and a half of rows, no more, until the list is scrolled.
        tryVerify(function() { return view.contentHeight > 2 * view.height })
        verify(triggers.monthsModel.count < 15)
        view.contentY = view.contentHeight - view.height
        tryVerify(function() { view.contentY = Math.max(0, view.contentHeight - view.height); return triggers.monthsModel.count === 15 })
        compare(triggers.monthsModel.get(14).year, 2019)
        // Half years read one after the other make one section per year.
        const headings = []
        for (let i = 0; i < triggers.monthsModel.count; ++i) {
            const row = triggers.monthsModel.get(i)
            if (row.firstInSection)
                headings.push(row.year)
            compare(row.lastInSection, i === triggers.monthsModel.count - 1 || triggers.monthsModel.get(i + 1).year !== row.year)
        }
        compare(headings, [2024, 2023, 2021, 2019])
        // Back from a month, the years shown stay.
        triggers.openMonth(2024, 1)
        activePage("Overview")
        window.goBack()
        activePage("Triggers")
        compare(triggers.monthsModel.count, 15)
    }

    // Before the page is first drawn only the rows that reach into the window are
    // built; the ones below it follow at once after, and the list reads no more meanwhile.
    function test_firstScreenIsBuiltFirst() {
        for (let month = 0; month < 12; ++month)
            verify(databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: 3 }, { name: "Light", position: 5 },
                                                          { name: "Health", position: 1 }],
                                                         new Date(2024, month, 3, 9, 0), -1, "") > 0)
        const triggers = window.pushPage("TriggersPageComponent")
        compare(triggers.monthsModel.count, Triggers.MONTHS_PER_STEP)
        const built = function() {
            let count = 0
            for (let i = 0; i < triggers.monthsModel.count; ++i)
                if (triggers.monthsModel.get(i).built)
                    ++count
            return count
        }
        verify(built() > 0 && built() < Triggers.MONTHS_PER_STEP, "built before the first frame: " + built())
        for (let i = 0; i < built(); ++i)
            verify(triggers.monthsModel.get(i).built, "row " + i + " is built in order")
        tryVerify(function() { return built() === triggers.monthsModel.count })
        activePage("Triggers")
        const view = triggers.flickable
        tryVerify(function() { return view.contentHeight > view.height })
    }

    function test_missingEntry() {
        const overview = window.pushPage("TriggerOverviewPageComponent", { model: { year: 2024, month: 1 } })
        compare(overview.openEntry(987654), null)
        tryVerify(function() { return overview.message.opened })
        compare(overview.message.text, "Could not load trigger")
        overview.message.close()

        const page = window.pushPage("TriggerPageComponent")
        activePage("Trigger")
        compare(page.update(0, Constants.parseJson("[]", {})), false)
        verify(page.loadFailed)
        compare(page.message.text, "Could not load trigger")
        verify(!stackView.actionToolButton.visible)
        page.save()
        compare(Constants.parseJson(databaseLibrary.getTriggers(2000), []).length, 0)
    }

    function test_failedSaveKeepsThePage() {
        verify(databaseLibrary.addDefaultTrigger("Test crowd"))
        const page = window.pushPage("TriggerPageComponent")
        page.insert(0)
        activePage("Trigger")
        page.rowsModel.setProperty(rowOf(page, "Test crowd"), "position", 4)
        // The database refuses every write, as on a read-only disk.
        verify(testDataFolderLock.lock())
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"saved\" }", testCase)
        spy.target = page
        pressSave()
        testDataFolderLock.unlock()
        compare(spy.count, 1)
        compare(spy.signalArguments[0][2], "insert")
        compare(spy.signalArguments[0][3], true)
        tryVerify(function() { return page.message.opened })
        compare(page.message.text, "Could not save trigger")
        compare(stackView.currentItem, page)
        compare(page.settedId, -1)
        compare(Constants.parseJson(databaseLibrary.getTriggers(2000), []).length, 0)
    }

    function test_defaultTriggerSaveButton_data() {
        return [
            { tag: "own name", text: "Test noise", offered: true },
            { tag: "another trigger's name", text: "Volume", offered: false },
            { tag: "empty", text: "", offered: false },
            { tag: "only blanks", text: "   ", offered: false },
            { tag: "new name", text: "Test hum", offered: true }
        ]
    }
    function test_defaultTriggerSaveButton(data) {
        verify(databaseLibrary.addDefaultTrigger("Test noise"))
        const page = window.pushPage("DefaultTriggerPageComponent")
        page.setName("Test noise")
        activePage("Edit default trigger")
        compare(findByName(page, "triggerName").text, "Test noise")
        page.name = data.text
        tryCompare(stackView.actionToolButton, "visible", data.offered)
    }

    function test_renameAndRemoveDefaultTrigger() {
        verify(databaseLibrary.addDefaultTrigger("Test noise"))
        verify(databaseLibrary.createOrUpdateTrigger([{ name: "Test noise", position: 3 }], new Date()) > 0)
        let page = window.pushPage("DefaultTriggerPageComponent")
        page.setName("Test noise")
        activePage("Edit default trigger")
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"saved\" }", testCase)
        spy.target = page
        const field = findByName(page, "triggerName")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_H)
        keyClick(Qt.Key_U)
        keyClick(Qt.Key_M)
        compare(page.name, "hum")
        keyClick(Qt.Key_Return)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "hum")
        compare(spy.signalArguments[0][1], "Test noise")
        activePage("Tovelin")
        verify(databaseLibrary.existsDefaultTrigger("hum"))
        verify(!databaseLibrary.existsDefaultTrigger("Test noise"))
        compare(Constants.parseJson(databaseLibrary.getTriggers(2000), [])[0].items[0].name, "hum")

        page = window.pushPage("DefaultTriggerPageComponent")
        page.setName("hum")
        activePage("Edit default trigger")
        page.removeQuestion.answered(true)
        activePage("Tovelin")
        verify(!databaseLibrary.existsDefaultTrigger("hum"))
        compare(Constants.parseJson(databaseLibrary.getTriggers(2000), []).length, 0)
    }
}
