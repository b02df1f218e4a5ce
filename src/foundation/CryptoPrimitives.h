#pragma once

#include <QByteArray>
#include <QList>

// AES-256 and counter mode of our own, HMAC-SHA256 and PBKDF2 through libcrypto:
// what the encrypted envelope is built on.
class CryptoPrimitives
{
public:
    // Which AES code runs. Automatic takes the path that passed the self-check of this
    // run; Unusable stands for "no path passed", and every AES call then gives nothing.
    enum class AesPath { Automatic, Portable, Instructions, Unusable };

    static bool hasAesInstructions();
    // The path Automatic stands for, checked once per run before the first use: the
    // processor's instructions where it has them, else (or when their answers are
    // wrong) the portable code.
    static AesPath checkedAesPath();
    // Runs the self-check again, starting with the preferred path; the faulty paths are
    // made to give wrong answers, as a broken build would (for tests).
    static AesPath recheckAesPaths(AesPath preferred, const QList<AesPath> &faulty = {});
    static bool passesKnownAnswers(AesPath path, bool faulty = false);
    static QByteArray aes256EncryptBlock(const QByteArray &key, const QByteArray &block,
                                         AesPath path = AesPath::Automatic);
    static QByteArray aes256Ctr(const QByteArray &key, const QByteArray &iv, const QByteArray &data,
                                AesPath path = AesPath::Automatic);
    // Encrypts or decrypts the data where it lies, so a large message needs no second copy.
    static bool aes256CtrInPlace(const QByteArray &key, const QByteArray &iv, QByteArray &data,
                                 AesPath path = AesPath::Automatic);
    static QByteArray hmacSha256(const QByteArray &key, const QByteArray &message);
    // The tag of the parts one after the other, without joining them first.
    static QByteArray hmacSha256(const QByteArray &key, const QList<QByteArray> &parts);
    static QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, qint32 iterations,
                                   qint32 length);
    // Compares over the whole length so that the time does not tell where bytes differ.
    static bool constantTimeEquals(const QByteArray &a, const QByteArray &b);

private:
    static AesPath chooseAesPath(AesPath preferred, const QList<AesPath> &faulty);
};
