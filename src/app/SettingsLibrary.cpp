#include "app/SettingsLibrary.h"

#include "database/DatabaseLibrary.h"
#include "foundation/PrivateFiles.h"
#include "security/CryptoLibrary.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcSettings, "tovelin.settings")

const QString SettingsLibrary::FILE_NAME = QStringLiteral("settings.ini");

namespace {
const QString LOCK_SALT = QStringLiteral("lock/salt");
const QString LOCK_HASH = QStringLiteral("lock/hash");
const QString LOCK_ENABLED = QStringLiteral("lock/enabled");
const QString LOCK_BIOMETRIC = QStringLiteral("lock/biometric");

// Values as the INI file gives them back: a list of one is read as its text.
QString textOf(const QVariant &value)
{
    const int type = value.metaType().id();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList)
        return value.toStringList().join(QChar(0x1f));
    return value.toString();
}

QString settingsPath()
{
    const QString directory = DatabaseLibrary::dataDirectory();
    // A failure here shows later as settings that do not persist.
    PrivateFiles::ensurePrivateDirectory(directory);
    return QDir(directory).filePath(SettingsLibrary::FILE_NAME);
}
}

SettingsLibrary::SettingsLibrary(QObject *parent)
    : QObject(parent), m_settings(settingsPath(), QSettings::IniFormat) { }

SettingsLibrary::SettingsLibrary(const QString &filePath, QObject *parent)
    : QObject(parent), m_settings(filePath, QSettings::IniFormat)
{ }

QVariant SettingsLibrary::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings.value(key, defaultValue);
}

bool SettingsLibrary::setValue(const QString &key, const QVariant &value)
{
    return write({{key, value}});
}

bool SettingsLibrary::remove(const QString &key)
{
    return write({}, {key});
}

bool SettingsLibrary::write(const QVariantMap &values, const QStringList &removedKeys)
{
    const bool written = store(values, removedKeys);
    for (const QString &key : removedKeys)
        emit valueChanged(key);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        emit valueChanged(it.key());
    return written;
}

bool SettingsLibrary::store(const QVariantMap &values, const QStringList &removedKeys)
{
    const QStringList touched = removedKeys + values.keys();
    const QVariantMap previous = storedBelow(touched);
    for (const QString &key : removedKeys)
        m_settings.remove(key);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_settings.setValue(it.key(), it.value());
    if (flush())
        return true;
    // The old file is whole again; memory goes back to what it holds, and QSettings
    // is told so now rather than trying on its own later without this protection.
    for (const QString &key : touched)
        m_settings.remove(key);
    for (auto it = previous.cbegin(); it != previous.cend(); ++it)
        m_settings.setValue(it.key(), it.value());
    flush();
    return false;
}

// Every stored value at these keys or below them, as a group removal would take them.
QVariantMap SettingsLibrary::storedBelow(const QStringList &keys)
{
    QVariantMap stored;
    for (const QString &key : keys) {
        if (m_settings.contains(key))
            stored.insert(key, m_settings.value(key));
        m_settings.beginGroup(key);
        const QStringList below = m_settings.allKeys();
        m_settings.endGroup();
        for (const QString &child : below)
            stored.insert(key + QLatin1Char('/') + child, m_settings.value(key + QLatin1Char('/') + child));
    }
    return stored;
}

QString SettingsLibrary::fileName() const
{
    return m_settings.fileName();
}

bool SettingsLibrary::flush()
{
    // QSettings replaces the file atomically and keeps an existing file's
    // permissions, so an owner-only file made first stays owner-only.
    const QString path = m_settings.fileName();
    PrivateFiles::ensurePrivateFile(path);
    // A second name for the old file costs no space, so it survives a full disk.
    const QByteArray current = QFile::encodeName(path);
    const QByteArray previous = current + ".previous";
    ::unlink(previous.constData());
    const bool kept = ::link(current.constData(), previous.constData()) == 0;
    m_settings.sync();
    // The status alone is not enough, and QSettings never clears it once set.
    if (fileHoldsMemory()) {
        ::unlink(previous.constData());
        return true;
    }
    if (kept)
        ::rename(previous.constData(), current.constData());
    qCWarning(lcSettings).noquote() << "Could not write" << path;
    return false;
}

// QFileDevice takes a write that a full disk cut short for a whole one, and then
// QSettings puts the short file in place with no error. So the file is read back,
// through a path of its own that QSettings' cache of parsed files does not know.
bool SettingsLibrary::fileHoldsMemory() const
{
    QFile file(m_settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString ownPath = QStringLiteral("/proc/self/fd/%1").arg(file.handle());
    if (!QFileInfo::exists(ownPath))
        return true;
    const QSettings reread(ownPath, QSettings::IniFormat);
    const QStringList keys = m_settings.allKeys();
    if (reread.status() != QSettings::NoError || reread.allKeys() != keys)
        return false;
    for (const QString &key : keys) {
        if (textOf(reread.value(key)) != textOf(m_settings.value(key)))
            return false;
    }
    return true;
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

bool SettingsLibrary::hasPin() const
{
    return !m_settings.value(LOCK_HASH).toByteArray().isEmpty();
}

bool SettingsLibrary::setPin(const QString &pin)
{
    if (pin.size() < PIN_MIN_LENGTH)
        return false;
    QByteArray salt(PIN_SALT_BYTES, Qt::Uninitialized);
    for (char &byte : salt)
        byte = char(QRandomGenerator::system()->generate() >> 24);
    const bool stored = store({{LOCK_SALT, salt.toBase64()}, {LOCK_HASH, hashPin(pin, salt)}}, {});
    emit valueChanged(LOCK_HASH);
    return stored;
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

bool SettingsLibrary::removePin()
{
    const bool stored = store({{LOCK_ENABLED, false}, {LOCK_BIOMETRIC, false}}, {LOCK_SALT, LOCK_HASH});
    emit valueChanged(LOCK_HASH);
    return stored;
}
