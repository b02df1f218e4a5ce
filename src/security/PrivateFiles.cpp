/*
 * Creates folders and files that only their owner can open, and narrows the permissions of
 * existing ones. Each method returns true only after its last setPermissions call succeeded, so a
 * caller can rely on the result before it writes.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr QFileDevice::Permissions ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerFolder = ownerFile | QFileDevice::ExeOwner;
}

bool PrivateFiles::ensurePrivateDirectory(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !QDir().mkpath(path))
        return false;
    if (!QFileInfo(path).isDir())
        return false;
    return QFile::setPermissions(path, ownerFolder);
}

bool PrivateFiles::ensurePrivateFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so isSymLink is asked too; a link to
    // a real file is then refused by restrictToOwner.
    if (info.exists() || info.isSymLink())
        return info.isFile() && restrictToOwner(path);
    QFile file(path);
    // NewOnly refuses to open anything that appeared in the meantime.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerFile))
        return false;
    file.close();
    return restrictToOwner(path);
}

bool PrivateFiles::restrictToOwner(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.exists())
        return false;
    return QFile::setPermissions(path, info.isDir() ? ownerFolder : ownerFile);
}
