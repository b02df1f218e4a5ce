/*
 * Unpacks length-framed zlib data in steps of at most 64 KiB, checking the caller's limit both
 * against the announced length and against the bytes that really come out.
 */
#include "database/BoundedInflater.h"

#include <QtEndian>

#include <zlib.h>

namespace {
constexpr qsizetype chunkBytes = 1 << 16;
}

QByteArray BoundedInflater::inflate(const QByteArray &framed, qsizetype limit)
{
    if (framed.size() <= 4)
        return QByteArray();
    const quint32 announced = qFromBigEndian<quint32>(framed.constData());
    // The announced length is refused before reserve() asks for that much memory.
    if (qsizetype(announced) > limit)
        return QByteArray();
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(framed.constData() + 4));
    stream.avail_in = uInt(framed.size() - 4);
    QByteArray output;
    output.reserve(qsizetype(announced));
    int result = Z_OK;
    while (result == Z_OK) {
        // The extra byte exposes oversized data: with a limit of 100 and 100 bytes written, room
        // is 1, so a 101st byte fails the size check below, while a stream of exactly 100 can
        // still reach its end.
        const qsizetype room = qMin(chunkBytes, limit - output.size() + 1);
        if (room <= 0)
            break;
        const qsizetype before = output.size();
        output.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef *>(output.data() + before);
        stream.avail_out = uInt(room);
        result = ::inflate(&stream, Z_NO_FLUSH);
        output.resize(before + room - qsizetype(stream.avail_out));
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END || output.size() > limit)
        return QByteArray();
    return output;
}
