pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Dates.mjs" as Dates
import "qrc:/qml/common/logic/Viewer.mjs" as Viewer

// What was too much, by day: each entry's triggers with their intensity.
PageComponent {
    id: triggersPage

    required property var payload
    property int shownEntries: Viewer.ENTRIES_PER_STEP
    readonly property var days: Viewer.triggerDays(payload.triggers)

    headline: qsTr("Triggers")
    textPage: true

    function dayText(day) {
        const date = Dates.parseDay(day)
        return date ? date.toLocaleDateString(Qt.locale(), Locale.LongFormat) : String(day)
    }
    function itemsText(entry) {
        if (entry.items.length === 0)
            return qsTr("No trigger above 0")
        return entry.items.map(item => qsTr("%1: %2 of 10").arg(item.name).arg(item.intensity)).join(", ")
    }

    TextBlock {
        textFormat: Text.PlainText
        visible: triggersPage.days.length === 0
        text: qsTr("No entries in the period.")
    }
    Repeater {
        model: Viewer.firstEntries(triggersPage.days, triggersPage.shownEntries)
        delegate: ColumnLayout {
            id: dayColumn
            required property var modelData
            Layout.fillWidth: true
            spacing: 6
            SectionLabel {
                textFormat: Text.PlainText
                text: triggersPage.dayText(dayColumn.modelData.day)
            }
            Repeater {
                model: dayColumn.modelData.entries
                delegate: Card {
                    id: entryCard
                    required property var modelData
                    Layout.fillWidth: true
                    padding: 12
                    TextBlock {
                        text: Viewer.timeOf(entryCard.modelData.stamp)
                        textFormat: Text.PlainText
                        font: Constants.styleSmall
                        color: Constants.secondaryText
                    }
                    TextBlock {
                        text: triggersPage.itemsText(entryCard.modelData)
                        textFormat: Text.PlainText
                    }
                    TextBlock {
                        visible: text !== ""
                        text: entryCard.modelData.notes || ""
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
    AppButton {
        objectName: "moreEntries"
        visible: triggersPage.shownEntries < Viewer.entryCount(triggersPage.days)
        text: qsTr("Show more entries (%1 of %2 shown)").arg(Math.min(triggersPage.shownEntries, Viewer.entryCount(triggersPage.days)))
                                                         .arg(Viewer.entryCount(triggersPage.days))
        onClicked: triggersPage.shownEntries += Viewer.ENTRIES_PER_STEP
    }
}
