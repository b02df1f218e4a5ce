#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Key material derived from one password, kept for as long as the password is:
// a program that writes and reads the same envelopes again and again (the sync
// files) derives each key once instead of for every file. Envelopes written
// with it reuse one salt, each with a fresh counter block.
class EnvelopeKeys
{
public:
    explicit EnvelopeKeys(const QString &password = QString());
    ~EnvelopeKeys();
    EnvelopeKeys(const EnvelopeKeys &) = delete;
    EnvelopeKeys &operator=(const EnvelopeKeys &) = delete;

    const QString &password() const { return m_password; }
    // Forgets every key when the password differs from the one they were made from.
    void usePassword(const QString &password);

    // The 64 bytes of key material for that salt and iteration count.
    QByteArray keysFor(const QByteArray &salt, int iterations);
    // The salt this program writes with; drawn on first use.
    QByteArray ownSalt();

private:
    void forget();

    QString m_password;
    QByteArray m_ownSalt;
    QHash<QByteArray, QByteArray> m_keys;
};
