#pragma once

#include "ErrorStackLibrary.h"
#include "Version.h"

#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

// Owns the program's one SQLite connection, always on the current profile's
// file, and the migration scripts that bring it to the program's schema.
class DatabaseLibrary : public QObject
{
    Q_OBJECT

public:
    static const QString WRONG_PASSWORD;
    static const QString DEFAULT_FILE_NAME;

    DatabaseLibrary(const QString &version, const QString &connectionName);
    ~DatabaseLibrary() override;

    static QString dataDirectory();
    static QString createWriteablePath(const QString &fileName);
    QString defaultFileName() const;
    QString databasePath() const;
    QSqlDatabase database() const;
    Q_INVOKABLE QString getVersion() const;

    ErrorStackLibrary loadUpdateOrCreateDatabase(const QString &path = QString());

    bool existsTable(const QString &name) const;
    QMap<QString, QString> getTables(ErrorStackLibrary &errors) const;
    bool executeScript(const QString &script);

    bool existsConfiguration(const QString &key) const;
    Q_INVOKABLE QString getConfiguration(const QString &key, const QString &defaultValue = QString()) const;
    QVariantMap getConfiguration() const;
    Q_INVOKABLE bool setConfiguration(const QString &key, const QString &content);
    Q_INVOKABLE bool removeConfiguration(const QString &key);
    Q_INVOKABLE bool removeConfiguration(const QString &key, const QString &content);

signals:
    void databaseReloaded();

private:
    Version storedVersion() const;
    void runMigrations(const Version &stored, ErrorStackLibrary &errors);
    bool runMigration(const QString &name, const QString &script);

    QString m_version;
    QSqlDatabase m_database;
};
