pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/AboutMe.mjs" as AboutMe

// For each sense: over- or under-sensitive, and what is difficult or helps.
PageComponent {
    id: sensoryPage

    // sense key -> level key ("" for none), and sense key -> notes
    property var levels: ({})
    property var notes: ({})

    objectName: "sensoryProfilePage"
    headline: qsTr("Sensory profile")

    function readProfile() {
        const readLevels = {}
        const readNotes = {}
        for (const sense of Constants.senses) {
            readLevels[sense.key] = Constants.g("sensory." + sense.key, "")
            readNotes[sense.key] = Constants.g("sensory." + sense.key + ".notes", "")
        }
        levels = readLevels
        notes = readNotes
    }

    function tapLevel(senseKey, levelKey) {
        const chosen = AboutMe.tappedLevel(levels[senseKey] || "", levelKey)
        Constants.s("sensory." + senseKey, chosen)
        const changed = Object.assign({}, levels)
        changed[senseKey] = chosen
        levels = changed
    }

    function levelDescription(key) {
        for (const level of Constants.sensoryLevels)
            if (level.key === key)
                return level.description
        return ""
    }

    onReload: readProfile()

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Every person perceives stimuli differently. Here you can note down for each sense how it is for you. This helps you and others to understand you better. You can add the profile to \"About me\" and to the report.")
        color: Constants.secondaryText
    }

    Repeater {
        model: Constants.senses
        delegate: Card {
            id: senseCard
            required property var modelData
            readonly property string chosen: sensoryPage.levels[modelData.key] || ""
            Layout.fillWidth: true

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Rectangle {
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    Layout.alignment: Qt.AlignTop
                    radius: 10
                    color: Constants.accentSoft
                    border.width: Constants.tileBorderWidth
                    border.color: Constants.cardBorder
                    Label {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: senseCard.modelData.symbol
                        font.pointSize: Math.round(16 * Constants.fontScale)
                        font.family: Constants.symbolFontFamily
                        Accessible.ignored: true
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: senseCard.modelData.title
                        font: Constants.styleSubHeadline
                        color: Constants.text
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    TextBlock {
                        textFormat: Text.PlainText
                        text: senseCard.modelData.hint
                        font: Constants.styleSmall
                        color: Constants.secondaryText
                    }
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: Constants.sensoryLevels
                    delegate: AppButton {
                        required property var modelData
                        objectName: "level_" + senseCard.modelData.key + "_" + modelData.key
                        text: modelData.title
                        primary: senseCard.chosen === modelData.key
                        Accessible.description: modelData.description
                        Accessible.checkable: true
                        Accessible.checked: primary
                        onClicked: sensoryPage.tapLevel(senseCard.modelData.key, modelData.key)
                    }
                }
            }
            TextBlock {
                textFormat: Text.PlainText
                visible: senseCard.chosen !== ""
                text: sensoryPage.levelDescription(senseCard.chosen)
                font: Constants.styleSmall
                color: Constants.secondaryText
            }
            ProfileTextArea {
                objectName: "notes_" + senseCard.modelData.key
                text: sensoryPage.notes[senseCard.modelData.key] || ""
                hint: qsTr("What is difficult? What helps?")
                Accessible.name: qsTr("Notes on %1").arg(senseCard.modelData.title)
                onEdited: (text) => Constants.s("sensory." + senseCard.modelData.key + ".notes", text)
            }
        }
    }
}
