import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// The pill button of every page: primary, flat, danger or (by default) tonal.
AbstractButton {
    id: appButton

    property bool primary: false
    property bool flat: false
    property bool danger: false
    // A long label wraps instead of widening the page.
    property bool wraps: false

    readonly property color fillColor: primary ? Constants.accent
                                               : (danger ? Constants.dangerSoft : (flat ? "transparent" : Constants.accentSoft))
    readonly property color labelColor: primary ? Constants.accentText
                                                : (danger ? Constants.danger : (flat ? Constants.accent : Constants.accentStrong))

    implicitHeight: Math.max(44, label.implicitHeight + 16)
    implicitWidth: label.implicitWidth + 36
    // Wrapped lines keep clear of the rounded ends.
    horizontalPadding: wraps || squeezed ? 18 : 0
    // A layout gives a button that does not fill its width the whole preferred
    // width, even past the layout's edge: it keeps to the layout and wraps instead.
    Layout.maximumWidth: parent && parent.width > 0 ? parent.width : Infinity
    // A flow leaves each button its own width: one longer than the flow keeps
    // to it and wraps. Elsewhere the width stays unset for layouts and boxes to set.
    Binding on width {
        when: appButton.parent !== null && appButton.parent.flow !== undefined && appButton.parent.width > 0
        value: Math.min(appButton.implicitWidth, appButton.parent ? appButton.parent.width : 0)
    }
    readonly property bool squeezed: width < implicitWidth - 1.5
    opacity: enabled ? 1 : 0.5
    scale: pressed && !Constants.reduceMotion ? 0.97 : 1
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (appButton.enabled) appButton.clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    Behavior on scale {
        enabled: !Constants.reduceMotion
        NumberAnimation { duration: 80 }
    }

    contentItem: Label {
        textFormat: Text.PlainText
        id: label
        text: appButton.text
        font: Constants.styleDescription
        color: appButton.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: appButton.wraps || appButton.squeezed ? Text.ElideNone : Text.ElideRight
        // Between words where it can, inside a word too long for the button.
        wrapMode: appButton.wraps || appButton.squeezed ? Text.Wrap : Text.NoWrap
    }
    background: Rectangle {
        radius: height / 2
        color: appButton.pressed && !appButton.primary ? Constants.cardPressed : appButton.fillColor
        border.width: Constants.activeTheme === "contrast" && !appButton.primary ? 1 : 0
        border.color: Constants.cardBorder
        FocusFrame { control: appButton; radius_: parent.radius }
    }
}
