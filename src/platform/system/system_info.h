#pragma once

#include <QString>

/** Facts about the system and the build: the temporary folder and the application version. */
namespace system_info {

/** The system's temporary folder. */
QString temporaryDirectory();
/** The version of this build, e.g. "0.1.0". */
QString applicationVersion();

} // namespace system_info
