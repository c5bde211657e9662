#pragma once

#include <QString>

/** Throws BackendError (Storage, "InvalidKey") unless \a bucket is a plain bucket id and
 *  \a path a relative object name without empty, "." or ".." segments, backslashes or
 *  control characters: an object name must never reach outside its bucket's folder. */
void checkStorageKey(const QString &bucket, const QString &path);
