pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/LockRules.mjs" as PinLogic

// The app lock: PIN, biometrics, when to lock again, emergency help.
PageComponent {
    id: securityPage

    property bool lockActive: false
    property bool biometricAvailable: false
    property bool reading: false
    readonly property bool applePlatform: Constants.osName === "macOS" || Constants.isIOS

    objectName: "securityPage"
    headline: qsTr("App lock")

    function readSettings() {
        reading = true
        lockActive = Constants.gsBool("lock/enabled", false) && settingsLibrary.hasPin()
        biometricAvailable = authLibrary.isBiometricAvailable()
        lockSwitch.checked = lockActive
        biometricBox.checked = Constants.gsBool("lock/biometric", false)
        delayBox.currentIndex = PinLogic.delayIndex(Constants.gsNumber("lock/delay", 60))
        emergencyBox.checked = Constants.gsBool("lock/emergency", true)
        reading = false
    }

    function lockSwitched(on) {
        if (reading || on === lockActive)
            return
        if (on) {
            // The lock is on only once a PIN was chosen twice.
            lockSwitch.checked = false
            pinDialog.start()
        } else {
            Constants.reported(settingsLibrary.removePin())
            readSettings()
        }
    }

    function writeSetting(key, value) {
        if (!reading)
            Constants.ss(key, value)
    }

    function pinEntered(pin) {
        const step = PinLogic.confirmStep(pinDialog.firstPin, pin)
        pinDialog.firstPin = step.firstPin
        dialogPad.clear()
        if (step.done) {
            // A PIN that was not stored must never look chosen: the next lock would refuse it.
            if (!settingsLibrary.setPin(pin) || !settingsLibrary.setValue("lock/enabled", true)) {
                pinDialog.firstPin = ""
                dialogPad.message = qsTr("The PIN could not be saved, so the PIN stays as it was. The disk may be full or not writable.")
                dialogPad.error = true
                return
            }
            pinDialog.close()
            readSettings()
        } else if (step.mismatch) {
            dialogPad.message = qsTr("The PINs were different. Please start again.")
            dialogPad.error = true
        } else {
            dialogPad.message = ""
            dialogPad.error = false
        }
    }

    onReload: readSettings()

    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("The app lock protects your entries from curious looks, e.g. when someone else uses your device. Your data always stays on your device.")
        color: Constants.secondaryText
    }

    AppSwitch {
        id: lockSwitch
        objectName: "lockSwitch"
        Layout.fillWidth: true
        text: qsTr("Lock with PIN")
        font: Constants.styleDescription
        Accessible.name: text
        onCheckedChanged: securityPage.lockSwitched(checked)
        FocusFrame { control: lockSwitch; radius_: 4 }
    }

    AppButton {
        objectName: "changePin"
        visible: securityPage.lockActive
        text: qsTr("Change PIN")
        onClicked: pinDialog.start()
    }

    WrappingCheckBox {
        id: biometricBox
        objectName: "biometricBox"
        // Without a biometric method there is nothing to tick; the sentence below says why.
        visible: securityPage.lockActive && securityPage.biometricAvailable
        text: securityPage.applePlatform ? qsTr("Unlock with Face ID / Touch ID")
                                         : Qt.platform.os === "linux" ? qsTr("Unlock with fingerprint")
                                                                      : qsTr("Unlock with fingerprint or face")
        onCheckedChanged: securityPage.writeSetting("lock/biometric", checked)
    }
    TextBlock {
        textFormat: Text.PlainText
        objectName: "biometricUnavailable"
        visible: securityPage.lockActive && !securityPage.biometricAvailable
        text: qsTr("Biometric unlock is not available on this device.")
        color: Constants.secondaryText
    }

    SectionLabel { text: qsTr("Lock again") }
    AppComboBox {
        id: delayBox
        objectName: "delayBox"
        Layout.fillWidth: true
        model: [qsTr("Immediately when leaving the app"), qsTr("After 1 minute"), qsTr("After 5 minutes"),
                qsTr("After 15 minutes")]
        Accessible.name: qsTr("Lock again")
        // The name replaces the shown choice; say the choice too.
        Accessible.description: currentText
        onActivated: (index) => securityPage.writeSetting("lock/delay", PinLogic.delayChoices[index])
    }

    WrappingCheckBox {
        id: emergencyBox
        objectName: "emergencyBox"
        Layout.topMargin: 8
        text: qsTr("Emergency help without PIN")
        onCheckedChanged: securityPage.writeSetting("lock/emergency", checked)
    }
    TextBlock {
        textFormat: Text.PlainText
        text: qsTr("\"I'm overwhelmed\" and the communication cards can be opened on the lock screen without the PIN, because entering a PIN can be impossible in a crisis. Anyone holding your device can then see your cards and what helps you, but nothing else.")
        color: Constants.secondaryText
    }
    TextBlock {
        textFormat: Text.PlainText
        Layout.topMargin: 8
        text: qsTr("Important: there is no way to reset a forgotten PIN without deleting the app data. Please create a backup from time to time (menu: Export & backup).")
        color: Constants.warning
    }

    Popup {
        id: pinDialog
        objectName: "pinDialog"
        property string firstPin: ""
        readonly property PopupName spoken: PopupName { popup: pinDialog; name: dialogPad.title }

        function start() {
            firstPin = ""
            dialogPad.clear()
            dialogPad.message = ""
            dialogPad.error = false
            open()
        }

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min((parent ? parent.width : 360) - 32, 360)
        modal: true
        focus: true
        padding: parent && parent.height < 640 ? 12 : 16
        closePolicy: Popup.CloseOnEscape
        onOpened: dialogPad.forceActiveFocus()
        background: Rectangle {
            color: Constants.card
            radius: Constants.cardRadius
            border.width: Constants.cardBorderWidth
            border.color: Constants.cardBorder
        }
        contentItem: ColumnLayout {
            spacing: 12
            PinPad {
                id: dialogPad
                objectName: "dialogPinPad"
                Layout.alignment: Qt.AlignHCenter
                // A short window (360 × 520) keeps the Cancel button in view below the keys.
                keySize: pinDialog.parent && pinDialog.parent.height < 640 ? 52 : 64
                spacing: pinDialog.parent && pinDialog.parent.height < 640 ? 8 : 12
                title: pinDialog.firstPin === "" ? qsTr("Choose a PIN (4 to 8 digits)") : qsTr("Please enter the PIN again")
                onSubmitted: (pin) => securityPage.pinEntered(pin)
            }
            AppButton {
                Layout.alignment: Qt.AlignHCenter
                flat: true
                text: qsTr("Cancel")
                onClicked: pinDialog.close()
            }
        }
    }
}
