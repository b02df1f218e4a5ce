import QtQuick
import QtQuick.Controls
import Constants

// One day of the month calendar: coloured by its well-being, ringed when it
// is today, a dot when triggers were tracked. An empty cell before the 1st
// is neither seen nor reached.
AbstractButton {
    id: dayCell

    property string day: ""
    property int number: 0
    property string wellbeingColor: ""
    property bool isToday: false
    property bool triggers: false
    property bool current: false
    property string spokenName: ""

    signal stepped(int delta)
    signal monthStepped(int delta)

    readonly property bool blank: day === ""
    readonly property bool coloured: wellbeingColor !== ""

    enabled: !blank
    opacity: blank ? 0 : 1
    focusPolicy: blank ? Qt.NoFocus : (current ? Qt.StrongFocus : Qt.ClickFocus)
    text: blank ? "" : String(number)

    Accessible.role: Accessible.Button
    Accessible.name: spokenName
    Accessible.ignored: blank
    Accessible.onPressAction: if (dayCell.enabled) dayCell.clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onLeftPressed: stepped(mirrored ? 1 : -1)
    Keys.onRightPressed: stepped(mirrored ? -1 : 1)
    Keys.onUpPressed: stepped(-7)
    Keys.onDownPressed: stepped(7)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
            monthStepped(event.key === Qt.Key_PageUp ? -1 : 1)
            event.accepted = true
        }
    }

    background: Rectangle {
        radius: 8
        color: dayCell.coloured ? dayCell.wellbeingColor : (dayCell.pressed ? Constants.cardPressed : Constants.card)
        border.width: dayCell.isToday ? 2 : 1
        border.color: dayCell.isToday ? Constants.text : Constants.cardBorder
        Rectangle {
            visible: dayCell.triggers
            width: 6
            height: 6
            radius: 3
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
            color: Constants.bar
        }
        FocusFrame { control: dayCell; radius_: 8 }
    }
    contentItem: Text {
        textFormat: Text.PlainText
        text: dayCell.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: dayCell.isToday ? Constants.textBoldFont : Constants.textFont
        color: dayCell.coloured && !Constants.isDark ? Constants.dayNumberOnColor : Constants.text
        Accessible.ignored: true
    }
}
