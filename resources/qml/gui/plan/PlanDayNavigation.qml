import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// The shown day between the buttons to the day before and after.
ColumnLayout {
    id: dayNavigation

    required property string dayString
    required property bool isToday

    readonly property var date: Constants.parseDay(dayString)
    readonly property string dayName: isToday || date === null ? qsTr("Today")
                                                               : date.toLocaleDateString(Qt.locale(), "dddd")

    signal previousDay()
    signal nextDay()
    signal backToToday()

    Layout.fillWidth: true
    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        PlanRoundButton {
            objectName: "previousDay"
            symbol: "‹"
            spokenName: qsTr("Previous day")
            onClicked: dayNavigation.previousDay()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: dayNavigation.dayName
                font: Constants.styleHeadline
                color: Constants.text
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text === Constants.formatDay(dayNavigation.dayString) ? text
                                 : text + ", " + Constants.formatDay(dayNavigation.dayString)
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: Constants.formatDay(dayNavigation.dayString)
                font: Constants.styleSmall
                color: Constants.secondaryText
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
        }
        PlanRoundButton {
            objectName: "nextDay"
            symbol: "›"
            spokenName: qsTr("Next day")
            onClicked: dayNavigation.nextDay()
        }
    }
    AppButton {
        objectName: "backToToday"
        Layout.alignment: Qt.AlignHCenter
        visible: !dayNavigation.isToday
        flat: true
        text: qsTr("Back to today")
        onClicked: dayNavigation.backToToday()
    }
}
