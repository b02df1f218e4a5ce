import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// One trigger's intensity: its translated name, a slider in whole steps and the value.
ColumnLayout {
    id: imageSlider

    required property int from
    required property int to
    required property int value
    required property string name

    signal changed(string name, int value)

    Layout.fillWidth: true
    spacing: 2

    Label {
        Layout.fillWidth: true
        text: Constants.t(imageSlider.name)
        font: Constants.styleDescription
        color: Constants.text
        elide: Text.ElideRight
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        AppSlider {
            id: slider
            Layout.fillWidth: true
            from: imageSlider.from
            to: imageSlider.to
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: imageSlider.value
            Accessible.name: Constants.t(imageSlider.name)
            // Screen readers set the value without moved(): follow the value itself.
            onValueChanged: {
                const stepped = Math.round(value)
                if (stepped !== imageSlider.value)
                    imageSlider.changed(imageSlider.name, stepped)
            }
            FocusFrame { radius_: 8 }
        }
        Label {
            Layout.minimumWidth: 24
            horizontalAlignment: Text.AlignRight
            text: imageSlider.value
            font: Constants.styleDescription
            color: Constants.text
            Accessible.ignored: true
        }
    }
}
