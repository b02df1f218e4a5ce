pragma Singleton
import QtQuick

// Shared values of the user interface.
QtObject {
    readonly property string dyslexicFontFamily: "OpenDyslexic"
}
