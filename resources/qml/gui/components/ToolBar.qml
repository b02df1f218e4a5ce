import QtQuick
import QtQuick.Controls as Controls
import Constants

// The header bar, in the header colour. Under the Material style the window's
// MaterialColors give it the foreground for that colour.
Controls.ToolBar {
    // Room above and below the title and the round buttons.
    topPadding: 6
    bottomPadding: 6
    background: Rectangle { color: Constants.headerColor }
}
