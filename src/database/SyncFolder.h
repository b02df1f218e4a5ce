#pragma once

#include "database/SyncPayload.h"

#include <QJsonObject>
#include <QList>
#include <QString>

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

    static QString missingFolderMessage();

private:
    static Computer readComputer(const QString &path, const QString &device, EnvelopeKeys &keys,
                                 const QString &programVersion, SyncCache &cache);
};
