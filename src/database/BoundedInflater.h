#pragma once

#include <QByteArray>

// Unpacks data in Qt's qCompress framing (four bytes of big-endian length, then a
// zlib stream) but never past a limit: qUncompress trusts the stream and would
// grow its buffer until the memory runs out.
class BoundedInflater
{
public:
    // Empty when the data is damaged, unpacks to nothing, or would exceed the limit.
    static QByteArray inflate(const QByteArray &framed, qsizetype limit);
};
