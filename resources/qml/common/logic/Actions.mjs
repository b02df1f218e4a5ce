// Quick actions as the window carries them out: what to do for one action text.

const emergencyNames = ["overload", "breathe", "cards"]

export function split(action) {
    const text = String(action === undefined || action === null ? "" : action)
    const slash = text.indexOf("/")
    if (slash < 0)
        return { name: text, argument: "" }
    return { name: text.substring(0, slash), argument: text.substring(slash + 1) }
}

// kind: "none", "emergency" (on the lock screen), "wait" (until unlocked),
// "checkin", "overload", "breathe", "cards", "plan", "timer" or "show".
export function plan(action, locked) {
    const parts = split(action)
    if (parts.name === "")
        return { kind: "none", name: "", argument: "" }
    if (locked)
        return { kind: emergencyNames.indexOf(parts.name) >= 0 ? "emergency" : "wait",
                 name: parts.name, argument: parts.argument }
    const known = ["checkin", "overload", "breathe", "cards", "plan", "timer"]
    return { kind: known.indexOf(parts.name) >= 0 ? parts.name : "show",
             name: parts.name, argument: parts.argument }
}

export function tabOf(kind) {
    switch (kind) {
    case "checkin": case "overload": case "breathe": return 0
    case "plan": return 2
    case "cards": return 3
    case "timer": return 4
    default: return -1
    }
}

export function checkInEmotion(argument) {
    if (!/^\d+$/.test(argument))
        return -1
    const emotion = parseInt(argument, 10)
    return emotion >= 0 && emotion <= 4 ? emotion : -1
}

// A routine reminder's argument "routine/ID": the routine's id, or 0 for anything else.
export function routineOf(argument) {
    const match = /^routine\/(\d{1,9})$/.exec(String(argument === undefined || argument === null ? "" : argument))
    const id = match ? parseInt(match[1], 10) : 0
    return id > 0 ? id : 0
}

// The lock engages after at least the delay of inactivity.
export function shouldLock(lockEnabled, inactiveSince, now, delaySeconds) {
    return lockEnabled && inactiveSince > 0 && now - inactiveSince >= delaySeconds * 1000
}
