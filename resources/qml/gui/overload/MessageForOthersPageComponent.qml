pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// One card in large letters, to show to someone or have read aloud.
PageComponent {
    id: messagePage

    property string message: ""
    property string symbol: ""
    readonly property string shownMessage: message.trim() !== "" ? message
        : qsTr("I am overwhelmed right now and can't talk well. Please give me some quiet and time. I will get back to you.")

    objectName: "messagePage"
    headline: qsTr("Message")
    background: Rectangle { color: Constants.card }

    function toggleSpeech() {
        if (speechLibrary.speaking)
            speechLibrary.stop()
        else
            speechLibrary.say(shownMessage)
    }

    StackView.onDeactivating: speechLibrary.stop()
    Component.onDestruction: speechLibrary.stop()

    Label {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        visible: messagePage.symbol !== ""
        text: messagePage.symbol
        font.pointSize: 72
        Accessible.ignored: true
    }
    Label {
        objectName: "messageText"
        Layout.fillWidth: true
        text: messagePage.shownMessage
        font: Constants.styleHuge
        lineHeight: 1.2
        color: Constants.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // Below the page, so a long message never pushes it out of reach.
    footer: Pane {
        visible: speechLibrary.available
        padding: 12
        background: Rectangle { color: Constants.card }
        AppButton {
            objectName: "readAloud"
            anchors.horizontalCenter: parent.horizontalCenter
            primary: !speechLibrary.speaking
            text: speechLibrary.speaking ? "⏹  " + qsTr("Stop") : "🔊  " + qsTr("Read aloud")
            Accessible.name: speechLibrary.speaking ? qsTr("Stop reading aloud") : qsTr("Read the message aloud")
            onClicked: messagePage.toggleSpeech()
        }
    }
}
