pragma Singleton
import QtQuick
import Constants
import "logic/Timer.mjs" as TimerLogic

// The visual timer. Running and paused survive a restart through the settings
// store; the reminders schedule the notification for its end. A change that
// cannot be stored is not made: the window says so and the timer stays as stored.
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

    function readStored() {
        total = TimerLogic.storedNumber(settingsLibrary.value("timer/total"))
        end = TimerLogic.storedNumber(settingsLibrary.value("timer/end"))
        pausedRemaining = TimerLogic.storedNumber(settingsLibrary.value("timer/paused"))
        const storedLabel = settingsLibrary.value("timer/label")
        label = storedLabel === undefined || storedLabel === null ? "" : String(storedLabel)
        now = Date.now()
        // The notification has already told the person; no dialog after a restart.
        if (end > 0 && end <= now)
            end = 0
    }

    function load() {
        const storedEnd = TimerLogic.storedNumber(settingsLibrary.value("timer/end"))
        readStored()
        finished = false
        // An end in the past means the same to every reader, so a failed write can wait.
        if (storedEnd !== end)
            store()
    }

    // All four values reach the file together or not at all.
    function store() {
        const written = settingsLibrary.write({ "timer/total": String(total), "timer/end": String(end),
                                                "timer/paused": String(pausedRemaining), "timer/label": label })
        reminderLibrary.apply()
        return written
    }

    // Makes a change and stores it; when it cannot be stored, it is taken back.
    function change(apply) {
        const wasFinished = finished
        apply()
        if (store())
            return true
        readStored()
        finished = wasFinished
        Constants.reported(false)
        return false
    }

    function start(seconds, newLabel) {
        return change(function() {
            now = Date.now()
            total = Math.max(1, Math.round(seconds))
            if (newLabel !== undefined && newLabel !== null)
                label = newLabel
            end = now + total * 1000
            pausedRemaining = 0
            finished = false
        })
    }

    function pause() {
        if (!running)
            return false
        return change(function() {
            now = Date.now()
            pausedRemaining = TimerLogic.pausedSeconds(remaining)
            end = 0
        })
    }

    function resume() {
        if (!paused)
            return false
        return change(function() {
            now = Date.now()
            end = now + pausedRemaining * 1000
            pausedRemaining = 0
        })
    }

    function addMinutes(minutes) {
        if (!active)
            return start(minutes * 60, label)
        return change(function() {
            if (running)
                end += minutes * 60000
            else
                pausedRemaining += minutes * 60
            total += minutes * 60
        })
    }

    function setLabel(newLabel) {
        if (newLabel === label)
            return true
        return change(function() { label = newLabel })
    }

    function stop() {
        return change(function() {
            end = 0
            pausedRemaining = 0
            finished = false
        })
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
            store()
        }
    }

    readonly property Timer ticker: Timer {
        interval: 250
        repeat: true
        running: visualTimer.running
        onTriggered: visualTimer.tick()
    }
}
