import QtQuick
import QtTest
import Constants
import "qrc:/qml/common/logic/Content.mjs" as Content
import "qrc:/qml/common/logic/Calendar.mjs" as CalendarRules

// The help, knowledge, welcome, about and licence texts: which language is
// shown, what happens with broken files, and the pages that show them.
TestCase {
    id: testCase
    name: "Content"
    when: windowShown

    property var window: null
    readonly property string fixtures: String(Qt.resolvedUrl("content/")).replace(/^file:\/\//, "")
    readonly property var helpHeadings: ["Navigation", "Mood", "Triggers", "Own scales", "Insights", "Energy plan",
        "\"I'm overwhelmed\"", "Routines", "Day plan with times", "Calendar and week review", "Early warning",
        "Communication cards", "About me", "Visual timer", "Checklists", "Plan time to recover", "Sensory profile",
        "Knowledge", "Share with trusted people", "Quick access", "Report (PDF)", "Backup", "Profiles", "App lock",
        "Reminders", "Display", "Your data", "Important"]
    readonly property var welcomeVersions: ["0.0.5", "0.0.6", "0.0.7", "0.0.8", "0.0.9", "0.0.10", "1.0.2"]
    readonly property var licenseFiles: ["Apache", "CC0", "CC_Attribution", "Imprint", "LGPL", "MIT", "OFL", "PD",
        "OpenDyslexic-License", "Icons"]

    function load(path) {
        return databaseLibrary.loadFile(path)
    }

    function findByName(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByName(item.children[i], name)
            if (found !== null)
                return found
        }
        return null
    }

    function findByText(item, text) {
        if (item.text === text && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByText(item.children[i], text)
            if (found !== null)
                return found
        }
        return null
    }

    function openWindow() {
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        verify(window !== null)
        tryVerify(function() { const view = findStack(window.contentItem); return view !== null && !view.busy && view.depth >= 1 })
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

    function findRow(item, title) {
        if (item.title === title && item.symbol !== undefined && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findRow(item.children[i], title)
            if (found !== null)
                return found
        }
        return null
    }

    function cleanup() {
        Constants.s("show.welcome_page", "0")
        window = null
    }

    function test_localeChoosesTheFile_data() {
        return [
            { tag: "Austrian German gets German", locale: "de_AT", prefix: "sample.", text: "Deutsch" },
            { tag: "German", locale: "de_DE", prefix: "sample.", text: "Deutsch" },
            { tag: "Swiss German", locale: "de_CH", prefix: "sample.", text: "Deutsch" },
            { tag: "French gets English", locale: "fr_FR", prefix: "sample.", text: "English" },
            { tag: "English", locale: "en_GB", prefix: "sample.", text: "English" },
            { tag: "empty locale", locale: "", prefix: "sample.", text: "English" },
            { tag: "C locale", locale: "C", prefix: "sample.", text: "English" },
            { tag: "language only", locale: "de", prefix: "sample.", text: "Deutsch" },
            { tag: "with modifier", locale: "de_DE@euro", prefix: "sample.", text: "Deutsch" },
            { tag: "with code set", locale: "de_DE.UTF-8", prefix: "sample.", text: "Deutsch" },
            { tag: "unknown locale", locale: "zz_ZZ", prefix: "sample.", text: "English" },
            { tag: "undefined locale", locale: undefined, prefix: "sample.", text: "English" },
            { tag: "a path is no locale", locale: "../sample.de_DE", prefix: "sample.", text: "English" },
            { tag: "exact locale first", locale: "de_AT", prefix: "exact.", text: "Österreichisch" },
            { tag: "no German file", locale: "de_AT", prefix: "english.", text: "English" },
            { tag: "empty German file", locale: "de_DE", prefix: "empty.", text: "English" },
            { tag: "blank German file", locale: "de_DE", prefix: "blank.", text: "English" },
            { tag: "German file not UTF-8", locale: "de_DE", prefix: "broken.", text: "English" },
            { tag: "nothing at all", locale: "de_DE", prefix: "missing.", text: "" },
            { tag: "only an empty file", locale: "en_US", prefix: "nothing.", text: "" }
        ]
    }
    function test_localeChoosesTheFile(data) {
        const content = Content.loadLocalized(load, fixtures + data.prefix, ".html", data.locale)
        compare(Content.plainText(content), data.text)
    }

    function test_realFilesByLocale_data() {
        return [
            { tag: "help de_AT", prefix: ":/system/help/", locale: "de_AT", heading: "Stimmung" },
            { tag: "help fr_FR", prefix: ":/system/help/", locale: "fr_FR", heading: "Mood" },
            { tag: "help C", prefix: ":/system/help/", locale: "C", heading: "Mood" },
            { tag: "article de_DE@euro", prefix: ":/system/knowledge/masking.", locale: "de_DE@euro", heading: "Beispiele" },
            { tag: "article zz_ZZ", prefix: ":/system/knowledge/masking.", locale: "zz_ZZ", heading: "Examples" },
            { tag: "welcome de", prefix: ":/system/welcome/1.0.2.", locale: "de", heading: "" }
        ]
    }
    function test_realFilesByLocale(data) {
        const content = Content.loadLocalized(load, data.prefix, ".html", data.locale)
        verify(content !== "")
        const headings = Content.sections(content).map(function(section) { return section.heading })
        if (data.heading !== "")
            verify(headings.indexOf(data.heading) >= 0, headings.join(", "))
        if (data.locale === "de")
            verify(content.indexOf("Danke") >= 0)
    }

    function test_helpHasItsSectionsInOrder() {
        const english = Content.sections(load(":/system/help/en_EN.html"))
        compare(english.map(function(section) { return section.heading }), helpHeadings)
        const german = Content.sections(load(":/system/help/de_DE.html"))
        compare(german.length, helpHeadings.length)
        for (const section of english.concat(german))
            verify(section.body.indexOf("<p>") >= 0, section.heading)
    }

    function test_everyArticleInBothLanguages_data() {
        return Constants.knowledgeTopics.map(function(topic) { return { tag: topic.key, key: topic.key } })
    }
    function test_everyArticleInBothLanguages(data) {
        const english = load(":/system/knowledge/" + data.key + ".en_EN.html")
        const german = load(":/system/knowledge/" + data.key + ".de_DE.html")
        verify(Content.usable(english))
        verify(Content.usable(german))
        const englishSections = Content.sections(english)
        compare(Content.sections(german).length, englishSections.length)
        verify(englishSections.length >= 3)
        compare(englishSections[0].heading, "")
        verify(english.indexOf("<html") < 0 && english.indexOf("<body") < 0)
    }

    function test_welcomeOfEveryVersion_data() {
        const rows = []
        for (const version of welcomeVersions)
            for (const locale of ["en_EN", "de_DE"])
                rows.push({ tag: version + " " + locale, version: version, locale: locale })
        return rows
    }
    function test_welcomeOfEveryVersion(data) {
        const text = load(":/system/welcome/" + data.version + "." + data.locale + ".html")
        verify(Content.usable(text))
        verify(text.startsWith("<p><b>Version " + data.version + "</b></p>"), text.substring(0, 40))
        verify(text.indexOf("<li><b>") > 0)
    }

    function test_welcomeOfTheRunningVersionIsThere() {
        verify(Constants.loadWelcomeText() !== "")
        compare(Constants.loadWelcomeText("0.0.4"), "")
    }

    function test_plainText_data() {
        return [
            { tag: "paragraphs", html: "<p>One</p><p>Two</p>", text: "One\nTwo" },
            { tag: "list", html: "<ul><li><b>A:</b> a</li><li>B</li></ul>", text: "• A: a\n• B" },
            { tag: "entities", html: "<p>Moods &amp; triggers &lt;3 &quot;x&quot;</p>", text: "Moods & triggers <3 \"x\"" },
            { tag: "empty", html: "", text: "" },
            { tag: "undefined", html: undefined, text: "" }
        ]
    }
    function test_plainText(data) {
        compare(Content.plainText(data.html), data.text)
    }

    function test_sections_data() {
        return [
            { tag: "intro and two", html: "<p>i</p><h3>A</h3><p>a</p><h3>B &amp; C</h3><p>b</p>",
              headings: ["", "A", "B & C"], bodies: ["<p>i</p>", "<p>a</p>", "<p>b</p>"] },
            { tag: "no intro", html: "<h3>A</h3><p>a</p>", headings: ["A"], bodies: ["<p>a</p>"] },
            { tag: "no headings", html: "<p>x</p>", headings: [""], bodies: ["<p>x</p>"] },
            { tag: "unclosed heading", html: "<h3>A", headings: [""], bodies: ["A"] },
            { tag: "nothing", html: "", headings: [], bodies: [] }
        ]
    }
    function test_sections(data) {
        const sections = Content.sections(data.html)
        compare(sections.map(function(s) { return s.heading }), data.headings)
        compare(sections.map(function(s) { return s.body }), data.bodies)
    }

    function test_iconCredits_data() {
        return [
            { tag: "full line", text: "icons/add.svg — Ann — licence: CC0 1.0 — https://a.example",
              credits: [{ source: "qrc:/images/icons/add.svg", name: "add.svg", author: "Ann", license: "CC0 1.0", url: "https://a.example" }] },
            { tag: "no address", text: "smileys/good.svg — Ann — license: MIT",
              credits: [{ source: "qrc:/images/smileys/good.svg", name: "good.svg", author: "Ann", license: "MIT", url: "https://site" }] },
            { tag: "comments and blanks", text: "# note\n\n  \n", credits: [] },
            { tag: "broken line", text: "icons/add.svg — Ann", credits: [] },
            { tag: "no way out of the folder", text: "../secret.png — Ann — licence: CC0", credits: [] },
            { tag: "nothing", text: undefined, credits: [] }
        ]
    }
    function test_iconCredits(data) {
        compare(JSON.stringify(Content.iconCredits(data.text, "https://site")), JSON.stringify(data.credits))
    }

    function test_everyIconOfTheProgramIsCredited() {
        const credits = Content.iconCredits(load(":/system/license/Icons.txt"), "https://site")
        verify(credits.length >= 29)
        for (const credit of credits)
            verify(load(credit.source.replace(/^qrc/, "")) !== "", credit.source)
    }

    function test_licenseFilesAreThere_data() {
        return licenseFiles.map(function(name) { return { tag: name, name: name } })
    }
    function test_licenseFilesAreThere(data) {
        const text = load(":/system/license/" + data.name + ".txt")
        verify(Content.usable(text), data.name)
        verify(text.length > 80, data.name)
    }

    function test_relatedPage_data() {
        return [
            { tag: "overload", key: "overload", page: "OverloadPageComponent" },
            { tag: "insights", key: "insights", page: "InsightsPageComponent" },
            { tag: "unknown", key: "weather", page: "" },
            { tag: "inherited name", key: "toString", page: "" },
            { tag: "missing", key: undefined, page: "" }
        ]
    }
    function test_relatedPage(data) {
        compare(Content.relatedPage(data.key), data.page)
    }

    function test_knowledgePageListsEveryTopic() {
        openWindow()
        const page = window.pushPage("KnowledgePageComponent")
        verify(page !== null)
        compare(page.headline, "Knowledge")
        tryCompare(findStack(window.contentItem), "busy", false)
        for (const topic of Constants.knowledgeTopics) {
            const row = findRow(page, topic.title)
            verify(row !== null, topic.title)
            compare(row.subtitle, topic.teaser)
        }
        // A row opens its article.
        findRow(page, "Masking").clicked()
        tryCompare(findStack(window.contentItem), "busy", false)
        compare(findStack(window.contentItem).currentItem.headline, "Masking")
        compare(Constants.knowledgeTopics.map(function(t) { return t.key }),
                ["overload", "shutdown", "masking", "spoons", "stimming", "executive", "time", "burnout"])
    }

    function test_articleButton_data() {
        return [
            { tag: "known page", related: "overload", shown: true, text: "Open \"I'm overwhelmed\"", opens: "Pause" },
            { tag: "tab page", related: "insights", shown: true, text: "Open insights", opens: "Insights" },
            { tag: "timer", related: "timer", shown: true, text: "Open visual timer", opens: "Visual timer" },
            { tag: "unknown key", related: "weather", shown: false },
            { tag: "no key", related: undefined, shown: false }
        ]
    }
    function test_articleButton(data) {
        openWindow()
        const topic = { key: "overload", symbol: "🌪️", title: "Sensory overload", teaser: "", related: data.related }
        const page = window.pushPage("KnowledgeArticlePageComponent", { topic: topic })
        verify(page !== null)
        compare(page.headline, "Sensory overload")
        const button = findByName(page, "relatedButton")
        verify(button !== null)
        compare(button.visible, data.shown)
        if (!data.shown)
            return
        compare(button.text, data.text)
        const view = findStack(window.contentItem)
        tryCompare(view, "busy", false)
        button.clicked()
        tryCompare(view, "busy", false)
        compare(view.currentItem.headline, data.opens)
    }

    function test_articleShowsItsText() {
        openWindow()
        const page = window.pushPage("KnowledgeArticlePageComponent", { topic: Constants.knowledgeTopics[3] })
        verify(page.article.indexOf("Christine Miserandino") >= 0)
        verify(findByText(page, "How it works") !== null)
    }

    function test_welcomeCheckBoxStoresThePreference() {
        Constants.s("show.welcome_page", "1")
        openWindow()
        const page = window.pushPage("WelcomePageComponent")
        tryCompare(findStack(window.contentItem), "busy", false)
        const box = findByName(page, "welcomeCheckBox")
        compare(box.checked, true)
        verify(findByName(page, "welcomeText").visible)
        box.checked = false
        compare(Constants.g("show.welcome_page", "1"), "0")
        box.checked = true
        compare(Constants.g("show.welcome_page", "0"), "1")
    }

    function test_welcomeAtStart_data() {
        return [
            { tag: "ticked", value: "1", shown: true },
            { tag: "unticked", value: "0", shown: false },
            { tag: "never set", value: undefined, shown: false }
        ]
    }
    function test_welcomeAtStart(data) {
        if (data.value === undefined)
            databaseLibrary.removeConfiguration("show.welcome_page")
        else
            Constants.s("show.welcome_page", data.value)
        openWindow()
        const view = findStack(window.contentItem)
        tryCompare(view, "busy", false)
        compare(view.depth, data.shown ? 2 : 1)
        compare(view.currentItem.headline, data.shown ? "Welcome" : "Tovelin")
    }

    function test_welcomeOfAVersionWithoutFileIsOnlyTheCheckBox() {
        openWindow()
        const page = window.pushPage("WelcomePageComponent", { version: "0.0.4" })
        compare(page.welcomeText, "")
        compare(findByName(page, "welcomeText").visible, false)
        verify(findByName(page, "welcomeCheckBox").visible)
    }

    function test_aboutPageRows() {
        openWindow()
        const page = window.pushPage("AboutPageComponent")
        compare(page.headline, "About")
        compare(findByName(page, "versionLabel").text, applicationVersion)
        verify(findRow(page, "Website") !== null)
        for (const row of page.licenses)
            verify(findRow(page, row.title) !== null, row.title)
        compare(page.iconCredits.length, Content.iconCredits(load(":/system/license/Icons.txt"), "").length)
        for (const row of page.licenses)
            verify(Content.usable(load(page.licenseFolder + row.file)), row.file)
    }

    function test_licensePage_data() {
        return [
            { tag: "LGPL", file: ":/system/license/LGPL.txt", shown: true, words: "GNU LESSER GENERAL PUBLIC LICENSE" },
            { tag: "OpenDyslexic", file: ":/system/license/OpenDyslexic-License.txt", shown: true, words: "Abelardo Gonzalez" },
            { tag: "imprint", file: ":/system/license/Imprint.txt", shown: true, words: "Impressum" },
            { tag: "missing file", file: ":/system/license/Nope.txt", shown: false, words: "" },
            { tag: "not UTF-8", file: testCase.fixtures + "broken.de_DE.html", shown: false, words: "" },
            { tag: "no file", file: "", shown: false, words: "" }
        ]
    }
    function test_licensePage(data) {
        openWindow()
        const page = window.pushPage("LicensePageComponent", { loadFile: data.file })
        compare(page.headline, "License")
        const text = findByName(page, "licenseText")
        const missing = findByName(page, "missingText")
        compare(text.visible, data.shown)
        compare(missing.visible, !data.shown)
        if (data.shown)
            verify(text.text.indexOf(data.words) >= 0)
        else
            compare(missing.text, "This text is not available.")
    }

    // Every name a new profile starts with has a translation; a name of the
    // person's own is shown as typed.
    function test_everySeededNameIsBuiltIn() {
        const day = Constants.isoDay(new Date())
        const names = []
        for (const strategy of Constants.parseJson(databaseLibrary.getStrategies(), []))
            names.push(strategy.text)
        for (const template of Constants.parseJson(databaseLibrary.getActivityTemplates(), []))
            names.push(template.name)
        for (const card of Constants.parseJson(databaseLibrary.getCards(), []))
            names.push(card.text)
        for (const routine of Constants.parseJson(databaseLibrary.getRoutines(day), [])) {
            const full = Constants.parseJson(databaseLibrary.getRoutine(routine.id, day), {})
            for (const step of (full.steps || []))
                names.push(step.text)
        }
        verify(names.length > 30, names.length)
        for (const name of names)
            verify(Constants.builtInNames.indexOf(name) >= 0, name)
        compare(Constants.t("My own card"), "My own card")
        compare(Constants.t("Volume"), "Volume")
    }

    // Dates follow the locale: German days, months, order and week start.
    function test_datesInALocale_data() {
        return [
            { tag: "German", locale: "de_DE", day: "24.12.26", first: 1, weekday: "Donnerstag", month: "Dezember" },
            { tag: "Austrian", locale: "de_AT", day: "24.12.26", first: 1, weekday: "Donnerstag", month: "Dezember" },
            { tag: "American", locale: "en_US", day: "12/24/26", first: 0, weekday: "Thursday", month: "December" }
        ]
    }
    function test_datesInALocale(data) {
        const locale = Qt.locale(data.locale)
        compare(Constants.formatDay("2026-12-24", locale), data.day)
        compare(Constants.formatDay("2026-02-30", locale), "")
        compare(CalendarRules.weekdayOrder(locale.firstDayOfWeek)[0], data.first)
        const date = new Date(2026, 11, 24)
        compare(date.toLocaleDateString(locale, "dddd, d. MMMM"), data.weekday + ", 24. " + data.month)
        compare(Constants.formatTime(new Date(2026, 11, 24, 7, 5)), "07:05")
    }

    function test_withoutItalics_data() {
        return [
            { tag: "italic", html: "<p>a <i>hint</i>, no <em>proof</em></p>", plain: "<p>a hint, no proof</p>" },
            { tag: "bold stays", html: "<p><b>b</b> <I>c</I></p>", plain: "<p><b>b</b> c</p>" },
            { tag: "image tag stays", html: "<img src=\"x\">", plain: "<img src=\"x\">" },
            { tag: "nothing", html: undefined, plain: "" }
        ]
    }
    function test_withoutItalics(data) {
        compare(Content.withoutItalics(data.html), data.plain)
    }
}
