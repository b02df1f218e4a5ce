import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Calendar.mjs" as CalendarRules
import "qrc:/qml/common/logic/RecordChecks.mjs" as RecordChecks

// When something happened: quick choices, the day with its calendar, and the
// time on two wheels. The start year of the functions is accepted and unused.
// A page where they lie below its first screen may build the controls later,
// in the background (controlsWanted, buildInBackground); finishBuilding()
// completes them at once.
ColumnLayout {
    id: dateTime

    property bool controlsWanted: true
    property bool buildInBackground: false

    property date settedDate: CalendarRules.withoutSeconds(new Date())
    readonly property int settedYear: settedDate.getFullYear()
    readonly property int settedMonth: settedDate.getMonth() + 1
    readonly property int settedDay: settedDate.getDate()
    readonly property int settedHour: settedDate.getHours()
    readonly property int settedMinute: settedDate.getMinutes()
    property date now: new Date()
    readonly property int dayKind: CalendarRules.dayKind(settedDate, now)
    readonly property bool canStepForward: CalendarRules.stepDay(settedDate, 1, now) !== null
    readonly property bool canStepBack: RecordChecks.canStepBack(settedDate)

    Layout.fillWidth: true
    spacing: 8

    function insert(startYear) {
        setDateTime(startYear, new Date())
    }
    function update(startYear, year, month, day, hour, minute) {
        setDateTime(startYear, CalendarRules.moment(year, month, day, hour, minute))
    }
    function updateWithDateTime(startYear, date) {
        setDateTime(startYear, date)
    }
    function setDateTime(startYear, date) {
        now = new Date()
        settedDate = CalendarRules.withoutSeconds(date)
        syncWheels()
    }
    function stepDay(delta) {
        now = new Date()
        if (delta < 0 && !canStepBack)
            return
        const next = CalendarRules.stepDay(settedDate, delta, now)
        if (next !== null)
            setDateTime(0, next)
    }
    function finishBuilding() {
        controls.asynchronous = false
        controlsWanted = true
    }
    // The wheels follow the date; only what the user turns comes back.
    signal syncWheels()
    function chooseTime(hour, minute) {
        settedDate = CalendarRules.withTime(settedDate, hour, minute)
    }

    Loader {
        id: controls
        Layout.fillWidth: true
        active: dateTime.controlsWanted
        asynchronous: dateTime.buildInBackground
        sourceComponent: ColumnLayout {
            spacing: 8
            function followDate() {
                hourWheel.currentIndex = dateTime.settedHour
                minuteWheel.currentIndex = dateTime.settedMinute
            }
            Component.onCompleted: followDate()
            Connections {
                target: dateTime
                function onSyncWheels() { followDate() }
            }

            Label {
                textFormat: Text.PlainText
                text: qsTr("When?")
                font: Constants.styleDescription
                color: Constants.text
                Accessible.role: Accessible.Heading
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                AppButton {
                    text: qsTr("Now")
                    onClicked: dateTime.setDateTime(0, new Date())
                }
                AppButton {
                    text: qsTr("1 hour ago")
                    onClicked: dateTime.setDateTime(0, CalendarRules.oneHourAgo(new Date()))
                }
                AppButton {
                    text: qsTr("Yesterday")
                    onClicked: dateTime.setDateTime(0, CalendarRules.yesterdayAt(dateTime.settedDate, new Date()))
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppButton {
                    flat: true
                    text: "‹"
                    Accessible.name: qsTr("One day back")
                    enabled: dateTime.canStepBack
                    onClicked: dateTime.stepDay(-1)
                }
                AbstractButton {
                    id: dayCard
                    Layout.fillWidth: true
                    implicitHeight: dayColumn.implicitHeight + 16
                    focusPolicy: Qt.StrongFocus
                    text: dayName.text + ", " + dayDate.text
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Day: %1").arg(dateTime.settedDate.toLocaleDateString(Qt.locale(), Locale.LongFormat))
                    Accessible.onPressAction: if (dayCard.enabled) calendar.open()
                    Keys.onReturnPressed: calendar.open()
                    Keys.onEnterPressed: calendar.open()
                    onClicked: calendar.open()
                    background: Rectangle {
                        color: dayCard.pressed ? Constants.cardPressed : Constants.card
                        radius: Constants.smallRadius
                        border.width: Constants.cardBorderWidth
                        border.color: Constants.cardBorder
                        FocusFrame { control: dayCard; radius_: Constants.smallRadius }
                    }
                    contentItem: ColumnLayout {
                        id: dayColumn
                        spacing: 2
                        Label {
                            textFormat: Text.PlainText
                            id: dayName
                            Layout.alignment: Qt.AlignHCenter
                            text: dateTime.dayKind === 0 ? qsTr("Today")
                                                         : (dateTime.dayKind === 1 ? qsTr("Yesterday")
                                                                                  : Qt.locale().dayName(dateTime.settedDate.getDay()))
                            font: Constants.styleDescription
                            color: Constants.text
                            Accessible.ignored: true
                        }
                        Label {
                            textFormat: Text.PlainText
                            id: dayDate
                            Layout.alignment: Qt.AlignHCenter
                            text: "📅 " + dateTime.settedDate.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
                            font: Constants.styleText
                            color: Constants.secondaryText
                            Accessible.ignored: true
                        }
                    }
                }
                AppButton {
                    flat: true
                    text: "›"
                    enabled: dateTime.canStepForward
                    Accessible.name: qsTr("One day forward")
                    onClicked: dateTime.stepDay(1)
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                TimeWheel {
                    id: hourWheel
                    model: 24
                    name: qsTr("Hour")
                    onChosen: (value) => dateTime.chooseTime(value, dateTime.settedMinute)
                }
                Label {
                    textFormat: Text.PlainText
                    text: ":"
                    font: Constants.styleHeadline
                    color: Constants.text
                    Accessible.ignored: true
                }
                TimeWheel {
                    id: minuteWheel
                    model: 60
                    name: qsTr("Minute")
                    onChosen: (value) => dateTime.chooseTime(dateTime.settedHour, value)
                }
            }

            CalendarPopup {
                id: calendar
                parent: Overlay.overlay
                selectedDate: dateTime.settedDate
                minimumDay: RecordChecks.FIRST_DAY
                showTodayButton: true
                onPicked: (day) => dateTime.setDateTime(0, CalendarRules.onDay(day, dateTime.settedDate))
            }
        }
    }
}
