#include "CryptoLibrary.h"

#include "Aes256Instructions.h"
#include "Aes256Portable.h"
#include "AesKnownAnswers.h"
#include "PrivateFiles.h"
#include "SharePagePolicy.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <atomic>
#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcCrypto, "tovelin.crypto")

namespace {
constexpr int KEY_BYTES = 32;
constexpr int BLOCK_BYTES = 16;
constexpr int SALT_BYTES = 16;
constexpr int TAG_BYTES = 32;
constexpr int KEY_MATERIAL_BYTES = 64;

const QString KEY_VERSION = QStringLiteral("v");
const QString KEY_ITERATIONS = QStringLiteral("iter");
const QString KEY_SALT = QStringLiteral("salt");
const QString KEY_IV = QStringLiteral("iv");
const QString KEY_DATA = QStringLiteral("data");
const QString KEY_MAC = QStringLiteral("mac");

const auto *bytes(const QByteArray &array) { return reinterpret_cast<const std::uint8_t *>(array.constData()); }
auto *bytes(QByteArray &array) { return reinterpret_cast<std::uint8_t *>(array.data()); }

// Asked here, in code built without the AES instruction set, so that the question
// itself runs on every processor.
bool processorHasAes()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool hasAes = __builtin_cpu_supports("aes") && __builtin_cpu_supports("ssse3");
    return hasAes;
#else
    return false;
#endif
}

bool useInstructions(CryptoLibrary::AesPath path)
{
    // Asking for the instructions on a processor without them falls back rather than crash.
    return path == CryptoLibrary::AesPath::Instructions && CryptoLibrary::hasAesInstructions();
}

// The result of the self-check, -1 while none ran in this process.
std::atomic<int> checkedPathValue{-1};
QMutex selfCheckMutex;

const char *pathName(CryptoLibrary::AesPath path)
{
    return path == CryptoLibrary::AesPath::Instructions ? "instruction" : "portable";
}

CryptoLibrary::AesPath resolved(CryptoLibrary::AesPath path)
{
    return path == CryptoLibrary::AesPath::Automatic ? CryptoLibrary::checkedAesPath() : path;
}

QByteArray flippedBit(QByteArray bytes)
{
    if (!bytes.isEmpty())
        bytes[0] = char(bytes[0] ^ 0x01);
    return bytes;
}

QByteArray randomBytes(int count)
{
    QByteArray result(count, Qt::Uninitialized);
    for (char &byte : result)
        byte = char(QRandomGenerator::system()->generate() >> 24);
    return result;
}

QByteArray bigEndian32(quint32 value)
{
    const char result[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(result, 4);
}

QByteArray authenticatedData(int iterations, const QByteArray &salt, const QByteArray &iv,
                             const QByteArray &ciphertext)
{
    return bigEndian32(quint32(iterations)) + salt + iv + ciphertext;
}

// 0 for anything that is not an integral number inside the signed 32-bit range.
qint32 readInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(number);
}

QByteArray readBase64(const QJsonObject &envelope, const QString &key)
{
    return QByteArray::fromBase64(envelope.value(key).toString().toLatin1());
}

void wipe(QByteArray &secret)
{
    if (!secret.isEmpty())
        OPENSSL_cleanse(secret.data(), size_t(secret.size()));
}

QString languageOfDefaultLocale()
{
    const QString name = QLocale().name();
    return name.size() > 2 ? name.left(2) : name;
}

QString safeFileName(const QString &fileName)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_\\-. ]"));
    QString result = fileName;
    return result.replace(unsafe, QStringLiteral("_"));
}

// One pass over the template, so that text put in (a title with "{{OPEN}}") is never
// taken for a placeholder itself.
QString fillPlaceholders(const QString &page, const QHash<QString, QString> &values)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([A-Z]+)\\}\\}"));
    QString result;
    result.reserve(page.size() + values.value(QStringLiteral("PAYLOAD")).size());
    qsizetype position = 0;
    for (auto it = placeholder.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const auto found = values.constFind(match.captured(1));
        if (found == values.constEnd())
            continue;
        result += QStringView(page).mid(position, match.capturedStart() - position);
        result += *found;
        position = match.capturedEnd();
    }
    result += QStringView(page).mid(position);
    return result;
}
}

CryptoLibrary::CryptoLibrary(QObject *parent) : QObject(parent) { }

bool CryptoLibrary::hasAesInstructions() { return Aes256Instructions::isBuilt() && processorHasAes(); }

