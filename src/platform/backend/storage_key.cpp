/*
 * Checks a bucket name and an object path before they are used in a request, and throws a
 * BackendError with status 400 at the first broken rule.
 */
#include "platform/backend/storage_key.h"

#include "platform/backend/backend_error.h"

#include <QRegularExpression>

void checkStorageKey(const QString &bucket, const QString &path)
{
    static const QRegularExpression bucketPattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    // The first character must be a letter or digit, so "." and ".." fail as bucket names.
    if (!bucketPattern.match(bucket).hasMatch() || bucket.size() > 100) {
        throw BackendError(BackendError::Kind::Storage, QStringLiteral("InvalidBucketName"),
                           QStringLiteral("Bucket name invalid"), 400);
    }
    const auto invalid = [&path]() {
        return BackendError(BackendError::Kind::Storage, QStringLiteral("InvalidKey"),
                            QStringLiteral("Invalid key: %1").arg(path), 400);
    };
    if (path.isEmpty() || path.size() > 1024 || path.startsWith(u'/') || path.contains(u'\\'))
        throw invalid();
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            throw invalid();
    }
    // Splitting keeps empty parts, so "a//b" and "a/" are refused, while "a..b" passes.
    for (const QString &segment : path.split(u'/')) {
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            throw invalid();
    }
}
