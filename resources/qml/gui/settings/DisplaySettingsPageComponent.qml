pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Settings.mjs" as SettingsLogic

// Colours, text, motion and the start page's cards. Every change applies at once.
PageComponent {
    id: displayPage

    readonly property var window: ApplicationWindow.window
    readonly property var cardChoices: [
        { key: "overload", title: qsTr("\"I'm overwhelmed\" button") },
        { key: "checkin", title: qsTr("Quick check-in") },
        { key: "insights", title: qsTr("Insights") },
        { key: "energy", title: qsTr("Energy plan") },
        { key: "routines", title: qsTr("Routines") }
    ]

    headline: qsTr("Display")

    function setFlag(key, value) {
        Constants.ss(key, value)
        Constants.loadDisplaySettings()
    }

    // Check boxes report their first value too; only a real change is written.
    function storePreference(key, value) {
        const text = value ? "1" : "0"
        if (Constants.g(key, "") === text)
            return false
        Constants.s(key, text)
        return true
    }

    function setPreference(key, value) {
        if (storePreference(key, value) && window !== null)
            window.refreshAfterRestore()
    }

    SectionLabel { text: qsTr("Colors") }
    AppComboBox {
        Layout.fillWidth: true
        model: [qsTr("Like the system"), qsTr("Light"), qsTr("Dark"), qsTr("Soft (low stimulus)"), qsTr("High contrast")]
        currentIndex: SettingsLogic.themeIndex(Constants.themeSetting)
        Accessible.name: qsTr("Colors")
        onActivated: (index) => displayPage.setFlag("display/theme", SettingsLogic.themeKeys[index])
    }

    SectionLabel { text: qsTr("Text size") }
    AppComboBox {
        Layout.fillWidth: true
        model: [qsTr("Small"), qsTr("Normal"), qsTr("Large"), qsTr("Very large"), qsTr("Huge")]
        currentIndex: SettingsLogic.nearestFontScaleIndex(Constants.fontScale)
        Accessible.name: qsTr("Text size")
        onActivated: (index) => displayPage.setFlag("display/font_scale", SettingsLogic.fontScales[index])
    }

    SectionLabel { text: qsTr("Reading") }
    WrappingCheckBox {
        text: qsTr("Font for dyslexia (OpenDyslexic)")
        checked: Constants.dyslexicFont
        onCheckedChanged: if (checked !== Constants.dyslexicFont) displayPage.setFlag("display/dyslexic_font", checked)
    }
    WrappingCheckBox {
        text: qsTr("More space between letters and words, no italics")
        checked: Constants.readingAid
        onCheckedChanged: if (checked !== Constants.readingAid) displayPage.setFlag("display/reading_aid", checked)
    }
    Card {
        Layout.fillWidth: true
        Label {
            text: qsTr("Preview")
            font: Constants.styleDescription
            color: Constants.secondaryText
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("How are you today? You can track your mood, your energy and your stress with just a few taps.")
            font: Constants.styleText
            color: Constants.text
            wrapMode: Text.WordWrap
        }
    }

    SectionLabel { text: qsTr("Calm") }
    WrappingCheckBox {
        text: qsTr("Reduce motion (no animations)")
        checked: Constants.reduceMotion
        onCheckedChanged: if (checked !== Constants.reduceMotion) displayPage.setFlag("display/reduce_motion", checked)
    }
    WrappingCheckBox {
        text: qsTr("Show background images")
        checked: Constants.g("show.background_images", "1") === "1"
        onCheckedChanged: displayPage.setPreference("show.background_images", checked)
    }
    WrappingCheckBox {
        text: qsTr("Show text instead of smileys in emotions")
        checked: Constants.g("show.emotions_text", "0") === "1"
        onCheckedChanged: displayPage.setPreference("show.emotions_text", checked)
    }

    SectionLabel { text: qsTr("Start page") }
    TextBlock {
        text: qsTr("Show only what you need. Less on the screen can mean less stress.")
        color: Constants.secondaryText
    }
    Repeater {
        model: displayPage.cardChoices
        delegate: WrappingCheckBox {
            required property var modelData
            text: modelData.title
            checked: Constants.g("dashboard." + modelData.key, "1") === "1"
            onCheckedChanged: displayPage.storePreference("dashboard." + modelData.key, checked)
        }
    }
    WrappingCheckBox {
        text: qsTr("Notice when the last days were harder than usual")
        checked: Constants.g("warning.enabled", "1") === "1"
        onCheckedChanged: displayPage.storePreference("warning.enabled", checked)
    }

    TextBlock {
        Layout.topMargin: 8
        text: qsTr("Colors, text and motion apply to all profiles on this device. Background images and smileys are saved per profile.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
}
