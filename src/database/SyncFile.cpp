#include "database/SyncFile.h"

#include "database/BoundedInflater.h"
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

SyncFile::Contents SyncFile::peek(const QByteArray &file)
{
    Contents contents;
    QJsonParseError error;
    const QJsonObject outer = QJsonDocument::fromJson(file, &error).object();
    if (error.error != QJsonParseError::NoError
        || outer.value(QStringLiteral("application")) != QJsonValue(QStringLiteral("Tovelin"))
        || outer.value(QStringLiteral("type")) != QJsonValue(TYPE))
        return contents;
    contents.device = outer.value(QStringLiteral("device")).toString();
    contents.origin = outer.value(QStringLiteral("origin")).toString();
    if (outer.value(QStringLiteral("format")).toInt(0) > FORMAT)
        contents.status = Status::NewerFormat;
    else if (!outer.value(QStringLiteral("encryption")).isObject())
        contents.status = Status::Damaged;
    else
        contents.status = Status::Ok;
    return contents;
}

SyncFile::Contents SyncFile::decode(const QByteArray &file, EnvelopeKeys &keys)
{
    Contents contents = peek(file);
    if (contents.status != Status::Ok)
        return contents;
    const QJsonObject outer = QJsonDocument::fromJson(file).object();
    bool ok = false;
    const QByteArray sealed
        = EncryptedEnvelope::decrypt(outer.value(QStringLiteral("encryption")).toObject(), keys, &ok);
    if (!ok) {
        contents.status = Status::WrongPassword;
        return contents;
    }
    const QByteArray plain = BoundedInflater::inflate(sealed, unpackLimit(file.size()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plain, &error);
    if (plain.isEmpty() || error.error != QJsonParseError::NoError || !document.isObject()) {
        contents.status = Status::Damaged;
        return contents;
    }
    contents.payload = document.object();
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
    const QString temporary = directory.filePath(QStringLiteral(".%1.%2").arg(
        fileName(deviceId), QString::number(QRandomGenerator::system()->generate64(), 36)));
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int descriptor
        = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return WriteResult::NotWritable;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            break;
        written += step;
    }
    const bool whole = written == bytes.size() && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!whole || !closed || ::rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(temporaryName.constData());
        return WriteResult::WriteFailed;
    }
    return WriteResult::Written;
}
