// Rules of the backup page: the password of a new backup, the file names and
// what a restore's result means.
import { isoDay } from "Dates.mjs"

export const minimumPasswordLength = 8

// Taken as typed: blanks count, because the restore takes them as typed too.
export function backupPasswordAccepted(encrypt, password) {
    return !encrypt || String(password).length >= minimumPasswordLength
}

export function backupFileName(today) {
    return "Tovelin-Backup-" + isoDay(today) + ".json"
}

export const tableChoices = ["moods", "triggers", "scales", "activities"]

export function tableFileName(choice) {
    return "Tovelin-" + choice + ".csv"
}

// "restored", "password" (ask again) or "failed" (show the result as message).
export function restoreOutcome(result, wrongPasswordCode) {
    if (result === "")
        return "restored"
    if (result === wrongPasswordCode)
        return "password"
    return "failed"
}
