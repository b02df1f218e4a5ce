import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// One extra scale of a check-in: a value from 0 to 10, or yes and no.
ColumnLayout {
    id: scaleInput

    property string label
    property bool yesNo: false
    property int current: 0
    signal chosen(int value)

    Layout.fillWidth: true
    spacing: 2

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: scaleInput.label
            font: Constants.styleDescription
            color: Constants.text
            wrapMode: Text.WordWrap
        }
        Label {
            visible: !scaleInput.yesNo
            text: scaleInput.current + " / 10"
            font: Constants.styleText
            color: Constants.text
            Accessible.ignored: true
        }
    }
    AppSlider {
        visible: !scaleInput.yesNo
        Layout.fillWidth: true
        from: 0
        to: 10
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: scaleInput.current
        Accessible.name: scaleInput.label
        onValueChanged: {
            const stepped = Math.round(value)
            if (!scaleInput.yesNo && stepped !== scaleInput.current)
                scaleInput.chosen(stepped)
        }
        FocusFrame { radius_: 8 }
    }
    WrappingCheckBox {
        visible: scaleInput.yesNo
        text: qsTr("yes")
        checked: scaleInput.current === 1
        Accessible.name: scaleInput.label + ": " + qsTr("yes")
        onCheckedChanged: if (scaleInput.yesNo && (checked ? 1 : 0) !== scaleInput.current) scaleInput.chosen(checked ? 1 : 0)
    }
}
