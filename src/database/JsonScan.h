#pragma once

#include <QByteArray>

// Steps over the parts of JSON text without parsing them, for readers that
// find where a large member lies before handing it to Qt.
class JsonScan
{
public:
    static void skipSpace(const QByteArray &json, qsizetype &position);
    static bool skipString(const QByteArray &json, qsizetype &position);
    // False when no value stands at the position or its brackets do not close.
    static bool skipValue(const QByteArray &json, qsizetype &position);
    // Printable ASCII without escapes: the key reads the same to Qt and to us.
    static bool isPlainKey(const char *begin, qsizetype size);
};
