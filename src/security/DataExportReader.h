#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Opens a data export file that someone else made, for reading only: the
// outer members, the envelope, the packed payload and the shape of every
// section. The file comes from outside, so nothing in it is trusted: a section
// of the wrong shape is left out, an entry of the wrong shape is skipped, and
// what was left out is named, so the viewer can say that the file is not whole.
class DataExportReader
{
public:
    enum class Status { Opened, NotAnExport, NewerFormat, WrongPassword, Damaged, TooMuchWork };

    struct Contents
    {
        Status status = Status::NotAnExport;
        // Only the members and entries that have the expected shape.
        QJsonObject payload;
        // The sections that were left out or lost entries, by their key.
        QStringList incomplete;
    };

    // Larger files are not read: a decade of data is a few megabytes.
    static constexpr qint64 MAXIMUM_FILE_BYTES = 256 * 1024 * 1024;

    // What the file is before a password is asked for: Opened means "ask".
    static Status look(const QByteArray &fileText);
    static Contents open(const QByteArray &fileText, const QString &password);
    static QByteArray readFile(const QString &path, bool *ok);

private:
    static QJsonObject outerObject(const QByteArray &fileText, Status &status);
    static QJsonObject checkedPayload(const QJsonObject &payload, QStringList &incomplete);
    static QJsonArray checkedArray(const QJsonArray &section, const QString &key,
                                   bool (*entryIsWhole)(const QJsonObject &), QStringList &incomplete);
};
