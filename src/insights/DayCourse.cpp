/*
 * Reduces a list of day values to what a chart of limited width can draw, and to the figures told
 * about one series. Dates become day numbers, which are scaled over the requested period to a
 * column index; sums gathered per column are divided only at the end. The summary reads the whole
 * list instead, using values already rounded as shown. No call keeps state for the next.
 */
#include "insights/DayCourse.h"

#include "insights/InsightsLibrary.h"

#include <QDate>

#include <cmath>

namespace {
const qint64 julianDayOf1970 = QDate(1970, 1, 1).toJulianDay();

// Math.round, as the page rounded these figures: halves go up.
double roundedUp(double value)
{
    // Halves below zero also go up: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
    return std::floor(value + 0.5);
}

struct Column
{
    double dayNumbers = 0;
    QString firstDay;
    int days = 0;
    int count = 0;
    double emotion = 0;
    double energy = 0;
    double stress = 0;
};
}

std::optional<int> DayCourse::dayNumber(const QString &day)
{
    const QDate date = QDate::fromString(day.left(10), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return int(date.toJulianDay() - julianDayOf1970);
}

bool DayCourse::needsThinning(const QList<DayValues> &days, int columns)
{
    return days.size() > qMax(1, columns);
}

QList<DayCourse::Point> DayCourse::thinned(const QList<DayValues> &days, const QString &fromDay, const QString &toDay,
                                           int columns)
{
    const int count = qMax(1, columns);
    const std::optional<int> first = dayNumber(fromDay);
    const std::optional<int> last = dayNumber(toDay);
    if (!first || !last)
        return {};
    // A period of one day has equal ends, so at least 1 keeps the division below defined.
    const double span = qMax(1, *last - *first);
    QList<Column> gathered(count);
    for (const DayValues &day : days) {
        const std::optional<int> number = dayNumber(day.day);
        if (!number)
            continue;
        // With a span of 9 and 5 columns, day 4 gives 4 / 9 * 5 = 2.2, so column 2; the last day
        // gives 5 and is held at 4. Days outside the period land in the edge columns.
        const int index = qBound(0, int(std::floor((*number - *first) / span * count)), count - 1);
        Column &column = gathered[index];
        if (column.days == 0)
            column.firstDay = day.day;
        column.dayNumbers += *number;
        column.days += 1;
        column.count += day.count;
        column.emotion += day.emotion;
        column.energy += day.energy;
        column.stress += day.stress;
    }
    QList<Point> points;
    for (const Column &column : gathered) {
        if (column.days == 0)
            continue;
        // Each day weighs the same in the means, however many entries it has; count is the sum of
        // entries.
        points.append({column.dayNumbers / column.days, column.firstDay, column.count, column.emotion / column.days,
                       column.energy / column.days, column.stress / column.days});
    }
    return points;
}

double DayCourse::shownValue(const DayValues &day, Series series)
{
    switch (series) {
    case Wellbeing:
        return InsightsLibrary::roundOneDecimal(InsightsLibrary::wellbeingOf(day.emotion));
    case Energy:
        return InsightsLibrary::roundOneDecimal(day.energy);
    case Stress:
        return InsightsLibrary::roundOneDecimal(day.stress);
    }
    return 0;
}

std::optional<DayCourse::Summary> DayCourse::summary(const QList<DayValues> &days, Series series)
{
    double sum = 0;
    int count = 0;
    Summary found;
    for (const DayValues &day : days) {
        if (!day.hasMood)
            continue;
        const double value = shownValue(day, series);
        if (!std::isfinite(value))
            continue;
        // The strict comparison keeps the first of equal days, and count == 0 lets the first value
        // replace the initial 0.
        if (count == 0 || value < found.lowest) {
            found.lowest = value;
            found.lowestDay = day.day;
        }
        if (count == 0 || value > found.highest) {
            found.highest = value;
            found.highestDay = day.day;
        }
        sum += value;
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    found.average = roundedUp(sum / count);
    found.lowest = roundedUp(found.lowest);
    found.highest = roundedUp(found.highest);
    return found;
}
