#pragma once

#include <QDate>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QStringList>

// Fills a migrated profile database with years of realistic records for
// benchmarks: every day five check-ins with a value for each of the three
// seeded scales, three trigger entries with all six default triggers, and
// notes on every fifth entry; a day plan of two to four activities and ticked
// steps of the first three routines; a few more strategies and cards once.
// The same seed and last day give the same rows. The plan has a random stream
// of its own, so the check-ins and triggers are the same as without it.
class ProfileGenerator
{
public:
    static constexpr quint32 DEFAULT_SEED = 20260101;
    static constexpr int CHECK_INS_PER_DAY = 5;
    static constexpr int TRIGGER_ENTRIES_PER_DAY = 3;
    static constexpr int NOTE_EVERY = 5;
    static constexpr int EXTRA_STRATEGIES = 12;
    static constexpr int EXTRA_CARDS = 12;

    explicit ProfileGenerator(quint32 seed = DEFAULT_SEED);

    // Writes every day of the given number of years up to lastDay, in one transaction.
    bool generate(const QSqlDatabase &database, int years, const QDate &lastDay = QDate::currentDate());
    bool generateDays(const QSqlDatabase &database, const QDate &firstDay, const QDate &lastDay);

private:
    struct Statements;
    bool prepare(const QSqlDatabase &database, Statements &statements);
    bool writeDay(Statements &statements, const QDate &day);
    bool writeCheckIn(Statements &statements, const QDate &day, int index);
    bool writeTriggerEntry(Statements &statements, const QDate &day, int index);
    bool writePlan(Statements &statements, const QDate &day);
    bool writeRoutineTicks(Statements &statements, const QDate &day);
    bool writeStrategiesAndCards(const QSqlDatabase &database);
    QString nextNote(int &counter);
    int noisy(double level, int spread, int maximum);

    QRandomGenerator m_random;
    QRandomGenerator m_planRandom;
    double m_load = 0.5;
    int m_moodCounter = 0;
    int m_triggerCounter = 0;
    QStringList m_triggers;
    QList<QPair<int, int>> m_scales; // id, type
    QList<QPair<QString, int>> m_templates; // name, cost
    QList<QPair<int, int>> m_steps; // routine index 0 to 2, step id
};
