/*
 * Seals bytes into a JSON object under a password and opens them again. Both encrypt() overloads
 * end in sealed() and the decrypt() overloads in opened(); they differ in whether the keys are
 * derived afresh or come from an EnvelopeKeys cache. Sealing encrypts first and then computes the
 * tag over the iteration count, salt, iv and ciphertext. Opening goes the other way: it checks the
 * parameters, derives the keys, compares the tag and only then decrypts.
 */
#include "foundation/EncryptedEnvelope.h"

#include "foundation/CryptoPrimitives.h"
#include "foundation/EnvelopeKeys.h"

#include <QJsonValue>
#include <QRandomGenerator>

#include <openssl/crypto.h>

#include <cmath>
#include <limits>

namespace {
constexpr int KEY_BYTES = 32;
constexpr int BLOCK_BYTES = 16;
constexpr int SALT_BYTES = 16;
constexpr int TAG_BYTES = 32;
// The first 32 bytes are the AES key, the other 32 the HMAC key.
constexpr int KEY_MATERIAL_BYTES = 64;

const QString KEY_VERSION = QStringLiteral("v");
const QString KEY_ITERATIONS = QStringLiteral("iter");
const QString KEY_SALT = QStringLiteral("salt");
const QString KEY_IV = QStringLiteral("iv");
const QString KEY_DATA = QStringLiteral("data");
const QString KEY_MAC = QStringLiteral("mac");

QByteArray randomBytes(int count)
{
    QByteArray result(count, Qt::Uninitialized);
    // Each byte takes its own draw from the system generator and keeps the top eight of 32 bits:
    // 0xA1B2C3D4 gives 0xA1.
    for (char &byte : result)
        byte = char(QRandomGenerator::system()->generate() >> 24);
    return result;
}

// The byte order is fixed so that the tag is the same on every machine: 310000 is 0x0004BAF0 and
// gives 00 04 BA F0.
QByteArray bigEndian32(quint32 value)
{
    const char result[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(result, 4);
}

// opened() passes the same pieces to the HMAC as a list, so a change of order or content here must
// be made there too, or existing envelopes stop opening.
QByteArray authenticatedData(int iterations, const QByteArray &salt, const QByteArray &iv, const QByteArray &ciphertext)
{
    return bigEndian32(quint32(iterations)) + salt + iv + ciphertext;
}

// 0 for anything that is not an integral number inside the signed 32-bit range.
qint32 readInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // 1000.5 and 3000000000 both give 0, which opened() rejects as an iteration count and as a
    // version. The range is tested before the cast because converting a double that does not fit
    // is undefined.
    if (std::floor(number) != number || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(number);
}

QByteArray readBase64(const QJsonObject &envelope, const QString &key)
{
    // A missing or non-string member gives an empty array, which opened() then catches by size for
    // the iv and the tag.
    return QByteArray::fromBase64(envelope.value(key).toString().toLatin1());
}

// data() detaches a shared array first, so wiping keys that came from an EnvelopeKeys cache clears
// this copy and leaves the cached entry usable.
void wipe(QByteArray &secret)
{
    if (!secret.isEmpty())
        OPENSSL_cleanse(secret.data(), size_t(secret.size()));
}
}

namespace {
QJsonObject sealed(const QByteArray &plaintext, const QByteArray &salt, QByteArray keys)
{
    const int ITERATIONS = EncryptedEnvelope::ITERATIONS;
    const int VERSION = EncryptedEnvelope::VERSION;
    // The iv must be new for each message: with an EnvelopeKeys cache the salt, and so the AES
    // key, stays the same, and a repeated counter block would repeat the key stream.
    QByteArray iv = randomBytes(BLOCK_BYTES);
    // A clear top bit keeps the 64-bit counter from wrapping inside one message.
    iv[8] = char(iv[8] & 0x7f);
    // An empty plaintext gives an empty "data" member, which is still covered by the tag.
    const QByteArray ciphertext = CryptoPrimitives::aes256Ctr(keys.left(KEY_BYTES), iv, plaintext);
    const QByteArray tag
        = CryptoPrimitives::hmacSha256(keys.mid(KEY_BYTES), authenticatedData(ITERATIONS, salt, iv, ciphertext));
    wipe(keys);
    return QJsonObject{{KEY_VERSION, VERSION},
                       {KEY_ITERATIONS, ITERATIONS},
                       {KEY_SALT, QString::fromLatin1(salt.toBase64())},
                       {KEY_IV, QString::fromLatin1(iv.toBase64())},
                       {KEY_DATA, QString::fromLatin1(ciphertext.toBase64())},
                       {KEY_MAC, QString::fromLatin1(tag.toBase64())}};
}

// Takes the key derivation as a callable, so both sources of keys share these checks. The
// ciphertext comes by value and is decrypted in that buffer. An empty result may be a genuine
// empty message; only ok tells it from a failure.
template <typename DeriveKeys>
QByteArray opened(const QJsonObject &envelope, QByteArray ciphertext, bool *ok, const DeriveKeys &derive)
{
    const int MIN_ITERATIONS = EncryptedEnvelope::MIN_ITERATIONS;
    const int MAX_ITERATIONS = EncryptedEnvelope::MAX_ITERATIONS;
    const int VERSION = EncryptedEnvelope::VERSION;
    if (ok)
        *ok = false;
    if (CryptoPrimitives::checkedAesPath() == CryptoPrimitives::AesPath::Unusable)
        return QByteArray();
    const qint32 iterations = readInteger(envelope.value(KEY_ITERATIONS));
    // Both bounds are accepted, 1000 and 3100000. This stands before derive(), so an excessive
    // count is turned away without doing the work it asks for.
    if (iterations < MIN_ITERATIONS || iterations > MAX_ITERATIONS
        || readInteger(envelope.value(KEY_VERSION)) != VERSION)
        return QByteArray();
    const QByteArray salt = readBase64(envelope, KEY_SALT);
    const QByteArray iv = readBase64(envelope, KEY_IV);
    const QByteArray tag = readBase64(envelope, KEY_MAC);
    if (iv.size() != BLOCK_BYTES || tag.size() != TAG_BYTES)
        return QByteArray();
    QByteArray keys = derive(salt, iterations);
    const QByteArray expected
        = CryptoPrimitives::hmacSha256(keys.mid(KEY_BYTES), {bigEndian32(quint32(iterations)), salt, iv, ciphertext});
    // If the HMAC failed, expected is empty and cannot equal the 32-byte tag, so that case is
    // rejected as well.
    if (!CryptoPrimitives::constantTimeEquals(expected, tag)) {
        wipe(keys);
        return QByteArray();
    }
    // aes256CtrInPlace() returns false for empty data, so an authentic empty message has to bypass
    // it.
    const bool decrypted
        = ciphertext.isEmpty() || CryptoPrimitives::aes256CtrInPlace(keys.left(KEY_BYTES), iv, ciphertext);
    wipe(keys);
    if (!decrypted)
        return QByteArray();
    if (ok)
        *ok = true;
    return ciphertext;
}
}

QJsonObject EncryptedEnvelope::encrypt(const QByteArray &plaintext, const QString &password)
{
    // Nothing is written that could not be opened again.
    if (CryptoPrimitives::checkedAesPath() == CryptoPrimitives::AesPath::Unusable)
        return QJsonObject();
    const QByteArray salt = randomBytes(SALT_BYTES);
    return sealed(plaintext, salt,
                  CryptoPrimitives::pbkdf2Sha256(password.toUtf8(), salt, ITERATIONS, KEY_MATERIAL_BYTES));
}

QJsonObject EncryptedEnvelope::encrypt(const QByteArray &plaintext, EnvelopeKeys &keys)
{
    if (CryptoPrimitives::checkedAesPath() == CryptoPrimitives::AesPath::Unusable)
        return QJsonObject();
    // The salt written into the envelope must be the one the keys were made from, so it is fetched
    // once and used for both. The first call derives the keys; later ones normally find them in
    // the cache.
    const QByteArray salt = keys.ownSalt();
    return sealed(plaintext, salt, keys.keysFor(salt, ITERATIONS));
}

QByteArray EncryptedEnvelope::decrypt(const QJsonObject &envelope, const QString &password, bool *ok)
{
    return opened(envelope, readBase64(envelope, KEY_DATA), ok, [&password](const QByteArray &salt, int iterations) {
        return CryptoPrimitives::pbkdf2Sha256(password.toUtf8(), salt, iterations, KEY_MATERIAL_BYTES);
    });
}

QByteArray EncryptedEnvelope::decrypt(const QJsonObject &envelope, EnvelopeKeys &keys, bool *ok)
{
    return decrypt(envelope, readBase64(envelope, KEY_DATA), keys, ok);
}

QByteArray EncryptedEnvelope::decrypt(const QJsonObject &envelope, QByteArray ciphertext, EnvelopeKeys &keys, bool *ok)
{
    return opened(envelope, std::move(ciphertext), ok,
                  [&keys](const QByteArray &salt, int iterations) { return keys.keysFor(salt, iterations); });
}

// Lets a caller tell this refusal from a wrong password. A count of exactly 3100000 is still
// accepted, as in opened().
bool EncryptedEnvelope::asksTooMuchWork(const QJsonObject &envelope)
{
    return readInteger(envelope.value(KEY_ITERATIONS)) > MAX_ITERATIONS;
}
