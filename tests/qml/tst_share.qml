import QtQuick
import QtQuick.Controls
import QtTest
import Constants
import "qrc:/qml/common/logic/Share.mjs" as Share

// The content for trusted people, the protected file made from it, and a
// received file shown without loading or running anything.
TestCase {
    id: testCase
    name: "Share"
    when: windowShown

    readonly property string password: "calm-otter-2026"
    property var window: null

    Component {
        id: rawRichText
        Text { width: 300; textFormat: Text.RichText }
    }

    function init() {
        for (const key of Share.choiceKeys)
            Constants.s("share." + key, Share.choiceDefault(key))
        Constants.s("aboutme.name", "")
        for (const section of Constants.aboutMeSections)
            Constants.s("aboutme." + section.key, "")
        for (const sense of Constants.senses) {
            Constants.s("sensory." + sense.key, "")
            Constants.s("sensory." + sense.key + ".notes", "")
        }
        const component = Qt.createComponent("qrc:/qml/gui/Main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = createTemporaryObject(component, testCase, { builtInStyles: testBuiltInStyles })
        tryCompare(window, "brandHeader", true)
        resourceProbe.reset()
    }

    function openSharePage() {
        const page = window.pushPage("TrustedSharePageComponent")
        verify(page !== null)
        tryVerify(function() { return page.StackView.status === StackView.Active })
        return page
    }

    function onlyChoose(keys) {
        for (const key of Share.choiceKeys)
            Constants.s("share." + key, keys.indexOf(key) >= 0 ? "1" : "0")
    }

    // --- building blocks ---------------------------------------------------

    function test_text_data() {
        return [
            { tag: "the five characters", value: "<b>Tom & \"Jerry\"</b>'s", html: "&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;&#39;s" },
            { tag: "an entity stays visible", value: "&amp;", html: "&amp;amp;" },
            { tag: "line breaks", value: "one\ntwo\r\nthree\rfour", html: "one<br>two<br>three<br>four" },
            { tag: "empty", value: "", html: "" },
            { tag: "missing", value: undefined, html: "" }
        ]
    }
    function test_text(data) {
        compare(Share.text(data.value), data.html)
    }

    function test_blocks_data() {
        return [
            { tag: "section", html: Share.section("A & B", "<p>x</p>"), expected: "<section class=\"card\"><h2>A &amp; B</h2><p>x</p></section>" },
            { tag: "list", html: Share.list(["a", "b"]), expected: "<ul><li>a</li><li>b</li></ul>" },
            { tag: "empty text list", html: Share.textList("T", []), expected: "" },
            { tag: "about me without text", html: Share.aboutMe("About me", [{ heading: "H", text: " \n" }]), expected: "" },
            { tag: "about me", html: Share.aboutMe("About me", [{ heading: "Intro", text: "" }, { heading: "Helps <3", text: " a\nb " }]),
              expected: "<section class=\"card\"><h2>About me</h2><h3>Helps &lt;3</h3><p>a<br>b</p></section>" },
            { tag: "multi-line card", html: Share.cardList("Cards", [{ symbol: "🤫", text: "Please\nbe quiet" }]),
              expected: "<section class=\"card\"><h2>Cards</h2><ul><li><span class=\"symbol\">🤫</span>Please<br>be quiet</li></ul></section>" },
            { tag: "no cards", html: Share.cardList("Cards", []), expected: "" },
            { tag: "week without entries",
              html: Share.week({ title: "Last week", range: "1/1 – 1/7", empty: "No entries in this week.", rows: [], strongerTitle: "S", stronger: ["x"] }),
              expected: "<section class=\"card\"><h2>Last week</h2><p class=\"muted\">1/1 – 1/7</p><p>No entries in this week.</p></section>" },
            { tag: "week with entries and a stronger trigger",
              html: Share.week({ title: "W", range: "r", empty: "e", rows: [["Days with entries", "3"], ["Stress", "41 %"]],
                                 strongerTitle: "Stronger", stronger: ["Light: 6.5 instead of 4.0 of 10"] }),
              expected: "<section class=\"card\"><h2>W</h2><p class=\"muted\">r</p><table><tr><th>Days with entries</th><td>3</td></tr>"
                        + "<tr><th>Stress</th><td>41 %</td></tr></table><h3>Stronger</h3><ul><li>Light: 6.5 instead of 4.0 of 10</li></ul></section>" },
            { tag: "no moods", html: Share.moods({ title: "M", empty: "No entries in this period.", header: ["a", "b", "c", "d"], rows: [] }),
              expected: "<section class=\"card\"><h2>M</h2><p>No entries in this period.</p></section>" },
            { tag: "moods", html: Share.moods({ title: "M", empty: "", header: ["Day", "Well-being", "Energy", "Stress"],
                                               rows: [["1/2/26", "75 %", "50 %", "30 %"]] }),
              expected: "<section class=\"card\"><h2>M</h2><table><tr><th>Day</th><th>Well-being</th><th>Energy</th><th>Stress</th></tr>"
                        + "<tr><td>1/2/26</td><td>75 %</td><td>50 %</td><td>30 %</td></tr></table></section>" },
            { tag: "nothing planned", html: Share.plan({ title: "P", empty: "Nothing planned.", days: [] }),
              expected: "<section class=\"card\"><h2>P</h2><p>Nothing planned.</p></section>" },
            { tag: "plan", html: Share.plan({ title: "P", empty: "", days: [{ title: "Monday, 5. January",
                                              items: [Share.activityLine("09:30", "Walk"), Share.activityLine("", "Read <books>")] }] }),
              expected: "<section class=\"card\"><h2>P</h2><h3>Monday, 5. January</h3><ul><li>09:30  Walk</li><li>Read &lt;books&gt;</li></ul></section>" }
        ]
    }
    function test_blocks(data) {
        compare(data.html, data.expected)
    }

    function test_moodRows() {
        const days = [{ day: "2026-01-01", wellbeing: 62.5, energy: 49.5, stress: 10.4, count: 1 },
                      { day: "2026-01-03", triggers: 4, count: 0 },
                      { day: "2026-01-02", wellbeing: 25, energy: 80, stress: 70, count: 2 }]
        compare(Share.moodRows(days, function(day) { return "<" + day + ">" }),
                [["<2026-01-02>", "25 %", "80 %", "70 %"], ["<2026-01-01>", "63 %", "50 %", "10 %"]])
    }

    function test_fillKeepsPercentInValues() {
        compare(Share.fill("For %1, created on %2", ["100%2 Kim", "today"]), "For 100%2 Kim, created on today")
    }

    // --- the page's content from the profile ------------------------------

    function test_onlyAboutMeWithoutTextsIsTheDateAlone() {
        onlyChoose(["aboutme"])
        const page = openSharePage()
        const today = new Date()
        compare(page.buildContent(today), "<p class=\"muted\">Created on "
                + Share.text(today.toLocaleDateString(Qt.locale(), Locale.LongFormat)) + "</p>")
    }

    function test_userTextIsShownNotObeyed() {
        onlyChoose(["aboutme"])
        Constants.s("aboutme.intro", "I like <b>bold</b> & \"quotes\"")
        const page = openSharePage()
        findChild(page, "recipient").text = "  Mum <3 "
        const content = page.buildContent(new Date())
        verify(content.startsWith("<p class=\"muted\">For Mum &lt;3, created on "), content)
        verify(content.indexOf("<h3>About me</h3><p>I like &lt;b&gt;bold&lt;/b&gt; &amp; &quot;quotes&quot;</p>") > 0, content)
        verify(content.indexOf("<b>") < 0)
    }

    function test_sectionsComeInTheirOrder() {
        onlyChoose(Share.choiceKeys)
        Constants.s("aboutme.helps", "Quiet")
        Constants.s("sensory.hearing", "over")
        const page = openSharePage()
        const content = page.buildContent(new Date())
        const titles = ["<h2>About me</h2>", "<h2>My senses</h2>", "<h2>What helps me when it gets too much</h2>",
                        "<h2>My communication cards</h2>", "<h2>Last week</h2>", "<h2>Well-being of the last 30 days</h2>",
                        "<h2>Plan for the next 7 days</h2>"]
        let last = -1
        for (const title of titles) {
            const at = content.indexOf(title)
            verify(at > last, title + " in " + content)
            last = at
        }
        verify(content.indexOf("<li>Hearing: Over-sensitive</li>") > 0)
    }

    function test_choicesAreStoredAtOnce() {
        const page = openSharePage()
        const cards = findChild(page, "share_cards")
        compare(cards.checked, false)
        cards.checked = true
        compare(databaseLibrary.getConfiguration("share.cards", "?"), "1")
        findChild(page, "share_aboutme").checked = false
        compare(databaseLibrary.getConfiguration("share.aboutme", "?"), "0")
    }

    function test_shortPasswordIsRefused_data() {
        return [{ tag: "seven with spaces", password: "  1234567  ", refused: true }, { tag: "eight", password: "12345678", refused: false }]
    }
    function test_shortPasswordIsRefused(data) {
        const page = openSharePage()
        findChild(page, "sharePassword").text = data.password
        page.createFile()
        if (data.refused) {
            tryCompare(page.messageBox, "opened", true)
            compare(page.messageBox.text, "Please choose a password with at least 8 characters.")
            compare(page.createdPath, "")
            page.messageBox.close()
        } else {
            verify(page.createdPath !== "")
            page.saveDialog.close()
        }
    }

    function test_generatedPasswordIsThere() {
        const page = openSharePage()
        verify(findChild(page, "sharePassword").text.length >= 8)
    }

    // --- round trip ---------------------------------------------------------

    function receive(page, file, typed) {
        page.readReceived(file)
        tryCompare(page.passwordDialog, "opened", true)
        page.passwordDialog.contentItem.text = typed
        page.passwordDialog.accept()
    }

    function test_createSaveAndOpenAgain() {
        onlyChoose(["aboutme", "cards"])
        Constants.s("aboutme.name", "Kim")
        Constants.s("aboutme.signs", "I get quiet\nI look away")
        const page = openSharePage()
        findChild(page, "sharePassword").text = " " + password + " "
        page.createFile()
        verify(page.createdPath !== "")
        tryCompare(page.saveDialog, "visible", true)
        verify(page.saveDialog.suggestedFileName.startsWith("Tovelin-shared-"))
        page.saveDialog.close()
        const target = testFolder + "/for Mum.html"
        page.saveCopy(target)
        compare(page.messageBox.text, "The file was saved. Send it to the person and tell them the password: " + password)
        page.messageBox.close()
        const saved = shareLibrary.readTextFile(target)
        verify(saved.indexOf("<title>Information from Kim</title>") > 0)
        verify(saved.indexOf("I get quiet") < 0, "the content is encrypted")

        receive(page, target, password + "  ")
        tryVerify(function() { return page.stackView.currentItem.objectName === "sharedInformationPage" })
        const received = page.stackView.currentItem
        compare(received.headline, "Shared information")
        verify(received.html.indexOf("<h3>About me</h3>") >= 0, received.html)
        verify(received.html.indexOf("I get quiet<br>I look away") > 0, received.html)
    }

    function test_aFailedCopyIsReported() {
        const page = openSharePage()
        page.createFile()
        page.saveDialog.close()
        page.saveCopy(testFolder + "/no such folder/x.html")
        compare(page.messageBox.text, "Could not create the file.")
        page.messageBox.close()
    }

    // --- someone else's file ------------------------------------------------

    readonly property string hostile: "<h2>Hello</h2><script>document.title = 'ran'</script>"
        + "<img src=\"file:///etc/hostname\"><img src=\"image://probe/img\" onerror=\"x()\">"
        + "<IMG/SRC=\"image://probe/upper\"><style>p { background: url(image://probe/css) }</style>"
        + "<link rel=\"stylesheet\" href=\"image://probe/link\"><iframe src=\"image://probe/frame\"></iframe>"
        + "<object data=\"image://probe/object\"></object>"
        + "<table background=\"image://probe/table\"><tr><td background=\"image://probe/cell\">cell</td></tr></table>"
        + "<p style=\"background-image: url(image://probe/style)\" onclick=\"x()\">styled</p>"
        + "<a href=\"javascript:alert(1)\">click me</a> <a href=\"https://example.org/\">site</a>"
        + "<!-- <img src=\"image://probe/comment\"> --><img src=\"image://probe/unclosed\""

    function test_probeSeesWhatRichTextLoads() {
        // Without cleaning, Qt's rich text asks for these images: the probe is awake.
        const raw = createTemporaryObject(rawRichText, testCase, { text: hostile })
        waitForRendering(raw)
        tryVerify(function() { return resourceProbe.requests > 0 })
    }

    function test_receivedContent_data() {
        return [
            { tag: "script with its content", html: "<p>a</p><script>alert(1)</script>b", shown: "<p>a</p>b" },
            { tag: "h2 becomes h3", html: "<H2 class=\"x\">T</h2>", shown: "<h3>T</h3>" },
            { tag: "img in any spelling", html: "<img src=x><IMG/SRC=y><img\nsrc=z>", shown: "" },
            { tag: "no attribute survives", html: "<p style=\"color:red\" onclick=\"x()\">t</p>", shown: "<p>t</p>" },
            { tag: "links lose their target", html: "<a href=\"javascript:alert(1)\">go</a>", shown: "go" },
            { tag: "style sheet element", html: "<style>p{}</style><link rel=stylesheet href=x>t", shown: "t" },
            { tag: "frame and object", html: "<iframe src=x>in</iframe><object data=y></object>t", shown: "t" },
            { tag: "comment", html: "a<!-- <img src=x> -->b", shown: "ab" },
            { tag: "unclosed tag stays text", html: "a<img src=\"x\"", shown: "a&lt;img src=\"x\"" },
            { tag: "nested trick", html: "<scr<script>ipt>alert(1)</script>", shown: "&lt;scr" },
            { tag: "table background", html: "<table background=x><tr><td>c</td></tr></table>",
              shown: "<table><tr><td>c</td></tr></table>" },
            { tag: "our own section", html: "<section class=\"card\"><h2>A</h2><ul><li>b</li></ul></section>",
              shown: "<div><h3>A</h3><ul><li>b</li></ul></div>" },
            { tag: "entities stay", html: "&lt;b&gt; &amp;", shown: "&lt;b&gt; &amp;" }
        ]
    }
    function test_receivedContent(data) {
        compare(Share.receivedContent(data.html), data.shown)
    }

    function test_hostileFileShowsWithoutLoadingAnything() {
        const path = cryptoLibrary.createProtectedFile("From someone", hostile, password, "hostile.html")
        verify(path !== "")
        const page = openSharePage()
        receive(page, path, password)
        tryVerify(function() { return page.stackView.currentItem.objectName === "sharedInformationPage" })
        const received = page.stackView.currentItem
        tryVerify(function() { return received.StackView.status === StackView.Active })
        const shown = findChild(received, "sharedContent")
        waitForRendering(shown)
        wait(100)
        compare(resourceProbe.requests, 0)
        verify(shown.text.indexOf("cell") >= 0 && shown.text.indexOf("click me") >= 0 && shown.text.indexOf("styled") >= 0)
        // Tags without a single attribute; what looks like one is visible text.
        for (const tag of shown.text.match(/<[^>]*>/g))
            verify(/^<\/?[a-z0-9]+>$/.test(tag), tag)
        verify(shown.text.indexOf("&lt;img src=\"image://probe/unclosed\"") > 0)
        compare(window.title, "Tovelin")
        // Nowhere on the text is there a link to follow.
        for (let y = 0; y < shown.height; y += 4)
            for (let x = 0; x < shown.width; x += 8)
                compare(shown.linkAt(x, y), "")
    }

    // --- bad input ----------------------------------------------------------

    function test_emptyFileCannotBeRead() {
        const file = testFolder + "/empty.html"
        verify(shareLibrary.saveFile("", file))
        const page = openSharePage()
        page.readReceived(file)
        tryCompare(page.messageBox, "opened", true)
        compare(page.messageBox.text, "The file could not be read.")
        compare(page.passwordDialog.opened, false)
        page.messageBox.close()
        page.readReceived(testFolder + "/not there.html")
        compare(page.messageBox.text, "The file could not be read.")
        page.messageBox.close()
    }

    function test_otherFilesAreDamaged_data() {
        const made = shareLibrary.readTextFile(cryptoLibrary.createProtectedFile("T", "<p>x</p>", password, "good.html"))
        const damaged = made.replace(/"data":"(.)/, function(whole, first) { return "\"data\":\"" + (first === "A" ? "B" : "A") })
        let binary = ""
        for (let i = 0; i < 4096; ++i)
            binary += String.fromCharCode((i * 7919) % 256)
        return [
            { tag: "binary", content: binary },
            { tag: "another program's JSON", content: "{\"version\":\"1.0.2\",\"moods\":[]}" },
            { tag: "a web page", content: "<html><body><script type=\"application/json\" id=\"payload\">[1,2]</script></body></html>" },
            { tag: "damaged share file", content: damaged },
            { tag: "cut short", content: made.substring(0, made.length / 2) }
        ]
    }
    function test_otherFilesAreDamaged(data) {
        const file = testFolder + "/received.html"
        verify(shareLibrary.saveFile(data.content, file))
        const page = openSharePage()
        const depth = page.stackView.depth
        const choices = Share.choiceKeys.map(function(key) { return Constants.g("share." + key, "") }).join()
        receive(page, file, password)
        tryCompare(page.messageBox, "opened", true)
        compare(page.messageBox.text, "The password is not correct or the file is damaged.")
        compare(page.stackView.depth, depth)
        compare(Share.choiceKeys.map(function(key) { return Constants.g("share." + key, "") }).join(), choices)
        page.messageBox.close()
    }

    function test_wrongPasswordChangesNothing() {
        const file = cryptoLibrary.createProtectedFile("T", "<p>x</p>", password, "good.html")
        const page = openSharePage()
        const depth = page.stackView.depth
        receive(page, file, "calm-otter-2025")
        tryCompare(page.messageBox, "opened", true)
        compare(page.messageBox.text, "The password is not correct or the file is damaged.")
        compare(page.stackView.depth, depth)
        page.messageBox.close()
    }

    function test_hugeFileIsDamaged() {
        const file = testFolder + "/huge.html"
        const block = "<p>" + "x".repeat(1024 * 1024 - 7) + "</p>\n"
        verify(shareLibrary.saveFile(block.repeat(100), file))
        const page = openSharePage()
        const depth = page.stackView.depth
        receive(page, file, password)
        tryCompare(page.messageBox, "opened", true)
        compare(page.messageBox.text, "The password is not correct or the file is damaged.")
        compare(page.stackView.depth, depth)
        page.messageBox.close()
        verify(shareLibrary.saveFile("", file))
    }
}
