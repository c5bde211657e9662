/*
 * Converts between raw bytes and the gzip format with zlib. Unpacking runs the input through a
 * fixed buffer and appends each chunk to the result, starting anew for each further member, so
 * concatenated members come out as one byte sequence. A failure discards everything unpacked so
 * far. Packing makes a single pass into an output sized beforehand.
 */
#include "core/utils/gzip.h"

#include <zlib.h>

namespace gzip {

std::optional<QByteArray> decompress(const QByteArray &data, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // 18 bytes is the least a member can have: a 10-byte header and an 8-byte trailer. The casts
    // matter because 0x8b would be negative in a signed char.
    if (data.size() < 18 || uchar(data[0]) != 0x1f || uchar(data[1]) != 0x8b)
        return fail(QStringLiteral("not gzip data"));
    z_stream stream{};
    // 16 + MAX_WBITS: gzip wrapper only, with its CRC and length checked at the end.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return fail(QStringLiteral("zlib could not start"));
    QByteArray out;
    char buffer[64 * 1024];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    int rc = Z_OK;
    while (true) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        rc = inflate(&stream, Z_NO_FLUSH);
        // Appended before rc is looked at, because the call that reports the end of a member can
        // also deliver its last bytes.
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        if (rc == Z_STREAM_END) {
            if (stream.avail_in == 0)
                break;
            // Another member follows.
            if (inflateReset(&stream) != Z_OK)
                break;
            continue;
        }
        if (rc != Z_OK) {
            const QString why = stream.msg ? QString::fromUtf8(stream.msg) : QStringLiteral("zlib error %1").arg(rc);
            inflateEnd(&stream);
            return fail(rc == Z_BUF_ERROR ? QStringLiteral("unexpected end of data") : why);
        }
        // Spare output room means inflate held nothing back, so with no input left the member is
        // cut short. A full buffer only calls for another round.
        if (stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            return fail(QStringLiteral("unexpected end of data"));
        }
    }
    inflateEnd(&stream);
    return out;
}

QByteArray compress(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out;
    // deflateBound gives the worst-case size, so one Z_FINISH call has room for the whole member.
    out.resize(qsizetype(deflateBound(&stream, uLong(data.size()))) + 32);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

} // namespace gzip
