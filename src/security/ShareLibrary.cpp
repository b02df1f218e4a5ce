#include "security/ShareLibrary.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

ShareLibrary::ShareLibrary(QObject *parent) : QObject(parent) { }

QString ShareLibrary::toFilePath(const QString &urlOrPath)
{
    const QUrl url(urlOrPath, QUrl::TolerantMode);
    return url.isLocalFile() ? url.toLocalFile() : urlOrPath;
}

// The old content is replaced only once the new content is complete, so a
// full disk never leaves a half-written file behind.
bool ShareLibrary::writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Backups, exports and reports hold personal data in the clear; a umask of 022
    // would let every local user read them.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ShareLibrary::saveFile(const QString &content, const QString &filename) const
{
    return writeWhole(toFilePath(filename), content.toUtf8());
}

bool ShareLibrary::copyFile(const QString &source, const QString &target) const
{
    QFile input(toFilePath(source));
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError)
        return false;
    return writeWhole(toFilePath(target), bytes);
}

QString ShareLibrary::readTextFile(const QString &filename) const
{
    QFile file(toFilePath(filename));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool ShareLibrary::shareFile(const QString &, const QString &, const QString &, const QString &) const
{
    return false;
}

bool ShareLibrary::shareExistingFile(const QString &, const QString &, const QString &) const
{
    return false;
}
