pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/DataExport.mjs" as DataExportLogic

// A protected file with chosen entries of a period, for a doctor, a therapist
// or parents, who read it with the Tovelin Viewer.
PageComponent {
    id: dataExportPage

    readonly property var choiceTexts: [
        { key: "moods", title: qsTr("Moods"), hint: qsTr("Well-being, energy, stress and additional scales") },
        { key: "triggers", title: qsTr("Triggers"), hint: qsTr("Which triggers and how strong") },
        { key: "notes", title: qsTr("My notes"), hint: qsTr("Notes on moods and triggers") },
        { key: "activities", title: qsTr("Energy plan"), hint: qsTr("Planned activities and their energy costs") },
        { key: "routines", title: qsTr("Routines and checklists"), hint: qsTr("How many steps were done on which day") },
        { key: "aboutme", title: qsTr("About me and sensory profile"), hint: qsTr("The texts from \"About me\"") }
    ]
    readonly property var periodNames: [qsTr("Last 30 days"), qsTr("Last 3 months"), qsTr("Last 6 months"),
                                        qsTr("Last 12 months"), qsTr("Everything"), qsTr("Choose period")]
    property var chosen: ({})
    property int periodIndex: DataExportLogic.presetPeriodIndex
    readonly property bool ownPeriod: DataExportLogic.periodDays[periodIndex] < 0
    property date ownFrom: Constants.addDays(new Date(), -29)
    property date ownTo: Constants.addDays(new Date(), 0)
    readonly property var range: DataExportLogic.periodRange(DataExportLogic.periodDays[periodIndex], new Date(), ownFrom, ownTo)
    property var counts: DataExportLogic.counts(null)
    // The created file waits here only while its save dialog is open.
    property string createdFile: ""
    property string sentPassword: ""

    headline: qsTr("Data for professionals")

    Component.onCompleted: {
        nameField.text = Constants.g("aboutme.name", "")
        newPassword()
    }
    onReload: {
        readChoices()
        countPeriod()
    }
    onRangeChanged: countPeriod()

    function newPassword() {
        passwordField.text = cryptoLibrary.generatePassword()
    }

    function readChoices() {
        const read = {}
        for (const choice of DataExportLogic.choices)
            read[choice.key] = Constants.g(DataExportLogic.preferenceKey(choice.key), choice.preset) === "1"
        chosen = read
    }

    function setChoice(key, value) {
        if (chosen[key] === value)
            return
        const changed = Object.assign({}, chosen)
        changed[key] = value
        chosen = changed
        Constants.s(DataExportLogic.preferenceKey(key), value ? "1" : "0")
    }

    function countPeriod() {
        counts = DataExportLogic.counts(Constants.parseJson(dataExportLibrary.countEntries(range.from, range.to), null))
    }

    function showMessage(text) {
        messageDialog.text = text
        messageDialog.open()
    }

    function aboutMeEntries() {
        const texts = DataExportLogic.aboutMeTexts(Constants, function(key) { return Constants.g(key, "") })
        return DataExportLogic.aboutMeEntries(texts.sections, texts.lines, qsTr("My senses"))
    }

    function options() {
        const names = DataExportLogic.translatedNames(Constants.parseJson(dataExportLibrary.translatableNames(), []),
                                                      function(name) { return Constants.t(name) })
        const aboutMe = chosen.aboutme === true ? aboutMeEntries() : []
        return DataExportLogic.exportOptions(chosen, range, nameField.text, aboutMe, names, localeName)
    }

    function create() {
        const problem = DataExportLogic.createProblem(chosen, passwordField.text)
        if (problem === "nothing") {
            showMessage(qsTr("Please choose what you want to share."))
            return
        }
        if (problem === "password") {
            showMessage(qsTr("Please choose a password with at least 8 characters."))
            return
        }
        const password = passwordField.text.trim()
        const path = dataExportLibrary.createExport(JSON.stringify(options()), password)
        if (path === "") {
            showMessage(qsTr("Could not create the file."))
            return
        }
        if (Constants.isDesktop) {
            createdFile = path
            sentPassword = password
            saveDialog.suggestedFileName = path.substring(path.lastIndexOf("/") + 1)
            saveDialog.ask()
            return
        }
        showMessage(shareLibrary.shareExistingFile(qsTr("Tovelin data"), path, "application/octet-stream")
                    ? createdMessage(password) : qsTr("Could not create the file."))
    }

    function createdMessage(password) {
        return qsTr("The file was created. Tell the password separately: %1").arg(password)
    }

    function saveTo(path) {
        const copied = shareLibrary.copyFile(createdFile, path)
        showMessage(copied ? createdMessage(sentPassword) : qsTr("Could not create the file."))
        createdFile = ""
        sentPassword = ""
    }

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Create a protected file with your data, e.g. for your doctor, your therapist or your parents. They open it with the free program \"Tovelin Viewer\" for Windows and macOS. They can look at the data, but not change or save it.")
    }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("On Linux, Tovelin itself opens the file: open it from the file manager, or run \"tovelin --view\" with the file.")
    }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("The file shows your own entries. It is not a diagnosis and contains no treatment recommendations.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }

    Card {
        Layout.fillWidth: true
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTr("What do you want to share?")
            font: Constants.styleSection
            color: Constants.text
            wrapMode: Text.WordWrap
        }
        Repeater {
            model: dataExportPage.choiceTexts
            delegate: ColumnLayout {
                id: choiceRow
                required property var modelData
                Layout.fillWidth: true
                spacing: 0
                WrappingCheckBox {
                    text: choiceRow.modelData.title
                    checked: dataExportPage.chosen[choiceRow.modelData.key] === true
                    Accessible.description: choiceRow.modelData.hint
                    onCheckedChanged: dataExportPage.setChoice(choiceRow.modelData.key, checked)
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.leftMargin: 32
                    text: choiceRow.modelData.hint
                    font: Constants.styleSmall
                    color: Constants.secondaryText
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
            }
        }
    }

    SectionLabel { text: qsTr("Period") }
    AppComboBox {
        Layout.fillWidth: true
        model: dataExportPage.periodNames
        currentIndex: dataExportPage.periodIndex
        font: Constants.styleText
        Accessible.name: qsTr("Period")
        onActivated: (index) => dataExportPage.periodIndex = index
    }
    Flow {
        Layout.fillWidth: true
        visible: dataExportPage.ownPeriod
        spacing: 8
        Label {
            textFormat: Text.PlainText
            height: fromField.height
            text: qsTr("From")
            font: Constants.styleText
            color: Constants.text
            verticalAlignment: Text.AlignVCenter
        }
        DayField {
            id: fromField
            label: qsTr("From")
            day: dataExportPage.ownFrom
            maximumDay: Constants.isoDay(dataExportPage.ownTo)
            onPicked: (day) => dataExportPage.ownFrom = day
        }
        Label {
            textFormat: Text.PlainText
            height: toField.height
            text: qsTr("to")
            font: Constants.styleText
            color: Constants.text
            verticalAlignment: Text.AlignVCenter
        }
        DayField {
            id: toField
            label: qsTr("to")
            day: dataExportPage.ownTo
            minimumDay: Constants.isoDay(dataExportPage.ownFrom)
            onPicked: (day) => dataExportPage.ownTo = day
        }
    }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("In this period: %1 moods, %2 triggers, %3 planned activities, routines on %4 days.")
              .arg(dataExportPage.counts.moods).arg(dataExportPage.counts.triggers)
              .arg(dataExportPage.counts.activities).arg(dataExportPage.counts.routineDays)
        font: Constants.styleSmall
        color: Constants.secondaryText
    }

    SectionLabel { text: qsTr("Name in the file (optional)") }
    AppTextField {
        id: nameField
        Layout.fillWidth: true
        placeholderText: qsTr("E.g. your first name")
        font: Constants.styleText
        Accessible.name: qsTr("Name in the file (optional)")
        FocusFrame { control: nameField; radius_: 4 }
    }

    SectionLabel { text: qsTr("Password") }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        PasswordField {
            id: passwordField
            objectName: "exportPasswordField"
            Layout.fillWidth: true
            revealed: showPasswordBox.checked
            accessibleName: qsTr("Password")
        }
        AppButton {
            text: qsTr("New")
            Accessible.name: qsTr("New password")
            onClicked: dataExportPage.newPassword()
        }
    }
    WrappingCheckBox {
        id: showPasswordBox
        text: qsTr("Show password")
        checked: true
    }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("Tell the password in a different way than the file, e.g. in person or by text message. Without the password nobody can read the file - not even Tovelin.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
    AppButton {
        objectName: "createButton"
        Layout.maximumWidth: dataExportPage.availableWidth
        wraps: true
        text: qsTr("Create protected file")
        primary: true
        enabled: DataExportLogic.hasSection(dataExportPage.chosen)
        onClicked: dataExportPage.create()
    }

    MessageDialog {
        id: messageDialog
        objectName: "messageDialog"
    }
    FileChooser {
        mode: "save"
        id: saveDialog
        objectName: "saveDialog"
        title: qsTr("Save protected file")
        defaultSuffix: "tovelin"
        nameFilters: [qsTr("Tovelin data (*.tovelin)")]
        onChosen: (path) => dataExportPage.saveTo(path)
        onRejected: { dataExportPage.createdFile = ""; dataExportPage.sentPassword = "" }
    }
}
