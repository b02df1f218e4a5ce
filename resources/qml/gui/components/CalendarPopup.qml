import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Calendar.mjs" as CalendarRules

// A month to pick a day from. Days after today, and outside the limits, are
// shown faint and cannot be chosen.
Popup {
    id: calendarPopup

    property date selectedDate: new Date()
    property string minimumDay: ""
    property string maximumDay: ""
    property bool showTodayButton: false
    property int shownYear: selectedDate.getFullYear()
    property int shownMonth: selectedDate.getMonth() + 1
    property date now: new Date()
    readonly property int firstDayOfWeek: Qt.locale().firstDayOfWeek
    // The month's cells are built when the popup first opens: pages that only
    // might open it pay nothing for its forty-two buttons.
    property bool gridWanted: false
    readonly property var cells: gridWanted ? CalendarRules.monthGrid(shownYear, shownMonth, firstDayOfWeek) : []
    readonly property bool atCurrentMonth: CalendarRules.isCurrentOrLaterMonth(shownYear, shownMonth, now)

    signal picked(date day)

    readonly property PopupName spoken: PopupName { popup: calendarPopup; name: qsTr("Choose a day") }

    function showMonthOf(date) {
        now = new Date()
        shownYear = date.getFullYear()
        shownMonth = date.getMonth() + 1
    }
    function moveMonth(delta) {
        const next = CalendarRules.shiftMonth(shownYear, shownMonth, delta)
        shownYear = next.year
        shownMonth = next.month
    }
    function choose(date) {
        if (!CalendarRules.canPick(date, now, minimumDay, maximumDay))
            return
        picked(date)
        close()
    }

    modal: true
    focus: true
    padding: 12
    anchors.centerIn: Overlay.overlay
    width: Math.min((parent ? parent.width : 392) - 32, 360)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: {
        gridWanted = true
        showMonthOf(selectedDate)
    }
    onOpened: previousMonth.forceActiveFocus()

    background: Rectangle {
        color: Constants.card
        radius: Constants.cardRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
    }

    contentItem: ColumnLayout {
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            AppButton {
                id: previousMonth
                flat: true
                text: "‹"
                Accessible.name: qsTr("Previous month")
                onClicked: calendarPopup.moveMonth(-1)
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Constants.getMonthName(calendarPopup.shownMonth) + " " + calendarPopup.shownYear
                font: Constants.styleSection
                color: Constants.text
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            AppButton {
                flat: true
                text: "›"
                enabled: !calendarPopup.atCurrentMonth
                Accessible.name: qsTr("Next month")
                onClicked: calendarPopup.moveMonth(1)
            }
        }
        Loader {
            Layout.alignment: Qt.AlignHCenter
            active: calendarPopup.gridWanted
            sourceComponent: Component {
                GridLayout {
                    columns: 7
                    rowSpacing: 2
                    columnSpacing: 2
                    Repeater {
                        model: CalendarRules.weekdayOrder(calendarPopup.firstDayOfWeek)
                        delegate: Label {
                            textFormat: Text.PlainText
                            required property int modelData
                            Layout.preferredWidth: 40
                            Layout.maximumWidth: 40
                            horizontalAlignment: Text.AlignHCenter
                            text: Qt.locale().dayName(modelData, Locale.ShortFormat)
                            font: Constants.styleSmall
                            // The column keeps the day buttons' width; large text shrinks to it.
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: 7
                            color: Constants.secondaryText
                            Accessible.ignored: true
                        }
                    }
                    Repeater {
                        model: calendarPopup.cells
                        delegate: AbstractButton {
                            id: dayCell
                            required property var modelData
                            readonly property bool selectable: CalendarRules.canPick(modelData.date, calendarPopup.now,
                                                                                calendarPopup.minimumDay, calendarPopup.maximumDay)
                            readonly property bool chosen: CalendarRules.sameDay(modelData.date, calendarPopup.selectedDate)
                            readonly property bool today: CalendarRules.sameDay(modelData.date, calendarPopup.now)
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            enabled: selectable
                            focusPolicy: Qt.StrongFocus
                            opacity: !selectable ? 0.3 : (modelData.inMonth ? 1 : 0.45)
                            text: modelData.date.toLocaleDateString(Qt.locale(), Locale.LongFormat)
                            Accessible.role: Accessible.Button
                            Accessible.name: text
                            Accessible.checkable: true
                            Accessible.checked: chosen
                            Accessible.onPressAction: if (dayCell.enabled) calendarPopup.choose(dayCell.modelData.date)
                            Keys.onReturnPressed: calendarPopup.choose(modelData.date)
                            Keys.onEnterPressed: calendarPopup.choose(modelData.date)
                            onClicked: calendarPopup.choose(modelData.date)
                            background: Rectangle {
                                radius: width / 2
                                color: dayCell.chosen ? Constants.accent : "transparent"
                                border.width: dayCell.today && !dayCell.chosen ? 2 : 0
                                border.color: Constants.accent
                                FocusFrame { control: dayCell; radius_: width / 2 }
                            }
                            contentItem: Label {
                                textFormat: Text.PlainText
                                text: dayCell.modelData.day
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font: Constants.styleText
                                color: dayCell.chosen ? Constants.accentText : Constants.text
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
        AppButton {
            visible: calendarPopup.showTodayButton
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: qsTr("Today")
            onClicked: calendarPopup.choose(new Date())
        }
    }
}
