pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Dates.mjs" as Dates
import "qrc:/qml/common/logic/Viewer.mjs" as Viewer

// The planned days against the energy budget of the person who shared them.
PageComponent {
    id: planPage

    required property var payload
    readonly property int budget: payload.energyBudget === undefined ? 0 : payload.energyBudget
    property int shownEntries: Viewer.ENTRIES_PER_STEP
    readonly property var days: Viewer.planDays(payload.activities, budget)

    headline: qsTr("Energy plan")
    textPage: true

    function dayText(day) {
        const date = Dates.parseDay(day)
        return date ? date.toLocaleDateString(Qt.locale(), Locale.LongFormat) : String(day)
    }
    function activityText(activity) {
        const when = activity.time !== "" ? activity.time + " " : ""
        const length = activity.duration > 0 ? qsTr(" (%n min)", "", activity.duration) : ""
        return qsTr("%1%2%3: %4 energy").arg(when).arg(activity.name).arg(length).arg(activity.cost)
               + (activity.done ? " · " + qsTr("done") : "")
    }

    TextBlock {
        textFormat: Text.PlainText
        text: planPage.budget > 0 ? qsTr("Daily energy budget: %1").arg(planPage.budget)
                                  : qsTr("No daily energy budget was given.")
    }
    TextBlock {
        textFormat: Text.PlainText
        visible: planPage.days.length === 0
        text: qsTr("No activities in the period.")
    }
    Repeater {
        model: Viewer.firstEntries(planPage.days, planPage.shownEntries)
        delegate: ColumnLayout {
            id: dayColumn
            required property var modelData
            Layout.fillWidth: true
            spacing: 6
            SectionLabel {
                textFormat: Text.PlainText
                text: planPage.dayText(dayColumn.modelData.day)
            }
            TextBlock {
                textFormat: Text.PlainText
                text: planPage.budget > 0 ? qsTr("Planned %1 of %2").arg(dayColumn.modelData.planned).arg(planPage.budget)
                                          : qsTr("Planned %1").arg(dayColumn.modelData.planned)
                color: dayColumn.modelData.over ? Constants.warning : Constants.secondaryText
            }
            Repeater {
                model: dayColumn.modelData.entries
                delegate: TextBlock {
                    required property var modelData
                    text: planPage.activityText(modelData)
                    textFormat: Text.PlainText
                }
            }
        }
    }
    AppButton {
        objectName: "moreEntries"
        visible: planPage.shownEntries < Viewer.entryCount(planPage.days)
        text: qsTr("Show more entries (%1 of %2 shown)").arg(Math.min(planPage.shownEntries, Viewer.entryCount(planPage.days)))
                                                         .arg(Viewer.entryCount(planPage.days))
        onClicked: planPage.shownEntries += Viewer.ENTRIES_PER_STEP
    }
}
