#include "shared/data/repositories/odev_repository.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/query_builder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::StringLiterals;

OdevRepository::OdevRepository(BackendClient *client)
    : m_client(client)
{
}

BackendClient *OdevRepository::client() const
{
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QCoro::Task<OdevIlerleme> OdevRepository::getIlerleme(QString odevId)
{
    BackendClient *c = client();
    const std::optional<AuthUser> user = c->auth() ? c->auth()->currentUser() : std::nullopt;
    if (!user)
        throw std::runtime_error("no user is signed in");
    const QJsonArray rows = co_await c->from(u"hausaufgabe_abgabe"_s)
                                .select(u"status, fragen_geloest"_s)
                                .eq(u"hausaufgabe_id"_s, odevId)
                                .eq(u"schueler_id"_s, user->id)
                                .limit(1)
                                .execute();
    OdevIlerleme ilerleme;
    if (rows.isEmpty())
        co_return ilerleme;
    const QJsonObject row = rows.first().toObject();
    ilerleme.status = row.value(u"status"_s).toString(u"offen"_s);
    ilerleme.fragenGeloest = row.value(u"fragen_geloest"_s).toInt();
    co_return ilerleme;
}

QCoro::Task<void> OdevRepository::upsertFortschritt(QString odevId, int fragenGeloest)
{
    QJsonObject params{{u"p_hausaufgabe_id"_s, odevId}, {u"p_fragen_geloest"_s, fragenGeloest}};
    co_await client()->rpc(u"hausaufgabe_fortschritt_yaz"_s, params);
}

QCoro::Task<void> OdevRepository::markErledigt(QString odevId, int fragenGeloest)
{
    QJsonObject params{{u"p_hausaufgabe_id"_s, odevId}, {u"p_fragen_geloest"_s, fragenGeloest}};
    co_await client()->rpc(u"hausaufgabe_erledigt_yap"_s, params);
}
