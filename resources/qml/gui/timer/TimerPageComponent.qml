pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import VisualTimer
import "qrc:/qml/common/logic/Timer.mjs" as TimerLogic

// The visual timer: a shrinking coloured area, with its controls.
PageComponent {
    id: timerPage

    property string presetLabel: ""
    property int presetMinutes: 0
    property int selectedMinutes: TimerLogic.selectedMinutes(presetMinutes, Constants.gs("timer/last_minutes", 5))
    property bool showNumbers: Constants.gsBool("timer/show_numbers", true)
    readonly property var presets: [1, 2, 5, 10, 15, 20, 30, 45, 60]
    readonly property real dialFraction: VisualTimer.active ? VisualTimer.fraction : (VisualTimer.finished ? 0 : 1)
    readonly property string timeText: VisualTimer.active ? VisualTimer.format(VisualTimer.remaining)
                                                          : VisualTimer.format(selectedMinutes * 60)

    objectName: "timerPage"
    headline: qsTr("Visual timer")

    function presetName(minutes) {
        return minutes < 60 ? qsTr("%1 min").arg(minutes) : qsTr("%1 h").arg(minutes / 60)
    }

    function startTimer() {
        if (VisualTimer.start(selectedMinutes * 60, labelField.text.trim()))
            Constants.ss("timer/last_minutes", selectedMinutes)
    }

    Component.onCompleted: labelField.text = presetLabel !== "" && !VisualTimer.active ? presetLabel : VisualTimer.label
    // After a change that could not be stored, the page shows what is stored.
    onReload: {
        showNumbers = Constants.gsBool("timer/show_numbers", true)
        numbersBox.checked = showNumbers
        if (VisualTimer.active && labelField.text.trim() !== VisualTimer.label)
            labelField.text = VisualTimer.label
    }

    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(timerPage.availableWidth, 300)
        Layout.preferredHeight: Layout.preferredWidth
        Accessible.role: Accessible.Graphic
        Accessible.name: VisualTimer.active ? qsTr("%1 remaining").arg(VisualTimer.format(VisualTimer.remaining))
                                            : qsTr("Timer not running")

        TimerDial {
            anchors.fill: parent
            fraction: timerPage.dialFraction
        }
        Column {
            anchors.centerIn: parent
            Label {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                visible: VisualTimer.finished || timerPage.showNumbers
                text: VisualTimer.finished ? "✓" : timerPage.timeText
                font: Constants.styleHuge
                color: Constants.text
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                visible: VisualTimer.paused
                text: qsTr("Paused")
                font: Constants.styleSmall
                color: Constants.secondaryText
                Accessible.ignored: true
            }
        }
    }

    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: VisualTimer.finished
        text: VisualTimer.label !== "" ? qsTr("The time is up: %1").arg(VisualTimer.label) : qsTr("The time is up.")
        font: Constants.styleSubHeadline
        color: Constants.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Flow {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        AppButton {
            visible: !VisualTimer.active
            primary: true
            text: qsTr("Start")
            onClicked: timerPage.startTimer()
        }
        AppButton {
            visible: VisualTimer.running
            primary: true
            text: qsTr("Pause")
            onClicked: VisualTimer.pause()
        }
        AppButton {
            visible: VisualTimer.paused
            primary: true
            text: qsTr("Continue")
            onClicked: VisualTimer.resume()
        }
        AppButton {
            visible: VisualTimer.active
            text: qsTr("+1 min")
            onClicked: VisualTimer.addMinutes(1)
        }
        AppButton {
            visible: VisualTimer.active || VisualTimer.finished
            flat: true
            text: qsTr("Stop")
            onClicked: VisualTimer.stop()
        }
    }

    SectionLabel {
        textFormat: Text.PlainText
        visible: !VisualTimer.active
        text: qsTr("Duration")
    }
    Flow {
        visible: !VisualTimer.active
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: timerPage.presets
            delegate: AppButton {
                required property int modelData
                text: timerPage.presetName(modelData)
                primary: modelData === timerPage.selectedMinutes
                Accessible.checkable: true
                Accessible.checked: primary
                onClicked: timerPage.selectedMinutes = modelData
            }
        }
    }

    SectionLabel { text: qsTr("What is the time for?") }
    AppTextField {
        id: labelField
        Layout.fillWidth: true
        placeholderText: qsTr("E.g. break, getting ready, homework")
        font: Constants.styleText
        Accessible.name: qsTr("What is the time for?")
        onTextEdited: if (VisualTimer.active) VisualTimer.setLabel(text.trim())
    }
    WrappingCheckBox {
        id: numbersBox
        text: qsTr("Show the remaining time as numbers")
        checked: timerPage.showNumbers
        onCheckedChanged: {
            if (checked === timerPage.showNumbers)
                return
            timerPage.showNumbers = checked
            Constants.ss("timer/show_numbers", checked)
        }
    }
    TextBlock {
        textFormat: Text.PlainText
        text: Constants.isDesktop
              ? qsTr("The colored area gets smaller until the time is up. Tovelin shows a message when the time is up.")
              : qsTr("The colored area gets smaller until the time is up. You also get a message when the app is closed.")
        color: Constants.secondaryText
        font: Constants.styleSmall
    }
}
