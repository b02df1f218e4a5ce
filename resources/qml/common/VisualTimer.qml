pragma Singleton
import QtQuick
import "logic/Timer.mjs" as TimerLogic

// The visual timer. Running and paused survive a restart through the settings
// store; the reminders schedule the notification for its end.
QtObject {
    id: visualTimer

    property int total: 0
    property double end: 0
    property int pausedRemaining: 0
    property string label: ""
    property double now: Date.now()
    property bool finished: false

    readonly property bool running: end > 0
    readonly property bool paused: !running && pausedRemaining > 0
    readonly property bool active: running || paused
    readonly property int remaining: TimerLogic.remaining(end, now, pausedRemaining)
    readonly property real fraction: TimerLogic.fraction(remaining, total)

    function load() {
        total = TimerLogic.storedNumber(settingsLibrary.value("timer/total"))
        end = TimerLogic.storedNumber(settingsLibrary.value("timer/end"))
        pausedRemaining = TimerLogic.storedNumber(settingsLibrary.value("timer/paused"))
        const storedLabel = settingsLibrary.value("timer/label")
        label = storedLabel === undefined || storedLabel === null ? "" : String(storedLabel)
        now = Date.now()
        // The notification has already told the person; no dialog after a restart.
        if (end > 0 && end <= now) {
            end = 0
            finished = false
            save()
        }
    }

    function save() {
        settingsLibrary.setValue("timer/total", total)
        settingsLibrary.setValue("timer/end", String(end))
        settingsLibrary.setValue("timer/paused", pausedRemaining)
        settingsLibrary.setValue("timer/label", label)
        reminderLibrary.apply()
    }

    function start(seconds, newLabel) {
        now = Date.now()
        total = Math.max(1, Math.round(seconds))
        if (newLabel !== undefined && newLabel !== null)
            label = newLabel
        end = now + total * 1000
        pausedRemaining = 0
        finished = false
        save()
    }

    function pause() {
        if (!running)
            return
        now = Date.now()
        pausedRemaining = TimerLogic.pausedSeconds(remaining)
        end = 0
        save()
    }

    function resume() {
        if (!paused)
            return
        now = Date.now()
        end = now + pausedRemaining * 1000
        pausedRemaining = 0
        save()
    }

    function addMinutes(minutes) {
        if (running) {
            end += minutes * 60000
            total += minutes * 60
            save()
        } else if (paused) {
            pausedRemaining += minutes * 60
            total += minutes * 60
            save()
        } else {
            start(minutes * 60, label)
        }
    }

    function stop() {
        end = 0
        pausedRemaining = 0
        finished = false
        save()
    }

    function acknowledge() {
        finished = false
    }

    function format(seconds) {
        return TimerLogic.format(seconds)
    }

    function tick() {
        now = Date.now()
        if (running && now >= end) {
            end = 0
            pausedRemaining = 0
            finished = true
            save()
        }
    }

    readonly property Timer ticker: Timer {
        interval: 250
        repeat: true
        running: visualTimer.running
        onTriggered: visualTimer.tick()
    }
}
