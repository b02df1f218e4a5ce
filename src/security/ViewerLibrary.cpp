/*
 * Turns a data export file and a password into an answer a window can show: the contents, or a
 * sentence for the person. The constructor loads the bytes and a success flag, and problem() and
 * open() work from that copy, so a later change on disk goes unnoticed. Both word a status through
 * messageFor(), so the same status gives the same sentence.
 */
#include "security/ViewerLibrary.h"

#include "security/DataExportReader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Opened gives an empty string, which problem() passes on to mean that nothing stands in the way.
QString messageFor(DataExportReader::Status status)
{
    switch (status) {
    case DataExportReader::Status::Opened:
        return QString();
    case DataExportReader::Status::NotAnExport:
        return ViewerLibrary::tr("This is not a Tovelin data file.");
    case DataExportReader::Status::NewerFormat:
        return ViewerLibrary::tr("This file was made by a newer version of Tovelin. Please update Tovelin first.");
    case DataExportReader::Status::WrongPassword:
        return ViewerLibrary::tr("The password is not correct, or the file was changed.");
    case DataExportReader::Status::TooMuchWork:
        return ViewerLibrary::tr("This file asks for far more work to open than the files Tovelin writes, so it is "
                                 "not opened.");
    case DataExportReader::Status::Damaged:
        break;
    }
    return ViewerLibrary::tr("The file is damaged and cannot be shown.");
}
}

ViewerLibrary::ViewerLibrary(const QString &path, QObject *parent) : QObject(parent), m_path(path)
{
    m_text = DataExportReader::readFile(path, &m_read);
}

QString ViewerLibrary::fileName() const
{
    return QFileInfo(m_path).fileName();
}

QString ViewerLibrary::problem() const
{
    // A failed read leaves nothing to judge, so it is answered before look() sees the text.
    if (!m_read)
        return tr("The file could not be read.");
    return messageFor(DataExportReader::look(m_text));
}

QString ViewerLibrary::open(const QString &password) const
{
    // The password is tried only on a file that has passed the checks of problem().
    const QString early = problem();
    if (!early.isEmpty())
        return QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("message"), early}}).toJson(QJsonDocument::Compact));
    const DataExportReader::Contents contents = DataExportReader::open(m_text, password);
    QJsonObject answer;
    if (contents.status == DataExportReader::Status::Opened) {
        answer.insert(QStringLiteral("payload"), contents.payload);
        answer.insert(QStringLiteral("incomplete"), QJsonArray::fromStringList(contents.incomplete));
    } else {
        answer.insert(QStringLiteral("message"), messageFor(contents.status));
    }
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}
