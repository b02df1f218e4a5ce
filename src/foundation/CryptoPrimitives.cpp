/*
 * Runs AES-256 on one of two code paths and computes HMAC-SHA256 and PBKDF2 through OpenSSL. The
 * first AES call with the Automatic path triggers a self-check against known answers; the path
 * that passes is kept in an atomic for the whole process, and later calls only read it. Each AES
 * call first resolves its path, then checks the sizes, then hands raw pointers to the chosen code.
 * Failures come back as an empty array or false, so callers have to look at the result.
 */
#include "foundation/CryptoPrimitives.h"

#include "foundation/Aes256Instructions.h"
#include "foundation/Aes256Portable.h"
#include "foundation/AesKnownAnswers.h"

#include <QLoggingCategory>
#include <QMutex>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/params.h>

#include <atomic>
#include <cstdint>

namespace {
Q_LOGGING_CATEGORY(lcCrypto, "tovelin.crypto")

constexpr int KEY_BYTES = 32;
constexpr int BLOCK_BYTES = 16;
constexpr int TAG_BYTES = 32;

const auto *bytes(const QByteArray &array)
{
    return reinterpret_cast<const std::uint8_t *>(array.constData());
}
// data() detaches, so writing through this pointer leaves other QByteArray copies of the same
// buffer unchanged.
auto *bytes(QByteArray &array)
{
    return reinterpret_cast<std::uint8_t *>(array.data());
}

// Asked here, in code built without the AES instruction set, so that the question
// itself runs on every processor.
bool processorHasAes()
{
#if defined(__x86_64__) || defined(__i386__)
    // Both features are required; a processor that has only one of them takes the portable path.
    // The static keeps the answer for the rest of the run.
    static const bool hasAes = __builtin_cpu_supports("aes") && __builtin_cpu_supports("ssse3");
    return hasAes;
#else
    return false;
#endif
}

bool useInstructions(CryptoPrimitives::AesPath path)
{
    // Asking for the instructions on a processor without them falls back rather than crash.
    return path == CryptoPrimitives::AesPath::Instructions && CryptoPrimitives::hasAesInstructions();
}

// The result of the self-check, -1 while none ran in this process.
std::atomic<int> checkedPathValue{-1};
// Held while a self-check runs. It is not recursive, so nothing called under it may resolve
// Automatic, which could lock it again.
QMutex selfCheckMutex;

const char *pathName(CryptoPrimitives::AesPath path)
{
    return path == CryptoPrimitives::AesPath::Instructions ? "instruction" : "portable";
}

// Turns Automatic into the checked path, which may be Unusable; any other value passes through.
// The AES calls do this before they test for Unusable, or a failed self-check would go unnoticed.
CryptoPrimitives::AesPath resolved(CryptoPrimitives::AesPath path)
{
    return path == CryptoPrimitives::AesPath::Automatic ? CryptoPrimitives::checkedAesPath() : path;
}

// Takes its argument by value, so the caller's array stays as it was: a first byte of 0x10 becomes
// 0x11 in the result. An empty array stays empty.
QByteArray flippedBit(QByteArray bytes)
{
    if (!bytes.isEmpty())
        bytes[0] = char(bytes[0] ^ 0x01);
    return bytes;
}
}

bool CryptoPrimitives::hasAesInstructions()
{
    return Aes256Instructions::isBuilt() && processorHasAes();
}

CryptoPrimitives::AesPath CryptoPrimitives::checkedAesPath()
{
    // The quick way once a check has run. Unusable is stored as a value too, so a failed check is
    // not repeated on every call.
    const int known = checkedPathValue.load(std::memory_order_acquire);
    if (known >= 0)
        return AesPath(known);
    QMutexLocker lock(&selfCheckMutex);
    // Another thread may have finished the check while this one waited for the lock.
    if (checkedPathValue.load() >= 0)
        return AesPath(checkedPathValue.load());
    return chooseAesPath(hasAesInstructions() ? AesPath::Instructions : AesPath::Portable, {});
}

