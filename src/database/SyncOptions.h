#pragma once

#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

// The profile options that travel, each with the time and computer of its last
// change. Preferences carry no bookkeeping of their own, so the values last
// seen are kept beside them (in 'sync.options') and a changed value is stamped
// the next time sync looks.
class SyncOptions
{
public:
    // {key: {"value": text or null for removed, "modified_at": ms, "modified_by": device}}
    static QJsonObject stamps(const QSqlDatabase &database);
    static bool saveStamps(const QSqlDatabase &database, const QJsonObject &stamps);

    // Stamps every option whose value differs from the one last seen. A new stamp
    // is later than the one it replaces, even when this computer's clock is behind.
    static bool refresh(const QSqlDatabase &database, const QString &deviceId, qint64 now);

    // Takes a remote option when its stamp is later; false when writing failed.
    static bool apply(const QSqlDatabase &database, QJsonObject &stamps, const QString &key, const QJsonObject &remote);

    // The ordering of two changes: the later time, and on equal times the greater device.
    static bool isLater(qint64 at, const QString &by, qint64 thanAt, const QString &thanBy);

private:
    static QJsonObject currentValues(const QSqlDatabase &database, bool *ok);
};
