#pragma once

#include "database/BackupCheck.h"
#include "database/SyncKey.h"
#include "database/SyncPayload.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

// Looks at a decrypted sync payload before it is merged: its shape, and the
// values a backup restore would refuse. Empty text when it may be merged. The
// rows are looked at one table after the other as the payload hands them on,
// never all at once.
class SyncCheck
{
public:
    static QString check(const SyncPayload &payload, const QString &programVersion);
    static QString newerMessage();

private:
    explicit SyncCheck(const QString &programVersion);

    QString checkPayload(const SyncPayload &payload);
    QString checkHeldTables(const SyncPayload &payload);
    bool checkRow(const SyncTables::Table &table, const QJsonValue &element);
    QString flush();
    static QString checkDeletions(const QJsonValue &deletions);
    static QString checkOptions(const QJsonValue &options);
    static QJsonArray asPreferences(const QJsonObject &options);
    // The row as a backup would hold it, with a made-up local id, and its child rows.
    // Gives the number of rows it added.
    qsizetype appendAsBackup(const SyncTables::Table &table, const QJsonObject &row);

    QString m_programVersion;
    BackupCheck m_backup;
    QString m_failure;
    // Ids made up for the rows that others refer to, by uuid.
    QHash<QString, int> m_scaleIds;
    QHash<QString, int> m_routineIds;
    // The table being looked at: its uuids so far and its rows in backup form not yet checked.
    QString m_table;
    QSet<SyncKey> m_uuids;
    int m_lastId = 0;
    QHash<QString, QJsonArray> m_pending;
    qsizetype m_pendingRows = 0;
};
