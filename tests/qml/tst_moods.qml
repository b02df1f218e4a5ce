import QtQuick
import QtTest
import Constants

// Check-ins through their pages against the real profile database: create,
// read back, change and remove, as a person would.
TestCase {
    id: testCase
    name: "Moods"
    when: windowShown

    property var window: null
    property var stackView: null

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
        for (const mood of Constants.parseJson(databaseLibrary.getMoods(0), []))
            databaseLibrary.removeMood(mood.id)
        for (const year of [2023, 2024, 2025])
            for (const mood of Constants.parseJson(databaseLibrary.getMoods(year), []))
                databaseLibrary.removeMood(mood.id)
        for (const scale of Constants.parseJson(databaseLibrary.getScales(false), []))
            if (scale.name.indexOf("Test ") === 0)
                databaseLibrary.removeScale(scale.id)
        databaseLibrary.removeConfiguration("show.emotions_text")
    }

    function activePage(headline) {
        tryVerify(function() { return stackView.currentItem !== null && stackView.currentItem.headline === headline
                               && !stackView.busy }, 3000,
                  "page " + headline + " is not active")
        return stackView.currentItem
    }

    function pressSave() {
        const button = stackView.actionToolButton
        tryVerify(function() { return button.visible })
        button.clicked()
    }

    function test_quickCheckIn_data() {
        return [
            { tag: "no mood yet", last: null, emotion: -1, expected: { emotion: 0, energy: 50, stress: 50 } },
            { tag: "last mood's energy and stress", last: [3, 20, 80], emotion: -1, expected: { emotion: 0, energy: 20, stress: 80 } },
            { tag: "chosen face", last: [3, 40, 60], emotion: 2, expected: { emotion: 2, energy: 40, stress: 60 } }
        ]
    }
    function test_quickCheckIn(data) {
        if (data.last !== null)
            verify(databaseLibrary.createMood(new Date(2024, 5, 1, 10, 0), data.last[0], data.last[1], data.last[2], "") > 0)
        window.quickCheckIn(data.emotion)
        const page = activePage("Mood")
        compare(page.settedId, 0)
        compare(page.emotion, data.expected.emotion)
        compare(page.energy, data.expected.energy)
        compare(page.stress, data.expected.stress)
        compare(page.dateTime.settedDate.getSeconds(), 0)
        compare(findByName(page, "moodRemove").visible, false)
    }

    function test_chosenSmileyIsLarger() {
        window.quickCheckIn(3)
        const page = activePage("Mood")
        const faces = findByName(page, "moodSmileys").children[0].children
        tryVerify(function() { return faces[3].width === 60 && faces[0].width === 45 })
        page.emotion = 1
        tryVerify(function() { return faces[1].width === 60 && faces[3].width === 45 })
    }

    function test_checkInAction() {
        window.handleAction("checkin/1")
        const page = activePage("Mood")
        compare(page.emotion, 1)
        compare(stackView.depth, 2)
    }

    // The prefilled values of a quick check-in are nobody's entry; what is changed after is.
    function test_backAsksOnlyForAChangedCheckIn_data() {
        return [
            { tag: "as opened", change: function(page) {}, asks: false },
            { tag: "another face", change: function(page) { page.emotion = 4 }, asks: true },
            { tag: "a note", change: function(page) { page.notes = "noisy" }, asks: true },
            { tag: "another day", change: function(page) { page.dateTime.setDateTime(0, new Date(2024, 0, 2, 8, 0)) }, asks: true },
            { tag: "energy there and back", change: function(page) { page.energy = 90; page.energy = 20 }, asks: false }
        ]
    }
    function test_backAsksOnlyForAChangedCheckIn(data) {
        verify(databaseLibrary.createMood(new Date(2024, 5, 1, 10, 0), 3, 20, 80, "") > 0)
        window.quickCheckIn(2)
        const page = activePage("Mood")
        data.change(page)
        window.goBack()
        if (!data.asks) {
            compare(stackView.depth, 1)
            return
        }
        compare(stackView.depth, 2)
        tryCompare(window.discardQuestion, "opened", true)
        window.discardQuestion.keep()
        tryCompare(window.discardQuestion, "visible", false)
        compare(stackView.currentItem, page)
        window.goBack()
        tryCompare(window.discardQuestion, "opened", true)
        window.discardQuestion.discard()
        compare(stackView.depth, 1)
    }

    function test_newMoodDefaults() {
        const page = window.pushPage("MoodPageComponent")
        page.insert(databaseLibrary.getMoodsOldestYear())
        compare(page.emotion, 0)
        compare(page.energy, 100)
        compare(page.stress, 0)
        compare(page.notes, "")
        verify(Math.abs(page.dateTime.settedDate.getTime() - Date.now()) < 61000)
    }

    function test_createThroughTheSaveButton() {
        const scaleId = databaseLibrary.addScale("Test sleep", 0)
        const yesNoId = databaseLibrary.addScale("Test pain", 1)
        verify(scaleId > 0 && yesNoId > 0)
        window.quickCheckIn(1)
        const page = activePage("Mood")
        let sleepRow = -1
        let painRow = -1
        for (let i = 0; i < page.scalesModel.count; ++i) {
            if (page.scalesModel.get(i).scaleId === scaleId)
                sleepRow = i
            if (page.scalesModel.get(i).scaleId === yesNoId)
                painRow = i
        }
        verify(sleepRow >= 0 && painRow >= 0)
        compare(page.scalesModel.get(sleepRow).value, 5)
        compare(page.scalesModel.get(painRow).value, 0)
        findByName(page, "energySlider").chosen(70)
        findByName(page, "stressSlider").chosen(30)
        page.scalesModel.setProperty(sleepRow, "value", 7)
        page.scalesModel.setProperty(painRow, "value", 1)
        const notes = findByName(page, "moodNotes")
        notes.forceActiveFocus()
        keyClick(Qt.Key_O)
        keyClick(Qt.Key_K)
        page.dateTime.update(0, 2025, 3, 14, 9, 45)
        pressSave()
        tryCompare(stackView, "depth", 1)

        const mood = Constants.parseJson(databaseLibrary.getLastMood(), {})
        compare(mood.emotion, 1)
        compare(mood.energy, 70)
        compare(mood.stress, 30)
        compare(mood.notes, "ok")
        compare(mood.stamp, "2025-03-14T09:45:00")
        const values = {}
        for (const entry of mood.scales)
            values[entry.id] = entry.value
        compare(values[scaleId], 7)
        compare(values[yesNoId], 1)
    }

    function test_editAndRemoveThroughTheMonth() {
        const scaleId = databaseLibrary.addScale("Test focus", 0)
        const id = databaseLibrary.createMood(new Date(2024, 2, 5, 14, 7), 3, 40, 60, "tired")
        verify(id > 0)
        verify(databaseLibrary.setMoodScales(id, [{ id: scaleId, value: 2 }]))
        verify(databaseLibrary.updateScale(scaleId, "Test focus", 0, false))
        verify(databaseLibrary.createMood(new Date(2023, 11, 24, 8, 0), 0, 90, 10, "") > 0)

        const moods = window.pushPage("MoodsPageComponent")
        activePage("Moods")
        compare(moods.monthsModel.count, 2)
        compare(moods.monthsModel.get(0).year, 2024)
        compare(moods.monthsModel.get(0).month, 3)
        compare(moods.monthsModel.get(0).firstInSection, true)
        compare(moods.monthsModel.get(1).year, 2023)
        compare(moods.monthsModel.get(1).firstInSection, true)

        const overview = moods.openMonth(2024, 3)
        activePage("Overview")
        compare(overview.moodsModel.count, 1)
        compare(overview.moodsModel.get(0).time, "14:07")

        let page = overview.openMood(id)
        activePage("Mood")
        compare(page.settedId, id)
        compare(page.emotion, 3)
        compare(page.energy, 40)
        compare(page.stress, 60)
        compare(page.notes, "tired")
        compare(page.dateTime.settedHour, 14)
        compare(page.dateTime.settedMinute, 7)
        compare(page.dateTime.settedDay, 5)
        // The inactive scale stays because this check-in has a value for it.
        let focusRow = -1
        for (let i = 0; i < page.scalesModel.count; ++i)
            if (page.scalesModel.get(i).scaleId === scaleId)
                focusRow = i
        verify(focusRow >= 0)
        compare(page.scalesModel.get(focusRow).value, 2)
        verify(findByName(page, "moodRemove").visible)
        findByName(page, "stressSlider").chosen(20)
        pressSave()
        activePage("Overview")
        compare(Constants.parseJson(databaseLibrary.getMood(id), {}).stress, 20)
        compare(Constants.parseJson(databaseLibrary.getMoods(2024, 3), []).length, 1)

        page = overview.openMood(id)
        activePage("Mood")
        // Below the fold of the small window: reach it as a keyboard user does.
        findByName(page, "moodRemove").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        const question = page.removeQuestion
        tryVerify(function() { return question.opened })
        question.answered(true)
        // The month is empty now: the overview leaves and the month is gone.
        activePage("Moods")
        compare(databaseLibrary.getMood(id), "{}")
        compare(moods.monthsModel.count, 1)
        compare(moods.monthsModel.get(0).year, 2023)
    }

    function test_inactiveScaleHiddenOnANewMood() {
        const scaleId = databaseLibrary.addScale("Test hidden", 0)
        verify(databaseLibrary.updateScale(scaleId, "Test hidden", 0, false))
        const page = window.pushPage("MoodPageComponent")
        page.insert(0)
        for (let i = 0; i < page.scalesModel.count; ++i)
            verify(page.scalesModel.get(i).scaleId !== scaleId)
    }

    function test_scaleRemovedWhileOpen() {
        const scaleId = databaseLibrary.addScale("Test gone", 0)
        window.quickCheckIn(2)
        const page = activePage("Mood")
        verify(databaseLibrary.removeScale(scaleId))
        pressSave()
        tryCompare(stackView, "depth", 1)
        const mood = Constants.parseJson(databaseLibrary.getLastMood(), {})
        compare(mood.emotion, 2)
        for (const entry of mood.scales)
            verify(entry.id !== scaleId)
    }

    function test_wordList() {
        Constants.s("show.emotions_text", "1")
        const page = window.pushPage("MoodPageComponent")
        page.insert(0)
        const words = findByName(page, "moodWords")
        const smileys = findByName(page, "moodSmileys")
        verify(words.visible)
        verify(!smileys.visible)
        words.activated(3)
        compare(page.emotion, 3)
        compare(smileys.selection, 3)
        page.emotion = 1
        compare(words.currentIndex, 1)
    }

    function test_dayStepsStopAtToday() {
        const page = window.pushPage("MoodPageComponent")
        page.insert(0)
        const chooser = page.dateTime
        verify(!chooser.canStepForward)
        chooser.stepDay(1)
        compare(chooser.dayKind, 0)
        chooser.stepDay(-1)
        compare(chooser.dayKind, 1)
        verify(chooser.canStepForward)
        chooser.stepDay(1)
        compare(chooser.dayKind, 0)
        verify(!chooser.canStepForward)
    }
}
