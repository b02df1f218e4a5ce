/*
 * Turns the bytes of an export file into a payload whose sections and entries have passed shape
 * checks. Control runs through outerObject, which judges the unencrypted members, then through
 * decryption, unpacking with a size limit and checkedPayload, which applies one check function per
 * section. look stops after the first step, and open repeats that step itself, so neither depends
 * on an earlier call. Nothing is kept between calls: the outcome travels in the returned status
 * and the list of incomplete keys.
 */
#include "security/DataExportReader.h"

#include "database/BoundedInflater.h"
#include "foundation/EncryptedEnvelope.h"
#include "security/CryptoLibrary.h"
#include "security/DataExportFormat.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Expected both in the outer object and in the decrypted payload; a higher whole number means
// NewerFormat in either place.
constexpr int FORMAT = 1;
// A packed payload of years unpacks to some ten times its size; a file built to
// unpack into gigabytes stops at the limit.
constexpr qsizetype UNPACK_RATIO = 64;
// Reached once the file is larger than 16 MiB, since 2^30 / 64 = 16,777,216 bytes.
constexpr qsizetype UNPACK_CEILING = qsizetype(1) << 30;

// JSON numbers arrive as doubles, so 3.0 passes and 3.5 fails the floor comparison. Both bounds
// are included, and a number written as a string is refused.
bool isWholeNumber(const QJsonValue &value, double lowest, double highest)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::floor(number) == number && number >= lowest && number <= highest;
}

// The upper bound keeps a count within a 32-bit int.
bool isCount(const QJsonValue &value)
{
    return isWholeNumber(value, 0, 1e9);
}

// Absent is fine, but a present null is not: it is neither undefined nor a string.
bool isOptionalText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isUndefined() || value.isString();
}

// An empty array passes, while a missing member fails, because undefined is not an array.
bool allElements(const QJsonValue &value, bool (*elementIsWhole)(const QJsonValue &))
{
    if (!value.isArray())
        return false;
    for (const QJsonValue &element : value.toArray()) {
        if (!elementIsWhole(element))
            return false;
    }
    return true;
}

bool isScaleValue(const QJsonValue &element)
{
    // toObject gives an empty object for other types, so it can run before the isObject test.
    const QJsonObject scale = element.toObject();
    return element.isObject() && scale.value(QLatin1String("name")).isString()
           && isWholeNumber(scale.value(QLatin1String("type")), 0, 1)
           && isWholeNumber(scale.value(QLatin1String("value")), 0, 10);
}

bool isTriggerItem(const QJsonValue &element)
{
    const QJsonObject item = element.toObject();
    return element.isObject() && item.value(QLatin1String("name")).isString()
           && isWholeNumber(item.value(QLatin1String("intensity")), 0, 10);
}

bool isText(const QJsonValue &element)
{
    return element.isString();
}

// The scales may be absent, but a single bad scale makes the whole mood fail.
bool isMood(const QJsonObject &mood)
{
    const QJsonValue scales = mood.value(QLatin1String("scales"));
    return mood.value(QLatin1String("stamp")).isString() && isWholeNumber(mood.value(QLatin1String("emotion")), 0, 4)
           && isWholeNumber(mood.value(QLatin1String("energy")), 0, 100)
           && isWholeNumber(mood.value(QLatin1String("stress")), 0, 100) && isOptionalText(mood, "notes")
           && (scales.isUndefined() || allElements(scales, isScaleValue));
}

// Unlike a mood's scales, the items must be present, though their array may be empty.
bool isTriggerEntry(const QJsonObject &entry)
{
    return entry.value(QLatin1String("stamp")).isString() && isOptionalText(entry, "notes")
           && allElements(entry.value(QLatin1String("items")), isTriggerItem);
}

