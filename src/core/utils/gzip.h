#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace gzip {

/**
 * The decompressed bytes of the gzip data \a data (one or more members), or
 * none when it is not gzip, is truncated or fails its checksum; \a error then
 * says why.
 */
std::optional<QByteArray> decompress(const QByteArray &data, QString *error = nullptr);

/** \a data as one gzip member (for tests and tools). */
QByteArray compress(const QByteArray &data);

} // namespace gzip
