pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/History.mjs" as History

// Every month with trigger entries, under its year, with each trigger's average.
PageComponent {
    id: triggersPage

    property alias monthsModel: monthsModel

    headline: qsTr("Triggers")

    function refresh() {
        const rows = History.byYear(Constants.parseJson(databaseLibrary.getTriggersMonths(), []))
        Constants.synchronizeModelWithDatabase(rows, monthsModel, function(index, row) {
            return { year: row.year, month: row.month, itemsJson: JSON.stringify(row.element.items || []),
                     firstInSection: row.firstInSection, lastInSection: row.lastInSection }
        })
    }

    function addTrigger() {
        const page = stackView.push("qrc:/qml/gui/TriggerPageComponent.qml", { stackView: stackView })
        if (page === null)
            return null
        page.saved.connect(triggersPage.refresh)
        page.insert(databaseLibrary.getTriggersOldestYear())
        return page
    }

    function openMonth(year, month) {
        return stackView.push("qrc:/qml/gui/TriggerOverviewPageComponent.qml",
                              { stackView: stackView, model: { year: year, month: month } })
    }

    Component.onCompleted: refresh()
    onReload: refresh()

    ListModel { id: monthsModel }

    SimpleListElementComponent {
        objectName: "addTrigger"
        model: ({ name: qsTr("Add new trigger") })
        onExecute: triggersPage.addTrigger()
    }

    Repeater {
        model: monthsModel
        delegate: ColumnLayout {
            id: monthRow
            required property int year
            required property int month
            required property string itemsJson
            required property bool firstInSection
            required property bool lastInSection
            Layout.fillWidth: true
            spacing: 0
            Label {
                textFormat: Text.PlainText
                visible: monthRow.firstInSection
                Layout.topMargin: 14
                Layout.bottomMargin: 6
                text: monthRow.year
                font: Constants.styleSection
                color: Constants.secondaryText
                Accessible.role: Accessible.Heading
            }
            TriggerListElementComponent {
                Layout.fillWidth: true
                heading: Constants.getMonthName(monthRow.month) + " - " + qsTr("Average")
                items: Constants.parseJson(monthRow.itemsJson, [])
                firstInSection: monthRow.firstInSection
                lastInSection: monthRow.lastInSection
                onExecute: triggersPage.openMonth(monthRow.year, monthRow.month)
            }
        }
    }
}
