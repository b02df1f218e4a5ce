import QtQuick
import QtQuick.Controls
// Named, so that the window and its controls stay those of the chosen style.
import QtQuick.Controls.Material as M
import Constants

// A top-level window in the person's palette and text size: the program's own
// window and the viewer's. The style's controls take their colours from here.
ApplicationWindow {
    color: Constants.background
    font: Constants.styleText

    palette.window: Constants.background
    palette.windowText: Constants.text
    palette.base: Constants.card
    palette.alternateBase: Constants.cardPressed
    palette.text: Constants.text
    palette.button: Constants.card
    palette.buttonText: Constants.text
    palette.highlight: Constants.accent
    palette.highlightedText: Constants.accentText
    palette.placeholderText: Constants.secondaryText
    palette.toolTipBase: Constants.card
    palette.toolTipText: Constants.text
    palette.light: Constants.card
    palette.midlight: Constants.cardPressed
    palette.mid: Constants.separator
    palette.dark: Constants.secondaryText

    M.Material.theme: Constants.isDark ? M.Material.Dark : M.Material.Light
    M.Material.accent: Constants.accent
    M.Material.background: Constants.background
    M.Material.foreground: Constants.text
}
