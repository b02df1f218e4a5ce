#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class EnvelopeKeys;

// The password-protected JSON object ("v", "iter", "salt", "iv", "data", "mac")
// around backups, share pages and data exports: AES-256-CTR, then HMAC-SHA256
// over the parameters and the ciphertext, with keys from PBKDF2.
class EncryptedEnvelope
{
public:
    static constexpr int VERSION = 1;
    static constexpr int ITERATIONS = 310000;
    static constexpr int MIN_ITERATIONS = 1000;
    // Files of our own keep opening; a file that asks for more would freeze the
    // window for many seconds at every attempt.
    static constexpr int MAX_ITERATIONS = 10 * ITERATIONS;

    // Empty when nothing could be encrypted.
    static QJsonObject encrypt(const QByteArray &plaintext, const QString &password);
    // True when the envelope's iteration count is above what is accepted; known without any derivation.
    static bool asksTooMuchWork(const QJsonObject &envelope);
    static QByteArray decrypt(const QJsonObject &envelope, const QString &password, bool *ok = nullptr);

    // The same envelopes, with the keys taken from (and kept in) a cache of one password.
    static QJsonObject encrypt(const QByteArray &plaintext, EnvelopeKeys &keys);
    static QByteArray decrypt(const QJsonObject &envelope, EnvelopeKeys &keys, bool *ok = nullptr);
    // The same, with the "data" member already read apart and decoded; the ciphertext is decrypted
    // where it lies, so a large file needs no second copy of it.
    static QByteArray decrypt(const QJsonObject &envelope, QByteArray ciphertext, EnvelopeKeys &keys,
                              bool *ok = nullptr);
};
