import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A paragraph that wraps at the page's width.
Label {
    textFormat: Text.PlainText
    Layout.fillWidth: true
    font: Constants.styleText
    color: Constants.text
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.StaticText
}