// The cost may be negative, the duration may not.
bool isActivity(const QJsonObject &activity)
{
    return activity.value(QLatin1String("day")).isString() && activity.value(QLatin1String("time")).isString()
           && isCount(activity.value(QLatin1String("duration"))) && activity.value(QLatin1String("name")).isString()
           && isWholeNumber(activity.value(QLatin1String("cost")), -1e6, 1e6)
           && activity.value(QLatin1String("done")).isBool();
}

bool isRoutine(const QJsonObject &routine)
{
    const QJsonValue done = routine.value(QLatin1String("done"));
    if (!routine.value(QLatin1String("name")).isString() || !routine.value(QLatin1String("kind")).isString()
        || !allElements(routine.value(QLatin1String("steps")), isText) || !done.isObject())
        return false;
    const QJsonObject days = done.toObject();
    // Only the values are checked; the keys are kept as they came. An empty object passes.
    for (auto day = days.begin(); day != days.end(); ++day) {
        if (!isCount(day.value()))
            return false;
    }
    return true;
}

bool isAboutMeSection(const QJsonObject &section)
{
    return section.value(QLatin1String("heading")).isString() && section.value(QLatin1String("text")).isString();
}
}

// An empty regular file gives an empty array with ok true, a failure the same array with ok false,
// so callers have to look at ok. The pointer must not be null.
QByteArray DataExportReader::readFile(const QString &path, bool *ok)
{
    *ok = false;
    // A pipe or a device would block the window's start or never end: regular files only,
    // checked on the opened file itself, and opened without waiting for a writer.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return QByteArray();
    struct stat info;
    QFile file;
    // Until the QFile has opened it, the descriptor must be closed by hand; afterwards
    // AutoCloseHandle closes it on each return below.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return QByteArray();
    }
    if (file.size() > MAXIMUM_FILE_BYTES)
        return QByteArray();
    // Asks for one byte more than allowed, so a file that grew after the size check shows up as
    // too large instead of being cut off unnoticed.
    const QByteArray text = file.read(MAXIMUM_FILE_BYTES + 1);
    *ok = text.size() <= MAXIMUM_FILE_BYTES && file.error() == QFileDevice::NoError;
    return *ok ? text : QByteArray();
}

// The order of the tests decides which failure is told when several apply. The object is returned
// filled only together with Opened.
QJsonObject DataExportReader::outerObject(const QByteArray &fileText, Status &status)
{
    status = Status::NotAnExport;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(fileText, &error);
    const QJsonObject outer = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || outer.value(QLatin1String("application")) != QJsonValue(DataExportFormat::APPLICATION)
        || outer.value(QLatin1String("type")) != QJsonValue(DataExportFormat::TYPE))
        return QJsonObject();
    const QJsonValue format = outer.value(QLatin1String("format"));
    // Tested before the other members, because a newer format may use another compression and
    // should not be called damaged. With FORMAT 1, a 2 gives NewerFormat, while 0, 1.5 or a
    // missing format goes on to Damaged.
    if (isWholeNumber(format, FORMAT + 1, 1e9)) {
        status = Status::NewerFormat;
        return QJsonObject();
    }
    if (format != QJsonValue(FORMAT)
        || outer.value(QLatin1String("compression")) != QJsonValue(DataExportFormat::COMPRESSION)
        || !outer.value(QLatin1String("encryption")).isObject()) {
        status = Status::Damaged;
        return QJsonObject();
    }
    // Said before the password is asked for, and before any key is derived.
    if (EncryptedEnvelope::asksTooMuchWork(outer.value(QLatin1String("encryption")).toObject())) {
        status = Status::TooMuchWork;
        return QJsonObject();
    }
    status = Status::Opened;
    return outer;
}

DataExportReader::Status DataExportReader::look(const QByteArray &fileText)
{
    Status status;
    outerObject(fileText, status);
    return status;
}

