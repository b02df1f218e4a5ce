import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A check-in or a month's average: a heading and the columns emotion, energy and stress.
ListElementComponent {
    id: moodElement

    property string heading
    property int emotion: 2
    property int energy: 0
    property int stress: 0
    property bool emotionAsText: false

    spokenText: heading + ". " + qsTr("Emotion") + ": " + Constants.getEmotionDescription(emotion) + ", "
                + qsTr("Energy") + ": " + energy + "%, " + qsTr("Stress") + ": " + stress + "%"

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        spacing: 6
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: moodElement.heading
            font: Constants.listViewFontBold
            color: Constants.text
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 3
            rowSpacing: 2
            columnSpacing: 8
            Repeater {
                model: [qsTr("Emotion"), qsTr("Energy"), qsTr("Stress")]
                delegate: Label {
                    textFormat: Text.PlainText
                    required property string modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData
                    font: Constants.styleSmall
                    color: Constants.secondaryText
                    Accessible.ignored: true
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: moodElement.emotionAsText ? word.implicitHeight : 40
                Rectangle {
                    visible: !moodElement.emotionAsText
                    width: 40
                    height: 40
                    radius: 20
                    color: Constants.smileyColor(moodElement.emotion)
                    Image {
                        anchors.centerIn: parent
                        width: 25
                        height: 25
                        sourceSize.width: 50
                        sourceSize.height: 50
                        source: Constants.smileySource(moodElement.emotion)
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    id: word
                    visible: moodElement.emotionAsText
                    width: parent.width
                    text: Constants.getEmotionDescription(moodElement.emotion)
                    font: Constants.listViewFont
                    color: Constants.text
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: moodElement.energy + "%"
                font: Constants.listViewFont
                color: Constants.text
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: moodElement.stress + "%"
                font: Constants.listViewFont
                color: Constants.text
                Accessible.ignored: true
            }
        }
    }
}
