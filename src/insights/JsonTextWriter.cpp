/*
 * Builds JSON by appending to one byte buffer. Values, keys and opening brackets first pass
 * through separate(), which places the commas from a stack with one flag per open level. Nesting
 * is not checked, so the caller must pair begin and end calls and write one value after a key.
 */
#include "insights/JsonTextWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace {
bool isPlainAscii(const QString &text)
{
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit < 0x20 || unit > 0x7e || unit == u'"' || unit == u'\\')
            return false;
    }
    return true;
}
}

// For {"a":1,"b":2} the first key clears the level's flag, the value 1 only uses up m_afterKey,
// and the second key adds the comma.
void JsonTextWriter::separate()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_firstInLevel.isEmpty())
        return;
    if (m_firstInLevel.last())
        m_firstInLevel.last() = false;
    else
        m_json.append(',');
}

void JsonTextWriter::beginObject()
{
    separate();
    m_json.append('{');
    m_firstInLevel.append(true);
}

void JsonTextWriter::endObject()
{
    m_json.append('}');
    m_firstInLevel.removeLast();
}

void JsonTextWriter::beginArray()
{
    separate();
    m_json.append('[');
    m_firstInLevel.append(true);
}

void JsonTextWriter::endArray()
{
    m_json.append(']');
    m_firstInLevel.removeLast();
}

void JsonTextWriter::key(QLatin1String name)
{
    separate();
    // The name is written without escaping, so it must not contain quotes, backslashes or control
    // characters.
    m_json.append('"').append(name.data(), name.size()).append("\":");
    m_afterKey = true;
}

void JsonTextWriter::value(double number)
{
    separate();
    // QJsonDocument writes infinities and NaN as null.
    if (std::isfinite(number))
        m_json.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
    else
        m_json.append("null");
}

void JsonTextWriter::value(int number)
{
    separate();
    m_json.append(QByteArray::number(number));
}

void JsonTextWriter::value(bool flag)
{
    separate();
    m_json.append(flag ? "true" : "false");
}

void JsonTextWriter::value(const QString &text)
{
    if (isPlainAscii(text)) {
        separate();
        m_json.append('"').append(text.toLatin1()).append('"');
        return;
    }
    // Anything to escape or encode goes through Qt's own writer.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Cuts off the brackets of the helper array, leaving just the quoted and escaped text.
    encoded(array.mid(1, array.size() - 2));
}

void JsonTextWriter::encoded(const QByteArray &json)
{
    separate();
    m_json.append(json);
}
