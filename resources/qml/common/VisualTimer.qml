pragma Singleton
import QtQuick

// State of the visual timer, shared by every page that shows it.
QtObject {
    property bool running: false
}
