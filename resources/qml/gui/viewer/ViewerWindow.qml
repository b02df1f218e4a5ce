import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "." as Gui

// The read-only window over a data export file: the password first, then an
// overview of what the file holds and one page per section.
ThemedWindow {
    id: viewerWindow

    width: 360
    height: 520
    minimumWidth: 320
    minimumHeight: 400
    visible: true
    title: qsTr("Tovelin Viewer") + " – " + viewerLibrary.fileName

    // The sizes and the display settings, as the program's own window loads them.
    Component.onCompleted: Constants.init()

    function pushPage(name, properties) {
        const values = Object.assign({ stackView: stackView }, properties || {})
        return stackView.push("qrc:/qml/gui/" + name + ".qml", values)
    }

    // The password page hands over what the file holds.
    function showContents(payload, incomplete) {
        stackView.replace(null, "qrc:/qml/gui/ViewerOverviewPage.qml",
                          { stackView: stackView, window: viewerWindow, payload: payload, incomplete: incomplete })
    }

    header: Gui.ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8
            RoundToolButton {
                visible: stackView.depth > 1
                content: "qrc:/images/icons/back.svg"
                onClicked: stackView.pop()
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: stackView.currentItem ? stackView.currentItem.headline : ""
                font: Constants.styleTitle
                color: Constants.text
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }

    StackView {
        id: stackView
        anchors.fill: parent
        focus: true
        Component.onCompleted: push("qrc:/qml/gui/ViewerPasswordPage.qml", { stackView: stackView, window: viewerWindow })
    }

    Shortcut {
        sequences: [StandardKey.Back, "Escape"]
        enabled: stackView.depth > 1
        onActivated: stackView.pop()
    }
}
