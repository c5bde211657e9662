#pragma once

#include <QString>
#include <exception>

/** The text of a caught failure, as the log lines write it: what() of an exception, else "unknown error". */
QString errorText(const std::exception_ptr &error);
