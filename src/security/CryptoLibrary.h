#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// Password-based encryption: AES-256 and counter mode of our own, HMAC-SHA256 and
// PBKDF2 through libcrypto, the encrypted envelope and the protected share file.
class CryptoLibrary : public QObject
{
    Q_OBJECT

public:
    // Which AES code runs. Automatic takes the path that passed the self-check of this
    // run; Unusable stands for "no path passed", and every AES call then gives nothing.
    enum class AesPath { Automatic, Portable, Instructions, Unusable };

    static constexpr int ENVELOPE_VERSION = 1;
    static constexpr int ENVELOPE_ITERATIONS = 310000;
    static constexpr int MIN_ITERATIONS = 1000;
    static constexpr int MAX_ITERATIONS = 10000000;

    explicit CryptoLibrary(QObject *parent = nullptr);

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
    static QByteArray hmacSha256(const QByteArray &key, const QByteArray &message);
    static QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, qint32 iterations,
                                   qint32 length);
    // Compares over the whole length so that the time does not tell where bytes differ.
    static bool constantTimeEquals(const QByteArray &a, const QByteArray &b);

    static QJsonObject encrypt(const QByteArray &plaintext, const QString &password);
    static QByteArray decrypt(const QJsonObject &envelope, const QString &password, bool *ok = nullptr);

    Q_INVOKABLE QString generatePassword() const;
    Q_INVOKABLE QString createProtectedFile(const QString &title, const QString &content, const QString &password,
                                            const QString &fileName) const;
    Q_INVOKABLE QString openProtectedFile(const QString &fileContent, const QString &password) const;

private:
    static AesPath chooseAesPath(AesPath preferred, const QList<AesPath> &faulty);
    QString buildSharePage(const QString &title, const QJsonObject &envelope) const;
};
