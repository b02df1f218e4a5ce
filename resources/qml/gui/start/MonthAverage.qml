import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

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
        textFormat: Text.PlainText
        text: qsTr("Average for this month")
        font: Constants.styleDescription
        color: Constants.text
    }
    RowLayout {
        spacing: 12
        Rectangle {
            visible: !monthAverage.emotionAsText
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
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
            textFormat: Text.PlainText
            visible: monthAverage.emotionAsText
            text: qsTr("Emotion:") + " " + Constants.getEmotionDescription(monthAverage.emotion)
            font: Constants.styleText
            color: Constants.text
        }
        Label {
            textFormat: Text.PlainText
            visible: monthAverage.energy !== undefined && monthAverage.energy !== null
            text: qsTr("Energy:") + " " + monthAverage.energy + " %"
            font: Constants.styleText
            color: Constants.text
        }
        Label {
            textFormat: Text.PlainText
            visible: monthAverage.stress !== undefined && monthAverage.stress !== null
            text: qsTr("Stress:") + " " + monthAverage.stress + " %"
            font: Constants.styleText
            color: Constants.text
        }
    }
}
