import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A percentage from 0 to 100 in steps of 10, with its name and value.
ColumnLayout {
    id: percentSlider

    property string label
    property int value: 0
    signal chosen(int value)

    Layout.fillWidth: true
    spacing: 2

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: percentSlider.label
            font: Constants.styleDescription
            color: Constants.text
        }
        Label {
            text: percentSlider.value + "%"
            font: Constants.styleText
            color: Constants.text
            Accessible.ignored: true
        }
    }
    AppSlider {
        Layout.fillWidth: true
        from: 0
        to: 100
        stepSize: 10
        snapMode: Slider.SnapAlways
        value: percentSlider.value
        Accessible.name: percentSlider.label
        // Screen readers change the value without moved(); listen to the value.
        onValueChanged: {
            const stepped = Math.round(value / 10) * 10
            if (stepped !== percentSlider.value)
                percentSlider.chosen(stepped)
        }
        FocusFrame { radius_: 8 }
    }
}
