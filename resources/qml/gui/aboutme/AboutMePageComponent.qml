pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/AboutMe.mjs" as AboutMe

// A short self-description for school, work, doctors or new people, as a PDF.
PageComponent {
    id: aboutMePage

    property string name: ""
    // section key -> stored text
    property var texts: ({})
    property var sensoryLines: []
    property string createdPath: ""
    readonly property alias saveDialog: saveDialog
    readonly property alias failureDialog: failure
    // Replaced by tests, so that no viewer starts.
    property var openExternally: function(url) { return Qt.openUrlExternally(url) }

    objectName: "aboutMePage"
    headline: qsTr("About me")

    function readTexts() {
        name = Constants.g("aboutme.name", "")
        const read = {}
        for (const section of Constants.aboutMeSections)
            read[section.key] = Constants.g("aboutme." + section.key, "")
        texts = read
        sensoryLines = Constants.sensoryProfileLines()
    }

    function storeText(key, text) {
        Constants.s("aboutme." + key, text)
    }

    function insertStrategies() {
        const strategies = Constants.parseJson(databaseLibrary.getStrategies(), [])
        const lines = strategies.map(function(strategy) { return Constants.t(strategy.text) })
        const result = AboutMe.withStrategies(Constants.g("aboutme.helps", ""), lines)
        storeText("helps", result)
        // Everything typed is stored already; the page shows the stored state.
        readTexts()
    }

    function pdfSections() {
        const senses = includeSenses.checked ? { heading: qsTr("My senses"), text: sensoryLines.join("\n") } : null
        return AboutMe.pdfSections(Constants.aboutMeSections,
                                   function(key) { return Constants.g("aboutme." + key, "") }, senses)
    }

    function pdfTitle() {
        const trimmed = Constants.g("aboutme.name", "").trim()
        return trimmed === "" ? qsTr("About me") : qsTr("About me: %1").arg(trimmed)
    }

    function createPdf() {
        createdPath = reportLibrary.createTextDocument(pdfTitle(), qsTr("Information to help us get along well"),
                                                       JSON.stringify(pdfSections()),
                                                       "Tovelin-" + qsTr("About-me") + ".pdf")
        if (createdPath === "") {
            failure.open()
            return
        }
        if (Constants.isDesktop) {
            saveDialog.suggestedFileName = createdPath.substring(createdPath.lastIndexOf("/") + 1)
            saveDialog.ask()
        } else if (!shareLibrary.shareExistingFile(qsTr("About me"), createdPath, "application/pdf"))
            failure.open()
    }

    function saveCopy(target) {
        if (!shareLibrary.copyFile(createdPath, target)) {
            failure.open()
            return false
        }
        openExternally(AboutMe.fileUrl(shareLibrary.toFilePath(target)))
        return true
    }

    onReload: readTexts()

    TextBlock {
        text: qsTr("Write down what others should know about you, e.g. for school, work, a new doctor or a club. You decide what you write and whom you give it to. Empty fields are left out.")
        color: Constants.secondaryText
    }

    Label {
        text: qsTr("Name")
        font: Constants.styleDescription
        color: Constants.text
    }
    AppTextField {
        objectName: "aboutMeName"
        Layout.fillWidth: true
        text: aboutMePage.name
        placeholderText: qsTr("How do you want to be called?")
        font: Constants.styleText
        Accessible.name: qsTr("Name")
        onTextEdited: Constants.s("aboutme.name", text)
    }

    Repeater {
        model: Constants.aboutMeSections
        delegate: ColumnLayout {
            id: sectionColumn
            required property var modelData
            Layout.fillWidth: true
            spacing: 8
            SectionLabel { text: sectionColumn.modelData.heading }
            ProfileTextArea {
                objectName: "aboutMe_" + sectionColumn.modelData.key
                minimumHeight: 90
                text: aboutMePage.texts[sectionColumn.modelData.key] || ""
                hint: sectionColumn.modelData.hint
                Accessible.name: sectionColumn.modelData.heading
                onEdited: (text) => aboutMePage.storeText(sectionColumn.modelData.key, text)
            }
            AppButton {
                objectName: "insertStrategies"
                visible: sectionColumn.modelData.key === "helps"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                flat: true
                wraps: true
                text: qsTr("Insert my strategies from the overload card")
                onClicked: aboutMePage.insertStrategies()
            }
        }
    }

    SectionLabel { text: qsTr("My senses") }
    TextBlock {
        objectName: "sensoryLines"
        text: aboutMePage.sensoryLines.length > 0 ? aboutMePage.sensoryLines.join("\n")
                                                  : qsTr("You have not filled in your sensory profile yet.")
        color: aboutMePage.sensoryLines.length > 0 ? Constants.text : Constants.secondaryText
    }
    WrappingCheckBox {
        id: includeSenses
        objectName: "includeSenses"
        text: qsTr("Add my sensory profile to the PDF")
        checked: true
    }
    AppButton {
        text: qsTr("Edit")
        Accessible.name: qsTr("Edit sensory profile")
        onClicked: aboutMePage.stackView.push("qrc:/qml/gui/SensoryProfilePageComponent.qml",
                                              { stackView: aboutMePage.stackView })
    }

    AppButton {
        objectName: "createPdf"
        Layout.topMargin: 8
        Layout.alignment: Qt.AlignHCenter
        primary: true
        text: qsTr("Create PDF")
        onClicked: aboutMePage.createPdf()
    }

    FileChooser {

        mode: "save"
        id: saveDialog
        title: qsTr("Save PDF")
        defaultSuffix: "pdf"
        nameFilters: [qsTr("PDF files (*.pdf)")]
        onChosen: (path) => aboutMePage.saveCopy(path)
    }

    MessageDialog {
        id: failure
        text: qsTr("Could not create the PDF.")
    }
}
