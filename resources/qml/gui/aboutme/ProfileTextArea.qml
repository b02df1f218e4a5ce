import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A text area for the user's own words about themselves. It reports only what
// the user typed: text set by the page while the area is not focused stays quiet.
TextArea {
    id: profileTextArea

    property int minimumHeight: 64
    signal edited(string text)

    Layout.fillWidth: true
    Layout.minimumHeight: minimumHeight
    font: Constants.styleText
    color: Constants.text
    placeholderTextColor: Constants.secondaryText
    wrapMode: TextEdit.Wrap
    onTextChanged: if (activeFocus) edited(text)
    background: Rectangle {
        color: Constants.card
        radius: Constants.smallRadius
        border.width: Constants.cardBorderWidth
        border.color: profileTextArea.activeFocus ? Constants.focus : Constants.cardBorder
    }
    // Tab leaves the area instead of typing a tab character.
    Keys.onTabPressed: (event) => { nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason); event.accepted = true }
    Keys.onBacktabPressed: (event) => { nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason); event.accepted = true }
}
