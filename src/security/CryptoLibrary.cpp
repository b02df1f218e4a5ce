/*
 * Offers the cryptographic calls by forwarding them to CryptoPrimitives and EncryptedEnvelope, and
 * builds on them to write and reopen password-protected share pages. createProtectedFile encrypts
 * the content, buildSharePage places the envelope as JSON in an HTML template, and the finished
 * page is written to a file. openProtectedFile goes the other way: it cuts the JSON out of the
 * page and decrypts it. Failures on these paths come back as empty strings.
 */
#include "security/CryptoLibrary.h"

#include "foundation/PrivateFiles.h"
#include "security/SharePagePolicy.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcCrypto, "tovelin.crypto")

namespace {
// Cuts the locale name to its first two characters for the page's LANG value: "de_AT" gives "de",
// while "C" is short enough to stay as it is.
QString languageOfDefaultLocale()
{
    const QString name = QLocale().name();
    return name.size() > 2 ? name.left(2) : name;
}

// Each character outside the listed ASCII set becomes an underscore, so "März/1.html" turns into
// "M_rz_1.html". Different names can therefore end up equal.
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
    // The payload grows with the shared content, so its size is reserved along with the page's to
    // spare repeated reallocation.
    result.reserve(page.size() + values.value(QStringLiteral("PAYLOAD")).size());
    qsizetype position = 0;
    for (auto it = placeholder.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const auto found = values.constFind(match.captured(1));
        // An unknown name is left in the page as it stands: position does not move, so the next
        // copy takes in the placeholder with the text around it. With "a{{X}}b{{OPEN}}", the copy
        // before the value of OPEN is "a{{X}}b".
        if (found == values.constEnd())
            continue;
        result += QStringView(page).mid(position, match.capturedStart() - position);
        result += *found;
        position = match.capturedEnd();
    }
    // The rest after the last replaced placeholder; with none replaced, position is still 0 and
    // this copies the whole page.
    result += QStringView(page).mid(position);
    return result;
}
}

CryptoLibrary::CryptoLibrary(QObject *parent) : QObject(parent) { }

bool CryptoLibrary::hasAesInstructions()
{
    return CryptoPrimitives::hasAesInstructions();
}

CryptoLibrary::AesPath CryptoLibrary::checkedAesPath()
{
    return CryptoPrimitives::checkedAesPath();
}

CryptoLibrary::AesPath CryptoLibrary::recheckAesPaths(AesPath preferred, const QList<AesPath> &faulty)
{
    return CryptoPrimitives::recheckAesPaths(preferred, faulty);
}

bool CryptoLibrary::passesKnownAnswers(AesPath path, bool faulty)
{
    return CryptoPrimitives::passesKnownAnswers(path, faulty);
}

QByteArray CryptoLibrary::aes256EncryptBlock(const QByteArray &key, const QByteArray &block, AesPath path)
{
    return CryptoPrimitives::aes256EncryptBlock(key, block, path);
}

QByteArray CryptoLibrary::aes256Ctr(const QByteArray &key, const QByteArray &iv, const QByteArray &data, AesPath path)
{
    return CryptoPrimitives::aes256Ctr(key, iv, data, path);
}

QByteArray CryptoLibrary::hmacSha256(const QByteArray &key, const QByteArray &message)
{
    return CryptoPrimitives::hmacSha256(key, message);
}

QByteArray CryptoLibrary::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, qint32 iterations,
                                       qint32 length)
{
    return CryptoPrimitives::pbkdf2Sha256(password, salt, iterations, length);
}

bool CryptoLibrary::constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    return CryptoPrimitives::constantTimeEquals(a, b);
}

QJsonObject CryptoLibrary::encrypt(const QByteArray &plaintext, const QString &password)
{
    return EncryptedEnvelope::encrypt(plaintext, password);
}

QByteArray CryptoLibrary::decrypt(const QJsonObject &envelope, const QString &password, bool *ok)
{
    return EncryptedEnvelope::decrypt(envelope, password, ok);
}

// Gives three groups of four characters joined by hyphens. The alphabet leaves out i, l, o, 0 and
// 1, which are easily misread. Twelve draws from 31 characters make about 59 bits.
QString CryptoLibrary::generatePassword() const
{
    static const QString alphabet = QStringLiteral("abcdefghjkmnpqrstuvwxyz23456789");
    QString password;
    for (int group = 0; group < 3; ++group) {
        if (group > 0)
            password += QLatin1Char('-');
        // The counter rises only when a character is taken, so a redrawn 31 does not shorten the
        // group.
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

// An empty envelope or page means that the step before it failed, so nothing is written then. The
// content is encrypted as UTF-8, which openProtectedFile expects when it decodes.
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
    // Every value but LANG and PAYLOAD is HTML-escaped, so a title such as "A < B" shows as text.
    // The payload stays raw JSON because openProtectedFile parses it without undoing any escapes.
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
    // The match is lazy and crosses line breaks, so it stops at the first closing script tag after
    // the payload begins. The element must appear in the page exactly as written here, or the file
    // cannot be opened again.
    static const QRegularExpression payload(
        QStringLiteral("<script type=\"application/json\" id=\"payload\">(.*?)</script>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = payload.match(fileContent);
    if (!match.hasMatch())
        return QString();
    // Text that is no JSON object gives an empty envelope. Whether opening worked is decided by ok
    // alone, not by the plaintext being empty.
    const QJsonObject envelope = QJsonDocument::fromJson(match.captured(1).trimmed().toUtf8()).object();
    bool ok = false;
    const QByteArray plaintext = decrypt(envelope, password, &ok);
    return ok ? QString::fromUtf8(plaintext) : QString();
}
