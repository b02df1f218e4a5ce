pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Layout.mjs" as CardLayout

// The start page's small cards, in the page's columns. They are built after
// the page's first frame: most of them lie below it.
GridLayout {
    id: smallCards
    required property var dashboard

    columns: dashboard.columns
    rowSpacing: 12
    columnSpacing: 12

    BigButton {
        visible: smallCards.dashboard.visibleSmallCards.indexOf("moods") >= 0
        Layout.columnSpan: smallCards.dashboard.spanOf("moods")
        Layout.preferredWidth: smallCards.dashboard.widthOf("moods")
        Layout.fillWidth: true
        Layout.fillHeight: true
        headline: qsTr("My moods")
        icon_: "🙂"
        subHeadline: qsTr("Track your moods over time")
        picture: "qrc:/images/buttons/mood.png"
        showPicture: smallCards.dashboard.window.showBackgroundImage
        onClicked: smallCards.dashboard.window.pushPage("MoodsPageComponent")
        MonthAverage {
            visible: smallCards.dashboard.showEmotion
            emotion: smallCards.dashboard.smileyEmotion
            energy: smallCards.dashboard.energy
            stress: smallCards.dashboard.stress
            emotionAsText: smallCards.dashboard.window.emotionAsText
        }
    }
    BigButton {
        visible: smallCards.dashboard.visibleSmallCards.indexOf("triggers") >= 0
        Layout.columnSpan: smallCards.dashboard.spanOf("triggers")
        Layout.preferredWidth: smallCards.dashboard.widthOf("triggers")
        Layout.fillWidth: true
        Layout.fillHeight: true
        headline: qsTr("Triggers")
        icon_: "🔊"
        subHeadline: qsTr("Track your triggers")
        picture: "qrc:/images/buttons/trigger.png"
        showPicture: smallCards.dashboard.window.showBackgroundImage
        onClicked: smallCards.dashboard.window.pushPage("TriggersPageComponent")
        Label {
            visible: smallCards.dashboard.window.triggersModel.count > 0
            text: smallCards.dashboard.window.triggerStatisticsDays === 1 ? qsTr("Average for today")
                                                               : qsTr("Average for the last %1 days").arg(smallCards.dashboard.window.triggerStatisticsDays)
            font: Constants.styleDescription
            color: Constants.text
        }
        Repeater {
            model: smallCards.dashboard.window.triggersModel
            delegate: TriggerItemRow {
                // The row's own name, filled from the model; a new property would hide it.
                required name
                required property real position
                value: Math.round(position * 10) / 10
            }
        }
    }
    BigButton {
        visible: smallCards.dashboard.visibleSmallCards.indexOf("insights") >= 0
        Layout.columnSpan: smallCards.dashboard.spanOf("insights")
        Layout.preferredWidth: smallCards.dashboard.widthOf("insights")
        Layout.fillWidth: true
        Layout.fillHeight: true
        headline: qsTr("Insights")
        icon_: "📈"
        subHeadline: qsTr("Courses and possible connections")
        onClicked: smallCards.dashboard.window.openTab(1)
        Label {
            visible: (smallCards.dashboard.insights.moodEntries || 0) > 0
            text: qsTr("Last 30 days")
            font: Constants.styleDescription
            color: Constants.text
        }
        Label {
            Layout.fillWidth: true
            visible: (smallCards.dashboard.insights.moodEntries || 0) > 0
            text: CardLayout.keepUnits(qsTr("Well-being %1 %, energy %2 %, stress %3 %")
                  .arg(smallCards.dashboard.percent(smallCards.dashboard.insights.wellbeing))
                  .arg(smallCards.dashboard.percent(smallCards.dashboard.insights.energy))
                  .arg(smallCards.dashboard.percent(smallCards.dashboard.insights.stress)))
            font: Constants.styleText
            color: Constants.text
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            visible: (smallCards.dashboard.insights.moodEntries || 0) > 0 && smallCards.dashboard.notableCount > 0
            text: qsTr("%n possible connection(s) found", "", smallCards.dashboard.notableCount)
            font: Constants.styleText
            color: Constants.accent
            wrapMode: Text.WordWrap
        }
    }
    BigButton {
        visible: smallCards.dashboard.visibleSmallCards.indexOf("energy") >= 0
        Layout.columnSpan: smallCards.dashboard.spanOf("energy")
        Layout.preferredWidth: smallCards.dashboard.widthOf("energy")
        Layout.fillWidth: true
        Layout.fillHeight: true
        headline: qsTr("Energy plan")
        icon_: "🥄"
        subHeadline: qsTr("Plan your day according to your energy")
        onClicked: smallCards.dashboard.window.openTab(2)
        Label {
            visible: smallCards.dashboard.activityCount > 0
            text: qsTr("Today")
            font: Constants.styleDescription
            color: Constants.text
        }
        Label {
            Layout.fillWidth: true
            visible: smallCards.dashboard.activityCount > 0
            text: qsTr("%1 of %2 energy units planned, %3 of %4 done")
                  .arg(smallCards.dashboard.plannedEnergy).arg(smallCards.dashboard.energyBudget)
                  .arg(smallCards.dashboard.doneCount).arg(smallCards.dashboard.activityCount)
            font: Constants.styleText
            color: smallCards.dashboard.plannedEnergy > smallCards.dashboard.energyBudget ? Constants.warning : Constants.text
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            visible: smallCards.dashboard.activityCount > 0 && smallCards.dashboard.nextActivity !== ""
            text: qsTr("Next: %1").arg(smallCards.dashboard.nextActivity)
            font: Constants.styleText
            color: Constants.text
            elide: Text.ElideRight
        }
    }
    BigButton {
        visible: smallCards.dashboard.visibleSmallCards.indexOf("routines") >= 0
        Layout.columnSpan: smallCards.dashboard.spanOf("routines")
        Layout.preferredWidth: smallCards.dashboard.widthOf("routines")
        Layout.fillWidth: true
        Layout.fillHeight: true
        headline: qsTr("Routines")
        icon_: "✅"
        subHeadline: qsTr("Step by step through the day")
        onClicked: smallCards.dashboard.window.pushPage("RoutinesPageComponent")
        Repeater {
            model: smallCards.dashboard.routinesWithSteps
            delegate: ColumnLayout {
                id: routineRow
                required property var modelData
                Layout.fillWidth: true
                spacing: 4
                Label {
                    Layout.fillWidth: true
                    text: Constants.t(routineRow.modelData.name) + ": " + routineRow.modelData.doneCount
                          + " / " + routineRow.modelData.stepCount
                    font: Constants.styleText
                    color: Constants.text
                    elide: Text.ElideRight
                }
                ProgressRow {
                    value: routineRow.modelData.doneCount / routineRow.modelData.stepCount
                }
            }
        }
    }
}
