pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Dates.mjs" as Dates
import "qrc:/qml/common/logic/Viewer.mjs" as Viewer

// The check-ins of the period by day, with the period's and each day's means
// and the course per day as the insights tab draws it.
PageComponent {
    id: moodsPage

    required property var payload
    property int shownEntries: Viewer.ENTRIES_PER_STEP
    readonly property var days: Viewer.moodDays(payload.moods)
    readonly property var period: Viewer.averages(payload.moods)
    readonly property var course: Viewer.dayCourse(payload.moods, payload.from, payload.to)

    headline: qsTr("Moods")
    textPage: true

    function dayText(day) {
        const date = Dates.parseDay(day)
        return date ? date.toLocaleDateString(Qt.locale(), Locale.LongFormat) : String(day)
    }
    function meansText(means) {
        if (means.count === 0)
            return qsTr("No check-ins")
        return qsTr("Mostly %1, energy %2, stress %3").arg(Constants.getEmotionDescription(means.emotion))
                                                        .arg(means.energy).arg(means.stress)
    }
    function entryText(mood) {
        return qsTr("%1: %2, energy %3, stress %4").arg(Viewer.timeOf(mood.stamp))
                                                    .arg(Constants.getEmotionDescription(mood.emotion))
                                                    .arg(mood.energy).arg(mood.stress)
    }
    function scalesText(mood) {
        return (mood.scales || []).map(scale => scale.type === 1
                                       ? qsTr("%1: %2").arg(scale.name).arg(scale.value === 1 ? qsTr("yes") : qsTr("no"))
                                       : qsTr("%1: %2 of 10").arg(scale.name).arg(scale.value)).join(", ")
    }

    Card {
        Layout.fillWidth: true
        TextBlock {
            textFormat: Text.PlainText
            text: qsTr("%n check-ins in the period", "", moodsPage.period.count)
            font: Constants.styleSection
        }
        TextBlock {
            textFormat: Text.PlainText
            text: moodsPage.meansText(moodsPage.period)
        }
    }
    Card {
        objectName: "courseCard"
        Layout.fillWidth: true
        visible: moodsPage.course.days.length > 0
        SectionLabel {
            textFormat: Text.PlainText
            Layout.topMargin: 0
            text: qsTr("Course per day")
        }
        DayCourseChart {
            Layout.fillWidth: true
            days: moodsPage.course.days
            fromDay: moodsPage.course.from
            toDay: moodsPage.course.to
        }
        TextBlock {
            textFormat: Text.PlainText
            text: qsTr("Well-being: 100 % = very good, 0 % = very bad.")
            font: Constants.styleSmall
            color: Constants.secondaryText
        }
    }
    Repeater {
        model: Viewer.firstEntries(moodsPage.days, moodsPage.shownEntries)
        delegate: ColumnLayout {
            id: dayColumn
            required property var modelData
            Layout.fillWidth: true
            spacing: 6
            SectionLabel {
                textFormat: Text.PlainText
                text: moodsPage.dayText(dayColumn.modelData.day)
            }
            TextBlock {
                textFormat: Text.PlainText
                text: moodsPage.meansText(dayColumn.modelData.averages)
                color: Constants.secondaryText
            }
            Repeater {
                model: dayColumn.modelData.entries
                delegate: Card {
                    id: entryCard
                    required property var modelData
                    Layout.fillWidth: true
                    padding: 12
                    TextBlock {
                        text: moodsPage.entryText(entryCard.modelData)
                        textFormat: Text.PlainText
                    }
                    TextBlock {
                        visible: text !== ""
                        text: moodsPage.scalesText(entryCard.modelData)
                        textFormat: Text.PlainText
                        color: Constants.secondaryText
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
        visible: moodsPage.shownEntries < Viewer.entryCount(moodsPage.days)
        text: qsTr("Show more entries (%1 of %2 shown)").arg(Math.min(moodsPage.shownEntries, Viewer.entryCount(moodsPage.days)))
                                                         .arg(Viewer.entryCount(moodsPage.days))
        onClicked: moodsPage.shownEntries += Viewer.ENTRIES_PER_STEP
    }
}
