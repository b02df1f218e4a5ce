/*
 * Carries out a sync round between a profile database and a shared folder. run reads the folder,
 * lets merge bring the others' payloads into the database and take a fresh snapshot, and passes
 * that snapshot to write. An empty snapshot ends the round before anything is written, and the
 * Report carries the problems met on the way. The optional cache serves both the reading and the
 * writing, which lets write skip a file that is already up to date.
 */
#include "database/SyncRound.h"

#include "database/DatabaseLibrary.h"
#include "database/SyncCache.h"
#include "database/SyncFile.h"
#include "database/SyncMerge.h"
#include "database/SyncSnapshot.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>

namespace {
// The context must be the one given to QT_TRANSLATE_NOOP at the calls, or the lookup finds no
// translation and returns the English source.
QString text(const char *source)
{
    return QCoreApplication::translate("SyncLibrary", source);
}
}

QString SyncRound::originOf(const QString &databasePath)
{
    const QByteArray identity
        = QSysInfo::machineUniqueId() + '\n' + QFileInfo(databasePath).absoluteFilePath().toUtf8();
    // The first 32 hex digits are 16 of the hash's 32 bytes. The same file on the same machine
    // gives the same origin on each run, while moving it to another path changes it.
    return QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(32));
}

QJsonObject SyncRound::merge(DatabaseLibrary &database, const SyncFolder::Reading &reading, const QString &computerName,
                             qint64 now, Report &report)
{
    report.folderProblem = reading.folderProblem;
    report.computers = reading.others;
    if (!reading.folderProblem.isEmpty())
        return QJsonObject();
    QList<SyncPayload> payloads;
    for (const SyncFolder::Computer &computer : reading.others) {
        // A file with a problem is left out without holding up the others; it still appears in the
        // report.
        if (computer.problem.isEmpty())
            payloads.append(computer.payload);
    }
    const bool joining = !database.existsConfiguration(QStringLiteral("sync.joined"));
    // A new profile joins the others' data before it writes its own (its defaults would
    // come back to them); while their files cannot be read yet, it waits.
    const bool othersLater = std::any_of(reading.others.cbegin(), reading.others.cend(),
                                         [](const SyncFolder::Computer &computer) { return computer.mayReadLater; });
    // One readable payload is enough to go on, and so is a folder where no file is expected to
    // become readable later. When waiting, sync.joined stays unset, so the next round counts as
    // joining again.
    if (joining && payloads.isEmpty() && othersLater)
        return QJsonObject();
    SyncPayload previousOwn = reading.previousOwn;
    // This comes before the device id is read for the merge, so that merge and snapshot both use
    // the new id. The previous file belongs to the other database and must not count as this one's
    // earlier state.
    if (reading.ownNameTaken) {
        // Two databases with one id would overwrite each other's file: this copy takes a new one.
        database.setConfiguration(QStringLiteral("device.id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        previousOwn = SyncPayload();
        report.newDeviceId = true;
    }
    const QString device = database.getConfiguration(QStringLiteral("device.id"));
    const SyncMerge::Outcome outcome = SyncMerge(database.database(), device).run(payloads, previousOwn, now, joining);
    if (!outcome.ok) {
        report.mergeProblem = text(QT_TRANSLATE_NOOP(
            "SyncLibrary", "The other computers' changes could not be saved here. Nothing was changed."));
        return QJsonObject();
    }
    report.changes = outcome.changes;
    // The merge wrote around the record operations; the insights' per-day totals follow.
    if (outcome.changes > 0)
        database.rebuildDayTotals();
    // Set only after a successful merge; a failed one leaves the profile joining for the next
    // round.
    if (joining)
        database.setConfiguration(QStringLiteral("sync.joined"), QStringLiteral("1"));
    // Taken after the merge, so the payload also holds what just came from the others.
    return SyncSnapshot::read(database.database(), database.getVersion(), computerName, now);
}

QString SyncRound::write(const QString &folder, const QJsonObject &payload, const QString &password,
                         const QString &origin, SyncCache *cache)
{
    const QString device = payload.value(QStringLiteral("device")).toString();
    SyncCache local;
    // Without a caller's cache a local one provides the keys for this call, and nothing is
    // remembered for the next.
    SyncCache &kept = cache ? *cache : local;
    EnvelopeKeys &keys = kept.keys(password);
    // An equal payload is not enough: the file on disk must also still have the remembered hash.
    // If it was removed or replaced in the folder, it is written again.
    if (kept.isUnchanged(payload)) {
        QFile current(QDir(folder).filePath(SyncFile::fileName(device)));
        if (current.open(QIODevice::ReadOnly) && kept.isOwnFile(SyncCache::hashOf(current.readAll())))
            return QString();
    }
    const QByteArray bytes = SyncFile::encode(payload, keys, origin);
    if (bytes.isEmpty())
        return text(QT_TRANSLATE_NOOP("SyncLibrary", "This computer's file could not be made."));
    switch (SyncFile::write(folder, device, bytes)) {
    case SyncFile::WriteResult::Written:
        // Remembered only once the file is written, so a failed write cannot make the next round
        // skip its own.
        kept.keepOwn(SyncCache::hashOf(bytes), payload);
        return QString();
    case SyncFile::WriteResult::NoFolder:
        return SyncFolder::missingFolderMessage();
    case SyncFile::WriteResult::NotWritable:
        return text(QT_TRANSLATE_NOOP("SyncLibrary",
                                      "Tovelin may not write into the sync folder. Please check its permissions."));
    case SyncFile::WriteResult::WriteFailed:
        break;
    }
    return text(
        QT_TRANSLATE_NOOP("SyncLibrary", "Tovelin could not write its file into the sync folder. Is the disk full?"));
}

SyncRound::Report SyncRound::run(DatabaseLibrary &database, const QString &folder, const QString &password,
                                 const QString &computerName, qint64 now, SyncCache *cache)
{
    Report report;
    const QString origin = originOf(database.databasePath());
    const SyncFolder::Reading reading = SyncFolder::read(
        folder, password, database.getConfiguration(QStringLiteral("device.id")), origin, database.getVersion(), cache);
    // What the cache remembers describes the file under the old id, which now belongs to the other
    // database.
    if (reading.ownNameTaken && cache)
        cache->forgetOwn();
    const QJsonObject payload = merge(database, reading, computerName, now, report);
    if (payload.isEmpty())
        return report;
    report.writeProblem = write(folder, payload, password, origin, cache);
    report.wrote = report.writeProblem.isEmpty();
    return report;
}
