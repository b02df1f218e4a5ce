// The rules of the insights, week review and report pages and of the line
// chart: which period and week to show, which sentence to say, where the
// chart puts its points and how many it paints.

const DAY_MS = 24 * 60 * 60 * 1000

// Position of a stored period text in the period list; the second entry
// (30 days) for anything that is not in the list.
export function periodIndex(periods, stored) {
    const text = String(stored === undefined || stored === null ? "" : stored).trim()
    if (!/^-?\d+$/.test(text))
        return 1
    const index = periods.indexOf(parseInt(text, 10))
    return index < 0 ? 1 : index
}

// The correlation items as the page lists them, each in the order of the result.
export function splitCorrelations(items) {
    const list = Array.isArray(items) ? items : []
    return {
        notable: list.filter(function(item) { return item.notable === true }),
        other: list.filter(function(item) { return item.enoughData === true && item.notable !== true }),
        missing: list.filter(function(item) { return item.enoughData !== true })
    }
}

// "" when notable items lead the card, "noClearDifference" when only other
// items compared, "notEnoughData" when nothing could be compared.
export function connectionsIntro(split) {
    if (split.notable.length > 0)
        return ""
    return split.other.length > 0 ? "noClearDifference" : "notEnoughData"
}

export function outcomeColorKey(outcome) {
    return outcome === "stress" || outcome === "energy" ? outcome : "wellbeing"
}

export function percent(value) {
    const number = Number(value)
    return isFinite(number) ? Math.round(number) : 0
}

export function barFraction(average) {
    const number = Number(average)
    return isFinite(number) ? Math.min(1, Math.max(0, number / 10)) : 0
}

// The two forms of the scale sentence: a yes share in per cent, or an average of ten.
export function scaleLine(scale) {
    if (Number(scale.type) === 1)
        return { yesNo: true, value: percent(Number(scale.average) * 100), count: Number(scale.count) || 0 }
    return { yesNo: false, value: Number(scale.average) || 0, count: Number(scale.count) || 0 }
}

// --- the line chart --------------------------------------------------------

export function chartFontSize(fontScale) {
    return Math.round(10 * (Number(fontScale) || 1))
}

// The plot rectangle inside the canvas, or null when nothing fits.
export function plotArea(width, height, fontSize) {
    const left = 4 + 2.4 * fontSize
    const top = 8
    const plotWidth = width - left - 8
    const plotHeight = height - top - (fontSize + 10)
    if (!(plotWidth > 0) || !(plotHeight > 0))
        return null
    return { left: left, top: top, width: plotWidth, height: plotHeight }
}

export function valueY(area, value) {
    const clamped = Math.min(100, Math.max(0, Number(value) || 0))
    return area.top + area.height - area.height * clamped / 100
}

export function gridLines(area) {
    return [0, 25, 50, 75, 100].map(function(value) { return { value: value, y: valueY(area, value) } })
}

// Days since 1970 of an ISO day (a stamp counts as its day); NaN for anything else.
export function dayNumber(text) {
    const value = String(text)
    if (value.charAt(4) !== "-" || value.charAt(7) !== "-")
        return NaN
    const year = Number(value.substring(0, 4))
    const month = Number(value.substring(5, 7))
    const day = Number(value.substring(8, 10))
    if (!(year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31))
        return NaN
    return Math.round(Date.UTC(year, month - 1, day) / DAY_MS)
}

// Whole days from one ISO day to another; NaN when either is not a day.
export function daysBetween(fromDay, toDay) {
    return dayNumber(toDay) - dayNumber(fromDay)
}

export function dayX(area, fromDay, toDay, day) {
    const span = Math.max(1, daysBetween(fromDay, toDay) || 0)
    return area.left + area.width * daysBetween(fromDay, day) / span
}

// The day numbers of a day list, read once when the list changes. A point that
// stands for several days (a long period gathered by the back end) says where it
// lies in `at`, in the same days since 1970.
export function dayNumbers(days) {
    const numbers = new Array(days.length)
    for (let i = 0; i < days.length; ++i) {
        const at = days[i].at
        numbers[i] = at === undefined || at === null ? dayNumber(days[i].day) : Number(at)
    }
    return numbers
}

