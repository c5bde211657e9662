/*
 * Reduces a link or path to a path beginning with "/" and tests it against the protected folder.
 * isPremium() normalises its argument itself, whereas isSignablePath() expects a path that
 * normalizePath() has already treated.
 */
#include "shared/data/services/cdn_media_service.h"

#include <QRegularExpression>

QString CdnMediaService::normalizePath(const QString &pathOrUrl) const
{
    QString path = pathOrUrl.trimmed();
    static const QRegularExpression schemeAndHost(QStringLiteral("^https?://[^/]+"));
    if (path.startsWith(QStringLiteral("http://")) || path.startsWith(QStringLiteral("https://"))) {
        // A link that consists of scheme and host alone leaves an empty text here, which becomes
        // "/" below.
        path.remove(schemeAndHost);
        if (const qsizetype query = path.indexOf(QLatin1Char('?')); query >= 0)
            path.truncate(query);
        if (const qsizetype fragment = path.indexOf(QLatin1Char('#')); fragment >= 0)
            path.truncate(fragment);
    }
    if (path.isEmpty())
        return QStringLiteral("/");
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return path;
}

bool CdnMediaService::isPremium(const QString &pathOrUrl) const
{
    return normalizePath(pathOrUrl).contains(QLatin1String(kPremiumFolder));
}

bool CdnMediaService::isSignablePath(const QString &normalizedPath)
{
    static const QRegularExpression plain(QStringLiteral("^/premium(/[A-Za-z0-9._~+-]+)+$"));
    if (!plain.match(normalizedPath).hasMatch())
        return false;
    const QStringList segments = normalizedPath.split(QLatin1Char('/'));
    // Splitting gives an empty piece and "premium" first, so mid(2) starts below the folder. The
    // pattern allows dots, so "/premium/../a" matches it and is refused only here.
    for (const QString &segment : segments.mid(2)) {
        if (segment == u"." || segment == u"..")
            return false;
    }
    return true;
}
