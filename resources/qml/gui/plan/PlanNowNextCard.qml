import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/EnergyPlan.mjs" as EnergyPlan

// What is happening now and what comes next, on today's plan.
Card {
    id: nowNextCard

    property var nowActivity: null
    property var nextActivity: null
    property int minutesUntilNext: 0

    readonly property string nowText: nowActivity === null ? ""
        : Constants.t(nowActivity.name) + (nowActivity.duration > 0
            ? qsTr(" (until %1)").arg(EnergyPlan.endTime(nowActivity.time, nowActivity.duration)) : "")
    readonly property string nextText: nextActivity === null ? ""
        : nextActivity.time + "  " + Constants.t(nextActivity.name)
    readonly property string untilText: qsTr("in %1").arg(Constants.formatDuration(minutesUntilNext))

    Layout.fillWidth: true
    visible: nowActivity !== null || nextActivity !== null
    color: Constants.calm

    RowLayout {
        visible: nowNextCard.nowActivity !== null
        Layout.fillWidth: true
        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Now") + ": " + nowNextCard.nowText
        Label {
            textFormat: Text.PlainText
            text: qsTr("Now")
            font: Constants.styleDescription
            color: Constants.accent
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: nowNextCard.nowText
            font: Constants.styleText
            color: Constants.text
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
    RowLayout {
        visible: nowNextCard.nextActivity !== null
        Layout.fillWidth: true
        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Next") + ": " + nowNextCard.nextText + ", " + nowNextCard.untilText
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignTop
            text: qsTr("Next")
            font: Constants.styleDescription
            color: Constants.text
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: nowNextCard.nextText
                font: Constants.styleText
                color: Constants.text
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: nowNextCard.untilText
                font: Constants.styleSmall
                color: Constants.secondaryText
                Accessible.ignored: true
            }
        }
    }
}
