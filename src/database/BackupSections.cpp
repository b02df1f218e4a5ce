/*
 * Cuts the JSON text of a backup into byte ranges, so that the rows of a table are parsed only
 * when that table is asked for. A call to scan() comes first: it walks the top-level object,
 * parses the members beside "tables" into the head, and runs the same walk over "tables" to note
 * where each table's text begins and ends. The remaining queries rest on what that call stored,
 * and parseTable() turns one noted range into a value. A false from scan() does not by itself mean
 * that the JSON is invalid.
 */
#include "database/BackupSections.h"

#include "database/JsonScan.h"

#include <QJsonArray>
#include <QJsonDocument>

// Keys written with escapes, repeated keys and anything but an object are left to Qt.
bool BackupSections::scanObject(qsizetype &position, QList<QPair<QString, Span>> &members) const
{
    JsonScan::skipSpace(m_json, position);
    if (position >= m_json.size() || m_json.at(position) != '{')
        return false;
    ++position;
    JsonScan::skipSpace(m_json, position);
    if (position < m_json.size() && m_json.at(position) == '}') {
        ++position;
        return true;
    }
    while (position < m_json.size()) {
        const qsizetype keyBegin = position;
        if (!JsonScan::skipString(m_json, position))
            return false;
        // By now position stands just behind the closing quote, so both quotes come off: for
        // "moods" with its opening quote at 10, position is 17 and mid(11, 5) gives the bare key.
        const QByteArray key = m_json.mid(keyBegin + 1, position - keyBegin - 2);
        if (!JsonScan::isPlainKey(key.constData(), key.size()))
            return false;
        const QString name = QString::fromUtf8(key);
        for (const auto &member : qAsConst(members)) {
            if (member.first == name)
                return false;
        }
        JsonScan::skipSpace(m_json, position);
        if (position >= m_json.size() || m_json.at(position) != ':')
            return false;
        ++position;
        JsonScan::skipSpace(m_json, position);
        // The range begins at the value's first byte, not at the space before it; parseValue() and
        // scan() tell the kind of value from that byte.
        Span value{position, position};
        if (!JsonScan::skipValue(m_json, position))
            return false;
        value.end = position;
        members.append({name, value});
        JsonScan::skipSpace(m_json, position);
        if (position >= m_json.size())
            return false;
        const char next = m_json.at(position++);
        if (next == '}')
            return true;
        if (next != ',')
            return false;
        JsonScan::skipSpace(m_json, position);
    }
    return false;
}

QByteArray BackupSections::textOf(const Span &span) const
{
    // Nothing is copied: the result points into m_json and is valid only while that buffer stays
    // alive and unchanged.
    return QByteArray::fromRawData(m_json.constData() + span.begin, span.end - span.begin);
}

bool BackupSections::parseValue(const QByteArray &text, QJsonValue &value)
{
    QJsonParseError error;
    if (text.startsWith('[') || text.startsWith('{')) {
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        // A failed parse gives a null document and so an empty object here; only the returned bool
        // tells it from a real empty object.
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
    JsonScan::skipSpace(m_json, position);
    // Only space may follow the closing brace; other trailing text refuses the scan.
    if (position != m_json.size())
        return false;
    m_head = QJsonObject();
    m_headValid = true;
    m_tablesIsObject = false;
    for (const auto &member : qAsConst(members)) {
        if (member.first != QLatin1String("tables")) {
            QJsonValue value;
            // The parse stands left of &&, so later members are still parsed and stored after one
            // has failed, while the flag stays false.
            m_headValid = parseValue(textOf(member.second), value) && m_headValid;
            m_head.insert(member.first, value);
            continue;
        }
        qsizetype tablePosition = member.second.begin;
        m_tablesIsObject = m_json.at(tablePosition) == '{';
        if (m_tablesIsObject && !scanObject(tablePosition, m_tables))
            return false;
        // A "tables" that is a number or a list, say, is parsed for its validity alone and does
        // not enter the head.
        if (!m_tablesIsObject) {
            QJsonValue value;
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

bool BackupSections::parseTable(const QString &name, QJsonValue &value) const
{
    for (const auto &table : m_tables) {
        if (table.first == name)
            return parseValue(textOf(table.second), value);
    }
    return false;
}
