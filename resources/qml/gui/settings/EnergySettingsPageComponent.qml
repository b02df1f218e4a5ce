pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/EnergyPlan.mjs" as EnergyPlan

// The daily budget, the reminder before activities, the recovery breaks and
// the suggestions that can be added with one tap.
PageComponent {
    id: energySettingsPage

    property int storedBudget: EnergyPlan.defaultBudget
    property bool adaptToMood: true
    property int warningIndex: 0
    property bool recovery: true
    property int thresholdIndex: 0
    property int recoveryMinutesIndex: 0
    property var templates: []
    property string budgetProblem: ""

    objectName: "energySettingsPage"
    headline: qsTr("Energy plan")

    function readPreferences() {
        storedBudget = EnergyPlan.readBudget(Constants.g("energy.budget", "12"))
        adaptToMood = Constants.g("energy.adapt_to_mood", "1") === "1"
        warningIndex = EnergyPlan.warningChoiceIndex(Constants.g("plan.warnings", "1"), Constants.g("plan.warning_minutes", "10"))
        recovery = Constants.g("plan.recovery", "1") === "1"
        thresholdIndex = EnergyPlan.choiceIndex(EnergyPlan.thresholdChoices, Constants.g("plan.recovery_threshold", "3"))
        recoveryMinutesIndex = EnergyPlan.choiceIndex(EnergyPlan.recoveryMinuteChoices, Constants.g("plan.recovery_minutes", "30"))
    }

    function readTemplates() {
        templates = Constants.parseJson(databaseLibrary.getActivityTemplates(), []).map(function(template) {
            return { name: String(template.name), cost: EnergyPlan.wholeNumber(template.cost) || 0 }
        })
    }

    // A typed budget is stored only when it is one the plan can use.
    function typeBudget(text) {
        const checked = EnergyPlan.checkBudget(text)
        budgetProblem = checked.error === "" ? "" : qsTr("Please enter a whole number from %1 to %2.")
                                                     .arg(EnergyPlan.minBudget).arg(EnergyPlan.maxBudget)
        if (checked.error === "")
            storeBudget(checked.value)
    }

    function shownBudget() {
        return Math.max(EnergyPlan.minBudget, Math.min(EnergyPlan.maxBudget, storedBudget))
    }

    // A stored budget outside the range is shown at its nearest end and kept until the user changes it.
    function storeBudget(value) {
        if (value < EnergyPlan.minBudget || value > EnergyPlan.maxBudget || value === storedBudget
                || value === shownBudget())
            return
        Constants.s("energy.budget", String(value))
        storedBudget = value
    }

    // Check boxes report their first value too; only a real change is written,
    // so opening the page leaves unset preferences at their defaults.
    function storeFlag(key, value) {
        const text = value ? "1" : "0"
        if (Constants.g(key, "1") !== text)
            Constants.s(key, text)
    }

    function chooseWarning(index) {
        warningIndex = index
        Constants.s("plan.warnings", index === 0 ? "0" : "1")
        if (index > 0) {
            Constants.s("plan.warning_minutes", String(EnergyPlan.warningMinuteChoices[index]))
            reminderLibrary.requestPermission()
        }
        reminderLibrary.apply()
    }

    function openTemplate(template) {
        templateDialog.oldName = template === null ? "" : template.name
        templateDialog.title = template === null ? qsTr("New suggestion") : qsTr("Edit suggestion")
        templateDialog.name = template === null ? "" : Constants.t(template.name)
        templateDialog.valueFrom = template === null ? -3 : Math.min(-3, template.cost)
        templateDialog.valueTo = template === null ? 5 : Math.max(5, template.cost)
        templateDialog.value = template === null ? 1 : template.cost
        templateDialog.removable = template !== null
        templateDialog.open()
    }

    function saveTemplate(name, cost) {
        if (templateDialog.oldName === "")
            databaseLibrary.addActivityTemplate(name, cost)
        else
            databaseLibrary.updateActivityTemplate(name, cost, templateDialog.oldName)
        readTemplates()
    }

    function removeTemplate() {
        databaseLibrary.removeActivityTemplate(templateDialog.oldName)
        readTemplates()
    }

    onReload: {
        readPreferences()
        readTemplates()
    }

    SectionLabel {
        Layout.topMargin: 0
        text: qsTr("Energy budget per day")
    }
    TextBlock {
        text: qsTr("How many energy units do you have on a good day? Many people start with 10 to 12 and adjust it over time.")
        color: Constants.secondaryText
    }
    AppSpinBox {
        id: budgetBox
        objectName: "budgetBox"
        from: EnergyPlan.minBudget
        to: EnergyPlan.maxBudget
        editable: true
        value: energySettingsPage.shownBudget()
        font: Constants.styleText
        Accessible.name: qsTr("Energy budget per day")
        // A text that is no usable budget leaves the value as it was, instead of
        // becoming the nearest end of the range.
        valueFromText: function(text, locale) {
            const checked = EnergyPlan.checkBudget(text)
            return checked.error === "" ? checked.value : budgetBox.value
        }
        // Arrows, wheel and a screen reader's value all arrive here.
        onValueChanged: energySettingsPage.storeBudget(value)
        contentItem: TextInput {
            id: budgetInput
            objectName: "budgetInput"
            text: budgetBox.displayText
            font: budgetBox.font
            color: Constants.text
            selectionColor: Constants.accent
            selectedTextColor: Constants.accentText
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            readOnly: !budgetBox.editable
            validator: budgetBox.validator
            inputMethodHints: Qt.ImhDigitsOnly
            selectByMouse: true
            onTextEdited: energySettingsPage.typeBudget(text)
            // Leaving a number that cannot be used shows the stored budget again.
            // (editingFinished does not come while the text is not acceptable.)
            onActiveFocusChanged: {
                if (activeFocus)
                    return
                if (!acceptableInput)
                    text = Qt.binding(function() { return budgetBox.displayText })
                energySettingsPage.budgetProblem = ""
            }
        }
        // The style's field is faint in the dark palettes; the page's colours instead.
        background: Rectangle {
            implicitWidth: 160
            implicitHeight: 40
            radius: 8
            color: Constants.card
            border.width: Constants.cardBorderWidth
            border.color: Constants.secondaryText
        }
        FocusFrame { control: budgetInput; radius_: 8 }
    }
    TextBlock {
        objectName: "budgetProblem"
        visible: energySettingsPage.budgetProblem !== ""
        text: energySettingsPage.budgetProblem + " " + qsTr("Your budget stays at %1.").arg(energySettingsPage.storedBudget)
        font: Constants.styleSmall
        color: Constants.danger
    }
    WrappingCheckBox {
        objectName: "adaptToMood"
        text: qsTr("Adapt the budget to the energy I tracked today")
        checked: energySettingsPage.adaptToMood
        onCheckedChanged: energySettingsPage.storeFlag("energy.adapt_to_mood", checked)
    }

    SectionLabel { text: qsTr("Before planned activities") }
    TextBlock {
        text: qsTr("Changes are easier when you know in advance. Tovelin can remind you shortly before activities with a fixed time.")
        color: Constants.secondaryText
    }
    AppComboBox {
        objectName: "warningChoice"
        Layout.fillWidth: true
        model: [qsTr("No reminder"), qsTr("At the start"), qsTr("5 minutes before"), qsTr("10 minutes before"),
                qsTr("15 minutes before"), qsTr("30 minutes before"), qsTr("1 hour before")]
        currentIndex: energySettingsPage.warningIndex
        Accessible.name: qsTr("Before planned activities")
        onActivated: (index) => energySettingsPage.chooseWarning(index)
    }

    SectionLabel { text: qsTr("Time to recover") }
    WrappingCheckBox {
        objectName: "recoveryBox"
        text: qsTr("Suggest a break after demanding activities")
        checked: energySettingsPage.recovery
        onCheckedChanged: {
            energySettingsPage.recovery = checked
            energySettingsPage.storeFlag("plan.recovery", checked)
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        enabled: energySettingsPage.recovery
        opacity: enabled ? 1 : 0.5
        Label {
            text: qsTr("Demanding from")
            font: Constants.styleText
            color: Constants.text
        }
        AppComboBox {
            objectName: "thresholdChoice"
            Layout.fillWidth: true
            model: EnergyPlan.thresholdChoices.map(function(units) { return qsTr("%n unit(s)", "", units) })
            currentIndex: energySettingsPage.thresholdIndex
            Accessible.name: qsTr("Demanding from")
            onActivated: (index) => {
                energySettingsPage.thresholdIndex = index
                Constants.s("plan.recovery_threshold", String(EnergyPlan.thresholdChoices[index]))
            }
        }
        Label {
            text: qsTr("Length of the break")
            font: Constants.styleText
            color: Constants.text
        }
        AppComboBox {
            objectName: "recoveryMinutesChoice"
            Layout.fillWidth: true
            model: EnergyPlan.recoveryMinuteChoices.map(function(minutes) { return Constants.formatDuration(minutes) })
            currentIndex: energySettingsPage.recoveryMinutesIndex
            Accessible.name: qsTr("Length of the break")
            onActivated: (index) => {
                energySettingsPage.recoveryMinutesIndex = index
                Constants.s("plan.recovery_minutes", String(EnergyPlan.recoveryMinuteChoices[index]))
            }
        }
    }

    SectionLabel { text: qsTr("Suggestions") }
    TextBlock {
        text: qsTr("These activities can be added to a day with one tap.")
        color: Constants.secondaryText
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: energySettingsPage.templates
            delegate: ListElementComponent {
                id: templateRow
                required property var modelData
                required property int index
                readonly property string label: EnergyPlan.templateLabel(Constants.t(modelData.name), modelData.cost)
                objectName: "templateRow" + index
                model: modelData
                firstInSection: index === 0
                lastInSection: index === energySettingsPage.templates.length - 1
                spokenText: label
                onExecute: energySettingsPage.openTemplate(templateRow.modelData)
                Label {
                    Layout.fillWidth: true
                    text: templateRow.label
                    font: Constants.styleText
                    color: Constants.text
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    AppButton {
        objectName: "addTemplate"
        text: qsTr("Add suggestion")
        onClicked: energySettingsPage.openTemplate(null)
    }

    EditDialog {
        id: templateDialog
        objectName: "templateDialog"
        property string oldName: ""
        nameLabel: qsTr("Activity")
        showValue: true
        valueLabel: qsTr("Energy units (negative: recharges)")
        valueFrom: -3
        valueTo: 5
        value: 1
        valueText: function(number) { return EnergyPlan.signedCost(number) }
        validate: function(text) {
            if (text.trim() === "")
                return qsTr("Please enter a name.")
            return databaseLibrary.existsActivityTemplate(text.trim(), templateDialog.oldName)
                    ? qsTr("This name already exists.") : ""
        }
        onSaved: (name, value) => energySettingsPage.saveTemplate(name, value)
        onRemoved: energySettingsPage.removeTemplate()
    }
}
