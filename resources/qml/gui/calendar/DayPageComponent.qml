pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Layout.mjs" as CardLayout
import "qrc:/qml/common/logic/DayCalendar.mjs" as DayCalendar
import "qrc:/qml/common/logic/History.mjs" as History
import "qrc:/qml/common/logic/Triggers.mjs" as Triggers

// Everything recorded on one day; a check-in or a trigger entry opens to be changed.
PageComponent {
    id: dayPage

    required property string day
    property var details: ({ moods: [], triggers: [], activities: [], routineSteps: 0 })
    property bool emotionAsText: Constants.emotionAsText()
    readonly property var moods: Array.isArray(details.moods) ? details.moods : []
    readonly property var triggerValues: Array.isArray(details.triggers) ? details.triggers : []
    readonly property var triggerEntries: DayCalendar.triggerEntries(triggerValues)
    readonly property var triggerNotes: DayCalendar.triggerNotes(triggerValues)
    readonly property var activities: Array.isArray(details.activities) ? details.activities : []
    readonly property int routineSteps: Number(details.routineSteps) || 0
    readonly property bool empty: DayCalendar.isEmptyDay(details)
    readonly property alias message: message
    readonly property int spokenNotesLimit: 300

    headline: Constants.formatDay(day)

    // Read again on return, so a check-in changed or removed from here is shown as it is now.
    function refresh() {
        emotionAsText = Constants.emotionAsText()
        const read = Constants.parseJson(databaseLibrary.getDayDetails(day), {})
        details = read !== null && typeof read === "object" && !Array.isArray(read) ? read : {}
    }

    function moodLine(mood) {
        return CardLayout.keepUnits(DayCalendar.stampTime(mood.stamp) + "  " + Constants.getEmotionDescription(Number(mood.emotion))
               + "  ·  " + qsTr("Energy %1 %").arg(DayCalendar.percentText(mood.energy)) + "  ·  "
               + qsTr("Stress %1 %").arg(DayCalendar.percentText(mood.stress)))
    }

    function openMood(id) {
        const mood = Constants.parseJson(databaseLibrary.getMood(id), {})
        const parts = History.parseStamp(mood.stamp)
        if (parts === null) {
            message.show(qsTr("Could not load mood data."))
            refresh()
            return null
        }
        const page = stackView.push("qrc:/qml/gui/MoodPageComponent.qml", { stackView: stackView })
        page.update(Number(mood.id), mood.emotion, mood.energy, mood.stress, mood.notes, 0,
                    parts.year, parts.month, parts.day, parts.hour, parts.minute)
        return page
    }

    function openTrigger(id) {
        const entry = Constants.parseJson(databaseLibrary.getTrigger(id), {})
        if (!Triggers.isEntry(entry)) {
            message.show(qsTr("Could not load trigger"))
            refresh()
            return null
        }
        const page = stackView.push("qrc:/qml/gui/TriggerPageComponent.qml", { stackView: stackView })
        page.update(databaseLibrary.getTriggersOldestYear(), entry)
        return page
    }

    onReload: refresh()

    SectionLabel {
        textFormat: Text.PlainText
        Layout.topMargin: 0
        text: {
            const date = Constants.parseDay(dayPage.day)
            return date === null ? dayPage.day : date.toLocaleDateString(Qt.locale(), Locale.LongFormat)
        }
    }

    TextBlock {
        textFormat: Text.PlainText
        objectName: "dayEmpty"
        visible: dayPage.empty
        text: qsTr("Nothing was tracked on this day.")
        color: Constants.secondaryText
    }

    Card {
        objectName: "dayMoods"
        Layout.fillWidth: true
        visible: dayPage.moods.length > 0
        SectionLabel {
            textFormat: Text.PlainText
            Layout.topMargin: 0
            text: qsTr("Moods")
        }
        Repeater {
            model: dayPage.moods
            delegate: ListElementComponent {
                id: moodRow
                required property var modelData
                required property int index
                readonly property string line: dayPage.moodLine(modelData)
                readonly property string notes: modelData.notes === null || modelData.notes === undefined ? "" : String(modelData.notes)
                firstInSection: index === 0
                lastInSection: index === dayPage.moods.length - 1
                spokenText: line + (notes.trim() === "" ? "" : ". " + DayCalendar.excerpt(notes, dayPage.spokenNotesLimit))
                onExecute: dayPage.openMood(Number(moodRow.modelData.id))
                Rectangle {
                    visible: !dayPage.emotionAsText
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 8
                    implicitWidth: 32
                    implicitHeight: 32
                    radius: 16
                    color: Constants.smileyColor(Number(moodRow.modelData.emotion))
                    Image {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        sourceSize.width: 40
                        sourceSize.height: 40
                        source: Constants.smileySource(Number(moodRow.modelData.emotion))
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: moodRow.line
                        font: Constants.textFont
                        color: Constants.text
                        wrapMode: Text.WordWrap
                        Accessible.ignored: true
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: moodRow.notes.trim() !== ""
                        // Notes are what the person typed, never markup.
                        textFormat: Text.PlainText
                        text: moodRow.notes
                        font: Constants.styleSmall
                        color: Constants.secondaryText
                        wrapMode: Text.Wrap
                        maximumLineCount: 12
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    Card {
        objectName: "dayTriggers"
        Layout.fillWidth: true
        visible: dayPage.triggerValues.length > 0
        SectionLabel {
            textFormat: Text.PlainText
            Layout.topMargin: 0
            text: qsTr("Triggers")
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: dayPage.triggerValues
                delegate: Rectangle {
                    id: pill
                    required property var modelData
                    readonly property string label: Constants.t(modelData.name) + " " + modelData.position
                    width: pillText.implicitWidth + 20
                    height: pillText.implicitHeight + 10
                    radius: height / 2
                    color: Constants.accentSoft
                    border.width: Constants.tileBorderWidth
                    border.color: Constants.cardBorder
                    Accessible.role: Accessible.StaticText
                    Accessible.name: label
                    Text {
                        textFormat: Text.PlainText
                        id: pillText
                        anchors.centerIn: parent
                        text: pill.label
                        font: Constants.styleSmall
                        color: Constants.text
                        Accessible.ignored: true
                    }
                }
            }
        }
        Repeater {
            model: dayPage.triggerNotes
            delegate: Text {
                required property string modelData
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: modelData
                font: Constants.styleSmall
                color: Constants.secondaryText
                wrapMode: Text.Wrap
                maximumLineCount: 12
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: DayCalendar.excerpt(text, dayPage.spokenNotesLimit)
            }
        }
        Repeater {
            model: dayPage.triggerEntries
            delegate: ListElementComponent {
                id: entryRow
                required property var modelData
                required property int index
                readonly property string label: qsTr("Trigger entry at %1").arg(DayCalendar.stampTime(modelData.stamp))
                firstInSection: index === 0
                lastInSection: index === dayPage.triggerEntries.length - 1
                spokenText: label
                onExecute: dayPage.openTrigger(entryRow.modelData.id)
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: entryRow.label
                    font: Constants.textFont
                    color: Constants.text
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
        }
    }

    Card {
        objectName: "dayActivities"
        Layout.fillWidth: true
        visible: dayPage.activities.length > 0
        SectionLabel {
            textFormat: Text.PlainText
            Layout.topMargin: 0
            text: qsTr("Energy plan")
        }
        Repeater {
            model: dayPage.activities
            delegate: TextBlock {
                required property var modelData
                readonly property bool done: modelData.done === true || Number(modelData.done) === 1
                readonly property string time: modelData.time === undefined || modelData.time === null ? "" : String(modelData.time)
                textFormat: Text.PlainText
                text: (done ? "✓ " : "○ ") + (time !== "" ? time + "  " : "") + Constants.t(modelData.name)
                Accessible.name: (done ? qsTr("done") : qsTr("open")) + ": " + (time !== "" ? time + " " : "") + Constants.t(modelData.name)
            }
        }
    }

    TextBlock {
        textFormat: Text.PlainText
        objectName: "dayRoutines"
        visible: dayPage.routineSteps > 0
        text: qsTr("Routines: %n step(s) ticked off", "", dayPage.routineSteps)
    }

    MessageDialog {
        id: message
        objectName: "dayMessage"
        parent: Overlay.overlay
        function show(text) {
            message.text = text
            open()
        }
    }
}
