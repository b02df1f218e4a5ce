/*
 * Fills a database with made-up but plausible records for a range of days, the same ones for the
 * same seed and starting data. generateDays() does everything in one transaction: prepare() reads
 * the existing triggers, scales, templates and routine steps and prepares the inserts, then the
 * strategies and cards are written, then writeDay() runs once per day. The load in m_load carries
 * over from day to day and links moods with triggers. The first failure ends the run and rolls
 * everything back.
 */
#include "ProfileGenerator.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace {
const QStringList noteTexts{
    QStringLiteral("Slept badly, woke up twice."),
    QStringLiteral("The bus was crowded and loud."),
    QStringLiteral("Quiet morning, took a walk."),
    QStringLiteral("Meeting ran long; needed a break afterwards."),
    QStringLiteral("Bright lights in the shop, left early."),
    QStringLiteral("Good talk with a friend."),
};

// Logs the statement with its error, since the callers pass on only false.
bool run(QSqlQuery &query)
{
    if (query.exec())
        return true;
    qWarning() << "profile generator:" << query.lastQuery() << query.lastError().text();
    return false;
}
}

// The inserts are prepared once and reused for each row, with new values bound each time. All of
// them belong to the connection that holds the transaction.
struct ProfileGenerator::Statements
{
    explicit Statements(const QSqlDatabase &database)
        : mood(database), moodScale(database), trigger(database), triggerValue(database), activity(database),
          routineDone(database)
    { }
    QSqlQuery mood;
    QSqlQuery moodScale;
    QSqlQuery trigger;
    QSqlQuery triggerValue;
    QSqlQuery activity;
    QSqlQuery routineDone;
};

// Plans and routine ticks draw from m_planRandom, everything else from m_random. Changing how many
// numbers a plan takes therefore leaves moods, triggers and notes of the same seed as they were.
ProfileGenerator::ProfileGenerator(quint32 seed) : m_random(seed), m_planRandom(seed ^ 0x9e3779b9u) { }

// The extra day keeps the range to whole years: one year up to 31 December starts on 1 January,
// not on 31 December before it.
bool ProfileGenerator::generate(const QSqlDatabase &database, int years, const QDate &lastDay)
{
    return generateDays(database, lastDay.addYears(-years).addDays(1), lastDay);
}

bool ProfileGenerator::generateDays(const QSqlDatabase &database, const QDate &firstDay, const QDate &lastDay)
{
    // Copies of a QSqlDatabase share one connection. A non-const one is needed for transaction(),
    // commit() and rollback().
    QSqlDatabase connection = database;
    Statements statements(connection);
    if (!connection.transaction())
        return false;
    bool ok = prepare(connection, statements) && writeStrategiesAndCards(connection);
    for (QDate day = firstDay; ok && day <= lastDay; day = day.addDays(1))
        ok = writeDay(statements, day);
    // A failed commit also ends in the rollback below, so the connection is not left inside an
    // open transaction.
    if (ok && connection.commit())
        return true;
    connection.rollback();
    return false;
}

// Needs a database that already holds at least six default triggers, three scales, one activity
// template and one step in the first three routines. The lists are cleared first, so another run
// does not add to the old ones.
bool ProfileGenerator::prepare(const QSqlDatabase &database, Statements &statements)
{
    QSqlQuery query(database);
    m_triggers.clear();
    m_scales.clear();
    if (!query.exec(QStringLiteral("SELECT name FROM default_triggers ORDER BY rowid LIMIT 6")))
        return false;
    while (query.next())
        m_triggers << query.value(0).toString();
    if (!query.exec(QStringLiteral("SELECT id, type FROM scales ORDER BY position, id LIMIT 3")))
        return false;
    while (query.next())
        m_scales.append({query.value(0).toInt(), query.value(1).toInt()});
    m_templates.clear();
    m_steps.clear();
    if (!query.exec(QStringLiteral("SELECT name, cost FROM activity_templates ORDER BY rowid")))
        return false;
    while (query.next())
        m_templates.append({query.value(0).toString(), query.value(1).toInt()});
    if (!query.exec(QStringLiteral("SELECT routines.position, routine_steps.id FROM routine_steps JOIN routines ON "
                                   "routines.id = routine_steps.routines_id WHERE routines.position <= 3 "
                                   "ORDER BY routines.position, routine_steps.position")))
        return false;
    // Stores position 1 to 3 as index 0 to 2 for the table of chances in writeRoutineTicks(). The
    // limit on the position in the query keeps that index from running past its end.
    while (query.next())
        m_steps.append({query.value(0).toInt() - 1, query.value(1).toInt()});
    // The sizes are checked before anything is changed. The update then switches on all scales,
    // not just the three that get values.
    return m_triggers.size() == 6 && m_scales.size() == 3 && !m_templates.isEmpty() && !m_steps.isEmpty()
           && query.exec(QStringLiteral("UPDATE scales SET active = 1"))
           && statements.mood.prepare(
               QStringLiteral("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES (?, ?, ?, ?, ?)"))
           && statements.moodScale.prepare(
               QStringLiteral("INSERT INTO moods_scales (moods_id, scales_id, value) VALUES (?, ?, ?)"))
           && statements.trigger.prepare(QStringLiteral("INSERT INTO triggers (stamp, notes) VALUES (?, ?)"))
           && statements.triggerValue.prepare(QStringLiteral(
               "INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (?, ?, ?)"))
           && statements.activity.prepare(QStringLiteral("INSERT INTO activities (day, name, cost, done, position, "
                                                         "time, duration) VALUES (?, ?, ?, ?, ?, ?, ?)"))
           && statements.routineDone.prepare(
               QStringLiteral("INSERT INTO routine_done (routine_steps_id, day) VALUES (?, ?)"));
}

