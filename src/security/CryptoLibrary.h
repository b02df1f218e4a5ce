#pragma once

#include "foundation/CryptoPrimitives.h"
#include "foundation/EncryptedEnvelope.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// Password-based encryption for the user interface: passwords and the protected share
// file, on the primitives and the envelope below it.
class CryptoLibrary : public QObject
{
    Q_OBJECT

public:
    using AesPath = CryptoPrimitives::AesPath;

    static constexpr int ENVELOPE_VERSION = EncryptedEnvelope::VERSION;
    static constexpr int ENVELOPE_ITERATIONS = EncryptedEnvelope::ITERATIONS;
    static constexpr int MIN_ITERATIONS = EncryptedEnvelope::MIN_ITERATIONS;
    static constexpr int MAX_ITERATIONS = EncryptedEnvelope::MAX_ITERATIONS;

    explicit CryptoLibrary(QObject *parent = nullptr);

    // The primitives and the envelope, here for the classes and tests that know them by this name.
    static bool hasAesInstructions();
    static AesPath checkedAesPath();
    static AesPath recheckAesPaths(AesPath preferred, const QList<AesPath> &faulty = {});
    static bool passesKnownAnswers(AesPath path, bool faulty = false);
    static QByteArray aes256EncryptBlock(const QByteArray &key, const QByteArray &block,
                                         AesPath path = AesPath::Automatic);
    static QByteArray aes256Ctr(const QByteArray &key, const QByteArray &iv, const QByteArray &data,
                                AesPath path = AesPath::Automatic);
    static QByteArray hmacSha256(const QByteArray &key, const QByteArray &message);
    static QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, qint32 iterations,
                                   qint32 length);
    static bool constantTimeEquals(const QByteArray &a, const QByteArray &b);

    static QJsonObject encrypt(const QByteArray &plaintext, const QString &password);
    static QByteArray decrypt(const QJsonObject &envelope, const QString &password, bool *ok = nullptr);

    Q_INVOKABLE QString generatePassword() const;
    Q_INVOKABLE QString createProtectedFile(const QString &title, const QString &content, const QString &password,
                                            const QString &fileName) const;
    Q_INVOKABLE QString openProtectedFile(const QString &fileContent, const QString &password) const;

private:
    QString buildSharePage(const QString &title, const QJsonObject &envelope) const;
};
