/*
 * Builds, reads and writes the sealed sync file of one computer. Writing compresses the payload,
 * encrypts it and wraps it in a readable outer object; reading goes the other way and stops at the
 * first step that fails, with the reason in the status. The outer object is read by a scan that
 * leaves the ciphertext as text, and by a full JSON parse if the scan does not succeed. Both
 * reading calls share that part, so the outer members are judged alike with and without the
 * password. On disk a file is written under a temporary name and renamed when it is complete.
 */
#include "database/SyncFile.h"

#include "database/JsonMembers.h"
#include "foundation/EncryptedEnvelope.h"
#include "foundation/EnvelopeKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

const QString SyncFile::TYPE = QStringLiteral("sync");

namespace {
const QString prefix = QStringLiteral("tovelin-sync-");
const QString suffix = QStringLiteral(".json");

// As for backups: a decade of rows unpacks to some ten times its sealed size.
qsizetype unpackLimit(qsizetype fileBytes)
{
    // A file of 1 MiB may unpack to 64 MiB; from 16 MiB on the limit stays at 1 GiB. Comparing
    // with ceiling / ratio keeps the multiplication from overflowing.
    constexpr qsizetype ratio = 64;
    constexpr qsizetype ceiling = qsizetype(1) << 30;
    return fileBytes > ceiling / ratio ? ceiling : fileBytes * ratio;
}
}

QString SyncFile::fileName(const QString &deviceId)
{
    return prefix + deviceId + suffix;
}

QString SyncFile::deviceOf(const QString &fileName)
{
    // Anchored at the start and limited to lowercase digits, so the temporary names that write()
    // makes, which begin with a dot, do not match.
    static const QRegularExpression pattern(QStringLiteral("^tovelin-sync-([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-"
                                                           "[0-9a-f]{4}-[0-9a-f]{12})\\.json$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    return match.hasMatch() ? match.captured(1) : QString();
}

QByteArray SyncFile::encode(const QJsonObject &payload, EnvelopeKeys &keys, const QString &origin)
{
    const QByteArray plain = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    return encodeCompressed(qCompress(plain, 9), payload.value(QStringLiteral("device")).toString(), keys, origin);
}

QByteArray SyncFile::encodeCompressed(const QByteArray &compressed, const QString &device, EnvelopeKeys &keys,
                                      const QString &origin)
{
    // Without a password no file is made. Empty bytes mean failure here and below, so a caller has
    // to test for them before it writes.
    if (keys.password().isEmpty())
        return QByteArray();
    const QJsonObject envelope = EncryptedEnvelope::encrypt(compressed, keys);
    if (envelope.isEmpty())
        return QByteArray();
    const QJsonObject outer{{QStringLiteral("application"), QStringLiteral("Tovelin")},
                            {QStringLiteral("type"), TYPE},
                            {QStringLiteral("format"), FORMAT},
                            {QStringLiteral("device"), device},
                            {QStringLiteral("origin"), origin},
                            {QStringLiteral("compression"), QStringLiteral("zlib")},
                            {QStringLiteral("encryption"), envelope}};
    return QJsonDocument(outer).toJson(QJsonDocument::Indented);
}

namespace {
bool isBase64(const QByteArray &text)
{
    for (const char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
              || c == '='))
            return false;
    }
    return true;
}

// The outer object and its envelope, with the ciphertext kept apart as the text it
// is in the file: a document of the whole file would hold it twice more.
struct Outer
{
    bool parsed = false;
    QJsonObject members;
    QJsonObject envelope;
    // The base64 text of the envelope's "data", when it stood plainly in the file.
    QByteArray data;
};

// Copies all members but the one named apart, which the caller takes as raw text. One value that
// does not parse fails the whole reading.
bool readMembers(const JsonMembers &members, const QString &apart, QJsonObject &object)
{
    for (const QString &name : members.names()) {
        if (name == apart)
            continue;
        const QJsonValue value = members.value(name);
        if (value.isUndefined())
            return false;
        object.insert(name, value);
    }
    return true;
}

bool readPlainly(const QByteArray &file, Outer &outer)
{
    const QString encryption = QStringLiteral("encryption");
    const QString data = QStringLiteral("data");
    JsonMembers members;
    if (!members.scan(file) || !readMembers(members, encryption, outer.members))
        return false;
    const QByteArray sealed = members.text(encryption);
    JsonMembers envelope;
    if (!sealed.startsWith('{') || !envelope.scan(sealed, 1) || !readMembers(envelope, data, outer.envelope))
        return false;
    const QByteArray text = envelope.text(data);
    // A single quotation mark both starts and ends with one; without the size test the length
    // below would be -1.
    if (text.size() < 2 || !text.startsWith('"') || !text.endsWith('"'))
        return false;
    // Nothing is copied here: outer.data points into the buffer behind text and is valid only as
    // long as that buffer is.
    outer.data = QByteArray::fromRawData(text.constData() + 1, text.size() - 2);
    // A JSON escape such as \/ holds a backslash and fails this test. The file then goes to the
    // full parser, which resolves escapes.
    if (!isBase64(outer.data))
        return false;
    // Puts the envelope, without its data, where the full parse would have it, so that
    // contentsOf() finds an object there either way.
    outer.members.insert(encryption, outer.envelope);
    return true;
}

Outer readOuter(const QByteArray &file)
{
    Outer outer;
    // A failed attempt can leave members or data behind, which is why the full parse below starts
    // from a fresh Outer.
    outer.parsed = readPlainly(file, outer);
    if (outer.parsed)
        return outer;
    // Written in another way than ours: parsed whole.
    outer = Outer();
    QJsonParseError error;
    outer.members = QJsonDocument::fromJson(file, &error).object();
    outer.parsed = error.error == QJsonParseError::NoError;
    outer.envelope = outer.members.value(QStringLiteral("encryption")).toObject();
    return outer;
}

SyncFile::Contents contentsOf(const Outer &outer)
{
    SyncFile::Contents contents;
    const QJsonObject &members = outer.members;
    // What does not parse keeps the default status NotSyncFile and is not called damaged.
    if (!outer.parsed || members.value(QStringLiteral("application")) != QJsonValue(QStringLiteral("Tovelin"))
        || members.value(QStringLiteral("type")) != QJsonValue(SyncFile::TYPE))
        return contents;
    contents.device = members.value(QStringLiteral("device")).toString();
    contents.origin = members.value(QStringLiteral("origin")).toString();
    // The format is tested before the envelope, since a newer format may be shaped otherwise.
    // Device and origin are already filled in by then, so a caller can tell whose file it is even
    // if this program cannot read it.
    if (members.value(QStringLiteral("format")).toInt(0) > SyncFile::FORMAT)
        contents.status = SyncFile::Status::NewerFormat;
    else if (!members.value(QStringLiteral("encryption")).isObject())
        contents.status = SyncFile::Status::Damaged;
    else
        contents.status = SyncFile::Status::Ok;
    return contents;
}
}

