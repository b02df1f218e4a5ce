// The PIN pad and the lock screen's counting, apart from any drawing.

export const minimumLength = 4
export const maximumLength = 8
export const failuresBeforeWait = 5
export const waitMilliseconds = 30000
export const delayChoices = [0, 60, 300, 900]

export function isDigit(text) {
    return typeof text === "string" && /^[0-9]$/.test(text)
}

export function appendDigit(pin, digit, locked, maxLength) {
    if (locked || !isDigit(digit) || pin.length >= maxLength)
        return pin
    return pin + digit
}

export function removeLast(pin) {
    return pin.substring(0, Math.max(0, pin.length - 1))
}

export function canSubmit(pin, locked, minLength) {
    return !locked && pin.length >= minLength
}

export function dotCount(length) {
    return Math.max(minimumLength, length)
}

// A wrong PIN: every fifth one in a row makes the pad wait.
export function registerFailure(failures) {
    const count = failures + 1
    return { failures: count, wait: count % failuresBeforeWait === 0 }
}

// The two entries of a new PIN: the first is remembered, the second must equal it.
export function confirmStep(firstPin, pin) {
    if (firstPin === "")
        return { firstPin: pin, done: false, mismatch: false }
    if (firstPin === pin)
        return { firstPin: "", done: true, mismatch: false }
    return { firstPin: "", done: false, mismatch: true }
}

// A stored delay outside the choices shows the first choice.
export function delayIndex(seconds) {
    const index = delayChoices.indexOf(Number(seconds))
    return index < 0 ? 0 : index
}
