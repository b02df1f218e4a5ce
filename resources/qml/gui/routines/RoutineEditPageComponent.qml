pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Routines.mjs" as Routines

// Name, daily reminder and steps of one routine or checklist.
PageComponent {
    id: routineEditPage

    property int routineId: -1
    property var routine: ({})
    readonly property string routineName: routine.name === undefined ? "" : String(routine.name)
    readonly property string reminder: routine.reminder === undefined ? "" : String(routine.reminder)
    readonly property bool hasReminder: reminder !== ""
    readonly property var reminderTime: Routines.parseReminder(reminder)

    objectName: "routineEditPage"
    headline: qsTr("Edit routine")

    function readRoutine() {
        const read = Constants.parseJson(databaseLibrary.getRoutine(routineId, Constants.isoDay(new Date())), {})
        if (read.id === undefined) {
            if (StackView.status === StackView.Active)
                Qt.callLater(stackView.pop)
            return
        }
        routine = read
        const steps = Array.isArray(read.steps) ? read.steps : []
        Constants.synchronizeModelWithDatabase(steps, stepsModel, function(index, step) {
            return { stepId: Number(step.id), text: String(step.text) }
        })
    }

    function store(name, reminderText) {
        databaseLibrary.updateRoutine(routineId, name, reminderText)
        reminderLibrary.apply()
        readRoutine()
    }

    function setReminderOn(on) {
        if (on)
            reminderLibrary.requestPermission()
        store(routineName, on ? Routines.defaultReminder : "")
    }

    function moveStep(index, direction) {
        const moves = Routines.moves(index, stepsModel.count)
        if (direction < 0 ? !moves.up : !moves.down)
            return
        databaseLibrary.moveRoutineStep(stepsModel.get(index).stepId, direction)
        readRoutine()
        // The keyboard stays with the step that moved, so it can move on.
        const row = stepRepeater.itemAt(Routines.movedIndex(index, direction, stepsModel.count))
        if (row !== null)
            row.focusMoveButton(direction)
    }

    function openStepDialog(index) {
        const editing = index >= 0
        stepDialog.stepId = editing ? stepsModel.get(index).stepId : -1
        stepDialog.title = editing ? qsTr("Edit step") : qsTr("New step")
        stepDialog.name = editing ? templates.stepText(stepsModel.get(index).text) : ""
        stepDialog.removable = editing
        stepDialog.open()
    }

    function saveStep(text) {
        if (stepDialog.stepId < 0)
            databaseLibrary.addRoutineStep(routineId, text)
        else
            databaseLibrary.updateRoutineStep(stepDialog.stepId, text)
        readRoutine()
    }

    function removeStep() {
        databaseLibrary.removeRoutineStep(stepDialog.stepId)
        readRoutine()
    }

    function removeRoutine() {
        databaseLibrary.removeRoutine(routineId)
        reminderLibrary.apply()
        stackView.pop(null)
    }

    onReload: readRoutine()
    Component.onCompleted: readRoutine()

    ListModel { id: stepsModel }
    RoutineTemplates { id: templates }

    SectionLabel {
        text: qsTr("Name")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label {
            objectName: "routineName"
            Layout.fillWidth: true
            text: Routines.displayText(Constants.t(routineEditPage.routineName), qsTr("Unnamed routine"))
            font: Constants.styleSubHeadline
            color: Constants.text
            wrapMode: Text.WordWrap
        }
        AppButton {
            objectName: "renameRoutine"
            text: qsTr("Rename")
            onClicked: {
                renameDialog.name = Constants.t(routineEditPage.routineName)
                renameDialog.open()
            }
        }
    }

    SectionLabel {
        text: qsTr("Reminder")
    }
    WrappingCheckBox {
        id: reminderCheck
        objectName: "reminderCheck"
        text: qsTr("Remind me every day")
        checked: routineEditPage.hasReminder
        onCheckedChanged: {
            if (checked === routineEditPage.hasReminder)
                return
            routineEditPage.setReminderOn(checked)
            checked = Qt.binding(function() { return routineEditPage.hasReminder })
        }
    }
    RowLayout {
        visible: routineEditPage.hasReminder
        spacing: 8
        Label {
            text: qsTr("At")
            font: Constants.styleText
            color: Constants.text
        }
        AppComboBox {
            objectName: "reminderHour"
            model: 24
            displayText: Constants.prependTimeZero(currentIndex)
            currentIndex: routineEditPage.reminderTime.hour
            Accessible.name: qsTr("Hour")
            Accessible.description: displayText
            delegate: ItemDelegate {
                required property int index
                text: Constants.prependTimeZero(index)
            }
            onActivated: (index) => routineEditPage.store(routineEditPage.routineName,
                                                          Routines.withHour(routineEditPage.reminder, index))
        }
        Label {
            text: ":"
            color: Constants.text
        }
        AppComboBox {
            objectName: "reminderMinute"
            model: 12
            displayText: Constants.prependTimeZero(currentIndex * 5)
            currentIndex: Routines.minuteIndex(routineEditPage.reminderTime.minute)
            Accessible.name: qsTr("Minute")
            Accessible.description: displayText
            delegate: ItemDelegate {
                required property int index
                text: Constants.prependTimeZero(index * 5)
            }
            onActivated: (index) => routineEditPage.store(routineEditPage.routineName,
                                                          Routines.withMinuteIndex(routineEditPage.reminder, index))
        }
    }

    SectionLabel {
        text: qsTr("Steps")
    }
    TextBlock {
        text: qsTr("Small, concrete steps work best, e.g. \"Brush teeth\" instead of \"Get ready\".")
        color: Constants.secondaryText
    }

    component SmallButton: AppButton {
        implicitWidth: 40
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            id: stepRepeater
            model: stepsModel
            delegate: Rectangle {
                id: stepRow
                required property int index
                required property int stepId
                required property string text
                readonly property bool first: index === 0
                readonly property bool last: index === stepsModel.count - 1
                readonly property string shownText: Routines.displayText(templates.stepText(text), qsTr("Unnamed step"))

                function focusMoveButton(direction) {
                    const wanted = direction < 0 ? upButton : downButton
                    const target = wanted.enabled ? wanted : (direction < 0 ? downButton : upButton)
                    target.forceActiveFocus(Qt.TabFocusReason)
                }

                objectName: "stepRow" + index
                Layout.fillWidth: true
                implicitHeight: Math.max(52, rowLayout.implicitHeight + 16)
                color: Constants.card
                radius: first || last ? Constants.smallRadius : 0
                // Alt+Up and Alt+Down move the step whose button has the keyboard.
                Keys.onPressed: (event) => {
                    if (!(event.modifiers & Qt.AltModifier) || (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down))
                        return
                    event.accepted = true
                    routineEditPage.moveStep(stepRow.index, event.key === Qt.Key_Up ? -1 : 1)
                }

                Rectangle {
                    visible: !stepRow.last
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 16
                    height: 1
                    color: Constants.listSeparator
                }
                // Square corners where the row meets its neighbours.
                Rectangle {
                    visible: stepRow.first && !stepRow.last
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                    z: -1
                }
                Rectangle {
                    visible: stepRow.last && !stepRow.first
                    anchors.top: parent.top
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                    z: -1
                }

                RowLayout {
                    id: rowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 8
                    spacing: 4
                    Label {
                        Layout.fillWidth: true
                        text: (stepRow.index + 1) + ". " + stepRow.shownText
                        font: Constants.styleText
                        color: Constants.text
                        wrapMode: Text.Wrap
                    }
                    SmallButton {
                        id: upButton
                        objectName: "moveUp"
                        text: "↑"
                        enabled: !stepRow.first
                        Accessible.name: qsTr("Move up: %1").arg(stepRow.shownText)
                        onClicked: routineEditPage.moveStep(stepRow.index, -1)
                    }
                    SmallButton {
                        id: downButton
                        objectName: "moveDown"
                        text: "↓"
                        enabled: !stepRow.last
                        Accessible.name: qsTr("Move down: %1").arg(stepRow.shownText)
                        onClicked: routineEditPage.moveStep(stepRow.index, 1)
                    }
                    SmallButton {
                        objectName: "editStep"
                        text: "✎"
                        Accessible.name: qsTr("Edit step: %1").arg(stepRow.shownText)
                        onClicked: routineEditPage.openStepDialog(stepRow.index)
                    }
                }
            }
        }
    }

    AppButton {
        objectName: "addStep"
        text: qsTr("Add step")
        onClicked: routineEditPage.openStepDialog(-1)
    }

    RemoveButton {
        objectName: "removeRoutine"
        Layout.topMargin: 16
        text: qsTr("Remove routine")
        onClicked: removeQuestion.open()
    }

    EditDialog {
        id: renameDialog
        objectName: "renameDialog"
        title: qsTr("Rename")
        nameLabel: qsTr("Name of the routine")
        onSaved: (name) => routineEditPage.store(name, routineEditPage.reminder)
    }

    EditDialog {
        id: stepDialog
        objectName: "stepDialog"
        property int stepId: -1
        nameLabel: qsTr("Step")
        removeQuestion: qsTr("Do you really want to remove this step?")
        validate: function(text) { return text.trim() === "" ? qsTr("Please enter a step.") : "" }
        onSaved: (text) => routineEditPage.saveStep(text)
        onRemoved: routineEditPage.removeStep()
    }

    QuestionDialog {
        id: removeQuestion
        objectName: "removeRoutineQuestion"
        text: qsTr("Do you really want to remove this routine?")
        onAnswered: (yes) => { if (yes) routineEditPage.removeRoutine() }
    }
}
