// What the viewer shows of a data export's payload. The payload has been
// checked for its shape by the back end; these functions only arrange it.

import { parseDay } from "Dates.mjs"
import { everythingFrom } from "DataExport.mjs"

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

const COURSE_RANGES = { emotion: [0, 4], energy: [0, 100], stress: [0, 100] };

function courseValue(mood, key) {
    const value = mood[key];
    const range = COURSE_RANGES[key];
    return typeof value === "number" && value >= range[0] && value <= range[1] ? value : null;
}

function oneDecimal(value) {
    return Math.round(value * 10) / 10;
}

function dayMeans(day, sums) {
    const means = { day: day, count: sums.count };
    if (sums.emotion.count > 0) {
        const emotion = sums.emotion.sum / sums.emotion.count;
        means.emotion = oneDecimal(emotion);
        means.wellbeing = oneDecimal((4 - emotion) * 25);
    }
    for (const key of ["energy", "stress"]) {
        if (sums[key].count > 0)
            means[key] = oneDecimal(sums[key].sum / sums[key].count);
    }
    return means;
}

function isDay(text) {
    return typeof text === "string" && parseDay(text) !== null;
}

// The course per day as the insights chart draws it: each day's mean
// well-being, emotion, energy and stress, one decimal, days weighed alike.
// A value that is missing or out of range leaves only its own mean; an entry
// without a readable day leaves the course. The period is the file's, widened
// to the days that lie outside it so that no point falls off the chart.
export function dayCourse(moods, fromDay, toDay) {
    const keys = Object.keys(COURSE_RANGES);
    const sums = {};
    for (const mood of Array.isArray(moods) ? moods : []) {
        const day = mood !== null && typeof mood === "object" ? dayOf(mood.stamp) : "";
        const values = keys.map(key => (isDay(day) ? courseValue(mood, key) : null));
        if (values.every(value => value === null))
            continue;
        if (!(day in sums))
            sums[day] = { count: 0, emotion: { sum: 0, count: 0 }, energy: { sum: 0, count: 0 }, stress: { sum: 0, count: 0 } };
        sums[day].count += 1;
        keys.forEach((key, index) => {
            if (values[index] !== null) {
                sums[day][key].sum += values[index];
                sums[day][key].count += 1;
            }
        });
    }
    const days = Object.keys(sums).sort().map(day => dayMeans(day, sums[day]));
    const filePeriod = isDay(fromDay) && isDay(toDay) && fromDay <= toDay;
    let from = filePeriod ? fromDay : "";
    let to = filePeriod ? toDay : "";
    if (days.length > 0) {
        // "Everything" starts in 2000: like the insights, the chart then begins
        // on the first day with entries instead of squeezing them to the right.
        if (from === everythingFrom)
            from = days[0].day
        if (from === "" || days[0].day < from)
            from = days[0].day;
        if (to === "" || days[days.length - 1].day > to)
            to = days[days.length - 1].day;
    }
    return { days: days, from: from, to: to };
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
