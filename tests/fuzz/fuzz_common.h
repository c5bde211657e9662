#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Codecs write debug lines for bad input; the fuzzer runs them millions of times.
inline void silenceLogs()
{
    static const bool done = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return true;
    }();
    (void)done;
}

// Splits the input at its first \a count - 1 NUL bytes into text parts (UTF-8, invalid bytes replaced).
inline QList<QString> parts(const uint8_t *data, size_t size, int count)
{
    QList<QString> out;
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int i = 0; i < count - 1; ++i) {
        const qsizetype nul = bytes.indexOf('\0');
        if (nul < 0)
            break;
        out << QString::fromUtf8(bytes.left(nul));
        bytes = bytes.mid(nul + 1);
    }
    out << QString::fromUtf8(bytes);
    while (out.size() < count)
        out << QString();
    return out;
}

} // namespace fuzz
