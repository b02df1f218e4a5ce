pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/History.mjs" as History

// The single check-ins of one month; a tap opens one to change it.
PageComponent {
    id: overviewPage

    required property var model
    property bool emotionAsText: Constants.emotionAsText()
    property alias moodsModel: moodsModel

    headline: qsTr("Overview")

    function refresh() {
        emotionAsText = Constants.emotionAsText()
        const rows = History.inOneSection(Constants.parseJson(databaseLibrary.getMoods(overviewPage.model.year, overviewPage.model.month), []))
        Constants.synchronizeModelWithDatabase(rows, moodsModel, function(index, row) {
            return { moodId: Number(row.element.id), day: row.day, month: row.month, time: row.time,
                     emotion: Number(row.element.emotion) || 0, energy: Number(row.element.energy) || 0,
                     stress: Number(row.element.stress) || 0,
                     firstInSection: row.firstInSection, lastInSection: row.lastInSection }
        })
        // The month's last check-in was removed: nothing is left to show here.
        if (moodsModel.count === 0)
            Qt.callLater(overviewPage.leave)
    }

    function leave() {
        if (stackView.currentItem === overviewPage)
            stackView.pop()
    }

    function openMood(id) {
        const mood = Constants.parseJson(databaseLibrary.getMood(id), {})
        const parts = History.parseStamp(mood.stamp)
        if (parts === null)
            return null
        const page = stackView.push("qrc:/qml/gui/MoodPageComponent.qml", { stackView: stackView })
        page.update(Number(mood.id), mood.emotion, mood.energy, mood.stress, mood.notes, 0,
                    parts.year, parts.month, parts.day, parts.hour, parts.minute)
        return page
    }

    onReload: refresh()

    ListModel { id: moodsModel }

    SectionLabel {
        textFormat: Text.PlainText
        Layout.topMargin: 0
        text: Constants.getMonthName(overviewPage.model.month) + " " + overviewPage.model.year
    }

    Repeater {
        model: moodsModel
        delegate: MoodListElementComponent {
            id: moodRow
            required property int moodId
            required property int day
            required property int month
            required property string time
            required firstInSection
            required lastInSection
            required emotion
            required energy
            required stress
            Layout.fillWidth: true
            heading: day + ". " + Constants.getMonthName(month) + " (" + time + ")"
            emotionAsText: overviewPage.emotionAsText
            onExecute: overviewPage.openMood(moodRow.moodId)
        }
    }
}
