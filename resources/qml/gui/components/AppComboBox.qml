import QtQuick
import QtQuick.Controls

// A drop-down with an edge that reads in every palette.
ComboBox {
    id: appComboBox
    background: FieldFrame { control: appComboBox; focused: appComboBox.visualFocus }
}
