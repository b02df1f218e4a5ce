// What the viewer shows of a data export's payload. The payload has been
// checked for its shape by the back end; these functions only arrange it.

export function dayOf(stamp) {
    return String(stamp).substring(0, 10);
}

export function timeOf(stamp) {
    const text = String(stamp);
    return text.length >= 16 ? text.substring(11, 16) : "";
}

function roundedMean(values) {
    if (values.length === 0)
        return null;
    const sum = values.reduce((total, value) => total + value, 0);
    return Math.round(sum / values.length);
}

// The period's means of emotion (0 very good to 4 very bad), energy and stress.
export function averages(moods) {
    const list = moods || [];
    return {
        count: list.length,
        emotion: roundedMean(list.map(mood => mood.emotion)),
        energy: roundedMean(list.map(mood => mood.energy)),
        stress: roundedMean(list.map(mood => mood.stress)),
    };
}

// Entries grouped by their day, in the order of the days; each entry keeps its own order.
export function byDay(entries, dayOfEntry) {
    const days = [];
    const index = {};
    for (const entry of entries || []) {
        const day = dayOfEntry(entry);
        if (!(day in index)) {
            index[day] = days.length;
            days.push({ day: day, entries: [] });
        }
        days[index[day]].entries.push(entry);
    }
    days.sort((a, b) => (a.day < b.day ? -1 : a.day > b.day ? 1 : 0));
    return days;
}

export function moodDays(moods) {
    return byDay(moods, mood => dayOf(mood.stamp)).map(day => Object.assign(day, { averages: averages(day.entries) }));
}

export function triggerDays(triggers) {
    return byDay(triggers, entry => dayOf(entry.stamp));
}

// Each day's activities with the energy they take against the budget.
export function planDays(activities, budget) {
    return byDay(activities, activity => activity.day).map(day => {
        const planned = day.entries.reduce((total, activity) => total + activity.cost, 0);
        return Object.assign(day, { planned: planned, budget: budget, over: budget > 0 && planned > budget });
    });
}

// The days on which steps were ticked, in order, with their counts.
export function tickedDays(routine) {
    const done = routine.done || {};
    return Object.keys(done).sort().map(day => ({ day: day, count: done[day], of: (routine.steps || []).length }));
}

// The sections a file holds, in the order the viewer lists them.
export function sections(payload) {
    const order = ["moods", "triggers", "activities", "routines", "aboutMe"];
    return order.filter(key => Array.isArray(payload[key]));
}

// About me sections that have a text; headings alone say nothing.
export function aboutMeSections(payload) {
    return (payload.aboutMe || []).filter(section => String(section.text).trim() !== "");
}
