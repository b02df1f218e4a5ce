import QtQuick
import Constants

// A one-colour picture drawn in the text colour of the theme (or another colour).
Image {
    id: tintedIcon

    property url iconSource
    property color color: Constants.text
    readonly property string path: String(iconSource).replace("qrc:/images/", "")

    width: 24
    height: 24
    sourceSize: Qt.size(Math.ceil(width * Screen.devicePixelRatio), Math.ceil(height * Screen.devicePixelRatio))
    fillMode: Image.PreserveAspectFit
    source: path === "" ? "" : "image://tinted/" + String(color).substring(1, 7) + "/" + path
    Accessible.ignored: true
}
