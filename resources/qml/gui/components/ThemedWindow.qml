import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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

    Material.theme: Constants.isDark ? Material.Dark : Material.Light
    Material.accent: Constants.accent
    Material.background: Constants.background
    Material.foreground: Constants.text
}
