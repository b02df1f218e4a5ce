pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Routines.mjs" as Routines

// One routine or checklist, ticked off step by step for today.
PageComponent {
    id: routinePage

    property int routineId: -1
    property var routine: ({})
    readonly property bool isChecklist: Routines.kindOf(routine) === "checklist"
    readonly property int stepCount: stepsModel.count
    property int doneCount: 0
    property int nextIndex: -1

    objectName: "routinePage"
    headline: Routines.displayText(Constants.t(routine.name === undefined ? "" : routine.name), qsTr("Unnamed routine"))

    function today() {
        return Constants.isoDay(new Date())
    }

    function readRoutine() {
        const read = Constants.parseJson(databaseLibrary.getRoutine(routineId, today()), {})
        if (read.id === undefined) {
            // Removed meanwhile: nothing left to show here.
            if (StackView.status === StackView.Active)
                Qt.callLater(stackView.pop)
            return
        }
        routine = read
        const steps = Array.isArray(read.steps) ? read.steps : []
        Constants.synchronizeModelWithDatabase(steps, stepsModel, function(index, step) {
            return { stepId: Number(step.id), text: String(step.text), done: Routines.isDone(step) }
        })
        doneCount = Number(read.doneCount)
        nextIndex = Routines.nextStepIndex(steps)
    }

    function setDone(stepId, done) {
        databaseLibrary.setRoutineStepDone(stepId, today(), done)
        readRoutine()
    }

    function startAgain() {
        databaseLibrary.resetRoutine(routineId, today())
        readRoutine()
    }

    function openPage(name, properties) {
        properties.stackView = stackView
        return stackView.push("qrc:/qml/gui/" + name + ".qml", properties)
    }

    onReload: readRoutine()
    Component.onCompleted: readRoutine()

    ListModel { id: stepsModel }
    RoutineTemplates { id: templates }

    Card {
        Layout.fillWidth: true
        Label {
            textFormat: Text.PlainText
            objectName: "routineProgressText"
            Layout.fillWidth: true
            text: Routines.allDone(routinePage.doneCount, routinePage.stepCount)
                  ? qsTr("Done. Well done!")
                  : qsTr("%1 of %2 steps").arg(routinePage.doneCount).arg(routinePage.stepCount)
            font: Constants.styleSubHeadline
            color: Constants.text
            wrapMode: Text.WordWrap
        }
        ProgressRow {
            value: Routines.progress(routinePage.doneCount, routinePage.stepCount)
        }
    }

    TextBlock {
        textFormat: Text.PlainText
        visible: routinePage.stepCount === 0
        text: qsTr("This routine has no steps yet.")
        color: Constants.secondaryText
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: stepsModel
            delegate: Rectangle {
                id: stepRow
                required property int index
                required property int stepId
                required property string text
                required property bool done
                readonly property bool highlighted: index === routinePage.nextIndex
                readonly property string shownText: Routines.displayText(templates.stepText(text), qsTr("Unnamed step"))

                objectName: "stepRow" + index
                Layout.fillWidth: true
                implicitHeight: Math.max(52, stepLayout.implicitHeight + 12)
                radius: Constants.smallRadius
                color: highlighted ? Constants.calm : Constants.card
                border.width: highlighted ? 2 : Constants.cardBorderWidth
                border.color: highlighted ? Constants.accent : Constants.cardBorder
                opacity: done ? 0.6 : 1

                RowLayout {
                    id: stepLayout
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 4
                    WrappingCheckBox {
                        id: stepCheck
                        objectName: "stepCheck"
                        Layout.fillWidth: true
                        text: stepRow.shownText
                        font: stepRow.highlighted ? Constants.styleSubHeadline : Constants.styleText
                        checked: stepRow.done
                        // Ticking is what this page is for: a box big enough to hit.
                        indicator: Rectangle {
                            x: stepCheck.leftPadding
                            y: stepCheck.topPadding + (stepCheck.availableHeight - height) / 2
                            implicitWidth: 26
                            implicitHeight: 26
                            radius: 6
                            color: stepCheck.checked ? Constants.accent : Constants.card
                            border.width: 2
                            border.color: stepCheck.checked ? Constants.accent : Constants.secondaryText
                            Label {
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                visible: stepCheck.checked
                                text: "✓"
                                font: Constants.styleDescription
                                color: Constants.accentText
                                Accessible.ignored: true
                            }
                        }
                        onCheckedChanged: {
                            if (checked === stepRow.done)
                                return
                            routinePage.setDone(stepRow.stepId, checked)
                            checked = Qt.binding(function() { return stepRow.done })
                        }
                    }
                    AppButton {
                        objectName: "stepTimer"
                        visible: stepRow.highlighted && !routinePage.isChecklist
                        flat: true
                        implicitWidth: 44
                        text: "⏱️"
                        Accessible.name: qsTr("Start a timer for this step")
                        onClicked: routinePage.openPage("TimerPageComponent", { presetLabel: stepRow.shownText })
                    }
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 8
        // Both keep their size while they fit and share the row, wrapping, when not.
        AppButton {
            objectName: "startAgain"
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            text: qsTr("Start again")
            enabled: routinePage.doneCount > 0
            onClicked: routinePage.startAgain()
        }
        Item { Layout.fillWidth: true }
        AppButton {
            objectName: "editRoutine"
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            text: qsTr("Edit")
            onClicked: routinePage.openPage("RoutineEditPageComponent", { routineId: routinePage.routineId })
        }
    }
}
