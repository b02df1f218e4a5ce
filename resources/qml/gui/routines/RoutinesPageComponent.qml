pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Routines.mjs" as Routines

// All routines and checklists with today's progress, and new ones from templates.
PageComponent {
    id: routinesPage

    property var routines: []
    readonly property var grouped: Routines.groups(routines)
    property var chosenTemplate: null

    objectName: "routinesPage"
    headline: qsTr("Routines and checklists")

    function today() {
        return Constants.isoDay(new Date())
    }

    function readRoutines() {
        routines = Constants.parseJson(databaseLibrary.getRoutines(today()), [])
    }

    function summary(routine) {
        switch (Routines.summaryKind(routine)) {
        case "empty": return qsTr("No steps yet")
        case "checklist": return qsTr("%1 of %2 ticked off today").arg(routine.doneCount).arg(routine.stepCount)
        default: return qsTr("%1 of %2 steps done today").arg(routine.doneCount).arg(routine.stepCount)
        }
    }

    function openPage(name, properties) {
        properties.stackView = stackView
        return stackView.push("qrc:/qml/gui/" + name + ".qml", properties)
    }

    function openRoutine(id) {
        openPage("RoutinePageComponent", { routineId: id })
    }

    function chooseTemplate(template) {
        templateDialog.close()
        const plan = Routines.creationPlan(template)
        if (!plan.askName) {
            createAndOpen(plan.name, plan.kind, plan.steps)
            return
        }
        chosenTemplate = plan
        nameDialog.title = plan.kind === "checklist" ? qsTr("New checklist") : qsTr("New routine")
        nameDialog.nameLabel = plan.kind === "checklist" ? qsTr("Name of the checklist") : qsTr("Name of the routine")
        nameDialog.name = ""
        nameDialog.open()
    }

    function createAndOpen(name, kind, steps) {
        const id = Routines.create(databaseLibrary, name, kind, steps)
        if (!(id > 0))
            return
        readRoutines()
        if (Routines.pageAfterCreation(steps.length) === "edit")
            openPage("RoutineEditPageComponent", { routineId: id })
        else
            openRoutine(id)
    }

    onReload: readRoutines()
    Component.onCompleted: readRoutines()

    RoutineTemplates { id: templates }

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Routines are fixed sequences of small steps, checklists help you not to forget anything, e.g. when packing. Ticking them off helps you to keep track and to start. Ticks are reset every day.")
        color: Constants.secondaryText
    }

    component RoutineCard: BigButton {
        id: routineCard
        required property var modelData
        Layout.fillWidth: true
        icon_: Routines.kindOf(modelData) === "checklist" ? "📝" : "✅"
        headline: Routines.displayText(Constants.t(modelData.name), qsTr("Unnamed routine"))
        subHeadline: routinesPage.summary(modelData)
        accessibleDescription: subHeadline + (modelData.reminder ? ". " + reminderLabel.text : "")
        onClicked: routinesPage.openRoutine(modelData.id)
        ProgressRow {
            visible: routineCard.modelData.stepCount > 0
            value: Routines.progress(routineCard.modelData.doneCount, routineCard.modelData.stepCount)
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            id: reminderLabel
            Layout.fillWidth: true
            visible: routineCard.modelData.reminder !== undefined && routineCard.modelData.reminder !== ""
            text: qsTr("Reminder at %1").arg(routineCard.modelData.reminder)
            font: Constants.styleSmall
            color: Constants.secondaryText
            Accessible.ignored: true
        }
    }

    SectionLabel {
        textFormat: Text.PlainText
        visible: routinesPage.grouped.routines.length > 0
        text: qsTr("Routines")
    }
    Repeater {
        model: routinesPage.grouped.routines
        delegate: RoutineCard { }
    }
    SectionLabel {
        textFormat: Text.PlainText
        visible: routinesPage.grouped.checklists.length > 0
        text: qsTr("Checklists")
    }
    Repeater {
        model: routinesPage.grouped.checklists
        delegate: RoutineCard { }
    }

    AppButton {
        objectName: "newRoutine"
        Layout.topMargin: 8
        Layout.alignment: Qt.AlignHCenter
        primary: true
        text: qsTr("New routine or checklist")
        onClicked: templateDialog.open()
    }

    Dialog {
        id: templateDialog
        objectName: "templateDialog"
        title: qsTr("What do you want to create?")
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        anchors.centerIn: Overlay.overlay
        width: Math.min(routinesPage.width - 16, 420)
        height: Math.min(implicitHeight, routinesPage.Window.height - 32)
        padding: 12

        background: Rectangle {
            color: Constants.card
            radius: Constants.cardRadius
            border.width: Constants.cardBorderWidth
            border.color: Constants.cardBorder
        }
        header: Label {
            textFormat: Text.PlainText
            text: templateDialog.title
            font: Constants.styleHeadline
            color: Constants.text
            padding: 16
            bottomPadding: 0
            Accessible.role: Accessible.Heading
            Accessible.name: text
            wrapMode: Text.Wrap
        }
        function reveal(row) {
            const flick = templateFlick
            const top = row.mapToItem(templateList, 0, 0).y
            if (top < flick.contentY)
                flick.contentY = Math.max(0, top - 6)
            else if (top + row.height > flick.contentY + flick.height)
                flick.contentY = Math.min(Math.max(0, templateList.height - flick.height), top + row.height - flick.height + 6)
        }
        onOpened: if (templateList.children.length > 0) templateList.children[0].forceActiveFocus(Qt.TabFocusReason)

        contentItem: ScrollView {
            id: templateScroll
            implicitHeight: templateList.implicitHeight
            clip: true
            Flickable {
                id: templateFlick
                contentWidth: width
                contentHeight: templateList.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                ColumnLayout {
                    id: templateList
                    width: templateFlick.width
                    spacing: 6
                    Repeater {
                        model: templates.list
                        delegate: MenuRow {
                            id: templateRow
                            required property var modelData
                            // Tab may reach rows below the dialog's edge.
                            onActiveFocusChanged: if (activeFocus) templateDialog.reveal(templateRow)
                            symbol: modelData.symbol
                            title: modelData.name
                            subtitle: templates.subtitle(modelData)
                            onClicked: routinesPage.chooseTemplate(modelData)
                        }
                    }
                }
            }
        }
        footer: DialogButtons {
            AppButton {
                text: qsTr("Cancel")
                flat: true
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                onClicked: templateDialog.reject()
            }
        }
    }

    EditDialog {
        id: nameDialog
        objectName: "routineNameDialog"
        onSaved: (name) => {
            const plan = routinesPage.chosenTemplate
            if (plan !== null)
                routinesPage.createAndOpen(name, plan.kind, [])
        }
    }
}
