#include "SettingsLibrary.h"

#include "CryptoLibrary.h"
#include "DatabaseLibrary.h"
#include "PrivateFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>

const QString SettingsLibrary::FILE_NAME = QStringLiteral("settings.ini");

namespace {
const QString LOCK_SALT = QStringLiteral("lock/salt");
const QString LOCK_HASH = QStringLiteral("lock/hash");
const QString LOCK_ENABLED = QStringLiteral("lock/enabled");
const QString LOCK_BIOMETRIC = QStringLiteral("lock/biometric");

QString settingsPath()
{
    const QString directory = DatabaseLibrary::dataDirectory();
    // A failure here shows later as settings that do not persist.
    PrivateFiles::ensurePrivateDirectory(directory);
    return QDir(directory).filePath(SettingsLibrary::FILE_NAME);
}
}

SettingsLibrary::SettingsLibrary(QObject *parent)
    : QObject(parent), m_settings(settingsPath(), QSettings::IniFormat)
{
}

QVariant SettingsLibrary::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings.value(key, defaultValue);
}

void SettingsLibrary::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    flush();
    emit valueChanged(key);
}

void SettingsLibrary::remove(const QString &key)
{
    m_settings.remove(key);
    flush();
    emit valueChanged(key);
}

QString SettingsLibrary::fileName() const { return m_settings.fileName(); }

void SettingsLibrary::flush()
{
    // QSettings replaces the file atomically and keeps an existing file's
    // permissions, so an owner-only file made first stays owner-only.
    PrivateFiles::ensurePrivateFile(m_settings.fileName());
    m_settings.sync();
}

QByteArray SettingsLibrary::hashPin(const QString &pin, const QByteArray &salt) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray digest = pin.toUtf8() + salt;
    for (int step = 0; step < PIN_HASH_STEPS; ++step) {
        hash.reset();
        hash.addData(digest);
        hash.addData(salt);
        digest = hash.result();
    }
    return digest.toBase64();
}

bool SettingsLibrary::hasPin() const { return !m_settings.value(LOCK_HASH).toByteArray().isEmpty(); }

bool SettingsLibrary::setPin(const QString &pin)
{
    if (pin.size() < PIN_MIN_LENGTH)
        return false;
    QByteArray salt(PIN_SALT_BYTES, Qt::Uninitialized);
    for (char &byte : salt)
        byte = char(QRandomGenerator::system()->generate() >> 24);
    m_settings.setValue(LOCK_SALT, salt.toBase64());
    m_settings.setValue(LOCK_HASH, hashPin(pin, salt));
    flush();
    emit valueChanged(LOCK_HASH);
    return true;
}

bool SettingsLibrary::checkPin(const QString &pin) const
{
    const QByteArray stored = m_settings.value(LOCK_HASH).toByteArray();
    if (stored.isEmpty())
        return true;
    const QByteArray salt = QByteArray::fromBase64(m_settings.value(LOCK_SALT).toByteArray());
    if (salt.isEmpty())
        return false;
    return CryptoLibrary::constantTimeEquals(hashPin(pin, salt), stored);
}

void SettingsLibrary::removePin()
{
    m_settings.remove(LOCK_SALT);
    m_settings.remove(LOCK_HASH);
    m_settings.setValue(LOCK_ENABLED, false);
    m_settings.setValue(LOCK_BIOMETRIC, false);
    flush();
    emit valueChanged(LOCK_HASH);
}
