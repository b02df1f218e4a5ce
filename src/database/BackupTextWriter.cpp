/*
 * Writes a backup as indented JSON straight from database rows, without building a JSON document
 * of them. The calls must follow the text: beginTable, setColumns before the first row, the rows,
 * endTable, and finish once after the last table. Output gathers as UTF-8 in m_json and moves to
 * the UTF-16 m_text in portions.
 */
#include "database/BackupTextWriter.h"

#include "database/SqliteStatement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The limit is looked at after a row, so the pending bytes may exceed it by the length of that
// row.
constexpr qsizetype PENDING_BYTES = 1 << 20;

// Text that Qt's writer copies unchanged: printable ASCII without quote or backslash.
bool isPlain(const QByteArray &utf8)
{
    return std::all_of(utf8.cbegin(), utf8.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\';
    });
}
}

BackupTextWriter::BackupTextWriter(const QString &created, const QString &version) : m_version(version)
{
    m_json.append("{\n    \"application\": \"Tovelin\",\n    \"created\": ");
    text(created.toUtf8());
    m_json.append(",\n    \"format\": 1,\n    \"tables\": {");
}

void BackupTextWriter::beginTable(const QString &name)
{
    // The comma is written before an entry, not after it, so the last one needs no correction.
    m_json.append(m_firstTable ? "\n        " : ",\n        ");
    m_firstTable = false;
    text(name.toUtf8());
    m_json.append(": [\n");
    m_firstRow = true;
}

void BackupTextWriter::setColumns(const SqliteStatement &statement)
{
    m_columns.clear();
    for (int i = 0; i < statement.columnCount(); ++i)
        m_columns.append({statement.columnName(i).toUtf8(), i});
    // Sorted as QJsonObject orders its keys. Each name keeps its column number: id, stamp, emotion
    // become emotion 2, id 0, stamp 1. Indent, quotes and colon are then added once instead of for
    // every row.
    std::sort(m_columns.begin(), m_columns.end(),
              [](const auto &a, const auto &b) { return QString::fromUtf8(a.first) < QString::fromUtf8(b.first); });
    for (auto &column : m_columns)
        column.first = QByteArray("                ") + quoted(column.first) + ": ";
}

void BackupTextWriter::row(const SqliteStatement &statement)
{
    m_json.append(m_firstRow ? "            {" : ",\n            {");
    m_firstRow = false;
    for (int i = 0; i < m_columns.size(); ++i) {
        m_json.append(i == 0 ? "\n" : ",\n");
        m_json.append(m_columns.at(i).first);
        value(statement, m_columns.at(i).second);
    }
    m_json.append("\n            }");
    if (m_json.size() >= PENDING_BYTES)
        moveToText();
}

// Only whole rows move, so no character is split.
void BackupTextWriter::moveToText()
{
    m_text.append(QString::fromUtf8(m_json));
    m_json.clear();
}

void BackupTextWriter::endTable()
{
    // A row ends without a line break, while beginTable has already written one for a table that
    // stays empty.
    m_json.append(m_firstRow ? "        ]" : "\n        ]");
}

QString BackupTextWriter::finish()
{
    m_json.append("\n    },\n    \"version\": ");
    text(m_version.toUtf8());
    m_json.append("\n}\n");
    moveToText();
    m_json = QByteArray();
    // Hands the text over and leaves the writer empty. The opening lines come from the
    // constructor, so another backup needs a new writer.
    return std::exchange(m_text, QString());
}

void BackupTextWriter::value(const SqliteStatement &statement, int column)
{
    switch (statement.columnType(column)) {
    case SQLITE_INTEGER:
        // Written from the 64-bit integer, since a double would round 9007199254740993.
        m_json.append(QByteArray::number(statement.integer64(column)));
        return;
    case SQLITE_FLOAT: {
        // Qt writes infinities as null.
        const double number = statement.real(column);
        m_json.append(std::isfinite(number) ? QByteArray::number(number, 'g', QLocale::FloatingPointShortest)
                                            : QByteArray("null"));
        return;
    }
    case SQLITE_NULL:
        m_json.append("null");
        return;
    default:
        text(statement.utf8(column));
    }
}

void BackupTextWriter::text(const QByteArray &utf8)
{
    if (isPlain(utf8))
        m_json.append('"').append(utf8).append('"');
    else
        m_json.append(quoted(utf8));
}

// Anything to escape, and text that is not valid UTF-8, goes through Qt's own writer.
QByteArray BackupTextWriter::quoted(const QByteArray &utf8)
{
    if (isPlain(utf8))
        return '"' + utf8 + '"';
    const QByteArray array = QJsonDocument(QJsonArray{QString::fromUtf8(utf8)}).toJson(QJsonDocument::Compact);
    // The text is wrapped in an array of one element, and cutting the first and last byte removes
    // the brackets again.
    return array.mid(1, array.size() - 2);
}
