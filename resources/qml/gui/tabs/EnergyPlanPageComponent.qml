pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/EnergyPlan.mjs" as EnergyPlan

// The day's activities against its energy budget: now and next, breaks to
// recover, and a gentle note when the day becomes too full.
PageComponent {
    id: planPage

    readonly property var window: ApplicationWindow.window
    property var day: new Date()
    readonly property string dayString: Constants.isoDay(day)
    property bool isToday: true
    property int budget: EnergyPlan.defaultBudget
    property int suggestedBudget: -1
    property int todaysEnergy: -1
    readonly property int effectiveBudget: EnergyPlan.effectiveBudget(budget, suggestedBudget)
    property var activities: []
    property int planned: 0
    property int recharge: 0
    property int used: 0
    readonly property int net: planned - recharge
    property var nowActivity: null
    property var nextActivity: null
    property int minutesUntilNext: 0
    property var recoverySuggestions: []
    property var templates: []
    // Counts the reschedules, so that a test can see each change reach the reminders.
    property int reminderRuns: 0

    objectName: "energyPlanPage"
    headline: qsTr("Energy plan")

    property var activityMenu: null
    property var activityDialog: null
    property PlanFullDayDialog fullDayDialog: null
    property MessageDialog problemDialog: null

    function built(existing, component) {
        return existing !== null ? existing : component.createObject(planPage)
    }

    // --- reading --------------------------------------------------------

    function refresh() {
        isToday = dayString === Constants.isoDay(new Date())
        budget = EnergyPlan.readBudget(Constants.g("energy.budget", "12"))
        suggestedBudget = -1
        todaysEnergy = -1
        if (isToday && Constants.g("energy.adapt_to_mood", "1") === "1") {
            todaysEnergy = EnergyPlan.energyOfDay(Constants.parseJson(databaseLibrary.getLastMood(), {}), dayString)
            suggestedBudget = EnergyPlan.adaptedBudget(budget, todaysEnergy)
        }
        activities = EnergyPlan.normalizeActivities(Constants.parseJson(databaseLibrary.getActivities(dayString), []))
        const sums = EnergyPlan.totals(activities)
        planned = sums.planned
        recharge = sums.recharge
        used = sums.used
        updateNowAndNext()
        updateRecoverySuggestions()
    }

    // Every change of the plan reaches the reminders before activities.
    function changed() {
        refresh()
        reminderLibrary.apply()
        reminderRuns += 1
    }

    function readTemplates() {
        templates = Constants.parseJson(databaseLibrary.getActivityTemplates(), []).map(function(template) {
            return { name: String(template.name), cost: EnergyPlan.wholeNumber(template.cost) || 0 }
        })
    }

    function updateNowAndNext() {
        if (!isToday) {
            nowActivity = null
            nextActivity = null
            minutesUntilNext = 0
            return
        }
        const now = new Date()
        const found = EnergyPlan.nowAndNext(activities, now.getHours() * 60 + now.getMinutes())
        nowActivity = found.now
        nextActivity = found.next
        minutesUntilNext = found.minutesUntilNext
    }

    function declinedIds() {
        return EnergyPlan.dismissedIds(Constants.g("plan.recovery_dismissed." + dayString, ""))
    }

    function updateRecoverySuggestions() {
        if (Constants.g("plan.recovery", "1") !== "1") {
            recoverySuggestions = []
            return
        }
        recoverySuggestions = EnergyPlan.recoverySuggestions(
                    activities, EnergyPlan.readThreshold(Constants.g("plan.recovery_threshold", "3")), declinedIds())
    }

    // --- the page's own helpers ------------------------------------------

    function minutesOf(time) { return EnergyPlan.minutesOf(time) }
    function minutesToTime(minutes) { return EnergyPlan.minutesToTime(minutes) }
    function endTime(time, duration) { return EnergyPlan.endTime(time, duration) }

    function costText(cost) {
        return cost < 0 ? qsTr("+%1 (recharges)").arg(-cost) : qsTr("%n unit(s)", "", cost)
    }

    function nextDayString() {
        return Constants.isoDay(Constants.addDays(day, 1))
    }

    // --- changing --------------------------------------------------------

    function shiftDay(days) {
        day = Constants.addDays(day, days)
        refresh()
    }

    function showToday() {
        day = new Date()
        refresh()
    }

    function problemText(error) {
        switch (error) {
        case "name": return qsTr("Please enter a name.")
        case "cost": return qsTr("The energy units must be a whole number from %1 to %2.").arg(-EnergyPlan.maxCost).arg(EnergyPlan.maxCost)
        case "time": return qsTr("The time must be hours and minutes, like 09:30.")
        case "duration": return qsTr("The duration must be a number of minutes, at most 24 hours.")
        default: return qsTr("The activity could not be saved.")
        }
    }

    function showProblem(error) {
        problemDialog = built(problemDialog, problemDialogComponent)
        problemDialog.text = problemText(error)
        problemDialog.open()
    }

    // Adds an activity; at the moment the day becomes more than its budget, says so once.
    function addAndCheck(name, cost, time, duration) {
        const checked = EnergyPlan.checkActivity({ name: name, cost: cost, time: time, duration: duration })
        if (checked.error !== "") {
            showProblem(checked.error)
            return -1
        }
        const netBefore = net
        const id = databaseLibrary.addActivity(dayString, checked.name, checked.cost, checked.time, checked.duration)
        changed()
        if (id < 0) {
            showProblem("")
            return -1
        }
        if (EnergyPlan.crossesBudget(checked.cost, netBefore, net, effectiveBudget)) {
            fullDayDialog = built(fullDayDialog, fullDayDialogComponent)
            fullDayDialog.activityId = id
            fullDayDialog.activityName = checked.name
            fullDayDialog.net = net
            fullDayDialog.budget = effectiveBudget
            fullDayDialog.open()
        }
        return id
    }

    function updateAndCheck(id, name, cost, time, duration) {
        const checked = EnergyPlan.checkActivity({ name: name, cost: cost, time: time, duration: duration })
        if (checked.error !== "") {
            showProblem(checked.error)
            return false
        }
        const stored = databaseLibrary.updateActivity(id, checked.name, checked.cost, checked.time, checked.duration)
        changedKeepingFocus(id, indexOfActivity(id), "row")
        if (!stored)
            showProblem("")
        return stored
    }

    function indexOfActivity(id) {
        for (let i = 0; i < activities.length; ++i)
            if (activities[i].id === id)
                return i
        return -1
    }

    // The rows are made anew on every change; the keyboard stays where it was.
    function changedKeepingFocus(id, fallbackIndex, control) {
        changed()
        const index = indexOfActivity(id)
        const row = activityRows.itemAt(index >= 0 ? index : Math.min(fallbackIndex, activities.length - 1))
        if (row !== null)
            row.focusControl(control)
        else
            otherButton.forceActiveFocus(Qt.TabFocusReason)
    }

    // Written at once; the rows are rebuilt once the check box has finished its signal.
    function setDone(activity, done) {
        databaseLibrary.setActivityDone(activity.id, done)
        Qt.callLater(changedKeepingFocus, activity.id, indexOfActivity(activity.id), "done")
    }

    function moveToNextDay(id) {
        const index = indexOfActivity(id)
        databaseLibrary.moveActivity(id, nextDayString())
        changedKeepingFocus(-1, index, "more")
    }

    function removeActivity(id) {
        const index = indexOfActivity(id)
        databaseLibrary.removeActivity(id)
        changedKeepingFocus(-1, index, "more")
    }

    function planRecovery(suggestion) {
        const minutes = EnergyPlan.readRecoveryMinutes(Constants.g("plan.recovery_minutes", "30"))
        const recovery = EnergyPlan.recoveryBreak(minutes, suggestion)
        databaseLibrary.addActivity(dayString, qsTr("Recovery break"), recovery.cost, recovery.time, recovery.duration)
        changed()
        focusAfterRecovery()
    }

    function dismissRecovery(suggestion) {
        const key = "plan.recovery_dismissed." + dayString
        Constants.s(key, EnergyPlan.withDismissed(Constants.g(key, ""), suggestion.activityId))
        updateRecoverySuggestions()
        focusAfterRecovery()
    }

    function focusAfterRecovery() {
        if (!recoveryCard.focusFirst())
            otherButton.forceActiveFocus(Qt.TabFocusReason)
    }

    function startTimer(activity) {
        if (window !== null)
            window.pushPage("TimerPageComponent", { presetLabel: Constants.t(activity.name),
                                                    presetMinutes: EnergyPlan.timerMinutes(activity.duration) })
    }

    function openSettings() {
        if (window !== null)
            window.pushPage("EnergySettingsPageComponent")
    }

    // --- the activity dialog ---------------------------------------------

    function openNewActivity() {
        activityDialog = built(activityDialog, activityDialogComponent)
        activityDialog.activityId = -1
        activityDialog.title = qsTr("New activity")
        activityDialog.name = ""
        activityDialog.valueFrom = -3
        activityDialog.valueTo = 5
        activityDialog.value = 1
        activityDialog.hasTime = false
        activityDialog.hour = EnergyPlan.nextFullHour(new Date())
        activityDialog.minute = 0
        activityDialog.duration = 0
        activityDialog.removable = false
        activityDialog.open()
    }

    function openEditActivity(activity) {
        const start = EnergyPlan.minutesOf(activity.time)
        activityDialog = built(activityDialog, activityDialogComponent)
        activityDialog.activityId = activity.id
        activityDialog.title = qsTr("Edit activity")
        activityDialog.name = Constants.t(activity.name)
        // A cost from elsewhere outside the slider's range is kept, not cut.
        activityDialog.valueFrom = Math.min(-3, activity.cost)
        activityDialog.valueTo = Math.max(5, activity.cost)
        activityDialog.value = activity.cost
        activityDialog.hasTime = start >= 0
        activityDialog.hour = start >= 0 ? Math.floor(start / 60) : EnergyPlan.nextFullHour(new Date())
        activityDialog.minute = start >= 0 ? start % 60 : 0
        activityDialog.duration = activity.duration
        activityDialog.removable = true
        activityDialog.open()
    }

    function saveActivity(name, value) {
        const time = activityDialog.timeText
        const duration = time !== "" ? activityDialog.duration : 0
        if (activityDialog.activityId < 0)
            addAndCheck(name, value, time, duration)
        else
            updateAndCheck(activityDialog.activityId, name, value, time, duration)
    }

    function openActions(activity, anchor) {
        activityMenu = built(activityMenu, activityMenuComponent)
        activityMenu.activity = activity
        activityMenu.popup(anchor, 0, anchor.height)
    }

    // The suggestions are read again on return too: the settings page opened
    // from here may have changed them.
    onReload: {
        readTemplates()
        refresh()
    }

    Timer {
        interval: 30000
        repeat: true
        running: planPage.isToday && planPage.StackView.status === StackView.Active
        onTriggered: {
            if (planPage.dayString !== Constants.isoDay(new Date()))
                planPage.refresh()
            else
                planPage.updateNowAndNext()
        }
    }

    // --- layout ------------------------------------------------------------

    PlanDayNavigation {
        dayString: planPage.dayString
        isToday: planPage.isToday
        onPreviousDay: planPage.shiftDay(-1)
        onNextDay: planPage.shiftDay(1)
        onBackToToday: planPage.showToday()
    }

    PlanNowNextCard {
        objectName: "nowNextCard"
        nowActivity: planPage.nowActivity
        nextActivity: planPage.nextActivity
        minutesUntilNext: planPage.minutesUntilNext
    }

    PlanBudgetCard {
        objectName: "budgetCard"
        net: planPage.net
        planned: planPage.planned
        recharge: planPage.recharge
        used: planPage.used
        budget: planPage.budget
        effectiveBudget: planPage.effectiveBudget
        todaysEnergy: planPage.todaysEnergy
        adapted: planPage.suggestedBudget >= 0
        empty: planPage.activities.length === 0
        onOpenSettings: planPage.openSettings()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        visible: planPage.activities.length > 0
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Planned activities")
        Repeater {
            id: activityRows
            model: planPage.activities
            delegate: PlanActivityRow {
                required property var modelData
                required property int index
                objectName: "activityRow" + index
                activity: modelData
                costText: planPage.costText(modelData.cost)
                onDoneToggled: (done) => planPage.setDone(modelData, done)
                onMoreActionsRequested: (anchor) => planPage.openActions(modelData, anchor)
                onEditRequested: planPage.openEditActivity(modelData)
            }
        }
    }

    PlanRecoveryCard {
        id: recoveryCard
        objectName: "recoveryCard"
        suggestions: planPage.recoverySuggestions
        onPlanRequested: (suggestion) => planPage.planRecovery(suggestion)
        onDismissRequested: (suggestion) => planPage.dismissRecovery(suggestion)
    }

    SectionLabel { text: qsTr("Add") }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: planPage.templates
            delegate: AppButton {
                required property var modelData
                required property int index
                objectName: "template" + index
                text: EnergyPlan.templateLabel(Constants.t(modelData.name), modelData.cost)
                onClicked: planPage.addAndCheck(Constants.t(modelData.name), modelData.cost, "", 0)
            }
        }
        AppButton {
            id: otherButton
            objectName: "otherActivity"
            primary: true
            text: qsTr("Other ...")
            Accessible.name: qsTr("Other activity")
            onClicked: planPage.openNewActivity()
        }
    }

    TextBlock {
        textFormat: Text.PlainText
        Layout.topMargin: 8
        text: qsTr("Numbers are energy units. Negative numbers (e.g. rest) give energy back. Activities with a time appear in order and Tovelin can remind you shortly before. You can change the daily budget, the suggestions and the reminder in the settings.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
    AppButton {
        objectName: "planSettings"
        visible: planPage.window !== null && planPage.window.pageExists("EnergySettingsPageComponent")
        flat: true
        text: qsTr("Energy plan settings")
        onClicked: planPage.openSettings()
    }

    // The menu and the dialogs are built the first time they are needed.
    Component {
        id: activityMenuComponent
        AppMenu {
            id: activityMenuPopup
            objectName: "activityMenu"
            property var activity: null
            readonly property PopupName spoken: PopupName {
                popup: activityMenuPopup
                role: Accessible.PopupMenu
                name: activityMenuPopup.activity ? qsTr("More actions: %1").arg(Constants.t(activityMenuPopup.activity.name)) : qsTr("More actions")
            }
            AppMenuItem {
                objectName: "menuMove"
                text: qsTr("Move to the next day")
                onTriggered: planPage.moveToNextDay(activityMenuPopup.activity.id)
            }
            AppMenuItem {
                objectName: "menuTimer"
                text: qsTr("Start visual timer")
                enabled: planPage.window !== null && planPage.window.pageExists("TimerPageComponent")
                onTriggered: planPage.startTimer(activityMenuPopup.activity)
            }
            AppMenuItem {
                objectName: "menuEdit"
                text: qsTr("Edit")
                onTriggered: planPage.openEditActivity(activityMenuPopup.activity)
            }
        }
    }

    Component {
        id: activityDialogComponent
        EditDialog {
            id: activityDialogPopup
            objectName: "activityDialog"
            property int activityId: -1
            nameLabel: qsTr("What do you want to do?")
            showValue: true
            valueLabel: qsTr("Energy units (negative: recharges)")
            valueFrom: -3
            valueTo: 5
            value: 1
            valueText: function(number) { return EnergyPlan.signedCost(number) }
            showTime: true
            showDuration: true
            removeQuestion: qsTr("Do you really want to remove this activity?")
            onSaved: (name, value) => planPage.saveActivity(name, value)
            onRemoved: planPage.removeActivity(activityDialogPopup.activityId)
        }
    }

    Component {
        id: fullDayDialogComponent
        PlanFullDayDialog {
            id: fullDayDialogPopup
            objectName: "fullDayDialog"
            onMoveRequested: (id) => planPage.moveToNextDay(id)
        }
    }

    Component {
        id: problemDialogComponent
        MessageDialog {
            id: problemDialogPopup
            objectName: "planProblemDialog"
        }
    }
}
