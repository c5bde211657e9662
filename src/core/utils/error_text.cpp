/*
 * Rethrows a captured exception to recover its message, since an exception_ptr cannot be read
 * directly; a null pointer gives empty text.
 */
#include "core/utils/error_text.h"

#include <stdexcept>

QString errorText(const std::exception_ptr &error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
