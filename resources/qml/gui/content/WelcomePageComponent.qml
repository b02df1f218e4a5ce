import QtQuick
import QtQuick.Layouts
import Constants

// What is new in the running version; shown after an update until unticked.
PageComponent {
    id: welcomePage

    property string version: applicationVersion
    property string welcomeText: ""
    property bool showOnStartup: true

    headline: qsTr("Welcome")
    textPage: true
    Component.onCompleted: welcomeText = Constants.loadWelcomeText(version)
    onReload: showOnStartup = Constants.g("show.welcome_page", "1") === "1"

    RichTextBlock {
        objectName: "welcomeText"
        html: welcomePage.welcomeText
    }
    TextLinks { text: welcomePage.welcomeText }
    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 8
        implicitHeight: 1
        color: Constants.separator
    }
    WrappingCheckBox {
        objectName: "welcomeCheckBox"
        text: qsTr("Show this page on startup")
        checked: welcomePage.showOnStartup
        onCheckedChanged: {
            if (checked === welcomePage.showOnStartup)
                return
            welcomePage.showOnStartup = checked
            Constants.s("show.welcome_page", checked ? "1" : "0")
        }
    }
}
