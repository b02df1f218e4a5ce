import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest

// The shared components: what they report and what a keyboard user gets.
Item {
    id: root
    width: 360
    height: 400

    function create(name, properties) {
        const component = Qt.createComponent("qrc:/qml/gui/" + name + ".qml")
        if (component.status !== Component.Ready)
            return null
        return component.createObject(root, properties === undefined ? {} : properties)
    }

    Component {
        id: narrowColumn
        ColumnLayout { width: 200 }
    }
    Component {
        id: narrowFlow
        Flow { width: 200; spacing: 8 }
    }

    TestCase {
        name: "Components"
        when: windowShown

        // A button that does not fill its column keeps to the column with a long
        // label (large text, long German words): it wraps instead of widening the page.
        function test_appButtonKeepsToItsColumn_data() {
            return [
                { tag: "centred", fills: false, wraps: false },
                { tag: "centred, wrapping", fills: false, wraps: true },
                { tag: "filling", fills: true, wraps: false },
                { tag: "in a flow", flow: true, wraps: false }
            ]
        }
        function test_appButtonKeepsToItsColumn(data) {
            const column = (data.flow ? narrowFlow : narrowColumn).createObject(root)
            const small = create("AppButton", { text: "OK" })
            const wide = create("AppButton", { text: "Kommunikationskarten öffnen und bearbeiten", wraps: data.wraps })
            small.parent = column
            // A symbol button made narrow on purpose keeps its symbol.
            const symbol = create("AppButton", { text: "⏱️", implicitWidth: 44 })
            symbol.parent = column
            wide.parent = column
            small.Layout.alignment = Qt.AlignHCenter
            wide.Layout.alignment = Qt.AlignHCenter
            wide.Layout.fillWidth = data.fills === true
            waitForRendering(column)
            verify(wide.implicitWidth > 200, "the label is not long enough to show it: " + wide.implicitWidth)
            compare(column.width, 200)
            verify(wide.x >= 0 && wide.x + wide.width <= 200, "the button lies at " + wide.x + ".." + (wide.x + wide.width))
            verify(wide.height > small.height, "the label did not wrap: " + wide.height)
            fuzzyCompare(small.width, small.implicitWidth, 1)
            verify(!symbol.contentItem.truncated, "the symbol was cut away")
            column.destroy()
        }

        function test_roundToolButtonNames_data() {
            return [
                { tag: "back", type: 1, content: "qrc:/images/icons/back.svg", name: "Back" },
                { tag: "ok", type: 1, content: "qrc:/images/icons/ok.svg", name: "Save" },
                { tag: "text", type: 0, content: "Done", name: "Done" }
            ]
        }
        function test_roundToolButtonNames(data) {
            const button = create("RoundToolButton", { type: data.type, content: data.content })
            compare(button.spokenName, data.name)
            button.destroy()
        }

        function test_progressRowClampsAndSpeaks_data() {
            return [
                { tag: "half", value: 0.5, name: "50 % done" }, { tag: "over", value: 3, name: "100 % done" },
                { tag: "under", value: -1, name: "0 % done" }, { tag: "not a number", value: NaN, name: "0 % done" }
            ]
        }
        function test_progressRowClampsAndSpeaks(data) {
            const row = create("ProgressRow", { value: data.value })
            compare(row.Accessible.name, data.name)
            row.destroy()
        }

        function test_editDialogTimeAndValidation() {
            const dialog = create("EditDialog", { showTime: true, hasTime: true, hour: 7, minute: 5 })
            compare(dialog.timeText, "07:05")
            dialog.hasTime = false
            compare(dialog.timeText, "")
            dialog.name = "   "
            compare(dialog.valid, false)
            compare(dialog.errorText, "Please enter a name.")
            dialog.name = " Walk "
            compare(dialog.valid, true)
            let saved = ""
            dialog.saved.connect(function(name) { saved = name })
            dialog.open()
            dialog.trySave()
            compare(saved, "Walk")
            dialog.destroy()
        }

        function test_editDialogKeepsInvalidNamesUnsaved() {
            const dialog = create("EditDialog", { validate: function(text) { return text === "Volume" ? "Exists" : "" } })
            let saves = 0
            dialog.saved.connect(function() { saves += 1 })
            dialog.name = "Volume"
            dialog.trySave()
            compare(saves, 0)
            compare(dialog.errorText, "Exists")
            dialog.destroy()
        }

        // Cancel and Escape ask before a changed dialog's values are lost; keeping is the default.
        function test_editDialogAsksBeforeDiscarding_data() {
            return [
                { tag: "unchanged, Cancel", change: function(dialog) {}, key: false, asks: false },
                { tag: "unchanged, Escape", change: function(dialog) {}, key: true, asks: false },
                { tag: "name typed, Cancel", change: function(dialog) { dialog.name = "Walk" }, key: false, asks: true },
                { tag: "name typed, Escape", change: function(dialog) { dialog.name = "Walk" }, key: true, asks: true },
                { tag: "value moved", change: function(dialog) { dialog.value = 3 }, key: true, asks: true },
                { tag: "time ticked", change: function(dialog) { dialog.hasTime = true }, key: false, asks: true },
                { tag: "changed and back", change: function(dialog) { dialog.name = "Walk"; dialog.name = "Rest" }, key: true, asks: false }
            ]
        }
        function test_editDialogAsksBeforeDiscarding(data) {
            const dialog = create("EditDialog", { name: "Rest", showValue: true, showTime: true })
            let rejected = 0
            dialog.rejected.connect(function() { rejected += 1 })
            dialog.open()
            tryCompare(dialog, "opened", true)
            data.change(dialog)
            if (data.key)
                keyClick(Qt.Key_Escape)
            else
                dialog.cancel()
            if (!data.asks) {
                tryCompare(dialog, "visible", false)
                compare(rejected, 1)
                dialog.destroy()
                return
            }
            tryCompare(dialog.discardQuestion, "opened", true)
            verify(dialog.visible)
            tryVerify(function() { return dialog.discardQuestion.contentItem.Window.activeFocusItem !== null
                                          && dialog.discardQuestion.contentItem.Window.activeFocusItem.objectName === "keepEditing" })
            keyClick(Qt.Key_Escape)
            tryCompare(dialog.discardQuestion, "visible", false)
            verify(dialog.visible)
            compare(rejected, 0)
            dialog.cancel()
            tryCompare(dialog.discardQuestion, "opened", true)
            dialog.discardQuestion.discard()
            tryCompare(dialog, "visible", false)
            compare(rejected, 1)
            dialog.destroy()
        }

        function test_smileyRowSelects() {
            const row = create("SmileyRow", { selection: -1 })
            let chosen = -1
            row.selected.connect(function(emotion) { chosen = emotion })
            const buttons = []
            for (let i = 0; i < row.children[0].children.length; ++i)
                if (row.children[0].children[i].emotion !== undefined)
                    buttons.push(row.children[0].children[i])
            compare(buttons.length, 5)
            buttons[3].clicked()
            compare(chosen, 3)
            compare(row.selection, 3)
            verify(buttons[3].selected)
            row.destroy()
        }

        // Names a person or a file wrote reach the controls that Qt draws; the
        // markup in them is shown as characters, as wide as plain text draws it.
        readonly property string markup: '<b>bold</b> <img src="qrc:/no-such-picture.png" width="1" height="1">'

        function drawnTexts(item, found) {
            if (item.text === markup && item.contentWidth !== undefined)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                drawnTexts(item.children[i], found)
            return found
        }

        function test_controlsDrawNamesAsWritten_data() {
            return [
                { tag: "switch", name: "AppSwitch", properties: { text: markup } },
                { tag: "check box", name: "WrappingCheckBox", properties: { text: markup } },
                { tag: "chart check box", name: "ColorCheckBox", properties: { text: markup } },
                { tag: "menu entry", name: "AppMenuItem", properties: { text: markup }, inMenu: true },
                { tag: "drop-down, shown choice", name: "AppComboBox", properties: { model: [markup] } },
                { tag: "drop-down, its entries", name: "AppComboBox", properties: { model: ["first", markup] }, open: true }
            ]
        }
        function test_controlsDrawNamesAsWritten(data) {
            const control = create(data.name, data.properties)
            verify(control !== null, data.name)
            control.width = 900
            let shown = control
            let menu = null
            if (data.inMenu) {
                menu = Qt.createQmlObject("import QtQuick.Controls; Menu { width: 900 }", root)
                menu.addItem(control)
                menu.open()
                tryCompare(menu, "opened", true)
            }
            if (data.open) {
                control.popup.open()
                tryCompare(control.popup, "opened", true)
                shown = control.popup.contentItem
                tryVerify(function() { return drawnTexts(shown, []).length > 0 }, 2000, "the entries are drawn")
            }
            const texts = drawnTexts(shown, [])
            verify(texts.length > 0, "the name is drawn")
            for (const text of texts) {
                const plain = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.PlainText }", root)
                plain.font = text.font
                plain.text = markup
                fuzzyCompare(text.contentWidth, plain.contentWidth, 1, String(text))
                plain.destroy()
            }
            if (data.open)
                control.popup.close()
            if (menu !== null)
                menu.destroy()
            else
                control.destroy()
        }

        function test_tabRevealsTheFocusedControl() {
            const stack = create("PageComponent", { headline: "Long", stackView: null })
            stack.width = 360
            stack.height = 200
            const buttons = []
            for (let i = 0; i < 12; ++i)
                buttons.push(create("AppButton", { text: "Button " + i, parent: stack.flickable.contentItem.children[0] }))
            waitForRendering(stack)
            buttons[11].forceActiveFocus(Qt.TabFocusReason)
            stack.revealFocus(buttons[11])
            verify(stack.flickable.contentY > 0)
            buttons[0].forceActiveFocus(Qt.TabFocusReason)
            stack.revealFocus(buttons[0])
            compare(stack.flickable.contentY, 0)
            stack.destroy()
        }
    }
}
