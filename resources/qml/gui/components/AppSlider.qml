import QtQuick
import QtQuick.Controls
import Constants

// A slider whose track and knob read in every palette: the chosen part in the
// accent colour, the rest in the edge colour, the knob filled.
Slider {
    id: appSlider
    background: Rectangle {
        objectName: "sliderTrack"
        x: appSlider.leftPadding
        y: appSlider.topPadding + (appSlider.availableHeight - height) / 2
        implicitWidth: 200
        implicitHeight: 4
        width: appSlider.availableWidth
        height: implicitHeight
        radius: 2
        color: Constants.controlBorder
        Rectangle {
            width: appSlider.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Constants.accent
        }
    }
    handle: Rectangle {
        objectName: "sliderKnob"
        x: appSlider.leftPadding + appSlider.visualPosition * (appSlider.availableWidth - width)
        y: appSlider.topPadding + (appSlider.availableHeight - height) / 2
        implicitWidth: 22
        implicitHeight: 22
        radius: 11
        color: Constants.accent
        border.width: appSlider.visualFocus ? 3 : 2
        border.color: appSlider.visualFocus ? Constants.focus : Constants.card
    }
}
