import QtQuick
import QtTest
import Constants

// The calendar, the day page and the week strip against the real profile
// database: what was recorded is coloured, said and opened.
TestCase {
    id: testCase
    name: "Calendar"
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
        for (const year of [2023, 2024, 2025, new Date().getFullYear()]) {
            for (const mood of Constants.parseJson(databaseLibrary.getMoods(year), []))
                databaseLibrary.removeMood(mood.id)
            for (const entry of Constants.parseJson(databaseLibrary.getTriggers(year), []))
                databaseLibrary.removeTrigger(entry.id)
        }
        for (const routine of Constants.parseJson(databaseLibrary.getRoutines("2024-03-09"), []))
            if (String(routine.name).indexOf("Test ") === 0)
                databaseLibrary.removeRoutine(routine.id)
        for (const activity of Constants.parseJson(databaseLibrary.getActivities("2024-03-05"), []))
            databaseLibrary.removeActivity(activity.id)
        databaseLibrary.removeConfiguration("show.emotions_text")
    }

    function activePage(headline) {
        tryVerify(function() { return stackView.currentItem !== null && stackView.currentItem.headline === headline
                               && !stackView.busy }, 3000,
                  "page " + headline + " is not active")
        return stackView.currentItem
    }

    function cell(page, day) {
        const grid = findByName(page, "calendarGrid")
        for (let i = 0; i < grid.children.length; ++i)
            if (grid.children[i].day === day)
                return grid.children[i]
        return null
    }

    function openCalendar(year, month) {
        const more = window.pushPage("MorePageComponent", { window: window })
        verify(more !== null)
        const page = window.pushPage("CalendarPageComponent")
        activePage("Calendar")
        if (year !== undefined)
            page.showMonth(year, month)
        // A new month's cells are laid out with the next frame.
        const grid = findByName(page, "calendarGrid")
        tryVerify(function() { return cell(page, Constants.isoDay(new Date(page.shownYear, page.shownMonth - 1, 1))).height >= 40 })
        return page
    }

    // 2024-03: a very good day with triggers, a bad day, a day with triggers only.
    function recordMarch() {
        verify(databaseLibrary.createMood(new Date(2024, 2, 5, 9, 15), 0, 70, 30, "slept well") > 0)
        verify(databaseLibrary.createMood(new Date(2024, 2, 5, 20, 0), 1, 50, 40, "") > 0)
        verify(databaseLibrary.createMood(new Date(2024, 2, 12, 8, 0), 4, 10, 90, "") > 0)
        verify(databaseLibrary.createOrUpdateTrigger([{ name: "Volume", position: 8 }, { name: "Light", position: 3 }],
                                                     new Date(2024, 2, 5, 11, 30), -1, "loud bus") > 0)
        verify(databaseLibrary.createOrUpdateTrigger([{ name: "Light", position: 2 }], new Date(2024, 2, 20, 18, 0), -1, "") > 0)
    }

    function test_monthColoursAndSpokenNames_data() {
        return [
            { tag: "good day with triggers", day: "2024-03-05", wellbeing: 87.5, spoken: "well-being 88 %, triggers tracked", triggers: true },
            { tag: "bad day", day: "2024-03-12", wellbeing: 0, spoken: "well-being 0 %", triggers: false },
            { tag: "triggers only", day: "2024-03-20", wellbeing: null, spoken: "no entry, triggers tracked", triggers: true },
            { tag: "nothing", day: "2024-03-21", wellbeing: null, spoken: "no entry", triggers: false }
        ]
    }
    function test_monthColoursAndSpokenNames(data) {
        recordMarch()
        const page = openCalendar(2024, 3)
        compare(findByName(page, "calendarTitle").text, "March 2024")
        const dayCell = cell(page, data.day)
        verify(dayCell !== null)
        compare(dayCell.wellbeingColor, data.wellbeing === null ? "" : Constants.wellbeingDayColor(data.wellbeing))
        compare(dayCell.triggers, data.triggers)
        compare(dayCell.isToday, false)
        const longDate = Constants.parseDay(data.day).toLocaleDateString(Qt.locale(), Locale.LongFormat)
        compare(dayCell.spokenName, longDate + ", " + data.spoken)
    }

    function test_blanksBeforeTheFirst_data() {
        return [
            { tag: "starts on a Monday", year: 2024, month: 1, blanks: 0 },
            { tag: "starts on a Sunday", year: 2024, month: 9, blanks: 6 },
            { tag: "starts on a Thursday", year: 2024, month: 2, blanks: 3 }
        ]
    }
    function test_blanksBeforeTheFirst(data) {
        const page = openCalendar(data.year, data.month)
        const grid = findByName(page, "calendarGrid")
        let blanks = 0
        let days = 0
        for (let i = 0; i < grid.children.length; ++i) {
            const child = grid.children[i]
            if (child.day === undefined || !child.visible)
                continue
            if (child.day === "") {
                verify(days === 0, "a blank after the 1st")
                verify(!child.enabled)
                ++blanks
            } else {
                ++days
            }
        }
        compare(blanks, data.blanks)
        compare(days, new Date(data.year, data.month, 0).getDate())
    }

    function test_monthNavigation() {
        const page = openCalendar()
        const now = new Date()
        const next = findByName(page, "nextMonth")
        const previous = findByName(page, "previousMonth")
        compare(next.enabled, false)
        const today = cell(page, Constants.isoDay(now))
        verify(today.isToday)
        mouseClick(previous)
        const before = new Date(now.getFullYear(), now.getMonth() - 1, 1)
        compare(page.shownMonth, before.getMonth() + 1)
        compare(page.shownYear, before.getFullYear())
        compare(findByName(page, "calendarTitle").text, Constants.getMonthName(before.getMonth() + 1) + " " + before.getFullYear())
        verify(next.enabled)
        compare(cell(page, Constants.isoDay(now)), null)
        next.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(page.shownMonth, now.getMonth() + 1)
        compare(next.enabled, false)
        page.moveMonth(1)
        compare(page.shownMonth, now.getMonth() + 1)
    }

    function test_keyboardInTheGrid() {
        recordMarch()
        const page = openCalendar(2024, 3)
        const first = cell(page, "2024-03-01")
        // Only one day of the month is on the Tab path.
        compare(first.focusPolicy, Qt.StrongFocus)
        compare(cell(page, "2024-03-02").focusPolicy, Qt.ClickFocus)
        findByName(page, "previousMonth").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        verify(first.activeFocus, "Tab reaches the first day")
        keyClick(Qt.Key_Right)
        verify(cell(page, "2024-03-02").activeFocus)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        verify(first.activeFocus, "the 1st stays where it is")
        keyClick(Qt.Key_Down)
        verify(cell(page, "2024-03-08").activeFocus)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        verify(cell(page, "2024-03-05").activeFocus)
        // Page keys change the month and keep the focus in the grid, on the 1st.
        keyClick(Qt.Key_PageDown)
        compare(page.shownMonth, 4)
        verify(cell(page, "2024-04-01").activeFocus)
        keyClick(Qt.Key_PageUp)
        keyClick(Qt.Key_PageUp)
        compare(page.shownMonth, 2)
        verify(cell(page, "2024-02-01").activeFocus)
        keyClick(Qt.Key_PageDown)
        compare(page.shownMonth, 3)
        for (let i = 0; i < 4; ++i)
            keyClick(Qt.Key_Right)
        verify(cell(page, "2024-03-05").activeFocus)
        keyClick(Qt.Key_Return)
        const dayPage = activePage(Constants.formatDay("2024-03-05"))
        compare(dayPage.day, "2024-03-05")
    }

    function test_dayPageShowsEverything() {
        recordMarch()
        verify(databaseLibrary.addActivity("2024-03-05", "Walk", 2, "10:00") > 0)
        const shopping = databaseLibrary.addActivity("2024-03-05", "Shopping", 3)
        verify(databaseLibrary.setActivityDone(shopping, true))
        const page = openCalendar(2024, 3)
        mouseClick(cell(page, "2024-03-05"))
        const dayPage = activePage(Constants.formatDay("2024-03-05"))
        verify(!findByName(dayPage, "dayEmpty").visible)
        compare(dayPage.moods.length, 2)
        compare(dayPage.moodLine(dayPage.moods[0]), "09:15  Very good  ·  Energy 70\u00a0%  ·  Stress 30\u00a0%")
        compare(dayPage.moodLine(dayPage.moods[1]), "20:00  Good  ·  Energy 50\u00a0%  ·  Stress 40\u00a0%")
        compare(dayPage.triggerValues.length, 2)
        compare(dayPage.triggerValues[0].name, "Volume")
        compare(dayPage.triggerNotes, ["loud bus"])
        compare(dayPage.triggerEntries.length, 1)
        compare(dayPage.activities.length, 2)
        verify(findByName(dayPage, "dayActivities").visible)
        verify(!findByName(dayPage, "dayRoutines").visible)
    }

    function test_onlyARoutineStep() {
        const routine = databaseLibrary.addRoutine("Test morning")
        const step = databaseLibrary.addRoutineStep(routine, "Brush teeth")
        verify(databaseLibrary.setRoutineStepDone(step, "2024-03-09", true))
        const dayPage = window.pushPage("DayPageComponent", { day: "2024-03-09" })
        activePage(Constants.formatDay("2024-03-09"))
        verify(findByName(dayPage, "dayEmpty").visible)
        // The singular comes from the English plural forms of the translations.
        verify(findByName(dayPage, "dayRoutines").text.indexOf("Routines: 1 step") === 0)
        verify(!findByName(dayPage, "dayMoods").visible)
        verify(!findByName(dayPage, "dayTriggers").visible)
    }

    function test_linksIntoTheDaysRecords() {
        recordMarch()
        const calendar = openCalendar(2024, 3)
        mouseClick(cell(calendar, "2024-03-05"))
        const dayPage = activePage(Constants.formatDay("2024-03-05"))
        const moodId = Number(dayPage.moods[0].id)
        let moodPage = dayPage.openMood(moodId)
        activePage("Mood")
        compare(moodPage.settedId, moodId)
        compare(moodPage.notes, "slept well")
        compare(moodPage.dateTime.settedHour, 9)
        moodPage.removeQuestion.answered(true)
        activePage(Constants.formatDay("2024-03-05"))
        // Read again on return: the removed check-in is gone.
        compare(dayPage.moods.length, 1)

        const triggerPage = dayPage.openTrigger(dayPage.triggerEntries[0].id)
        activePage("Trigger")
        compare(triggerPage.settedId, dayPage.triggerEntries[0].id)
        compare(triggerPage.notes, "loud bus")
        stackView.pop()
        activePage(Constants.formatDay("2024-03-05"))
        stackView.pop()
        activePage("Calendar")
        // The month is read again too: the day's well-being is now that of the one left.
        compare(cell(calendar, "2024-03-05").wellbeingColor, Constants.wellbeingDayColor(75))
    }

    function test_missingRecordFromTheDay() {
        const dayPage = window.pushPage("DayPageComponent", { day: "2024-03-05" })
        activePage(Constants.formatDay("2024-03-05"))
        compare(dayPage.openMood(987654), null)
        tryVerify(function() { return dayPage.message.opened })
        compare(dayPage.message.text, "Could not load mood data.")
        dayPage.message.close()
        compare(dayPage.openTrigger(987654), null)
        compare(dayPage.message.text, "Could not load trigger")
        compare(stackView.currentItem, dayPage)
    }

    function test_notesAreShownAsTyped() {
        verify(databaseLibrary.createMood(new Date(2024, 2, 5, 9, 15), 2, 50, 50, "<b>bold</b> مرحبا 🙂") > 0)
        const dayPage = window.pushPage("DayPageComponent", { day: "2024-03-05" })
        activePage(Constants.formatDay("2024-03-05"))
        compare(dayPage.moods[0].notes, "<b>bold</b> مرحبا 🙂")
    }

    function test_longNotesAreShortForScreenReaders() {
        let notes = ""
        while (notes.length < 100000)
            notes += "Too loud, too bright. "
        verify(databaseLibrary.createMood(new Date(2024, 2, 5, 9, 15), 2, 50, 50, notes) > 0)
        const dayPage = window.pushPage("DayPageComponent", { day: "2024-03-05" })
        activePage(Constants.formatDay("2024-03-05"))
        const moods = findByName(dayPage, "dayMoods")
        let row = null
        const search = function(item) {
            if (item.spokenText !== undefined && item.spokenText.indexOf("09:15") === 0)
                row = item
            for (let i = 0; i < item.children.length; ++i)
                search(item.children[i])
        }
        search(moods)
        verify(row !== null)
        verify(row.spokenText.length < 400, "spoken name of " + row.spokenText.length + " characters")
        compare(dayPage.moods[0].notes.length, notes.length)
    }

    function test_weekStrip_data() {
        return [
            { tag: "across a year end", from: "2024-12-30", mood: new Date(2025, 0, 1, 10, 0), day: "2025-01-01", index: 2 },
            { tag: "inside a month", from: "2024-03-04", mood: new Date(2024, 2, 10, 10, 0), day: "2024-03-10", index: 6 }
        ]
    }
    function test_weekStrip(data) {
        verify(databaseLibrary.createMood(data.mood, 1, 50, 50, "") > 0)
        const component = Qt.createComponent("qrc:/qml/gui/WeekStrip.qml")
        verify(component.status === Component.Ready, component.errorString())
        const strip = createTemporaryObject(component, testCase, { width: 300, fromDay: data.from })
        compare(strip.weekDays.length, 7)
        compare(strip.weekDays[data.index], data.day)
        compare(Object.keys(strip.days), [data.day])
        compare(strip.days[data.day].wellbeing, 75)
        for (const year of [2024, 2025])
            for (const mood of Constants.parseJson(databaseLibrary.getMoods(year), []))
                databaseLibrary.removeMood(mood.id)
    }
}
