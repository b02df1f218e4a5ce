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

    function handleAction(action) {
        if (action === "")
            return
        window.show()
        window.raise()
        window.requestActivate()
    }

    Connections {
        target: quickActionLibrary
        function onActionRequested() { window.handleAction(quickActionLibrary.takePendingAction()) }
    }

    Component.onCompleted: Qt.callLater(function() { window.handleAction(quickActionLibrary.takePendingAction()) })
}