// Ignores the stored result and replaces it, so later Automatic calls in the whole process follow
// the new choice.
CryptoPrimitives::AesPath CryptoPrimitives::recheckAesPaths(AesPath preferred, const QList<AesPath> &faulty)
{
    QMutexLocker lock(&selfCheckMutex);
    return chooseAesPath(preferred, faulty);
}

bool CryptoPrimitives::passesKnownAnswers(AesPath path, bool faulty)
{
    // Automatic has to be refused here: resolving it would lead back to checkedAesPath() and its
    // mutex, which chooseAesPath() needs held while it calls this.
    if (path != AesPath::Portable && path != AesPath::Instructions)
        return false;
    // The path is passed on explicitly, so the self-check tests that path and does not depend on a
    // stored choice.
    const auto block = [path, faulty](const QByteArray &key, const QByteArray &in) {
        const QByteArray out = aes256EncryptBlock(key, in, path);
        return faulty ? flippedBit(out) : out;
    };
    const auto ctr = [path, faulty](const QByteArray &key, const QByteArray &iv, const QByteArray &data) {
        const QByteArray out = aes256Ctr(key, iv, data, path);
        return faulty ? flippedBit(out) : out;
    };
    return AesKnownAnswers::passes(block, ctr);
}

// Only paths this processor can run are candidates; the portable one always is.
CryptoPrimitives::AesPath CryptoPrimitives::chooseAesPath(AesPath preferred, const QList<AesPath> &faulty)
{
    // The order is the preference, and the first path that passes wins. With AES instructions
    // present and preferred but listed as faulty, Instructions fails, Portable is tried next, and
    // the warning below names both. Without the instructions the list holds Portable alone, even
    // if Instructions was preferred, and no warning about a switch can follow.
    QList<AesPath> candidates;
    if (preferred == AesPath::Instructions && hasAesInstructions())
        candidates = {AesPath::Instructions, AesPath::Portable};
    else if (hasAesInstructions())
        candidates = {AesPath::Portable, AesPath::Instructions};
    else
        candidates = {AesPath::Portable};
    AesPath chosen = AesPath::Unusable;
    for (const AesPath candidate : std::as_const(candidates)) {
        if (passesKnownAnswers(candidate, faulty.contains(candidate))) {
            chosen = candidate;
            break;
        }
    }
    if (chosen == AesPath::Unusable)
        qCCritical(lcCrypto) << "AES gives wrong known answers on every path: nothing will be encrypted or decrypted";
    else if (chosen != candidates.first())
        qCWarning(lcCrypto).nospace() << "AES gives wrong known answers on the " << pathName(candidates.first())
                                      << " path; the " << pathName(chosen) << " path is used instead";
    // The release store pairs with the acquire load in checkedAesPath(), which reads the value
    // without the lock. Callers hold selfCheckMutex here.
    checkedPathValue.store(int(chosen), std::memory_order_release);
    return chosen;
}

QByteArray CryptoPrimitives::aes256EncryptBlock(const QByteArray &key, const QByteArray &block, AesPath path)
{
    path = resolved(path);
    if (key.size() != KEY_BYTES || block.size() != BLOCK_BYTES || path == AesPath::Unusable)
        return QByteArray();
    QByteArray result(BLOCK_BYTES, Qt::Uninitialized);
    if (useInstructions(path))
        Aes256Instructions::encryptBlock(bytes(key), bytes(block), bytes(result));
    else
        Aes256Portable::encryptBlock(bytes(key), bytes(block), bytes(result));
    return result;
}

