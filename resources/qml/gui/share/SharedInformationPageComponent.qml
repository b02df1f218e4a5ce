import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Share.mjs" as Share

// What someone shared with the user. The content is cleaned before it comes
// here; it is shown as rich text that has no links to follow and names no
// image, style sheet or page to load.
PageComponent {
    id: sharedPage

    property string html: ""

    objectName: "sharedInformationPage"
    headline: qsTr("Shared information")

    Card {
        Layout.fillWidth: true
        Text {
            id: shown
            objectName: "sharedContent"
            Layout.fillWidth: true
            text: sharedPage.html
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            font: Constants.styleText
            color: Constants.text
            Accessible.role: Accessible.StaticText
            Accessible.name: Share.spoken(shown.text)
        }
    }
}
