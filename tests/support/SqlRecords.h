#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>

// Writes moods, triggers, activities and ticked routine steps with plain SQL,
// so that tests of the readers do not depend on the record operations
// (LibraryRecords makes records through them).
class SqlRecords
{
public:
    explicit SqlRecords(const QSqlDatabase &database);

    // Returns the new row's id, or -1 when the insert failed.
    qint64 addMood(const QString &stamp, int emotion, int energy, int stress, const QString &notes = QString(),
                   const QMap<int, int> &scaleValues = {});
    qint64 addTrigger(const QString &stamp, const QMap<QString, int> &positions, const QString &notes = QString());
    qint64 addScale(const QString &name, int type);
    bool addDefaultTrigger(const QString &name);
    qint64 addActivity(const QString &day, const QString &name, int cost, bool done);
    bool addRoutineDone(int stepId, const QString &day);
    // The id of a scale seeded by the migration scripts, or -1.
    qint64 scaleId(const QString &name) const;

private:
    qint64 insert(const QString &sql, const QVariantList &values);

    QSqlDatabase m_database;
};
