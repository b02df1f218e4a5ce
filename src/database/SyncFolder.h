#pragma once

#include "database/SyncPayload.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class EnvelopeKeys;
class SyncCache;

// Reads every computer's file in the sync folder: the others' checked payloads,
// this computer's own last file, and whether another database writes under
// this computer's name. Touches no database, so it may run on any thread.
class SyncFolder
{
public:
    struct Computer
    {
        QString device;
        QString name;
        qint64 writtenAt = 0;
        // Why its file was left out; empty when it was merged.
        QString problem;
        // The file may read later: it was being replaced, or needs the right password or
        // a newer program. A damaged file waits for its computer to write it again.
        bool mayReadLater = false;
        SyncPayload payload;
    };

    struct Reading
    {
        // Empty when the folder could be read.
        QString folderProblem;
        QList<Computer> others;
        SyncPayload previousOwn;
        // This computer's file name holds a file from another database (a copied profile).
        bool ownNameTaken = false;
    };

    // With a cache, files read before are not decrypted again.
    static Reading read(const QString &folder, const QString &password, const QString &ownDevice,
                        const QString &ownOrigin, const QString &programVersion, SyncCache *cache = nullptr);
    // The files read() lists before it reads them one by one.
    static QStringList fileNames(const QString &folder);
    // read() over names listed earlier: sync tools remove and replace files in between.
    static Reading readFiles(const QString &folder, const QStringList &names, const QString &password,
                             const QString &ownDevice, const QString &ownOrigin, const QString &programVersion,
                             SyncCache *cache = nullptr);

    static QString missingFolderMessage();

private:
    static Computer readComputer(const QString &path, const QString &device, EnvelopeKeys &keys,
                                 const QString &programVersion, SyncCache &cache);
};
