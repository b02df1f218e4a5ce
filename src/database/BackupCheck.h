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
    QString check(const QJsonObject &tables, const QString &version);

    // The same check in steps, so that a restore holds one table in memory at a
    // time: first which tables the backup has, then each table in the order of
    // DatabaseLibrary::BACKUP_TABLES (scale values are checked against the
    // scales seen before them).
    static QString checkPresence(const QStringList &tables, const QString &version);
    QString checkTable(const QString &table, const QJsonValue &rows);

    // The tables that every backup written by that version holds; an unknown
    // version is taken as the oldest.
    static QStringList requiredTables(const QString &version);

private:
    static QString checkShape(const QJsonValue &rows);
    QString checkValues(const QString &table, const QJsonArray &rows) const;
    QString checkKeys(const QString &table, const QJsonArray &rows) const;

    QHash<QString, QStringList> m_primaryKeys;
    // The highest value of each scale, by id, once the scales table was checked.
    QHash<qint64, int> m_highestScaleValues;
};
