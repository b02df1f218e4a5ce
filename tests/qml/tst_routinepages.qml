import QtQuick
import QtQuick.Controls
import QtTest
import Constants
import "qrc:/qml/common/logic/Routines.mjs" as Routines

// Routines and checklists: the rules the pages follow, and the pages against a
// real profile database.
TestCase {
    id: testCase
    name: "RoutinePages"
    when: windowShown

    property var window: null
    property var stackView: null

    function createTemplates() {
        const component = Qt.createComponent("qrc:/qml/gui/RoutineTemplates.qml")
        verify(component.status === Component.Ready, component.errorString())
        return createTemporaryObject(component, testCase)
    }

    // --- rules ---------------------------------------------------------------

    function test_progress_data() {
        return [
            { tag: "none of three", done: 0, steps: 3, progress: 0, all: false },
            { tag: "two of four", done: 2, steps: 4, progress: 0.5, all: false },
            { tag: "all of six", done: 6, steps: 6, progress: 1, all: true },
            { tag: "no steps", done: 0, steps: 0, progress: 0, all: false },
            { tag: "more done than steps", done: 5, steps: 4, progress: 1, all: true },
            { tag: "steps not a number", done: 1, steps: "x", progress: 0, all: false },
            { tag: "negative done", done: -2, steps: 4, progress: 0, all: false }
        ]
    }
    function test_progress(data) {
        compare(Routines.progress(data.done, data.steps), data.progress)
        compare(Routines.allDone(data.done, data.steps), data.all)
    }

    function test_nextStep_data() {
        return [
            { tag: "first open", done: [0, 0, 0], next: 0 },
            { tag: "second ticked before the first", done: [0, 1, 0], next: 0 },
            { tag: "first two ticked", done: [1, 1, 0], next: 2 },
            { tag: "all ticked", done: [1, 1], next: -1 },
            { tag: "no steps", done: [], next: -1 }
        ]
    }
    function test_nextStep(data) {
        const steps = data.done.map(function(done, index) { return { id: index + 1, text: "s", done: done } })
        compare(Routines.nextStepIndex(steps), data.next)
    }

    function test_summaryAndKind_data() {
        return [
            { tag: "checklist with steps", routine: { kind: "checklist", stepCount: 3 }, kind: "checklist", summary: "checklist" },
            { tag: "routine with steps", routine: { kind: "routine", stepCount: 1 }, kind: "routine", summary: "routine" },
            { tag: "missing kind", routine: { stepCount: 2 }, kind: "routine", summary: "routine" },
            { tag: "unknown kind", routine: { kind: "Checklist", stepCount: 2 }, kind: "routine", summary: "routine" },
            { tag: "no steps", routine: { kind: "checklist", stepCount: 0 }, kind: "checklist", summary: "empty" }
        ]
    }
    function test_summaryAndKind(data) {
        compare(Routines.kindOf(data.routine), data.kind)
        compare(Routines.summaryKind(data.routine), data.summary)
    }

    function test_groupsKeepTheOrder() {
        const list = [{ id: 1, kind: "checklist" }, { id: 2, kind: "routine" }, { id: 3 }, { id: 4, kind: "checklist" }]
        const grouped = Routines.groups(list)
        compare(grouped.routines.map(function(r) { return r.id }), [2, 3])
        compare(grouped.checklists.map(function(r) { return r.id }), [1, 4])
        compare(Routines.groups(undefined).routines, [])
    }

    function test_displayText_data() {
        return [
            { tag: "text", text: "Keys", shown: "Keys" },
            { tag: "empty", text: "", shown: "fallback" },
            { tag: "blanks", text: "   ", shown: "fallback" },
            { tag: "missing", text: undefined, shown: "fallback" }
        ]
    }
    function test_displayText(data) {
        compare(Routines.displayText(data.text, "fallback"), data.shown)
    }

    // A database that records what it is asked to store.
    function recordingDatabase(routineId) {
        return {
            calls: [],
            addRoutine: function(name, kind) { this.calls.push(["routine", name, kind]); return routineId },
            addRoutineStep: function(id, text) { this.calls.push(["step", id, text]); return 1 }
        }
    }

    function test_create_data() {
        return [
            { tag: "steps in order", id: 7, name: "Morning", kind: "routine", steps: ["Get up", "Brush teeth"],
              calls: [["routine", "Morning", "routine"], ["step", 7, "Get up"], ["step", 7, "Brush teeth"]] },
            { tag: "no steps", id: 3, name: " Trip ", kind: "checklist", steps: [],
              calls: [["routine", "Trip", "checklist"]] },
            { tag: "blank steps left out", id: 4, name: "Bag", kind: "checklist", steps: ["", "  ", " Keys "],
              calls: [["routine", "Bag", "checklist"], ["step", 4, "Keys"]] },
            { tag: "refused routine gets no steps", id: -1, name: "X", kind: "routine", steps: ["a"],
              calls: [["routine", "X", "routine"]] },
            { tag: "id zero gets no steps", id: 0, name: "X", kind: "routine", steps: ["a"],
              calls: [["routine", "X", "routine"]] }
        ]
    }
    function test_create(data) {
        const database = recordingDatabase(data.id)
        compare(Routines.create(database, data.name, data.kind, data.steps), data.id)
        compare(database.calls, data.calls)
    }

    function test_creationPlan_data() {
        return [
            { tag: "template with steps", template: { kind: "routine", name: "Morning", steps: ["a", "b"] }, ask: false, page: "routine" },
            { tag: "empty checklist", template: { kind: "checklist", name: "Empty checklist", steps: [] }, ask: true, page: "edit" },
            { tag: "empty routine", template: { kind: "routine", name: "Empty routine", steps: [] }, ask: true, page: "edit" }
        ]
    }
    function test_creationPlan(data) {
        const plan = Routines.creationPlan(data.template)
        compare(plan.askName, data.ask)
        compare(plan.kind, data.template.kind)
        compare(Routines.pageAfterCreation(plan.steps.length), data.page)
    }

    function test_moves_data() {
        return [
            { tag: "first of three", index: 0, count: 3, up: false, down: true, upTo: 0, downTo: 1 },
            { tag: "middle", index: 1, count: 3, up: true, down: true, upTo: 0, downTo: 2 },
            { tag: "last", index: 2, count: 3, up: true, down: false, upTo: 1, downTo: 2 },
            { tag: "only one", index: 0, count: 1, up: false, down: false, upTo: 0, downTo: 0 }
        ]
    }
    function test_moves(data) {
        const moves = Routines.moves(data.index, data.count)
        compare(moves.up, data.up)
        compare(moves.down, data.down)
        compare(Routines.movedIndex(data.index, -1, data.count), data.upTo)
        compare(Routines.movedIndex(data.index, 1, data.count), data.downTo)
    }

    function test_reminder_data() {
        return [
            { tag: "default", stored: "07:00", hour: 7, minute: 0, index: 0, hour9: "09:00", minute30: "07:30" },
            { tag: "odd minute shows the nearest step", stored: "21:13", hour: 21, minute: 13, index: 3, hour9: "09:13", minute30: "21:30" },
            { tag: "minute 58 wraps to 00", stored: "06:58", hour: 6, minute: 58, index: 0, hour9: "09:58", minute30: "06:30" },
            { tag: "unreadable", stored: "soon", hour: 7, minute: 0, index: 0, hour9: "09:00", minute30: "07:30" },
            { tag: "out of range", stored: "25:00", hour: 7, minute: 0, index: 0, hour9: "09:00", minute30: "07:30" },
            { tag: "empty", stored: "", hour: 7, minute: 0, index: 0, hour9: "09:00", minute30: "07:30" }
        ]
    }
    function test_reminder(data) {
        const time = Routines.parseReminder(data.stored)
        compare(time.hour, data.hour)
        compare(time.minute, data.minute)
        compare(Routines.minuteIndex(time.minute), data.index)
        compare(Routines.withHour(data.stored, 9), data.hour9)
        compare(Routines.withMinuteIndex(data.stored, 6), data.minute30)
    }

    function test_templates_data() {
        return [
            { tag: "empty routine", index: 0, kind: "routine", symbol: "➕", name: "Empty routine", steps: 0, subtitle: "Add your own steps" },
            { tag: "empty checklist", index: 1, kind: "checklist", symbol: "📝", name: "Empty checklist", steps: 0, subtitle: "Add your own items" },
            { tag: "morning", index: 2, kind: "routine", symbol: "🌅", name: "Morning", steps: 6, subtitle: "6 step(s)" },
            { tag: "evening", index: 3, kind: "routine", symbol: "🌙", name: "Evening", steps: 4, subtitle: "4 step(s)" },
            { tag: "doctor", index: 4, kind: "routine", symbol: "🩺", name: "Doctor's appointment", steps: 5, subtitle: "5 step(s)" },
            { tag: "shopping", index: 5, kind: "routine", symbol: "🛒", name: "Shopping", steps: 5, subtitle: "5 step(s)" },
            { tag: "on the go", index: 6, kind: "checklist", symbol: "🎒", name: "Packing list for on the go", steps: 6, subtitle: "6 step(s)" },
            { tag: "emergency kit", index: 7, kind: "checklist", symbol: "🧰", name: "Sensory emergency kit", steps: 6, subtitle: "6 step(s)" },
            { tag: "trip", index: 8, kind: "checklist", symbol: "🧳", name: "Packing for a trip", steps: 8, subtitle: "8 step(s)" }
        ]
    }
    function test_templates(data) {
        const templates = createTemplates()
        compare(templates.list.length, 9)
        const template = templates.list[data.index]
        compare(template.kind, data.kind)
        compare(template.symbol, data.symbol)
        compare(template.name, data.name)
        compare(template.steps.length, data.steps)
        compare(templates.subtitle(template), data.subtitle)
    }

    // Steps stored in English, by a template or by the first start, are shown translated.
    function test_builtInStepsAreKnown() {
        const templates = createTemplates()
        for (const template of templates.list) {
            for (const step of template.steps)
                verify(templates.builtInSteps.hasOwnProperty(step), step)
        }
        for (const routine of Constants.parseJson(databaseLibrary.getRoutines(today()), [])) {
            if (["Morning", "Evening", "Prepare an appointment", "Packing list for on the go",
                 "Sensory emergency kit"].indexOf(routine.name) < 0)
                continue
            for (const step of routine.steps)
                verify(templates.builtInSteps.hasOwnProperty(step.text), "seeded step " + step.text)
        }
        compare(templates.stepText("Get up"), "Get up")
        compare(templates.stepText("Feed the cat"), "Feed the cat")
    }

    // --- pages ---------------------------------------------------------------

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

    // As a screen reader presses: focus first, then the control's own action.
    function press(item) {
        item.forceActiveFocus(Qt.TabFocusReason)
        verify(item.enabled, "pressed while disabled")
        if (item.checkable)
            item.toggle()
        else
            item.clicked()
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
        }, 5000, "page " + objectName)
        return currentPage()
    }

    // The More page is known by its headline.
    function waitForMore() {
        tryVerify(function() {
            return currentPage() !== null && currentPage().headline === "More"
                   && currentPage().StackView.status === StackView.Active
        }, 5000, "the More page")
        return currentPage()
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function today() {
        return Constants.isoDay(new Date())
    }

    function routine(id, day) {
        return Constants.parseJson(databaseLibrary.getRoutine(id, day === undefined ? today() : day), {})
    }

    function routineIds() {
        return Constants.parseJson(databaseLibrary.getRoutines(today()), []).map(function(r) { return r.id })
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

    function openOverview() {
        window.openTab(4)
        const more = waitForMore()
        const row = findWhere(more, function(item) { return item.title === "Routines and checklists" && item.visible })
        verify(row !== null, "no routines row on the More page")
        press(row)
        return waitForPage("routinesPage")
    }

    function templateRow(overview, name) {
        const dialog = findNamed(overview, "templateDialog")
        press(findNamed(overview, "newRoutine"))
        tryCompare(dialog, "opened", true)
        const row = findWhere(dialog.contentItem, function(item) { return item.title === name })
        verify(row !== null, "no template " + name)
        return row
    }

    function stepRow(page, index) {
        return findNamed(page, "stepRow" + index)
    }

    function test_morningTemplateCreatesSixStepsInOrder() {
        const overview = openOverview()
        const before = routineIds()
        press(templateRow(overview, "Morning"))
        const page = waitForPage("routinePage")
        const created = routineIds().filter(function(id) { return before.indexOf(id) < 0 })
        compare(created.length, 1)
        const stored = routine(created[0])
        compare(stored.name, "Morning")
        compare(stored.kind, "routine")
        compare(stored.steps.map(function(s) { return s.text }),
                ["Get up", "Drink a glass of water", "Brush teeth", "Get dressed", "Have breakfast", "Pack bag"])
        compare(page.routineId, created[0])
        compare(page.headline, "Morning")
        compare(page.nextIndex, 0)
        compare(stepRow(page, 0).highlighted, true)
        compare(stepRow(page, 1).highlighted, false)
        compare(findNamed(page, "routineProgressText").text, "0 of 6 steps")
    }

    function test_emptyChecklistAsksForANameThenOpensTheEditPage() {
        const overview = openOverview()
        const before = routineIds()
        press(templateRow(overview, "Empty checklist"))
        const dialog = findNamed(overview, "routineNameDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "New checklist")
        compare(dialog.nameLabel, "Name of the checklist")
        compare(dialog.name, "")
        compare(dialog.valid, false)
        keyClick(Qt.Key_Return)
        compare(dialog.opened, true)
        compare(routineIds(), before)
        typeText("  Swimming bag ")
        keyClick(Qt.Key_Return)
        const edit = waitForPage("routineEditPage")
        const created = routineIds().filter(function(id) { return before.indexOf(id) < 0 })
        compare(created.length, 1)
        const stored = routine(created[0])
        compare(stored.name, "Swimming bag")
        compare(stored.kind, "checklist")
        compare(stored.stepCount, 0)
        compare(edit.routineId, created[0])
    }

    function test_emptyRoutineNameDialogSaysRoutine() {
        const overview = openOverview()
        press(templateRow(overview, "Empty routine"))
        const dialog = findNamed(overview, "routineNameDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "New routine")
        compare(dialog.nameLabel, "Name of the routine")
        dialog.reject()
    }

    function test_overviewGroupsAndSummaries() {
        const checklist = databaseLibrary.addRoutine("Overview bag", "checklist")
        const step = databaseLibrary.addRoutineStep(checklist, "Keys")
        databaseLibrary.addRoutineStep(checklist, "Phone")
        databaseLibrary.setRoutineStepDone(step, today(), true)
        const empty = databaseLibrary.addRoutine("Overview empty", "routine")
        databaseLibrary.updateRoutine(empty, "Overview empty", "08:15")
        const overview = openOverview()
        const bag = findWhere(overview, function(item) { return item.headline === "Overview bag" })
        verify(bag !== null)
        compare(bag.icon_, "📝")
        compare(bag.subHeadline, "1 of 2 ticked off today")
        const lonely = findWhere(overview, function(item) { return item.headline === "Overview empty" })
        compare(lonely.icon_, "✅")
        compare(lonely.subHeadline, "No steps yet")
        verify(findWhere(lonely, function(item) { return item.text === "Reminder at 08:15" && item.visible }) !== null)
        const morning = findWhere(overview, function(item) { return item.headline === "Morning" })
        compare(morning.subHeadline, "0 of 6 steps done today")
        press(bag)
        const page = waitForPage("routinePage")
        compare(page.routineId, checklist)
        compare(page.nextIndex, 1)
        databaseLibrary.removeRoutine(checklist)
        databaseLibrary.removeRoutine(empty)
    }

    function newRoutine(name, kind, steps) {
        const id = Routines.create(databaseLibrary, name, kind, steps)
        verify(id > 0)
        return id
    }

    function openRoutine(id) {
        window.openTab(4)
        waitForMore()
        window.pushPage("RoutinePageComponent", { routineId: id })
        return waitForPage("routinePage")
    }

    function test_tickingTheSecondStepLeavesTheFirstHighlighted() {
        const id = newRoutine("Ticks", "routine", ["One", "Two", "Three"])
        const page = openRoutine(id)
        press(findNamed(stepRow(page, 1), "stepCheck"))
        compare(routine(id).steps.map(function(s) { return s.done }), [0, 1, 0])
        compare(page.nextIndex, 0)
        compare(stepRow(page, 0).highlighted, true)
        compare(stepRow(page, 1).opacity, 0.6)
        compare(findNamed(page, "routineProgressText").text, "1 of 3 steps")
        // Unticking by the same box takes it back.
        press(findNamed(stepRow(page, 1), "stepCheck"))
        compare(routine(id).doneCount, 0)
        compare(findNamed(stepRow(page, 1), "stepCheck").checked, false)
        databaseLibrary.removeRoutine(id)
    }

    function test_allTickedIsDoneAndStartAgainClearsTodayOnly() {
        const id = newRoutine("All done", "routine", ["One", "Two"])
        const yesterday = Constants.isoDay(Constants.addDays(new Date(), -1))
        databaseLibrary.setRoutineStepDone(routine(id).steps[0].id, yesterday, true)
        const page = openRoutine(id)
        compare(findNamed(page, "startAgain").enabled, false)
        press(findNamed(stepRow(page, 0), "stepCheck"))
        press(findNamed(stepRow(page, 1), "stepCheck"))
        compare(findNamed(page, "routineProgressText").text, "Done. Well done!")
        compare(page.nextIndex, -1)
        press(findNamed(page, "startAgain"))
        compare(routine(id).doneCount, 0)
        compare(routine(id, yesterday).doneCount, 1)
        compare(findNamed(stepRow(page, 0), "stepCheck").checked, false)
        compare(findNamed(stepRow(page, 1), "stepCheck").checked, false)
        compare(page.nextIndex, 0)
        databaseLibrary.removeRoutine(id)
    }

    function test_timerButtonOnlyOnARoutinesNextStep_data() {
        return [
            { tag: "routine", kind: "routine", timer: true },
            { tag: "checklist", kind: "checklist", timer: false }
        ]
    }
    function test_timerButtonOnlyOnARoutinesNextStep(data) {
        const id = newRoutine("Timer " + data.kind, data.kind, ["Brush teeth", "Get dressed"])
        const page = openRoutine(id)
        compare(findNamed(stepRow(page, 0), "stepTimer").visible, data.timer)
        compare(findNamed(stepRow(page, 1), "stepTimer").visible, false)
        if (data.timer) {
            press(findNamed(stepRow(page, 0), "stepTimer"))
            const timer = waitForPage("timerPage")
            compare(timer.presetLabel, "Brush teeth")
        }
        databaseLibrary.removeRoutine(id)
    }

    function test_removedRoutinePopsItsPage() {
        const id = newRoutine("Soon gone", "routine", ["One"])
        const page = openRoutine(id)
        press(findNamed(page, "editRoutine"))
        waitForPage("routineEditPage")
        databaseLibrary.removeRoutine(id)
        stackView.pop()
        // The edit page's way back finds nothing left to show and goes on to the menu.
        waitForMore()
    }

    function test_routineWithoutStepsSaysSo() {
        const id = newRoutine("No steps", "routine", [])
        const page = openRoutine(id)
        compare(page.stepCount, 0)
        compare(findNamed(page, "routineProgressText").text, "0 of 0 steps")
        verify(findWhere(page, function(item) { return item.text === "This routine has no steps yet." && item.visible }) !== null)
        compare(findNamed(page, "startAgain").enabled, false)
        databaseLibrary.removeRoutine(id)
    }

    function openEdit(id) {
        const page = openRoutine(id)
        press(findNamed(page, "editRoutine"))
        return waitForPage("routineEditPage")
    }

    function test_reminderOnStoresSevenAndTheMinuteMoves() {
        const id = newRoutine("Reminder", "routine", ["One"])
        const edit = openEdit(id)
        const check = findNamed(edit, "reminderCheck")
        compare(check.checked, false)
        press(check)
        compare(routine(id).reminder, "07:00")
        compare(check.checked, true)
        const minute = findNamed(edit, "reminderMinute")
        tryCompare(minute, "visible", true)
        minute.activated(6)
        compare(routine(id).reminder, "07:30")
        compare(minute.currentIndex, 6)
        findNamed(edit, "reminderHour").activated(21)
        compare(routine(id).reminder, "21:30")
        press(check)
        compare(routine(id).reminder, "")
        compare(check.checked, false)
        databaseLibrary.removeRoutine(id)
    }

    function test_renameStoresTheEnteredName() {
        const id = newRoutine("Evening", "routine", ["One"])
        const edit = openEdit(id)
        const dialog = findNamed(edit, "renameDialog")
        press(findNamed(edit, "renameRoutine"))
        tryCompare(dialog, "opened", true)
        compare(dialog.name, "Evening")
        dialog.name = "  Abendroutine "
        dialog.trySave()
        compare(routine(id).name, "Abendroutine")
        compare(findNamed(edit, "routineName").text, "Abendroutine")
        // An empty name is refused; the stored name stays.
        press(findNamed(edit, "renameRoutine"))
        tryCompare(dialog, "opened", true)
        dialog.name = "   "
        compare(dialog.valid, false)
        dialog.trySave()
        compare(routine(id).name, "Abendroutine")
        dialog.reject()
        stackView.pop()
        const page = waitForPage("routinePage")
        compare(page.headline, "Abendroutine")
        databaseLibrary.removeRoutine(id)
    }

    function stepTexts(id) {
        return routine(id).steps.map(function(s) { return s.text })
    }

    function test_stepsMoveByButtonsAndKeys() {
        const id = newRoutine("Order", "routine", ["A", "B", "C"])
        const edit = openEdit(id)
        compare(findNamed(stepRow(edit, 0), "moveUp").enabled, false)
        compare(findNamed(stepRow(edit, 2), "moveDown").enabled, false)
        press(findNamed(stepRow(edit, 0), "moveDown"))
        compare(stepTexts(id), ["B", "A", "C"])
        // The keyboard went with the step: it sits on A's button in the second row.
        verify(findNamed(stepRow(edit, 1), "moveDown").activeFocus)
        keyClick(Qt.Key_Space)
        compare(stepTexts(id), ["B", "C", "A"])
        verify(findNamed(stepRow(edit, 2), "moveUp").activeFocus, "the last row's down button is off")
        keyClick(Qt.Key_Up, Qt.AltModifier)
        compare(stepTexts(id), ["B", "A", "C"])
        keyClick(Qt.Key_Up, Qt.AltModifier)
        compare(stepTexts(id), ["A", "B", "C"])
        keyClick(Qt.Key_Up, Qt.AltModifier)
        compare(stepTexts(id), ["A", "B", "C"])
        databaseLibrary.removeRoutine(id)
    }

    function test_stepsAddedChangedAndRemoved() {
        const id = newRoutine("Steps", "routine", ["Only"])
        const edit = openEdit(id)
        const dialog = findNamed(edit, "stepDialog")
        press(findNamed(edit, "addStep"))
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "New step")
        compare(dialog.nameLabel, "Step")
        compare(dialog.removable, false)
        compare(dialog.errorText, "Please enter a step.")
        typeText("   ")
        keyClick(Qt.Key_Return)
        compare(dialog.opened, true)
        compare(stepTexts(id), ["Only"])
        typeText("Second ")
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        compare(stepTexts(id), ["Only", "Second"])
        press(findNamed(stepRow(edit, 0), "editStep"))
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Edit step")
        compare(dialog.name, "Only")
        compare(dialog.removable, true)
        compare(dialog.removeQuestion, "Do you really want to remove this step?")
        dialog.name = "First"
        dialog.trySave()
        compare(stepTexts(id), ["First", "Second"])
        press(findNamed(stepRow(edit, 1), "editStep"))
        tryCompare(dialog, "opened", true)
        dialog.removed()
        compare(stepTexts(id), ["First"])
        databaseLibrary.removeRoutine(id)
    }

    function test_removeRoutineReturnsToTheRoot() {
        const id = newRoutine("Going away", "routine", ["One"])
        const edit = openEdit(id)
        const question = findNamed(edit, "removeRoutineQuestion")
        press(findNamed(edit, "removeRoutine"))
        tryCompare(question, "opened", true)
        compare(question.text, "Do you really want to remove this routine?")
        question.answered(false)
        compare(routine(id).id, id)
        question.answered(true)
        waitForMore()
        compare(stackView.depth, 1)
        compare(routine(id).id, undefined)
    }

    function test_startPageCardOpensTheOverview() {
        tryVerify(function() { return stackView.currentItem.cardsReady === true })
        const card = findWhere(stackView.currentItem, function(item) {
            return item.headline === "Routines" && item.subHeadline === "Step by step through the day"
        })
        verify(card !== null)
        tryCompare(card, "visible", true)
        press(card)
        waitForPage("routinesPage")
    }
}
