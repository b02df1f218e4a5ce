/*
 * Goes through the names in the sync folder and turns each computer's file into a checked payload
 * or a message that says why it was left out. This computer's own file takes a separate path: it
 * either gives the previous payload or shows that another database uses the name. Files are
 * recognised by the hash of their bytes, so a cache passed in from outside saves decrypting them
 * again. A problem with one file does not stop the others; only a missing or unreadable folder
 * ends the reading early.
 */
#include "database/SyncFolder.h"

#include "database/SyncCache.h"
#include "database/SyncCheck.h"
#include "database/SyncFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("SyncLibrary", source);
}

QString problemOf(SyncFile::Status status)
{
    // Both statuses that break out share the message about a damaged file, as the name of the file
    // already says that it should be a sync file.
    switch (status) {
    case SyncFile::Status::Ok:
        return QString();
    case SyncFile::Status::WrongPassword:
        return text(QT_TRANSLATE_NOOP(
            "SyncLibrary", "This computer's file does not open with the sync password. Please use the same password on "
                           "all computers."));
    case SyncFile::Status::NewerFormat:
        return SyncCheck::newerMessage();
    case SyncFile::Status::NotSyncFile:
    case SyncFile::Status::Damaged:
        break;
    }
    return text(QT_TRANSLATE_NOOP(
        "SyncLibrary",
        "This computer's file is damaged or incomplete. It is left out until that computer writes it again."));
}
}

QString SyncFolder::missingFolderMessage()
{
    return text(QT_TRANSLATE_NOOP(
        "SyncLibrary", "The sync folder cannot be found. Please check that it is there or choose it again."));
}

SyncFolder::Reading SyncFolder::read(const QString &folder, const QString &password, const QString &ownDevice,
                                     const QString &ownOrigin, const QString &programVersion, SyncCache *cache)
{
    return readFiles(folder, fileNames(folder), password, ownDevice, ownOrigin, programVersion, cache);
}

QStringList SyncFolder::fileNames(const QString &folder)
{
    return folder.isEmpty() ? QStringList() : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

SyncFolder::Reading SyncFolder::readFiles(const QString &folder, const QStringList &names, const QString &password,
                                          const QString &ownDevice, const QString &ownOrigin,
                                          const QString &programVersion, SyncCache *cache)
{
    // Without a cache from the caller a local one serves for this call. The keys are a reference
    // obtained from it, so it has to outlive the loop.
    SyncCache local;
    SyncCache &kept = cache ? *cache : local;
    EnvelopeKeys &keys = kept.keys(password);
    Reading reading;
    const QDir directory(folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        reading.folderProblem = missingFolderMessage();
        return reading;
    }
    if (!QFileInfo(folder).isReadable()) {
        reading.folderProblem = text(
            QT_TRANSLATE_NOOP("SyncLibrary", "Tovelin may not read the sync folder. Please check its permissions."));
        return reading;
    }
    for (const QString &name : names) {
        const QString device = SyncFile::deviceOf(name);
        if (device.isEmpty())
            continue;
        const QString path = directory.filePath(name);
        if (device != ownDevice) {
            reading.others.append(readComputer(path, device, keys, programVersion, kept));
            continue;
        }
        QFile file(path);
        // An own file that does not open is passed over without a message; previousOwn then stays
        // empty.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // If the bytes are those the cache knows as this computer's own file, the payload is taken
        // from memory, with no look at the origin and no decryption.
        if (kept.isOwnFile(SyncCache::hashOf(bytes))) {
            reading.previousOwn = kept.ownPayload();
            continue;
        }
        const SyncFile::Contents peeked = SyncFile::peek(bytes);
        // The origin is compared before decrypting, so a copied profile is noticed even when the
        // password does not fit. A file that names no origin is not held against this computer.
        if (peeked.status != SyncFile::Status::NotSyncFile && !peeked.origin.isEmpty() && peeked.origin != ownOrigin) {
            reading.ownNameTaken = true;
            continue;
        }
        const SyncFile::Contents own = SyncFile::decode(bytes, keys);
        // An own file that fails to open or to pass the check is dropped silently: the merge then
        // has no earlier versions to compare with.
        if (own.status == SyncFile::Status::Ok && SyncCheck::check(own.payload, programVersion).isEmpty())
            reading.previousOwn = own.payload;
    }
    return reading;
}

SyncFolder::Computer SyncFolder::readComputer(const QString &path, const QString &device, EnvelopeKeys &keys,
                                              const QString &programVersion, SyncCache &cache)
{
    Computer computer;
    computer.device = device;
    QFile file(path);
    // Sync tools replace a file by renaming a new one over it; an open file stays whole.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // This comes before hashing, so that a partly read file is neither looked up nor kept under
    // the hash of its fragment.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        computer.problem = text(QT_TRANSLATE_NOOP(
            "SyncLibrary", "This computer's file changed while it was read. It is read again at the next sync."));
        computer.mayReadLater = true;
        return computer;
    }
    const QByteArray hash = SyncCache::hashOf(bytes);
    if (cache.findComputer(device, hash, computer))
        return computer;
    const SyncFile::Contents contents = SyncFile::decode(bytes, keys);
    computer.problem = problemOf(contents.status);
    // The same bytes may open with another password or a newer program. Results with a problem
    // from decode() return below without entering the cache, so the next reading tries them
    // afresh.
    computer.mayReadLater
        = contents.status == SyncFile::Status::WrongPassword || contents.status == SyncFile::Status::NewerFormat;
    if (!computer.problem.isEmpty())
        return computer;
    computer.problem = SyncCheck::check(contents.payload, programVersion);
    computer.mayReadLater = computer.problem == SyncCheck::newerMessage();
    computer.name = contents.payload.value(QStringLiteral("name")).toString();
    computer.writtenAt = qint64(contents.payload.value(QStringLiteral("written_at")).toDouble());
    // A payload that failed the check is withheld, while name and time stay filled in beside the
    // problem.
    if (computer.problem.isEmpty())
        computer.payload = contents.payload;
    cache.keepComputer(hash, computer);
    return computer;
}
