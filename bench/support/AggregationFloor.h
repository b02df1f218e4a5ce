#pragma once

#include <QJsonObject>
#include <QString>

#include <map>
#include <string>

struct sqlite3;

// The statistics and correlations of a period computed the plain way: each table
// read once through the SQLite C API, every sum and group kept in a hand-written
// loop. compute() is what is timed; the JSON forms only serve to check that the
// floor found the same figures as the operation.
class AggregationFloor
{
public:
    explicit AggregationFloor(sqlite3 *database) : m_database(database) { }

    void compute(int days);
    // The same figures from the kept day rows (derived_* tables) instead of every record.
    void computeFromDayRows(int days);
    // The figures in the shape of the operations' results, text and display names left out.
    QJsonObject statistics(int days) const;
    QJsonObject correlations() const;

private:
    struct Sum
    {
        qint64 total = 0;
        qint64 count = 0;
        int maximum = 0;
        void add(int value)
        {
            total += value;
            maximum = count++ ? qMax(maximum, value) : value;
        }
        void merge(qint64 sum, qint64 values, int largest)
        {
            if (values == 0)
                return;
            maximum = count ? qMax(maximum, largest) : largest;
            total += sum;
            count += values;
        }
        double average() const { return count ? double(total) / double(count) : 0; }
    };
    struct MoodDay
    {
        Sum emotion, energy, stress;
    };
    struct Scale
    {
        QString name;
        int type = 0;
        int position = 0;
        Sum all;
        std::map<std::string, Sum> byDay;
    };
    struct Trigger
    {
        Sum all;
        std::map<std::string, Sum> byDay;
    };

    void readMoods();
    void readTriggers();
    std::map<int, Scale> knownScales() const;
    void readScales();
    void readMoodDays();
    void readTriggerDays();
    void readScaleDays();
    void reset(int days);
    // A statement with the period's first day bound, when there is a period.
    struct sqlite3_stmt *prepare(const char *all, const char *period) const;

    sqlite3 *m_database;
    std::string m_after; // days after this one are in the period; empty for the whole history
    std::map<std::string, MoodDay> m_moodDays;
    MoodDay m_moods;
    qint64 m_triggerEntries = 0;
    std::map<std::string, Trigger> m_triggers;
    std::map<int, Scale> m_scales;
};
