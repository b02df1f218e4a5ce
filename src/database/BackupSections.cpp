/*
 * Cuts the JSON text of a backup into pieces by position and has Qt parse them one by one. A scan
 * walks the top-level object, parses its members apart from "tables" at once, and then walks the
 * tables object, noting where the text of each table begins and ends. The skip functions share one
 * cursor: each moves the position past what it recognised, and false means that the form is not
 * known here. The later calls work on the positions of the last scan, so that scan must have
 * returned true.
 */
#include "database/BackupSections.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Printable ASCII without escapes: the key reads the same to Qt and to us.
bool isPlainKey(const QByteArray &key)
{
    // Bytes above ASCII fail whether char is signed or not: as negative numbers they lie below
    // 0x20, as positive ones above 0x7e.
    for (const char c : key) {
        if (c < 0x20 || c > 0x7e || c == '\\')
            return false;
    }
    return true;
}
}

void BackupSections::skipSpace(qsizetype &position) const
{
    while (position < m_json.size() && isSpace(m_json.at(position)))
        ++position;
}

// Starts on the opening quote and ends one place after the closing one.
bool BackupSections::skipString(qsizetype &position) const
{
    if (position >= m_json.size() || m_json.at(position) != '"')
        return false;
    for (++position; position < m_json.size(); ++position) {
        const char c = m_json.at(position);
        if (c == '\\')
            ++position;
        else if (c == '"') {
            ++position;
            return true;
        }
    }
    return false;
}

// Strings are skipped whole and brackets counted; Qt checks the value itself later.
bool BackupSections::skipValue(qsizetype &position) const
{
    if (position >= m_json.size())
        return false;
    if (m_json.at(position) == '"')
        return skipString(position);
    // Braces and brackets share one count, so a mismatched pair such as [} still comes out as a
    // piece and fails when Qt parses it.
    int depth = 0;
    while (position < m_json.size()) {
        const char c = m_json.at(position);
        if (c == '"') {
            if (!skipString(position))
                return false;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // At depth 0 this bracket belongs to the object around a plain value, as in {"format":
            // 1}. It is left for scanObject, just like a comma.
            if (depth == 0)
                return true;
            if (--depth == 0) {
                ++position;
                return true;
            }
        } else if (depth == 0 && (c == ',' || isSpace(c))) {
            return true;
        }
        ++position;
    }
    return depth == 0;
}

// Keys written with escapes, repeated keys and anything but an object are left to Qt.
bool BackupSections::scanObject(qsizetype &position, QList<QPair<QString, Span>> &members) const
{
    skipSpace(position);
    if (position >= m_json.size() || m_json.at(position) != '{')
        return false;
    ++position;
    skipSpace(position);
    if (position < m_json.size() && m_json.at(position) == '}') {
        ++position;
        return true;
    }
    while (position < m_json.size()) {
        const qsizetype keyBegin = position;
        if (!skipString(position))
            return false;
        // Takes off both quotes: for "moods" starting at 10 the position is now 17, so five
        // characters are read from 11.
        const QByteArray key = m_json.mid(keyBegin + 1, position - keyBegin - 2);
        if (!isPlainKey(key))
            return false;
        const QString name = QString::fromUtf8(key);
        for (const auto &member : qAsConst(members)) {
            if (member.first == name)
                return false;
        }
        skipSpace(position);
        if (position >= m_json.size() || m_json.at(position) != ':')
            return false;
        ++position;
        skipSpace(position);
        Span value{position, position};
        if (!skipValue(position))
            return false;
        value.end = position;
        members.append({name, value});
        skipSpace(position);
        if (position >= m_json.size())
            return false;
        const char next = m_json.at(position++);
        if (next == '}')
            return true;
        if (next != ',')
            return false;
        // After a comma the loop expects another key, so a closing brace here, left by a trailing
        // comma, makes skipString fail.
        skipSpace(position);
    }
    return false;
}

// The result is a view into m_json, not a copy. It must not be kept beyond the next scan, and no
// zero byte marks its end.
QByteArray BackupSections::textOf(const Span &span) const
{
    return QByteArray::fromRawData(m_json.constData() + span.begin, span.end - span.begin);
}

bool BackupSections::parseValue(const QByteArray &text, QJsonValue &value)
{
    QJsonParseError error;
    if (text.startsWith('[') || text.startsWith('{')) {
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        // Text that does not parse gives an empty object here, so the value means nothing unless
        // the function returns true.
        value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    } else {
        // Qt reads a document only as an object or an array.
        value = QJsonDocument::fromJson('[' + text + ']', &error).array().at(0);
    }
    return error.error == QJsonParseError::NoError;
}

bool BackupSections::scan(const QByteArray &json)
{
    m_json = json;
    m_tables.clear();
    QList<QPair<QString, Span>> members;
    qsizetype position = 0;
    if (!scanObject(position, members))
        return false;
    skipSpace(position);
    // Anything but space after the closing brace is refused.
    if (position != m_json.size())
        return false;
    m_head = QJsonObject();
    m_headValid = true;
    m_tablesIsObject = false;
    for (const auto &member : qAsConst(members)) {
        if (member.first != QLatin1String("tables")) {
            QJsonValue value;
            // The parse stands on the left so that it still runs after an earlier member has
            // failed.
            m_headValid = parseValue(textOf(member.second), value) && m_headValid;
            m_head.insert(member.first, value);
            continue;
        }
        qsizetype tablePosition = member.second.begin;
        m_tablesIsObject = m_json.at(tablePosition) == '{';
        if (m_tablesIsObject && !scanObject(tablePosition, m_tables))
            return false;
        if (!m_tablesIsObject) {
            QJsonValue value;
            // Tables of another type are parsed just to learn whether the text is valid; the value
            // is dropped and head does not show it.
            m_headValid = parseValue(textOf(member.second), value) && m_headValid;
        }
    }
    return true;
}

// One table at a time, each freed before the next, so that no more than one
// is parsed at once.
bool BackupSections::allParse() const
{
    for (const auto &table : m_tables) {
        QJsonValue value;
        if (!parseValue(textOf(table.second), value))
            return false;
    }
    return true;
}

QJsonObject BackupSections::head() const
{
    return m_head;
}

QStringList BackupSections::tableNames() const
{
    QStringList names;
    for (const auto &table : m_tables)
        names.append(table.first);
    return names;
}

// Names are unique after a scan, so the first match is the table. When there is none, value is
// left as it was.
bool BackupSections::parseTable(const QString &name, QJsonValue &value) const
{
    for (const auto &table : m_tables) {
        if (table.first == name)
            return parseValue(textOf(table.second), value);
    }
    return false;
}
