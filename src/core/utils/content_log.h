#pragma once

#include <QLoggingCategory>

// Log category of the content codecs (sentence structure, paradigms, sentence index).
Q_DECLARE_LOGGING_CATEGORY(lcContent)
