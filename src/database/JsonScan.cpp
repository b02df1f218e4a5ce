/*
 * Moves a caller's position over white space, strings and whole values of JSON text, keeping no
 * state of its own. On success the position stands right behind the part; after a failure it may
 * have moved, so it should not be used further.
 */
#include "database/JsonScan.h"

namespace {
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
}

void JsonScan::skipSpace(const QByteArray &json, qsizetype &position)
{
    while (position < json.size() && isSpace(json.at(position)))
        ++position;
}

bool JsonScan::skipString(const QByteArray &json, qsizetype &position)
{
    if (position >= json.size() || json.at(position) != '"')
        return false;
    for (++position; position < json.size(); ++position) {
        const char c = json.at(position);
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
bool JsonScan::skipValue(const QByteArray &json, qsizetype &position)
{
    const qsizetype begin = position;
    if (position < json.size() && json.at(position) == '"')
        return skipString(json, position);
    int depth = 0;
    while (position < json.size()) {
        const char c = json.at(position);
        if (c == '"') {
            // Brackets inside a string must not be counted: from the start of [1,"]"],2 the
            // position ends at 7, on the comma behind the array.
            if (!skipString(json, position))
                return false;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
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
    // Nothing passed means no value, as when a comma stands at the position; a depth above 0 means
    // the text ended inside brackets.
    return depth == 0 && position > begin;
}

bool JsonScan::isPlainKey(const char *begin, qsizetype size)
{
    // An empty key passes, as there is no byte to refuse.
    for (qsizetype i = 0; i < size; ++i) {
        if (begin[i] < 0x20 || begin[i] > 0x7e || begin[i] == '\\')
            return false;
    }
    return true;
}
