pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Content.mjs" as Content

// Name, version, the web site and the licences of everything the program
// carries or uses, down to each picture.
PageComponent {
    id: aboutPage

    readonly property var window: ApplicationWindow.window
    readonly property string licenseFolder: ":/system/license/"
    readonly property var licenses: [
        { title: qsTr("Imprint"), file: "Imprint.txt" },
        { title: qsTr("Qt (open source licence, LGPL)"), file: "LGPL.txt" },
        { title: "LGPL", file: "LGPL.txt" },
        { title: "Apache", file: "Apache.txt" },
        { title: "CC Attribution", file: "CC_Attribution.txt" },
        { title: "CC0", file: "CC0.txt" },
        { title: "MIT", file: "MIT.txt" },
        { title: qsTr("Public Domain (PD)"), file: "PD.txt" },
        // Debian's OpenDyslexic is under CC BY 3.0 on Bitstream Vera; its own copyright file says so.
        { title: qsTr("OpenDyslexic (CC Attribution, Bitstream Vera)"), file: "OpenDyslexic-License.txt" },
        { title: qsTr("Noto Color Emoji (SIL Open Font License)"), file: "OFL.txt" }
    ]
    property var iconCredits: []

    headline: qsTr("About")
    Component.onCompleted: iconCredits = Content.iconCredits(databaseLibrary.loadFile(licenseFolder + "Icons.txt"),
                                                             websiteAddress)

    function openLicense(file) {
        window.pushPage("LicensePageComponent", { loadFile: licenseFolder + file })
    }

    Label {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        text: "Tovelin"
        font: Constants.styleTitle
        color: Constants.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Image {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 150
        Layout.preferredHeight: 150
        sourceSize.width: 150
        sourceSize.height: 150
        fillMode: Image.PreserveAspectFit
        source: "qrc:/images/system/Icon.png"
        Accessible.ignored: true
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 6
        Label { text: qsTr("Version"); font: Constants.styleDescription; color: Constants.text }
        Label { objectName: "versionLabel"; text: applicationVersion; font: Constants.styleText; color: Constants.text }
    }

    SectionLabel { text: qsTr("Links") }
    MenuRow {
        symbol: "🌐"
        builtInSymbol: true
        title: qsTr("Website")
        subtitle: websiteAddress
        onClicked: Qt.openUrlExternally(websiteAddress)
    }

    SectionLabel { text: qsTr("Used licences") }
    Repeater {
        model: aboutPage.licenses
        delegate: MenuRow {
            required property var modelData
            symbol: "📄"
            builtInSymbol: true
            title: modelData.title
            onClicked: aboutPage.openLicense(modelData.file)
        }
    }

    SectionLabel { text: qsTr("Icons") }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: aboutPage.iconCredits
            delegate: ImageLicenseElementComponent {
                required property var modelData
                required property int index
                credit: modelData
                firstInSection: index === 0
                lastInSection: index === aboutPage.iconCredits.length - 1
            }
        }
    }
}
