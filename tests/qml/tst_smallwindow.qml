import QtQuick
import QtQuick.Controls
import QtTest
import Constants

// The window at its smallest size (360 × 520) with the largest text: titles,
// the emergency card, the breathing circle and pages that must not run off
// the right edge.
TestCase {
    id: testCase
    name: "SmallWindow"
    when: windowShown

    property var window: null

    function init() {
        settingsLibrary.remove("display/theme")
        settingsLibrary.setValue("display/font_scale", 1.7)
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles, width: 360, height: 520 })
        verify(window !== null)
        tryCompare(window, "brandHeader", true)
        compare(Constants.fontScale, 1.7)
    }
    function cleanup() {
        settingsLibrary.remove("display/font_scale")
        testLanguage.useEnglish()
    }

    function useLanguage(language) {
        if (language === "de")
            verify(testLanguage.useGerman(), "the German texts did not load")
    }
    // A text shows all of itself: no cut line, nothing painted past its box.
    function shownWhole(text) {
        return text.truncated !== true && text.paintedWidth <= text.width + 1 && text.paintedHeight <= text.height + 1
    }
    function describeText(text) {
        return "\"" + text.text + "\" in " + Math.round(text.width) + " × " + Math.round(text.height) + ", painted "
               + Math.round(text.paintedWidth) + " × " + Math.round(text.paintedHeight)
    }
    function leftEdge(item, page) {
        return item.mapToItem(page, 0, 0).x
    }
    function rightEdge(item, page) {
        return item.mapToItem(page, item.width, 0).x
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
    function activePage(stackView, headline) {
        tryVerify(function() { return stackView.currentItem !== null && stackView.currentItem.headline === headline
                               && stackView.currentItem.StackView.status === StackView.Active }, 5000, headline)
        return stackView.currentItem
    }

    function test_longTitlesStayWhole_data() {
        return [
            { tag: "share", page: "TrustedSharePageComponent", headline: "Share with trusted people" },
            { tag: "data export", page: "DataExportPageComponent", headline: "Data for professionals" },
            { tag: "reminders", page: "RemindersSettingsPageComponent", headline: "Reminders" }
        ]
    }
    function test_longTitlesStayWhole(data) {
        const stackView = findStack(window.contentItem)
        window.pushPage(data.page)
        activePage(stackView, data.headline)
        const title = findChild(window.header, "headerTitle")
        tryCompare(title, "text", data.headline)
        verify(!title.truncated && title.paintedHeight <= title.height + 1 && title.paintedWidth <= title.width + 1, data.headline + " is cut off: " + title.width + " wide, " + title.font.pointSize + " pt, "
               + title.lineCount + " lines, " + title.height + " high, painted " + title.paintedWidth + " × " + title.paintedHeight)
        compare(title.Accessible.name, data.headline)
    }

    // Everything on the page lies within its width: nothing runs off the right edge.
    function overflowing(item, page, found) {
        if (!item.visible || item.width <= 0 || item.height <= 0 || item.opacity === 0)
            return found
        const right = item.mapToItem(page, item.width, 0).x
        if (right > page.width + 1 && item.clip !== true)
            found.push((item.objectName || String(item).split("(")[0]) + (item.text !== undefined ? " \"" + item.text + "\"" : "")
                       + " ends at " + Math.round(right) + " of " + page.width)
        if (item.clip === true)
            return found
        for (let i = 0; i < item.children.length; ++i)
            overflowing(item.children[i], page, found)
        return found
    }
    function test_pagesFitTheWidth_data() {
        return [
            { tag: "data export", page: "DataExportPageComponent", headline: "Data for professionals" },
            { tag: "reminders", page: "RemindersSettingsPageComponent", headline: "Reminders" },
            { tag: "more", tab: 4, headline: "More" },
            { tag: "start", tab: 0, headline: "Tovelin" }
        ]
    }
    function test_pagesFitTheWidth(data) {
        const stackView = findStack(window.contentItem)
        if (data.page !== undefined)
            window.pushPage(data.page)
        else
            window.openTab(data.tab)
        const page = activePage(stackView, data.headline)
        wait(50)
        compare(overflowing(page.contentItem, page, []), [])
    }

    // With the usual text the whole card shows; with the largest text at least its top does.
    function test_emergencyCardStaysFirstAndVisible_data() {
        return [ { tag: "usual text", scale: 1.0, whole: true }, { tag: "largest text", scale: 1.7, whole: false } ]
    }
    function test_emergencyCardStaysFirstAndVisible(data) {
        settingsLibrary.setValue("display/font_scale", data.scale)
        const stackView = findStack(window.contentItem)
        const dashboard = activePage(stackView, "Tovelin")
        dashboard.warning = { warning: true, reasons: ["Your well-being was lower than usual.",
                                                       "Your stress was higher than usual.",
                                                       "Your energy was lower than usual."] }
        dashboard.showWarning = true
        const overload = findChild(dashboard, "startOverload")
        const warning = findChild(dashboard, "startWarning")
        tryVerify(function() { return warning !== null && warning.height > 0 })
        verify(overload.visible)
        waitForRendering(dashboard)
        const top = overload.mapToItem(dashboard, 0, 0).y
        verify(top < warning.mapToItem(dashboard, 0, 0).y, "the emergency card is not first: " + top + " "
               + warning.mapToItem(dashboard, 0, 0).y)
        const shown = data.whole ? overload.height : 60
        verify(top + shown <= dashboard.height, "the emergency card ends at " + (top + overload.height)
               + " of " + dashboard.height)
    }

    function test_breathingCircleHoldsItsWords() {
        const stackView = findStack(window.contentItem)
        window.pushPage("OverloadPageComponent")
        const page = activePage(stackView, "Pause")
        page.breathing = true
        page.inhale = false
        const shape = findChild(page, "breathingShape")
        const circle = findChild(page, "breathingCircle")
        const words = circle.contentItem.children[0]
        tryCompare(shape, "scale", page.circleScale, 8000)
        const drawn = circle.diameter * shape.scale
        verify(words.width + 8 <= drawn,
               "words " + Math.round(words.width) + " × " + Math.round(words.height) + " in a circle of " + Math.round(drawn))
        page.breathing = false
    }

    readonly property var bothLanguages: [ { tag: "English", language: "en" }, { tag: "German", language: "de" } ]

    // A long day and month name wraps within the page.
    function test_startDateStaysWhole() {
        const stackView = findStack(window.contentItem)
        const dashboard = activePage(stackView, "Tovelin")
        dashboard.today = new Date(2026, 8, 30)
        const date = findChild(dashboard, "startDate")
        waitForRendering(dashboard)
        verify(shownWhole(date), describeText(date))
        verify(rightEdge(date, dashboard) <= dashboard.width + 1, describeText(date))
        compare(date.Accessible.name, date.text)
    }

    // The dates of the week stay between the two arrows.
    function test_weekRangeStaysBetweenTheArrows_data() {
        return bothLanguages
    }
    function test_weekRangeStaysBetweenTheArrows(data) {
        useLanguage(data.language)
        const stackView = findStack(window.contentItem)
        window.pushPage("WeekReviewPageComponent")
        const page = activePage(stackView, data.language === "de" ? "Wochenrückblick" : "Week review")
        page.weekStart = new Date(2026, 8, 28)
        page.refresh()
        const range = findChild(page, "weekRange")
        const title = findChild(page, "weekTitle")
        const previous = findChild(page, "previousWeek")
        const next = findChild(page, "nextWeek")
        waitForRendering(page)
        for (const text of [title, range]) {
            verify(shownWhole(text), describeText(text))
            const drawnLeft = leftEdge(text, page) + (text.width - text.paintedWidth) / 2
            verify(drawnLeft >= rightEdge(previous, page) && drawnLeft + text.paintedWidth <= leftEdge(next, page),
                   describeText(text) + " between " + rightEdge(previous, page) + " and " + leftEdge(next, page))
        }
        verify(rightEdge(next, page) <= page.width + 1, "the next-week arrow ends at " + rightEdge(next, page))
        verify(title.Accessible.name.endsWith(range.text), title.Accessible.name)
    }

    // The plan's budget line keeps its word and its numbers apart.
    function test_planNumbersKeepAGap_data() {
        return bothLanguages
    }
    function test_planNumbersKeepAGap(data) {
        useLanguage(data.language)
        const stackView = findStack(window.contentItem)
        window.openTab(2)
        const page = activePage(stackView, data.language === "de" ? "Energieplan" : "Energy plan")
        const word = findChild(page, "budgetLabel")
        const numbers = findChild(page, "budgetNumbers")
        waitForRendering(page)
        verify(shownWhole(word), describeText(word))
        verify(shownWhole(numbers), describeText(numbers))
        // One word is never broken; the numbers stand beside it with a gap, or below it.
        compare(word.lineCount, 1, describeText(word))
        const wordEnd = leftEdge(word, page) + word.paintedWidth
        const numbersStart = leftEdge(numbers, page)
        const below = numbers.mapToItem(page, 0, 0).y >= word.mapToItem(page, 0, word.paintedHeight).y
        verify(below || numbersStart - wordEnd >= 8, describeText(word) + " ends at " + wordEnd + ", "
               + describeText(numbers) + " starts at " + numbersStart)
    }

    // Every key's label lies inside its round key, the largest text too.
    function test_pinKeysShowTheirLabels_data() {
        return [
            { tag: "usual text, small key", scale: 1.0, keySize: 52 },
            { tag: "largest text, small key", scale: 1.7, keySize: 52 },
            { tag: "largest text, usual key", scale: 1.7, keySize: 64 }
        ]
    }
    function test_pinKeysShowTheirLabels(data) {
        settingsLibrary.setValue("display/font_scale", data.scale)
        const component = Qt.createComponent("qrc:/qml/gui/PinPad.qml")
        verify(component.status === Component.Ready, component.errorString())
        const pad = createTemporaryObject(component, window.contentItem, { keySize: data.keySize, pin: "1234" })
        waitForRendering(pad)
        for (const digit of ["1", "0", "OK"]) {
            const key = findChild(pad, "pinKey_" + digit)
            const label = key.contentItem
            const corner = Math.hypot(label.contentWidth / 2, label.contentHeight / 2)
            verify(corner <= key.width / 2 + 0.5, digit + ": " + Math.round(label.contentWidth) + " × "
                   + Math.round(label.contentHeight) + " in a key of " + key.width)
            verify(label.contentWidth > key.width / 5, digit + " is drawn too small: " + label.contentWidth)
        }
    }

    // A menu is as wide as its longest entry, within the window.
    function test_menusShowWholeEntries_data() {
        return [
            { tag: "plan, English", language: "en", menu: "activityMenu" },
            { tag: "plan, German", language: "de", menu: "activityMenu" },
            { tag: "profiles, German", language: "de", menu: "profileMenu" }
        ]
    }
    function test_menusShowWholeEntries(data) {
        useLanguage(data.language)
        const stackView = findStack(window.contentItem)
        let menu = null
        if (data.menu === "activityMenu") {
            window.openTab(2)
            const page = activePage(stackView, data.language === "de" ? "Energieplan" : "Energy plan")
            const shown = Constants.parseJson(databaseLibrary.getActivities(Constants.isoDay(page.day)), [])
            for (const activity of shown)
                databaseLibrary.removeActivity(activity.id)
            verify(databaseLibrary.addActivity(Constants.isoDay(page.day), "Shopping", 2, "", 0) > 0)
            page.refresh()
            const row = findChild(page, "activityRow0")
            tryVerify(function() { return row !== null || findChild(page, "activityRow0") !== null })
            page.openActions(page.activities[0], findChild(findChild(page, "activityRow0"), "moreActions"))
            tryVerify(function() { return findChild(page, "activityMenu") !== null && findChild(page, "activityMenu").opened })
            menu = findChild(page, "activityMenu")
        } else {
            window.pushPage("ProfilesPageComponent")
            const page = activePage(stackView, "Profile")
            menu = findChild(page, "profileMenu")
            menu.popup()
            tryCompare(menu, "opened", true)
        }
        waitForRendering(menu.contentItem)
        verify(menu.width <= window.width - 8, "the menu is " + menu.width + " wide")
        const shownLeft = menu.contentItem.mapToItem(window.contentItem, 0, 0).x
        verify(shownLeft >= 0 && shownLeft + menu.contentItem.width <= window.width, "the menu lies at " + shownLeft)
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            verify(shownWhole(entry.contentItem), describeText(entry.contentItem))
            verify(entry.height >= entry.contentItem.paintedHeight, entry.text + " is " + entry.height + " high")
        }
        menu.close()
    }

    // A title of two lines fits the header, whole, at every text size.
    function test_twoLineTitleFitsTheHeader_data() {
        return [
            { tag: "usual text", scale: 1.0 },
            { tag: "larger text", scale: 1.3 },
            { tag: "largest text", scale: 1.7 }
        ]
    }
    function test_twoLineTitleFitsTheHeader(data) {
        useLanguage("de")
        settingsLibrary.setValue("display/font_scale", data.scale)
        const stackView = findStack(window.contentItem)
        window.pushPage("SyncPageComponent")
        activePage(stackView, "Zwischen Computern abgleichen")
        const title = findChild(window.header, "headerTitle")
        tryCompare(title, "text", "Zwischen Computern abgleichen")
        waitForRendering(window.header)
        verify(shownWhole(title), describeText(title))
        const top = title.mapToItem(window.header, 0, (title.height - title.paintedHeight) / 2).y
        verify(top >= 0 && top + title.paintedHeight <= window.header.height + 1,
               describeText(title) + " drawn from " + top + " in a header of " + window.header.height)
        compare(title.Accessible.name, "Zwischen Computern abgleichen")
    }

    // Every kind of dialog in German with the largest text: within the window,
    // no text cut or run past the dialog's sides, and a name to be announced by.
    function pushed(name) {
        const page = window.pushPage(name)
        tryVerify(function() { return page.StackView.status === StackView.Active }, 5000, name)
        return page
    }
    function opened(popup) {
        verify(popup !== null, "no dialog")
        tryCompare(popup, "opened", true)
        return popup
    }
    function openDialog(kind) {
        const stackView = findStack(window.contentItem)
        if (kind === "activity" || kind === "remove question" || kind === "discard question") {
            window.openTab(2)
            tryVerify(function() { return stackView.currentItem.objectName === "energyPlanPage"
                                   && stackView.currentItem.StackView.status === StackView.Active }, 5000)
            const plan = stackView.currentItem
            plan.openNewActivity()
            const dialog = opened(findChild(plan, "activityDialog"))
            dialog.hasTime = true
            dialog.removable = true
            if (kind === "activity")
                return dialog
            if (kind === "remove question") {
                const question = findChild(dialog, "editRemoveQuestion")
                question.open()
                return opened(question)
            }
            dialog.name = "Einkaufen"
            dialog.cancel()
            return opened(dialog.discardQuestion)
        }
        if (kind === "card") {
            const page = pushed("CardsSettingsPageComponent")
            page.openEditor(null)
            return opened(findChild(page, "cardDialog"))
        }
        if (kind === "strategy") {
            const page = pushed("OverloadSettingsPageComponent")
            page.openEditor(null)
            return opened(findChild(page, "strategyDialog"))
        }
        if (kind === "suggestion") {
            const page = pushed("EnergySettingsPageComponent")
            page.openTemplate(null)
            return opened(findChild(page, "templateDialog"))
        }
        if (kind === "routine templates") {
            const page = pushed("RoutinesPageComponent")
            const dialog = findChild(page, "templateDialog")
            dialog.open()
            return opened(dialog)
        }
        if (kind === "PIN") {
            const page = pushed("SecuritySettingsPageComponent")
            const dialog = findChild(page, "pinDialog")
            dialog.start()
            return opened(dialog)
        }
        if (kind === "restore question" || kind === "backup password" || kind === "file chooser") {
            const page = pushed("ExportPageComponent")
            if (kind === "restore question") {
                page.askRestore()
                return opened(findChild(page, "restoreQuestion"))
            }
            const dialog = findChild(page, kind === "backup password" ? "passwordDialog" : "backupSaveDialog")
            if (kind === "backup password") {
                dialog.note = "Das Passwort war falsch."
                dialog.open()
            } else {
                dialog.mode = "save"
                dialog.suggestedFileName = "Tovelin-Sicherung-2026-12-31.json"
                dialog.show()
            }
            return opened(dialog)
        }
        if (kind === "share password") {
            const page = pushed("TrustedSharePageComponent")
            const dialog = findChild(page, "receivedPasswordDialog")
            dialog.open()
            return opened(dialog)
        }
        if (kind === "no mail program") {
            window.openTab(4)
            tryVerify(function() { return findChild(stackView.currentItem, "noMailDialog") !== null
                                   && stackView.currentItem.StackView.status === StackView.Active }, 5000)
            const dialog = findChild(stackView.currentItem, "noMailDialog")
            dialog.open()
            return opened(dialog)
        }
        if (kind === "date chooser") {
            const page = pushed("DataExportPageComponent")
            const popup = findWhere(page, function(item) { return item.shownMonth !== undefined && item.picked !== undefined })
            verify(popup !== null, "no date chooser")
            popup.open()
            return opened(popup)
        }
        fail("no dialog " + kind)
    }
    function findWhere(item, accept) {
        if (accept(item))
            return item
        const kids = item.children === undefined ? [] : item.children
        for (let i = 0; i < kids.length; ++i) {
            const found = findWhere(kids[i], accept)
            if (found !== null)
                return found
        }
        // Popups are no children of an item; they are its resources.
        const held = item.resources === undefined ? [] : item.resources
        for (let i = 0; i < held.length; ++i) {
            if (held[i] !== null && held[i] !== undefined && held[i].shownMonth !== undefined && accept(held[i]))
                return held[i]
        }
        return null
    }
    function textProblems(item, box, found) {
        if (!item.visible || item.opacity === 0 || item.width <= 0 || item.height <= 0)
            return found
        const at = item.mapToItem(box, 0, 0)
        const label = (item.text !== undefined ? "\"" + item.text + "\"" : (item.objectName || String(item).split("(")[0]))
        if (at.x < -1 || at.x + item.width > box.width + 1)
            found.push(label + " runs across from " + Math.round(at.x) + " to " + Math.round(at.x + item.width)
                       + " in a dialog of " + box.width)
        else if (item.truncated !== undefined && item.paintedWidth !== undefined && !shownWhole(item))
            found.push("cut: " + describeText(item))
        for (let i = 0; i < item.children.length; ++i)
            textProblems(item.children[i], box, found)
        return found
    }
    function test_dialogsFitTheWindow_data() {
        return ["activity", "remove question", "discard question", "card", "strategy", "suggestion",
                "routine templates", "PIN", "restore question", "backup password", "file chooser",
                "share password", "no mail program", "date chooser"].map(function(kind) { return { tag: kind, kind: kind } })
    }
    function test_dialogsFitTheWindow(data) {
        useLanguage("de")
        const popup = openDialog(data.kind)
        const box = popup.contentItem.parent
        waitForRendering(box)
        const at = box.mapToItem(null, 0, 0)
        verify(at.x >= -0.5 && at.y >= -0.5 && at.x + box.width <= window.width + 0.5 && at.y + box.height <= window.height + 0.5,
               "the dialog lies at " + Math.round(at.x) + ", " + Math.round(at.y) + ", " + Math.round(box.width) + " × "
               + Math.round(box.height) + " in a window of " + window.width + " × " + window.height)
        compare(textProblems(box, box, []), [])
        // The content has the room it asks for: nothing lies under the buttons.
        const content = popup.contentItem
        for (let i = 0; i < content.children.length; ++i) {
            const part = content.children[i]
            if (part.visible && part.height > 0)
                verify(part.y + part.height <= content.height + 1, String(part).split("(")[0] + " ends at "
                       + Math.round(part.y + part.height) + " of " + Math.round(content.height))
        }
        // A dialog's title is its name; the others name themselves.
        verify(box.Accessible.name !== "" || (popup.title !== undefined && popup.title !== ""), "the dialog has no name")
        popup.close()
    }
}
