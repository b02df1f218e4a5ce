import QtQuick
import QtQuick.Controls

// A one-line text field with an edge that reads in every palette.
TextField {
    id: appTextField
    leftPadding: 8
    rightPadding: 8
    background: FieldFrame { control: appTextField }
}
