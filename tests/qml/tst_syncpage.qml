import QtQuick
import QtQuick.Controls
import QtTest
import Constants
import "qrc:/qml/common/logic/Sync.mjs" as SyncLogic

// The page "Sync between computers": its rules, and a sync through the real
// back end into a real folder.
TestCase {
    id: testCase
    name: "SyncPage"
    when: windowShown

    property var window: null

    function init() {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        tryCompare(window, "brandHeader", true)
    }

    function cleanup() {
        syncLibrary.setEnabled(false)
        syncLibrary.setPassword("")
        for (const key of ["sync.folder", "sync.enabled", "sync.name"])
            databaseLibrary.removeConfiguration(key)
    }

    function test_passwordProblem_data() {
        return [
            { tag: "seven characters", first: "1234567", second: "1234567", problem: "short" },
            { tag: "eight, the same", first: "12345678", second: "12345678", problem: "" },
            { tag: "eight, repeated wrongly", first: "12345678", second: "12345679", problem: "different" },
            { tag: "empty", first: "", second: "", problem: "short" },
            { tag: "umlauts", first: "äöüßäöüß", second: "äöüßäöüß", problem: "" }
        ]
    }
    function test_passwordProblem(data) {
        compare(SyncLogic.passwordProblem(data.first, data.second), data.problem)
    }

    function test_computerRows_data() {
        return [
            { tag: "named", json: '[{"device":"0123456789ab","name":"Laptop","written":"2026-01-01T10:00:00","problem":""}]',
              name: "Laptop", count: 1 },
            { tag: "unnamed shows the start of its id", json: '[{"device":"0123456789ab","name":"","written":"","problem":"x"}]',
              name: "01234567", count: 1 },
            { tag: "not json", json: "[", name: "", count: 0 },
            { tag: "none", json: "[]", name: "", count: 0 }
        ]
    }
    function test_computerRows(data) {
        const rows = SyncLogic.computerRows(data.json)
        compare(rows.length, data.count)
        if (data.count > 0)
            compare(rows[0].name, data.name)
    }

    function test_syncWritesThisComputersFile() {
        window.pushPage("SyncPageComponent")
        const found = findPage()
        verify(found !== null, "the sync page opened")
        found.useFolder("file://" + testFolder)
        compare(syncLibrary.folder, testFolder)
        syncLibrary.setEnabled(true)
        findChild(found, "syncPasswordField").text = "short"
        findChild(found, "syncPasswordRepeat").text = "short"
        found.usePassword()
        const dialog = findChild(found, "messageDialog")
        verify(dialog.visible)
        dialog.close()
        verify(!syncLibrary.hasPassword)
        findChild(found, "syncPasswordField").text = "long enough"
        findChild(found, "syncPasswordRepeat").text = "long enough"
        found.usePassword()
        verify(syncLibrary.hasPassword)
        tryVerify(function() { return syncLibrary.lastSync !== "" && !syncLibrary.busy }, 20000)
        compare(syncLibrary.problem, "")
        const name = "tovelin-sync-" + databaseLibrary.getConfiguration("device.id") + ".json"
        verify(shareLibrary.readTextFile(testFolder + "/" + name).indexOf('"type": "sync"') > 0)
        verify(findChild(found, "lastSyncText").text.indexOf("Last sync") === 0)
    }

    // The program's own chooser opens on the sync folder and its answer is used.
    function test_chooseFolderOpensOnTheSyncFolder() {
        window.pushPage("SyncPageComponent")
        const found = findPage()
        found.useFolder(testFolder)
        findChild(found, "chooseFolderButton").clicked()
        const chooser = findChild(found, "folderChooser")
        verify(chooser !== null, "the page has a folder chooser")
        verify(!chooser.waitingForPortal, "no portal answers in the tests")
        tryCompare(chooser, "opened", true)
        compare(chooser.mode, "folder")
        compare(chooser.folder, testFolder)
        chooser.goUp()
        const parentFolder = testFolder.substring(0, testFolder.lastIndexOf("/"))
        compare(chooser.folder, parentFolder)
        chooser.acceptTyped()
        tryCompare(chooser, "visible", false)
        compare(syncLibrary.folder, parentFolder)
        compare(findChild(found, "folderField").text, parentFolder)
    }

    // The result of "Sync now" lies below the button, out of sight: a problem is told in a message.
    function test_syncNowTellsAComputersDamagedFile() {
        const damaged = testFolder + "/tovelin-sync-0d3c6a3e-1111-4222-8333-944455556666.json"
        verify(shareLibrary.saveFile("{\"application\": \"Tovelin\", \"type\": \"sync\", ", damaged))
        window.pushPage("SyncPageComponent")
        const found = findPage()
        found.useFolder(testFolder)
        syncLibrary.setEnabled(true)
        findChild(found, "syncPasswordField").text = "long enough"
        findChild(found, "syncPasswordRepeat").text = "long enough"
        found.usePassword()
        const button = findChild(found, "syncNowButton")
        tryVerify(function() { return !syncLibrary.busy && button.enabled }, 20000)
        button.clicked()
        const dialog = findChild(found, "messageDialog")
        tryVerify(function() { return dialog.visible }, 20000)
        verify(dialog.text.indexOf("0d3c6a3e: This computer's file is damaged or incomplete.") === 0, dialog.text)
        dialog.close()
    }

    function findPage() {
        let item = null
        tryVerify(function() {
            item = findByHeadline(window.contentItem, "Sync between computers")
            return item !== null
        })
        return item
    }

    function findByHeadline(item, headline) {
        if (item.headline === headline)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByHeadline(item.children[i], headline)
            if (found !== null)
                return found
        }
        return null
    }
}
