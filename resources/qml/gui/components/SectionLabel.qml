import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// A section heading inside a page.
Label {
    Layout.fillWidth: true
    Layout.topMargin: 14
    font: Constants.styleSection
    color: Constants.text
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.Heading
}
