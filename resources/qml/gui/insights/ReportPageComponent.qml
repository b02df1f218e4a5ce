import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Constants
import "qrc:/qml/common/logic/Insights.mjs" as Insights

// A PDF of one period for an appointment; the person chooses where it goes.
PageComponent {
    id: reportPage
    objectName: "reportPage"

    property string createdFile: ""
    // Journeys and tests that run without a PDF viewer switch this off.
    property bool openSavedCopy: true
    readonly property var sensoryLines: readSensoryLines()

    headline: qsTr("Report")

    function readSensoryLines() {
        const lines = Constants.sensoryProfileLines()
        return Array.isArray(lines) ? lines : []
    }

    function periodDays() {
        return Constants.periods[periodBox.currentIndex]
    }

    // Writes the report into the temporary folder; "" when that failed.
    function makeReport() {
        const extra = Insights.extraSections(qsTr("Sensory profile"), sensoryLines,
                                             sensoryBox.visible && sensoryBox.checked)
        const profileName = Insights.reportProfileName(profileLibrary.profileCount, profileLibrary.currentProfileName)
        createdFile = reportLibrary.createReport(periodDays(), notesBox.checked, profileName, extra)
        return createdFile
    }

    function createPdf() {
        if (makeReport() === "") {
            showMessage(qsTr("Could not create the report."))
            return
        }
        if (Constants.isDesktop) {
            saveDialog.suggestedFileName = reportLibrary.suggestedFileName()
            saveDialog.ask()
        } else if (!shareLibrary.shareExistingFile(qsTr("Report"), createdFile, "application/pdf")) {
            showMessage(qsTr("Could not create the report."))
        }
    }

    // Copies the created report to the chosen place and opens the copy.
    function saveTo(path) {
        if (!shareLibrary.copyFile(createdFile, path)) {
            showMessage(qsTr("Could not create the report."))
            return false
        }
        if (openSavedCopy)
            Qt.openUrlExternally("file://" + encodeURI(path))
        showMessage(qsTr("The report has been saved."))
        return true
    }

    function showMessage(text) {
        messageDialog.text = text
        messageDialog.open()
    }

    TextBlock {
        text: qsTr("The report summarizes your entries for a period: averages, a chart, triggers and possible connections. You decide whom you give it to.")
    }

    SectionLabel { text: qsTr("Period") }
    AppComboBox {
        id: periodBox
        objectName: "periodBox"
        Layout.fillWidth: true
        model: Constants.periodNames
        currentIndex: 1
        font: Constants.styleText
        Accessible.name: qsTr("Period")
        FocusFrame { control: periodBox; radius_: 4 }
    }

    WrappingCheckBox {
        id: notesBox
        objectName: "notesBox"
        Layout.topMargin: 8
        text: qsTr("Include my notes")
        checked: false
    }
    WrappingCheckBox {
        id: sensoryBox
        objectName: "sensoryBox"
        visible: reportPage.sensoryLines.length > 0
        text: qsTr("Include my sensory profile")
        checked: true
    }
    TextBlock {
        text: qsTr("Notes can be very personal. They are only included if you tick the box.")
        font: Constants.styleSmall
        color: Constants.secondaryText
    }

    AppButton {
        objectName: "createPdf"
        Layout.topMargin: 8
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: reportPage.availableWidth
        primary: true
        text: qsTr("Create PDF")
        onClicked: reportPage.createPdf()
    }

    FileChooser {

        mode: "save"
        id: saveDialog
        objectName: "reportSaveDialog"
        title: qsTr("Save report")
        defaultSuffix: "pdf"
        nameFilters: [qsTr("PDF files (*.pdf)")]
        onChosen: (path) => reportPage.saveTo(path)
    }

    MessageDialog {
        id: messageDialog
        objectName: "reportMessage"
        title: qsTr("Report")
    }
}
