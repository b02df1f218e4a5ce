#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QVariantMap>

class DatabaseLibrary;

// A password-protected export of chosen entries of a period, for a doctor, a
// therapist or parents, read by a separate viewer.
class SqliteStatement;

class DataExportLibrary : public QObject
{
    Q_OBJECT

public:
    explicit DataExportLibrary(DatabaseLibrary *database, QObject *parent = nullptr);

    Q_INVOKABLE QString translatableNames() const;
    Q_INVOKABLE QString countEntries(const QString &fromDay, const QString &toDay) const;
    Q_INVOKABLE QString createExport(const QString &options, const QString &password) const;

private:
    struct Period
    {
        QString from;
        QString to;
        bool notes = false;
        QJsonObject names;
    };

    // Each builder sets ok to false when one of its reads fails; a part of a
    // section must never reach the file as if it were all of it.
    QJsonObject payload(const QJsonObject &options, const Period &period, bool &ok) const;
    QJsonArray moods(const Period &period, bool &ok) const;
    QJsonArray triggers(const Period &period, bool &ok) const;
    QJsonArray activities(const Period &period, bool &ok) const;
    QJsonArray routines(const Period &period, bool &ok) const;
    int energyBudget() const;
    SqliteStatement select(const QString &sql, const Period &period) const;
    static bool readToEnd(const SqliteStatement &query);
    static QString translated(const QJsonObject &names, const QString &text);

    DatabaseLibrary *m_database;
};
