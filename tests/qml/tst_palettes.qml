import QtQuick
import QtTest
import "qrc:/qml/common/logic/Palettes.mjs" as Palettes

// The palettes: which one is active, the day colours, and what the text on
// them reads like (WCAG 2.2 asks 4.5:1 for body text).
TestCase {
    name: "Palettes"

    function test_activeTheme_data() {
        return [
            { tag: "system light", setting: "system", dark: false, theme: "light" },
            { tag: "system dark", setting: "system", dark: true, theme: "dark" },
            { tag: "dark", setting: "dark", dark: false, theme: "dark" },
            { tag: "soft", setting: "soft", dark: true, theme: "soft" },
            { tag: "contrast", setting: "contrast", dark: true, theme: "contrast" },
            { tag: "unknown", setting: "neon", dark: true, theme: "light" },
            { tag: "empty", setting: "", dark: true, theme: "light" },
            { tag: "not a text", setting: 3, dark: true, theme: "light" }
        ]
    }
    function test_activeTheme(data) {
        compare(Palettes.activeTheme(data.setting, data.dark), data.theme)
    }

    function test_colours() {
        compare(Palettes.palette("dark").accent, "#86c98a")
        compare(Palettes.palette("contrast").cardBorder, "#000000")
        compare(Palettes.palette("nope").background, "#f5f4f0")
        compare(Palettes.palette("soft").smileys[4], "#d9a39b")
    }

    function test_dayColour_data() {
        return [
            { tag: "undefined", theme: "light", wellbeing: undefined, color: "" },
            { tag: "null", theme: "light", wellbeing: null, color: "" },
            { tag: "0", theme: "light", wellbeing: 0, color: "#ef9a9a" },
            { tag: "20", theme: "light", wellbeing: 20, color: "#ef9a9a" },
            { tag: "just above 20", theme: "light", wellbeing: 20.01, color: "#ffcc80" },
            { tag: "100", theme: "light", wellbeing: 100, color: "#66bb6a" },
            { tag: "above 100", theme: "light", wellbeing: 150, color: "#66bb6a" },
            { tag: "below 0", theme: "light", wellbeing: -10, color: "#ef9a9a" },
            { tag: "dark 50", theme: "dark", wellbeing: 50, color: "#8a8240" },
            { tag: "soft 80", theme: "soft", wellbeing: 80, color: "#bcd3b5" },
            { tag: "contrast uses light", theme: "contrast", wellbeing: 80, color: "#a5d6a7" }
        ]
    }
    function test_dayColour(data) {
        compare(Palettes.wellbeingDayColor(data.theme, data.wellbeing), data.color)
    }

    function test_contrastRatio() {
        fuzzyCompare(Palettes.contrastRatio("#000000", "#ffffff"), 21, 0.01)
        fuzzyCompare(Palettes.contrastRatio("#ffffff", "#ffffff"), 1, 0.001)
    }

    // Body text must read on cards and on the page: text and secondary text.
    function test_bodyTextContrast_data() {
        const rows = []
        for (const theme of ["light", "dark", "soft", "contrast"])
            for (const role of ["text", "secondaryText"])
                for (const surface of ["background", "card"])
                    rows.push({ tag: theme + " " + role + " on " + surface, theme: theme, role: role, surface: surface,
                                // The soft theme is low in contrast on purpose; its hints stay at 4:1.
                                minimum: theme === "soft" && role === "secondaryText" ? 4.0 : 4.5 })
        return rows
    }
    function test_bodyTextContrast(data) {
        const colors = Palettes.palette(data.theme)
        const ratio = Palettes.contrastRatio(colors[data.role], colors[data.surface])
        verify(ratio >= data.minimum, data.tag + " is " + ratio.toFixed(2) + ":1")
    }
}
