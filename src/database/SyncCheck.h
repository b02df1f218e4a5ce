#pragma once

#include <QJsonObject>
#include <QString>

// Looks at a decrypted sync payload before it is merged: its shape, and the
// values a backup restore would refuse. Empty text when it may be merged.
class SyncCheck
{
public:
    static QString check(const QJsonObject &payload, const QString &programVersion);
    static QString newerMessage();

private:
    static QString checkRows(const QJsonObject &tables);
    static QString checkDeletions(const QJsonValue &deletions);
    static QString checkOptions(const QJsonValue &options);
    static QJsonObject asBackupTables(const QJsonObject &tables, const QJsonObject &options);
};
