import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls.Material as M
import Constants

// The header bar. Under the Material style the foreground is set for the
// header colour, which the window paints behind the bar.
Controls.ToolBar {
    // Room above and below the title and the round buttons.
    topPadding: 6
    bottomPadding: 6
    M.Material.foreground: Constants.text
    M.Material.background: Constants.headerColor
    background: Rectangle { color: Constants.headerColor }
}
