pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/LockRules.mjs" as PinLogic
import "qrc:/qml/common/logic/Scrolling.mjs" as Scrolling

// Covers the whole window while it is locked. Emergency help stays
// reachable without the PIN, but nothing there can be changed.
Item {
    id: lockScreen

    // The window that loaded this screen; its locked state opens and closes it.
    readonly property var appWindow: Window.window
    readonly property bool locked: appWindow !== null && appWindow.locked === true
    property bool emergencyAllowed: true
    property bool biometricEnabled: false
    property int failures: 0
    readonly property alias popup: lockPopup
    readonly property alias pinPad: pad
    readonly property alias emergencyStack: lockStack
    readonly property alias waitTimer: waitTimer
    readonly property string biometricButtonText: Constants.osName === "macOS" || Constants.isIOS
                                                  ? qsTr("Use Face ID / Touch ID")
                                                  : Qt.platform.os === "linux" ? qsTr("Use fingerprint")
                                                                               : qsTr("Use fingerprint or face")
    // What the fingerprint reader said last, shown calmly: the PIN stays the way in.
    property string biometricMessage: ""

    signal unlocked()

    function headlineOf(page) {
        return page && page.headline !== undefined ? page.headline : ""
    }

    function readEmergencySetting() {
        emergencyAllowed = Constants.gsBool("lock/emergency", true)
    }

    function prepare() {
        readEmergencySetting()
        pad.message = ""
        pad.error = false
        pad.clear()
        pad.forceActiveFocus()
        biometricMessage = ""
        biometricEnabled = Constants.gsBool("lock/biometric", false) && authLibrary.isBiometricAvailable()
        if (biometricEnabled)
            biometricTimer.start()
    }

    function closeEmergencyPages() {
        if (lockStack.depth > 1)
            lockStack.pop(null, StackView.Immediate)
    }

    function openEmergency(name) {
        readEmergencySetting()
        if (!emergencyAllowed || !locked)
            return
        closeEmergencyPages()
        const page = name === "cards" ? "CommunicationCardsPageComponent" : "OverloadPageComponent"
        const properties = { stackView: lockStack, emergencyMode: true }
        if (name === "breathe")
            properties.startBreathing = true
        lockStack.push("qrc:/qml/gui/" + page + ".qml", properties, StackView.Immediate)
    }

    function storedSaltMissing() {
        const salt = settingsLibrary.value("lock/salt", "")
        return salt === undefined || salt === null || salt === "" || salt.byteLength === 0
    }

    function checkEntered(pin) {
        if (settingsLibrary.checkPin(pin)) {
            unlock()
            return
        }
        const result = PinLogic.registerFailure(failures)
        failures = result.failures
        pad.clear()
        pad.error = true
        if (result.wait) {
            pad.locked = true
            pad.message = qsTr("Too many attempts. Please wait 30 seconds.")
            waitTimer.restart()
        } else if (settingsLibrary.hasPin() && storedSaltMissing()) {
            pad.message = qsTr("The stored PIN is damaged and cannot be checked. Emergency help stays available.")
        } else {
            pad.message = qsTr("Wrong PIN. Please try again.")
        }
    }

    function unlock() {
        // A reader still waiting for a finger goes back to the system.
        authLibrary.cancelAuthentication()
        biometricMessage = ""
        failures = 0
        pad.clear()
        closeEmergencyPages()
        unlocked()
    }

    Timer {
        id: waitTimer
        interval: PinLogic.waitMilliseconds
        onTriggered: {
            pad.locked = false
            pad.message = ""
        }
    }
    Timer {
        id: biometricTimer
        interval: 400
        onTriggered: if (lockStack.depth === 1) authLibrary.authenticate(qsTr("Unlock Tovelin"))
    }
    // At start the lock opens before the window has the keyboard; give it to the pad once it does.
    Connections {
        target: lockScreen.appWindow
        function onActiveChanged() {
            if (lockScreen.appWindow.active && lockPopup.opened && lockStack.depth === 1)
                pad.forceActiveFocus()
        }
    }
    Connections {
        target: authLibrary
        function onAuthenticationFinished(success, message) {
            if (!lockPopup.visible)
                return
            if (success)
                lockScreen.unlock()
            else
                lockScreen.biometricMessage = message
        }
        function onAuthenticationStatus(message) {
            if (lockPopup.visible)
                lockScreen.biometricMessage = message
        }
    }

    Popup {
        id: lockPopup
        objectName: "lockScreen"
        readonly property PopupName spoken: PopupName { popup: lockPopup; name: qsTr("Tovelin is locked") }
        parent: Overlay.overlay
        x: 0
        y: 0
        z: 1000
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        visible: lockScreen.locked
        background: Rectangle { color: Constants.background }
        onOpened: lockScreen.prepare()
        onClosed: lockScreen.closeEmergencyPages()

        contentItem: ColumnLayout {
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                visible: lockStack.depth > 1
                color: Constants.headerColor
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 8
                    RoundToolButton {
                        objectName: "lockBack"
                        content: "qrc:/images/icons/back.svg"
                        focusPolicy: Qt.StrongFocus
                        onClicked: lockStack.pop()
                    }
                    // A Text keeps its heading role; a Label loses it in Qt 6.4.
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: lockScreen.headlineOf(lockStack.currentItem)
                        font: Constants.styleTitle
                        color: Constants.text
                        elide: Text.ElideRight
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: "🔒"
                        font: Constants.styleTitle
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTr("The app is still locked")
                    }
                }
            }

            StackView {
                id: lockStack
                Layout.fillWidth: true
                Layout.fillHeight: true
                initialItem: lockPage
            }
        }
    }

    // Emergency help stays at the bottom, in sight at any window height;
    // the PIN pad scrolls above it when the window is short.
    Page {
        id: lockPage
        objectName: "lockPage"
        visible: false
        // Read as the page that shows while everything else is hidden.
        title: qsTr("Tovelin is locked")
        padding: 0
        background: null
        readonly property bool roomForIcon: height >= 640
        // Back from an emergency page, the keyboard belongs to the pad again.
        StackView.onActivated: pad.forceActiveFocus()

        Flickable {
            id: pinArea
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: emergencyArea.visible ? emergencyArea.top : parent.bottom
            contentWidth: width
            contentHeight: lockContent.implicitHeight + lockContent.y + 8

            // A message above the keys or below the fingerprint button must
            // not push the last row or the button out of sight.
            function keepKeysInSight() {
                contentY = Math.max(0, contentHeight - height)
            }
            onContentHeightChanged: if (pad.message !== "" || lockScreen.biometricMessage !== "") keepKeysInSight()

            function within(item, ancestor) {
                for (let step = item; step; step = step.parent) {
                    if (step === ancestor)
                        return true
                }
                return false
            }
            // A control reached by Tab scrolls into sight; the pad as a whole
            // is taller than a short window and stays where it is.
            function showFocused(item) {
                if (!item || item === pad || !within(item, lockContent))
                    return
                const top = item.mapToItem(contentItem, 0, 0).y
                contentY = Scrolling.revealing(top, top + item.height, contentY, height, contentHeight)
            }
            Connections {
                target: lockScreen.appWindow
                function onActiveFocusItemChanged() {
                    pinArea.showFocused(lockScreen.appWindow.activeFocusItem)
                }
            }
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // The keys scroll into sight by themselves; the bar is for the mouse.
            ScrollBar.vertical: ScrollBar {
                id: pinAreaBar
                Accessible.name: qsTr("Position on the lock screen")
                Component.onCompleted: pinAreaBar.Accessible.ignored = true
            }

            ColumnLayout {
                id: lockContent
                x: 16
                y: lockPage.roomForIcon ? 24 : 8
                width: pinArea.width - 32
                spacing: lockPage.roomForIcon ? 14 : 6

                Image {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 80
                    Layout.preferredHeight: 80
                    visible: lockPage.roomForIcon
                    source: "qrc:/images/system/Icon.png"
                    sourceSize: Qt.size(160, 160)
                    fillMode: Image.PreserveAspectFit
                    Accessible.ignored: true
                }
                // A Text keeps its heading role; a Label loses it in Qt 6.4.
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: qsTr("Tovelin is locked")
                    font: Constants.styleHeadline
                    color: Constants.text
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                PinPad {
                    id: pad
                    objectName: "lockPinPad"
                    Layout.alignment: Qt.AlignHCenter
                    spacing: lockPage.roomForIcon ? 12 : 8
                    // Room for the fingerprint button below the keys at 360 x 520; larger
                    // digits keep their keys, and Tab scrolls to the button.
                    keySize: lockPage.roomForIcon || !lockScreen.biometricEnabled
                             ? 64 : Math.min(64, Math.round(52 * Math.max(1, Constants.fontScale)))
                    onSubmitted: (pin) => lockScreen.checkEntered(pin)
                }
                AppButton {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "lockBiometric"
                    Layout.maximumWidth: lockContent.width
                    wraps: true
                    visible: lockScreen.biometricEnabled
                    text: lockScreen.biometricButtonText
                    onClicked: {
                        lockScreen.biometricMessage = ""
                        authLibrary.authenticate(qsTr("Unlock Tovelin"))
                    }
                }
                Text {
                    Layout.fillWidth: true
                    objectName: "lockBiometricMessage"
                    visible: lockScreen.biometricEnabled && text !== ""
                    text: lockScreen.biometricMessage
                    font: Constants.styleSmall
                    color: Constants.secondaryText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Rectangle {
            id: emergencyArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: lockScreen.emergencyAllowed
            height: emergencyColumn.implicitHeight + 12
            color: Constants.background
            Rectangle {
                width: parent.width
                height: 1
                color: Constants.separator
            }
            ColumnLayout {
                id: emergencyColumn
                anchors.centerIn: parent
                spacing: 4
                Label {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Without PIN")
                    font: Constants.styleSmall
                    color: Constants.secondaryText
                }
                AppButton {
                    objectName: "lockOverload"
                    Layout.alignment: Qt.AlignHCenter
                    // Large text wraps inside the window's width.
                    Layout.maximumWidth: emergencyArea.width - 16
                    wraps: true
                    text: "🫧  " + qsTr("I'm overwhelmed")
                    Accessible.name: qsTr("I'm overwhelmed")
                    onClicked: lockScreen.openEmergency("overload")
                }
                AppButton {
                    objectName: "lockCards"
                    Layout.alignment: Qt.AlignHCenter
                    // Large text wraps inside the window's width.
                    Layout.maximumWidth: emergencyArea.width - 16
                    wraps: true
                    text: "💬  " + qsTr("Communication cards")
                    Accessible.name: qsTr("Communication cards")
                    onClicked: lockScreen.openEmergency("cards")
                }
            }
        }
    }
}
