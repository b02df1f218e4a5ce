pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Constants

// Breaks after demanding activities, each to plan or to decline for the day.
Card {
    id: recoveryCard

    required property var suggestions

    signal planRequested(var suggestion)
    signal dismissRequested(var suggestion)

    // After an answer the buttons are made anew; the keyboard goes on to the next suggestion.
    function focusFirst() {
        const first = suggestionRepeater.itemAt(0)
        if (first === null)
            return false
        first.focusPlan()
        return true
    }

    Layout.fillWidth: true
    visible: suggestions.length > 0
    color: Constants.calm

    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: "🌿  " + qsTr("Plan time to recover?")
        font: Constants.styleSubHeadline
        color: Constants.text
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
        Accessible.name: qsTr("Plan time to recover?")
    }
    Repeater {
        id: suggestionRepeater
        model: recoveryCard.suggestions
        delegate: ColumnLayout {
            id: suggestionItem
            required property var modelData
            required property int index
            readonly property string sentence: modelData.time !== ""
                ? qsTr("After \"%1\" a break at %2").arg(Constants.t(modelData.name)).arg(modelData.time)
                : qsTr("A break for \"%1\"").arg(Constants.t(modelData.name))
            Layout.fillWidth: true
            spacing: 6
            function focusPlan() {
                planButton.forceActiveFocus(Qt.TabFocusReason)
            }
            TextBlock {
                textFormat: Text.PlainText
                text: suggestionItem.sentence
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                AppButton {
                    id: planButton
                    objectName: "planBreak" + suggestionItem.index
                    primary: true
                    text: qsTr("Plan break")
                    Accessible.description: suggestionItem.sentence
                    onClicked: recoveryCard.planRequested(suggestionItem.modelData)
                }
                AppButton {
                    objectName: "notNeeded" + suggestionItem.index
                    flat: true
                    text: qsTr("Not needed")
                    Accessible.description: suggestionItem.sentence
                    onClicked: recoveryCard.dismissRequested(suggestionItem.modelData)
                }
            }
        }
    }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Demanding activities often need time to recover afterwards, even if they went well.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
}
