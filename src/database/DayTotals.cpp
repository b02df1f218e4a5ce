/*
 * Keeps sums and counts of moods, scales and triggers per day in derived tables, so that a reader
 * can total days instead of records. SQL triggers on the source tables make the touched day's rows
 * again after a write and raise a generation number in derived_state. The same SELECT texts serve
 * the first fill and those triggers, which keeps both in step. ensure does a quick check and
 * verify a full comparison; on a mismatch the tables are dropped and built again in one
 * transaction.
 */
#include "database/DayTotals.h"

#include "database/SqliteStatement.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStringList>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcDayTotals, "tovelin.daytotals")

namespace {
// A value whose sum over any period is exact in a double, as SQLite's AVG of it is.
QString plain(const QString &column)
{
    return QStringLiteral("(%1 IS NULL OR (typeof(%1) = 'integer' AND %1 > -2147483648 AND %1 < 2147483648))")
        .arg(column);
}

// objectsAreIntact compares these texts with what SQLite has stored, so even a changed space
// inside one makes existing tables fail the check and be built again. The sum columns have no
// type, so SQLite stores the values as computed.
const QStringList tables{
    QStringLiteral("CREATE TABLE derived_state (key TEXT PRIMARY KEY, value)"),
    QStringLiteral("CREATE TABLE derived_mood_days (day TEXT, entries INTEGER, emotion_sum, emotion_count, "
                   "energy_sum, energy_count, stress_sum, stress_count, plain INTEGER)"),
    QStringLiteral("CREATE TABLE derived_trigger_days (day TEXT, entries INTEGER)"),
    QStringLiteral("CREATE TABLE derived_trigger_values (day TEXT, name TEXT, entries INTEGER, value_sum, "
                   "value_count, value_max, plain INTEGER)"),
    QStringLiteral("CREATE TABLE derived_scale_days (day TEXT, scales_id INTEGER, entries INTEGER, value_sum, "
                   "value_count, plain INTEGER)"),
};

const QStringList indexes{
    QStringLiteral("CREATE INDEX derived_mood_days_day ON derived_mood_days (day)"),
    QStringLiteral("CREATE INDEX derived_mood_days_mixed ON derived_mood_days (day) WHERE NOT plain"),
    QStringLiteral("CREATE INDEX derived_trigger_days_day ON derived_trigger_days (day)"),
    QStringLiteral("CREATE INDEX derived_trigger_values_day ON derived_trigger_values (day)"),
    QStringLiteral("CREATE INDEX derived_trigger_values_mixed ON derived_trigger_values (day) WHERE NOT plain"),
    QStringLiteral("CREATE INDEX derived_scale_days_day ON derived_scale_days (day)"),
    QStringLiteral("CREATE INDEX derived_scale_days_mixed ON derived_scale_days (day) WHERE NOT plain"),
};

// The day's rows of each table from its records; %1 is the day (NULL for stamps that are no date).
QString moodDaySelect()
{
    return QStringLiteral("SELECT date(stamp), COUNT(*), SUM(emotion), COUNT(emotion), SUM(energy), COUNT(energy), "
                          "SUM(stress), COUNT(stress), MIN(%1 AND %2 AND %3) FROM moods")
        .arg(plain(QStringLiteral("emotion")), plain(QStringLiteral("energy")), plain(QStringLiteral("stress")));
}

// In SQLite, CROSS JOIN fixes the order of the loops: moods is read first and its scales are
// looked up, which lets a condition on one day narrow the work. Scale rows without a mood are not
// counted.
QString scaleDaySelect()
{
    return QStringLiteral("SELECT date(moods.stamp), moods_scales.scales_id, COUNT(*), SUM(moods_scales.value), "
                          "COUNT(moods_scales.value), MIN(%1) FROM moods CROSS JOIN moods_scales ON "
                          "moods_scales.moods_id = moods.id")
        .arg(plain(QStringLiteral("moods_scales.value")));
}

QString triggerDaySelect()
{
    return QStringLiteral("SELECT date(stamp), COUNT(*) FROM triggers");
}

QString triggerValueSelect()
{
    return QStringLiteral("SELECT date(triggers.stamp), triggers_data.default_triggers_name, COUNT(*), "
                          "SUM(triggers_data.position), COUNT(triggers_data.position), MAX(triggers_data.position), "
                          "MIN(%1) FROM triggers CROSS JOIN triggers_data ON triggers_data.triggers_id = triggers.id")
        .arg(plain(QStringLiteral("triggers_data.position")));
}

// Stamps that are no date are gathered under a NULL day instead of being left out, so the entries
// still add up to the number of records, which countsAgree relies on.
QStringList fillStatements()
{
    return {
        QStringLiteral("INSERT INTO derived_mood_days %1 GROUP BY date(stamp)").arg(moodDaySelect()),
        QStringLiteral("INSERT INTO derived_scale_days %1 GROUP BY date(moods.stamp), moods_scales.scales_id")
            .arg(scaleDaySelect()),
        QStringLiteral("INSERT INTO derived_trigger_days %1 GROUP BY date(stamp)").arg(triggerDaySelect()),
        QStringLiteral("INSERT INTO derived_trigger_values %1 GROUP BY date(triggers.stamp), "
                       "triggers_data.default_triggers_name")
            .arg(triggerValueSelect()),
    };
}

// Statements of a trigger body that make one day's rows again; day is an expression of NEW or OLD.
QString moodDay(const QString &day)
{
    return QStringLiteral("DELETE FROM derived_mood_days WHERE day IS %1; INSERT INTO derived_mood_days %2 "
                          "WHERE date(stamp) IS %1 GROUP BY date(stamp);")
        .arg(day, moodDaySelect());
}

QString scaleDay(const QString &day)
{
    return QStringLiteral("DELETE FROM derived_scale_days WHERE day IS %1; INSERT INTO derived_scale_days %2 "
                          "WHERE date(moods.stamp) IS %1 GROUP BY moods_scales.scales_id;")
        .arg(day, scaleDaySelect());
}

QString triggerDay(const QString &day)
{
    return QStringLiteral("DELETE FROM derived_trigger_days WHERE day IS %1; INSERT INTO derived_trigger_days %2 "
                          "WHERE date(stamp) IS %1 GROUP BY date(stamp);")
        .arg(day, triggerDaySelect());
}

QString triggerValueDay(const QString &day)
{
    return QStringLiteral("DELETE FROM derived_trigger_values WHERE day IS %1; INSERT INTO derived_trigger_values "
                          "%2 WHERE date(triggers.stamp) IS %1 GROUP BY triggers_data.default_triggers_name;")
        .arg(day, triggerValueSelect());
}

// Every write that can change an insight counts up the generation, so that figures
// kept for a generation are known to be current while it stays the same.
const QString nextGeneration = QStringLiteral("UPDATE derived_state SET value = value + 1 WHERE key = 'generation';");

// AFTER lets the body see the records as the write left them. The new generation belongs to the
// same transaction as the write, so a rollback takes back both. An empty body only counts up.
QString trigger(const QString &name, const QString &event, const QString &body)
{
    return QStringLiteral("CREATE TRIGGER %1 AFTER %2 BEGIN %3%4 END").arg(name, event, body, nextGeneration);
}

QStringList triggers()
{
    const QString oldMoodDay = QStringLiteral("date(OLD.stamp)");
    const QString newMoodDay = QStringLiteral("date(NEW.stamp)");
    // A scale value or trigger item takes its day from its parent row. If the parent is already
    // deleted, the lookup gives NULL, and the parent's own delete trigger makes the real day
    // again.
    const QString oldScaleDay = QStringLiteral("(SELECT date(stamp) FROM moods WHERE id = OLD.moods_id)");
    const QString newScaleDay = QStringLiteral("(SELECT date(stamp) FROM moods WHERE id = NEW.moods_id)");
    const QString oldValueDay = QStringLiteral("(SELECT date(stamp) FROM triggers WHERE id = OLD.triggers_id)");
    const QString newValueDay = QStringLiteral("(SELECT date(stamp) FROM triggers WHERE id = NEW.triggers_id)");
    // Updates make both days again: moving a stamp from 1 May to 2 May changes the sums of each.
    // An update that sets just the notes of an entry fires nothing, but SQLite goes by the columns
    // named in SET, so createOrUpdateTrigger fires it even with an unchanged stamp.
    return {
        trigger(QStringLiteral("derived_moods_insert"), QStringLiteral("INSERT ON moods"),
                moodDay(newMoodDay) + scaleDay(newMoodDay)),
        trigger(QStringLiteral("derived_moods_delete"), QStringLiteral("DELETE ON moods"),
                moodDay(oldMoodDay) + scaleDay(oldMoodDay)),
        trigger(QStringLiteral("derived_moods_update"),
                QStringLiteral("UPDATE OF id, stamp, emotion, energy, stress ON moods"),
                moodDay(oldMoodDay) + scaleDay(oldMoodDay) + moodDay(newMoodDay) + scaleDay(newMoodDay)),
        trigger(QStringLiteral("derived_moods_scales_insert"), QStringLiteral("INSERT ON moods_scales"),
                scaleDay(newScaleDay)),
        trigger(QStringLiteral("derived_moods_scales_delete"), QStringLiteral("DELETE ON moods_scales"),
                scaleDay(oldScaleDay)),
        trigger(QStringLiteral("derived_moods_scales_update"), QStringLiteral("UPDATE ON moods_scales"),
                scaleDay(oldScaleDay) + scaleDay(newScaleDay)),
        trigger(QStringLiteral("derived_triggers_insert"), QStringLiteral("INSERT ON triggers"),
                triggerDay(newMoodDay) + triggerValueDay(newMoodDay)),
        trigger(QStringLiteral("derived_triggers_delete"), QStringLiteral("DELETE ON triggers"),
                triggerDay(oldMoodDay) + triggerValueDay(oldMoodDay)),
        trigger(QStringLiteral("derived_triggers_update"), QStringLiteral("UPDATE OF id, stamp ON triggers"),
                triggerDay(oldMoodDay) + triggerValueDay(oldMoodDay) + triggerDay(newMoodDay)
                    + triggerValueDay(newMoodDay)),
        trigger(QStringLiteral("derived_triggers_data_insert"), QStringLiteral("INSERT ON triggers_data"),
                triggerValueDay(newValueDay)),
        trigger(QStringLiteral("derived_triggers_data_delete"), QStringLiteral("DELETE ON triggers_data"),
                triggerValueDay(oldValueDay)),
        trigger(QStringLiteral("derived_triggers_data_update"), QStringLiteral("UPDATE ON triggers_data"),
                triggerValueDay(oldValueDay) + triggerValueDay(newValueDay)),
        // The insights name and order the scales.
        trigger(QStringLiteral("derived_scales_insert"), QStringLiteral("INSERT ON scales"), QString()),
        trigger(QStringLiteral("derived_scales_delete"), QStringLiteral("DELETE ON scales"), QString()),
        trigger(QStringLiteral("derived_scales_update"), QStringLiteral("UPDATE ON scales"), QString()),
    };
}

// Changing FORMAT makes formatIsCurrent fail for existing tables, so ensure builds them again.
// That is the way to renew them when the meaning of the rows changes but no object text does.
QString formatText()
{
    return QString::number(DayTotals::FORMAT);
}

bool run(const QSqlDatabase &database, const QString &sql)
{
    return SqliteStatement(database, sql, &lcDayTotals()).execute();
}

bool runAll(const QSqlDatabase &database, const QStringList &statements)
{
    for (const QString &sql : statements) {
        if (!run(database, sql))
            return false;
    }
    return true;
}

// Every object of ours with its exact text, so that one changed by hand is not trusted.
bool objectsAreIntact(const QSqlDatabase &database)
{
    // Each stored object must match an expected text and the numbers must be equal: 5 tables, 7
    // indexes and 15 triggers make 27. This way a missing object is noticed as well as an extra
    // one.
    QStringList expected = tables + indexes + triggers();
    // The underscore is escaped because LIKE takes it for any character. The index SQLite makes
    // itself for the primary key has a name starting with sqlite_ and is not found here.
    SqliteStatement rows(database,
                         QStringLiteral("SELECT sql FROM sqlite_master WHERE name LIKE 'derived\\_%' ESCAPE '\\'"),
                         &lcDayTotals());
    int found = 0;
    while (rows.next()) {
        if (!expected.contains(rows.text(0)))
            return false;
        ++found;
    }
    return !rows.hasFailed() && found == expected.size();
}

bool formatIsCurrent(const QSqlDatabase &database)
{
    SqliteStatement row(database, QStringLiteral("SELECT value FROM derived_state WHERE key = 'format'"),
                        &lcDayTotals());
    return row.next() && row.text(0) == formatText();
}

// Sums over the records and over the day rows that are equal when the day rows were
// made from these records: counts, value sums, and both weighted by the day, so that
// a row moved to another day shows as well.
const QStringList agreements{
    QStringLiteral("SELECT (SELECT COUNT(*), TOTAL(emotion), COUNT(emotion), TOTAL(energy), COUNT(energy), "
                   "TOTAL(stress), COUNT(stress), TOTAL(IFNULL(julianday(date(stamp)), 0) * (1 + 3 * IFNULL(emotion, "
                   "0) + 5 * IFNULL(energy, 0) + 7 * IFNULL(stress, 0))) FROM moods) IS (SELECT TOTAL(entries), "
                   "TOTAL(emotion_sum), TOTAL(emotion_count), TOTAL(energy_sum), TOTAL(energy_count), "
                   "TOTAL(stress_sum), TOTAL(stress_count), TOTAL(IFNULL(julianday(day), 0) * (entries + 3 * "
                   "IFNULL(emotion_sum, 0) + 5 * IFNULL(energy_sum, 0) + 7 * IFNULL(stress_sum, 0))) FROM "
                   "derived_mood_days)"),
    QStringLiteral("SELECT (SELECT COUNT(*), TOTAL(IFNULL(julianday(date(stamp)), 0)) FROM triggers) IS (SELECT "
                   "TOTAL(entries), TOTAL(IFNULL(julianday(day), 0) * entries) FROM derived_trigger_days)"),
    QStringLiteral("SELECT (SELECT COUNT(*), TOTAL(position), COUNT(position), TOTAL(IFNULL(julianday(date(stamp)), "
                   "0) * (1 + 3 * IFNULL(position, 0) + 7 * length(IFNULL(default_triggers_name, '')))) FROM "
                   "triggers CROSS JOIN triggers_data ON triggers_data.triggers_id = triggers.id) IS (SELECT "
                   "TOTAL(entries), TOTAL(value_sum), TOTAL(value_count), TOTAL(IFNULL(julianday(day), 0) * (entries "
                   "+ 3 * IFNULL(value_sum, 0) + 7 * entries * length(IFNULL(name, '')))) FROM "
                   "derived_trigger_values)"),
    QStringLiteral("SELECT (SELECT COUNT(*), TOTAL(value), COUNT(value), TOTAL(IFNULL(julianday(date(stamp)), 0) * "
                   "(1 + 3 * IFNULL(value, 0) + 7 * scales_id)) FROM moods CROSS JOIN moods_scales ON "
                   "moods_scales.moods_id = moods.id) IS (SELECT TOTAL(entries), TOTAL(value_sum), "
                   "TOTAL(value_count), TOTAL(IFNULL(julianday(day), 0) * (entries + 3 * IFNULL(value_sum, 0) + 7 * "
                   "entries * scales_id)) FROM derived_scale_days)"),
};

bool sourcesExist(const QSqlDatabase &database)
{
    SqliteStatement sources(database,
                            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                           "('moods', 'moods_scales', 'scales', 'triggers', 'triggers_data')"));
    return sources.next() && sources.integer(0) == 5;
}

