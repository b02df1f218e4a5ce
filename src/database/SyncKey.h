#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

// A row's uuid as the merge and the checks keep tens of thousands of them in
// memory, in 16 bytes: the usual form (lowercase hexadecimal digits in groups of
// 8-4-4-4-12) as its value, any other text as the first half of its SHA-256, so
// that no text made up to meet a given uuid is known.
class SyncKey
{
public:
    SyncKey() = default;
    explicit SyncKey(const QString &uuid);
    // From UTF-8, as SQLite gives it.
    explicit SyncKey(const QByteArray &uuid);

    bool operator==(const SyncKey &other) const { return m_high == other.m_high && m_low == other.m_low; }
    bool operator!=(const SyncKey &other) const { return !(*this == other); }

    friend size_t qHash(const SyncKey &key, size_t seed = 0) { return qHashMulti(seed, key.m_high, key.m_low); }

private:
    template <typename Text> bool pack(const Text &text);
    void digest(const QByteArray &utf8);

    quint64 m_high = 0;
    quint64 m_low = 0;
};
