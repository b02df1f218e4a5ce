import QtQuick
import QtQuick.Controls

// A spin box with an edge that reads in every palette.
SpinBox {
    id: appSpinBox
    background: FieldFrame { control: appSpinBox }
}
