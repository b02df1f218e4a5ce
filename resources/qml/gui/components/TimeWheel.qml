pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Constants

// One wrapping wheel of two-digit values; the centred one is larger.
// Qt's Tumbler is a nameless filler to a screen reader, so the wheel itself
// is the spin box: `value` (with its bounds) is what assistive technology
// reads and sets, and the tumbler only draws it.
FocusScope {
    id: timeWheel

    property string name: ""
    property alias model: tumbler.model
    property alias currentIndex: tumbler.currentIndex
    readonly property int count: tumbler.count
    // Read and written through the accessibility interface.
    property int value: 0
    readonly property int minimumValue: 0
    readonly property int maximumValue: Math.max(0, count - 1)
    signal chosen(int value)

    implicitWidth: 60
    implicitHeight: 120
    activeFocusOnTab: true

    Accessible.role: Accessible.SpinBox
    Accessible.name: name
    Accessible.focusable: true
    Accessible.onIncreaseAction: step(1)
    Accessible.onDecreaseAction: step(-1)

    function wrapped(index) {
        return count > 0 ? ((index % count) + count) % count : 0
    }

    function step(delta) {
        choose(currentIndex + delta)
    }

    function choose(index) {
        const target = wrapped(index)
        if (target !== currentIndex)
            currentIndex = target
        value = target
        chosen(target)
    }

    onValueChanged: if (value !== currentIndex) choose(value)

    // Keys turn the wheel; the page hears of it like of a swipe.
    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)

    Tumbler {
        id: tumbler
        anchors.fill: parent
        visibleItemCount: 3
        wrap: true
        // Tumbler takes Tab focus whatever its focus policy; the wheel has it.
        focusPolicy: Qt.NoFocus
        activeFocusOnTab: false
        Accessible.ignored: true
        onCurrentIndexChanged: timeWheel.value = currentIndex
        onMovingChanged: if (!moving) timeWheel.choose(currentIndex)

        background: Rectangle {
            color: Constants.card
            radius: Constants.smallRadius
            border.width: Constants.cardBorderWidth
            border.color: Constants.cardBorder
            FocusFrame { control: timeWheel; radius_: Constants.smallRadius }
        }

        delegate: Label {
            id: wheelLabel
            textFormat: Text.PlainText
            required property int index
            // Read once the wheel has placed the item: one built in the background
            // has no parent at first, and Tumbler's attached values need one.
            readonly property real displacement: wheelLabel.parent !== null ? wheelLabel.Tumbler.displacement : 0
            text: Constants.prependTimeZero(index)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pointSize: Math.abs(displacement) < 0.5 ? Constants.styleHeadline.pointSize : Constants.styleText.pointSize
            font.bold: Math.abs(displacement) < 0.5
            color: Constants.text
            opacity: 1.0 - Math.abs(displacement) / (tumbler.visibleItemCount / 2 + 0.5)
            Accessible.ignored: true
            TapHandler {
                onTapped: timeWheel.choose(wheelLabel.index)
            }
        }
    }
}
