/*
 * Turns a path into a signed link by asking the backend, and reduces failures to one exception
 * type with a short code. The path is checked first, then the session, and only then is the
 * procedure called. Failures of the later steps are gathered as text, from which the code is
 * picked.
 */
#include "shared/data/repositories/media_repository.h"

#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>
#include <exception>

MediaRepository::MediaRepository(BackendClient *client)
    : m_client(client)
{
}

// The order of the list decides when a text contains several codes. The text "not_authenticated:
// no user is signed in" gives the first code, and "no backend client" matches none and gives
// "network".
QString MediaRepository::codeForError(const QString &errorText)
{
    for (const char *code : {"not_authenticated", "no_access", "invalid_path", "config_missing"}) {
        if (errorText.contains(QLatin1String(code)))
            return QString::fromLatin1(code);
    }
    return QStringLiteral("network");
}

QCoro::Task<QString> MediaRepository::signedUrl(QString pathOrUrl) const
{
    const QString path = m_cdn.normalizePath(pathOrUrl);
    // Both path checks stand before the try block, so their exceptions leave directly, without the
    // log line or the added prefix.
    if (!path.startsWith(QLatin1String(CdnMediaService::kPremiumFolder)))
        throw MediaAccessException(QStringLiteral("invalid_path"), QStringLiteral("Path /premium/ ile başlamalıdır"));
    if (!CdnMediaService::isSignablePath(path))
        throw MediaAccessException(QStringLiteral("invalid_path"), QStringLiteral("Geçersiz dosya yolu: ") + path);

    QPointer<BackendClient> client = m_client;
    QString failure;
    try {
        if (!client)
            throw std::runtime_error("no backend client");
        // Without a session the procedure is not even open to the caller (the
        // backend answers "permission denied"): say what is missing instead.
        if (!client->auth() || !client->auth()->currentSession())
            throw std::runtime_error("not_authenticated: no user is signed in");
        const QJsonObject params{{QStringLiteral("p_path"), path}, {QStringLiteral("p_ttl"), kLinkLifetimeSeconds}};
        const QJsonValue answer = co_await client->rpc(QStringLiteral("get_cdn_signed_url"), params);
        const QString link = answer.isString() ? answer.toString() : answer.toVariant().toString();
        // A null answer also ends here, since it converts to an empty text.
        if (link.isEmpty())
            throw MediaAccessException(QStringLiteral("network"), QStringLiteral("Boş yanıt"));
        co_return link;
    } catch (const MediaAccessException &) {
        // Already has its code and message; the general handler below would wrap it a second time.
        throw;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    qDebug().noquote() << QStringLiteral("[MediaRepository] signedUrl(") + path + QStringLiteral(") hata: ") + failure;
    throw MediaAccessException(codeForError(failure), QStringLiteral("İmzalı URL alınamadı: ") + failure);
}
