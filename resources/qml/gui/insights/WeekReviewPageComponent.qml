pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Insights.mjs" as Insights

// One week in plain sentences, with the weeks before it a tap away.
PageComponent {
    id: weekReviewPage
    objectName: "weekReviewPage"

    property date weekStart: Insights.initialWeekStart(new Date())
    readonly property bool isCurrentWeek: Insights.isCurrentWeek(weekStart, new Date())
    property var review: ({ sentences: [], week: { days: 0 }, previous: {}, triggersHigher: [], triggersLower: [] })
    property var strategies: []

    readonly property string fromText: review.from !== undefined && review.from !== "" ? review.from : Constants.isoDay(weekStart)
    readonly property string toText: review.to !== undefined && review.to !== "" ? review.to : Constants.isoDay(Constants.addDays(weekStart, 6))
    readonly property int trackedDays: review.week !== undefined && review.week !== null ? Number(review.week.days) || 0 : 0
    readonly property string bestDay: review.bestDay !== undefined ? String(review.bestDay) : ""

    headline: qsTr("Week review")

    function refresh() {
        const read = Constants.parseJson(insightsLibrary.getWeekReview(Constants.isoDay(weekStart)), {})
        review = {
            from: read.from !== undefined ? String(read.from) : "",
            to: read.to !== undefined ? String(read.to) : "",
            week: read.week !== undefined && read.week !== null ? read.week : { days: 0 },
            previous: read.previous !== undefined && read.previous !== null ? read.previous : {},
            sentences: Array.isArray(read.sentences) ? read.sentences : [],
            bestDay: read.bestDay !== undefined ? String(read.bestDay) : "",
            difficultDays: Number(read.difficultDays) || 0,
            triggersHigher: Array.isArray(read.triggersHigher) ? read.triggersHigher : [],
            triggersLower: Array.isArray(read.triggersLower) ? read.triggersLower : []
        }
        strategies = Constants.parseJson(databaseLibrary.getStrategies(), [])
        if (!Array.isArray(strategies))
            strategies = []
    }

    function moveWeeks(count) {
        weekStart = Constants.addDays(weekStart, 7 * count)
        refresh()
    }

    function weekdayName(day) {
        const date = Constants.parseDay(day)
        return date === null ? day : date.toLocaleDateString(Qt.locale(), "dddd")
    }

    onReload: refresh()

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        AppButton {
            objectName: "previousWeek"
            Layout.minimumWidth: implicitWidth
            text: "‹"
            Accessible.name: qsTr("Previous week")
            onClicked: weekReviewPage.moveWeeks(-1)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                textFormat: Text.PlainText
                objectName: "weekTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: weekReviewPage.isCurrentWeek ? qsTr("This week") : qsTr("Week")
                font: Constants.styleSubHeadline
                color: Constants.text
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text + ", " + weekRange.text
            }
            Label {
                textFormat: Text.PlainText
                id: weekRange
                objectName: "weekRange"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("%1 to %2").arg(Constants.formatDay(weekReviewPage.fromText)).arg(Constants.formatDay(weekReviewPage.toText))
                font: Constants.styleText
                color: Constants.secondaryText
                // Between the arrows the range takes two lines rather than running under one.
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        AppButton {
            objectName: "nextWeek"
            Layout.minimumWidth: implicitWidth
            text: "›"
            enabled: !weekReviewPage.isCurrentWeek
            Accessible.name: qsTr("Next week")
            onClicked: weekReviewPage.moveWeeks(1)
        }
    }

    Card {
        objectName: "glanceCard"
        Layout.fillWidth: true
        visible: weekReviewPage.trackedDays > 0 && stripLoader.status === Loader.Ready
        SectionLabel {
            textFormat: Text.PlainText
            Layout.topMargin: 0
            text: qsTr("Your week at a glance")
        }
        Loader {
            id: stripLoader
            Layout.fillWidth: true
            // The strip belongs to the calendar; without it the card stays away.
            active: databaseLibrary.loadFile(":/qml/gui/WeekStrip.qml") !== ""
            source: active ? "qrc:/qml/gui/WeekStrip.qml" : ""
            onLoaded: item.fromDay = Qt.binding(function() { return Constants.isoDay(weekReviewPage.weekStart) })
        }
    }

    Card {
        objectName: "sentencesCard"
        Layout.fillWidth: true
        Repeater {
            model: weekReviewPage.review.sentences
            delegate: TextBlock {
                textFormat: Text.PlainText
                required property string modelData
                text: modelData
            }
        }
        TextBlock {
            textFormat: Text.PlainText
            objectName: "bestDay"
            visible: weekReviewPage.bestDay !== ""
            text: qsTr("Your best day: %1").arg(weekReviewPage.weekdayName(weekReviewPage.bestDay))
        }
    }

    Card {
        objectName: "strategiesCard"
        Layout.fillWidth: true
        visible: Insights.showsStrategies(weekReviewPage.review, weekReviewPage.strategies)
        SectionLabel {
            textFormat: Text.PlainText
            Layout.topMargin: 0
            text: qsTr("For the coming week: what helps you")
        }
        Repeater {
            model: weekReviewPage.strategies
            delegate: TextBlock {
                textFormat: Text.PlainText
                required property var modelData
                text: "• " + Constants.t(String(modelData.text))
            }
        }
    }

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Good days: well-being of at least 62 %. Difficult days: at most 37 %. This is only a rough overview, every week is different.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
}