// Cheap enough for every open: the counts of the two tables whose day rows need no join.
bool countsAgree(const QSqlDatabase &database)
{
    SqliteStatement row(database,
                        QStringLiteral("SELECT (SELECT COUNT(*) FROM moods) IS (SELECT TOTAL(entries) FROM "
                                       "derived_mood_days) AND (SELECT COUNT(*) FROM triggers) IS (SELECT "
                                       "TOTAL(entries) FROM derived_trigger_days)"),
                        &lcDayTotals());
    return row.next() && row.integer(0) == 1;
}

bool totalsAgree(const QSqlDatabase &database)
{
    for (const QString &sql : agreements) {
        SqliteStatement row(database, sql, &lcDayTotals());
        if (!row.next() || row.integer(0) != 1)
            return false;
    }
    return true;
}
}

// Zero or fewer days means no limit, written as a true condition so that it still fits after WHERE
// or AND. For 7, today and the six days before it pass, and later days too, as there is no upper
// end.
QString DayTotals::dayCondition(const QString &column, int days)
{
    if (days <= 0)
        return QStringLiteral("1 = 1");
    return QStringLiteral("%1 > date('now', 'localtime', '-%2 day')").arg(column).arg(days);
}

// The objects are checked first, so the later queries read tables that are known to exist.
bool DayTotals::isIntact(const QSqlDatabase &database)
{
    return objectsAreIntact(database) && formatIsCurrent(database) && countsAgree(database);
}

