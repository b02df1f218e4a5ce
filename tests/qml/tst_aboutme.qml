import QtQuick
import QtQuick.Controls
import QtTest
import Constants
import "qrc:/qml/common/logic/AboutMe.mjs" as AboutMe

// The sensory profile and "About me": their rules, and what the pages store.
TestCase {
    id: testCase
    name: "AboutMe"
    when: windowShown

    property var window: null

    function init() {
        for (const sense of Constants.senses) {
            Constants.s("sensory." + sense.key, "")
            Constants.s("sensory." + sense.key + ".notes", "")
        }
        Constants.s("aboutme.name", "")
        for (const section of Constants.aboutMeSections)
            Constants.s("aboutme." + section.key, "")
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        tryCompare(window, "brandHeader", true)
        tryVerify(function() { return window.active })
    }

    function open(name) {
        const page = window.pushPage(name)
        verify(page !== null)
        tryVerify(function() { return page.StackView.status === StackView.Active })
        return page
    }

    // As a keyboard user does: Tab's focus, then Space.
    function press(item) {
        verify(item !== null)
        item.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(function() { return item.activeFocus })
        keyClick(Qt.Key_Space)
    }

    function typeInto(item, keys) {
        item.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(function() { return item.activeFocus })
        for (const key of keys)
            keyClick(key)
    }

    function test_tables() {
        compare(Constants.senses.map(function(sense) { return sense.key }).join(),
                "hearing,sight,touch,smell,taste,balance,body,interoception")
        compare(Constants.sensoryLevels.map(function(level) { return level.key }).join(), "over,under,mixed,balanced")
        compare(Constants.aboutMeSections.map(function(section) { return section.key }).join(),
                "intro,communication,difficult,helps,signs,then,strengths,contact")
        compare(Constants.aboutMeSections[3].heading, "What helps me")
    }

    function test_sensoryProfileLines_data() {
        return [
            { tag: "nothing", stored: {}, lines: [] },
            { tag: "level only", stored: { "sensory.hearing": "over" }, lines: ["Hearing: Over-sensitive"] },
            { tag: "notes of two lines with an empty line between",
              stored: { "sensory.hearing.notes": "Loud rooms\n\nSudden sounds" }, lines: ["Hearing – Loud rooms; Sudden sounds"] },
            { tag: "level and notes, trimmed, CR LF",
              stored: { "sensory.sight": "mixed", "sensory.sight.notes": "  Neon light\r\nSunglasses help \n" },
              lines: ["Seeing: Both / depends on the day – Neon light; Sunglasses help"] },
            { tag: "blank notes count as none", stored: { "sensory.touch.notes": " \n " }, lines: [] },
            { tag: "an unknown level is no level", stored: { "sensory.smell": "loud" }, lines: [] },
            { tag: "in the order of the senses",
              stored: { "sensory.interoception": "under", "sensory.hearing": "balanced" },
              lines: ["Hearing: Not noticeable", "Body signals: Under-sensitive"] }
        ]
    }
    function test_sensoryProfileLines(data) {
        for (const key in data.stored)
            Constants.s(key, data.stored[key])
        compare(Constants.sensoryProfileLines(), data.lines)
    }

    function test_levelTitle_data() {
        return [{ tag: "over", key: "over", title: "Over-sensitive" },
                { tag: "balanced", key: "balanced", title: "Not noticeable" },
                { tag: "none", key: "", title: "" }, { tag: "unknown", key: "Over", title: "" }]
    }
    function test_levelTitle(data) {
        compare(Constants.sensoryLevelTitle(data.key), data.title)
    }

    function test_withStrategies_data() {
        return [
            { tag: "into an empty text, no leading line break", present: "", strategies: ["Headphones", "Quiet room"],
              result: "• Headphones\n• Quiet room" },
            { tag: "after the present text, trimmed", present: "  Breaks\n\n", strategies: ["Tea"], result: "Breaks\n• Tea" },
            { tag: "no strategies leave the text alone", present: "Breaks\n", strategies: [], result: "Breaks\n" },
            { tag: "blank text", present: " \n", strategies: ["Tea"], result: "• Tea" }
        ]
    }
    function test_withStrategies(data) {
        compare(AboutMe.withStrategies(data.present, data.strategies), data.result)
    }

    function test_pdfSections_data() {
        return [{ tag: "without senses", senses: null, count: 8, fifth: "How you notice that it is getting too much for me" },
                { tag: "with senses", senses: { heading: "My senses", text: "Hearing: Over-sensitive" }, count: 9,
                  fifth: "My senses" }]
    }
    function test_pdfSections(data) {
        const sections = AboutMe.pdfSections(Constants.aboutMeSections, function(key) { return key === "helps" ? "Tea" : "" },
                                             data.senses)
        compare(sections.length, data.count)
        compare(sections[3].heading, "What helps me")
        compare(sections[3].text, "Tea")
        compare(sections[4].heading, data.fifth)
        compare(sections[0].text, "")
    }

    function test_fileUrl() {
        compare(AboutMe.fileUrl("/home/a b/#1?.pdf"), "file:///home/a%20b/%231%3F.pdf")
    }

    function test_tappingALevelTwiceClearsIt() {
        const page = open("SensoryProfilePageComponent")
        const over = findChild(page, "level_hearing_over")
        press(over)
        compare(databaseLibrary.getConfiguration("sensory.hearing", "?"), "over")
        verify(over.primary)
        press(findChild(page, "level_hearing_under"))
        compare(databaseLibrary.getConfiguration("sensory.hearing", "?"), "under")
        verify(!over.primary)
        press(findChild(page, "level_hearing_under"))
        compare(databaseLibrary.getConfiguration("sensory.hearing", "?"), "")
    }

    function test_notesAreStoredWhileTyping() {
        const page = open("SensoryProfilePageComponent")
        const notes = findChild(page, "notes_touch")
        typeInto(notes, [Qt.Key_A, Qt.Key_B])
        compare(databaseLibrary.getConfiguration("sensory.touch.notes", "?"), "ab")
        compare(Constants.sensoryProfileLines(), ["Touch – ab"])
    }

    function test_aboutMeTextsAreStoredWhileTyping() {
        const page = open("AboutMePageComponent")
        const name = findChild(page, "aboutMeName")
        typeInto(name, [Qt.Key_K, Qt.Key_I])
        compare(databaseLibrary.getConfiguration("aboutme.name", "?"), "ki")
        const contact = findChild(page, "aboutMe_contact")
        typeInto(contact, [Qt.Key_5])
        compare(databaseLibrary.getConfiguration("aboutme.contact", "?"), "5")
        compare(page.pdfTitle(), "About me: ki")
    }

    function test_insertStrategies() {
        const page = open("AboutMePageComponent")
        typeInto(findChild(page, "aboutMe_intro"), [Qt.Key_H, Qt.Key_I])
        const strategies = Constants.parseJson(databaseLibrary.getStrategies(), [])
        verify(strategies.length > 0, "the seed has strategies")
        press(findChild(page, "insertStrategies"))
        const stored = databaseLibrary.getConfiguration("aboutme.helps", "")
        compare(stored, strategies.map(function(strategy) { return "• " + Constants.t(strategy.text) }).join("\n"))
        compare(findChild(page, "aboutMe_helps").text, stored)
        // What was typed elsewhere stays in view.
        compare(findChild(page, "aboutMe_intro").text, "hi")
    }

    function test_sensesAreReadAgainWhenThePageComesBack() {
        const page = open("AboutMePageComponent")
        compare(findChild(page, "sensoryLines").text, "You have not filled in your sensory profile yet.")
        const sensory = open("SensoryProfilePageComponent")
        sensory.tapLevel("taste", "under")
        page.stackView.pop()
        tryCompare(findChild(page, "sensoryLines"), "text", "Taste: Under-sensitive")
    }

    function test_createPdfAndSaveACopy() {
        Constants.s("aboutme.intro", "I like trains.")
        const page = open("AboutMePageComponent")
        let opened = []
        page.openExternally = function(url) { opened.push(String(url)); return true }
        page.createPdf()
        verify(page.createdPath !== "")
        verify(shareLibrary.readTextFile(page.createdPath).startsWith("%PDF"))
        compare(page.saveDialog.suggestedFileName, "Tovelin-About-me.pdf")
        page.saveDialog.close()
        const target = testFolder + "/Über mich #1.pdf"
        verify(page.saveCopy(target))
        verify(shareLibrary.readTextFile(target).startsWith("%PDF"))
        compare(opened, [AboutMe.fileUrl(target)])
    }

    function test_aFailedCopyIsReported() {
        const page = open("AboutMePageComponent")
        let opened = 0
        page.openExternally = function(url) { ++opened; return true }
        page.createPdf()
        page.saveDialog.close()
        verify(!page.saveCopy(testFolder + "/missing folder/About.pdf"))
        compare(opened, 0)
        const failure = page.failureDialog
        tryCompare(failure, "opened", true)
        compare(failure.text, "Could not create the PDF.")
        failure.close()
    }
}
