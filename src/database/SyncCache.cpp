/*
 * Answers from memory only when the stored SHA-256 hash equals the one given, and drops what it
 * holds when keys is asked for another password.
 */
#include "database/SyncCache.h"

#include <QCryptographicHash>

namespace {
QJsonObject withoutTime(QJsonObject payload)
{
    payload.remove(QStringLiteral("written_at"));
    return payload;
}
}

QByteArray SyncCache::hashOf(const QByteArray &file)
{
    return QCryptographicHash::hash(file, QCryptographicHash::Sha256);
}

EnvelopeKeys &SyncCache::keys(const QString &password)
{
    if (password != m_keys.password()) {
        m_computers.clear();
        forgetOwn();
        m_keys.usePassword(password);
    }
    return m_keys;
}

bool SyncCache::findComputer(const QString &device, const QByteArray &hash, SyncFolder::Computer &computer) const
{
    const auto found = m_computers.constFind(device);
    // A miss, or a file whose bytes changed, leaves the caller's computer as it was.
    if (found == m_computers.constEnd() || found->hash != hash)
        return false;
    computer = found->computer;
    return true;
}

void SyncCache::keepComputer(const QByteArray &hash, const SyncFolder::Computer &computer)
{
    m_computers.insert(computer.device, {hash, computer});
}

void SyncCache::keepOwn(const QByteArray &hash, const QJsonObject &payload)
{
    m_ownHash = hash;
    m_ownPayload = payload;
}

bool SyncCache::isUnchanged(const QJsonObject &payload) const
{
    // Without a kept payload the answer is false, also after forgetOwn. Only the time at the top
    // level is left out of the comparison.
    return !m_ownPayload.isEmpty() && withoutTime(payload) == withoutTime(m_ownPayload);
}

void SyncCache::forgetOwn()
{
    m_ownHash.clear();
    m_ownPayload = QJsonObject();
}
