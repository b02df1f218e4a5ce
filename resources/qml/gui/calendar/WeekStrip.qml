pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/DayCalendar.mjs" as DayCalendar

// Seven days from a Monday as boxes in the colour of their well-being.
Item {
    id: weekStrip

    // ISO day of a Monday.
    property string fromDay: Constants.isoDay(Constants.weekStart(new Date()))
    property var days: ({})
    readonly property var weekDays: DayCalendar.weekDays(fromDay)

    // Works from fromDay itself: when a loader sets fromDay, weekDays is not bound yet.
    function refresh() {
        const week = DayCalendar.weekDays(fromDay)
        if (week.length === 0) {
            days = {}
            return
        }
        days = DayCalendar.byDay(Constants.parseJson(insightsLibrary.getDays(week[0], week[6]), []))
    }

    implicitWidth: 300
    implicitHeight: row.implicitHeight
    Layout.fillWidth: true
    onFromDayChanged: refresh()
    Component.onCompleted: refresh()

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4
        Repeater {
            model: weekStrip.weekDays
            delegate: ColumnLayout {
                id: column
                required property string modelData
                readonly property var element: weekStrip.days[modelData]
                readonly property bool coloured: DayCalendar.hasWellbeing(element)
                readonly property int wellbeing: DayCalendar.spokenWellbeing(element)
                readonly property string weekday: {
                    const date = Constants.parseDay(modelData)
                    return date === null ? "" : date.toLocaleDateString(Qt.locale(), "ddd")
                }
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 4
                Accessible.role: Accessible.StaticText
                Accessible.name: {
                    const date = Constants.parseDay(modelData)
                    const name = date === null ? "" : date.toLocaleDateString(Qt.locale(), "dddd")
                    return name + ": " + (wellbeing < 0 ? qsTr("no entry") : qsTr("well-being %1 %").arg(wellbeing))
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 34
                    radius: 8
                    color: column.coloured ? Constants.wellbeingDayColor(Number(column.element.wellbeing)) : "transparent"
                    border.width: column.coloured ? 0 : 1
                    border.color: Constants.cardBorder
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: column.weekday
                    font: Constants.styleSmall
                    color: Constants.secondaryText
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
        }
    }
}
