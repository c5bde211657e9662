#pragma once

#include <QString>
#include <exception>

/** The text of a caught failure for a log line: its message, or "unknown error" when it has none. */
inline QString hataMetni(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