// The points of one series in day order: the days that have a number for the key.
export function seriesPoints(area, days, key, fromDay, toDay, numbers) {
    const dayIndexes = numbers === undefined ? dayNumbers(days) : numbers
    const first = dayNumber(fromDay)
    const span = Math.max(1, (dayNumber(toDay) - first) || 0)
    const scale = area.width / span
    const points = []
    for (let i = 0; i < days.length; ++i) {
        const value = days[i][key]
        if (value === undefined || value === null)
            continue
        const number = Number(value)
        const x = area.left + scale * (dayIndexes[i] - first)
        if (isFinite(number) && isFinite(x))
            points.push({ x: x, y: valueY(area, number) })
    }
    return points
}

// Years of days are more points than the chart has room for: every `step`
// pixels of width then get one point, the mean of the days that fall there,
// so the cost of painting follows the width and not the history. A line 2.5
// wide looks the same at a point every 2 pixels. Short series come back
// unchanged.
export function thinPoints(points, pixelWidth, step) {
    const width = Math.max(1, Number(step) || 1)
    const columns = Math.max(1, Math.ceil((Number(pixelWidth) || 1) / width))
    if (points.length <= columns)
        return points
    const thinned = []
    let column = NaN
    let sumX = 0
    let sumY = 0
    let count = 0
    for (let index = 0; index <= points.length; ++index) {
        const here = index < points.length ? Math.floor(points[index].x / width) : NaN
        if (here !== column && count > 0) {
            thinned.push({ x: sumX / count, y: sumY / count })
            sumX = sumY = count = 0
        }
        if (index === points.length)
            break
        column = here
        sumX += points[index].x
        sumY += points[index].y
        count += 1
    }
    return thinned
}

export const CHART_POINT_STEP = 2
// Points in each piece a long line is stroked in.
export const CHART_PIECE_POINTS = 8

// How many points a chart of this size can show apart; 0 when nothing fits.
export function pointColumns(width, height, fontScale) {
    const area = plotArea(width, height, chartFontSize(fontScale))
    return area === null ? 0 : Math.ceil(area.width / CHART_POINT_STEP)
}

// The point columns to ask the back end for: before the chart has a size, as
// many as a wide window shows.
export function requestedColumns(columns) {
    return columns > 0 ? columns : 1200
}

// A day series fetched for `fetched` columns must be fetched again for `now`
// columns when one of the two is fewer than its days (it was, or would be, thinned).
export function needsCourseAgain(dayCount, fetched, now) {
    return fetched !== now && dayCount > Math.min(fetched, now)
}

export function showsDots(dayCount) {
    return dayCount === 1 || dayCount <= 60
}

// What a screen reader says about one series: its average, lowest and highest day.
export function seriesSummary(days, key) {
    let sum = 0
    let count = 0
    let lowest = null
    let highest = null
    for (const day of days) {
        const value = Number(day[key])
        if (day[key] === undefined || day[key] === null || !isFinite(value))
            continue
        sum += value
        count += 1
        if (lowest === null || value < lowest.value)
            lowest = { value: value, day: day.day }
        if (highest === null || value > highest.value)
            highest = { value: value, day: day.day }
    }
    if (count === 0)
        return null
    return { count: count, average: Math.round(sum / count), lowest: Math.round(lowest.value), lowestDay: lowest.day,
             highest: Math.round(highest.value), highestDay: highest.day }
}

// --- the week review -------------------------------------------------------

function addDays(date, days) {
    return new Date(date.getFullYear(), date.getMonth(), date.getDate() + days)
}

export function mondayOf(date) {
    return addDays(date, -((date.getDay() + 6) % 7))
}

// From Friday on the week looks back at itself; before that at the week before.
export function initialWeekStart(today) {
    const monday = mondayOf(today)
    const weekday = today.getDay()
    const lateInWeek = weekday === 5 || weekday === 6 || weekday === 0
    return lateInWeek ? monday : addDays(monday, -7)
}

export function sameDay(a, b) {
    return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
}

export function isCurrentWeek(weekStart, today) {
    return sameDay(weekStart, mondayOf(today))
}

export function showsStrategies(review, strategies) {
    const difficult = Number(review.difficultDays) || 0
    const higher = Array.isArray(review.triggersHigher) ? review.triggersHigher.length : 0
    return strategies.length > 0 && (difficult > 0 || higher > 0)
}

// --- the report ------------------------------------------------------------

// The extra sections handed to the report: the sensory profile when it is shown and ticked.
export function extraSections(heading, lines, included) {
    if (!included || lines.length === 0)
        return ""
    return JSON.stringify([{ heading: heading, text: lines.join("\n") }])
}

export function reportProfileName(profileCount, name) {
    return profileCount > 1 ? String(name) : ""
}
