import QtQuick
import QtQuick.Dialogs
import "qrc:/qml/common/logic/Files.mjs" as Files

// The open dialog of every page that reads a file the person picks; the
// twin of SaveFileDialog. Call ask(); `chosen(path)` reports the local path.
//
//     OpenFileDialog {
//         id: openDialog
//         title: qsTr("Choose a backup")
//         nameFilters: [qsTr("Tovelin backup (*.json)"), qsTr("All files (*)")]
//         onChosen: path => restoreFrom(path)
//     }
FileDialog {
    id: openDialog

    // The documents folder (or home) unless a page knows better.
    property url startFolder: documentsFolder

    signal chosen(string path)

    function ask() {
        currentFolder = startFolder;
        open();
    }

    fileMode: FileDialog.OpenFile
    acceptLabel: qsTr("Open")
    rejectLabel: qsTr("Cancel")
    onAccepted: chosen(Files.localPath(selectedFile))
}
