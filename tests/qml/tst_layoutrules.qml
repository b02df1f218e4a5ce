import QtQuick
import QtTest
import "qrc:/qml/common/logic/Layout.mjs" as CardLayout

// Rules that keep the pages readable in a narrow window with large text.
TestCase {
    id: testCase
    name: "LayoutRules"
    visible: true
    width: 360
    height: 520
    when: windowShown

    // A start card's picture never lies over its text, however tall the card is.
    function test_cardPictureLeavesTheText_data() {
        return [ { tag: "tall card", height: 360, shown: true }, { tag: "card as tall as its text", height: 0, shown: false } ]
    }
    function test_cardPictureLeavesTheText(data) {
        const component = Qt.createComponent("qrc:/qml/gui/BigButton.qml")
        verify(component.status === Component.Ready, component.errorString())
        const card = createTemporaryObject(component, testCase, { headline: "My moods", subHeadline: "Track your moods over time",
                                                                  icon_: "🙂", picture: "qrc:/images/buttons/mood.png",
                                                                  showPicture: true, width: 328 })
        const values = Qt.createQmlObject('import QtQuick.Controls; Label { text: "Energy: 30 %  Stress: 90 %" }',
                                          card.contentItem.children[1])
        verify(values !== null)
        card.height = data.height > 0 ? data.height : Qt.binding(function() { return card.implicitHeight })
        const picture = findChild(card, "cardPicture")
        tryCompare(picture, "status", Image.Ready)
        compare(picture.visible, data.shown, "picture " + picture.height + " high in a card " + card.height + " with content " + card.contentItem.implicitHeight)
        if (!data.shown)
            return
        const textBottom = values.mapToItem(card, 0, values.height).y
        verify(picture.mapToItem(card, 0, 0).y >= textBottom, "the picture starts above the text's end at " + textBottom)
    }

    function test_keepUnits_data() {
        return [
            { tag: "percent", text: "Energy 30 %", kept: "Energy 30\u00a0%" },
            { tag: "three values", text: "Well-being 75 %, energy 30 %, stress 90 %",
              kept: "Well-being 75\u00a0%, energy 30\u00a0%, stress 90\u00a0%" },
            { tag: "minutes and hours", text: "45 min or 2 h", kept: "45\u00a0min or 2\u00a0h" },
            { tag: "a word after a number stays", text: "3 hours, 2 mice", kept: "3 hours, 2 mice" },
            { tag: "a percent without a number", text: "Energy %", kept: "Energy %" },
            { tag: "German", text: "Energie 30 %", kept: "Energie 30\u00a0%" },
            { tag: "undefined", text: undefined, kept: "" }
        ]
    }
    function test_keepUnits(data) {
        compare(CardLayout.keepUnits(data.text), data.kept)
    }

    // The picture takes only the room below the text; too little shows none.
    function test_pictureSide_data() {
        return [
            { tag: "room for the whole picture", height: 300, bottom: 120, side: 110 },
            { tag: "a little room", height: 200, bottom: 120, side: 72 },
            { tag: "too little room", height: 160, bottom: 130, side: 0 },
            { tag: "text fills the card", height: 160, bottom: 160, side: 0 },
            { tag: "text taller than the card", height: 160, bottom: 200, side: 0 },
            { tag: "not a number", height: NaN, bottom: 20, side: 0 }
        ]
    }
    function test_pictureSide(data) {
        compare(CardLayout.pictureSide(data.height, data.bottom, 110, 40), data.side)
    }

    function test_graphemes_data() {
        return [
            { tag: "plain emoji", text: "✋🔇", count: 2 },
            { tag: "variation selector", text: "✍️⏱️", count: 2 },
            { tag: "skin tone", text: "👍🏽👍", count: 2 },
            { tag: "joined family", text: "👩‍👩‍👧", count: 1 },
            { tag: "flags", text: "🇩🇪🇫🇷", count: 2 },
            { tag: "keycap", text: "1️⃣", count: 1 },
            { tag: "letters", text: "abc", count: 3 },
            { tag: "empty", text: "", count: 0 }
        ]
    }
    function test_graphemes(data) {
        compare(CardLayout.graphemes(data.text).length, data.count)
    }

    function test_limitSymbol_data() {
        return [
            { tag: "one symbol", text: "🆘", limited: "🆘" },
            { tag: "three stay", text: "✋🔇💬", limited: "✋🔇💬" },
            { tag: "long text is cut", text: "🫧🫧🫧🫧🫧🫧🫧🫧🫧🫧", limited: "🫧🫧🫧" },
            { tag: "a joined symbol is not split", text: "👩‍👩‍👧👩‍👩‍👧👩‍👩‍👧👩‍👩‍👧", limited: "👩‍👩‍👧👩‍👩‍👧👩‍👩‍👧" },
            { tag: "a flag is not split", text: "🇩🇪🇩🇪🇩🇪🇩🇪", limited: "🇩🇪🇩🇪🇩🇪" },
            { tag: "words", text: "Please be quiet", limited: "Ple" }
        ]
    }
    function test_limitSymbol(data) {
        compare(CardLayout.limitSymbol(data.text), data.limited)
    }

    function test_pictureSymbols_data() {
        return [
            { tag: "a suggested symbol", text: "🫧", pictures: ["🫧"] },
            { tag: "with the emoji selector", text: "✍️❤️", pictures: ["✍️", "❤️"] },
            { tag: "cut to three", text: "✋✋✋✋", pictures: ["✋", "✋", "✋"] },
            { tag: "one of a person's own", text: "🫧🦄", pictures: [] },
            { tag: "a person's own alone", text: "🦄", pictures: [] },
            { tag: "a letter", text: "🫧A", pictures: [] },
            { tag: "a word", text: "Hi", pictures: [] },
            { tag: "empty", text: "", pictures: [] }
        ]
    }
    function test_pictureSymbols(data) {
        compare(CardLayout.pictureSymbols(data.text), data.pictures)
    }
}
