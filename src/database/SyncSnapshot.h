#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

// Reads the profile as this computer's sync file carries it: every bookkept row
// with its uuid and change time, child rows inside their parent, references as
// uuids, the deletion records and the stamped profile options.
class SyncSnapshot
{
public:
    static constexpr int FORMAT = 1;

    // Empty when a query failed, so that a half-read profile is never written out.
    static QJsonObject read(const QSqlDatabase &database, const QString &version, const QString &computerName,
                            qint64 writtenAt);

private:
    static bool readTable(const QSqlDatabase &database, const QString &table, QJsonArray &rows);
    static bool readDeletions(const QSqlDatabase &database, QJsonArray &rows);
};
