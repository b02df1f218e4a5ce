/*
 * Keeps the list of profiles, their names and the current one in the settings store, and points
 * the database at the current profile's file. The settings are read afresh on each call; nothing
 * is cached here. The constructor makes the first profile when the list is empty but opens no
 * database: that takes a call of openCurrentProfile, which switchProfile repeats for another
 * profile. Changes write the settings first and emit their signals only once they have succeeded.
 */
#include "platform/ProfileLibrary.h"

#include "database/DatabaseLibrary.h"
#include "foundation/SettingsStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

const QString ProfileLibrary::DEFAULT_PROFILE_ID = QStringLiteral("default");

namespace {
const QString idsKey = QStringLiteral("profiles/ids");
const QString currentKey = QStringLiteral("profiles/current");
}

ProfileLibrary::ProfileLibrary(DatabaseLibrary *database, SettingsStore *settings, QObject *parent)
    : QObject(parent), m_database(database), m_settings(settings)
{
    if (profileIds().isEmpty()) {
        writeProfileIds({DEFAULT_PROFILE_ID});
        m_settings->setValue(nameKey(DEFAULT_PROFILE_ID), tr("Me"));
        m_settings->setValue(currentKey, DEFAULT_PROFILE_ID);
    }
}

QString ProfileLibrary::nameKey(const QString &id)
{
    return QStringLiteral("profiles/") + id + QStringLiteral("/name");
}

QStringList ProfileLibrary::profileIds() const
{
    return m_settings->value(idsKey).toStringList();
}

void ProfileLibrary::writeProfileIds(const QStringList &ids)
{
    m_settings->setValue(idsKey, ids);
}

QString ProfileLibrary::databaseFile(const QString &id) const
{
    const QString fileName
        = id == DEFAULT_PROFILE_ID ? m_database->defaultFileName() : QStringLiteral("tovelin-%1.sqlite").arg(id);
    return DatabaseLibrary::createWriteablePath(fileName);
}

ErrorStackLibrary ProfileLibrary::openCurrentProfile()
{
    QString id = currentProfileId();
    const QStringList ids = profileIds();
    // A stored id that is no longer listed is replaced by the first profile, and the choice is
    // written back so that currentProfileId agrees with the database being opened.
    if (!ids.contains(id)) {
        id = ids.isEmpty() ? DEFAULT_PROFILE_ID : ids.first();
        m_settings->setValue(currentKey, id);
    }
    return m_database->loadUpdateOrCreateDatabase(databaseFile(id));
}

QString ProfileLibrary::currentProfileId() const
{
    return m_settings->value(currentKey, DEFAULT_PROFILE_ID).toString();
}

QString ProfileLibrary::currentProfileName() const
{
    return profileName(currentProfileId());
}
int ProfileLibrary::profileCount() const
{
    return int(profileIds().size());
}

QString ProfileLibrary::profileName(const QString &id) const
{
    return m_settings->value(nameKey(id), QString()).toString();
}

QString ProfileLibrary::getProfiles() const
{
    QJsonArray profiles;
    const QString current = currentProfileId();
    for (const QString &id : profileIds()) {
        profiles.append(QJsonObject{{QStringLiteral("id"), id},
                                    {QStringLiteral("name"), profileName(id)},
                                    {QStringLiteral("current"), id == current}});
    }
    return QString::fromUtf8(QJsonDocument(profiles).toJson(QJsonDocument::Compact));
}

// addProfile and renameProfile store names trimmed, so trimming the new one is enough: " anna "
// meets "Anna". With exceptId a profile can change just the case of its own name.
bool ProfileLibrary::existsProfileName(const QString &name, const QString &exceptId) const
{
    const QString wanted = name.trimmed();
    for (const QString &id : profileIds()) {
        if (id != exceptId && profileName(id).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString ProfileLibrary::addProfile(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || existsProfileName(trimmed))
        return QString();
    // 12 of the UUID's 32 hexadecimal digits; the id becomes part of setting keys and of a file
    // name, so it holds nothing but plain letters and digits.
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(12);
    if (!m_settings->write({{idsKey, profileIds() << id}, {nameKey(id), trimmed}}))
        return QString();
    emit profilesChanged();
    return id;
}

bool ProfileLibrary::renameProfile(const QString &id, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!profileIds().contains(id) || trimmed.isEmpty() || existsProfileName(trimmed, id))
        return false;
    if (!m_settings->setValue(nameKey(id), trimmed))
        return false;
    emit profilesChanged();
    if (id == currentProfileId())
        emit currentProfileChanged();
    return true;
}

bool ProfileLibrary::removeProfile(const QString &id)
{
    QStringList ids = profileIds();
    // Neither the current profile nor the last one can go, so the list keeps at least one entry
    // and the open database keeps its file.
    if (!ids.contains(id) || ids.size() <= 1 || id == currentProfileId())
        return false;
    // The list changes first: a profile still listed must still have its data.
    const QStringList before = ids;
    const QString name = profileName(id);
    ids.removeAll(id);
    if (!m_settings->write({{idsKey, ids}}, {QStringLiteral("profiles/") + id}))
        return false;
    const QString file = databaseFile(id);
    // A profile that was never switched to may have no file; that counts as removed. If the file
    // stays, the old list and name are put back, which is why both were read before the write.
    if (QFile::exists(file) && !QFile::remove(file)) {
        m_settings->write({{idsKey, before}, {nameKey(id), name}});
        return false;
    }
    // A log left by a crash must not meet a later profile's file of that name.
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
    emit profilesChanged();
    return true;
}

bool ProfileLibrary::switchProfile(const QString &id)
{
    if (!profileIds().contains(id))
        return false;
    const QString previous = currentProfileId();
    // Set before opening, because openCurrentProfile takes the id from the settings; when opening
    // fails, the previous id goes back and its database is opened again.
    if (!m_settings->setValue(currentKey, id))
        return false;
    if (openCurrentProfile().hasErrors()) {
        m_settings->setValue(currentKey, previous);
        openCurrentProfile();
        return false;
    }
    emit currentProfileChanged();
    // getProfiles marks the current profile, so the list has changed as well.
    emit profilesChanged();
    return true;
}
