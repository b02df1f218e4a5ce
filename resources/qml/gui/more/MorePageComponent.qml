import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import VisualTimer

// Everything that is not in the tab bar, in groups. Rows whose page is not
// part of this build are left out.
PageComponent {
    id: morePage

    required property var window
    signal dataRestored()

    headline: qsTr("More")

    readonly property var groups: [
        { title: qsTr("Everyday life"), rows: [
            { page: "RoutinesPageComponent", symbol: "✅", title: qsTr("Routines and checklists"), subtitle: qsTr("Step by step, packing lists") },
            { page: "TimerPageComponent", symbol: "⏱️", title: qsTr("Visual timer"), subtitle: "timer" },
            { page: "CalendarPageComponent", symbol: "📅", title: qsTr("Calendar"), subtitle: qsTr("Every day in a color") },
            { page: "WeekReviewPageComponent", symbol: "🗓️", title: qsTr("Week review"), subtitle: qsTr("Your week at a glance") } ] },
        { title: qsTr("Me and others"), rows: [
            { page: "AboutMePageComponent", symbol: "🪪", title: qsTr("About me"), subtitle: qsTr("For school, work or doctors") },
            { page: "SensoryProfilePageComponent", symbol: "👂", title: qsTr("Sensory profile"), subtitle: qsTr("How your senses work") },
            { page: "TrustedSharePageComponent", symbol: "🔐", title: qsTr("Share with trusted people"), subtitle: qsTr("Password protected file, without a server") } ] },
        { title: qsTr("Knowledge and help"), rows: [
            { page: "KnowledgePageComponent", symbol: "📚", title: qsTr("Knowledge"), subtitle: qsTr("Overload, masking, spoons ... in plain language") },
            { page: "HelpPageComponent", symbol: "❓", title: qsTr("Help"), subtitle: qsTr("What Tovelin can do") } ] },
        { title: qsTr("Data"), rows: [
            { page: "ReportPageComponent", symbol: "📄", title: qsTr("Report (PDF)"), subtitle: qsTr("For appointments with doctors or therapists") },
            { page: "DataExportPageComponent", symbol: "📊", title: qsTr("Data for professionals"), subtitle: qsTr("Protected file for the Tovelin Viewer") },
            { page: "ExportPageComponent", symbol: "💾", title: qsTr("Export & backup"), subtitle: "" },
            { page: "ProfilesPageComponent", symbol: "👥", title: qsTr("Profiles"), subtitle: "profile" } ] },
        { title: qsTr("App"), rows: [
            { page: "SettingsPageComponent", symbol: "⚙️", title: qsTr("Settings"), subtitle: "" },
            { page: "", symbol: "✉️", title: qsTr("Send feedback"), subtitle: qsTr("Ideas, problems, praise - by email") },
            { page: "AboutPageComponent", symbol: "ℹ️", title: qsTr("About"), subtitle: qsTr("Version %1").arg(applicationVersion) } ] }
    ]

    function rowSubtitle(row) {
        if (row.subtitle === "timer")
            return VisualTimer.active ? qsTr("Running: %1 left").arg(VisualTimer.format(VisualTimer.remaining))
                                      : qsTr("See how much time is left")
        if (row.subtitle === "profile")
            return profileLibrary.profileCount > 1 ? profileLibrary.currentProfileName : ""
        return row.subtitle
    }

    function available(row) {
        return row.page === "" || window.pageExists(row.page)
    }

    function openRow(row) {
        if (row.page === "") {
            sendFeedback()
            return
        }
        const page = window.pushPage(row.page)
        if (row.page === "ExportPageComponent" && page !== null)
            page.dataRestored.connect(morePage.dataRestored)
    }

    function openTimer(properties) {
        window.pushPage("TimerPageComponent", properties)
    }

    function feedbackUrl() {
        const subject = qsTr("Feedback on Tovelin %1").arg(applicationVersion)
        const body = qsTr("Hello,\n\nmy feedback on Tovelin:\n\n\n\n---\nTovelin %1 on %2\n(Please don't send any health data or entries.)")
                     .arg(applicationVersion).arg(Constants.osName)
        return "mailto:" + feedbackAddress + "?subject=" + encodeURIComponent(subject) + "&body=" + encodeURIComponent(body)
    }

    // The opener's exit says whether a mail program took the link.
    function sendFeedback() {
        externalOpener.open(feedbackUrl(), "feedback")
    }

    Connections {
        target: externalOpener
        function onFinished(request, opened) {
            if (request === "feedback" && !opened)
                noMailDialog.open()
        }
    }

    // The first two groups fill the first screen; the others are built in the
    // background once the page has shown its first frame.
    property bool laterGroupsWanted: false
    Connections {
        target: morePage.Window.window
        enabled: !morePage.laterGroupsWanted
        function onFrameSwapped() { morePage.laterGroupsWanted = true }
    }

    Repeater {
        model: morePage.groups
        delegate: Loader {
            id: group
            required property var modelData
            required property int index
            readonly property var rows: modelData.rows.filter(function(row) { return morePage.available(row) })
            Layout.fillWidth: true
            visible: rows.length > 0
            active: index < 2 || morePage.laterGroupsWanted
            asynchronous: index >= 2
            sourceComponent: ColumnLayout {
                spacing: 8
                // A Text keeps its heading role; a Label loses it in Qt 6.4.
                Text {
                    textFormat: Text.PlainText
                    Layout.topMargin: 8
                    text: group.modelData.title
                    font: Constants.styleSmall
                    color: Constants.secondaryText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Repeater {
                    model: group.rows
                    delegate: MenuRow {
                        required property var modelData
                        symbol: modelData.symbol
                        builtInSymbol: true
                        title: modelData.title
                        subtitle: morePage.rowSubtitle(modelData)
                        onClicked: morePage.openRow(modelData)
                    }
                }
            }
        }
    }

    NoMailDialog {
        id: noMailDialog
        objectName: "noMailDialog"
        parent: Overlay.overlay
        address: feedbackAddress
    }
}
