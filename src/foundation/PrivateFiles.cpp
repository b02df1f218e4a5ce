#include "foundation/PrivateFiles.h"

#include "foundation/ApplicationInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr QFileDevice::Permissions ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerFolder = ownerFile | QFileDevice::ExeOwner;

// mkdir does not follow a link in the last component; what stands there already
// must be our own real folder.
bool makeOwnFolder(const QByteArray &path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & 07777) == 0700 || ::chmod(path.constData(), 0700) == 0;
}

bool writeAll(int descriptor, const QByteArray &contents)
{
    const char *data = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}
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

QString PrivateFiles::outputDirectory()
{
    // The runtime folder is the user's own (Qt checks owner and mode) and is emptied
    // at logout, unlike the shared temporary folder.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    const QString path = QDir(runtime).filePath(ApplicationInfo::NAME);
    return makeOwnFolder(QFile::encodeName(path)) ? path : QString();
}

QString PrivateFiles::writeOutputFile(const QString &fileName, const QByteArray &contents)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String(".")
        || fileName == QLatin1String(".."))
        return QString();
    const QString directory = outputDirectory();
    if (directory.isEmpty())
        return QString();
    const QString target = QDir(directory).filePath(fileName);
    // A fresh 0600 file beside the target, renamed over it: rename replaces a link
    // instead of writing through it, and nobody sees a half-written file.
    QByteArray scratch = QFile::encodeName(target) + ".XXXXXX";
    const int descriptor = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (descriptor < 0)
        return QString();
    bool written = writeAll(descriptor, contents);
    written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(scratch.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(scratch.constData());
        return QString();
    }
    return target;
}
