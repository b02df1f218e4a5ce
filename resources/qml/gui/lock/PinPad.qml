pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/LockRules.mjs" as PinLogic

// Digits by button or keyboard; the PIN itself is never shown or spoken.
FocusScope {
    id: pinPad

    property string title: qsTr("Enter PIN")
    property string message: ""
    property bool error: false
    property string pin: ""
    property int minimumLength: PinLogic.minimumLength
    property int maximumLength: PinLogic.maximumLength
    property bool locked: false
    // Room between the rows and keys; a short window asks for less.
    property int spacing: 12
    // Smaller keys leave room below the pad in a short window.
    property int keySize: 64
    signal submitted(string pin)

    readonly property bool canSubmit: PinLogic.canSubmit(pin, locked, minimumLength)

    function addDigit(digit) {
        pin = PinLogic.appendDigit(pin, digit, locked, maximumLength)
    }
    function removeDigit() {
        pin = PinLogic.removeLast(pin)
    }
    function submit() {
        if (canSubmit)
            submitted(pin)
    }
    function clear() {
        pin = ""
    }

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight
    focus: true
    // The keys are the Tab stops; typed digits reach the pad from any of them.
    activeFocusOnTab: false

    Keys.onPressed: (event) => {
        if (PinLogic.isDigit(event.text)) {
            pinPad.addDigit(event.text)
        } else if (event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) {
            pinPad.removeDigit()
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            pinPad.submit()
        } else {
            return
        }
        event.accepted = true
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: pinPad.spacing

        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: pinPad.title
            font: Constants.styleSubHeadline
            color: Constants.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Layout.maximumWidth: keys.implicitWidth + 40
        }

        Row {
            objectName: "pinDots"
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("%n digit(s) entered", "", pinPad.pin.length)
            Repeater {
                model: PinLogic.dotCount(pinPad.pin.length)
                delegate: Rectangle {
                    required property int index
                    width: 16
                    height: 16
                    radius: 8
                    color: index < pinPad.pin.length ? Constants.text : "transparent"
                    border.width: 2
                    border.color: pinPad.error ? Constants.danger : Constants.text
                }
            }
        }

        Label {
            textFormat: Text.PlainText
            objectName: "pinMessage"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: keys.implicitWidth + 40
            visible: pinPad.message !== ""
            text: pinPad.message
            font: Constants.styleText
            color: pinPad.error ? Constants.danger : Constants.secondaryText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Grid {
            id: keys
            Layout.alignment: Qt.AlignHCenter
            columns: 3
            spacing: pinPad.spacing
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "⌫", "0", "OK"]
                delegate: AbstractButton {
                    id: key
                    required property string modelData
                    required property int index
                    objectName: "pinKey_" + modelData
                    // The pad hands the keyboard to its first key; Tab goes on from there.
                    focus: index === 0
                    width: pinPad.keySize
                    height: pinPad.keySize
                    // A click leaves the focus where it is; Tab reaches every key.
                    focusPolicy: Qt.TabFocus
                    text: modelData === "OK" ? qsTr("OK") : modelData
                    enabled: !pinPad.locked && (modelData !== "OK" || pinPad.canSubmit)
                    opacity: enabled ? 1 : 0.5
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData === "⌫" ? qsTr("Delete") : text
                    Accessible.onPressAction: if (key.enabled) key.clicked()
                    onClicked: {
                        if (modelData === "⌫")
                            pinPad.removeDigit()
                        else if (modelData === "OK")
                            pinPad.submit()
                        else
                            pinPad.addDigit(modelData)
                    }
                    background: Rectangle {
                        radius: width / 2
                        color: key.modelData === "OK" ? (key.pressed ? Constants.accentStrong : Constants.accent)
                                                      : (key.pressed ? Constants.cardPressed : Constants.card)
                        border.width: Constants.cardBorderWidth
                        border.color: Constants.cardBorder
                        FocusFrame { objectName: "focusRing"; control: key; radius_: width / 2 }
                    }
                    // The label keeps to the square inside the round key and
                    // takes a smaller size where large text would not fit.
                    padding: Math.ceil(width * (1 - Math.SQRT1_2) / 2)
                    contentItem: Label {
                        textFormat: Text.PlainText
                        objectName: "pinKeyLabel"
                        text: key.text
                        font: Constants.styleHeadline
                        fontSizeMode: Text.Fit
                        minimumPointSize: 6
                        color: key.modelData === "OK" ? Constants.accentText : Constants.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
