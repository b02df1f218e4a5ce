import QtQuick
import Qt5Compat.GraphicalEffects
import Constants

// A one-colour picture drawn in the text colour of the theme (or another colour).
Item {
    id: tintedIcon

    property url source
    property color color: Constants.text

    implicitWidth: 24
    implicitHeight: 24

    Image {
        id: picture
        anchors.fill: parent
        source: tintedIcon.source
        sourceSize: Qt.size(tintedIcon.width * 2, tintedIcon.height * 2)
        fillMode: Image.PreserveAspectFit
        visible: false
    }
    ColorOverlay {
        anchors.fill: picture
        source: picture
        color: tintedIcon.color
    }
}
