/*
 * Writes fixture rows straight into the tables over the given connection. The add methods all go
 * through insert, which binds the values, logs a failure and returns the new row id or -1. Records
 * with child rows insert the parent first, because its id goes into each child row. No transaction
 * is opened here, so rows written before a failure stay unless the caller rolls them back.
 */
#include "SqlRecords.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

SqlRecords::SqlRecords(const QSqlDatabase &database) : m_database(database) { }

// Values are bound by position, so their order must match the question marks in the SQL.
qint64 SqlRecords::insert(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_database);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning() << "fixture insert failed:" << sql << query.lastError().text();
        return -1;
    }
    return query.lastInsertId().toLongLong();
}

qint64 SqlRecords::addMood(const QString &stamp, int emotion, int energy, int stress, const QString &notes,
                           const QMap<int, int> &scaleValues)
{
    const qint64 id
        = insert(QStringLiteral("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES (?, ?, ?, ?, ?)"),
                 {stamp, emotion, energy, stress, notes});
    // A failed parent insert leaves id at -1, which skips the loop and is returned as it is. A
    // failed scale row also gives -1, although the mood row has been written by then.
    for (auto it = scaleValues.cbegin(); id >= 0 && it != scaleValues.cend(); ++it) {
        if (insert(QStringLiteral("INSERT INTO moods_scales (moods_id, scales_id, value) VALUES (?, ?, ?)"),
                   {id, it.key(), it.value()})
            < 0)
            return -1;
    }
    return id;
}

qint64 SqlRecords::addTrigger(const QString &stamp, const QMap<QString, int> &positions, const QString &notes)
{
    const qint64 id = insert(QStringLiteral("INSERT INTO triggers (stamp, notes) VALUES (?, ?)"), {stamp, notes});
    for (auto it = positions.cbegin(); id >= 0 && it != positions.cend(); ++it) {
        // The map key is the trigger's name, so one entry can hold a name only once.
        if (insert(QStringLiteral("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) "
                                  "VALUES (?, ?, ?)"),
                   {id, it.key(), it.value()})
            < 0)
            return -1;
    }
    return id;
}

// The new scale is active and goes last: with a highest position of 3 it gets 4, and in an empty
// table IFNULL makes it 1.
qint64 SqlRecords::addScale(const QString &name, int type)
{
    return insert(QStringLiteral("INSERT INTO scales (name, type, active, position) "
                                 "VALUES (?, ?, 1, (SELECT IFNULL(MAX(position), 0) + 1 FROM scales))"),
                  {name, type});
}

bool SqlRecords::addDefaultTrigger(const QString &name)
{
    return insert(QStringLiteral("INSERT INTO default_triggers (name) VALUES (?)"), {name}) >= 0;
}

qint64 SqlRecords::addActivity(const QString &day, const QString &name, int cost, bool done)
{
    return insert(QStringLiteral("INSERT INTO activities (day, name, cost, done) VALUES (?, ?, ?, ?)"),
                  {day, name, cost, done ? 1 : 0});
}

bool SqlRecords::addRoutineDone(int stepId, const QString &day)
{
    return insert(QStringLiteral("INSERT INTO routine_done (routine_steps_id, day) VALUES (?, ?)"), {stepId, day}) >= 0;
}

// Gives -1 both when the query fails and when no scale has that name.
qint64 SqlRecords::scaleId(const QString &name) const
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT id FROM scales WHERE name = ?"));
    query.addBindValue(name);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toLongLong();
}
