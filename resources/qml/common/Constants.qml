pragma Singleton
import QtQuick
import "logic/AboutMe.mjs" as AboutMe
import "logic/Dates.mjs" as Dates
import "logic/Palettes.mjs" as Palettes
import "logic/Values.mjs" as Values
import "logic/Content.mjs" as Content

// Theme, fonts, settings access and the helpers every page shares.
QtObject {
    id: constants

    // Display settings, read from the device-wide store.
    property string themeSetting: "system"
    property real fontScale: 1.0
    property bool dyslexicFont: false
    property bool readingAid: false
    property bool reduceMotion: false

    readonly property bool systemDark: typeof colorScheme !== "undefined" && colorScheme !== null && colorScheme.dark
    readonly property string activeTheme: Palettes.activeTheme(themeSetting, systemDark)
    readonly property bool isDark: activeTheme === "dark"
    readonly property var palette: Palettes.palette(activeTheme)

    readonly property color background: palette.background
    readonly property color card: palette.card
    readonly property color cardPressed: palette.cardPressed
    readonly property color cardBorder: palette.cardBorder
    readonly property color controlBorder: palette.controlBorder
    readonly property color text: palette.text
    readonly property color secondaryText: palette.secondaryText
    readonly property color separator: palette.separator
    readonly property color accent: palette.accent
    readonly property color accentStrong: palette.accentStrong
    readonly property color accentSoft: palette.accentSoft
    readonly property color accentText: palette.accentText
    readonly property color warning: palette.warning
    readonly property color danger: palette.danger
    readonly property color dangerSoft: palette.dangerSoft
    readonly property color wellbeing: palette.wellbeing
    readonly property color energy: palette.energy
    readonly property color stress: palette.stress
    readonly property color bar: palette.bar
    readonly property color grid: palette.grid
    readonly property color calm: palette.calm
    readonly property color focus: palette.focus
    readonly property var smileyColors: palette.smileys
    // The day colours are light in every theme but the dark one.
    readonly property color dayNumberOnColor: "#000000"

    readonly property int cardBorderWidth: activeTheme === "contrast" ? 2 : 1
    // Tiles and the selected tab's pill are white on white in high contrast; a line shows them.
    readonly property int tileBorderWidth: activeTheme === "contrast" ? 1 : 0
    readonly property int cardRadius: 16
    readonly property int smallRadius: 12
    readonly property int spacing: 12
    readonly property color roundToolButtonColor: "#bbbbbb"
    readonly property color headerColor: background
    readonly property color pageBackground: background
    readonly property color listSeparator: separator
    readonly property int chevronSize: 24
    readonly property int headerButtonSize: isIOS ? 45 : (isAndroid ? 40 : 35)

    // Base point sizes, chosen for the platform in init().
    property int titleSize: 20
    property int headlineSize: 18
    property int subHeadlineSize: 16
    property int sectionSize: 14
    property int descriptionSize: 12
    property int textSize: 12
    property int informationSize: 14
    readonly property int listSize: isIOS ? 16 : 12

    readonly property string dyslexicFontFamily: "OpenDyslexic"
    readonly property string applicationFontFamily: Qt.application.font.family
    readonly property string fontFamily: dyslexicFont ? dyslexicFontFamily : applicationFontFamily
    // Symbols such as ⏱️ and ✉️ are in the text fonts too, in black and white;
    // asking for the colour font first keeps every symbol tile in colour.
    readonly property string symbolFontFamily: "Noto Color Emoji"

    readonly property font styleTitle: makeFont(titleSize, Font.Bold, false)
    readonly property font styleHeadline: makeFont(headlineSize, Font.Bold, false)
    readonly property font styleSubHeadline: makeFont(subHeadlineSize, Font.Bold, false)
    readonly property font styleSection: makeFont(sectionSize, Font.Bold, false)
    readonly property font styleDescription: makeFont(descriptionSize, Font.Bold, false)
    readonly property font styleText: makeFont(textSize, Font.Normal, false)
    readonly property font styleSmall: makeFont(Math.max(8, textSize - 2), Font.Normal, false)
    readonly property font styleInformation: makeFont(informationSize, Font.Normal, true)
    readonly property font styleHuge: makeFont(titleSize + 8, Font.Bold, false)
    readonly property font textFont: makeFont(listSize, Font.Normal, false)
    readonly property font textBoldFont: makeFont(listSize, Font.Bold, false)
    readonly property font listViewFont: textFont
    readonly property font listViewFontBold: textBoldFont
    readonly property font styleBrand: Qt.font({
        family: fontFamily, pointSize: Math.max(6, Math.round((titleSize + 8) * fontScale)),
        weight: Font.Black, letterSpacing: readingAid ? 1.2 : 0.5, wordSpacing: readingAid ? 4 : 0 })

    readonly property string osName: {
        switch (Qt.platform.os) {
        case "ios": return "iOS / iPadOS"
        case "android": return "Android"
        case "osx": case "macos": return "macOS"
        case "windows": return "Windows"
        case "linux": return "Linux"
        default: return Qt.platform.os
        }
    }
    readonly property bool isAndroid: Qt.platform.os === "android"
    readonly property bool isIOS: Qt.platform.os === "ios"
    readonly property bool isDesktop: !isAndroid && !isIOS

    readonly property int triggerStatisticsBackIndex: 1
    readonly property var periods: [7, 30, 90, 365, 0]
    readonly property var periodNames: periods.map(function(days) { return constants.periodName(days) })

    // Built-in strategies, suggestions, routine steps and cards, seeded in
    // English; the trigger, scale and routine names are the back end's.
    readonly property var builtInNames: [
        QT_TR_NOOP("Put on headphones"), QT_TR_NOOP("Go to a quiet place"), QT_TR_NOOP("Breathe slowly"),
        QT_TR_NOOP("Drink a glass of water"), QT_TR_NOOP("Work or school"), QT_TR_NOOP("Appointment"),
        QT_TR_NOOP("Meeting people"), QT_TR_NOOP("Shopping"), QT_TR_NOOP("Housework"), QT_TR_NOOP("Phone call"),
        QT_TR_NOOP("Rest"), QT_TR_NOOP("Get up"), QT_TR_NOOP("Brush teeth"), QT_TR_NOOP("Get dressed"),
        QT_TR_NOOP("Have breakfast"), QT_TR_NOOP("Pack bag"), QT_TR_NOOP("Look at tomorrow's plan"),
        QT_TR_NOOP("Lay out clothes"), QT_TR_NOOP("Screens off"), QT_TR_NOOP("Check time and place"),
        QT_TR_NOOP("Plan the way there"), QT_TR_NOOP("Write down questions"), QT_TR_NOOP("Pack headphones"),
        QT_TR_NOOP("Plan a break afterwards"), QT_TR_NOOP("Keys"), QT_TR_NOOP("Phone and charger"),
        QT_TR_NOOP("Wallet or ticket"), QT_TR_NOOP("Bottle of water"), QT_TR_NOOP("Snack"),
        QT_TR_NOOP("Medication"), QT_TR_NOOP("Headphones or earplugs"), QT_TR_NOOP("Sunglasses or cap"),
        QT_TR_NOOP("Stim toy or fidget"), QT_TR_NOOP("Something soft or a familiar smell"),
        QT_TR_NOOP("Chewing gum or something to chew"), QT_TR_NOOP("Communication cards (in the app)"),
        QT_TR_NOOP("I am overwhelmed right now and can't talk well. Please give me some quiet and time. I will get back to you."),
        QT_TR_NOOP("I need a break."), QT_TR_NOOP("It is too loud for me."),
        QT_TR_NOOP("Please write it down for me."), QT_TR_NOOP("I can't speak right now, but I can hear you."),
        QT_TR_NOOP("Please speak slowly and one thing at a time."), QT_TR_NOOP("I need to be alone for a moment."),
        QT_TR_NOOP("Yes"), QT_TR_NOOP("No")
    ]

    // The knowledge articles, in the order the knowledge page lists them.
    readonly property var knowledgeTopics: [
        { key: "overload", symbol: "🌪️", title: qsTr("Sensory overload"), teaser: qsTr("When everything is too much at once"), related: "overload" },
        { key: "shutdown", symbol: "🔌", title: qsTr("Meltdown and shutdown"), teaser: qsTr("Two reactions to overload"), related: "cards" },
        { key: "masking", symbol: "🎭", title: qsTr("Masking"), teaser: qsTr("Hiding how you really are costs energy"), related: "aboutme" },
        { key: "spoons", symbol: "🥄", title: qsTr("Spoon theory"), teaser: qsTr("A picture for limited energy"), related: "plan" },
        { key: "stimming", symbol: "🌀", title: qsTr("Stimming"), teaser: qsTr("Movements and sounds that do you good"), related: "sensory" },
        { key: "executive", symbol: "🧩", title: qsTr("Executive functions"), teaser: qsTr("Starting, planning, switching"), related: "routines" },
        { key: "time", symbol: "⏳", title: qsTr("Time blindness"), teaser: qsTr("When time is hard to feel"), related: "timer" },
        { key: "burnout", symbol: "🪫", title: qsTr("Autistic burnout"), teaser: qsTr("Deep exhaustion over a long time"), related: "insights" }
    ]

    function makeFont(size, weight, italic) {
        return Qt.font({ family: fontFamily, pointSize: Values.pointSize(size, fontScale), weight: weight,
                         italic: italic && !readingAid, letterSpacing: readingAid ? 1.2 : 0,
                         wordSpacing: readingAid ? 4 : 0 })
    }

    function init() {
        if (Qt.platform.os === "windows")
            setBaseSizes([16, 14, 12, 11, 10, 10, 12])
        else if (isIOS)
            setBaseSizes([30, 22, 20, 18, 16, 16, 16])
        else
            setBaseSizes([20, 18, 16, 14, 12, 12, 14])
        loadDisplaySettings()
    }

    function setBaseSizes(sizes) {
        titleSize = sizes[0]; headlineSize = sizes[1]; subHeadlineSize = sizes[2]; sectionSize = sizes[3]
        descriptionSize = sizes[4]; textSize = sizes[5]; informationSize = sizes[6]
    }

    function loadDisplaySettings() {
        const theme = String(gs("display/theme", "system"))
        themeSetting = Palettes.themeNames.indexOf(theme) >= 0 ? theme : "system"
        fontScale = Values.fontScale(gs("display/font_scale", 1.0))
        dyslexicFont = gsBool("display/dyslexic_font", false)
        readingAid = gsBool("display/reading_aid", false)
        reduceMotion = gsBool("display/reduce_motion", false)
    }

    // Preferences of the current profile.
    function g(key, defaultValue) {
        return databaseLibrary.getConfiguration(key, defaultValue === undefined ? "" : String(defaultValue))
    }
    function s(key, value) {
        return databaseLibrary.setConfiguration(key, String(value))
    }

    // Device-wide settings.
    function gs(key, defaultValue) {
        return Values.orDefault(settingsLibrary.value(key, defaultValue), defaultValue)
    }
    function gsBool(key, defaultValue) {
        const value = settingsLibrary.value(key)
        return value === undefined || value === null ? defaultValue === true : Values.isTrue(value)
    }
    function gsNumber(key, defaultValue) {
        return Values.number(settingsLibrary.value(key), defaultValue)
    }
    function ss(key, value) {
        settingsLibrary.setValue(key, value)
    }

    function emotionAsText() {
        return g("show.emotions_text", "0") === "1"
    }

    function getEmotionDescription(index) {
        switch (index) {
        case 0: return qsTr("Very good")
        case 1: return qsTr("Good")
        case 2: return qsTr("Neutral")
        case 3: return qsTr("Bad")
        case 4: return qsTr("Very bad")
        default: return qsTr("<Unknown>")
        }
    }

    function getMonthName(month) {
        const names = [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"),
                       qsTr("June"), qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"),
                       qsTr("November"), qsTr("December")]
        return month >= 1 && month <= 12 ? names[month - 1] : qsTr("Month out of range: ") + month
    }

    function smileySource(emotion) {
        const names = ["verygood", "good", "neutral", "bad", "verybad"]
        const name = emotion >= 0 && emotion <= 4 ? names[emotion] : "neutral"
        return "qrc:/images/smileys/" + name + ".svg"
    }

    function smileyColor(emotion) {
        return smileyColors[emotion >= 0 && emotion <= 4 ? emotion : 2]
    }

    function prependTimeZero(value) { return Dates.prependTimeZero(value) }
    function formatTime(date) { return Dates.formatTime(date) }
    function isoDay(date) { return Dates.isoDay(date) }
    function parseDay(text) { return Dates.parseDay(text) }
    function weekStart(date) { return Dates.weekStart(date) }
    function addDays(date, days) { return Dates.addDays(date, days) }

    function formatDuration(minutes) {
        const parts = Dates.durationParts(minutes)
        if (parts.hours === 0)
            return qsTr("%1 min").arg(parts.minutes)
        if (parts.minutes === 0)
            return qsTr("%1 h").arg(parts.hours)
        return qsTr("%1 h %2 min").arg(parts.hours).arg(parts.minutes)
    }

    function formatDay(text, locale) {
        const date = Dates.parseDay(text)
        return date === null ? "" : date.toLocaleDateString(locale === undefined ? Qt.locale() : locale, Locale.ShortFormat)
    }

    function wellbeingDayColor(wellbeing) {
        return Palettes.wellbeingDayColor(activeTheme, wellbeing)
    }

    // Built-in names are stored in English and shown translated.
    function t(name) {
        const text = String(name)
        return builtInNames.indexOf(text) >= 0 ? qsTr(text) : insightsLibrary.displayName(text)
    }

    function synchronizeModelWithDatabase(data, model, get) {
        Values.synchronize(data, model, get)
    }

    function parseJson(text, fallback) {
        return Values.parseJson(text, fallback)
    }

    function getTriggerStatisticsBackByIndex(index) {
        return Values.triggerStatisticsBackByIndex(index)
    }
    function getTriggerStatisticsBackIndex(days) {
        return Values.triggerStatisticsBackIndex(days)
    }

    function periodName(days) {
        switch (days) {
        case 7: return qsTr("Last 7 days")
        case 30: return qsTr("Last 30 days")
        case 90: return qsTr("Last 3 months")
        case 365: return qsTr("Last 12 months")
        case 0: return qsTr("Everything")
        default: return ""
        }
    }

    function loadLocalizedFile(prefix, suffix) {
        return Content.loadLocalized(function(path) { return databaseLibrary.loadFile(path) }, prefix, suffix,
                                     typeof localeName === "undefined" ? "" : localeName)
    }
    function loadWelcomeText(version) {
        const shown = version === undefined ? applicationVersion : version
        return loadLocalizedFile(":/system/welcome/" + shown + ".", ".html")
    }
    function loadHelpText() {
        return loadLocalizedFile(":/system/help/", ".html")
    }
    function loadKnowledge(key) {
        return loadLocalizedFile(":/system/knowledge/" + key + ".", ".html")
    }

    function escapeHtml(text) {
        return Values.escapeHtml(text)
    }

    // The sensory profile and "About me": their tables and the profile's lines.
    readonly property var senses: [
        { key: "hearing", symbol: "👂", title: qsTr("Hearing"), hint: qsTr("Noise, volume, voices, sudden sounds") },
        { key: "sight", symbol: "👁️", title: qsTr("Seeing"), hint: qsTr("Light, colors, movement, busy rooms") },
        { key: "touch", symbol: "✋", title: qsTr("Touch"), hint: qsTr("Clothes, labels, being touched, textures") },
        { key: "smell", symbol: "👃", title: qsTr("Smell"), hint: qsTr("Perfume, food, cleaning products") },
        { key: "taste", symbol: "👅", title: qsTr("Taste"), hint: qsTr("Flavors, textures of food, temperature") },
        { key: "balance", symbol: "🎢", title: qsTr("Balance and movement"), hint: qsTr("Swinging, spinning, lifts, car rides") },
        { key: "body", symbol: "🤸", title: qsTr("Body awareness"),
          hint: qsTr("Pressure, strength, where your body is, e.g. weighted blankets") },
        { key: "interoception", symbol: "❤️", title: qsTr("Body signals"),
          hint: qsTr("Hunger, thirst, needing the toilet, pain, tiredness") }
    ]
    readonly property var sensoryLevels: [
        { key: "over", title: qsTr("Over-sensitive"), description: qsTr("quickly too much, I avoid it") },
        { key: "under", title: qsTr("Under-sensitive"), description: qsTr("I notice little, I seek it") },
        { key: "mixed", title: qsTr("Both / depends on the day"), description: qsTr("sometimes too much, sometimes too little") },
        { key: "balanced", title: qsTr("Not noticeable"), description: qsTr("usually fine") }
    ]
    readonly property var aboutMeSections: [
        { key: "intro", heading: qsTr("About me"),
          hint: qsTr("What should others know first? E.g. \"I am autistic and sometimes need more time to answer.\"") },
        { key: "communication", heading: qsTr("How to communicate with me"),
          hint: qsTr("E.g. \"Please be clear and direct. Write important things down for me.\"") },
        { key: "difficult", heading: qsTr("What is difficult for me"),
          hint: qsTr("E.g. loud rooms, sudden changes, many people at once, phone calls") },
        { key: "helps", heading: qsTr("What helps me"),
          hint: qsTr("E.g. advance notice of changes, a quiet place, breaks, headphones") },
        { key: "signs", heading: qsTr("How you notice that it is getting too much for me"),
          hint: qsTr("E.g. I get very quiet, I cover my ears, I only answer briefly") },
        { key: "then", heading: qsTr("What you can do then"),
          hint: qsTr("E.g. give me quiet and time, don't touch me, talk to me later") },
        { key: "strengths", heading: qsTr("My strengths and interests"),
          hint: qsTr("E.g. I am reliable, notice details and know a lot about trains") },
        { key: "contact", heading: qsTr("Contact in an emergency"), hint: qsTr("Name and phone number of a person you trust") }
    ]

    function sensoryLevelTitle(key) {
        return AboutMe.levelTitle(sensoryLevels, key)
    }

    function sensoryProfileLines() {
        return AboutMe.sensoryProfileLines(senses, function(key) { return g("sensory." + key, "") },
                                           function(key) { return g("sensory." + key + ".notes", "") },
                                           function(key) { return constants.sensoryLevelTitle(key) })
    }

    readonly property Connections settingsWatch: Connections {
        target: settingsLibrary
        function onValueChanged(key) {
            if (String(key).startsWith("display/"))
                constants.loadDisplaySettings()
        }
    }
}
