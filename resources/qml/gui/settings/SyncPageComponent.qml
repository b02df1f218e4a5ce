pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Sync.mjs" as SyncLogic
import "qrc:/qml/common/logic/Files.mjs" as Files

// Keeps this profile in step with the same profile on the person's other computers.
PageComponent {
    id: syncPage

    readonly property var rows: SyncLogic.computerRows(syncLibrary.computers)

    headline: qsTr("Sync between computers")
    onReload: {
        enabledBox.checked = syncLibrary.enabled
        folderField.text = syncLibrary.folder
        nameField.text = syncLibrary.computerName
        syncLibrary.checkSecretStore()
    }

    function showMessage(text) {
        messageDialog.text = text
        messageDialog.open()
    }

    function useFolder(path) {
        if (syncLibrary.setFolder(path))
            folderField.text = syncLibrary.folder
        else
            showMessage(qsTr("This folder cannot be used. Please choose an existing folder."))
    }

    function usePassword() {
        const problem = SyncLogic.passwordProblem(passwordField.text, repeatField.text)
        if (problem === "short") {
            showMessage(qsTr("Please choose a password with at least 8 characters."))
            return
        }
        if (problem === "different") {
            showMessage(qsTr("The two passwords are not the same."))
            return
        }
        syncLibrary.setPassword(passwordField.text)
        passwordField.text = ""
        repeatField.text = ""
    }

    // What went wrong in the last sync: the folder's problem and each computer's.
    function problemsText() {
        const lines = syncLibrary.problem !== "" ? [syncLibrary.problem] : []
        for (const row of SyncLogic.computerRows(syncLibrary.computers)) {
            if (row.problem !== "")
                lines.push(qsTr("%1: %2").arg(row.name).arg(row.problem))
        }
        return lines.join("\n\n")
    }

    // The result of "Sync now" shows below the button, often out of sight: a problem is told in a message.
    property bool syncAsked: false
    Connections {
        target: syncLibrary
        function onBusyChanged() {
            if (syncLibrary.busy || !syncPage.syncAsked)
                return
            syncPage.syncAsked = false
            const problems = syncPage.problemsText()
            if (problems !== "")
                syncPage.showMessage(problems)
        }
    }

    // A long label (German, the largest text) wraps inside the window instead of widening the page.
    component PageButton: AppButton {
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        wraps: true
    }

    function when(text) {
        return text === "" ? "" : new Date(text).toLocaleString(Qt.locale(), Locale.ShortFormat)
    }

    TextBlock {
        text: qsTr("Keep this profile in step on your computers through a folder that they share, for example one that Syncthing or Nextcloud carries, or a USB stick. Each computer writes its own file into it, and everything in the folder is encrypted with the sync password.")
    }
    WrappingCheckBox {
        id: enabledBox
        objectName: "syncEnabled"
        text: qsTr("Sync this profile")
        checked: syncLibrary.enabled
        onCheckedChanged: if (checked !== syncLibrary.enabled) Constants.reported(syncLibrary.setEnabled(checked))
    }

    SectionLabel { text: qsTr("Folder") }
    AppTextField {
        id: folderField
        objectName: "folderField"
        Layout.fillWidth: true
        placeholderText: qsTr("Path of the sync folder")
        font: Constants.styleText
        Accessible.name: qsTr("Sync folder")
        onAccepted: syncPage.useFolder(text)
        FocusFrame { control: folderField; radius_: 4 }
    }
    PageButton {
        objectName: "chooseFolderButton"
        text: qsTr("Choose folder…")
        onClicked: folderChooser.ask()
    }
    PageButton {
        text: qsTr("Use this folder")
        onClicked: syncPage.useFolder(folderField.text)
    }

    SectionLabel { text: qsTr("Sync password") }
    TextBlock {
        text: !syncLibrary.hasPassword ? qsTr("Please enter the sync password. Use the same password on all computers.")
              : syncLibrary.remembered ? qsTr("The sync password is set and kept in this computer's secret store.")
              : qsTr("The sync password is set. It is kept only while Tovelin runs.")
        color: syncLibrary.hasPassword ? Constants.text : Constants.warning
    }
    // Qt 6.4's TextField drops its accessible name while the text is hidden; a TextInput keeps it.
    component SecretField: Rectangle {
        id: secretField
        property alias text: input.text
        property string placeholderText: ""
        property string accessibleName: ""
        signal accepted()
        Layout.fillWidth: true
        implicitHeight: Math.max(40, input.implicitHeight + 12)
        radius: 4
        color: Constants.card
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? Constants.accent : Constants.controlBorder
        TextInput {
            id: input
            anchors.fill: parent
            leftPadding: 10
            rightPadding: 10
            clip: true
            verticalAlignment: TextInput.AlignVCenter
            activeFocusOnTab: true
            echoMode: showPasswordBox.checked ? TextInput.Normal : TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                              | (showPasswordBox.checked ? 0 : Qt.ImhHiddenText)
            font: Constants.styleText
            color: Constants.text
            selectByMouse: true
            Accessible.name: secretField.accessibleName
            Accessible.description: secretField.placeholderText
            onAccepted: secretField.accepted()
        }
        Text {
            x: input.leftPadding
            width: parent.width - 20
            anchors.verticalCenter: parent.verticalCenter
            text: secretField.placeholderText
            visible: input.text === ""
            font: input.font
            color: Constants.secondaryText
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
    SecretField {
        id: passwordField
        objectName: "syncPasswordField"
        placeholderText: qsTr("Sync password (at least 8 characters)")
        accessibleName: qsTr("Sync password")
    }
    SecretField {
        id: repeatField
        objectName: "syncPasswordRepeat"
        placeholderText: qsTr("Repeat the sync password")
        accessibleName: qsTr("Repeat the sync password")
        onAccepted: syncPage.usePassword()
    }
    WrappingCheckBox {
        id: showPasswordBox
        text: qsTr("Show password")
    }
    PageButton {
        text: qsTr("Set password")
        onClicked: syncPage.usePassword()
    }
    WrappingCheckBox {
        objectName: "rememberPassword"
        text: qsTr("Remember the password on this computer")
        checked: syncLibrary.remembered
        enabled: syncLibrary.secretStore === "answers"
        opacity: enabled ? 1 : 0.5
        Accessible.description: secretStoreText.text
        onCheckedChanged: if (checked !== syncLibrary.remembered) syncLibrary.setRemembered(checked)
    }
    TextBlock {
        id: secretStoreText
        objectName: "secretStoreText"
        visible: text !== ""
        text: syncLibrary.secretStoreProblem !== "" ? syncLibrary.secretStoreProblem
              : syncLibrary.secretStore === "missing" ? qsTr("No secret store answers on this desktop, so the password cannot be remembered.")
              : ""
        color: Constants.warning
    }

    SectionLabel { text: qsTr("This computer") }
    AppTextField {
        id: nameField
        objectName: "computerNameField"
        Layout.fillWidth: true
        placeholderText: qsTr("Name of this computer")
        font: Constants.styleText
        Accessible.name: qsTr("Name of this computer")
        onEditingFinished: if (text.trim() !== syncLibrary.computerName) Constants.reported(syncLibrary.setComputerName(text))
        FocusFrame { control: nameField; radius_: 4 }
    }
    PageButton {
        objectName: "syncNowButton"
        text: syncLibrary.busy ? qsTr("Syncing…") : qsTr("Sync now")
        primary: true
        enabled: !syncLibrary.busy && syncLibrary.enabled && syncLibrary.hasPassword && syncLibrary.folder !== ""
        onClicked: {
            syncPage.syncAsked = true
            syncLibrary.syncNow()
        }
    }
    TextBlock {
        objectName: "lastSyncText"
        text: syncLibrary.lastSync === "" ? qsTr("Not synced yet.")
                                          : qsTr("Last sync: %1").arg(syncPage.when(syncLibrary.lastSync))
    }
    TextBlock {
        objectName: "syncProblemText"
        visible: syncLibrary.problem !== ""
        text: syncLibrary.problem
        color: Constants.warning
    }

    SectionLabel { text: qsTr("Other computers") }
    TextBlock {
        visible: syncPage.rows.length === 0
        text: qsTr("No other computer has written into this folder yet.")
    }
    Repeater {
        model: syncPage.rows
        delegate: TextBlock {
            required property var modelData
            text: modelData.problem !== "" ? qsTr("%1: %2").arg(modelData.name).arg(modelData.problem)
                                           : qsTr("%1, last wrote %2").arg(modelData.name).arg(syncPage.when(modelData.written))
            color: modelData.problem !== "" ? Constants.warning : Constants.text
        }
    }

    FileChooser {
        id: folderChooser
        objectName: "folderChooser"
        mode: "folder"
        title: qsTr("Choose the sync folder")
        startFolder: syncLibrary.folder !== "" ? Files.folderUrl(syncLibrary.folder) : documentsFolder
        onChosen: (path) => syncPage.useFolder(path)
    }
    MessageDialog {
        id: messageDialog
        objectName: "messageDialog"
    }
}
