pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Backup.mjs" as BackupLogic

// A backup of the whole profile that can be restored, and tables for spreadsheets.
PageComponent {
    id: exportPage

    signal dataRestored()

    readonly property var window: ApplicationWindow.window
    property bool encrypt: true
    // The backup waits here only while its save dialog is open.
    property string pendingBackup: ""
    // The chosen file's text waits here only while its password is asked.
    property string pendingRestore: ""
    property int tableIndex: 0
    readonly property var tableNames: [qsTr("Moods"), qsTr("Triggers"), qsTr("Additional scales"), qsTr("Energy plan")]

    headline: qsTr("Export & backup")
    onReload: encrypt = Constants.g("backup.encrypt", "1") === "1"

    function showMessage(text) {
        messageDialog.text = text
        messageDialog.open()
    }

    function setEncrypt(value) {
        if (value === encrypt)
            return
        encrypt = value
        Constants.s("backup.encrypt", value ? "1" : "0")
    }

    function createBackup() {
        const password = passwordField.text
        if (!BackupLogic.backupPasswordAccepted(encrypt, password)) {
            showMessage(qsTr("Please choose a password with at least 8 characters."))
            return
        }
        pendingBackup = encrypt ? databaseLibrary.exportEncryptedBackup(password) : databaseLibrary.exportBackup()
        if (pendingBackup === "") {
            showMessage(qsTr("Could not create the backup."))
            return
        }
        const fileName = BackupLogic.backupFileName(new Date())
        if (Constants.isDesktop) {
            backupSaveDialog.suggestedFileName = fileName
            backupSaveDialog.ask()
            return
        }
        const shared = shareLibrary.shareFile(qsTr("Backup"), pendingBackup, "application/json", fileName)
        pendingBackup = ""
        if (!shared)
            showMessage(qsTr("Could not create the backup."))
    }

    function saveBackupTo(path) {
        const saved = shareLibrary.saveFile(pendingBackup, path)
        pendingBackup = ""
        showMessage(saved ? qsTr("The backup has been saved.") : qsTr("Could not create the backup."))
    }

    function askRestore() {
        restoreQuestion.text = qsTr("All current entries and settings of the profile \"%1\" will be replaced by the backup. Do you want to continue?")
                               .arg(profileLibrary.currentProfileName)
        restoreQuestion.open()
    }

    function restoreFrom(path) {
        const content = shareLibrary.readTextFile(path)
        if (content === "") {
            showMessage(qsTr("Could not read the file."))
            return
        }
        pendingRestore = content
        if (databaseLibrary.isEncryptedBackup(content)) {
            passwordDialog.note = ""
            passwordDialog.open()
        } else {
            restore("")
        }
    }

    function restore(password) {
        const result = databaseLibrary.importBackup(pendingRestore, password)
        const outcome = BackupLogic.restoreOutcome(result, databaseLibrary.wrongPasswordCode())
        if (outcome === "password") {
            const note = qsTr("The password is not correct or the file is damaged.")
            if (passwordDialog.visible)
                passwordDialog.askAgain(note)
            else {
                passwordDialog.note = note
                passwordDialog.open()
            }
            return
        }
        pendingRestore = ""
        if (passwordDialog.visible)
            passwordDialog.finish()
        if (outcome === "restored") {
            reload()
            showMessage(qsTr("The backup has been restored."))
            dataRestored()
        } else {
            showMessage(result)
        }
    }

    function exportTable() {
        const choice = BackupLogic.tableChoices[tableIndex]
        if (Constants.isDesktop) {
            tableSaveDialog.suggestedFileName = BackupLogic.tableFileName(choice)
            tableSaveDialog.ask()
            return
        }
        const data = databaseLibrary.exportData(choice, "csv")
        if (data === "" || !shareLibrary.shareFile(qsTr("Export"), data, "text/csv", "csv"))
            showMessage(qsTr("Could not export data."))
    }

    function saveTableTo(path) {
        const data = databaseLibrary.exportData(BackupLogic.tableChoices[tableIndex], "csv")
        if (data === "") {
            showMessage(qsTr("Could not export data."))
            return
        }
        showMessage(shareLibrary.saveFile(data, path) ? qsTr("The data has been exported.") : qsTr("Could not export data."))
    }

    SectionLabel { text: qsTr("Backup"); Layout.topMargin: 0 }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("A backup contains all entries and settings of the current profile. Keep it in a safe place, e.g. to move to a new device. All data stays with you, nothing is uploaded by Tovelin.")
    }
    WrappingCheckBox {
        text: qsTr("Protect the backup with a password (recommended)")
        checked: exportPage.encrypt
        onCheckedChanged: exportPage.setEncrypt(checked)
    }
    PasswordField {
        id: passwordField
        objectName: "passwordField"
        Layout.fillWidth: true
        visible: exportPage.encrypt
        placeholderText: qsTr("Password (at least 8 characters)")
        revealed: showPasswordBox.checked
        accessibleName: qsTr("Password for the backup")
        onAccepted: exportPage.createBackup()
    }
    WrappingCheckBox {
        id: showPasswordBox
        visible: exportPage.encrypt
        text: qsTr("Show password")
    }
    TextBlock {
        textFormat: Text.PlainText
        visible: exportPage.encrypt
        text: qsTr("Without this password the backup can not be restored, not even by Tovelin. Write it down and keep it in a safe place.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
    TextBlock {
        textFormat: Text.PlainText
        visible: !exportPage.encrypt
        text: qsTr("Without a password, anyone who gets the file can read your entries.")
        color: Constants.warning
    }
    AppButton {
        text: qsTr("Create backup")
        primary: true
        onClicked: exportPage.createBackup()
    }
    AppButton {
        text: qsTr("Restore backup")
        onClicked: exportPage.askRestore()
    }

    SectionLabel { text: qsTr("Several computers") }
    TextBlock {
        text: qsTr("To keep this profile in step on your other computers, sync it through a shared folder.")
    }
    AppButton {
        text: qsTr("Sync between computers")
        visible: exportPage.window !== null && exportPage.window.pageExists("SyncPageComponent")
        onClicked: exportPage.window.pushPage("SyncPageComponent")
    }

    SectionLabel { text: qsTr("Export as table") }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("For spreadsheets like Excel or LibreOffice. This can not be imported again, please use the backup for that.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }
    Label {
        textFormat: Text.PlainText
        text: qsTr("Data:")
        font: Constants.styleDescription
        color: Constants.text
    }
    AppComboBox {
        Layout.fillWidth: true
        model: exportPage.tableNames
        currentIndex: exportPage.tableIndex
        font: Constants.styleText
        Accessible.name: qsTr("Data:")
        onActivated: (index) => exportPage.tableIndex = index
    }
    Label {
        textFormat: Text.PlainText
        text: qsTr("Format:")
        font: Constants.styleDescription
        color: Constants.text
    }
    AppComboBox {
        Layout.fillWidth: true
        model: [qsTr("CSV (Column: ; - Text: <tab>)")]
        font: Constants.styleText
        Accessible.name: qsTr("Format:")
    }
    AppButton {
        text: qsTr("Start export")
        onClicked: exportPage.exportTable()
    }

    QuestionDialog {
        id: restoreQuestion
        objectName: "restoreQuestion"
        title: qsTr("Restore backup")
        onAnswered: (yes) => { if (yes) openDialog.ask() }
    }
    PasswordDialog {
        id: passwordDialog
        objectName: "passwordDialog"
        title: qsTr("Password of the backup")
        text: qsTr("This backup is protected with a password.")
        fieldName: qsTr("Password of the backup")
        onEntered: (password) => exportPage.restore(password)
        onCancelled: exportPage.pendingRestore = ""
    }
    MessageDialog {
        id: messageDialog
        objectName: "messageDialog"
    }
    FileChooser {
        mode: "save"
        id: backupSaveDialog
        objectName: "backupSaveDialog"
        title: qsTr("Save backup")
        defaultSuffix: "json"
        nameFilters: [qsTr("Tovelin backup (*.json)")]
        onChosen: (path) => exportPage.saveBackupTo(path)
        onRejected: exportPage.pendingBackup = ""
    }
    FileChooser {
        mode: "save"
        id: tableSaveDialog
        objectName: "tableSaveDialog"
        title: qsTr("Save table")
        defaultSuffix: "csv"
        nameFilters: [qsTr("CSV files (*.csv)")]
        onChosen: (path) => exportPage.saveTableTo(path)
    }
    FileChooser {
        mode: "open"
        id: openDialog
        objectName: "openDialog"
        title: qsTr("Choose a backup")
        nameFilters: [qsTr("Tovelin backup (*.json)"), qsTr("All files (*)")]
        onChosen: (path) => exportPage.restoreFrom(path)
    }
}
