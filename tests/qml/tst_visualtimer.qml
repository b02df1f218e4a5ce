import QtQuick
import QtTest
import VisualTimer

// The timer's states and how they survive a restart through the settings store.
TestCase {
    name: "VisualTimer"

    function init() {
        VisualTimer.stop()
        VisualTimer.label = ""
    }

    function test_startPauseResume() {
        VisualTimer.start(120, "Homework")
        verify(VisualTimer.running)
        compare(VisualTimer.total, 120)
        compare(VisualTimer.label, "Homework")
        compare(settingsLibrary.value("timer/label"), "Homework")
        VisualTimer.pause()
        verify(VisualTimer.paused)
        verify(!VisualTimer.running)
        verify(VisualTimer.pausedRemaining >= 119 && VisualTimer.pausedRemaining <= 120)
        compare(Number(settingsLibrary.value("timer/end")), 0)
        VisualTimer.resume()
        verify(VisualTimer.running)
        compare(VisualTimer.pausedRemaining, 0)
    }

    function test_pauseNearTheEndKeepsOneSecond() {
        VisualTimer.start(60, "")
        VisualTimer.end = Date.now() + 400
        VisualTimer.pause()
        compare(VisualTimer.pausedRemaining, 1)
        verify(VisualTimer.paused)
    }

    function test_addMinutes_data() {
        return [{ tag: "idle" }, { tag: "running" }, { tag: "paused" }]
    }
    function test_addMinutes(data) {
        VisualTimer.label = "Break"
        if (data.tag !== "idle")
            VisualTimer.start(60, "Break")
        if (data.tag === "paused")
            VisualTimer.pause()
        VisualTimer.addMinutes(1)
        compare(VisualTimer.total, data.tag === "idle" ? 60 : 120)
        compare(VisualTimer.label, "Break")
        verify(VisualTimer.active)
        verify(VisualTimer.remaining > (data.tag === "idle" ? 58 : 118))
    }

    function test_survivesRestart() {
        VisualTimer.start(600, "Tea")
        const end = VisualTimer.end
        VisualTimer.end = 0
        VisualTimer.total = 0
        VisualTimer.label = ""
        VisualTimer.load()
        compare(VisualTimer.end, end)
        compare(VisualTimer.total, 600)
        compare(VisualTimer.label, "Tea")
        verify(VisualTimer.running)
    }

    function test_endedWhileClosedIsIdle() {
        settingsLibrary.setValue("timer/total", 60)
        settingsLibrary.setValue("timer/end", String(Date.now() - 5000))
        settingsLibrary.setValue("timer/paused", 0)
        VisualTimer.load()
        verify(!VisualTimer.active)
        verify(!VisualTimer.finished)
        compare(settingsLibrary.value("timer/end"), "0")
    }

    function test_storedGarbageIsIdle_data() {
        return [
            { tag: "text", total: "soon", end: "later", paused: "never" },
            { tag: "negative", total: -5, end: "-100", paused: -3 },
            { tag: "empty", total: "", end: "", paused: "" }
        ]
    }
    function test_storedGarbageIsIdle(data) {
        settingsLibrary.setValue("timer/total", data.total)
        settingsLibrary.setValue("timer/end", data.end)
        settingsLibrary.setValue("timer/paused", data.paused)
        VisualTimer.load()
        verify(!VisualTimer.active)
        compare(VisualTimer.fraction, 0)
        compare(VisualTimer.format(VisualTimer.remaining), "0:00")
    }

    function test_stopClearsEverything() {
        VisualTimer.start(5, "")
        VisualTimer.stop()
        verify(!VisualTimer.active)
        verify(!VisualTimer.finished)
        compare(Number(settingsLibrary.value("timer/paused")), 0)
    }
}
