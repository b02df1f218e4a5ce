/*
 * Settles which computer's value of an option counts, using one JSON row of the preferences table
 * that records a value, time and device per key. Refreshing stamps where the live preferences
 * differ from that record; applying writes a later remote entry to preferences and to the caller's
 * copy of the record. The caller has to save that copy afterwards, or the next refresh takes
 * received values for local changes.
 */
#include "database/SyncOptions.h"

#include "database/SqliteStatement.h"
#include "database/SyncTables.h"

#include <QJsonDocument>

namespace {
const QString stampsKey = QStringLiteral("sync.options");

QJsonObject stamp(const QJsonValue &value, qint64 at, const QString &by)
{
    return QJsonObject{{QStringLiteral("value"), value},
                       {QStringLiteral("modified_at"), double(at)},
                       {QStringLiteral("modified_by"), by}};
}

qint64 atOf(const QJsonObject &entry)
{
    // A missing or non-numeric time reads as 0, so any positive time beats it.
    return qint64(entry.value(QStringLiteral("modified_at")).toDouble());
}
}

bool SyncOptions::isLater(qint64 at, const QString &by, qint64 thanAt, const QString &thanBy)
{
    // Strict, so a change is not later than itself and applying the same entry twice writes
    // nothing the second time.
    return at > thanAt || (at == thanAt && by > thanBy);
}

QJsonObject SyncOptions::stamps(const QSqlDatabase &database)
{
    SqliteStatement query(database, QStringLiteral("SELECT content FROM preferences WHERE configuration = ?"));
    query.bind(0, stampsKey);
    return query.next() ? QJsonDocument::fromJson(query.utf8(0)).object() : QJsonObject();
}

bool SyncOptions::saveStamps(const QSqlDatabase &database, const QJsonObject &stamps)
{
    SqliteStatement write(database, QStringLiteral("REPLACE INTO preferences (configuration, content) VALUES (?, ?)"));
    write.bind(0, stampsKey);
    write.bind(1, QString::fromUtf8(QJsonDocument(stamps).toJson(QJsonDocument::Compact)));
    return write.execute();
}

QJsonObject SyncOptions::currentValues(const QSqlDatabase &database, bool *ok)
{
    QJsonObject values;
    SqliteStatement query(database, QStringLiteral("SELECT configuration, content FROM preferences"));
    while (query.next()) {
        const QString key = query.text(0);
        // NULL content becomes an empty string, because null in an entry means the option was
        // removed.
        if (!SyncTables::isLocalOption(key))
            values.insert(key, query.isNull(1) ? QJsonValue(QString()) : QJsonValue(query.text(1)));
    }
    *ok = query.isValid() && !query.hasFailed();
    return values;
}

bool SyncOptions::refresh(const QSqlDatabase &database, const QString &deviceId, qint64 now)
{
    bool ok = false;
    const QJsonObject values = currentValues(database, &ok);
    // After a read that broke off, the unread options would look removed and be stamped so.
    if (!ok)
        return false;
    QJsonObject entries = stamps(database);
    bool changed = false;
    // Recorded keys are included so that an option gone from preferences is noticed and stamped
    // with null.
    QStringList keys = values.keys() + entries.keys();
    keys.removeDuplicates();
    for (const QString &key : qAsConst(keys)) {
        if (SyncTables::isLocalOption(key))
            continue;
        const QJsonValue value = values.contains(key) ? values.value(key) : QJsonValue(QJsonValue::Null);
        const QJsonObject entry = entries.value(key).toObject();
        if (entries.contains(key) && entry.value(QStringLiteral("value")) == value)
            continue;
        // With now at 1000 and the old stamp at 5000 the new one gets 5001; with now at 9000 it
        // gets 9000.
        entries.insert(key, stamp(value, qMax(now, atOf(entry) + 1), deviceId));
        changed = true;
    }
    return !changed || saveStamps(database, entries);
}

bool SyncOptions::apply(const QSqlDatabase &database, QJsonObject &stamps, const QString &key,
                        const QJsonObject &remote)
{
    if (SyncTables::isLocalOption(key))
        return true;
    const QJsonValue value = remote.value(QStringLiteral("value"));
    // An entry without a value member is skipped here, not taken for a removal.
    if (!value.isString() && !value.isNull())
        return true;
    const QJsonObject local = stamps.value(key).toObject();
    const QString remoteBy = remote.value(QStringLiteral("modified_by")).toString();
    if (stamps.contains(key)
        && !isLater(atOf(remote), remoteBy, atOf(local), local.value(QStringLiteral("modified_by")).toString()))
        return true;
    SqliteStatement write(
        database, value.isNull() ? QStringLiteral("DELETE FROM preferences WHERE configuration = ?")
                                 : QStringLiteral("REPLACE INTO preferences (configuration, content) VALUES (?, ?)"));
    write.bind(0, key);
    if (!value.isNull())
        write.bind(1, value);
    if (!write.execute())
        return false;
    // Keeps the remote time and device, so the next refresh finds the value known and the change
    // keeps its rank.
    stamps.insert(key, stamp(value, atOf(remote), remoteBy));
    return true;
}
