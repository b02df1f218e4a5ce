#pragma once

#include "database/SyncFolder.h"
#include "foundation/EnvelopeKeys.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

// What the last syncs of this program already read and wrote, so that a file
// that did not change is not decrypted again (each costs a key derivation) and
// an unchanged profile is not written again.
class SyncCache
{
public:
    static QByteArray hashOf(const QByteArray &file);

    // The keys of this password; another password forgets everything read before.
    EnvelopeKeys &keys(const QString &password);

    bool findComputer(const QString &device, const QByteArray &hash, SyncFolder::Computer &computer) const;
    void keepComputer(const QByteArray &hash, const SyncFolder::Computer &computer);

    // This computer's own file as last written, by the hash of its bytes.
    bool isOwnFile(const QByteArray &hash) const { return !m_ownHash.isEmpty() && hash == m_ownHash; }
    const QJsonObject &ownPayload() const { return m_ownPayload; }
    void keepOwn(const QByteArray &hash, const QJsonObject &payload);
    // True when the payload says nothing the last written one did not (its time apart).
    bool isUnchanged(const QJsonObject &payload) const;
    void forgetOwn();

private:
    struct Entry
    {
        QByteArray hash;
        SyncFolder::Computer computer;
    };
    EnvelopeKeys m_keys;
    QHash<QString, Entry> m_computers;
    QByteArray m_ownHash;
    QJsonObject m_ownPayload;
};
