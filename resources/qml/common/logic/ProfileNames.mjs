// What a profile's name must be before the profiles page stores it.

// Long enough for "Kim (school)" and two names, short enough for the header line.
export const maximumLength = 40

// "" when the name can be stored, else "empty", "long" or "taken".
// taken: whether another profile carries the trimmed name.
export function nameProblem(text, taken) {
    const name = String(text === undefined || text === null ? "" : text).trim()
    if (name === "")
        return "empty"
    if (name.length > maximumLength)
        return "long"
    return taken(name) ? "taken" : ""
}
