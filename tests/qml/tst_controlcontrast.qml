import QtQuick
import QtQuick.Controls
import QtTest
import Constants

// The edges and states of the controls against what they sit on, in every
// palette, read from the controls as drawn. WCAG 2.2 asks 3:1 for the parts
// of a control that show what it is and which state it is in.
Item {
    id: root
    width: 360
    height: 400

    function create(name, properties) {
        const component = Qt.createComponent("qrc:/qml/gui/" + name + ".qml")
        testCase.verify(component.status === Component.Ready, component.errorString())
        return testCase.createTemporaryObject(component, root, properties === undefined ? {} : properties)
    }

    // Relative luminance and contrast ratio as WCAG 2.2 defines them, from the
    // colour's channels (0…1).
    function channel(value) {
        return value <= 0.04045 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
    }
    function luminance(colour) {
        return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b)
    }
    function ratio(first, second) {
        const a = luminance(first)
        const b = luminance(second)
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
    }

    TestCase {
        id: testCase
        name: "ControlContrast"
        when: windowShown

        property string themeBefore: ""
        function initTestCase() { themeBefore = Constants.themeSetting }
        function cleanupTestCase() { Constants.themeSetting = themeBefore }

        // Each part of a control and what it has to stand out from.
        function parts() {
            const field = create("AppTextField")
            const focused = create("AppTextField")
            focused.forceActiveFocus()
            const area = create("AppTextArea")
            const profileArea = create("ProfileTextArea")
            const combo = create("AppComboBox", { model: ["One", "Two"] })
            const off = create("AppSwitch", { text: "Off", checked: false })
            const on = create("AppSwitch", { text: "On", checked: true })
            const slider = create("AppSlider", { from: 0, to: 10, value: 4 })
            const box = create("WrappingCheckBox", { text: "Box", checked: false })
            const ticked = create("WrappingCheckBox", { text: "Ticked", checked: true })
            const page = [Constants.background, Constants.card]
            return [
                { part: "text field edge", colour: field.background.border.color, against: page },
                { part: "focused field edge", colour: focused.background.border.color, against: page },
                { part: "text area edge", colour: area.background.border.color, against: page },
                { part: "profile text area edge", colour: profileArea.background.border.color, against: page },
                { part: "drop-down edge", colour: combo.background.border.color, against: page },
                { part: "switch off: track edge", colour: off.indicator.border.color, against: page },
                { part: "switch off: knob", colour: off.indicator.children[0].color, against: [off.indicator.color] },
                { part: "switch on: track", colour: on.indicator.color, against: page },
                { part: "switch on: knob", colour: on.indicator.children[0].color, against: [on.indicator.color] },
                { part: "slider knob", colour: slider.handle.color, against: page },
                { part: "slider track", colour: slider.background.color, against: page },
                { part: "slider chosen part", colour: slider.background.children[0].color, against: page },
                { part: "check box edge", colour: box.indicator.border.color, against: page },
                { part: "check box ticked", colour: ticked.indicator.color, against: page },
                { part: "tick on its box", colour: ticked.indicator.children[0].color, against: [ticked.indicator.color] }
            ]
        }

        function test_controlsReachThreeToOne_data() {
            return ["light", "dark", "soft", "contrast"].map(theme => ({ tag: theme, theme: theme }))
        }
        function test_controlsReachThreeToOne(data) {
            Constants.themeSetting = data.theme
            const failures = []
            for (const entry of parts()) {
                for (const surface of entry.against) {
                    const found = ratio(entry.colour, surface)
                    if (found < 3)
                        failures.push(entry.part + " " + entry.colour + " on " + surface + ": " + found.toFixed(2) + ":1")
                }
            }
            compare(failures, [])
        }

        // The formula itself, against values WCAG's own examples give.
        function test_ratioFormula() {
            fuzzyCompare(ratio(Qt.color("#000000"), Qt.color("#ffffff")), 21, 0.01)
            fuzzyCompare(ratio(Qt.color("#767676"), Qt.color("#ffffff")), 4.54, 0.01)
            fuzzyCompare(ratio(Qt.color("#b6b6b6"), Qt.color("#ffffff")), 2.03, 0.01)
        }
    }
}
