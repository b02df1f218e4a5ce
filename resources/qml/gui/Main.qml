pragma ComponentBehavior: Bound
import QtQml
import QtQml.Models
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import VisualTimer
import "qrc:/qml/common/logic/Actions.mjs" as Actions
import "." as Gui

ThemedWindow {
    id: applicationWindow

    required property var builtInStyles

    property int currentTab: 0
    readonly property var tabs: [
        { title: qsTr("Start"), icon: "qrc:/images/icons/tab_home.svg" },
        { title: qsTr("Insights", "tab"), icon: "qrc:/images/icons/tab_insights.svg" },
        { title: qsTr("Plan"), icon: "qrc:/images/icons/tab_plan.svg" },
        { title: qsTr("Cards"), icon: "qrc:/images/icons/tab_cards.svg" },
        { title: qsTr("More"), icon: "qrc:/images/icons/tab_more.svg" }
    ]
    property bool locked: false
    property double inactiveSince: 0
    property string actionAfterUnlock: ""
    // The lock screen is built the first time the window locks: most starts never need it.
    property bool lockScreenNeeded: false
    property int dataRevision: 0
    property bool showBackgroundImage: Constants.g("show.background_images", "1") === "1"
    property bool emotionAsText: Constants.emotionAsText()
    property bool brandHeader: true
    property int triggerStatisticsDays: 7
    property var defaultTransitions: ({})
    property alias triggersModel: triggersModel
    // Pages of areas that are not built yet are left out rather than shown empty.
    property var knownPages: ({})
    property var preparedRoots: ({})
    // The start page is no part of the window's own types: the start-up compiles
    // it on the engine's thread while the window is being built.
    property Component startPage: null
    readonly property bool hasLockScreen: pageExists("LockScreen")
    // Nothing pretends to save while the profile's data cannot be opened.
    readonly property bool dataUsable: typeof unavailableDataFolder === "undefined" || unavailableDataFolder === ""

    title: qsTr("Tovelin")
    width: 360
    height: 520
    minimumWidth: 360
    minimumHeight: 520
    visible: !(typeof startInBackground !== "undefined" && startInBackground === true)

    function pageExists(name) {
        if (knownPages[name] === undefined)
            knownPages[name] = databaseLibrary.loadFile(":/qml/gui/" + name + ".qml") !== ""
        return knownPages[name]
    }

    function pageUrl(name) {
        return "qrc:/qml/gui/" + name + ".qml"
    }

    // Pushes a page by name; false when that page is not part of this build.
    function pushPage(name, properties) {
        if (!pageExists(name))
            return null
        const props = properties === undefined ? {} : properties
        props.stackView = stackView
        return stackView.push(pageUrl(name), props)
    }

    // The start page is built in; the other roots load only when their tab opens.
    function createDialog(name, properties) {
        const component = Qt.createComponent(pageUrl(name))
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return null
        }
        return component.createObject(applicationWindow.contentItem, properties)
    }

    function rootComponent(index) {
        const names = ["", "InsightsPageComponent", "EnergyPlanPageComponent", "CommunicationCardsPageComponent",
                       "MorePageComponent"]
        if (index === 0) {
            if (startPage === null)
                startPage = Qt.createComponent(pageUrl("DashboardPageComponent"))
            return startPage
        }
        const prepared = preparedRoots[index]
        return prepared !== undefined && prepared.status === Component.Ready ? prepared : pageUrl(names[index])
    }

    // Once the start page shows, the other tabs' pages are compiled in the
    // background, so that the first visit to a tab only builds its page.
    function prepareTabs() {
        for (let index = 1; index < tabs.length; ++index) {
            if (preparedRoots[index] === undefined)
                preparedRoots[index] = Qt.createComponent(rootComponent(index), Component.Asynchronous)
        }
    }

    function rootProperties(index) {
        if (index === 0)
            return { stackView: stackView, window: applicationWindow, objectName: "dashboard" }
        return index === 4 || index === 1 ? { stackView: stackView, window: applicationWindow } : { stackView: stackView }
    }

    function openTab(index) {
        if (index < 0 || index >= tabs.length)
            return
        if (index === currentTab) {
            if (stackView.depth > 1)
                stackView.pop(null)
            return
        }
        currentTab = index
        const page = stackView.replace(null, rootComponent(index), rootProperties(index), StackView.Immediate)
        if (index === 4 && page !== null)
            page.dataRestored.connect(refreshAfterRestore)
    }

    // What a person entered on the current page is not thrown away without asking.
    property var discardQuestion: null
    function leaveCurrentPage(then) {
        const page = stackView.currentItem
        if (page === null || typeof page.entryChanged !== "function" || !page.entryChanged()) {
            then()
            return
        }
        if (discardQuestion === null)
            discardQuestion = createDialog("DiscardQuestion", { objectName: "discardQuestion" })
        if (discardQuestion !== null)
            discardQuestion.ask(then)
    }

    function goBack() {
        if (stackView.depth > 1)
            leaveCurrentPage(function() { stackView.pop() })
    }

    function chooseTab(index) {
        leaveCurrentPage(function() { applicationWindow.openTab(index) })
    }

    function showTabRoot(index) {
        if (index === currentTab)
            stackView.pop(null, StackView.Immediate)
        else
            openTab(index)
    }

    // A page that has just opened holds the focus itself, and Tab from there
    // would start at the window's first item, the tab bar. Start where a
    // person reads instead: the header's button, else the page.
    function startReadingPage(event) {
        const page = stackView.currentItem
        const focused = applicationWindow.activeFocusItem
        if (page === null || (focused !== page && focused !== stackView)) {
            event.accepted = false
            return
        }
        const first = backButton.visible ? backButton : page.nextItemInFocusChain(true)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }

    function lockEnabled() {
        return Constants.gsBool("lock/enabled", false) && settingsLibrary.hasPin()
    }

    function handleAction(action) {
        const plan = Actions.plan(action, locked)
        if (plan.kind === "none")
            return
        if (Constants.isDesktop) {
            applicationWindow.show()
            applicationWindow.raise()
            applicationWindow.requestActivate()
        }
        switch (plan.kind) {
        case "emergency":
            lockScreenLoader.openEmergency(plan.name)
            return
        case "wait":
            actionAfterUnlock = action
            return
        case "checkin":
            showTabRoot(0)
            quickCheckIn(Actions.checkInEmotion(plan.argument))
            return
        case "overload":
        case "breathe":
            showTabRoot(0)
            pushPage("OverloadPageComponent", { startBreathing: plan.kind === "breathe" })
            return
        case "cards":
        case "plan":
            showTabRoot(Actions.tabOf(plan.kind))
            return
        case "timer":
            showTabRoot(4)
            if (stackView.currentItem && stackView.currentItem.openTimer)
                stackView.currentItem.openTimer({})
            return
        case "show":
            openRoutine(Actions.routineOf(plan.argument))
            return
        }
    }

    // A routine reminder leads to its routine, once there is a page for it.
    function openRoutine(routineId) {
        if (routineId <= 0 || !pageExists("RoutinePageComponent"))
            return
        showTabRoot(0)
        pushPage("RoutinePageComponent", { routineId: routineId })
    }

    function quickCheckIn(emotion) {
        const lastMood = Constants.parseJson(databaseLibrary.getLastMood(), {})
        const page = pushPage("MoodPageComponent")
        if (page === null)
            return
        page.insert(0)
        page.prefill(emotion, lastMood.energy !== undefined ? lastMood.energy : 50,
                     lastMood.stress !== undefined ? lastMood.stress : 50)
    }

    onLockedChanged: if (locked) lockScreenNeeded = true

    function unlock() {
        locked = false
        const waiting = actionAfterUnlock
        actionAfterUnlock = ""
        if (waiting !== "")
            Qt.callLater(handleAction, waiting)
    }

    function reloadAllData() {
        stackView.pop(null, StackView.Immediate)
        if (currentTab !== 0) {
            currentTab = 0
            stackView.replace(null, rootComponent(0), rootProperties(0), StackView.Immediate)
        }
        refreshAfterRestore()
    }

    function refreshAfterRestore() {
        readPreferences()
        refreshTriggersModel()
        dataRevision += 1
    }

    function readPreferences() {
        showBackgroundImage = Constants.g("show.background_images", "1") === "1"
        emotionAsText = Constants.emotionAsText()
    }

    function refreshTriggersModel() {
        triggersModel.clear()
        triggerStatisticsDays = Constants.getTriggerStatisticsBackByIndex(
                    parseInt(Constants.g("trigger_statistics_back", Constants.triggerStatisticsBackIndex), 10))
        const statistics = Constants.parseJson(databaseLibrary.getTriggerStatistic(triggerStatisticsDays), [])
        if (statistics.length === 0 || !Array.isArray(statistics[0].items))
            return
        for (const item of statistics[0].items)
            triggersModel.append({ name: String(item.name), position: Number(item.position) })
    }

    // Also while no window is shown: a transition there never reaches its end frame,
    // and its animation would wake the program every 16 ms for as long as it runs hidden.
    function applyReduceMotion() {
        const off = Constants.reduceMotion || !applicationWindow.visible
        stackView.pushEnter = off ? emptyTransition : defaultTransitions.pushEnter
        stackView.pushExit = off ? emptyTransition : defaultTransitions.pushExit
        stackView.popEnter = off ? emptyTransition : defaultTransitions.popEnter
        stackView.popExit = off ? emptyTransition : defaultTransitions.popExit
        stackView.replaceEnter = off ? emptyTransition : defaultTransitions.replaceEnter
        stackView.replaceExit = off ? emptyTransition : defaultTransitions.replaceExit
    }

    function onStackChanged() {
        const page = stackView.currentItem
        brandHeader = page !== null && page.objectName === "dashboard"
        headerTitle.text = page !== null && page.headline !== undefined ? page.headline : qsTr("Tovelin")
        refreshTriggersModel()
        readPreferences()
    }

    function applicationStateChanged(state) {
        if (state !== Qt.ApplicationActive) {
            if (inactiveSince === 0)
                inactiveSince = Date.now()
            return
        }
        reminderLibrary.apply()
        if (hasLockScreen && Actions.shouldLock(lockEnabled(), inactiveSince, Date.now(),
                                                Constants.gsNumber("lock/delay", 60)))
            locked = true
        inactiveSince = 0
    }

    ListModel { id: triggersModel }
    Transition { id: emptyTransition }

    header: Gui.ToolBar {
        visible: !applicationWindow.locked
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8

            RoundToolButton {
                id: backButton
                visible: stackView.depth > 1
                content: "qrc:/images/icons/back.svg"
                onClicked: applicationWindow.goBack()
            }
            Image {
                visible: applicationWindow.brandHeader
                // A picture of about the drawn size: decoding the large icon cost every start.
                source: "qrc:/images/system/Icon128.png"
                // Sized by the title's full font: the title's own height follows its width.
                Layout.preferredHeight: Math.round(titleFullMetrics.height * 1.15)
                Layout.preferredWidth: Layout.preferredHeight
                sourceSize: Qt.size(Layout.preferredWidth * 2, Layout.preferredHeight * 2)
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                // A Text keeps its heading role; a Label loses it in Qt 6.4.
                // A long title first takes a smaller size on its one line and only
                // then wraps at the smallest size; the header grows with its lines
                // and the accessible name keeps all of it. (Text.Fit with wrapping
                // chose sizes whose lines overflowed the header.)
                Text {
                    textFormat: Text.PlainText
                    id: headerTitle
                    objectName: "headerTitle"
                    readonly property font fullFont: applicationWindow.brandHeader ? Constants.styleBrand : Constants.styleTitle
                    readonly property int smallestPointSize: Math.max(9, Math.round(fullFont.pointSize * 0.7))
                    readonly property real fittingPointSize: width <= 0 || titleAtFull.width <= width
                        ? fullFont.pointSize
                        : Math.max(smallestPointSize, Math.floor(fullFont.pointSize * width / titleAtFull.width))
                    Layout.fillWidth: true
                    text: qsTr("Tovelin")
                    font.family: fullFont.family
                    font.weight: fullFont.weight
                    font.letterSpacing: fullFont.letterSpacing
                    font.wordSpacing: fullFont.wordSpacing
                    font.pointSize: fittingPointSize
                    color: Constants.text
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    TextMetrics {
                        id: titleAtFull
                        font: headerTitle.fullFont
                        text: headerTitle.text
                    }
                    FontMetrics {
                        id: titleFullMetrics
                        font: headerTitle.fullFont
                    }
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: profileLibrary.profileCount > 1
                    text: profileLibrary.currentProfileName
                    font: Constants.styleSmall
                    color: Constants.secondaryText
                    elide: Text.ElideRight
                    Accessible.name: qsTr("Profile: %1").arg(text)
                }
            }
            RoundToolButton {
                id: actionButton
                visible: execute !== null && applicationWindow.dataUsable
                content: "qrc:/images/icons/ok.svg"
            }
        }
    }

    StackView {
        id: stackView
        property var actionToolButton: actionButton
        anchors.fill: parent
        // Under the lock nothing may be read out, not even by a screen reader.
        visible: !applicationWindow.locked
        focus: true
        onCurrentItemChanged: applicationWindow.onStackChanged()
        Keys.onTabPressed: (event) => applicationWindow.startReadingPage(event)
    }

    footer: NavigationBar {
        visible: !applicationWindow.locked
        tabs: applicationWindow.tabs
        currentIndex: applicationWindow.currentTab
        onTabClicked: (index) => applicationWindow.chooseTab(index)
    }

    // The dialogs are built the first time they are wanted: most starts need neither.
    readonly property bool timerEndWanted: VisualTimer.finished && !locked
                                           && !(stackView.currentItem && stackView.currentItem.objectName === "timerPage")
    property var timerEndDialog: null
    onTimerEndWantedChanged: {
        if (!timerEndWanted || timerEndDialog !== null)
            return
        timerEndDialog = createDialog("TimerEndDialog", {
            objectName: "timerEndDialog",
            // Under the lock it would take the keyboard from the PIN pad; it waits for the unlock.
            wanted: Qt.binding(function() { return applicationWindow.timerEndWanted }),
            width: Qt.binding(function() { return Math.min(applicationWindow.width - 32, 360) })
        })
    }

    Loader {
        id: lockScreenLoader
        active: applicationWindow.hasLockScreen && applicationWindow.lockScreenNeeded
        source: active ? applicationWindow.pageUrl("LockScreen") : ""
        function openEmergency(name) {
            if (item && item.openEmergency)
                item.openEmergency(name)
        }
    }
    Connections {
        target: lockScreenLoader.item
        ignoreUnknownSignals: true
        function onUnlocked() { applicationWindow.unlock() }
    }

    Shortcut {
        // StandardKey.Back holds Alt+Left here; naming a key twice makes the
        // shortcut ambiguous, and an ambiguous shortcut never fires.
        sequences: [StandardKey.Back, "Escape"]
        enabled: stackView.depth > 1 && !applicationWindow.locked
        onActivated: applicationWindow.goBack()
    }
    Repeater {
        model: 5
        delegate: Item {
            required property int index
            Shortcut {
                sequence: "Ctrl+" + (index + 1)
                enabled: !applicationWindow.locked
                onActivated: applicationWindow.chooseTab(index)
            }
        }
    }

    Connections {
        target: quickActionLibrary
        function onActionRequested() { applicationWindow.handleAction(quickActionLibrary.takePendingAction()) }
    }
    // A page that learns its headline after opening (a routine's name) shows it too.
    Connections {
        target: stackView.currentItem
        ignoreUnknownSignals: true
        function onHeadlineChanged() { headerTitle.text = stackView.currentItem.headline }
    }
    Connections {
        target: profileLibrary
        function onCurrentProfileChanged() { applicationWindow.reloadAllData() }
    }
    // Another computer's changes were merged: every page shows them when it is next active.
    Connections {
        target: typeof syncLibrary !== "undefined" ? syncLibrary : null
        function onMerged() { applicationWindow.refreshAfterRestore() }
    }
    Connections {
        target: Qt.application
        function onStateChanged() { applicationWindow.applicationStateChanged(Qt.application.state) }
    }
    Connections {
        target: Constants
        function onReduceMotionChanged() { applicationWindow.applyReduceMotion() }
        function onSaveFailed() { applicationWindow.saveFailed() }
    }
    // A change that could not be stored: say so, and show again what is stored.
    onVisibleChanged: if (defaultTransitions.pushEnter !== undefined) applyReduceMotion()
    // Built the first time a change fails: most starts never need it.
    property var saveFailedDialog: null
    function saveFailed() {
        if (saveFailedDialog === null)
            saveFailedDialog = createDialog("MessageDialog", {
                objectName: "saveFailedDialog",
                title: qsTr("Not saved"),
                text: qsTr("Your change could not be saved, so the setting stays as it was. The disk may be full or not writable.")
            })
        if (saveFailedDialog === null || saveFailedDialog.visible)
            return
        saveFailedDialog.open()
        Qt.callLater(function() {
            if (stackView.currentItem && stackView.currentItem.reload)
                stackView.currentItem.reload()
        })
    }

    Component.onCompleted: {
        Constants.init()
        defaultTransitions = {
            pushEnter: stackView.pushEnter, pushExit: stackView.pushExit,
            popEnter: stackView.popEnter, popExit: stackView.popExit,
            replaceEnter: stackView.replaceEnter, replaceExit: stackView.replaceExit
        }
        applyReduceMotion()
        stackView.push(rootComponent(0), rootProperties(0), StackView.Immediate)
        if (hasLockScreen && lockEnabled())
            locked = true
        VisualTimer.load()
        if (!dataUsable) {
            const problem = createDialog("DataProblemDialog", { objectName: "dataProblemDialog",
                                                                folder: unavailableDataFolder })
            if (problem !== null)
                Qt.callLater(problem.open)
        }
        if (Constants.g("show.welcome_page", "false") === "1" && Constants.loadWelcomeText() !== "")
            pushPage("WelcomePageComponent")
        Qt.callLater(function() { applicationWindow.handleAction(quickActionLibrary.takePendingAction()) })
    }
}
