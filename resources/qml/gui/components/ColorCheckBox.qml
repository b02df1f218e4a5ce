import QtQuick
import QtQuick.Controls
import Constants

// A check box drawn in the colour of a chart series.
CheckBox {
    id: colorCheckBox

    property color seriesColor: Constants.accent

    font: Constants.styleSmall
    Accessible.name: text
    indicator: Rectangle {
        x: colorCheckBox.leftPadding
        y: (colorCheckBox.height - height) / 2
        implicitWidth: 20
        implicitHeight: 20
        radius: 4
        color: colorCheckBox.checked ? colorCheckBox.seriesColor : "transparent"
        border.width: 2
        border.color: colorCheckBox.seriesColor
        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: colorCheckBox.checked
            text: "✓"
            color: Constants.card
            font.bold: true
            Accessible.ignored: true
        }
    }
    contentItem: Label {
        textFormat: Text.PlainText
        leftPadding: colorCheckBox.indicator.width + colorCheckBox.spacing
        text: colorCheckBox.text
        font: colorCheckBox.font
        color: Constants.text
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    FocusFrame { control: colorCheckBox; radius_: 4 }
}
