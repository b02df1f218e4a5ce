import QtQuick
import QtQuick.Dialogs
import "qrc:/qml/common/logic/Files.mjs" as Files

// The save dialog of every page that writes a file the person keeps.
// Call ask(); `chosen(path)` reports the local path once it is accepted.
// Qt's own dialog accepts by its Save button (mouse, or Tab and Space), not
// by Return in the name field.
//
//     SaveFileDialog {
//         id: saveDialog
//         title: qsTr("Save report")
//         suggestedFileName: "Tovelin-Report.pdf"
//         defaultSuffix: "pdf"
//         nameFilters: [qsTr("PDF files (*.pdf)")]
//         onChosen: path => saved(shareLibrary.copyFile(created, path))
//     }
FileDialog {
    id: saveDialog

    property string suggestedFileName
    // The documents folder (or home) unless a page knows better.
    property url startFolder: documentsFolder

    signal chosen(string path)

    function ask() {
        currentFolder = startFolder;
        selectedFile = Files.fileInFolder(startFolder, suggestedFileName);
        open();
    }

    fileMode: FileDialog.SaveFile
    acceptLabel: qsTr("Save")
    rejectLabel: qsTr("Cancel")
    onAccepted: chosen(Files.localPath(selectedFile))
}
