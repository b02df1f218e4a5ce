#include "database/JsonMembers.h"

#include "database/JsonScan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

bool JsonMembers::scan(const QByteArray &json, int enclosing)
{
    m_enclosing = enclosing;
    m_json = json;
    m_members.clear();
    qsizetype position = 0;
    JsonScan::skipSpace(m_json, position);
    if (position >= m_json.size() || m_json.at(position) != '{')
        return false;
    ++position;
    JsonScan::skipSpace(m_json, position);
    bool closed = position < m_json.size() && m_json.at(position) == '}';
    if (closed)
        ++position;
    while (!closed && position < m_json.size()) {
        const qsizetype keyBegin = position;
        if (!JsonScan::skipString(m_json, position)
            || !JsonScan::isPlainKey(m_json.constData() + keyBegin + 1, position - keyBegin - 2))
            return false;
        const QString name = QString::fromLatin1(m_json.constData() + keyBegin + 1, position - keyBegin - 2);
        for (const Member &member : qAsConst(m_members)) {
            if (member.name == name)
                return false;
        }
        JsonScan::skipSpace(m_json, position);
        if (position >= m_json.size() || m_json.at(position) != ':')
            return false;
        ++position;
        JsonScan::skipSpace(m_json, position);
        Member member{name, position, position};
        if (!JsonScan::skipValue(m_json, position))
            return false;
        member.end = position;
        m_members.append(member);
        JsonScan::skipSpace(m_json, position);
        if (position >= m_json.size())
            return false;
        const char next = m_json.at(position++);
        closed = next == '}';
        if (!closed && next != ',')
            return false;
        JsonScan::skipSpace(m_json, position);
    }
    JsonScan::skipSpace(m_json, position);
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
        if (member.name == name)
            return QByteArray::fromRawData(m_json.constData() + member.begin, member.end - member.begin);
    }
    return QByteArray();
}

QJsonValue JsonMembers::value(const QString &name) const
{
    QJsonValue value(QJsonValue::Undefined);
    const QByteArray found = text(name);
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
    for (int level = 1; level < levels; ++level)
        array = array.at(0).toArray();
    value = array.at(0);
    return array.size() == 1;
}
