import QtQuick
import QtTest
import "qrc:/qml/common/logic/Entries.mjs" as Entries

// When a page or dialog holds something entered and not saved.
TestCase {
    name: "Entries"

    readonly property var opened: ({ emotion: 0, energy: 50, stress: 50, notes: "", moment: new Date(2026, 11, 30, 9, 15),
                                     scales: [[1, 5], [2, 0]] })

    function changedCopy(field, value) {
        const copy = JSON.parse(JSON.stringify(opened))
        copy.moment = new Date(opened.moment.getTime())
        copy[field] = value
        return copy
    }

    function test_changed_data() {
        return [
            { tag: "nothing touched", values: changedCopy("notes", ""), changed: false },
            { tag: "a face chosen", values: changedCopy("emotion", 3), changed: true },
            { tag: "energy moved", values: changedCopy("energy", 60), changed: true },
            { tag: "a note typed", values: changedCopy("notes", "loud train"), changed: true },
            { tag: "a blank typed", values: changedCopy("notes", " "), changed: true },
            { tag: "another minute", values: changedCopy("moment", new Date(2026, 11, 30, 9, 16)), changed: true },
            { tag: "the same moment, another object", values: changedCopy("moment", new Date(2026, 11, 30, 9, 15)), changed: false },
            { tag: "a scale moved", values: changedCopy("scales", [[1, 6], [2, 0]]), changed: true },
            { tag: "a scale answered", values: changedCopy("scales", [[1, 5], [2, 1]]), changed: true },
            { tag: "a number as text", values: changedCopy("energy", "50"), changed: true }
        ]
    }
    function test_changed(data) {
        compare(Entries.isChanged(Entries.snapshot(opened), data.values), data.changed)
    }

    function test_changedAndBackAgainIsUnchanged() {
        const entryAsOpened = Entries.snapshot(Entries.triggerValues([{ name: "Volume", position: 0 }], "", opened.moment))
        verify(Entries.isChanged(entryAsOpened, Entries.triggerValues([{ name: "Volume", position: 4 }], "", opened.moment)))
        verify(!Entries.isChanged(entryAsOpened, Entries.triggerValues([{ name: "Volume", position: 0 }], "", opened.moment)))
    }

    function test_nothingOpenedHasNothingToLose_data() {
        return [{ tag: "empty", entryAsOpened: "" }, { tag: "undefined", entryAsOpened: undefined },
                { tag: "null", entryAsOpened: null }]
    }
    function test_nothingOpenedHasNothingToLose(data) {
        verify(!Entries.isChanged(data.entryAsOpened, opened))
    }

    function test_fieldOrderDoesNotMatter() {
        compare(Entries.snapshot({ a: 1, b: [2, { d: 4, c: 3 }] }), Entries.snapshot({ b: [2, { c: 3, d: 4 }], a: 1 }))
    }

    function test_moodRowsAsIdsAndValues() {
        const values = Entries.moodValues(1, 70, 20, "x", opened.moment,
                                          [{ scaleId: 4, name: "Sleep", type: 0, value: 7 }])
        compare(JSON.stringify(values.scales), "[[4,7]]")
    }
}
