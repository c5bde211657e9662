#include "platform/backend/pg_url.h"

#include <QUrl>
#include <QUrlQuery>

std::optional<QPair<QString, QString>> simplePgUrlHostAndUser(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return std::nullopt;
    // libpq knows the two designators in lower case only.
    if (!url.startsWith(u"postgresql://") && !url.startsWith(u"postgres://"))
        return std::nullopt;
    // Several hosts, or an escaped socket folder as the host, are libpq's.
    const QString authority = parsed.authority(QUrl::FullyEncoded);
    if (authority.contains(u',') || authority.contains(u'[') || parsed.host(QUrl::FullyEncoded).contains(u'%'))
        return std::nullopt;
    QString host = parsed.host(QUrl::FullyDecoded);
    QString user = parsed.userName(QUrl::FullyDecoded);
    const QUrlQuery query(parsed);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        // libpq takes a parameter given twice from its last mention.
        if (key == u"host")
            host = value;
        else if (key == u"user")
            user = value;
        else if (key == u"service" || key == u"hostaddr")
            return std::nullopt; // they can name a host of their own
    }
    if (host.contains(u','))
        return std::nullopt;
    return QPair<QString, QString>{host, user};
}
