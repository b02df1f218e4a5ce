import QtQuick
import QtQuick.Controls.Material
import QtTest
import Constants
import VisualTimer

// The window as a person meets it: tabs, the stack, quick actions, the lock
// rules, the timer's end and settings that are not what they should be.
TestCase {
    id: testCase
    name: "Window"
    when: windowShown

    property var window: null

    function init() {
        settingsLibrary.remove("display/theme")
        settingsLibrary.remove("display/font_scale")
        VisualTimer.stop()
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        verify(window !== null)
        tryCompare(window, "brandHeader", true)
    }

    function stack() {
        return window.contentItem.children[0]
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

    function test_currentTabReturnsToItsRoot() {
        const stackView = findStack(window.contentItem)
        window.openTab(4)
        compare(window.currentTab, 4)
        compare(stackView.currentItem.headline, "More")
        stackView.currentItem.openTimer({})
        window.pushPage("TimerPageComponent")
        compare(stackView.depth, 3)
        window.openTab(4)
        tryCompare(stackView, "depth", 1)
        compare(stackView.currentItem.headline, "More")
        window.openTab(4)
        compare(stackView.depth, 1)
        compare(window.currentTab, 4)
    }

    function test_tabRootPages_data() {
        return [
            { tag: "start", tab: 0, headline: "Tovelin" }, { tag: "insights", tab: 1, headline: "Insights" },
            { tag: "plan", tab: 2, headline: "Energy plan" }, { tag: "cards", tab: 3, headline: "Communication cards" },
            { tag: "more", tab: 4, headline: "More" }
        ]
    }
    function test_tabRootPages(data) {
        const stackView = findStack(window.contentItem)
        window.openTab(data.tab === 0 ? 4 : 0)
        window.openTab(data.tab)
        compare(window.currentTab, data.tab)
        compare(stackView.depth, 1)
        compare(stackView.currentItem.headline, data.headline)
        compare(window.brandHeader, data.tab === 0)
    }

    function test_actions_data() {
        return [
            { tag: "plan", action: "plan", tab: 2, top: "Energy plan" },
            { tag: "cards", action: "cards", tab: 3, top: "Communication cards" },
            { tag: "timer", action: "timer", tab: 4, top: "Visual timer" },
            { tag: "show keeps the page", action: "show", tab: 0, top: "Tovelin" },
            { tag: "unknown keeps the page", action: "dance", tab: 0, top: "Tovelin" }
        ]
    }
    function test_actions(data) {
        const stackView = findStack(window.contentItem)
        window.handleAction(data.action)
        compare(window.currentTab, data.tab)
        tryCompare(stackView.currentItem, "headline", data.top)
    }

    function test_actionFromOutsideIsCarriedOut() {
        verify(quickActionLibrary.handleUrl("tovelin://cards"))
        tryCompare(window, "currentTab", 3)
        compare(quickActionLibrary.takePendingAction(), "")
    }

    function test_actionsWaitWhileLocked() {
        window.locked = true
        window.handleAction("plan")
        compare(window.currentTab, 0)
        compare(window.actionAfterUnlock, "plan")
        window.handleAction("cards")
        compare(window.actionAfterUnlock, "plan")
        compare(window.currentTab, 0)
        window.unlock()
        compare(window.locked, false)
        compare(window.actionAfterUnlock, "")
        tryCompare(window, "currentTab", 2)
    }

    function test_profileSwitchReturnsToTheStart() {
        const stackView = findStack(window.contentItem)
        window.openTab(2)
        const revision = window.dataRevision
        window.reloadAllData()
        compare(window.currentTab, 0)
        compare(stackView.depth, 1)
        compare(stackView.currentItem.objectName, "dashboard")
        compare(window.dataRevision, revision + 1)
    }

    function test_saveButtonFollowsThePage() {
        const stackView = findStack(window.contentItem)
        const button = stackView.actionToolButton
        compare(button.visible, false)
        let saved = 0
        const page = window.pushPage("TimerPageComponent")
        button.setExecution(0, "Save", function() { saved += 1 })
        compare(button.visible, true)
        button.clicked()
        compare(saved, 1)
        stackView.pop()
        tryCompare(button, "visible", false)
    }

    function test_timerEndShowsTheDialog() {
        VisualTimer.start(1, "Tea")
        verify(VisualTimer.running)
        tryCompare(VisualTimer, "finished", true, 3000)
        compare(VisualTimer.running, false)
        compare(settingsLibrary.value("timer/end"), "0")
        const dialog = window.timerEndDialog
        tryCompare(dialog, "visible", true)
        dialog.okButton.clicked()
        compare(VisualTimer.finished, false)
        tryCompare(dialog, "visible", false)
        VisualTimer.start(1, "Tea")
        tryCompare(dialog, "visible", true, 3000)
        dialog.moreButton.clicked()
        tryCompare(dialog, "visible", false)
        verify(VisualTimer.running)
        compare(VisualTimer.total, 300)
        compare(VisualTimer.label, "Tea")
        VisualTimer.stop()
    }

    function test_timerEndIsNotShownOverTheTimerPage() {
        window.handleAction("timer")
        VisualTimer.start(1, "")
        tryCompare(VisualTimer, "finished", true, 3000)
        verify(window.timerEndDialog === null || !window.timerEndDialog.visible)
        VisualTimer.acknowledge()
    }

    function test_badDisplaySettingsFallBack_data() {
        return [
            { tag: "unknown theme", key: "display/theme", value: "neon", theme: "system", scale: 1.0 },
            { tag: "empty theme", key: "display/theme", value: "", theme: "system", scale: 1.0 },
            { tag: "number theme", key: "display/theme", value: 7, theme: "system", scale: 1.0 },
            { tag: "dark", key: "display/theme", value: "dark", theme: "dark", scale: 1.0 },
            { tag: "text scale", key: "display/font_scale", value: "huge", theme: "system", scale: 1.0 },
            { tag: "zero scale", key: "display/font_scale", value: 0, theme: "system", scale: 1.0 },
            { tag: "enormous scale", key: "display/font_scale", value: 1000, theme: "system", scale: 1.0 },
            { tag: "large", key: "display/font_scale", value: "1.4", theme: "system", scale: 1.4 }
        ]
    }
    function test_badDisplaySettingsFallBack(data) {
        settingsLibrary.setValue(data.key, data.value)
        compare(Constants.themeSetting, data.theme)
        compare(Constants.fontScale, data.scale)
        verify(Constants.styleText.pointSize >= 6)
        settingsLibrary.remove(data.key)
        Constants.loadDisplaySettings()
    }

    // Only under the Material style does the window import it; there its own
    // colours follow the palette, dark included, in the window and the header.
    function test_materialColoursFollowThePalette_data() {
        return [ { tag: "Material", style: "Material", follows: true }, { tag: "Fusion", style: "Fusion", follows: false } ]
    }
    function test_materialColoursFollowThePalette(data) {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        const styled = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles, controlsStyle: data.style })
        verify(styled !== null)
        settingsLibrary.setValue("display/theme", "dark")
        compare(Constants.isDark, true)
        compare(styled.Material.theme === Material.Dark, data.follows)
        compare(Qt.colorEqual(styled.Material.accent, Constants.accent), data.follows)
        compare(Qt.colorEqual(styled.header.Material.background, Constants.headerColor), data.follows)
        compare(Qt.colorEqual(styled.header.Material.foreground, Constants.text), data.follows)
        settingsLibrary.setValue("display/theme", "light")
        compare(styled.Material.theme, Material.Light)
        compare(Qt.colorEqual(styled.header.Material.foreground, Constants.text), data.follows)
        settingsLibrary.remove("display/theme")
    }

    function test_badPreferencesFallBack_data() {
        return [
            { tag: "text", value: "abc", days: 7 }, { tag: "out of range", value: "9", days: 7 },
            { tag: "negative", value: "-1", days: 7 }, { tag: "one day", value: "0", days: 1 },
            { tag: "sixty", value: "4", days: 60 }
        ]
    }
    function test_badPreferencesFallBack(data) {
        Constants.s("trigger_statistics_back", data.value)
        window.refreshTriggersModel()
        compare(window.triggerStatisticsDays, data.days)
        databaseLibrary.removeConfiguration("trigger_statistics_back")
    }

    function test_reduceMotionSwitchesTransitionsOff() {
        const stackView = findStack(window.contentItem)
        const pushEnter = stackView.pushEnter
        settingsLibrary.setValue("display/reduce_motion", true)
        compare(Constants.reduceMotion, true)
        verify(stackView.pushEnter !== pushEnter)
        compare(stackView.pushEnter.animations.length, 0)
        settingsLibrary.setValue("display/reduce_motion", false)
        compare(stackView.pushEnter, pushEnter)
        settingsLibrary.remove("display/reduce_motion")
    }
}
