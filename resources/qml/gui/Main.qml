import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window

    required property var builtInStyles

    title: qsTr("Tovelin")
    width: 360
    height: 520
    minimumWidth: 360
    minimumHeight: 520
    visible: true
}
