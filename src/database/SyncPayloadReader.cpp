/*
 * Inflates a packed JSON object piece by piece and walks its text as it appears, passing members
 * and batches of rows to the visitor's callbacks. Every scanning method works on the shared
 * m_piece and m_position and calls fill when the piece is used up, so a key or value may span
 * pieces. A syntax or stream error sets m_damaged through fail, while a visitor's refusal returns
 * false without setting it, which lets the caller tell the two apart. A reader serves one read,
 * because begin opens the zlib stream and nothing rewinds it.
 */
#include "database/SyncPayloadReader.h"

#include "database/JsonMembers.h"

#include <QJsonValue>
#include <QSet>
#include <QtEndian>

namespace {
constexpr qsizetype pieceBytes = 1 << 16;
// Rows are handed on in batches of about this much text: one parse each, little memory.
constexpr qsizetype batchBytes = 1 << 16;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isPlainKey(const QByteArray &quoted)
{
    for (qsizetype i = 1; i + 1 < quoted.size(); ++i) {
        // Bytes outside ASCII are caught whether char is signed or not: as negative numbers by the
        // first test, or as values above 0x7e by the second.
        if (quoted.at(i) < 0x20 || quoted.at(i) > 0x7e || quoted.at(i) == '\\')
            return false;
    }
    return true;
}
}

SyncPayloadReader::SyncPayloadReader(const QByteArray &packed, qsizetype limit) : m_packed(packed), m_limit(limit) { }

SyncPayloadReader::~SyncPayloadReader()
{
    if (m_open)
        inflateEnd(&m_stream);
}

bool SyncPayloadReader::fail()
{
    m_damaged = true;
    return false;
}

// As qUncompress reads it: four bytes of big-endian length, then a zlib stream.
bool SyncPayloadReader::begin()
{
    // The length in the header only allows an early refusal; fill counts the bytes that really
    // come out and holds them to the same limit.
    if (m_packed.size() <= 4 || qsizetype(qFromBigEndian<quint32>(m_packed.constData())) > m_limit)
        return fail();
    if (inflateInit(&m_stream) != Z_OK)
        return fail();
    m_open = true;
    m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_packed.constData() + 4));
    m_stream.avail_in = uInt(m_packed.size() - 4);
    return true;
}

// The next piece of text; false at its end or on a damaged stream.
bool SyncPayloadReader::fill()
{
    if (m_ended || m_damaged)
        return false;
    m_piece.resize(pieceBytes);
    m_stream.next_out = reinterpret_cast<Bytef *>(m_piece.data());
    m_stream.avail_out = uInt(pieceBytes);
    while (m_stream.avail_out > 0) {
        const int result = ::inflate(&m_stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            m_ended = true;
            break;
        }
        // Input that stops before the stream's end lands here too, since zlib then reports
        // Z_BUF_ERROR once it can make no progress.
        if (result != Z_OK)
            return fail();
    }
    const qsizetype produced = pieceBytes - qsizetype(m_stream.avail_out);
    m_unpacked += produced;
    if (m_unpacked > m_limit)
        return fail();
    m_piece.resize(produced);
    m_position = 0;
    // Nothing is produced only when the stream ended without more text, so the second call returns
    // false at once through m_ended.
    return produced > 0 || fill();
}

bool SyncPayloadReader::peek(char &c)
{
    if (m_position >= m_piece.size() && !fill())
        return false;
    c = m_piece.at(m_position);
    return true;
}

bool SyncPayloadReader::skipSpace(char &next)
{
    while (peek(next)) {
        if (!isSpace(next))
            return true;
        ++m_position;
    }
    return false;
}

// Strings are taken whole and brackets counted, across pieces; Qt checks the value when it is parsed.
bool SyncPayloadReader::readValue(QByteArray *text)
{
    // This state lives outside the loop because a piece may end inside a string, between a
    // backslash and the character it escapes, or within nested brackets.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    bool any = false;
    for (;;) {
        if (m_position >= m_piece.size() && !fill())
            return !m_damaged && depth == 0 && !inString && any;
        const char *data = m_piece.constData();
        const qsizetype size = m_piece.size();
        qsizetype i = m_position;
        bool done = false;
        for (; i < size && !done; ++i) {
            const char c = data[i];
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    inString = false, done = depth == 0;
                continue;
            }
            if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                // A closing bracket at depth 0 belongs to the enclosing object or array and stays
                // unread for the caller, as do a comma or space after a number or word.
                if (depth == 0)
                    break;
                // For {"a":[1]} the depth goes 1, 2, 1, 0, and the value is done at the last
                // brace, which is still taken.
                done = --depth == 0;
            } else if (depth == 0 && (c == ',' || isSpace(c))) {
                break;
            }
            any = true;
        }
        // Copied before the next fill overwrites the piece; with a null text the value is walked
        // over but not kept.
        if (text)
            text->append(data + m_position, i - m_position);
        m_position = i;
        // A finished string or bracket may end exactly at the piece's end, so done is tested as
        // well. A number that reaches the end goes on into the next piece. If no character was
        // taken, as in "a":, the value is missing and the result is false.
        if (done || i < size)
            return any;
    }
}

