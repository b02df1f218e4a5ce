import QtQuick
import QtQuick.Controls
import QtTest
import Constants

// The energy plan page and its settings against a real profile database.
TestCase {
    id: testCase
    name: "EnergyPlanPage"
    when: windowShown

    // A day of its own, far from today, so that no mood adapts its budget.
    readonly property var testDay: new Date(2031, 0, 15)
    readonly property string testDayString: "2031-01-15"
    readonly property string nextDayString: "2031-01-16"
    readonly property var preferenceKeys: ["energy.budget", "energy.adapt_to_mood", "plan.recovery",
        "plan.recovery_threshold", "plan.recovery_minutes", "plan.recovery_dismissed." + testDayString,
        "plan.warnings", "plan.warning_minutes"]

    property var window: null
    property var stackView: null
    property var page: null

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

    function findNamed(item, name) {
        const found = findChild(item, name)
        verify(found !== null, "no " + name)
        return found
    }

    // The page builds its menu and dialogs when first needed.
    function isOpened(name) {
        const popup = findChild(page, name)
        return popup !== null && popup.opened
    }
    function openedPopup(name) {
        tryVerify(function() { return isOpened(name) }, 5000, name + " did not open")
        return findChild(page, name)
    }

    // As a screen reader presses: after Tab has reached the control.
    function press(item) {
        item.forceActiveFocus(Qt.TabFocusReason)
        verify(item.enabled, "pressed while disabled")
        verify(item.visible, "pressed while hidden")
        item.clicked()
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function waitForPage(objectName) {
        tryVerify(function() {
            const current = stackView.currentItem
            return current !== null && current.objectName === objectName && current.StackView.status === StackView.Active
        })
        return stackView.currentItem
    }

    function activitiesOf(day) {
        return Constants.parseJson(databaseLibrary.getActivities(day), [])
    }

    function removeActivitiesOf(day) {
        for (const activity of activitiesOf(day))
            databaseLibrary.removeActivity(activity.id)
    }

    function templateButton(label) {
        const button = findWhere(page, function(item) { return item.text === label && item.objectName.indexOf("template") === 0 })
        verify(button !== null, "no template " + label)
        return button
    }

    function showTestDay() {
        page.day = testDay
        page.refresh()
        compare(page.dayString, testDayString)
        compare(page.isToday, false)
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
        window.requestActivate()
        tryCompare(window, "active", true)
        window.openTab(2)
        page = waitForPage("energyPlanPage")
        // A new window takes the keyboard only once it has settled.
        tryVerify(function() { stackView.forceActiveFocus(); return stackView.activeFocus })
    }

    function cleanup() {
        for (const day of [testDayString, nextDayString, Constants.isoDay(new Date()),
                           Constants.isoDay(Constants.addDays(new Date(), 1))])
            removeActivitiesOf(day)
        for (const mood of Constants.parseJson(databaseLibrary.getMoods(), []))
            databaseLibrary.removeMood(mood.id)
        for (const key of preferenceKeys)
            databaseLibrary.removeConfiguration(key)
        databaseLibrary.removeActivityTemplate("Choir practice")
        databaseLibrary.removeActivityTemplate("Choir")
    }

    function test_planTabShowsTheRootPage() {
        compare(page.headline, "Energy plan")
        compare(stackView.depth, 1)
        compare(page.isToday, true)
        compare(page.budget, 12)
        verify(page.templates.length > 0)
        window.handleAction("plan")
        compare(stackView.currentItem, page)
    }

    function test_startPageCardOpensThePlan() {
        window.openTab(0)
        tryVerify(function() { return stackView.currentItem.objectName === "dashboard" })
        tryVerify(function() { return stackView.currentItem.cardsReady })
        const card = findWhere(stackView.currentItem, function(item) {
            return item.headline === "Energy plan" && item.visible
        })
        verify(card !== null)
        press(card)
        waitForPage("energyPlanPage")
        compare(window.currentTab, 2)
    }

    function test_templateTapIsStored() {
        showTestDay()
        const runs = page.reminderRuns
        press(templateButton("Appointment (3)"))
        const stored = activitiesOf(testDayString)
        compare(stored.length, 1)
        compare(stored[0].name, "Appointment")
        compare(stored[0].cost, 3)
        compare(stored[0].time, "")
        compare(stored[0].duration, 0)
        compare(page.activities.length, 1)
        compare(page.net, 3)
        compare(page.reminderRuns, runs + 1)
        compare(findNamed(page, "activityRow0").spokenText, "Appointment, 3 unit(s)")
        compare(findNamed(page, "budgetBar").Accessible.name, "3 of 12 energy units planned")
        press(templateButton("Rest (+2)"))
        compare(page.net, 1)
        compare(page.recharge, 2)
        compare(findNamed(page, "activityRow1").spokenText, "Rest, +2 (recharges)")
    }

    function test_crossingWarnsOnceAndKeeps() {
        Constants.s("energy.budget", "6")
        showTestDay()
        press(templateButton("Work or school (4)"))
        press(templateButton("Shopping (2)"))
        compare(page.net, 6)
        verify(!isOpened("fullDayDialog"))
        press(templateButton("Phone call (1)"))
        const dialog = openedPopup("fullDayDialog")
        compare(findNamed(dialog, "fullDayText").text,
                "With \"Phone call\" you have planned more than your energy for this day (7 of 6). Maybe you can move something or plan a break.")
        press(findNamed(dialog, "keepIt"))
        tryCompare(dialog, "visible", false)
        press(templateButton("Phone call (1)"))
        compare(page.net, 8)
        compare(dialog.visible, false)
        compare(activitiesOf(testDayString).length, 4)
        verify(findNamed(page, "overBudgetText").visible)
        tryCompare(findNamed(page, "budgetFill"), "width", findNamed(page, "budgetBar").width)
    }

    function test_crossingMovesToTheNextDay() {
        Constants.s("energy.budget", "3")
        showTestDay()
        press(templateButton("Appointment (3)"))
        const runs = page.reminderRuns
        press(templateButton("Shopping (2)"))
        const dialog = openedPopup("fullDayDialog")
        press(findNamed(dialog, "moveToNextDay"))
        tryCompare(dialog, "visible", false)
        compare(activitiesOf(testDayString).map(function(a) { return a.name }), ["Appointment"])
        const moved = activitiesOf(nextDayString)
        compare(moved.length, 1)
        compare(moved[0].name, "Shopping")
        compare(page.net, 3)
        compare(page.reminderRuns, runs + 2)
    }

    function test_budgetFollowsTodaysEnergy_data() {
        return [
            { tag: "half energy", energy: 50, daysBack: 0, effective: 6, adapted: true },
            { tag: "45 rounds down", energy: 45, daysBack: 0, effective: 5, adapted: true },
            { tag: "yesterday's mood", energy: 50, daysBack: 1, effective: 12, adapted: false }
        ]
    }
    function test_budgetFollowsTodaysEnergy(data) {
        const stamp = new Date()
        stamp.setDate(stamp.getDate() - data.daysBack)
        verify(databaseLibrary.createMood(stamp, 2, data.energy, 50, "") > 0)
        page.showToday()
        compare(page.effectiveBudget, data.effective)
        compare(findNamed(page, "adaptedText").visible, data.adapted)
        if (data.adapted)
            compare(findNamed(page, "adaptedText").text,
                    "Your energy today is " + data.energy + " %. That is why about " + data.effective
                    + " of your usual 12 units are realistic today.")
        Constants.s("energy.adapt_to_mood", "0")
        page.refresh()
        compare(page.effectiveBudget, 12)
    }

    function test_otherActivityThroughTheDialog() {
        showTestDay()
        press(findNamed(page, "otherActivity"))
        const dialog = openedPopup("activityDialog")
        compare(dialog.title, "New activity")
        compare(dialog.value, 1)
        compare(dialog.hasTime, false)
        compare(dialog.minute, 0)
        verify(dialog.hour >= 1 && dialog.hour <= 23)
        typeText("Dentist")
        dialog.value = 4
        dialog.hasTime = true
        dialog.hour = 10
        dialog.minute = 30
        dialog.duration = 90
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        const stored = activitiesOf(testDayString)
        compare(stored.length, 1)
        compare(stored[0].name, "Dentist")
        compare(stored[0].cost, 4)
        compare(stored[0].time, "10:30")
        compare(stored[0].duration, 90)
        compare(findNamed(page, "activityRow0").spokenText, "10:30 to 12:00, Dentist, 4 unit(s)")
    }

    function test_untimedActivityKeepsNoDuration() {
        showTestDay()
        page.openNewActivity()
        const dialog = openedPopup("activityDialog")
        dialog.name = "Tidy up"
        dialog.duration = 45
        dialog.trySave()
        compare(activitiesOf(testDayString)[0].duration, 0)
    }

    function test_editAndRemoveThroughTheMenu() {
        showTestDay()
        verify(databaseLibrary.addActivity(testDayString, "Shopping", 2, "09:00", 30) > 0)
        page.refresh()
        press(findNamed(findNamed(page, "activityRow0"), "moreActions"))
        const menu = openedPopup("activityMenu")
        findNamed(menu, "menuEdit").Accessible.pressAction()
        tryCompare(menu, "visible", false)
        const dialog = findNamed(page, "activityDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Edit activity")
        compare(dialog.name, "Shopping")
        compare(dialog.value, 2)
        compare(dialog.hasTime, true)
        compare(dialog.hour, 9)
        compare(dialog.duration, 30)
        compare(dialog.removable, true)
        dialog.name = "Big shopping  "
        dialog.value = 3
        dialog.trySave()
        const stored = activitiesOf(testDayString)
        compare(stored[0].name, "Big shopping")
        compare(stored[0].cost, 3)
        compare(stored[0].time, "09:00")
        compare(stored[0].duration, 30)
        page.openEditActivity(page.activities[0])
        tryCompare(dialog, "opened", true)
        dialog.removed()
        compare(activitiesOf(testDayString).length, 0)
        compare(page.activities.length, 0)
        verify(findNamed(page, "emptyDayText").visible)
    }

    function test_rowPressOpensTheEditor() {
        showTestDay()
        verify(databaseLibrary.addActivity(testDayString, "Phone call", 1, "", 0) > 0)
        page.refresh()
        const row = findNamed(page, "activityRow0")
        row.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        const dialog = findNamed(page, "activityDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Edit activity")
        compare(dialog.name, "Phone call")
        dialog.reject()
        tryCompare(dialog, "visible", false)
        row.Accessible.pressAction()
        tryCompare(dialog, "opened", true)
        dialog.value = -1
        dialog.trySave()
        compare(activitiesOf(testDayString)[0].cost, -1)
        // After saving, the keyboard is back on the changed row.
        tryCompare(findNamed(page, "activityRow0"), "activeFocus", true)
    }

    function test_costOutsideTheSliderIsKept() {
        showTestDay()
        verify(databaseLibrary.addActivity(testDayString, "Moving house", 9, "", 0) > 0)
        page.refresh()
        page.openEditActivity(page.activities[0])
        const dialog = openedPopup("activityDialog")
        compare(dialog.value, 9)
        dialog.name = "Moving flat"
        dialog.trySave()
        compare(activitiesOf(testDayString)[0].cost, 9)
        compare(activitiesOf(testDayString)[0].name, "Moving flat")
    }

    function test_menuMovesAndStartsTheTimer() {
        showTestDay()
        verify(databaseLibrary.addActivity(testDayString, "Rest", -2, "", 240) > 0)
        verify(databaseLibrary.addActivity(testDayString, "Phone call", 1, "", 0) > 0)
        page.refresh()
        page.openActions(page.activities[1], findNamed(findNamed(page, "activityRow1"), "moreActions"))
        const menu = openedPopup("activityMenu")
        findNamed(menu, "menuMove").triggered()
        compare(activitiesOf(nextDayString).map(function(a) { return a.name }), ["Phone call"])
        compare(page.activities.length, 1)
        page.openActions(page.activities[0], findNamed(findNamed(page, "activityRow0"), "moreActions"))
        tryCompare(menu, "opened", true)
        findNamed(menu, "menuTimer").triggered()
        const timer = waitForPage("timerPage")
        compare(timer.presetLabel, "Rest")
        compare(timer.presetMinutes, 180)
    }

    function test_doneBoxIsStoredAndKeepsFocus() {
        showTestDay()
        verify(databaseLibrary.addActivity(testDayString, "Housework", 3, "", 0) > 0)
        page.refresh()
        const box = findNamed(findNamed(page, "activityRow0"), "doneBox")
        compare(box.Accessible.name, "Done: Housework")
        box.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryCompare(page, "used", 3)
        compare(activitiesOf(testDayString)[0].done, 1)
        const rebuilt = findNamed(findNamed(page, "activityRow0"), "doneBox")
        compare(rebuilt.checked, true)
        tryCompare(rebuilt, "activeFocus", true)
        compare(findNamed(page, "activityRow0").spokenText, "Housework, 3 unit(s), done")
        // A screen reader's toggle changes checked without a click.
        rebuilt.checked = false
        tryCompare(page, "used", 0)
        compare(activitiesOf(testDayString)[0].done, 0)
    }

    function test_recoveryPlannedAndDeclined() {
        Constants.s("plan.recovery_minutes", "45")
        showTestDay()
        verify(databaseLibrary.addActivity(testDayString, "Work or school", 4, "10:00", 90) > 0)
        verify(databaseLibrary.addActivity(testDayString, "Appointment", 3, "", 0) > 0)
        page.refresh()
        compare(page.recoverySuggestions.length, 2)
        compare(page.recoverySuggestions[0].time, "11:30")
        const card = findNamed(page, "recoveryCard")
        verify(card.visible)
        press(findNamed(card, "planBreak0"))
        const rest = activitiesOf(testDayString).find(function(a) { return a.name === "Recovery break" })
        verify(rest !== undefined)
        compare(rest.cost, -2)
        compare(rest.time, "11:30")
        compare(rest.duration, 45)
        compare(page.recoverySuggestions.length, 1)
        compare(page.recoverySuggestions[0].time, "")
        tryCompare(findNamed(card, "planBreak0"), "activeFocus", true)
        press(findNamed(card, "notNeeded0"))
        compare(page.recoverySuggestions.length, 0)
        tryCompare(findNamed(page, "otherActivity"), "activeFocus", true)
        compare(card.visible, false)
        verify(Constants.g("plan.recovery_dismissed." + testDayString, "") !== "")
        // Declined for that day only.
        verify(databaseLibrary.moveActivity(page.activities[2].id, nextDayString))
        page.shiftDay(1)
        compare(page.recoverySuggestions.length, 1)
        Constants.s("plan.recovery", "0")
        page.refresh()
        compare(page.recoverySuggestions.length, 0)
    }

    function test_badInputSavesNothing_data() {
        return [
            { tag: "empty energy", cost: "", duration: 0, message: "The energy units must be a whole number from -40 to 40." },
            { tag: "energy not a number", cost: "lots", duration: 0, message: "The energy units must be a whole number from -40 to 40." },
            { tag: "huge energy", cost: 100000, duration: 0, message: "The energy units must be a whole number from -40 to 40." },
            { tag: "hugely negative energy", cost: -1e12, duration: 0, message: "The energy units must be a whole number from -40 to 40." },
            { tag: "duration not a number", cost: 2, duration: "long", message: "The duration must be a number of minutes, at most 24 hours." },
            { tag: "huge duration", cost: 2, duration: 1e9, message: "The duration must be a number of minutes, at most 24 hours." },
            { tag: "empty name", cost: 2, duration: 0, name: "  ", message: "Please enter a name." }
        ]
    }
    function test_badInputSavesNothing(data) {
        showTestDay()
        verify(databaseLibrary.addActivity(testDayString, "Shopping", 2, "", 0) > 0)
        page.refresh()
        compare(page.addAndCheck(data.name === undefined ? "Walk" : data.name, data.cost, "09:00", data.duration), -1)
        const problem = findNamed(page, "planProblemDialog")
        tryCompare(problem, "opened", true)
        compare(problem.text, data.message)
        compare(activitiesOf(testDayString).map(function(a) { return a.name }), ["Shopping"])
        compare(page.updateAndCheck(page.activities[0].id, data.name === undefined ? "Walk" : data.name, data.cost,
                                    "09:00", data.duration), false)
        compare(activitiesOf(testDayString)[0].name, "Shopping")
        compare(activitiesOf(testDayString)[0].cost, 2)
        problem.close()
    }

    function test_emptyAndNegativeDurationMeanNone_data() {
        return [
            { tag: "empty", duration: "" }, { tag: "negative", duration: -30 }, { tag: "missing", duration: undefined }
        ]
    }
    function test_emptyAndNegativeDurationMeanNone(data) {
        showTestDay()
        verify(page.addAndCheck("Walk", 1, "09:00", data.duration) > 0)
        compare(activitiesOf(testDayString)[0].duration, 0)
    }

    function test_budgetOfZero() {
        Constants.s("energy.budget", "0")
        showTestDay()
        compare(page.effectiveBudget, 0)
        verify(findNamed(page, "zeroBudgetText").visible)
        tryCompare(findNamed(page, "budgetFill"), "width", 0)
        press(templateButton("Phone call (1)"))
        const dialog = openedPopup("fullDayDialog")
        press(findNamed(dialog, "keepIt"))
        compare(activitiesOf(testDayString).length, 1)
        tryCompare(findNamed(page, "budgetFill"), "width", findNamed(page, "budgetBar").width)
        compare(findNamed(page, "budgetNumbers").text, "1 of 0")
    }

    function test_brokenRowsFromTheDatabaseStayReadable() {
        showTestDay()
        verify(databaseLibrary.addActivity(testDayString, "Old entry", 2, "08:00", 30) > 0)
        page.refresh()
        compare(page.activities[0].cost, 2)
        // Values another program could leave behind.
        const broken = page.activities.concat([{ id: 99, name: "Odd", cost: 0, done: false, time: "", duration: 0 }])
        page.activities = broken
        // The English plural forms come from the translation; the tests run without it.
        compare(page.costText(0), "0 unit(s)")
        compare(page.costText(-3), "+3 (recharges)")
        compare(page.costText(1), "1 unit(s)")
    }

    function test_dayNavigation() {
        showTestDay()
        press(findNamed(page, "nextDay"))
        compare(page.dayString, nextDayString)
        press(findNamed(page, "previousDay"))
        press(findNamed(page, "previousDay"))
        compare(page.dayString, "2031-01-14")
        const back = findNamed(page, "backToToday")
        verify(back.visible)
        press(back)
        compare(page.isToday, true)
        compare(back.visible, false)
    }

    function test_nowAndNextOnToday() {
        const now = new Date()
        const minutes = now.getHours() * 60 + now.getMinutes()
        // Just before midnight there is no later minute of today to plan.
        const hasLater = minutes + 7 <= 23 * 60 + 59
        const today = Constants.isoDay(now)
        verify(databaseLibrary.addActivity(today, "Appointment", 3, page.minutesToTime(Math.max(0, minutes - 5)), 30) > 0)
        if (hasLater)
            verify(databaseLibrary.addActivity(today, "Shopping", 2, page.minutesToTime(minutes + 7), 0) > 0)
        page.showToday()
        compare(page.nowActivity.name, "Appointment")
        compare(page.nextActivity === null ? "" : page.nextActivity.name, hasLater ? "Shopping" : "")
        compare(page.minutesUntilNext, hasLater ? 7 : 0)
        verify(findNamed(page, "nowNextCard").visible)
        page.shiftDay(1)
        compare(page.nowActivity, null)
        compare(page.nextActivity, null)
        compare(findNamed(page, "nowNextCard").visible, false)
    }

    function openSettings() {
        page.openSettings()
        return waitForPage("energySettingsPage")
    }

    function test_settingsBudgetTyped_data() {
        return [
            { tag: "valid", typed: "15", stored: "15", problem: false },
            { tag: "zero", typed: "0", stored: "12", problem: true },
            { tag: "empty", typed: "", stored: "12", problem: true },
            // Every usable number is stored as it is typed; 55 passes 5 on the way.
            { tag: "above 40", typed: "55", stored: "5", problem: true },
            { tag: "40", typed: "40", stored: "40", problem: false }
        ]
    }
    function test_settingsBudgetTyped(data) {
        const settings = openSettings()
        const input = findNamed(settings, "budgetInput")
        input.forceActiveFocus(Qt.TabFocusReason)
        input.selectAll()
        keyClick(Qt.Key_Delete)
        typeText(data.typed)
        compare(input.text, data.typed)
        compare(Constants.g("energy.budget", "12"), data.stored)
        compare(findNamed(settings, "budgetProblem").visible, data.problem)
        keyClick(Qt.Key_Tab)
        compare(Constants.g("energy.budget", "12"), data.stored)
        compare(findNamed(settings, "budgetBox").value, Number(data.stored))
        compare(input.text, data.stored)
        compare(findNamed(settings, "budgetProblem").visible, false)
    }

    function test_settingsBudgetArrows() {
        const settings = openSettings()
        const box = findNamed(settings, "budgetBox")
        compare(box.value, 12)
        box.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Up)
        compare(Constants.g("energy.budget", ""), "13")
        stackView.pop()
        waitForPage("energyPlanPage")
        compare(page.budget, 13)
    }

    function test_settingsStoredZeroIsKept() {
        Constants.s("energy.budget", "0")
        const settings = openSettings()
        compare(findNamed(settings, "budgetBox").value, 1)
        compare(Constants.g("energy.budget", ""), "0")
    }

    function test_settingsChoices() {
        const settings = openSettings()
        // Opening the page writes nothing.
        for (const key of ["energy.adapt_to_mood", "plan.recovery", "energy.budget", "plan.warnings"])
            compare(Constants.g(key, "unset"), "unset")
        const warning = findNamed(settings, "warningChoice")
        compare(warning.currentIndex, 3)
        settings.chooseWarning(0)
        compare(Constants.g("plan.warnings", ""), "0")
        settings.chooseWarning(6)
        compare(Constants.g("plan.warnings", ""), "1")
        compare(Constants.g("plan.warning_minutes", ""), "60")
        const recovery = findNamed(settings, "recoveryBox")
        const threshold = findNamed(settings, "thresholdChoice")
        verify(threshold.enabled)
        recovery.checked = false
        compare(Constants.g("plan.recovery", ""), "0")
        compare(threshold.enabled, false)
        recovery.checked = true
        compare(Constants.g("plan.recovery", ""), "1")
        const adapt = findNamed(settings, "adaptToMood")
        adapt.checked = false
        compare(Constants.g("energy.adapt_to_mood", ""), "0")
    }

    function test_settingsSuggestionAddedEditedRemoved() {
        const settings = openSettings()
        const dialog = findNamed(settings, "templateDialog")
        press(findNamed(settings, "addTemplate"))
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "New suggestion")
        compare(dialog.value, 1)
        typeText("Appointment")
        compare(dialog.errorText, "This name already exists.")
        dialog.name = ""
        compare(dialog.errorText, "Please enter a name.")
        dialog.name = "Choir practice"
        dialog.value = -1
        dialog.trySave()
        verify(Constants.parseJson(databaseLibrary.getActivityTemplates(), []).some(function(t) {
            return t.name === "Choir practice" && t.cost === -1
        }))
        const row = findWhere(settings, function(item) { return item.spokenText === "Choir practice (+1)" })
        verify(row !== null)
        press(row)
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Edit suggestion")
        compare(dialog.removable, true)
        compare(dialog.errorText, "")
        dialog.name = "Choir"
        dialog.trySave()
        const names = Constants.parseJson(databaseLibrary.getActivityTemplates(), []).map(function(t) { return t.name })
        verify(names.indexOf("Choir") >= 0)
        verify(names.indexOf("Choir practice") < 0)
        stackView.pop()
        waitForPage("energyPlanPage")
        verify(page.templates.some(function(t) { return t.name === "Choir" }))
        const again = openSettings()
        again.openTemplate({ name: "Choir", cost: -1 })
        findNamed(again, "templateDialog").removed()
        verify(Constants.parseJson(databaseLibrary.getActivityTemplates(), []).every(function(t) { return t.name !== "Choir" }))
    }
}
