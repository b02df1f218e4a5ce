#pragma once

#include "database/SyncPayload.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class EnvelopeKeys;

// One computer's file in the sync folder: "tovelin-sync-<device.id>.json", an
// outer JSON object that names the computer and holds the payload compressed
// and sealed in the encrypted envelope under the sync password.
class SyncFile
{
public:
    enum class Status { Ok, NotSyncFile, NewerFormat, WrongPassword, Damaged };
    enum class WriteResult { Written, NoFolder, NotWritable, WriteFailed };

    struct Contents
    {
        Status status = Status::NotSyncFile;
        QString device;
        // Which database wrote it: tells a copied database from the original.
        QString origin;
        // Its rows unpacked only as they are read.
        SyncPayload payload;
    };

    static constexpr int FORMAT = 1;
    static const QString TYPE;

    static QString fileName(const QString &deviceId);
    // The device id a file of that name belongs to, or empty text for another program's file.
    static QString deviceOf(const QString &fileName);

    static QByteArray encode(const QJsonObject &payload, EnvelopeKeys &keys, const QString &origin);
    static QByteArray encodeCompressed(const QByteArray &compressed, const QString &device, EnvelopeKeys &keys,
                                       const QString &origin);
    // Reads the outer object only: which computer, which database, without the password.
    static Contents peek(const QByteArray &file);
    static Contents decode(const QByteArray &file, EnvelopeKeys &keys);

    // Temporary file in the folder, owner-only, then renamed over the old one.
    static WriteResult write(const QString &folder, const QString &deviceId, const QByteArray &bytes);
};
