import QtQuick
import QtQuick.Controls
import QtTest
import Constants
import "qrc:/qml/common/logic/Scrolling.mjs" as Scrolling
import "qrc:/qml/common/logic/Content.mjs" as Content
import "qrc:/qml/common/logic/Palettes.mjs" as Palettes

// What a keyboard and a screen reader can reach: scrolling by keys, the
// focused control kept in sight, the time wheels as spin boxes, the focus
// ring of a card, addresses in texts as Tab stops.
Item {
    id: root
    width: 360
    height: 520

    function create(name, properties) {
        const component = Qt.createComponent("qrc:/qml/gui/" + name + ".qml")
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return null
        }
        return component.createObject(root, properties === undefined ? {} : properties)
    }

    StackView { id: stack; anchors.fill: parent }

    Component {
        id: line
        Label { font: Constants.styleText }
    }

    TestCase {
        name: "KeyboardReach"
        when: windowShown

        function test_afterKey_data() {
            // A view of 400 over content of 1000: 600 of room.
            return [
                { tag: "page down keeps a line", key: "pagedown", y: 0, expected: 360 },
                { tag: "page down at the end", key: "pagedown", y: 500, expected: 600 },
                { tag: "page up", key: "pageup", y: 500, expected: 140 },
                { tag: "home", key: "home", y: 300, expected: 0 },
                { tag: "end", key: "end", y: 0, expected: 600 },
                { tag: "page up at the top", key: "pageup", y: 100, expected: 0 },
                { tag: "down a line", key: "down", y: 100, expected: 140 },
                { tag: "up a line", key: "up", y: 100, expected: 60 },
                { tag: "down at the end", key: "down", y: 590, expected: 600 },
                { tag: "up at the top", key: "up", y: 20, expected: 0 },
                { tag: "other key", key: "left", y: 100, expected: -1 }
            ]
        }
        function test_afterKey(data) {
            compare(Scrolling.afterKey(data.key, data.y, 400, 1000), data.expected)
        }

        function test_afterKeyOnShortContent() {
            compare(Scrolling.afterKey("end", 0, 400, 300), 0)
            compare(Scrolling.afterKey("pagedown", 0, 400, 300), 0)
        }

        function test_revealing_data() {
            // View 0..400 of content 1000 at offset 100, i.e. 100..500 in sight.
            return [
                { tag: "in sight", top: 200, bottom: 240, expected: 100 },
                { tag: "below", top: 600, bottom: 640, expected: 248 },
                { tag: "above", top: 50, bottom: 90, expected: 42 },
                { tag: "at the very end", top: 960, bottom: 1000, expected: 600 },
                { tag: "taller than the view", top: 300, bottom: 900, expected: 292 }
            ]
        }
        function test_revealing(data) {
            compare(Scrolling.revealing(data.top, data.bottom, 100, 400, 1000), data.expected)
        }

        function test_links_data() {
            return [
                { tag: "html link", text: "<p>See <a href=\"https://example.org/a?b=1&amp;c=2\">the <b>guide</b></a>.</p>",
                  links: [{ text: "the guide", url: "https://example.org/a?b=1&c=2" }] },
                { tag: "bare addresses", text: "Read http://www.apache.org/licenses/. Or (https://fsf.org/), again https://fsf.org/",
                  links: [{ text: "http://www.apache.org/licenses/", url: "http://www.apache.org/licenses/" },
                          { text: "https://fsf.org/", url: "https://fsf.org/" }] },
                { tag: "mail", text: "<a href='mailto:help@example.org'>Write</a>", links: [{ text: "Write", url: "mailto:help@example.org" }] },
                { tag: "no other schemes", text: "<a href=\"file:///etc/passwd\">x</a> <a href=\"javascript:alert(1)\">y</a>", links: [] },
                { tag: "nothing", text: undefined, links: [] }
            ]
        }
        function test_links(data) {
            compare(JSON.stringify(Content.links(data.text)), JSON.stringify(data.links))
        }

        function test_realLicenceAddressesAreLinks() {
            const links = Content.links(databaseLibrary.loadFile(":/system/license/LGPL.txt"))
            verify(links.length >= 4, JSON.stringify(links))
            verify(links.some(function(link) { return link.url === "https://www.gnu.org/licenses/" }), JSON.stringify(links))
        }

        function test_pageScrollsByKeys() {
            const page = stack.push(Qt.createComponent("qrc:/qml/gui/PageComponent.qml"), { headline: "Long", stackView: stack, textPage: true })
            const column = page.flickable.contentItem.children[0]
            for (let i = 0; i < 40; ++i)
                line.createObject(column, { text: "Line " + i })
            const flick = page.flickable
            tryVerify(function() { return flick.contentHeight > 600 && page.overflows })
            verify(flick.activeFocusOnTab, "a page longer than the window is a Tab stop")
            flick.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_PageDown)
            verify(flick.contentY > 300, "Page Down moved " + flick.contentY)
            keyClick(Qt.Key_End)
            const end = flick.contentHeight - flick.height
            compare(flick.contentY, end)
            keyClick(Qt.Key_Up)
            verify(flick.contentY < end && flick.contentY > end - flick.height, "Up moved to " + flick.contentY)
            keyClick(Qt.Key_PageUp)
            verify(flick.contentY < end - flick.height / 2, "Page Up moved to " + flick.contentY)
            keyClick(Qt.Key_Home)
            compare(flick.contentY, 0)
            keyClick(Qt.Key_Down)
            verify(flick.contentY > 0, "Down moved to " + flick.contentY)
            stack.clear()
        }

        function test_timeWheelIsASpinBox() {
            const wheel = create("TimeWheel", { model: 24, name: "Hour" })
            let chosen = -1
            wheel.chosen.connect(function(value) { chosen = value })
            compare(wheel.Accessible.role, Accessible.SpinBox)
            compare(wheel.maximumValue, 23)
            // What a screen reader does: set the value, or step it.
            wheel.value = 7
            compare(wheel.currentIndex, 7)
            compare(chosen, 7)
            wheel.step(-8)
            compare(wheel.value, 23)
            compare(chosen, 23)
            // The page setting the wheel is no choice of the user.
            chosen = -1
            wheel.currentIndex = 4
            compare(wheel.value, 4)
            compare(chosen, -1)
            wheel.destroy()
        }

        function test_tabLeavesTheTimeWheels() {
            const hour = create("TimeWheel", { model: 24, name: "Hour" })
            const minute = create("TimeWheel", { model: 60, name: "Minute", x: 80 })
            hour.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(minute.activeFocus, "Tab stayed in the hour wheel")
            hour.destroy()
            minute.destroy()
        }

        function test_passwordFieldKeepsItsNameHidden() {
            const field = create("PasswordField", { accessibleName: "Password for the backup" })
            compare(field.input.echoMode, TextInput.Password)
            compare(field.input.Accessible.name, "Password for the backup")
            field.revealed = true
            compare(field.input.echoMode, TextInput.Normal)
            field.forceActiveFocus()
            verify(field.input.activeFocus)
            keyClick(Qt.Key_A)
            compare(field.text, "a")
            field.destroy()
        }

        // The ring lies between the card and the page: it stands out from both.
        function test_focusRingContrast_data() {
            return ["light", "dark", "soft", "contrast"].map(function(theme) { return { tag: theme, theme: theme } })
        }
        function test_focusRingContrast(data) {
            const colours = Palettes.palette(data.theme)
            for (const next of ["card", "background"]) {
                const ratio = Palettes.contrastRatio(colours.focus, colours[next])
                verify(ratio >= 3, data.theme + ": focus on " + next + " " + ratio.toFixed(2) + ":1")
            }
        }

        // The ring goes all round the card: the middle of each edge, just
        // outside the card, has the focus colour.
        function test_cardFocusRingIsWhole() {
            const card = create("BigButton", { x: 20, y: 20, width: 300, headline: "Card", subHeadline: "Below", showPicture: true })
            waitForRendering(card)
            card.forceActiveFocus(Qt.TabFocusReason)
            waitForRendering(card)
            const image = grabImage(root)
            const edges = [[card.x + card.width / 2, card.y - 2], [card.x + card.width / 2, card.y + card.height + 1],
                           [card.x - 2, card.y + card.height / 2], [card.x + card.width + 1, card.y + card.height / 2]]
            for (const edge of edges)
                verify(Qt.colorEqual(image.pixel(edge[0], edge[1]), Constants.focus),
                       "no ring at " + edge + ": " + image.pixel(edge[0], edge[1]))
            card.destroy()
        }
    }
}