QByteArray CryptoPrimitives::aes256Ctr(const QByteArray &key, const QByteArray &iv, const QByteArray &data,
                                       AesPath path)
{
    path = resolved(path);
    // Empty data gives an empty result, just as an error does, so a caller that allows empty
    // messages must tell the two apart itself.
    if (key.size() != KEY_BYTES || iv.size() != BLOCK_BYTES || data.isEmpty() || path == AesPath::Unusable)
        return QByteArray();
    // Counter mode adds no padding, so the output is as long as the input, and the same call with
    // the same key and iv decrypts.
    QByteArray result(data.size(), Qt::Uninitialized);
    if (useInstructions(path))
        Aes256Instructions::ctr(bytes(key), bytes(iv), bytes(data), bytes(result), size_t(data.size()));
    else
        Aes256Portable::ctr(bytes(key), bytes(iv), bytes(data), bytes(result), size_t(data.size()));
    return result;
}

// False means the data was left as it was, which includes empty data. On success the old contents
// are gone, so a caller must verify a tag before this call.
bool CryptoPrimitives::aes256CtrInPlace(const QByteArray &key, const QByteArray &iv, QByteArray &data, AesPath path)
{
    path = resolved(path);
    if (key.size() != KEY_BYTES || iv.size() != BLOCK_BYTES || data.isEmpty() || path == AesPath::Unusable)
        return false;
    // Both paths read each block before they write it.
    std::uint8_t *target = bytes(data);
    if (useInstructions(path))
        Aes256Instructions::ctr(bytes(key), bytes(iv), target, target, size_t(data.size()));
    else
        Aes256Portable::ctr(bytes(key), bytes(iv), target, target, size_t(data.size()));
    return true;
}

QByteArray CryptoPrimitives::hmacSha256(const QByteArray &key, const QList<QByteArray> &parts)
{
    QByteArray result(TAG_BYTES, Qt::Uninitialized);
    EVP_MAC *mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    EVP_MAC_CTX *context = mac ? EVP_MAC_CTX_new(mac) : nullptr;
    // OSSL_PARAM_construct_utf8_string takes a non-const pointer, hence the local array; the
    // length 0 lets it measure the string itself.
    char digest[] = "SHA256";
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string("digest", digest, 0), OSSL_PARAM_construct_end()};
    // After the first failure ok stays false and the remaining calls are skipped, yet control
    // still reaches the two frees, which accept null.
    bool ok = context && EVP_MAC_init(context, bytes(key), size_t(key.size()), parameters);
    for (const QByteArray &part : parts)
        ok = ok && EVP_MAC_update(context, bytes(part), size_t(part.size()));
    size_t length = 0;
    ok = ok && EVP_MAC_final(context, bytes(result), &length, size_t(result.size())) && length == TAG_BYTES;
    EVP_MAC_CTX_free(context);
    EVP_MAC_free(mac);
    if (!ok) {
        qCWarning(lcCrypto) << "HMAC-SHA256 failed";
        return QByteArray();
    }
    return result;
}

QByteArray CryptoPrimitives::hmacSha256(const QByteArray &key, const QByteArray &message)
{
    QByteArray result(TAG_BYTES, Qt::Uninitialized);
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()), bytes(message), size_t(message.size()), bytes(result),
              &length)
        || length != TAG_BYTES) {
        qCWarning(lcCrypto) << "HMAC-SHA256 failed";
        return QByteArray();
    }
    return result;
}

QByteArray CryptoPrimitives::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, qint32 iterations,
                                          qint32 length)
{
    // A negative count must not reach the QByteArray constructor or OpenSSL.
    if (length <= 0)
        return QByteArray();
    QByteArray result(length, Qt::Uninitialized);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Fuzzing builds skip the costly repetition, so their keys differ from those of a normal build
    // for any count above 1.
    iterations = 1;
#endif
    // A count of 1 or less means the first HMAC alone, which is what one iteration computes.
    if (!PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), bytes(salt), int(salt.size()),
                           qMax(iterations, 1), EVP_sha256(), length, bytes(result))) {
        qCWarning(lcCrypto) << "PBKDF2-HMAC-SHA256 failed";
        return QByteArray();
    }
    return result;
}

bool CryptoPrimitives::constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are collected with OR and never cleared: 0x41 against 0x43 leaves 0x02 set,
    // whatever the later bytes are. Leaving the loop early would let the time show the position.
    // Only a difference in length returns at once.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}
