#pragma once

#include "database/SyncKey.h"
#include "database/SyncPayload.h"
#include "database/SyncTables.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class SqliteStatement;

// Merges other computers' sync files into the profile database, row by row by
// uuid: the later change wins (on equal times the greater device id), a deletion
// removes a row last changed before it, a row changed after its deletion stays.
// Remote bookkeeping is written as it is, with the database's own bookkeeping
// paused, and everything happens in one transaction.
class SyncMerge
{
public:
    struct Outcome
    {
        bool ok = false;
        // Rows written, removed or options taken over.
        int changes = 0;
        QString error;
    };

    SyncMerge(const QSqlDatabase &database, const QString &deviceId);

    // remotes: the checked payloads of the other computers; previousOwn: this
    // computer's last file, or an empty payload; joining: this database has never
    // synced and takes the others' defaults instead of its own.
    // The tables that others refer to are merged first, across all payloads; then each
    // payload's other tables in the order it holds them, one table's rows at a time.
    Outcome run(const QList<SyncPayload> &remotes, const SyncPayload &previousOwn, qint64 now, bool joining);

private:
    struct LocalRow
    {
        qint64 rowid = 0;
        qint64 at = 0;
        // Its computer, as a number of m_devices.
        int by = 0;
        QString key;
    };
    struct Deletion
    {
        qint64 at = 0;
        QString by;
    };

    bool prepare(const SyncPayload &previousOwn, qint64 now, bool joining, const QList<SyncPayload> &remotes);
    bool mergeHeldTables(const QList<SyncPayload> &remotes);
    bool mergeStreamedTables(const QList<SyncPayload> &remotes);
    bool mergeTable(const SyncTables::Table &table, const QJsonArray &rows);
    bool mergeRow(const SyncTables::Table &table, const QJsonObject &row);
    bool mergeDeletion(const QJsonObject &deletion);
    bool mergeOptions(const QJsonObject &options);
    bool loadTable(const SyncTables::Table &table);
    void releaseTable(const QString &table);
    int device(const QString &name);
    bool findUnloaded(const QString &table, const QString &uuid, LocalRow &row, bool &found);
    bool loadDeletions();
    bool loadReferences(const SyncTables::Table &table);
    bool writeRow(const SyncTables::Table &table, const QJsonObject &row, qint64 rowid, const QString &uuid,
                  const QString &previousUuid, qint64 &written);
    bool writeChildren(const SyncTables::Table &table, const QJsonObject &row, qint64 rowid, bool replace);
    bool resolveNaturalKey(const SyncTables::Table &table, const QJsonObject &row, bool &handled);
    bool removeRow(const QString &table, qint64 rowid);
    bool exec(const QString &sql, const QList<QJsonValue> &values);
    SqliteStatement &cached(const QString &sql);
    bool begin();
    Outcome fail(const QString &error);

    QSqlDatabase m_database;
    QString m_deviceId;
    int m_changes = 0;
    QHash<QString, QHash<SyncKey, LocalRow>> m_rows;
    QStringList m_devices;
    QHash<QString, int> m_deviceNumbers;
    QHash<QString, QHash<QString, QString>> m_naturalKeys;
    QHash<QString, Deletion> m_deletions;
    // Child rows per parent row, by table.
    QHash<QString, QHash<qint64, int>> m_childCounts;
    // Local ids by uuid of the rows that children and steps refer to.
    QHash<QString, qint64> m_scaleIds;
    QHash<QString, qint64> m_routineIds;
    QSet<QString> m_triggerNames;
    QJsonObject m_optionStamps;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_statements;
    QString m_pausedBefore;
    bool m_wasPaused = false;
};