SyncFile::Contents SyncFile::peek(const QByteArray &file)
{
    return contentsOf(readOuter(file));
}

SyncFile::Contents SyncFile::decode(const QByteArray &file, EnvelopeKeys &keys)
{
    Outer outer = readOuter(file);
    Contents contents = contentsOf(outer);
    if (contents.status != Status::Ok)
        return contents;
    bool ok = false;
    QByteArray ciphertext;
    // Null data means that the full parse was used and the ciphertext is a string inside the
    // envelope.
    if (!outer.data.isNull()) {
        ciphertext = QByteArray::fromBase64(outer.data);
    } else {
        ciphertext = QByteArray::fromBase64(outer.envelope.value(QStringLiteral("data")).toString().toLatin1());
    }
    const QByteArray sealed = EncryptedEnvelope::decrypt(outer.envelope, std::move(ciphertext), keys, &ok);
    // decrypt() reports a single flag, so whatever made it fail is shown as a wrong password.
    if (!ok) {
        contents.status = Status::WrongPassword;
        return contents;
    }
    // The limit follows from the size of the file, so a small file cannot ask for unlimited memory
    // as it unpacks.
    contents.payload = SyncPayload::unpack(sealed, unpackLimit(file.size()));
    if (contents.payload.isEmpty()) {
        contents.status = Status::Damaged;
        return contents;
    }
    // The name outside must be the computer inside, or one computer could speak for another.
    if (contents.payload.value(QStringLiteral("device")).toString() != contents.device)
        contents.status = Status::Damaged;
    return contents;
}

// Written by hand: QSaveFile of Qt 6.4 renames a file whose last write failed (a full disk).
SyncFile::WriteResult SyncFile::write(const QString &folder, const QString &deviceId, const QByteArray &bytes)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return WriteResult::NoFolder;
    const QDir directory(folder);
    const QString target = directory.filePath(fileName(deviceId));
    // The temporary file lies in the same folder so that the rename stays within one file system.
    // Its leading dot keeps deviceOf() from taking it for a computer's file while it is half
    // written or if it is left behind.
    const QString temporary = directory.filePath(QStringLiteral(".%1.%2").arg(
        fileName(deviceId), QString::number(QRandomGenerator::system()->generate64(), 36)));
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // O_EXCL makes the call fail if the name exists already, rather than write into a file that
    // something else made.
    const int descriptor
        = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return WriteResult::NotWritable;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        // An interrupted call is repeated, and a short write goes on from where it stopped. Any
        // other error leaves written below the full size, which counts as failure further down.
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            break;
        written += step;
    }
    // The data is flushed before the rename, or a crash could leave the final name on an
    // incomplete file. Closing is a statement of its own so that the descriptor is released even
    // when writing failed.
    const bool whole = written == bytes.size() && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!whole || !closed || ::rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(temporaryName.constData());
        return WriteResult::WriteFailed;
    }
    return WriteResult::Written;
}