bool ProfileGenerator::writeStrategiesAndCards(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    for (int i = 1; i <= EXTRA_STRATEGIES; ++i) {
        query.prepare(QStringLiteral("INSERT INTO strategies (text, position) VALUES (?, ?)"));
        query.addBindValue(QStringLiteral("Strategy %1: step outside for a few minutes").arg(i));
        // Positions start at 101, which places these behind entries with lower numbers.
        query.addBindValue(100 + i);
        if (!run(query))
            return false;
    }
    for (int i = 1; i <= EXTRA_CARDS; ++i) {
        query.prepare(QStringLiteral("INSERT INTO cards (text, symbol, position) VALUES (?, ?, ?)"));
        query.addBindValue(QStringLiteral("Card %1: I need a quiet moment, please.").arg(i));
        query.addBindValue(QStringLiteral("💬"));
        query.addBindValue(100 + i);
        if (!run(query))
            return false;
    }
    return true;
}

// Rounds level times maximum, shifts it by up to spread either way and clamps it. With level 0.5,
// spread 2 and maximum 10 that is 5, then 3 to 7. The + 1 is needed because bounded() excludes its
// upper end.
int ProfileGenerator::noisy(double level, int spread, int maximum)
{
    return qBound(0, int(level * maximum + 0.5) + m_random.bounded(-spread, spread + 1), maximum);
}

// Each kind of record has its own counter, so every NOTE_EVERY-th one gets a text. A random number
// is drawn only then.
QString ProfileGenerator::nextNote(int &counter)
{
    return ++counter % NOTE_EVERY == 0 ? noteTexts.at(m_random.bounded(int(noteTexts.size()))) : QString();
}

bool ProfileGenerator::writeDay(Statements &statements, const QDate &day)
{
    // A slowly wandering load, heavier on working days, drives triggers and moods alike.
    m_load = qBound(0.0, m_load + (m_random.generateDouble() - 0.5) * 0.3, 1.0);
    // Days 6 and 7 are Saturday and Sunday. The cut stays in m_load: apart from the random steps,
    // 0.5 becomes 0.45 and then 0.405, and Monday goes on from there.
    if (day.dayOfWeek() >= 6)
        m_load *= 0.9;
    for (int i = 0; i < CHECK_INS_PER_DAY; ++i) {
        if (!writeCheckIn(statements, day, i))
            return false;
    }
    for (int i = 0; i < TRIGGER_ENTRIES_PER_DAY; ++i) {
        if (!writeTriggerEntry(statements, day, i))
            return false;
    }
    return writePlan(statements, day) && writeRoutineTicks(statements, day);
}

