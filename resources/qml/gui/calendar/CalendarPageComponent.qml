pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/DayCalendar.mjs" as DayCalendar

// One month, every day in the colour of its well-being; a tap opens the day.
PageComponent {
    id: calendarPage

    // Weeks start on Monday, as in the week review.
    readonly property int firstDayOfWeek: 1
    property date now: new Date()
    property int shownYear: 0
    property int shownMonth: 1
    // The cells and the day values of the shown month, replaced together so the
    // grid is brought up to date once per change.
    property var month: ({ cells: [], days: {} })
    readonly property var days: month.days
    // The day that Tab reaches in the grid; arrow keys move it.
    property int currentNumber: 1
    readonly property string today: Constants.isoDay(now)
    readonly property var cells: month.cells
    readonly property int blanks: DayCalendar.leadingBlanks(shownYear, shownMonth, firstDayOfWeek)
    readonly property int monthLength: DayCalendar.daysInMonth(shownYear, shownMonth)
    readonly property bool atCurrentMonth: DayCalendar.isCurrentOrLaterMonth(shownYear, shownMonth, now)
    readonly property string monthTitle: Constants.getMonthName(shownMonth) + " " + shownYear

    headline: qsTr("Calendar")

    function readDays() {
        const range = DayCalendar.monthRange(shownYear, shownMonth)
        return DayCalendar.byDay(Constants.parseJson(insightsLibrary.getDays(range.from, range.to), []))
    }

    function keepToday() {
        const current = new Date()
        if (Constants.isoDay(current) !== today)
            now = current
    }

    // What each cell shows, worked out once per change: a cell then takes
    // each of its values once instead of re-evaluating for every input.
    function cellViews(cells, days) {
        return cells.map(function(cell) {
            const element = days[cell.day]
            return { day: cell.day, number: cell.number, triggers: DayCalendar.hasTriggers(element),
                     wellbeing: DayCalendar.hasWellbeing(element) ? Number(element.wellbeing) : null,
                     spoken: spokenName(cell.day, element) }
        })
    }

    function refresh() {
        keepToday()
        const days = readDays()
        month = { cells: cellViews(month.cells, days), days: days }
    }

    function showMonth(year, newMonth) {
        keepToday()
        shownYear = year
        shownMonth = newMonth
        const thisMonth = year === now.getFullYear() && newMonth === now.getMonth() + 1
        currentNumber = thisMonth ? now.getDate() : 1
        const days = readDays()
        month = { cells: cellViews(DayCalendar.monthCells(year, newMonth, firstDayOfWeek), days), days: days }
    }

    function moveMonth(delta) {
        if (delta > 0 && atCurrentMonth)
            return
        const next = DayCalendar.shiftMonth(shownYear, shownMonth, delta)
        showMonth(next.year, next.month)
    }

    function spokenName(day, element) {
        const date = Constants.parseDay(day)
        if (date === null)
            return ""
        const wellbeing = DayCalendar.spokenWellbeing(element)
        let name = date.toLocaleDateString(Qt.locale(), Locale.LongFormat) + ", "
                   + (wellbeing < 0 ? qsTr("no entry") : qsTr("well-being %1 %").arg(wellbeing))
        // The dot is only seen; say it too.
        if (DayCalendar.hasTriggers(element))
            name += ", " + qsTr("triggers tracked")
        return name
    }

    function openDay(day) {
        if (day === "")
            return null
        return stackView.push("qrc:/qml/gui/DayPageComponent.qml", { stackView: stackView, day: day })
    }

    function cellOf(number) {
        return dayRepeater.itemAt(blanks + number - 1)
    }

    // Focus first, then the Tab stop follows, so no focused cell leaves the Tab path.
    function focusDay(number) {
        const cell = cellOf(number)
        if (cell !== null)
            cell.forceActiveFocus(Qt.TabFocusReason)
        currentNumber = number
    }

    Component.onCompleted: showMonth(now.getFullYear(), now.getMonth() + 1)
    onReload: refresh()

    RowLayout {
        Layout.fillWidth: true
        AppButton {
            objectName: "previousMonth"
            flat: true
            text: "‹"
            font: Constants.styleHeadline
            Accessible.name: qsTr("Previous month")
            onClicked: calendarPage.moveMonth(-1)
        }
        Text {
            textFormat: Text.PlainText
            objectName: "calendarTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: calendarPage.monthTitle
            font: Constants.styleSubHeadline
            color: Constants.text
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AppButton {
            objectName: "nextMonth"
            flat: true
            text: "›"
            font: Constants.styleHeadline
            enabled: !calendarPage.atCurrentMonth
            Accessible.name: qsTr("Next month")
            onClicked: calendarPage.moveMonth(1)
        }
    }

    GridLayout {
        id: grid
        objectName: "calendarGrid"
        // Very wide windows would give huge cells; the month stays readable.
        readonly property real cellWidth: (width - 6 * columnSpacing) / 7
        Layout.fillWidth: true
        Layout.maximumWidth: 640
        Layout.alignment: Qt.AlignHCenter
        columns: 7
        // One Tab stop for the month; arrow keys move between the days, as in a table.
        Accessible.role: Accessible.Table
        Accessible.name: calendarPage.monthTitle
        rowSpacing: 4
        columnSpacing: 4

        Repeater {
            model: DayCalendar.weekdayNameDates(calendarPage.firstDayOfWeek)
            delegate: Text {
                textFormat: Text.PlainText
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Text.AlignHCenter
                text: modelData.toLocaleDateString(Qt.locale(), "ddd")
                font: Constants.styleSmall
                color: Constants.secondaryText
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        // Six weeks of cells stay; a month change only gives them new days.
        Repeater {
            id: dayRepeater
            model: 42
            delegate: CalendarDayCell {
                required property int index
                readonly property var view: index < calendarPage.cells.length ? calendarPage.cells[index] : null
                visible: view !== null
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: Math.max(40, grid.cellWidth)
                day: view === null ? "" : view.day
                number: view === null ? 0 : view.number
                wellbeingColor: view === null || view.wellbeing === null ? "" : Constants.wellbeingDayColor(view.wellbeing)
                triggers: view !== null && view.triggers
                isToday: day !== "" && day === calendarPage.today
                current: day !== "" && number === calendarPage.currentNumber
                spokenName: view === null ? "" : view.spoken
                onClicked: {
                    calendarPage.currentNumber = number
                    calendarPage.openDay(day)
                }
                onStepped: (delta) => calendarPage.focusDay(DayCalendar.stepWithinMonth(number, delta, calendarPage.monthLength))
                onMonthStepped: (delta) => {
                    calendarPage.moveMonth(delta)
                    calendarPage.focusDay(calendarPage.currentNumber)
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 12
        Repeater {
            model: [{ wellbeing: 90, label: qsTr("very good") }, { wellbeing: 70, label: qsTr("good") },
                    { wellbeing: 50, label: qsTr("neutral") }, { wellbeing: 30, label: qsTr("bad") },
                    { wellbeing: 10, label: qsTr("very bad") }]
            delegate: Row {
                id: legendEntry
                required property var modelData
                spacing: 6
                Rectangle {
                    width: 14
                    height: 14
                    radius: 4
                    anchors.verticalCenter: parent.verticalCenter
                    color: Constants.wellbeingDayColor(legendEntry.modelData.wellbeing)
                    border.width: 1
                    border.color: Constants.cardBorder
                }
                Text {
                    textFormat: Text.PlainText
                    text: legendEntry.modelData.label
                    font: Constants.styleSmall
                    color: Constants.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        Row {
            spacing: 6
            Rectangle {
                width: 6
                height: 6
                radius: 3
                anchors.verticalCenter: parent.verticalCenter
                color: Constants.bar
            }
            Text {
                textFormat: Text.PlainText
                text: qsTr("triggers tracked")
                font: Constants.styleSmall
                color: Constants.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Tap a day to see everything you tracked on it.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
}
