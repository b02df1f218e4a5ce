pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Overload.mjs" as Overload

// A calm page for the moment it is all too much: breathing, what helps, the cards.
PageComponent {
    id: overloadPage

    property bool breathing: false
    property bool startBreathing: false
    property bool emergencyMode: false
    property bool inhale: true
    property int secondsLeft: Overload.inhaleSeconds
    readonly property int inhaleSeconds: Overload.inhaleSeconds
    readonly property int exhaleSeconds: Overload.exhaleSeconds
    readonly property real circleScale: Overload.circleScale(breathing, inhale, Constants.reduceMotion,
                                                             Overload.textFitScale(circle.diameter, phaseColumnWidth,
                                                                                   phaseColumnHeight))
    // The widest phase words and the counter, so the circle never shrinks below them.
    readonly property real phaseColumnWidth: Math.max(inMetrics.width, outMetrics.width, secondsMetrics.width,
                                                    phaseLabel.implicitWidth)
    readonly property real phaseColumnHeight: inMetrics.tightBoundingRect.height + 4 + secondsMetrics.tightBoundingRect.height
    TextMetrics {
        id: inMetrics
        font: Constants.styleHeadline
        text: qsTr("Breathe in")
    }
    TextMetrics {
        id: outMetrics
        font: Constants.styleHeadline
        text: qsTr("Breathe out")
    }
    TextMetrics {
        id: secondsMetrics
        font: Constants.styleHuge
        text: "6"
    }
    readonly property string phaseText: !breathing ? qsTr("Breathe") : (inhale ? qsTr("Breathe in") : qsTr("Breathe out"))
    property var strategies: []

    objectName: "overloadPage"
    headline: qsTr("Pause")
    background: Rectangle { color: Constants.calm }

    function readStrategies() {
        strategies = Constants.parseJson(databaseLibrary.getStrategies(), [])
    }

    function toggleBreathing() {
        breathing = !breathing
    }

    function advance() {
        const next = Overload.tick({ inhale: inhale, secondsLeft: secondsLeft })
        inhale = next.inhale
        secondsLeft = next.secondsLeft
    }

    function openPage(name, properties) {
        properties.stackView = stackView
        return stackView.push("qrc:/qml/gui/" + name + ".qml", properties)
    }

    onBreathingChanged: {
        const start = Overload.resetPhase()
        inhale = start.inhale
        secondsLeft = start.secondsLeft
    }
    onReload: {
        readStrategies()
        if (startBreathing) {
            startBreathing = false
            breathing = true
        }
    }
    Component.onCompleted: readStrategies()
    StackView.onDeactivating: breathing = false

    Timer {
        interval: 1000
        repeat: true
        running: overloadPage.breathing
        onTriggered: overloadPage.advance()
    }

    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: qsTr("You are allowed to take a break. Nothing has to happen right now.")
        font: Constants.styleSubHeadline
        color: Constants.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    AbstractButton {
        id: circle
        objectName: "breathingCircle"
        readonly property real diameter: Overload.circleWidth(overloadPage.availableWidth, phaseLabel.implicitWidth)
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: diameter
        Layout.preferredHeight: diameter
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        // The button below starts and stops too; the circle is named for what
        // it is, and the phase words, drawn only, are heard here.
        Accessible.name: qsTr("Breathing circle")
        Accessible.description: overloadPage.breathing ? overloadPage.phaseText : qsTr("Press to start the breathing exercise")
        Accessible.onPressAction: overloadPage.toggleBreathing()
        Keys.onReturnPressed: overloadPage.toggleBreathing()
        Keys.onEnterPressed: overloadPage.toggleBreathing()
        onClicked: overloadPage.toggleBreathing()

        background: Item {
            Rectangle {
                objectName: "breathingShape"
                anchors.fill: parent
                radius: width / 2
                color: Constants.card
                border.width: 4
                border.color: Constants.accent
                scale: overloadPage.circleScale
                Behavior on scale {
                    id: scaleBehavior
                    enabled: !Constants.reduceMotion
                    NumberAnimation {
                        // The whole phase long: in over four seconds, out over six.
                        duration: scaleBehavior.targetValue >= 1.0 ? overloadPage.inhaleSeconds * 1000
                                  : (scaleBehavior.targetValue < 0.6 ? overloadPage.exhaleSeconds * 1000 : 600)
                        easing.type: Easing.InOutSine
                    }
                }
            }
            FocusFrame { control: circle; radius_: width / 2 }
        }
        contentItem: Item {
            Column {
                anchors.centerIn: parent
                spacing: 4
                Label {
                    textFormat: Text.PlainText
                    id: phaseLabel
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: overloadPage.phaseText
                    font: Constants.styleHeadline
                    color: Constants.text
                    Accessible.ignored: true
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "breathingSeconds"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: overloadPage.breathing
                    text: overloadPage.secondsLeft
                    font: Constants.styleHuge
                    color: Constants.text
                    Accessible.ignored: true
                }
            }
        }
    }

    AppButton {
        Layout.alignment: Qt.AlignHCenter
        primary: true
        text: overloadPage.breathing ? qsTr("Stop") : qsTr("Start breathing exercise")
        Accessible.name: overloadPage.breathing ? qsTr("Stop breathing exercise") : text
        onClicked: overloadPage.toggleBreathing()
    }

    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: qsTr("Breathe in for %1 seconds, breathe out for %2 seconds. Breathing out longer can calm you down.")
              .arg(overloadPage.inhaleSeconds).arg(overloadPage.exhaleSeconds)
        font: Constants.styleText
        color: Constants.secondaryText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Card {
        Layout.fillWidth: true
        Layout.topMargin: 8

        RowLayout {
            Layout.fillWidth: true
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("What helps me")
                font: Constants.styleSection
                color: Constants.text
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
            }
            AppButton {
                objectName: "editStrategies"
                visible: !overloadPage.emergencyMode
                flat: true
                text: qsTr("Edit")
                Accessible.name: qsTr("Edit what helps me")
                onClicked: overloadPage.openPage("OverloadSettingsPageComponent", {})
            }
        }
        Repeater {
            model: overloadPage.strategies
            delegate: Label {
                textFormat: Text.PlainText
                required property var modelData
                Layout.fillWidth: true
                text: "• " + Constants.t(modelData.text)
                font: Constants.styleSubHeadline
                color: Constants.text
                wrapMode: Text.Wrap
            }
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: overloadPage.strategies.length === 0
            text: qsTr("You have not entered anything yet.")
            font: Constants.styleText
            color: Constants.secondaryText
            wrapMode: Text.WordWrap
        }
    }

    AppButton {
        objectName: "openCards"
        Layout.alignment: Qt.AlignHCenter
        text: "💬  " + qsTr("Communication cards")
        Accessible.name: qsTr("Communication cards")
        onClicked: overloadPage.openPage("CommunicationCardsPageComponent", { emergencyMode: overloadPage.emergencyMode })
    }
}
