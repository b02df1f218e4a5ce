import QtQuick
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Content.mjs" as Content

// The plain text of one licence file of the resources.
PageComponent {
    id: licensePage

    property string loadFile: ""
    property string licenseText: ""

    headline: qsTr("License")
    textPage: true
    Component.onCompleted: {
        const text = loadFile === "" ? "" : databaseLibrary.loadFile(loadFile)
        licenseText = Content.usable(text) ? text : ""
    }

    TextBlock {
        objectName: "licenseText"
        visible: licensePage.licenseText !== ""
        textFormat: Text.PlainText
        text: licensePage.licenseText
    }
    TextLinks {
        visible: licensePage.licenseText !== "" && links.length > 0
        text: licensePage.licenseText
    }
    TextBlock {
        objectName: "missingText"
        visible: licensePage.licenseText === ""
        color: Constants.secondaryText
        text: qsTr("This text is not available.")
    }
}
