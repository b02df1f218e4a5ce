pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Dates.mjs" as Dates
import "qrc:/qml/common/logic/Viewer.mjs" as Viewer

// What the file holds: who it is from, the period, and one row per section.
PageComponent {
    id: overviewPage

    required property var window
    required property var payload
    required property var incomplete

    headline: qsTr("Shared entries")
    textPage: true

    function dayText(day) {
        const date = Dates.parseDay(day)
        return date ? date.toLocaleDateString(Qt.locale(), Locale.LongFormat) : String(day)
    }
    function createdText(stamp) {
        const date = new Date(String(stamp))
        return isNaN(date.getTime()) ? String(stamp) : date.toLocaleString(Qt.locale(), Locale.ShortFormat)
    }

    readonly property var rows: [
        { key: "moods", symbol: "🙂", title: qsTr("Moods"), page: "ViewerMoodsPage" },
        { key: "triggers", symbol: "⚡", title: qsTr("Triggers"), page: "ViewerTriggersPage" },
        { key: "activities", symbol: "🔋", title: qsTr("Energy plan"), page: "ViewerPlanPage" },
        { key: "routines", symbol: "✅", title: qsTr("Routines and checklists"), page: "ViewerRoutinesPage" },
        { key: "aboutMe", symbol: "🪪", title: qsTr("About me"), page: "ViewerAboutMePage" }
    ]
    readonly property var shownRows: rows.filter(row => Viewer.sections(payload).indexOf(row.key) >= 0)

    TextBlock {
        visible: overviewPage.payload.name !== undefined
        text: overviewPage.payload.name || ""
        textFormat: Text.PlainText
        font: Constants.styleHeadline
    }
    TextBlock {
        text: qsTr("From %1 to %2").arg(overviewPage.dayText(overviewPage.payload.from))
                                     .arg(overviewPage.dayText(overviewPage.payload.to))
        textFormat: Text.PlainText
    }
    TextBlock {
        text: qsTr("Created on %1 with Tovelin %2").arg(overviewPage.createdText(overviewPage.payload.created))
                                                     .arg(overviewPage.payload.appVersion || "?")
        textFormat: Text.PlainText
        color: Constants.secondaryText
    }
    TextBlock {
        textFormat: Text.PlainText
        visible: overviewPage.incomplete.length > 0
        text: qsTr("Part of the file could not be read; what is shown here is what could.")
        color: Constants.warning
    }
    SectionLabel {
        textFormat: Text.PlainText
        text: qsTr("In this file")
    }
    TextBlock {
        textFormat: Text.PlainText
        visible: overviewPage.shownRows.length === 0
        text: qsTr("The file holds no entries.")
    }
    Repeater {
        model: overviewPage.shownRows
        delegate: MenuRow {
            required property var modelData
            symbol: modelData.symbol
            title: modelData.title
            subtitle: qsTr("%n entries", "", (overviewPage.payload[modelData.key] || []).length)
            onClicked: overviewPage.window.pushPage(modelData.page, { payload: overviewPage.payload })
        }
    }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Only you can see this. Tovelin shows the file and changes nothing.")
        color: Constants.secondaryText
        font: Constants.styleSmall
    }
}
