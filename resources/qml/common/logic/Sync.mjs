// Rules of the sync page, kept out of the page so a table can test them.

// "" when the two entries may become the sync password, else why not.
export function passwordProblem(first, second) {
    if (first.length < 8)
        return "short"
    if (first !== second)
        return "different"
    return ""
}

// The other computers as the page lists them: a name (or the start of the id) and a line about their file.
export function computerRows(json) {
    let list = []
    try {
        list = JSON.parse(json)
    } catch (e) {
        return []
    }
    return list.map(function (computer) {
        return {
            name: computer.name !== "" ? computer.name : computer.device.substring(0, 8),
            written: computer.written,
            problem: computer.problem
        }
    })
}
