pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Settings.mjs" as SettingsLogic

// Extra scales for check-ins, the period of the trigger averages and the default triggers.
PageComponent {
    id: trackingPage

    readonly property var window: ApplicationWindow.window
    property var scales: []
    property var defaultTriggers: []
    property var editedScale: null
    readonly property var typeNames: [qsTr("Scale from 0 to 10"), qsTr("Yes / no")]
    readonly property var backDays: [1, 7, 14, 30, 60]
    readonly property string newTrigger: triggerField.text.trim()

    headline: qsTr("Tracking")

    function read() {
        scales = Constants.parseJson(databaseLibrary.getScales(false), [])
        defaultTriggers = Constants.parseJson(databaseLibrary.getDefaultTriggers(), [])
    }

    function openScaleDialog(scale) {
        editedScale = scale
        scaleDialog.title = scale === null ? qsTr("New scale") : qsTr("Edit scale")
        scaleDialog.name = scale === null ? "" : Constants.t(scale.name)
        scaleDialog.type = scale === null ? 0 : Number(scale.type)
        scaleDialog.removable = scale !== null
        scaleDialog.open()
    }

    function saveScale(name, type) {
        if (editedScale === null)
            databaseLibrary.addScale(name, type)
        else
            databaseLibrary.updateScale(editedScale.id, name, type, editedScale.active === true || editedScale.active === 1)
        read()
    }

    function addTrigger() {
        if (newTrigger === "" || databaseLibrary.existsDefaultTrigger(newTrigger))
            return
        if (databaseLibrary.addDefaultTrigger(newTrigger)) {
            triggerField.text = ""
            read()
        }
    }

    function openTrigger(name) {
        const page = window.pushPage("DefaultTriggerPageComponent", { headline: qsTr("Edit default trigger") })
        if (page !== null)
            page.setName(name)
    }

    Component.onCompleted: read()
    onReload: read()

    SectionLabel { text: qsTr("Additional scales for moods") }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Besides emotion, energy and stress you can track more things, e.g. how well you slept. Only switched on scales are shown when you add a mood.")
        color: Constants.secondaryText
    }
    Repeater {
        model: trackingPage.scales
        delegate: RowLayout {
            id: scaleRow
            required property var modelData
            Layout.fillWidth: true
            spacing: 8
            AppSwitch {
                // What the profile holds, so that a second change on the same visit is stored too.
                property bool stored: scaleRow.modelData.active === true || scaleRow.modelData.active === 1
                checked: stored
                Accessible.name: Constants.t(scaleRow.modelData.name)
                onCheckedChanged: {
                    if (checked === stored)
                        return
                    if (Constants.reported(databaseLibrary.updateScale(scaleRow.modelData.id, scaleRow.modelData.name,
                                                                       scaleRow.modelData.type, checked)))
                        stored = checked
                    else
                        checked = stored
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: Constants.t(scaleRow.modelData.name)
                    font: Constants.styleText
                    color: Constants.text
                    elide: Text.ElideRight
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: trackingPage.typeNames[Number(scaleRow.modelData.type) === 1 ? 1 : 0]
                    font: Constants.styleSmall
                    color: Constants.secondaryText
                    wrapMode: Text.WordWrap
                }
            }
            AppButton {
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                flat: true
                text: qsTr("Edit")
                Accessible.name: qsTr("Edit %1").arg(Constants.t(scaleRow.modelData.name))
                onClicked: trackingPage.openScaleDialog(scaleRow.modelData)
            }
        }
    }
    AppButton {
        text: qsTr("Add scale")
        onClicked: trackingPage.openScaleDialog(null)
    }

    SectionLabel { text: qsTr("Trigger statistics back days") }
    AppComboBox {
        Layout.fillWidth: true
        model: trackingPage.backDays
        currentIndex: SettingsLogic.backDaysIndex(Constants.g("trigger_statistics_back", "1"))
        Accessible.name: qsTr("Trigger statistics back days")
        onActivated: (index) => Constants.s("trigger_statistics_back", String(index))
    }

    SectionLabel { text: qsTr("Default triggers") }
    RowLayout {
        Layout.fillWidth: true
        AppTextField {
            id: triggerField
            Layout.fillWidth: true
            placeholderText: qsTr("New trigger")
            font: Constants.styleText
            Accessible.name: qsTr("New trigger")
            onAccepted: trackingPage.addTrigger()
        }
        // Its own size while it fits; with large text it shares the row and wraps.
        AppButton {
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            text: qsTr("Add trigger")
            enabled: trackingPage.newTrigger !== "" && !databaseLibrary.existsDefaultTrigger(trackingPage.newTrigger)
            onClicked: trackingPage.addTrigger()
        }
    }
    Repeater {
        model: trackingPage.defaultTriggers
        delegate: ListElementComponent {
            id: triggerRow
            required property var modelData
            required property int index
            firstInSection: index === 0
            lastInSection: index === trackingPage.defaultTriggers.length - 1
            showChevron: trackingPage.window !== null && trackingPage.window.pageExists("DefaultTriggerPageComponent")
            spokenText: Constants.t(modelData.name)
            onExecute: if (showChevron) trackingPage.openTrigger(modelData.name)
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: triggerRow.spokenText
                font: Constants.listViewFont
                color: Constants.text
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }

    EditDialog {
        id: scaleDialog
        nameLabel: qsTr("Name of the scale")
        showType: true
        typeModel: trackingPage.typeNames
        removeQuestion: qsTr("Do you really want to remove this scale? Its values in all moods will be deleted, too.")
        validate: function(text) {
            const name = text.trim()
            if (name === "")
                return qsTr("Please enter a name.")
            const id = trackingPage.editedScale === null ? -1 : trackingPage.editedScale.id
            return databaseLibrary.existsScale(name, id) ? qsTr("This name already exists.") : ""
        }
        onSaved: (name, value, type) => trackingPage.saveScale(name, type)
        onRemoved: {
            databaseLibrary.removeScale(trackingPage.editedScale.id)
            trackingPage.read()
        }
    }
}
