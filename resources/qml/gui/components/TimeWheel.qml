pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Constants

// One wrapping wheel of two-digit values; the centred one is larger.
Tumbler {
    id: timeWheel

    property string name: ""
    signal chosen(int value)

    implicitWidth: 60
    implicitHeight: 120
    visibleItemCount: 3
    wrap: true
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.SpinBox
    Accessible.name: name + ": " + Constants.prependTimeZero(currentIndex)
    Accessible.onIncreaseAction: step(1)
    Accessible.onDecreaseAction: step(-1)

    function step(delta) {
        currentIndex = (currentIndex + delta + count) % count
        chosen(currentIndex)
    }

    // Keys turn the wheel; the page hears of it like of a swipe.
    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)
    onMovingChanged: if (!moving) chosen(currentIndex)

    background: Rectangle {
        color: Constants.card
        radius: Constants.smallRadius
        border.width: Constants.cardBorderWidth
        border.color: Constants.cardBorder
        FocusFrame { control: timeWheel; radius_: Constants.smallRadius }
    }

    delegate: Label {
        textFormat: Text.PlainText
        id: wheelLabel
        required property int index
        text: Constants.prependTimeZero(index)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pointSize: Math.abs(Tumbler.displacement) < 0.5 ? Constants.styleHeadline.pointSize : Constants.styleText.pointSize
        font.bold: Math.abs(Tumbler.displacement) < 0.5
        color: Constants.text
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (timeWheel.visibleItemCount / 2 + 0.5)
        Accessible.ignored: true
        TapHandler {
            onTapped: {
                timeWheel.currentIndex = wheelLabel.index
                timeWheel.chosen(wheelLabel.index)
            }
        }
    }
}
