import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Layout.mjs" as CardLayout

// The month's average check-in on the "My moods" card.
ColumnLayout {
    id: monthAverage

    property int emotion: 2
    property var energy
    property var stress
    property bool emotionAsText: false

    Layout.fillWidth: true
    spacing: 4

    Label {
        text: qsTr("Average for this month")
        font: Constants.styleDescription
        color: Constants.text
    }
    // The values wrap as whole "Energy: 30 %" pieces on a narrow card.
    Flow {
        Layout.fillWidth: true
        spacing: 12
        Rectangle {
            visible: !monthAverage.emotionAsText
            width: 32
            height: 32
            radius: 16
            color: Constants.smileyColor(monthAverage.emotion)
            Accessible.role: Accessible.Graphic
            Accessible.name: Constants.getEmotionDescription(monthAverage.emotion)
            Image {
                anchors.centerIn: parent
                width: 20
                height: 20
                sourceSize: Qt.size(40, 40)
                source: Constants.smileySource(monthAverage.emotion)
            }
        }
        Label {
            visible: monthAverage.emotionAsText
            text: qsTr("Emotion:") + " " + Constants.getEmotionDescription(monthAverage.emotion)
            font: Constants.styleText
            color: Constants.text
        }
        Label {
            visible: monthAverage.energy !== undefined && monthAverage.energy !== null
            text: CardLayout.keepUnits(qsTr("Energy:") + "\u00a0" + monthAverage.energy + " %")
            font: Constants.styleText
            color: Constants.text
        }
        Label {
            visible: monthAverage.stress !== undefined && monthAverage.stress !== null
            text: CardLayout.keepUnits(qsTr("Stress:") + "\u00a0" + monthAverage.stress + " %")
            font: Constants.styleText
            color: Constants.text
        }
    }
}
