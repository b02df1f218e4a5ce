#include "SettingsLibrary.h"

#include "DatabaseLibrary.h"
#include "PrivateFiles.h"

#include <QDir>

const QString SettingsLibrary::FILE_NAME = QStringLiteral("settings.ini");

namespace {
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
