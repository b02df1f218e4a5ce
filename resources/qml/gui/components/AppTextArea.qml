import QtQuick
import QtQuick.Controls

// A text area with an edge that reads in every palette.
TextArea {
    id: appTextArea
    leftPadding: 8
    rightPadding: 8
    background: FieldFrame { control: appTextArea }
}
