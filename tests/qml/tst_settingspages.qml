import QtQuick
import QtQuick.Controls
import QtTest
import Constants
import "qrc:/qml/common/logic/Settings.mjs" as SettingsLogic

// The settings pages' rules, and their round trip to the stores.
TestCase {
    id: testCase
    name: "SettingsPages"
    when: windowShown

    property var window: null

    function init() {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        tryCompare(window, "brandHeader", true)
    }

    function test_nearestTextSize_data() {
        return [
            { tag: "1.25 is large", scale: 1.25, index: 2 }, { tag: "0.9 is small", scale: 0.9, index: 0 },
            { tag: "normal", scale: 1.0, index: 1 }, { tag: "half way small/normal stays normal", scale: 0.925, index: 1 },
            { tag: "half way normal/large stays normal", scale: 1.1, index: 1 }, { tag: "huge", scale: 2.5, index: 4 },
            { tag: "just above half way to huge", scale: 1.551, index: 4 }, { tag: "not a number", scale: "big", index: 1 }
        ]
    }
    function test_nearestTextSize(data) {
        compare(SettingsLogic.nearestFontScaleIndex(data.scale), data.index)
    }

    function test_reminderTimes_data() {
        return [
            { tag: "one", text: "19:00", joined: "19:00", count: 1 },
            { tag: "empty parts dropped", text: "07:30,,21:05,", joined: "07:30,21:05", count: 2 },
            { tag: "garbage dropped", text: "soon,25:00,7:05,12:60", joined: "07:05", count: 1 },
            { tag: "repeats dropped", text: "12:00,12:00,19:00,12:00", joined: "12:00,19:00", count: 2 },
            { tag: "empty", text: "", joined: "", count: 0 },
            { tag: "missing", text: undefined, joined: "", count: 0 }
        ]
    }
    function test_reminderTimes(data) {
        const times = SettingsLogic.parseTimes(data.text)
        compare(times.length, data.count)
        compare(SettingsLogic.joinTimes(times), data.joined)
    }

    function test_atMostFiveTimesAndNeverNone() {
        let times = SettingsLogic.parseTimes("08:00")
        compare(SettingsLogic.removeTime(times, 0).length, 1)
        for (let i = 0; i < 6; ++i)
            times = SettingsLogic.addTime(times)
        compare(times.length, 5)
        compare(SettingsLogic.canAddTime(true, times), false)
        compare(SettingsLogic.canAddTime(true, times.slice(0, 4)), true)
        compare(SettingsLogic.canAddTime(false, times.slice(0, 1)), false)
        compare(SettingsLogic.joinTimes(SettingsLogic.removeTime(times, 0)), "12:00,13:00,14:00,15:00")
        compare(SettingsLogic.minuteStep(58), 0)
        compare(SettingsLogic.minuteStep(7), 1)
    }

    function test_addedTimeIsNotInTheListYet_data() {
        return [
            { tag: "noon is free", times: "19:00", joined: "19:00,12:00" },
            { tag: "noon is taken", times: "12:00", joined: "12:00,13:00" },
            { tag: "noon and one are taken", times: "13:00,12:00", joined: "13:00,12:00,14:00" },
            { tag: "a time near noon is no noon", times: "12:05", joined: "12:05,12:00" },
            { tag: "four hours from noon are taken", times: "12:00,13:00,14:00,15:00", joined: "12:00,13:00,14:00,15:00,16:00" },
            { tag: "five are the most", times: "08:00,09:00,10:00,11:00,12:00", joined: "08:00,09:00,10:00,11:00,12:00" }
        ]
    }
    function test_addedTimeIsNotInTheListYet(data) {
        compare(SettingsLogic.joinTimes(SettingsLogic.addTime(SettingsLogic.parseTimes(data.times))), data.joined)
    }

    function test_changedTimeIsNotInTheListYet_data() {
        return [
            { tag: "a free time", times: "19:00,12:00", index: 1, hour: 8, minute: 30, joined: "19:00,08:30" },
            { tag: "another row's time", times: "19:00,12:00", index: 1, hour: 19, minute: 0, joined: null },
            { tag: "the first row to the last's", times: "07:00,12:00,21:15", index: 0, hour: 21, minute: 15, joined: null },
            { tag: "its own time again", times: "19:00,12:00", index: 0, hour: 19, minute: 0, joined: "19:00,12:00" },
            { tag: "same hour, other minute", times: "19:00,12:00", index: 1, hour: 19, minute: 5, joined: "19:00,19:05" },
            { tag: "no such row", times: "19:00", index: 1, hour: 8, minute: 0, joined: null }
        ]
    }
    function test_changedTimeIsNotInTheListYet(data) {
        const changed = SettingsLogic.changeTime(SettingsLogic.parseTimes(data.times), data.index, data.hour, data.minute)
        compare(changed === null ? null : SettingsLogic.joinTimes(changed), data.joined)
    }

    function findWhere(item, accept) {
        if (accept(item))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findWhere(item.children[i], accept)
            if (found !== null)
                return found
        }
        return null
    }

    // Choosing in a row's hour or minute box the time another row has: the row
    // keeps its time, and a line says why.
    function test_chooserRefusesATimeOfAnotherRow_data() {
        return [
            { tag: "hour", box: "Hour of reminder 2", taken: 19, shown: 12, free: 18, stored: "19:00,18:00" },
            { tag: "minute", box: "Minute of reminder 1", taken: 0, shown: 6, free: 3, stored: "12:15,12:00" }
        ]
    }
    function test_chooserRefusesATimeOfAnotherRow(data) {
        settingsLibrary.setValue("reminders/enabled", true)
        settingsLibrary.setValue("reminders/times", data.tag === "hour" ? "19:00,12:00" : "12:30,12:00")
        const page = window.pushPage("RemindersSettingsPageComponent")
        const box = findWhere(page, function(item) { return item.Accessible.name === data.box })
        verify(box !== null, "no " + data.box)
        const message = findChild(page, "timeMessage")
        const before = settingsLibrary.value("reminders/times")
        box.currentIndex = data.taken
        box.activated(data.taken)
        compare(settingsLibrary.value("reminders/times"), before)
        compare(page.times.length, 2)
        tryCompare(box, "currentIndex", data.shown)
        verify(message.visible)
        compare(message.text, (data.tag === "hour" ? "19:00" : "12:00") + " is already in the list.")
        box.currentIndex = data.free
        box.activated(data.free)
        compare(settingsLibrary.value("reminders/times"), data.stored)
        verify(!message.visible)
        settingsLibrary.setValue("reminders/enabled", false)
    }

    function test_backDaysIndex_data() {
        return [{ tag: "stored", stored: "3", index: 3 }, { tag: "missing", stored: "", index: 1 },
                { tag: "too big", stored: "5", index: 1 }, { tag: "negative", stored: "-1", index: 1 }]
    }
    function test_backDaysIndex(data) {
        compare(SettingsLogic.backDaysIndex(data.stored), data.index)
    }

    function test_remindersOnWithoutTimesSchedulesSeven() {
        settingsLibrary.setValue("reminders/times", "")
        settingsLibrary.setValue("reminders/enabled", false)
        const page = window.pushPage("RemindersSettingsPageComponent")
        compare(page.times.length, 0)
        page.setEnabled(true)
        compare(settingsLibrary.value("reminders/times"), "19:00")
        verify(Constants.gsBool("reminders/enabled", false))
        page.setTime(0, 7, 35)
        compare(settingsLibrary.value("reminders/times"), "07:35")
        page.setEnabled(false)
        compare(Constants.gsBool("reminders/enabled", true), false)
    }

    function test_displayChangesApplyAtOnce() {
        const page = window.pushPage("DisplaySettingsPageComponent")
        page.setFlag("display/theme", "contrast")
        compare(Constants.themeSetting, "contrast")
        compare(String(Constants.cardBorder), "#000000")
        page.setFlag("display/font_scale", 1.4)
        compare(Constants.fontScale, 1.4)
        page.setFlag("display/theme", "system")
        page.setFlag("display/font_scale", 1.0)
        const revision = window.dataRevision
        page.setPreference("show.emotions_text", true)
        compare(window.emotionAsText, true)
        compare(window.dataRevision, revision + 1)
        page.setPreference("show.emotions_text", true)
        compare(window.dataRevision, revision + 1)
        page.setPreference("show.emotions_text", false)
    }

    function test_addRenameRemoveProfile() {
        const page = window.pushPage("ProfilesPageComponent")
        compare(profileLibrary.profileCount, 1)
        page.chosen = null
        page.save("Kim")
        compare(profileLibrary.profileCount, 2)
        compare(page.profiles.length, 2)
        const kim = page.profiles.filter(function(profile) { return profile.name === "Kim" })[0]
        page.chosen = kim
        page.save("Kim B.")
        compare(profileLibrary.profileName(kim.id), "Kim B.")
        verify(profileLibrary.removeProfile(kim.id))
        tryCompare(page.profiles, "length", 1)
    }

    function test_scalesThroughTheTrackingPage() {
        const page = window.pushPage("TrackingSettingsPageComponent")
        const before = page.scales.length
        page.editedScale = null
        page.saveScale("Headache", 0)
        compare(page.scales.length, before + 1)
        const added = page.scales.filter(function(scale) { return scale.name === "Headache" })[0]
        verify(added !== undefined)
        verify(databaseLibrary.existsScale("Headache", -1))
        verify(databaseLibrary.removeScale(added.id))
    }
}
