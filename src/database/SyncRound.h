#pragma once

#include "database/SyncFolder.h"

#include <QJsonObject>
#include <QList>
#include <QString>

class DatabaseLibrary;
class SyncCache;

// One sync: read the folder, merge the others' files into the profile in one
// transaction, then write this computer's file. The parts that touch only
// files may run off the GUI thread; merge() runs where the database lives.
class SyncRound
{
public:
    struct Report
    {
        QString folderProblem;
        QString mergeProblem;
        QString writeProblem;
        QList<SyncFolder::Computer> computers;
        int changes = 0;
        bool newDeviceId = false;
        bool wrote = false;
    };

    // Which database this is, so that a copy of it on another computer or path is told apart.
    static QString originOf(const QString &databasePath);

    // Merges the reading into the profile and returns the payload this computer writes
    // next (empty when there is nothing to write).
    static QJsonObject merge(DatabaseLibrary &database, const SyncFolder::Reading &reading, const QString &computerName,
                             qint64 now, Report &report);

    // Leaves the file as it is when the cache says it already holds this payload.
    static QString write(const QString &folder, const QJsonObject &payload, const QString &password,
                         const QString &origin, SyncCache *cache = nullptr);

    // Everything in one go, on the calling thread.
    static Report run(DatabaseLibrary &database, const QString &folder, const QString &password,
                      const QString &computerName, qint64 now, SyncCache *cache = nullptr);
};
