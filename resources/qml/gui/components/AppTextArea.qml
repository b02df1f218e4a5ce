import QtQuick
import QtQuick.Controls

// A text area with an edge that reads in every palette.
TextArea {
    id: appTextArea
    background: FieldFrame { control: appTextArea }
}
