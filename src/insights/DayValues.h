#pragma once

#include <QString>

// One day of a day series: the mood averages of its check-ins and, where the
// day has trigger values, their average. Nothing is rounded.
struct DayValues
{
    QString day;
    bool hasMood = false;
    int count = 0;
    double emotion = 0;
    double energy = 0;
    double stress = 0;
    bool hasTriggers = false;
    double triggers = 0;
};
