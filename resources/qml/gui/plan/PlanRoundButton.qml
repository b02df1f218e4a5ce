import QtQuick
import QtQuick.Controls
import Constants

// A small round button that shows a symbol and speaks a name.
AbstractButton {
    id: planRoundButton

    property string symbol: ""
    property string spokenName: ""

    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.StrongFocus
    text: spokenName
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: spokenName
    Accessible.onPressAction: if (planRoundButton.enabled) planRoundButton.clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    contentItem: Label {
        textFormat: Text.PlainText
        text: planRoundButton.symbol
        font.pointSize: Constants.chevronSize
        font.bold: true
        color: Constants.accentStrong
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: width / 2
        color: planRoundButton.pressed ? Constants.cardPressed : Constants.accentSoft
        border.width: Constants.activeTheme === "contrast" ? 1 : 0
        border.color: Constants.cardBorder
        FocusFrame { control: planRoundButton; radius_: width / 2 }
    }
}
