import QtQuick
import Constants

// The visible keyboard focus of a control: a ring just outside its shape.
Rectangle {
    property Item control: parent
    property real radius_: Constants.smallRadius

    anchors.fill: parent
    anchors.margins: -3
    radius: radius_ + 3
    color: "transparent"
    border.width: 2
    border.color: Constants.focus
    // Controls know whether focus came from the keyboard; plain items show it always.
    visible: control !== null && (control.visualFocus !== undefined ? control.visualFocus : control.activeFocus)
}
