// The four palettes. Roles are the same in each; "smileys" is indexed by emotion.
// "controlBorder" is the edge of fields, switches and sliders: 3:1 against the
// page and the card.

const light = {
    background: "#f5f4f0", card: "#ffffff", cardPressed: "#ecebe6", cardBorder: "#e7e5df", controlBorder: "#767570",
    text: "#1d1d1b", secondaryText: "#6b6b65", separator: "#e7e5df", accent: "#2e7d32",
    accentStrong: "#1b5e20", accentSoft: "#e4efe4", accentText: "#ffffff", warning: "#b45309",
    danger: "#c62828", dangerSoft: "#fbe7e5", wellbeing: "#2e7d32", energy: "#1565c0",
    stress: "#e65100", bar: "#7e57c2", grid: "#e4e2dc", calm: "#e8f1ea", focus: "#1565c0",
    smileys: ["#6cc070", "#9fd0f0", "#f3dc6b", "#f4ad66", "#ec7d72"]
}

const dark = {
    background: "#121214", card: "#1e1e21", cardPressed: "#2a2a2e", cardBorder: "#2c2c31", controlBorder: "#85858e",
    text: "#f2f2f4", secondaryText: "#a3a3aa", separator: "#2f2f35", accent: "#86c98a",
    accentStrong: "#a5d6a7", accentSoft: "#22302a", accentText: "#0f1f10", warning: "#fbbf24",
    danger: "#ef9a9a", dangerSoft: "#3a2224", wellbeing: "#86c98a", energy: "#64b5f6",
    stress: "#ffb74d", bar: "#b39ddb", grid: "#34343a", calm: "#1b2820", focus: "#90caf9",
    smileys: ["#5fae63", "#7fb6d9", "#d9c35c", "#d9955a", "#d36c62"]
}

const soft = {
    background: "#efebe4", card: "#f8f5f0", cardPressed: "#e7e2da", cardBorder: "#e3ddd3", controlBorder: "#7a746c",
    text: "#4a4642", secondaryText: "#78726b", separator: "#e0d9ce", accent: "#6b8f71",
    accentStrong: "#4f7356", accentSoft: "#e3e9df", accentText: "#ffffff", warning: "#a0723c",
    danger: "#a35d5d", dangerSoft: "#efdfdb", wellbeing: "#6b8f71", energy: "#6f8fa8",
    stress: "#b48a65", bar: "#8f84a6", grid: "#e0d9ce", calm: "#e4e9e1", focus: "#4f6f8f",
    smileys: ["#9cc29e", "#b5cfdf", "#e6d9a2", "#e2bf98", "#d9a39b"]
}

const contrast = {
    background: "#ffffff", card: "#ffffff", cardPressed: "#d0d0d0", cardBorder: "#000000", controlBorder: "#000000",
    text: "#000000", secondaryText: "#000000", separator: "#000000", accent: "#004d00",
    accentStrong: "#003300", accentSoft: "#ffffff", accentText: "#ffffff", warning: "#7a3a00",
    danger: "#9b0000", dangerSoft: "#ffffff", wellbeing: "#005a00", energy: "#0033a0",
    stress: "#a33a00", bar: "#4b0082", grid: "#7a7a7a", calm: "#ffffff", focus: "#0033a0",
    smileys: ["#008000", "#4da6ff", "#ffd700", "#ff8c00", "#e00000"]
}

const palettes = { light: light, dark: dark, soft: soft, contrast: contrast }

export const themeNames = ["system", "light", "dark", "soft", "contrast"]

// "system" follows the desktop; an unknown name falls back to light.
export function activeTheme(setting, systemDark) {
    if (setting === "system")
        return systemDark ? "dark" : "light"
    return palettes[setting] !== undefined ? setting : "light"
}

export function palette(theme) {
    return palettes[theme] !== undefined ? palettes[theme] : light
}

const dayColors = {
    dark: ["#8e3b3b", "#9a6a35", "#8a8240", "#4f7a4f", "#2f6b3a"],
    soft: ["#d9b3a8", "#e3c9a5", "#e6dcad", "#bcd3b5", "#9fc2a3"],
    other: ["#ef9a9a", "#ffcc80", "#fff59d", "#a5d6a7", "#66bb6a"]
}

export function wellbeingDayColor(theme, wellbeing) {
    if (wellbeing === undefined || wellbeing === null || isNaN(Number(wellbeing)))
        return ""
    const index = Math.max(0, Math.min(4, Math.floor(Number(wellbeing) / 20.0001)))
    const colors = dayColors[theme] !== undefined ? dayColors[theme] : dayColors.other
    return colors[index]
}

// WCAG 2.2 contrast ratio of two "#rrggbb" colours.
function luminance(hex) {
    const channels = [1, 3, 5].map(function(at) {
        const value = parseInt(hex.substring(at, at + 2), 16) / 255
        return value <= 0.04045 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
    })
    return 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2]
}

export function contrastRatio(first, second) {
    const a = luminance(first)
    const b = luminance(second)
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
}
