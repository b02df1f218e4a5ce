import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A check box whose text wraps; a click on the text toggles it too.
CheckBox {
    id: wrappingCheckBox

    Layout.fillWidth: true
    font: Constants.styleText
    Accessible.name: text
    contentItem: Label {
        leftPadding: wrappingCheckBox.indicator.width + wrappingCheckBox.spacing
        text: wrappingCheckBox.text
        font: wrappingCheckBox.font
        color: Constants.text
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    FocusFrame { control: wrappingCheckBox; radius_: 4 }
}