bool SyncPayloadReader::readKey(QString &key)
{
    char next = 0;
    QByteArray quoted;
    if (!skipSpace(next) || next != '"' || !readValue(&quoted) || quoted.size() < 2 || !quoted.endsWith('"'))
        return fail();
    if (isPlainKey(quoted)) {
        key = QString::fromLatin1(quoted.constData() + 1, quoted.size() - 2);
        return true;
    }
    // Keys with escapes or non-ASCII text go through the parser, so that the callers' duplicate
    // check compares decoded names and not their spelling.
    QJsonValue value;
    if (!JsonMembers::parse(quoted, value) || !value.isString())
        return fail();
    key = value.toString();
    return true;
}

bool SyncPayloadReader::read(const Visitor &visitor)
{
    char next = 0;
    if (!begin() || !skipSpace(next) || next != '{')
        return fail();
    ++m_position;
    if (!skipSpace(next))
        return fail();
    QSet<QString> seen;
    bool closed = next == '}';
    if (closed)
        ++m_position;
    while (!closed) {
        QString name;
        if (!readKey(name) || seen.contains(name) || !skipSpace(next) || next != ':')
            return fail();
        seen.insert(name);
        ++m_position;
        if (!skipSpace(next))
            return fail();
        if (name == QLatin1String("tables") && next == '{') {
            m_sawTables = true;
            if (!readTables(visitor))
                return false;
        } else {
            QByteArray text;
            if (!readValue(&text))
                return fail();
            if (!visitor.member(name, text))
                return false;
        }
        // After a comma the loop needs another key, so a trailing comma as in {"a":1,} fails in
        // readKey.
        if (!skipSpace(next) || (next != ',' && next != '}'))
            return fail();
        ++m_position;
        closed = next == '}';
    }
    // Nothing but space may follow, and the stream must end whole.
    if (skipSpace(next))
        return fail();
    return !m_damaged && m_ended;
}

bool SyncPayloadReader::readTables(const Visitor &visitor)
{
    char next = 0;
    ++m_position;
    if (!skipSpace(next))
        return fail();
    QSet<QString> seen;
    bool closed = next == '}';
    while (!closed) {
        QString table;
        if (!readKey(table) || seen.contains(table) || !skipSpace(next) || next != ':')
            return fail();
        seen.insert(table);
        ++m_position;
        if (!skipSpace(next))
            return fail();
        if (next == '[') {
            if (!readRows(table, visitor.wantsRows(table), visitor))
                return false;
        } else {
            QByteArray text;
            if (!readValue(&text))
                return fail();
            if (!visitor.otherTable(table, text))
                return false;
        }
        if (!skipSpace(next) || (next != ',' && next != '}'))
            return fail();
        closed = next == '}';
        // The closing brace is left in place here, so that the step after the loop passes it for
        // empty and filled objects alike.
        if (!closed)
            ++m_position;
    }
    ++m_position;
    return true;
}

bool SyncPayloadReader::readRows(const QString &table, bool wanted, const Visitor &visitor)
{
    char next = 0;
    ++m_position;
    if (!skipSpace(next))
        return fail();
    // An empty array never reaches the rows callback.
    if (next == ']') {
        ++m_position;
        return true;
    }
    QByteArray batch;
    if (wanted) {
        batch.reserve(batchBytes + 1024);
        batch.append('[');
    }
    for (;;) {
        // A size of 1 means that only the opening bracket is there, so the first row of a batch
        // gets no comma.
        if (wanted && batch.size() > 1)
            batch.append(',');
        if (!skipSpace(next) || !readValue(wanted ? &batch : nullptr) || !skipSpace(next)
            || (next != ',' && next != ']'))
            return fail();
        ++m_position;
        const bool last = next == ']';
        // The size is tested after a whole row, so a batch may exceed batchBytes by part of its
        // last row: with rows of 30000 bytes it holds 30001, then 60002, then 90003 bytes and goes
        // out with three rows.
        if (wanted && (last || batch.size() >= batchBytes)) {
            batch.append(']');
            if (!visitor.rows(table, batch))
                return false;
            batch.truncate(1);
        }
        if (last)
            return true;
    }
}