// Two to four activities, the first ones timed, the last one often without a time.
bool ProfileGenerator::writePlan(Statements &statements, const QDate &day)
{
    const int count = 2 + m_planRandom.bounded(3);
    QSqlQuery &activity = statements.activity;
    for (int position = 1; position <= count; ++position) {
        const auto &chosen = m_templates.at(m_planRandom.bounded(int(m_templates.size())));
        // The second draw happens only for the last activity, as the others are timed anyway.
        const bool timed = position < count || m_planRandom.bounded(2) == 0;
        activity.bindValue(0, day.toString(Qt::ISODate));
        activity.bindValue(1, chosen.first);
        activity.bindValue(2, chosen.second);
        activity.bindValue(3, int(m_planRandom.generateDouble() < 0.7));
        activity.bindValue(4, position);
        // Hours are 10, 13, 16 and 19 for positions 1 to 4, with 0 to 45 minutes added. Even 10:45
        // plus the longest duration of 90 minutes ends at 12:15, so timed activities don't
        // overlap.
        activity.bindValue(
            5, timed ? QTime(7 + 3 * position, 15 * m_planRandom.bounded(4)).toString(QStringLiteral("HH:mm"))
                     : QStringLiteral(""));
        activity.bindValue(6, timed ? 30 * (1 + m_planRandom.bounded(3)) : 0);
        if (!run(activity))
            return false;
    }
    return true;
}

// Most morning steps, fewer evening steps, the third routine now and then.
bool ProfileGenerator::writeRoutineTicks(Statements &statements, const QDate &day)
{
    static const double chances[] = {0.8, 0.6, 0.15};
    QSqlQuery &done = statements.routineDone;
    for (const auto &step : qAsConst(m_steps)) {
        // The first number of a step is its routine's index from prepare(), so each step is drawn
        // separately with the chance of its routine.
        if (m_planRandom.generateDouble() >= chances[step.first])
            continue;
        done.bindValue(0, step.second);
        done.bindValue(1, day.toString(Qt::ISODate));
        if (!run(done))
            return false;
    }
    return true;
}

bool ProfileGenerator::writeCheckIn(Statements &statements, const QDate &day, int index)
{
    // Check-ins start at 8 and are three hours apart, so a day has room for six before the hour
    // passes 23 and the time becomes invalid.
    const QTime time(8 + 3 * index, m_random.bounded(60), m_random.bounded(60));
    QSqlQuery &mood = statements.mood;
    mood.bindValue(0, day.toString(Qt::ISODate) + QLatin1Char('T') + time.toString(QStringLiteral("HH:mm:ss")));
    mood.bindValue(1, noisy(m_load, 1, 4));
    // Energy falls as the load rises, while stress follows it. Multiplying after rounding gives
    // steps of ten: a load of 0.5 leads to 30 to 70 for both.
    mood.bindValue(2, noisy(1.0 - m_load, 2, 10) * 10);
    mood.bindValue(3, noisy(m_load, 2, 10) * 10);
    mood.bindValue(4, nextNote(m_moodCounter));
    if (!run(mood))
        return false;
    // Read right after the insert, as the scale values below need the id of this mood.
    const QVariant id = mood.lastInsertId();
    for (const auto &scale : qAsConst(m_scales)) {
        statements.moodScale.bindValue(0, id);
        statements.moodScale.bindValue(1, scale.first);
        // Type 1 gets 0 or 1, and 1 becomes rarer with the load, down to about half the time at
        // full load. Other types get 0 to 10.
        statements.moodScale.bindValue(2, scale.second == 1 ? int(m_random.generateDouble() > m_load * 0.5)
                                                            : noisy(m_load, 3, 10));
        if (!run(statements.moodScale))
            return false;
    }
    return true;
}

bool ProfileGenerator::writeTriggerEntry(Statements &statements, const QDate &day, int index)
{
    // Entries are four hours apart from 9 on, so four fit into a day. These stamps carry
    // milliseconds, unlike those of the moods.
    const QTime time(9 + 4 * index, m_random.bounded(60), m_random.bounded(60), m_random.bounded(1000));
    QSqlQuery &trigger = statements.trigger;
    trigger.bindValue(0, day.toString(Qt::ISODate) + QLatin1Char('T') + time.toString(QStringLiteral("HH:mm:ss.zzz")));
    trigger.bindValue(1, nextNote(m_triggerCounter));
    if (!run(trigger))
        return false;
    const QVariant id = trigger.lastInsertId();
    for (int t = 0; t < m_triggers.size(); ++t) {
        statements.triggerValue.bindValue(0, id);
        statements.triggerValue.bindValue(1, m_triggers.at(t));
        // Each further trigger follows the load less, down to half for the sixth. A load of 0.8
        // gives the first 5 to 10 and the sixth 1 to 7.
        statements.triggerValue.bindValue(2, noisy(m_load * (1.0 - 0.1 * t), 3, 10));
        if (!run(statements.triggerValue))
            return false;
    }
    return true;
}
