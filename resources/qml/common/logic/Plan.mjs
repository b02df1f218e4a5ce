// Today's plan as the start page sums it up.

export function summarize(activities, budget) {
    let planned = 0
    let done = 0
    for (const activity of activities) {
        planned += Number(activity.cost) || 0
        if (activity.done)
            done += 1
    }
    return { planned: planned, budget: budget, count: activities.length, done: done }
}

// The first timed activity, in list order, that is not done and not yet past.
// An activity at the current minute still counts.
export function nextActivity(activities, nowText) {
    for (const activity of activities) {
        const time = activity.time || ""
        if (time !== "" && !activity.done && time >= nowText)
            return activity
    }
    return null
}

export function parseBudget(text) {
    const budget = parseInt(text, 10)
    return isNaN(budget) || budget < 0 ? 12 : budget
}
