pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// One row per area of settings; rows whose page is not part of this build are left out.
PageComponent {
    id: settingsPage

    readonly property var window: ApplicationWindow.window
    readonly property var rows: [
        { page: "DisplaySettingsPageComponent", symbol: "🎨", title: qsTr("Display & accessibility") },
        { page: "RemindersSettingsPageComponent", symbol: "🔔", title: qsTr("Reminders") },
        { page: "SecuritySettingsPageComponent", symbol: "🔒", title: qsTr("App lock") },
        { page: "TrackingSettingsPageComponent", symbol: "📝", title: qsTr("Moods, scales & triggers") },
        { page: "EnergySettingsPageComponent", symbol: "🥄", title: qsTr("Energy plan") },
        { page: "OverloadSettingsPageComponent", symbol: "🫧", title: qsTr("Overload card") },
        { page: "CardsSettingsPageComponent", symbol: "💬", title: qsTr("Communication cards") },
        { page: "RoutinesPageComponent", symbol: "✅", title: qsTr("Routines") },
        { page: "ProfilesPageComponent", symbol: "👥", title: qsTr("Profiles") },
        { page: "SyncPageComponent", symbol: "🔄", title: qsTr("Sync between computers") }
    ]
    property bool showWelcome: false

    headline: qsTr("Settings")
    onReload: showWelcome = Constants.g("show.welcome_page", "1") === "1"

    Repeater {
        model: settingsPage.rows.filter(function(row) { return settingsPage.window !== null && settingsPage.window.pageExists(row.page) })
        delegate: MenuRow {
            required property var modelData
            symbol: modelData.symbol
            builtInSymbol: true
            title: modelData.title
            onClicked: settingsPage.window.pushPage(modelData.page)
        }
    }

    SectionLabel { text: qsTr("Welcome page") }
    WrappingCheckBox {
        text: qsTr("Show on startup")
        checked: settingsPage.showWelcome
        onCheckedChanged: {
            if (checked === settingsPage.showWelcome)
                return
            settingsPage.showWelcome = checked
            Constants.s("show.welcome_page", checked ? "1" : "0")
        }
    }
    AppButton {
        visible: settingsPage.window !== null && settingsPage.window.pageExists("WelcomePageComponent")
        text: qsTr("Show welcome page")
        onClicked: settingsPage.window.pushPage("WelcomePageComponent")
    }
}
