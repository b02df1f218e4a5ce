import QtQuick
import Constants

// The edge of a field, a drop-down or a spin box: at least 3:1 against the page
// and the card in every palette, and thicker in the focus colour while focused.
// The style's own edge is a shade of the window colour that vanishes on dark.
Rectangle {
    property Item control: parent
    property bool focused: control !== null && control.activeFocus

    implicitWidth: 120
    implicitHeight: 32
    radius: 4
    color: Constants.card
    border.width: Constants.cardBorderWidth + (focused ? 1 : 0)
    border.color: focused ? Constants.focus : Constants.controlBorder
}
