import QtQuick
import QtQuick.Controls

// The row of buttons at the foot of a dialog. Qt reads a DialogButtonBox as
// an unnamed "page tab list"; to a screen reader the buttons belong to the
// dialog itself.
DialogButtonBox {
    background: Rectangle { color: "transparent" }
    Accessible.ignored: true
}
