#pragma once

#include "insights/DayValues.h"

#include <QList>
#include <QString>

#include <optional>

// The day series of a period as the course chart draws it. Years of days are
// more points than the chart has pixel columns: the days are then gathered into
// one point per column, the mean of the days that fall there. A screen reader
// hears the series' figures over every day, so those are taken before.
class DayCourse
{
public:
    enum Series { Wellbeing, Energy, Stress };

    // A column's point: where it lies in days since 1970-01-01 and the mean values of its days.
    struct Point
    {
        double at = 0;
        QString firstDay;
        int count = 0;
        double emotion = 0;
        double energy = 0;
        double stress = 0;
    };

    // What is said of one series: the average, the lowest and the highest day, each
    // of the day values as the chart is given them (to one decimal), then rounded.
    struct Summary
    {
        double average = 0;
        double lowest = 0;
        QString lowestDay;
        double highest = 0;
        QString highestDay;
    };

    // Days since 1970-01-01 of an ISO day or stamp; empty for anything else.
    static std::optional<int> dayNumber(const QString &day);
    // True when there are more days than columns, so that thinned() is what to draw.
    static bool needsThinning(const QList<DayValues> &days, int columns);
    // One point per column that holds a day, in day order; days without a date are left out.
    static QList<Point> thinned(const QList<DayValues> &days, const QString &fromDay, const QString &toDay,
                                int columns);
    // Empty when no day has the series.
    static std::optional<Summary> summary(const QList<DayValues> &days, Series series);
    // A day's value of the series to one decimal, as the day series gives it.
    static double shownValue(const DayValues &day, Series series);
};
