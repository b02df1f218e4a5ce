// Routines and checklists as the pages show them: kinds, progress, the next
// step, creation from a template, step order and the daily reminder time.

export function kindOf(routine) {
    return routine !== null && routine !== undefined && routine.kind === "checklist" ? "checklist" : "routine"
}

function count(value) {
    const number = Number(value)
    return isFinite(number) && number > 0 ? Math.floor(number) : 0
}

// Done ÷ steps, 0 for a routine without steps.
export function progress(doneCount, stepCount) {
    const steps = count(stepCount)
    if (steps === 0)
        return 0
    return Math.min(1, count(doneCount) / steps)
}

// Every step (at least one) ticked.
export function allDone(doneCount, stepCount) {
    const steps = count(stepCount)
    return steps > 0 && count(doneCount) >= steps
}

// Which sub-headline the overview shows: "empty", "checklist" or "routine".
export function summaryKind(routine) {
    if (count(routine.stepCount) === 0)
        return "empty"
    return kindOf(routine)
}

// The routines and the checklists, each in the returned order.
export function groups(routines) {
    const list = Array.isArray(routines) ? routines : []
    return {
        routines: list.filter(function(routine) { return kindOf(routine) === "routine" }),
        checklists: list.filter(function(routine) { return kindOf(routine) === "checklist" })
    }
}

export function isDone(step) {
    return step !== null && step !== undefined && Number(step.done) === 1
}

// The first step not ticked; -1 when all are ticked or there are none.
export function nextStepIndex(steps) {
    const list = Array.isArray(steps) ? steps : []
    for (let i = 0; i < list.length; ++i) {
        if (!isDone(list[i]))
            return i
    }
    return -1
}

// A text of the database that may be blank shows a fallback instead.
export function displayText(text, fallback) {
    const shown = text === undefined || text === null ? "" : String(text)
    return shown.trim() === "" ? fallback : shown
}

// What choosing a template does: create at once, or first ask for a name.
export function creationPlan(template) {
    const steps = Array.isArray(template.steps) ? template.steps : []
    return { kind: template.kind === "checklist" ? "checklist" : "routine", askName: steps.length === 0,
             name: template.name, steps: steps }
}

// Creates the routine and its steps in order; returns the id, or a value
// of 0 or less when the routine could not be created. Blank steps are left out.
export function create(database, name, kind, steps) {
    const id = database.addRoutine(String(name).trim(), kind)
    if (!(id > 0))
        return id
    const list = Array.isArray(steps) ? steps : []
    for (const step of list) {
        const text = String(step).trim()
        if (text !== "")
            database.addRoutineStep(id, text)
    }
    return id
}

// The page that follows creation: a routine without steps is edited first.
export function pageAfterCreation(stepCount) {
    return count(stepCount) === 0 ? "edit" : "routine"
}

// Which way a step can move in a list of count steps.
export function moves(index, total) {
    return { up: index > 0, down: index >= 0 && index < total - 1 }
}

// Where a step is after moving one place (direction below 0 is up).
export function movedIndex(index, direction, total) {
    const target = direction < 0 ? index - 1 : index + 1
    return target < 0 || target >= total ? index : target
}

export const defaultReminder = "07:00"

function pad(number) {
    return number < 10 ? "0" + number : String(number)
}

// A stored reminder as hour and minute; anything unreadable is 07:00.
export function parseReminder(text) {
    const match = /^(\d{1,2}):(\d{2})$/.exec(String(text === undefined || text === null ? "" : text).trim())
    if (match === null)
        return { hour: 7, minute: 0 }
    const hour = parseInt(match[1], 10)
    const minute = parseInt(match[2], 10)
    if (hour > 23 || minute > 59)
        return { hour: 7, minute: 0 }
    return { hour: hour, minute: minute }
}

export function reminderText(hour, minute) {
    return pad(hour) + ":" + pad(minute)
}

// The minute drop-down has steps of 5; an odd minute shows the nearest.
export function minuteIndex(minute) {
    return Math.round(minute / 5) % 12
}

export function withHour(reminder, hour) {
    return reminderText(hour, parseReminder(reminder).minute)
}

export function withMinuteIndex(reminder, index) {
    return reminderText(parseReminder(reminder).hour, index * 5)
}