CryptoLibrary::AesPath CryptoLibrary::checkedAesPath()
{
    const int known = checkedPathValue.load(std::memory_order_acquire);
    if (known >= 0)
        return AesPath(known);
    QMutexLocker lock(&selfCheckMutex);
    if (checkedPathValue.load() >= 0)
        return AesPath(checkedPathValue.load());
    return chooseAesPath(hasAesInstructions() ? AesPath::Instructions : AesPath::Portable, {});
}

CryptoLibrary::AesPath CryptoLibrary::recheckAesPaths(AesPath preferred, const QList<AesPath> &faulty)
{
    QMutexLocker lock(&selfCheckMutex);
    return chooseAesPath(preferred, faulty);
}

bool CryptoLibrary::passesKnownAnswers(AesPath path, bool faulty)
{
    if (path != AesPath::Portable && path != AesPath::Instructions)
        return false;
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
CryptoLibrary::AesPath CryptoLibrary::chooseAesPath(AesPath preferred, const QList<AesPath> &faulty)
{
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
    checkedPathValue.store(int(chosen), std::memory_order_release);
    return chosen;
}

QByteArray CryptoLibrary::aes256EncryptBlock(const QByteArray &key, const QByteArray &block, AesPath path)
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

QByteArray CryptoLibrary::aes256Ctr(const QByteArray &key, const QByteArray &iv, const QByteArray &data,
                                    AesPath path)
{
    path = resolved(path);
    if (key.size() != KEY_BYTES || iv.size() != BLOCK_BYTES || data.isEmpty() || path == AesPath::Unusable)
        return QByteArray();
    QByteArray result(data.size(), Qt::Uninitialized);
    if (useInstructions(path))
        Aes256Instructions::ctr(bytes(key), bytes(iv), bytes(data), bytes(result), size_t(data.size()));
    else
        Aes256Portable::ctr(bytes(key), bytes(iv), bytes(data), bytes(result), size_t(data.size()));
    return result;
}

QByteArray CryptoLibrary::hmacSha256(const QByteArray &key, const QByteArray &message)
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

QByteArray CryptoLibrary::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, qint32 iterations,
                                       qint32 length)
{
    if (length <= 0)
        return QByteArray();
    QByteArray result(length, Qt::Uninitialized);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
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

bool CryptoLibrary::constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QJsonObject CryptoLibrary::encrypt(const QByteArray &plaintext, const QString &password)
{
    // Nothing is written that could not be opened again.
    if (checkedAesPath() == AesPath::Unusable)
        return QJsonObject();
    const QByteArray salt = randomBytes(SALT_BYTES);
    QByteArray iv = randomBytes(BLOCK_BYTES);
    // A clear top bit keeps the 64-bit counter from wrapping inside one message.
    iv[8] = char(iv[8] & 0x7f);
    QByteArray keys = pbkdf2Sha256(password.toUtf8(), salt, ENVELOPE_ITERATIONS, KEY_MATERIAL_BYTES);
    const QByteArray ciphertext = aes256Ctr(keys.left(KEY_BYTES), iv, plaintext);
    const QByteArray tag
        = hmacSha256(keys.mid(KEY_BYTES), authenticatedData(ENVELOPE_ITERATIONS, salt, iv, ciphertext));
    wipe(keys);
    return QJsonObject{{KEY_VERSION, ENVELOPE_VERSION},
                       {KEY_ITERATIONS, ENVELOPE_ITERATIONS},
                       {KEY_SALT, QString::fromLatin1(salt.toBase64())},
                       {KEY_IV, QString::fromLatin1(iv.toBase64())},
                       {KEY_DATA, QString::fromLatin1(ciphertext.toBase64())},
                       {KEY_MAC, QString::fromLatin1(tag.toBase64())}};
}

QByteArray CryptoLibrary::decrypt(const QJsonObject &envelope, const QString &password, bool *ok)
{
    if (ok)
        *ok = false;
    if (checkedAesPath() == AesPath::Unusable)
        return QByteArray();
    const qint32 iterations = readInteger(envelope.value(KEY_ITERATIONS));
    if (iterations < MIN_ITERATIONS || iterations > MAX_ITERATIONS
        || readInteger(envelope.value(KEY_VERSION)) != ENVELOPE_VERSION)
        return QByteArray();
    const QByteArray salt = readBase64(envelope, KEY_SALT);
    const QByteArray iv = readBase64(envelope, KEY_IV);
    const QByteArray ciphertext = readBase64(envelope, KEY_DATA);
    const QByteArray tag = readBase64(envelope, KEY_MAC);
    if (iv.size() != BLOCK_BYTES || tag.size() != TAG_BYTES)
        return QByteArray();
    QByteArray keys = pbkdf2Sha256(password.toUtf8(), salt, iterations, KEY_MATERIAL_BYTES);
    const QByteArray expected = hmacSha256(keys.mid(KEY_BYTES), authenticatedData(iterations, salt, iv, ciphertext));
    if (!constantTimeEquals(expected, tag)) {
        wipe(keys);
        return QByteArray();
    }
    const QByteArray plaintext = aes256Ctr(keys.left(KEY_BYTES), iv, ciphertext);
    wipe(keys);
    if (ok)
        *ok = true;
    return plaintext;
}

QString CryptoLibrary::generatePassword() const
{
    static const QString alphabet = QStringLiteral("abcdefghjkmnpqrstuvwxyz23456789");
    QString password;
    for (int group = 0; group < 3; ++group) {
        if (group > 0)
            password += QLatin1Char('-');
        for (int i = 0; i < 4;) {
            const quint64 index = QRandomGenerator::system()->generate64() & 31;
            // 31 is drawn again, so that each of the 31 characters is equally likely.
            if (index == 31)
                continue;
            password += alphabet.at(qsizetype(index));
            ++i;
        }
    }
    return password;
}

QString CryptoLibrary::createProtectedFile(const QString &title, const QString &content, const QString &password,
                                           const QString &fileName) const
{
    if (password.isEmpty())
        return QString();
    const QJsonObject envelope = encrypt(content.toUtf8(), password);
    if (envelope.isEmpty())
        return QString();
    const QString page = buildSharePage(title, envelope);
    if (page.isEmpty())
        return QString();
    const QString path = PrivateFiles::writeOutputFile(safeFileName(fileName), page.toUtf8());
    if (path.isEmpty())
        qCWarning(lcCrypto) << "Could not write the protected file";
    return path;
}

QString CryptoLibrary::buildSharePage(const QString &title, const QJsonObject &envelope) const
{
    QFile templateFile(QStringLiteral(":/system/share/viewer.html"));
    if (!templateFile.open(QIODevice::ReadOnly)) {
        qCWarning(lcCrypto) << "The share page template is missing";
        return QString();
    }
    const QString page = QString::fromUtf8(templateFile.readAll());
    const QHash<QString, QString> values{
        {QStringLiteral("LANG"), languageOfDefaultLocale()},
        {QStringLiteral("TITLE"), title.toHtmlEscaped()},
        {QStringLiteral("HEADLINE"), title.toHtmlEscaped()},
        {QStringLiteral("INTRO"),
         tr("This file is protected with a password. You should have received the password separately, for "
            "example in person or by text message.")
             .toHtmlEscaped()},
        {QStringLiteral("PASSWORD"), tr("Password").toHtmlEscaped()},
        {QStringLiteral("OPEN"), tr("Open").toHtmlEscaped()},
        {QStringLiteral("WORKING"), tr("Opening ...").toHtmlEscaped()},
        {QStringLiteral("WRONG"), tr("The password is not correct or the file is damaged.").toHtmlEscaped()},
        {QStringLiteral("UNSUPPORTED"),
         tr("This browser cannot open the file. Please use a current browser such as Firefox, Chrome, Edge or "
            "Safari on a computer or an Android device.")
             .toHtmlEscaped()},
        {QStringLiteral("NOSCRIPT"),
         tr("Please allow JavaScript to open this file. Nothing is sent anywhere, everything stays on your "
            "device.")
             .toHtmlEscaped()},
        {QStringLiteral("PRIVACY"), tr("The file is opened on your device only. Nothing is uploaded.").toHtmlEscaped()},
        {QStringLiteral("FOOTER"),
         tr("Created with Tovelin - shared by the person themselves, not a diagnosis.").toHtmlEscaped()},
        {QStringLiteral("PRINT"), tr("Print").toHtmlEscaped()},
        {QStringLiteral("PAYLOAD"), QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact))}};
    return SharePagePolicy::apply(fillPlaceholders(page, values));
}

QString CryptoLibrary::openProtectedFile(const QString &fileContent, const QString &password) const
{
    static const QRegularExpression payload(
        QStringLiteral("<script type=\"application/json\" id=\"payload\">(.*?)</script>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = payload.match(fileContent);
    if (!match.hasMatch())
        return QString();
    const QJsonObject envelope = QJsonDocument::fromJson(match.captured(1).trimmed().toUtf8()).object();
    bool ok = false;
    const QByteArray plaintext = decrypt(envelope, password, &ok);
    return ok ? QString::fromUtf8(plaintext) : QString();
}
