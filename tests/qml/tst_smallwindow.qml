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
}
