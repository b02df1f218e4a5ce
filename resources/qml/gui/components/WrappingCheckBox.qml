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
    // The style's box takes the palette's faint mid colour, which vanishes on
    // the dark card; the secondary text colour shows in every palette.
    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: wrappingCheckBox.leftPadding
        y: wrappingCheckBox.topPadding + (wrappingCheckBox.availableHeight - height) / 2
        radius: 4
        color: wrappingCheckBox.checked ? Constants.accent : Constants.card
        border.width: 2
        border.color: wrappingCheckBox.checked ? Constants.accent : Constants.secondaryText
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: wrappingCheckBox.checked
            text: "✓"
            font.pixelSize: 15
            font.bold: true
            color: Constants.accentText
            Accessible.ignored: true
        }
    }
    contentItem: Label {
        textFormat: Text.PlainText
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
