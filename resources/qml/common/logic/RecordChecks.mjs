// Which moments a check-in or trigger entry may carry. Days after today do
// not exist yet; records before 2000 would fall outside every period that
// the insights and reports look at ("Everything" starts on 1 January 2000).

export const FIRST_DAY = "2000-01-01"

function startOfDay(date) {
    return new Date(date.getFullYear(), date.getMonth(), date.getDate())
}

// "" when the moment can be saved, else "future" or "early".
export function momentProblem(date, now) {
    if (!(date instanceof Date) || isNaN(date.getTime()))
        return "early"
    if (startOfDay(date) > startOfDay(now))
        return "future"
    return date < new Date(2000, 0, 1) ? "early" : ""
}

// One day back stays on or after the first day.
export function canStepBack(date) {
    return startOfDay(date) > new Date(2000, 0, 1)
}
