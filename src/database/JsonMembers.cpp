/*
 * Records where each value of one JSON object begins and ends, so that a single value can be taken
 * out or parsed alone. scan walks the text once and keeps a name and two offsets per member;
 * names, text and value work from that list. The offsets point into m_json, which the next scan
 * replaces, so results belong to the latest scan and count only after it returned true. The skip
 * methods move one position forward, past a part at a time, while the syntax inside a value is
 * left to Qt in parse.
 */
#include "database/JsonMembers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Printable ASCII without escapes: the key reads the same to Qt and to us.
bool isPlainKey(const char *begin, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        // Bytes of 0x80 and above fail as well: they are negative where char is signed and above
        // 0x7e where it is not.
        if (begin[i] < 0x20 || begin[i] > 0x7e || begin[i] == '\\')
            return false;
    }
    return true;
}
}

void JsonMembers::skipSpace(qsizetype &position) const
{
    while (position < m_json.size() && isSpace(m_json.at(position)))
        ++position;
}

bool JsonMembers::skipString(qsizetype &position) const
{
    if (position >= m_json.size() || m_json.at(position) != '"')
        return false;
    for (++position; position < m_json.size(); ++position) {
        const char c = m_json.at(position);
        // The byte after a backslash is stepped over, so that an escaped quote does not end the
        // string.
        if (c == '\\')
            ++position;
        else if (c == '"') {
            ++position;
            return true;
        }
    }
    return false;
}

// Strings are skipped whole and brackets counted; Qt checks the value itself when it is parsed.
bool JsonMembers::skipValue(qsizetype &position) const
{
    const qsizetype begin = position;
    if (position < m_json.size() && m_json.at(position) == '"')
        return skipString(position);
    int depth = 0;
    while (position < m_json.size()) {
        const char c = m_json.at(position);
        if (c == '"') {
            if (!skipString(position))
                return false;
            // skipString already stands behind the closing quote, so the step at the end of the
            // loop must not run.
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // This bracket belongs to the object around the value: in {"a":5} the value 5 ends
            // before the brace, which scan reads next.
            if (depth == 0)
                break;
            if (--depth == 0) {
                ++position;
                return true;
            }
        } else if (depth == 0 && (c == ',' || isSpace(c))) {
            break;
        }
        ++position;
    }
    return depth == 0 && position > begin;
}

bool JsonMembers::scan(const QByteArray &json, int enclosing)
{
    m_enclosing = enclosing;
    m_json = json;
    m_members.clear();
    qsizetype position = 0;
    skipSpace(position);
    if (position >= m_json.size() || m_json.at(position) != '{')
        return false;
    ++position;
    skipSpace(position);
    bool closed = position < m_json.size() && m_json.at(position) == '}';
    if (closed)
        ++position;
    while (!closed && position < m_json.size()) {
        const qsizetype keyBegin = position;
        // In {"a":[1]} the key begins at 1 and position is 4 behind it, so the name without its
        // quotes has 4 - 1 - 2 = 1 character.
        if (!skipString(position) || !isPlainKey(m_json.constData() + keyBegin + 1, position - keyBegin - 2))
            return false;
        const QString name = QString::fromLatin1(m_json.constData() + keyBegin + 1, position - keyBegin - 2);
        for (const Member &member : qAsConst(m_members)) {
            if (member.name == name)
                return false;
        }
        skipSpace(position);
        if (position >= m_json.size() || m_json.at(position) != ':')
            return false;
        ++position;
        skipSpace(position);
        Member member{name, position, position};
        if (!skipValue(position))
            return false;
        member.end = position;
        m_members.append(member);
        skipSpace(position);
        if (position >= m_json.size())
            return false;
        const char next = m_json.at(position++);
        closed = next == '}';
        // After a comma the loop asks for another key, so {"a":1,} is refused there.
        if (!closed && next != ',')
            return false;
        skipSpace(position);
    }
    skipSpace(position);
    return closed && position == m_json.size();
}

QList<QString> JsonMembers::names() const
{
    QList<QString> names;
    for (const Member &member : m_members)
        names.append(member.name);
    return names;
}

QByteArray JsonMembers::text(const QString &name) const
{
    for (const Member &member : m_members) {
        // A view into m_json: it holds only as long as those bytes do, so copy it to keep it past
        // another scan.
        if (member.name == name)
            return QByteArray::fromRawData(m_json.constData() + member.begin, member.end - member.begin);
    }
    return QByteArray();
}

QJsonValue JsonMembers::value(const QString &name) const
{
    QJsonValue value(QJsonValue::Undefined);
    const QByteArray found = text(name);
    // The object itself is one more level around the value.
    if (found.isEmpty() || !parse(found, value, m_enclosing + 1))
        return QJsonValue(QJsonValue::Undefined);
    return value;
}

bool JsonMembers::parse(const QByteArray &text, QJsonValue &value, int enclosing)
{
    // Inside as many arrays as the value had around it in its document, so that Qt's limit
    // of nesting falls where it falls for the whole document; a plain value needs one anyway.
    const int levels = qMax(enclosing, text.startsWith('[') || text.startsWith('{') ? 0 : 1);
    QJsonParseError error;
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray(levels, '[') + text + QByteArray(levels, ']'), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    if (levels == 0) {
        value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        return true;
    }
    QJsonArray array = document.array();
    // With enclosing 2 the text 5 is parsed as [[5]]; one step inward leaves [5], whose first
    // element is the value.
    for (int level = 1; level < levels; ++level)
        array = array.at(0).toArray();
    value = array.at(0);
    // Text that is not exactly one value fails here: 1,2 becomes [1,2], and empty text becomes [].
    return array.size() == 1;
}