bool DayTotals::isTrustworthy(const QSqlDatabase &database)
{
    return isIntact(database) && totalsAgree(database);
}

// Unlogged: tables that are gone only mean that the records are read instead.
bool DayTotals::hasMixedValues(const QSqlDatabase &database)
{
    SqliteStatement row(database,
                        QStringLiteral("SELECT EXISTS (SELECT 1 FROM derived_mood_days WHERE NOT plain) OR EXISTS "
                                       "(SELECT 1 FROM derived_trigger_values WHERE NOT plain) OR EXISTS (SELECT 1 "
                                       "FROM derived_scale_days WHERE NOT plain)"));
    return !row.next() || row.integer(0) != 0;
}

// Looks the objects up by their prefix instead of using the lists above, so leftovers of another
// format go too. Indexes are not named, as SQLite drops them with their table; the triggers sit on
// the source tables and must be dropped one by one.
bool DayTotals::drop(const QSqlDatabase &database)
{
    QStringList statements;
    SqliteStatement objects(
        database,
        QStringLiteral("SELECT type, name FROM sqlite_master WHERE name LIKE 'derived\\_%' ESCAPE '\\' AND type IN "
                       "('table', 'trigger')"),
        &lcDayTotals());
    // The names are collected before anything is dropped, since SQLite refuses to drop a table
    // while a read is under way.
    while (objects.next()) {
        const QString type
            = objects.text(0) == QLatin1String("table") ? QStringLiteral("TABLE") : QStringLiteral("TRIGGER");
        statements.append(QStringLiteral("DROP %1 IF EXISTS \"%2\"").arg(type, objects.text(1).replace('"', "\"\"")));
    }
    // Triggers first: they name the tables.
    std::stable_sort(statements.begin(), statements.end(), [](const QString &a, const QString &b) {
        return a.startsWith(QLatin1String("DROP TRIGGER")) && !b.startsWith(QLatin1String("DROP TRIGGER"));
    });
    return !objects.hasFailed() && runAll(database, statements);
}

