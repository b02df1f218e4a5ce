import QtQuick
import QtTest

// The program's own file chooser, as the pages meet it where no portal runs:
// the answer for each mode, the suffix, the question before replacing a
// file, and the way up by key.
TestCase {
    id: testCase
    name: "FileChooser"
    when: windowShown
    width: 360
    height: 520

    SignalSpy {
        id: chosenSpy
        signalName: "chosen"
    }

    function chooser(properties) {
        const component = Qt.createComponent("qrc:/qml/gui/FileChooser.qml")
        verify(component.status === Component.Ready, component.errorString())
        const created = createTemporaryObject(component, testCase, properties)
        verify(created !== null)
        chosenSpy.clear()
        chosenSpy.target = created
        created.ask()
        tryCompare(created, "opened", true)
        return created
    }

    function typeAndAccept(dialog, text) {
        findChild(dialog.contentItem, "fileChooserName").text = text
        dialog.acceptTyped()
    }

    function test_folderModeOffersFoldersAndAnswersTheOneShown() {
        const dialog = chooser({ mode: "folder", title: "Choose the sync folder", startFolder: "file:///usr" })
        verify(dialog.entries.length > 0)
        compare(dialog.entries.filter(entry => !entry.folder), [])
        verify(!findChild(dialog.contentItem, "fileChooserName").visible)
        compare(dialog.acceptLabel, "Choose this folder")
        dialog.openFolder("/usr/share")
        dialog.acceptTyped()
        compare(chosenSpy.count, 1)
        compare(chosenSpy.signalArguments[0][0], "/usr/share")
        tryCompare(dialog, "visible", false)
    }

    function test_saveProposesTheNameAndKeepsTheSuffix() {
        const dialog = chooser({ mode: "save", title: "Save report", startFolder: testFolder,
                                 suggestedFileName: "Tovelin-Report.pdf", defaultSuffix: "pdf",
                                 nameFilters: ["PDF files (*.pdf)"] })
        compare(findChild(dialog.contentItem, "fileChooserName").text, "Tovelin-Report.pdf")
        typeAndAccept(dialog, "  Weekly ")
        compare(chosenSpy.count, 1)
        compare(chosenSpy.signalArguments[0][0], testFolder + "/Weekly.pdf")
    }

    function test_saveOverAFileAsksFirst() {
        verify(shareLibrary.saveFile("old", testFolder + "/Kept.pdf"))
        const dialog = chooser({ mode: "save", title: "Save report", startFolder: testFolder, defaultSuffix: "pdf" })
        typeAndAccept(dialog, "Kept")
        compare(chosenSpy.count, 0)
        compare(dialog.pendingReplace, testFolder + "/Kept.pdf")
        const question = findChild(dialog.parent, "fileChooserReplace")
        verify(question !== null)
        tryCompare(question, "opened", true)
    }

    function test_openNeedsAFileThatIsThere_data() {
        return [
            { tag: "missing", typed: "nothing-here.json", chosen: "", problem: true },
            { tag: "a folder is entered", typed: "/usr", chosen: "", problem: false, folder: "/usr" },
            { tag: "a file by name", typed: "Found.json", chosen: "Found.json", problem: false },
            { tag: "a file by path", typed: "FOLDER/Found.json", chosen: "Found.json", problem: false },
            { tag: "empty", typed: "", chosen: "", problem: true },
        ]
    }
    function test_openNeedsAFileThatIsThere(data) {
        verify(shareLibrary.saveFile("{}", testFolder + "/Found.json"))
        const dialog = chooser({ mode: "open", title: "Choose a backup", startFolder: testFolder + "/no-such-folder" })
        // A start folder that is gone gives home; the test goes to its own.
        dialog.openFolder(testFolder)
        dialog.entries = []
        typeAndAccept(dialog, data.typed.replace("FOLDER", testFolder))
        compare(chosenSpy.count, data.chosen ? 1 : 0)
        if (data.chosen)
            compare(chosenSpy.signalArguments[0][0], testFolder + "/" + data.chosen)
        compare(dialog.problem.length > 0, data.problem)
        if (data.folder)
            compare(dialog.folder, data.folder)
    }

    function test_backspaceGoesUpAndLandsOnTheFolderLeft() {
        const dialog = chooser({ mode: "folder", title: "Choose", startFolder: "/usr/share" })
        const list = findChild(dialog.contentItem, "fileChooserList")
        list.forceActiveFocus()
        keyClick(Qt.Key_Backspace)
        compare(dialog.folder, "/usr")
        compare(dialog.entries[list.currentIndex].name, "share")
        keyClick(Qt.Key_Return)
        compare(dialog.folder, "/usr/share")
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(chosenSpy.count, 0)
    }
}
