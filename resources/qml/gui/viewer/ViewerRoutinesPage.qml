pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Dates.mjs" as Dates
import "qrc:/qml/common/logic/Viewer.mjs" as Viewer

// Each routine and checklist with its steps and the days steps were ticked.
PageComponent {
    id: routinesPage

    required property var payload

    headline: qsTr("Routines and checklists")
    textPage: true

    function dayText(day) {
        const date = Dates.parseDay(day)
        return date ? date.toLocaleDateString(Qt.locale(), Locale.ShortFormat) : String(day)
    }

    TextBlock {
        textFormat: Text.PlainText
        visible: (routinesPage.payload.routines || []).length === 0
        text: qsTr("No routines in the file.")
    }
    Repeater {
        model: routinesPage.payload.routines || []
        delegate: Card {
            id: routineCard
            required property var modelData
            readonly property var ticked: Viewer.tickedDays(modelData)
            Layout.fillWidth: true
            SectionLabel {
                Layout.topMargin: 0
                text: routineCard.modelData.name
                textFormat: Text.PlainText
            }
            Repeater {
                model: routineCard.modelData.steps
                delegate: TextBlock {
                    required property var modelData
                    required property int index
                    text: (index + 1) + ". " + modelData
                    textFormat: Text.PlainText
                }
            }
            TextBlock {
                text: routineCard.ticked.length === 0
                      ? qsTr("No steps ticked in the period.")
                      : routineCard.ticked.map(day => qsTr("%1: %2 of %3 steps").arg(routinesPage.dayText(day.day))
                                                                           .arg(day.count).arg(day.of)).join("\n")
                textFormat: Text.PlainText
                color: Constants.secondaryText
            }
        }
    }
}