// A random start, so that tables built again never repeat a generation of the ones before.
bool DayTotals::rebuild(const QSqlDatabase &database)
{
    // The shift leaves 52 bits, so the start is not negative and has ample room to count up; -1
    // stays free for generation to report that there is none.
    const qint64 firstGeneration = qint64(QRandomGenerator::system()->generate64() >> 12);
    // Stops at the first failure and leaves a half-built state behind, so it must run inside a
    // transaction. The indexes come after the fill so that they are built over complete tables
    // instead of row by row.
    return drop(database) && runAll(database, tables) && runAll(database, fillStatements()) && runAll(database, indexes)
           && runAll(database, triggers())
           && run(database,
                  QStringLiteral("INSERT INTO derived_state (key, value) VALUES ('format', '%1'), ('generation', %2)")
                      .arg(formatText())
                      .arg(firstGeneration));
}

// -1 means that no generation can be read: the table or row is missing, or the value is no
// integer. Two results of -1 therefore do not show that kept figures are current.
qint64 DayTotals::generation(const QSqlDatabase &database)
{
    SqliteStatement row(database, QStringLiteral("SELECT value FROM derived_state WHERE key = 'generation'"));
    return row.next() && row.columnType(0) == SQLITE_INTEGER ? row.integer64(0) : -1;
}

bool DayTotals::ensure(const QSqlDatabase &database)
{
    // A database of an older schema (as a test opens one) has nothing to total yet.
    if (!sourcesExist(database))
        return false;
    return isIntact(database) || rebuildInTransaction(database);
}

// Reads all the records for the comparison, so it takes longer the more history there is. True
// covers both totals that matched and totals just built again.
bool DayTotals::verify(const QSqlDatabase &database)
{
    if (!sourcesExist(database))
        return false;
    return isTrustworthy(database) || rebuildInTransaction(database);
}

bool DayTotals::rebuildInTransaction(const QSqlDatabase &database)
{
    // A copy of a QSqlDatabase refers to the same connection; it is needed because transaction,
    // commit and rollback are not const.
    QSqlDatabase connection = database;
    // SQLite does not nest transactions, so a call from inside an open one fails here and changes
    // nothing.
    if (!connection.transaction())
        return false;
    if (rebuild(database) && connection.commit())
        return true;
    qCWarning(lcDayTotals) << "Could not build the day totals";
    // SQLite undoes created and dropped tables as well, so the state before the rebuild comes
    // back.
    connection.rollback();
    return false;
}
