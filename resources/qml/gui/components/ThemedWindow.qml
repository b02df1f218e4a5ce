import QtQuick
import QtQuick.Controls
import Constants

// A top-level window in the person's palette and text size: the program's own
// window and the viewer's. The style's controls take their colours from here.
ApplicationWindow {
    id: themedWindow

    // The Controls style in use; the start-up passes it in.
    property string controlsStyle: ""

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

    Loader {
        Component.onCompleted: {
            if (themedWindow.controlsStyle === "Material")
                setSource("qrc:/qml/gui/MaterialColors.qml", { window: themedWindow })
        }
    }
}
