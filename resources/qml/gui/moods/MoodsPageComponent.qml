pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/History.mjs" as History

// Every month with check-ins, under its year, with the month's averages.
PageComponent {
    id: moodsPage

    property bool emotionAsText: Constants.emotionAsText()
    property alias monthsModel: monthsModel

    headline: qsTr("Moods")

    function refresh() {
        emotionAsText = Constants.emotionAsText()
        const rows = History.byYear(Constants.parseJson(databaseLibrary.getMoodsMonths(), []))
        Constants.synchronizeModelWithDatabase(rows, monthsModel, function(index, row) {
            return { year: row.year, month: row.month, emotion: Number(row.element.emotion) || 0,
                     energy: Number(row.element.energy) || 0, stress: Number(row.element.stress) || 0,
                     firstInSection: row.firstInSection, lastInSection: row.lastInSection }
        })
    }

    function addMood() {
        const page = stackView.push("qrc:/qml/gui/MoodPageComponent.qml", { stackView: stackView })
        if (page === null)
            return null
        page.saved.connect(moodsPage.refresh)
        page.insert(0)
        return page
    }

    function openMonth(year, month) {
        return stackView.push("qrc:/qml/gui/MoodOverviewPageComponent.qml",
                              { stackView: stackView, model: { year: year, month: month } })
    }

    Component.onCompleted: refresh()
    onReload: refresh()

    ListModel { id: monthsModel }

    SimpleListElementComponent {
        objectName: "addMood"
        model: ({ name: qsTr("Add new mood") })
        onExecute: moodsPage.addMood()
    }

    Repeater {
        model: monthsModel
        delegate: ColumnLayout {
            id: monthRow
            required property int year
            required property int month
            required property int emotion
            required property int energy
            required property int stress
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
            MoodListElementComponent {
                Layout.fillWidth: true
                heading: Constants.getMonthName(monthRow.month) + " - " + qsTr("Average")
                emotion: monthRow.emotion
                energy: monthRow.energy
                stress: monthRow.stress
                emotionAsText: moodsPage.emotionAsText
                firstInSection: monthRow.firstInSection
                lastInSection: monthRow.lastInSection
                onExecute: moodsPage.openMonth(monthRow.year, monthRow.month)
            }
        }
    }
}
