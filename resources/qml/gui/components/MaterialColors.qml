import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as M
import Constants

// The person's palette for the Material style's own colours: the window's
// theme and accent, and the header bar's. Built only under that style, since
// importing Material costs every other style its plugin at each start.
QtObject {
    required property ApplicationWindow window

    Component.onCompleted: {
        window.M.Material.theme = Qt.binding(function() { return Constants.isDark ? M.Material.Dark : M.Material.Light })
        window.M.Material.accent = Qt.binding(function() { return Constants.accent })
        window.M.Material.background = Qt.binding(function() { return Constants.background })
        window.M.Material.foreground = Qt.binding(function() { return Constants.text })
        if (window.header === null)
            return
        // The foreground suits the header colour, which the window paints behind the bar.
        window.header.M.Material.foreground = Qt.binding(function() { return Constants.text })
        window.header.M.Material.background = Qt.binding(function() { return Constants.headerColor })
    }
}
