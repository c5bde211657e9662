/*
 * Wraps QDir's temporary path and the string literal macro QUILLAVAR_VERSION.
 */
#include "platform/system/system_info.h"

#include <QDir>

namespace system_info {

QString temporaryDirectory()
{
    return QDir::tempPath();
}

QString applicationVersion()
{
    return QStringLiteral(QUILLAVAR_VERSION);
}

} // namespace system_info
