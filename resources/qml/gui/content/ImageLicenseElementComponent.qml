import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants

// One picture of the program with its licence, author and address; a tap
// opens the address.
ListElementComponent {
    id: imageLicense

    required property var credit

    spokenText: qsTr("Icon: %1, License: %2, Author: %3, URL: %4")
                .arg(credit.name).arg(credit.license).arg(credit.author).arg(credit.url)
    onExecute: Qt.openUrlExternally(credit.url)

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 8
        rowSpacing: 2
        Label { text: qsTr("Icon:"); font: Constants.styleSmall; color: Constants.secondaryText; Accessible.ignored: true }
        Image {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            sourceSize.width: 20
            sourceSize.height: 20
            fillMode: Image.PreserveAspectFit
            source: imageLicense.credit.source
            Accessible.ignored: true
        }
        Label { text: qsTr("License:"); font: Constants.styleSmall; color: Constants.secondaryText; Accessible.ignored: true }
        Label { Layout.fillWidth: true; text: imageLicense.credit.license; font: Constants.styleSmall; color: Constants.text; wrapMode: Text.WrapAnywhere; Accessible.ignored: true }
        Label { text: qsTr("Author:"); font: Constants.styleSmall; color: Constants.secondaryText; Accessible.ignored: true }
        Label { Layout.fillWidth: true; text: imageLicense.credit.author; font: Constants.styleSmall; color: Constants.text; wrapMode: Text.WrapAnywhere; Accessible.ignored: true }
        Label { text: qsTr("URL:"); font: Constants.styleSmall; color: Constants.secondaryText; Accessible.ignored: true }
        Label { Layout.fillWidth: true; text: imageLicense.credit.url; font: Constants.styleSmall; color: Constants.accent; wrapMode: Text.WrapAnywhere; Accessible.ignored: true }
    }
}
