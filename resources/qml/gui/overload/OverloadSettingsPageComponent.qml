pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// The list of what helps in an overload, and the way to the cards.
PageComponent {
    id: overloadSettingsPage

    property var strategies: []

    objectName: "overloadSettingsPage"
    headline: qsTr("Overload card")

    function readStrategies() {
        strategies = Constants.parseJson(databaseLibrary.getStrategies(), [])
    }

    function openEditor(strategy) {
        strategyDialog.strategyId = strategy === null ? -1 : strategy.id
        strategyDialog.title = strategy === null ? qsTr("What helps you?") : qsTr("Edit")
        strategyDialog.name = strategy === null ? "" : Constants.t(strategy.text)
        strategyDialog.removable = strategy !== null
        strategyDialog.open()
    }

    function save(text) {
        if (strategyDialog.strategyId < 0)
            databaseLibrary.addStrategy(text)
        else
            databaseLibrary.updateStrategy(strategyDialog.strategyId, text)
        readStrategies()
    }

    function remove() {
        databaseLibrary.removeStrategy(strategyDialog.strategyId)
        readStrategies()
    }

    onReload: readStrategies()

    SectionLabel {
        textFormat: Text.PlainText
        Layout.topMargin: 0
        text: qsTr("What helps me")
    }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Write down what helps you when everything gets too much. In difficult moments it is often hard to think of it yourself.")
        color: Constants.secondaryText
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: overloadSettingsPage.strategies
            delegate: ListElementComponent {
                id: strategyRow
                required property var modelData
                required property int index
                model: modelData
                firstInSection: index === 0
                lastInSection: index === overloadSettingsPage.strategies.length - 1
                spokenText: Constants.t(modelData.text)
                onExecute: overloadSettingsPage.openEditor(strategyRow.modelData)
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: Constants.t(strategyRow.modelData.text)
                    font: Constants.styleText
                    color: Constants.text
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    AppButton {
        objectName: "addStrategy"
        text: qsTr("Add")
        Accessible.name: qsTr("Add what helps you")
        onClicked: overloadSettingsPage.openEditor(null)
    }

    SectionLabel { text: qsTr("Message for others") }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Messages for other people are now communication cards. You can have several of them, with symbols.")
        color: Constants.secondaryText
    }
    AppButton {
        text: qsTr("Edit communication cards")
        onClicked: overloadSettingsPage.stackView.push("qrc:/qml/gui/CardsSettingsPageComponent.qml",
                                                       { stackView: overloadSettingsPage.stackView })
    }

    EditDialog {
        id: strategyDialog
        objectName: "strategyDialog"
        property int strategyId: -1
        nameLabel: qsTr("What helps you?")
        validate: function(text) { return text.trim() === "" ? qsTr("Please enter something.") : "" }
        onSaved: (text) => overloadSettingsPage.save(text)
        onRemoved: overloadSettingsPage.remove()
    }
}
