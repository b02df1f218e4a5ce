import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Triggers.mjs" as Triggers

// Renames or removes one of the triggers that every entry rates.
PageComponent {
    id: defaultTriggerPage

    property string oldName: ""
    property string name: ""
    readonly property bool clashes: databaseLibrary.existsDefaultTrigger(name.trim(), oldName)
    readonly property bool canSave: Triggers.canRename(name, clashes)
    // Says why there is no save button.
    readonly property string hint: name.trim() === "" ? qsTr("A trigger needs a name.")
                                                       : (clashes ? qsTr("There is already a trigger with this name.") : "")

    readonly property alias removeQuestion: removeQuestion
    readonly property alias message: message

    signal saved(string name, string oldName)

    headline: qsTr("Edit default trigger")

    function setName(storedName) {
        oldName = String(storedName)
        name = Constants.t(oldName)
    }

    // The save button is there only while the name can be stored.
    function offerSave() {
        if (StackView.status !== StackView.Active)
            return
        if (canSave)
            stackView.actionToolButton.setExecution(1, "qrc:/images/icons/ok.svg", defaultTriggerPage.save)
        else
            stackView.actionToolButton.resetExecution()
    }

    function save() {
        if (!canSave)
            return
        const newName = name.trim()
        if (databaseLibrary.editDefaultTrigger(newName, oldName)) {
            saved(newName, oldName)
            close()
        } else {
            message.show(qsTr("Could not save trigger."))
        }
    }

    function remove() {
        if (databaseLibrary.removeDefaultTrigger(oldName))
            close()
        else
            message.show(qsTr("Could not remove trigger."))
    }

    function close() {
        if (stackView.currentItem === defaultTriggerPage)
            stackView.pop()
    }

    onReload: offerSave()
    onCanSaveChanged: offerSave()

    Label {
        text: qsTr("Trigger name")
        font: Constants.styleDescription
        color: Constants.text
    }
    AppTextField {
        id: nameField
        objectName: "triggerName"
        Layout.fillWidth: true
        text: defaultTriggerPage.name
        font: Constants.styleText
        Accessible.name: qsTr("Trigger name")
        Accessible.description: defaultTriggerPage.hint
        onTextEdited: defaultTriggerPage.name = text
        onAccepted: defaultTriggerPage.save()
    }
    TextBlock {
        objectName: "triggerNameHint"
        visible: defaultTriggerPage.hint !== ""
        text: defaultTriggerPage.hint
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
    RemoveButton {
        objectName: "defaultTriggerRemove"
        Layout.topMargin: 8
        Layout.alignment: Qt.AlignHCenter
        onClicked: removeQuestion.open()
    }

    QuestionDialog {
        id: removeQuestion
        objectName: "defaultTriggerRemoveQuestion"
        parent: Overlay.overlay
        title: qsTr("Remove trigger")
        text: qsTr("Do you really want to remove this trigger?")
        onAnswered: (yes) => { if (yes) defaultTriggerPage.remove() }
    }
    MessageDialog {
        id: message
        objectName: "defaultTriggerMessage"
        parent: Overlay.overlay
        function show(text) {
            message.text = text
            open()
        }
    }
}