DataExportReader::Contents DataExportReader::open(const QByteArray &fileText, const QString &password)
{
    Contents contents;
    const QJsonObject outer = outerObject(fileText, contents.status);
    if (contents.status != Status::Opened)
        return contents;
    bool ok = false;
    // Failure is told only through ok, so whatever made decrypt fail is reported as WrongPassword.
    const QByteArray packed
        = CryptoLibrary::decrypt(outer.value(QLatin1String("encryption")).toObject(), password, &ok);
    if (!ok) {
        contents.status = Status::WrongPassword;
        return contents;
    }
    // The division keeps the product from overflowing or passing the ceiling. A 1 MiB file may
    // unpack to 64 MiB, a 20 MiB file to 1 GiB rather than 1.25 GiB.
    const qsizetype limit
        = fileText.size() > UNPACK_CEILING / UNPACK_RATIO ? UNPACK_CEILING : fileText.size() * UNPACK_RATIO;
    QJsonParseError error;
    const QJsonDocument payload = QJsonDocument::fromJson(BoundedInflater::inflate(packed, limit), &error);
    const QJsonValue format = payload.object().value(QLatin1String("format"));
    // Holds for the early returns below, unless one of them sets a more exact status.
    contents.status = Status::Damaged;
    if (error.error != QJsonParseError::NoError || !payload.isObject())
        return contents;
    if (isWholeNumber(format, FORMAT + 1, 1e9)) {
        contents.status = Status::NewerFormat;
        return contents;
    }
    if (format != QJsonValue(FORMAT))
        return contents;
    // Opened does not mean whole: callers have to look at incomplete as well.
    contents.payload = checkedPayload(payload.object(), contents.incomplete);
    contents.status = Status::Opened;
    return contents;
}

// Builds a new object from known keys instead of removing bad ones, so unknown top-level members
// do not get through. A missing member is not named as incomplete, since an export may hold chosen
// sections only; one of the wrong type is.
QJsonObject DataExportReader::checkedPayload(const QJsonObject &payload, QStringList &incomplete)
{
    QJsonObject checked{{QStringLiteral("format"), FORMAT}};
    for (const char *key : {"appVersion", "created", "from", "to", "language", "name"}) {
        const QJsonValue value = payload.value(QLatin1String(key));
        if (value.isString())
            checked.insert(QLatin1String(key), value);
        else if (!value.isUndefined())
            incomplete.append(QLatin1String(key));
    }
    // Pairs each key with the check for one entry. A section without a row here is dropped and not
    // named.
    const QList<QPair<QString, bool (*)(const QJsonObject &)>> sections{{QStringLiteral("moods"), isMood},
                                                                        {QStringLiteral("triggers"), isTriggerEntry},
                                                                        {QStringLiteral("activities"), isActivity},
                                                                        {QStringLiteral("routines"), isRoutine},
                                                                        {QStringLiteral("aboutMe"), isAboutMeSection}};
    for (const auto &section : sections) {
        const QJsonValue value = payload.value(section.first);
        if (value.isArray())
            checked.insert(section.first, checkedArray(value.toArray(), section.first, section.second, incomplete));
        else if (!value.isUndefined())
            incomplete.append(section.first);
    }
    // A null budget counts as present and is named as incomplete.
    const QJsonValue budget = payload.value(QLatin1String("energyBudget"));
    if (isWholeNumber(budget, -1e6, 1e6))
        checked.insert(QStringLiteral("energyBudget"), budget);
    else if (!budget.isUndefined())
        incomplete.append(QStringLiteral("energyBudget"));
    return checked;
}

// A kept entry is copied whole, in its original order and with the members its check does not look
// at.
QJsonArray DataExportReader::checkedArray(const QJsonArray &section, const QString &key,
                                          bool (*entryIsWhole)(const QJsonObject &), QStringList &incomplete)
{
    QJsonArray entries;
    for (const QJsonValue &entry : section) {
        if (entry.isObject() && entryIsWhole(entry.toObject()))
            entries.append(entry);
    }
    // Comparing the sizes names the section once, however many entries were lost: 10 entries with
    // 2 bad ones leave 8 and a single key.
    if (entries.size() != section.size())
        incomplete.append(key);
    return entries;
}
