import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A text area for the user's own words about themselves. It reports only what
// the user typed: text set by the page while the area is not focused stays quiet.
// The hint wraps, because its examples are the help the empty area gives.
AppTextArea {
    id: profileTextArea

    property int minimumHeight: 64
    property string hint: ""
    signal edited(string text)

    Layout.fillWidth: true
    Layout.minimumHeight: Math.max(minimumHeight, hintLabel.implicitHeight + topPadding + bottomPadding)
    font: Constants.styleText
    color: Constants.text
    wrapMode: TextEdit.Wrap
    Accessible.description: hint
    onTextChanged: if (activeFocus) edited(text)
    background: Rectangle {
        color: Constants.card
        radius: Constants.smallRadius
        border.width: Constants.cardBorderWidth + (profileTextArea.activeFocus ? 1 : 0)
        border.color: profileTextArea.activeFocus ? Constants.focus : Constants.controlBorder
    }
    // Tab leaves the area instead of typing a tab character.
    Keys.onTabPressed: (event) => { nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason); event.accepted = true }
    Keys.onBacktabPressed: (event) => { nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason); event.accepted = true }

    Text {
        id: hintLabel
        x: profileTextArea.leftPadding
        y: profileTextArea.topPadding
        width: profileTextArea.width - profileTextArea.leftPadding - profileTextArea.rightPadding
        visible: profileTextArea.length === 0 && profileTextArea.preeditText === ""
        text: profileTextArea.hint
        font: profileTextArea.font
        color: Constants.secondaryText
        wrapMode: Text.WordWrap
        Accessible.ignored: true
    }
}
