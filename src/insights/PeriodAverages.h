#pragma once

// Mood averages of a day range weigh every tracked day the same; the trigger
// average weighs every trigger value the same. Nothing is rounded.
struct PeriodAverages {
    int days = 0;
    double wellbeing = 0;
    double energy = 0;
    double stress = 0;
    double triggers = -1;
};
