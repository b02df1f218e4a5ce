import QtQuick
import QtQuick.Controls
import Constants

// A switch whose track and knob read in both states in every palette: off is
// an outlined track with the knob in the edge colour, on a filled track. Its
// text wraps, and is drawn as written, never as markup.
Switch {
    id: appSwitch
    contentItem: Label {
        textFormat: Text.PlainText
        leftPadding: appSwitch.indicator && !appSwitch.mirrored ? appSwitch.indicator.width + appSwitch.spacing : 0
        rightPadding: appSwitch.indicator && appSwitch.mirrored ? appSwitch.indicator.width + appSwitch.spacing : 0
        text: appSwitch.text
        font: appSwitch.font
        color: Constants.text
        opacity: appSwitch.enabled ? 1 : 0.5
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    indicator: Rectangle {
        objectName: "switchTrack"
        implicitWidth: 44
        implicitHeight: 24
        x: appSwitch.mirrored ? appSwitch.width - width - appSwitch.rightPadding : appSwitch.leftPadding
        y: appSwitch.topPadding + (appSwitch.availableHeight - height) / 2
        radius: height / 2
        color: appSwitch.checked ? Constants.accent : Constants.card
        border.width: Constants.cardBorderWidth + (appSwitch.visualFocus ? 1 : 0)
        border.color: appSwitch.visualFocus ? Constants.focus
                                            : (appSwitch.checked ? Constants.accent : Constants.controlBorder)
        opacity: appSwitch.enabled ? 1 : 0.5
        Rectangle {
            objectName: "switchKnob"
            width: 16
            height: 16
            radius: 8
            y: (parent.height - height) / 2
            x: appSwitch.visualPosition * (parent.width - width - 8) + 4
            color: appSwitch.checked ? Constants.accentText : Constants.controlBorder
            Behavior on x {
                enabled: !Constants.reduceMotion && !appSwitch.down
                NumberAnimation { duration: 120 }
            }
        }
    }
}
