/*
 * Manages the profiles for C++ and QML callers: the list and the names live in the settings store,
 * the data of each profile in a database file picked by its id. currentProfileChanged and
 * profilesChanged tell bindings when to read the properties again.
 */
#pragma once

#include "database/ErrorStackLibrary.h"

#include <QObject>
#include <QStringList>

class DatabaseLibrary;
class SettingsStore;

// The profiles of this device, each with its own database file.
class ProfileLibrary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentProfileId READ currentProfileId NOTIFY currentProfileChanged)
    Q_PROPERTY(QString currentProfileName READ currentProfileName NOTIFY currentProfileChanged)
    Q_PROPERTY(int profileCount READ profileCount NOTIFY profilesChanged)

public:
    static const QString DEFAULT_PROFILE_ID;

    ProfileLibrary(DatabaseLibrary *database, SettingsStore *settings, QObject *parent = nullptr);

    QStringList profileIds() const;
    QString databaseFile(const QString &id) const;
    ErrorStackLibrary openCurrentProfile();

    QString currentProfileId() const;
    QString currentProfileName() const;
    int profileCount() const;

    Q_INVOKABLE QString profileName(const QString &id) const;
    Q_INVOKABLE QString getProfiles() const;
    Q_INVOKABLE bool existsProfileName(const QString &name, const QString &exceptId = QString()) const;
    // Returns the new id, or an empty string when the name is blank, taken or could not be stored.
    Q_INVOKABLE QString addProfile(const QString &name);
    Q_INVOKABLE bool renameProfile(const QString &id, const QString &name);
    Q_INVOKABLE bool removeProfile(const QString &id);
    Q_INVOKABLE bool switchProfile(const QString &id);

signals:
    void currentProfileChanged();
    void profilesChanged();

private:
    static QString nameKey(const QString &id);
    void writeProfileIds(const QStringList &ids);

    // Both are used for as long as this object lives, so they must outlive it; neither is deleted
    // here.
    DatabaseLibrary *m_database;
    SettingsStore *m_settings;
};
