import QtQuick
import QtQuick.Controls
import QtTest
import Constants
import "qrc:/qml/common/logic/Backup.mjs" as BackupLogic
import "qrc:/qml/common/logic/DataExport.mjs" as DataExportLogic
import "qrc:/qml/common/logic/ProfileNames.mjs" as ProfileNames

// The backup, table export and data export pages: their rules, and the round
// trip through the real back end and real files.
TestCase {
    id: testCase
    name: "BackupPages"
    when: windowShown

    property var window: null
    readonly property string password: "correct horse"
    // The test files share one profile; what these tests add or restore goes again.
    property string profileAtStart: ""

    function initTestCase() {
        profileAtStart = databaseLibrary.exportBackup()
        verify(profileAtStart !== "")
    }

    function cleanupTestCase() {
        compare(databaseLibrary.importBackup(profileAtStart), "")
    }

    function init() {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        tryCompare(window, "brandHeader", true)
    }

    function findStack(item) {
        if (item.depth !== undefined && item.actionToolButton !== undefined)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findStack(item.children[i])
            if (found !== null)
                return found
        }
        return null
    }

    // The export page as the More page opens it, so a restore reaches the window.
    function openExportPage() {
        window.openTab(4)
        const stackView = findStack(window.contentItem)
        stackView.currentItem.openRow({ page: "ExportPageComponent" })
        tryCompare(stackView.currentItem, "headline", "Export & backup")
        return stackView.currentItem
    }

    function file(name) {
        return testFolder + "/" + name
    }

    function message(page) {
        const dialog = findChild(page, "messageDialog")
        verify(dialog.visible, "no message shows")
        const text = dialog.text
        dialog.close()
        return text
    }

    // The page's answer to a file the person chose. The dialog is not accepted
    // here: Qt's own dialog would take its proposal in the real documents folder.
    function choose(dialog, path) {
        verify(dialog.visible, "the file dialog is open")
        dialog.chosen(path)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function profileState() {
        return databaseLibrary.getMoods() + databaseLibrary.getCards() + Constants.g("backup.encrypt", "1")
    }

    // --- rules ---------------------------------------------------------------

    function test_backupPassword_data() {
        return [
            { tag: "seven characters", encrypt: true, password: "1234567", accepted: false },
            { tag: "eight characters", encrypt: true, password: "12345678", accepted: true },
            { tag: "eight blanks count as typed", encrypt: true, password: "        ", accepted: true },
            { tag: "empty", encrypt: true, password: "", accepted: false },
            { tag: "umlauts", encrypt: true, password: "äöüßäöüß", accepted: true },
            { tag: "no encryption needs none", encrypt: false, password: "", accepted: true }
        ]
    }
    function test_backupPassword(data) {
        compare(BackupLogic.backupPasswordAccepted(data.encrypt, data.password), data.accepted)
    }

    function test_fileNames() {
        compare(BackupLogic.backupFileName(new Date(2026, 0, 5, 23, 59)), "Tovelin-Backup-2026-01-05.json")
        compare(BackupLogic.tableFileName("scales"), "Tovelin-scales.csv")
    }

    function test_restoreOutcome_data() {
        return [
            { tag: "restored", result: "", outcome: "restored" },
            { tag: "wrong password", result: "wrong-password", outcome: "password" },
            { tag: "a message", result: "The file is not a valid Tovelin backup.", outcome: "failed" }
        ]
    }
    function test_restoreOutcome(data) {
        compare(BackupLogic.restoreOutcome(data.result, databaseLibrary.wrongPasswordCode()), data.outcome)
    }

    function test_periodRange_data() {
        const today = new Date(2026, 2, 31)
        return [
            { tag: "30 days", days: 30, from: "2026-03-02", to: "2026-03-31" },
            { tag: "3 months", days: 90, from: "2026-01-01", to: "2026-03-31" },
            { tag: "6 months", days: 180, from: "2025-10-03", to: "2026-03-31" },
            { tag: "12 months", days: 365, from: "2025-04-01", to: "2026-03-31" },
            { tag: "everything", days: 0, from: "2000-01-01", to: "2026-03-31" },
            { tag: "own period", days: -1, from: "2026-02-10", to: "2026-02-12" }
        ].map(function(row) { row.today = today; return row })
    }
    function test_periodRange(data) {
        const range = DataExportLogic.periodRange(data.days, data.today, new Date(2026, 1, 10), new Date(2026, 1, 12))
        compare(range.from, data.from)
        compare(range.to, data.to)
    }

    function test_createProblem_data() {
        return [
            { tag: "nothing", chosen: {}, password: "long enough", problem: "nothing" },
            { tag: "notes alone", chosen: { notes: true }, password: "long enough", problem: "nothing" },
            { tag: "about me alone", chosen: { aboutme: true }, password: "long enough", problem: "" },
            { tag: "routines alone", chosen: { routines: true }, password: "long enough", problem: "" },
            { tag: "short password", chosen: { moods: true }, password: "1234567", problem: "password" },
            { tag: "blanks do not count", chosen: { moods: true }, password: "  1234567  ", problem: "password" },
            { tag: "nothing before password", chosen: { notes: true }, password: "", problem: "nothing" }
        ]
    }
    function test_createProblem(data) {
        compare(DataExportLogic.createProblem(data.chosen, data.password), data.problem)
    }

    function test_aboutMeEntries_data() {
        const sections = ["intro", "communication", "difficult", "helps", "signs", "then", "strengths", "contact"]
        function texts(values) {
            return sections.map(function(key, i) { return { heading: key, text: values[i] === undefined ? "" : values[i] } })
        }
        return [
            { tag: "all empty, no senses", sections: texts([]), lines: [], headings: [] },
            { tag: "blanks only", sections: texts(["  ", "\n"]), lines: [], headings: [] },
            { tag: "senses alone", sections: texts([]), lines: ["Hearing: Over-sensitive"], headings: ["My senses"] },
            { tag: "senses are the fifth", sections: texts(["a", "b", "c", "d", "e"]), lines: ["Hearing", "Touch – labels"],
              headings: ["intro", "communication", "difficult", "helps", "My senses", "signs"] },
            { tag: "trimmed", sections: texts(["  Kim  "]), lines: [], headings: ["intro"], first: "Kim" },
            { tag: "fewer sections", sections: [{ heading: "intro", text: "x" }], lines: ["Smell"],
              headings: ["intro", "My senses"] }
        ]
    }
    function test_aboutMeEntries(data) {
        const entries = DataExportLogic.aboutMeEntries(data.sections, data.lines, "My senses")
        compare(entries.map(function(entry) { return entry.heading }), data.headings)
        if (data.lines.length > 0)
            compare(entries.filter(function(entry) { return entry.heading === "My senses" })[0].text, data.lines.join("\n"))
        if (data.first !== undefined)
            compare(entries[0].text, data.first)
    }

    function test_aboutMeTexts() {
        const stored = { "aboutme.intro": "Hi", "aboutme.helps": "Quiet" }
        function read(key) { return stored[key] === undefined ? "" : stored[key] }
        const tables = { aboutMeSections: [{ key: "intro", heading: "About me" }, { key: "helps", heading: "What helps me" }],
                         sensoryProfileLines: function() { return ["Hearing: Over-sensitive"] } }
        const texts = DataExportLogic.aboutMeTexts(tables, read)
        compare(texts.sections, [{ heading: "About me", text: "Hi" }, { heading: "What helps me", text: "Quiet" }])
        compare(texts.lines, ["Hearing: Over-sensitive"])
        const none = DataExportLogic.aboutMeTexts({}, read)
        compare(none.sections, [])
        compare(none.lines, [])
    }

    function test_exportOptions() {
        const range = DataExportLogic.periodRange(0, new Date(2026, 2, 31), null, null)
        const about = [{ heading: "About me", text: "Kim" }]
        const chosen = { moods: true, notes: true, aboutme: false }
        const options = DataExportLogic.exportOptions(chosen, range, "  Kim ", about, { "Light": "Licht" }, "de_DE")
        compare(options.from, "2000-01-01")
        compare(options.name, "Kim")
        compare(options.language, "de")
        compare(options.moods, true)
        compare(options.triggers, false)
        compare(options.notes, true)
        compare(options.aboutMe, [])
        compare(options.names.Light, "Licht")
        chosen.aboutme = true
        compare(DataExportLogic.exportOptions(chosen, range, "", about, {}, "C").aboutMe, about)
        compare(DataExportLogic.languageOf("en"), "en")
    }

    function test_profileNameProblem_data() {
        return [
            { tag: "empty", name: "", problem: "empty" },
            { tag: "only blanks", name: " \t ", problem: "empty" },
            { tag: "too long", name: "K".repeat(ProfileNames.maximumLength + 1), problem: "long" },
            { tag: "longest allowed, blanks around", name: "  " + "K".repeat(ProfileNames.maximumLength) + "  ", problem: "" },
            { tag: "taken", name: "kim", problem: "taken" },
            { tag: "free", name: "Noa", problem: "" }
        ]
    }
    function test_profileNameProblem(data) {
        compare(ProfileNames.nameProblem(data.name, function(name) { return name.toLowerCase() === "kim" }), data.problem)
    }

    // --- backup and restore through the page ---------------------------------

    function test_shortPasswordIsRefusedBeforeAnyExport() {
        const page = openExportPage()
        page.setEncrypt(true)
        findChild(page, "passwordField").text = "1234567"
        page.createBackup()
        compare(message(page), "Please choose a password with at least 8 characters.")
        compare(page.pendingBackup, "")
        verify(!findChild(page, "backupSaveDialog").visible)
    }

    function test_encryptionChoiceIsStored() {
        const page = openExportPage()
        page.setEncrypt(false)
        compare(Constants.g("backup.encrypt", "1"), "0")
        verify(!findChild(page, "passwordField").visible)
        page.setEncrypt(true)
        compare(Constants.g("backup.encrypt", "1"), "1")
    }

    function test_encryptedBackupRoundTrip() {
        verify(databaseLibrary.createMood(new Date(2026, 2, 1, 9, 0), 1, 70, 20, "before the backup") > 0)
        const page = openExportPage()
        page.setEncrypt(true)
        findChild(page, "passwordField").text = password
        page.createBackup()
        verify(databaseLibrary.isEncryptedBackup(page.pendingBackup), page.pendingBackup.substring(0, 300))
        choose(findChild(page, "backupSaveDialog"), file("round-trip.json"))
        compare(message(page), "The backup has been saved.")
        compare(page.pendingBackup, "")
        const before = profileState()

        verify(databaseLibrary.createMood(new Date(2026, 2, 2, 9, 0), 4, 10, 90, "after the backup") > 0)
        verify(profileState() !== before)
        const revision = window.dataRevision
        page.restoreFrom(file("round-trip.json"))
        const dialog = findChild(page, "passwordDialog")
        verify(dialog.visible)
        compare(dialog.note, "")
        page.restore("not the password")
        verify(dialog.visible, "a wrong password asks again")
        compare(dialog.note, "The password is not correct or the file is damaged.")
        compare(window.dataRevision, revision)
        page.restore("not the password either")
        verify(dialog.visible)
        page.restore(password)
        tryCompare(dialog, "visible", false)
        compare(message(page), "The backup has been restored.")
        compare(profileState(), before)
        compare(window.dataRevision, revision + 1)
    }

    function test_cancelledPasswordChangesNothing() {
        const page = openExportPage()
        verify(shareLibrary.saveFile(databaseLibrary.exportEncryptedBackup(password), file("cancel.json")))
        verify(databaseLibrary.createMood(new Date(2026, 2, 3, 9, 0), 2, 50, 50, "stays") > 0)
        const before = profileState()
        page.restoreFrom(file("cancel.json"))
        const dialog = findChild(page, "passwordDialog")
        verify(dialog.visible)
        dialog.cancel()
        tryCompare(dialog, "visible", false)
        compare(page.pendingRestore, "")
        compare(profileState(), before)
    }

    function test_cancelledSaveDropsTheBackup() {
        const page = openExportPage()
        findChild(page, "passwordField").text = password
        page.createBackup()
        verify(page.pendingBackup !== "")
        findChild(page, "backupSaveDialog").reject()
        compare(page.pendingBackup, "")
    }

    function test_plainBackupAsksNoPassword() {
        const page = openExportPage()
        verify(shareLibrary.saveFile(databaseLibrary.exportBackup(), file("plain.json")))
        verify(databaseLibrary.createMood(new Date(2026, 2, 4, 9, 0), 3, 30, 70, "goes again") > 0)
        const revision = window.dataRevision
        const question = findChild(page, "restoreQuestion")
        page.askRestore()
        verify(question.visible)
        verify(question.text.indexOf(profileLibrary.currentProfileName) >= 0, question.text)
        question.close()
        question.answered(true)
        choose(findChild(page, "openDialog"), file("plain.json"))
        verify(!findChild(page, "passwordDialog").visible)
        compare(message(page), "The backup has been restored.")
        compare(window.dataRevision, revision + 1)
        verify(databaseLibrary.getMoods().indexOf("goes again") < 0)
    }

    function test_badBackupFilesChangeNothing_data() {
        const notValid = "The file is not a valid Tovelin backup."
        const valid = databaseLibrary.exportBackup()
        const encrypted = JSON.parse(databaseLibrary.exportEncryptedBackup(password))
        encrypted.encryption.data = "AAAA" + encrypted.encryption.data.substring(4)
        return [
            { tag: "empty", content: "", message: "Could not read the file." },
            { tag: "missing", content: null, message: "Could not read the file." },
            { tag: "binary", content: "\u0001PNG\u0000\u00ff\u00fe\u0007" + "\u0000".repeat(64), message: notValid },
            { tag: "another program's JSON", content: "{\"name\": \"my-app\", \"version\": \"1.0.0\", \"tables\": {}}", message: notValid },
            { tag: "a JSON list", content: "[1, 2, 3]", message: notValid },
            { tag: "cut off", content: valid.substring(0, valid.length / 2), message: notValid },
            { tag: "newer version", content: valid.replace("\"version\": \"" + applicationVersion + "\"", "\"version\": \"9.0.0\""),
              message: "This backup was created with a newer version of Tovelin. Please update the app first." },
            { tag: "damaged encrypted part", content: JSON.stringify(encrypted), password: true,
              message: "The password is not correct or the file is damaged." }
        ]
    }
    function test_badBackupFilesChangeNothing(data) {
        const page = openExportPage()
        const path = file("bad-" + data.tag.replace(/\W/g, "-") + ".json")
        if (data.content !== null)
            verify(shareLibrary.saveFile(data.content, path))
        const before = profileState()
        const revision = window.dataRevision
        page.restoreFrom(path)
        if (data.password === true) {
            const dialog = findChild(page, "passwordDialog")
            page.restore(password)
            verify(dialog.visible)
            compare(dialog.note, data.message)
            dialog.cancel()
        } else {
            compare(message(page), data.message)
        }
        compare(profileState(), before)
        compare(window.dataRevision, revision)
        compare(page.pendingRestore, "")
    }

    function test_restoreThatFailsHalfWayReportsNoSuccess() {
        verify(databaseLibrary.addCard("Please speak slowly", "🐢") > 0)
        verify(databaseLibrary.addCard("I need a break", "☕") > 0)
        const backup = JSON.parse(databaseLibrary.exportBackup())
        const cards = backup.tables.cards
        // A second card with the uuid of the first passes every check but the database's own.
        const twin = Object.assign({}, cards[0])
        delete twin.id
        cards.push(twin)
        verify(shareLibrary.saveFile(JSON.stringify(backup), file("half-way.json")))
        verify(databaseLibrary.createMood(new Date(2026, 2, 5, 9, 0), 0, 90, 10, "must survive") > 0)
        const page = openExportPage()
        const before = profileState()
        const revision = window.dataRevision
        page.restoreFrom(file("half-way.json"))
        const text = message(page)
        verify(text.startsWith("Could not restore table cards: "), text)
        compare(profileState(), before)
        compare(window.dataRevision, revision)
    }

    function test_unwritableFolderReportsFailure() {
        const page = openExportPage()
        page.setEncrypt(false)
        page.createBackup()
        verify(page.pendingBackup !== "")
        // Nobody, not even root, creates files in /proc.
        choose(findChild(page, "backupSaveDialog"), "/proc/Tovelin-Backup.json")
        compare(message(page), "Could not create the backup.")
        compare(page.pendingBackup, "")
        page.setEncrypt(true)
    }

    function test_tableExport_data() {
        return [{ tag: "moods", index: 0, name: "moods" }, { tag: "triggers", index: 1, name: "triggers" },
                { tag: "scales", index: 2, name: "scales" }, { tag: "energy plan", index: 3, name: "activities" }]
    }
    function test_tableExport(data) {
        const page = openExportPage()
        page.tableIndex = data.index
        page.exportTable()
        const dialog = findChild(page, "tableSaveDialog")
        compare(dialog.suggestedFileName, "Tovelin-" + data.name + ".csv")
        choose(dialog, file(dialog.suggestedFileName))
        compare(message(page), "The data has been exported.")
        compare(shareLibrary.readTextFile(file(dialog.suggestedFileName)), databaseLibrary.exportData(data.name, "csv"))
        page.saveTableTo("/proc/" + dialog.suggestedFileName)
        compare(message(page), "Could not export data.")
    }

    // --- data for professionals ----------------------------------------------

    function openDataExportPage() {
        const page = window.pushPage("DataExportPageComponent")
        tryVerify(function() { return page.chosen.moods !== undefined }, 5000, "the page read its choices")
        return page
    }

    function test_dataExportChoicesAreStoredAtOnce() {
        const page = openDataExportPage()
        compare(page.chosen.moods, Constants.g("dataexport.moods", "1") === "1")
        page.setChoice("routines", true)
        compare(Constants.g("dataexport.routines", "0"), "1")
        page.setChoice("routines", false)
        compare(Constants.g("dataexport.routines", "0"), "0")
    }

    function test_onlyNotesDisablesTheButton() {
        const page = openDataExportPage()
        const button = findChild(page, "createButton")
        for (const choice of DataExportLogic.choices)
            page.setChoice(choice.key, choice.key === "notes")
        compare(button.enabled, false)
        page.create()
        compare(message(page), "Please choose what you want to share.")
        page.setChoice("triggers", true)
        compare(button.enabled, true)
        for (const choice of DataExportLogic.choices)
            page.setChoice(choice.key, choice.preset === "1")
    }

    function test_dataExportCountsFollowThePeriod() {
        const page = openDataExportPage()
        verify(databaseLibrary.createMood(new Date(2001, 0, 1, 9, 0), 2, 50, 50, "long ago") > 0)
        page.periodIndex = 4
        compare(page.range.from, "2000-01-01")
        const everything = page.counts.moods
        page.periodIndex = 0
        verify(page.counts.moods < everything, "the mood of 2001 counts only for everything")
        page.periodIndex = 5
        page.ownFrom = new Date(2001, 0, 1)
        page.ownTo = new Date(2001, 0, 1)
        compare(page.counts.moods, 1)
    }

    function test_generatedPasswordAndNew() {
        const page = openDataExportPage()
        const field = findChild(page, "exportPasswordField")
        verify(field.text.length >= 8, field.text)
        compare(field.echoMode, TextInput.Normal)
        const first = field.text
        page.newPassword()
        verify(field.text !== first)
    }

    function test_dataExportIsCreatedAndSaved() {
        const page = openDataExportPage()
        page.periodIndex = 4
        findChild(page, "exportPasswordField").text = "  " + password + "  "
        page.create()
        const dialog = findChild(page, "saveDialog")
        verify(page.createdFile !== "")
        compare(dialog.suggestedFileName, "Tovelin-2000-01-01-" + Constants.isoDay(new Date()) + ".tovelin")
        choose(dialog, file("export.tovelin"))
        compare(message(page), "The file was created. Tell the password separately: " + password)
        const saved = JSON.parse(shareLibrary.readTextFile(file("export.tovelin")))
        compare(saved.type, "data-export")
        compare(saved.application, "Tovelin")
        verify(saved.encryption.mac !== undefined)
        page.create()
        choose(findChild(page, "saveDialog"), "/proc/export.tovelin")
        compare(message(page), "Could not create the file.")
    }

    function test_emptyAboutMeIsSentAsEmptyArray() {
        const page = openDataExportPage()
        page.setChoice("aboutme", true)
        compare(page.options().aboutMe, [])
        page.setChoice("aboutme", false)
    }

    // --- profile names -------------------------------------------------------

    function test_profileNamesGetAClearMessage_data() {
        return [
            { tag: "empty", name: "", message: "Please enter a name." },
            { tag: "only blanks", name: "   ", message: "Please enter a name." },
            { tag: "very long", name: "x".repeat(500), message: "Please choose a shorter name (at most 40 characters)." },
            { tag: "another's name", name: "  " + profileLibrary.currentProfileName.toUpperCase() + " ", message: "This name already exists." },
            { tag: "a new name", name: "Noa", message: "" }
        ]
    }
    function test_profileNamesGetAClearMessage(data) {
        const page = window.pushPage("ProfilesPageComponent")
        page.openEditor(null)
        const dialog = findChild(page, "profileDialog")
        verify(dialog.visible)
        dialog.name = data.name
        dialog.edited = true
        compare(dialog.errorText, data.message)
        compare(dialog.valid, data.message === "")
        const before = profileLibrary.profileCount
        dialog.trySave()
        compare(profileLibrary.profileCount, data.message === "" ? before + 1 : before)
        const added = Constants.parseJson(profileLibrary.getProfiles(), []).filter(function(p) { return p.name === "Noa" })
        if (added.length > 0)
            verify(profileLibrary.removeProfile(added[0].id))
        dialog.close()
    }
}
