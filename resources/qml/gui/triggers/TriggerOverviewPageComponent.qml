pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/History.mjs" as History
import "qrc:/qml/common/logic/Triggers.mjs" as Triggers

// The trigger entries of one month; a tap opens one to change it.
PageComponent {
    id: overviewPage

    required property var model
    property alias entriesModel: entriesModel
    readonly property alias message: message

    headline: qsTr("Overview")

    function refresh() {
        const entries = Constants.parseJson(databaseLibrary.getTriggers(overviewPage.model.year, overviewPage.model.month), [])
        const rows = History.inOneSection(entries)
        Constants.synchronizeModelWithDatabase(rows, entriesModel, function(index, row) {
            return { entryId: Number(row.element.id), day: row.day, month: row.month, time: row.time,
                     itemsJson: JSON.stringify(row.element.items || []),
                     firstInSection: row.firstInSection, lastInSection: row.lastInSection }
        })
        // The month's last entry was removed: nothing is left to show here.
        if (entriesModel.count === 0)
            Qt.callLater(overviewPage.leave)
    }

    function leave() {
        if (stackView.currentItem === overviewPage)
            stackView.pop()
    }

    function openEntry(id) {
        const entry = Constants.parseJson(databaseLibrary.getTrigger(id), {})
        if (!Triggers.isEntry(entry)) {
            message.open()
            refresh()
            return null
        }
        const page = stackView.push("qrc:/qml/gui/TriggerPageComponent.qml", { stackView: stackView })
        page.update(databaseLibrary.getTriggersOldestYear(), entry)
        return page
    }

    onReload: refresh()

    ListModel { id: entriesModel }

    SectionLabel {
        textFormat: Text.PlainText
        Layout.topMargin: 0
        text: Constants.getMonthName(overviewPage.model.month) + " " + overviewPage.model.year
    }

    Repeater {
        model: entriesModel
        delegate: TriggerListElementComponent {
            id: entryRow
            required property int entryId
            required property int day
            required property int month
            required property string time
            required property string itemsJson
            required firstInSection
            required lastInSection
            Layout.fillWidth: true
            heading: day + ". " + Constants.getMonthName(month) + " (" + time + ")"
            items: Constants.parseJson(itemsJson, [])
            onExecute: overviewPage.openEntry(entryRow.entryId)
        }
    }

    MessageDialog {
        id: message
        objectName: "overviewMessage"
        parent: Overlay.overlay
        text: qsTr("Could not load trigger")
    }
}
