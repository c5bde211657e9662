/*
 * Provides the one definition behind the lcContent declaration its users share.
 */
#include "core/utils/content_log.h"

Q_LOGGING_CATEGORY(lcContent, "quillavar.content")
