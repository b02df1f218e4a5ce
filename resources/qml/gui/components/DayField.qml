import QtQuick
import QtQuick.Controls
import Constants

// A day in the locale's short form; a press opens the month to pick another.
AppButton {
    id: dayField

    property date day: new Date()
    property string minimumDay: ""
    property string maximumDay: ""
    property string label: ""

    signal picked(date day)

    text: "📅 " + day.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
    Accessible.name: label === "" ? day.toLocaleDateString(Qt.locale(), Locale.LongFormat)
                                  : label + ": " + day.toLocaleDateString(Qt.locale(), Locale.LongFormat)
    onClicked: popup.open()

    CalendarPopup {
        id: popup
        parent: Overlay.overlay
        selectedDate: dayField.day
        minimumDay: dayField.minimumDay
        maximumDay: dayField.maximumDay
        onPicked: (chosen) => {
            dayField.day = chosen
            dayField.picked(chosen)
        }
    }
}
