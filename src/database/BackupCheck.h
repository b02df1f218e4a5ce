#pragma once

#include <QHash>
#include <QJsonObject>
#include <QStringList>

// Looks at a backup's tables before anything is deleted, so that a file the record
// operations would never have written is refused whole instead of restored in part.
class BackupCheck
{
public:
    // Primary-key columns by table name, as the database declares them.
    explicit BackupCheck(const QHash<QString, QStringList> &primaryKeys);

    // Empty text when the tables may be restored; otherwise the message for the user.
    QString check(const QJsonObject &tables, const QString &version) const;

    // The tables that every backup written by that version holds; an unknown
    // version is taken as the oldest.
    static QStringList requiredTables(const QString &version);

private:
    static QString checkShape(const QJsonObject &tables, const QString &version);
    static QString checkValues(const QJsonObject &tables);
    QString checkKeys(const QJsonObject &tables) const;

    QHash<QString, QStringList> m_primaryKeys;
};
