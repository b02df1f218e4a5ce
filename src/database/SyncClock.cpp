/*
 * Gives rows and deletion records that this computer changed a time just after the version its
 * last file held, so that the change counts as the later one. The versions are gathered from the
 * rows of that file into one map keyed by uuid, which then serves every table and the deletions
 * alike. Each table is first read for times that are too early and updated afterwards; the first
 * statement that fails ends the run with false.
 */
#include "database/SyncClock.h"

#include "database/SqliteStatement.h"
#include "database/SyncTables.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {
struct Version
{
    qint64 at = 0;
    QString by;
};

// This computer's own last file was checked when it was read; whatever it holds counts.
QHash<QString, Version> previousVersions(const SyncPayload &previousOwn)
{
    QHash<QString, Version> versions;
    previousOwn.visitRows([&versions](const SyncTables::Table &, const QJsonValue &value) {
        const QJsonObject row = value.toObject();
        versions.insert(row.value(QStringLiteral("uuid")).toString(),
                        {qint64(row.value(QStringLiteral("modified_at")).toDouble()),
                         row.value(QStringLiteral("modified_by")).toString()});
        return true;
    });
    return versions;
}

bool liftRows(const QSqlDatabase &database, const QString &select, const QString &update, const QString &deviceId,
              const QHash<QString, Version> &previous)
{
    QList<QPair<QString, qint64>> lifts;
    SqliteStatement rows(database, select);
    rows.bind(0, deviceId);
    while (rows.next()) {
        const auto found = previous.constFind(rows.text(0));
        if (found == previous.constEnd())
            continue;
        const qint64 at = rows.integer64(1);
        // A row still at the version this computer wrote to the file is no new edit. With 500 in
        // the file, an edit stamped 480 moves to 501, as does one stamped 500 if the file names
        // another computer; 501 stays.
        const bool unchanged = at == found->at && found->by == deviceId;
        if (!unchanged && at <= found->at)
            lifts.append({rows.text(0), found->at + 1});
    }
    if (!rows.isValid() || rows.hasFailed())
        return false;
    SqliteStatement write(database, update);
    // The updates wait until the select has run out, so that it does not walk over rows whose
    // times change under it.
    for (const auto &lift : qAsConst(lifts)) {
        write.bind(0, double(lift.second));
        write.bind(1, lift.first);
        if (!write.execute())
            return false;
    }
    return true;
}
}

bool SyncClock::lift(const QSqlDatabase &database, const QString &deviceId, const SyncPayload &previousOwn)
{
    const QHash<QString, Version> previous = previousVersions(previousOwn);
    // Without earlier rows there is nothing to be later than, and the tables are not read.
    if (previous.isEmpty())
        return true;
    for (const SyncTables::Table &table : SyncTables::all()) {
        if (!liftRows(
                database, QStringLiteral("SELECT uuid, modified_at FROM %1 WHERE modified_by = ?").arg(table.name),
                QStringLiteral("UPDATE %1 SET modified_at = ? WHERE uuid = ?").arg(table.name), deviceId, previous))
            return false;
    }
    return liftRows(database, QStringLiteral("SELECT uuid, deleted_at FROM deletions WHERE deleted_by = ?"),
                    QStringLiteral("UPDATE deletions SET deleted_at = ? WHERE uuid = ?"), deviceId, previous);
}
