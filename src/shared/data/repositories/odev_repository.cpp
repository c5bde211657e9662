/*
 * Reads homework rows and the signed-in user's progress from the backend, and sends progress to
 * the server's procedures. A homework row goes through odevParametreleri, which merges its
 * settings object with its own columns, and then through odevGoreviOku, which builds the task with
 * defaults and bounds. The repository's methods get their client from client(), which throws when
 * there is none, so a missing backend reaches the caller as an exception just as a failed query
 * does.
 */
#include "shared/data/repositories/odev_repository.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/query_builder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

/** A JSON number (or numeric text) truncated to an integer; none for anything else. */
std::optional<qint64> tamSayi(const QJsonValue &v)
{
    // Only a JSON number passes, and it loses its fraction: 12.9 gives 12, while the text "15"
    // gives none and leaves the caller's default in force.
    if (v.isDouble())
        return qint64(v.toDouble());
    return std::nullopt;
}

} // namespace

std::optional<QJsonObject> odevParametreleri(const QJsonObject &satir)
{
    const QJsonValue parametre = satir.value(u"parameter"_s);
    std::optional<QJsonObject> sonuc;
    if (parametre.isObject())
        sonuc = parametre.toObject();
    // value_or starts an empty object when the row has no settings of its own. Settings
    // {"mod":"kriter","hedef_soru":10} with the columns mod "toplam" and hedef_soru 30 end as
    // {"mod":"toplam","hedef_soru":30}.
    if (satir.value(u"mod"_s) == QJsonValue(u"toplam"_s)) {
        sonuc = sonuc.value_or(QJsonObject());
        sonuc->insert(u"mod"_s, u"toplam"_s);
    }
    const QJsonValue hedef = satir.value(u"hedef_soru"_s);
    // A column that was not selected is undefined and an empty one is null. Both are passed over,
    // or a null would replace the target given in the settings.
    if (!hedef.isUndefined() && !hedef.isNull()) {
        sonuc = sonuc.value_or(QJsonObject());
        sonuc->insert(u"hedef_soru"_s, hedef);
    }
    return sonuc;
}

std::optional<OdevGorevi> odevGoreviOku(const QJsonObject &satir)
{
    if (satir.value(u"modul"_s).toString() != u"odev"_s)
        return std::nullopt;
    const QJsonObject parametre = odevParametreleri(satir).value_or(QJsonObject());
    QJsonValue kurs = satir.value(u"kurs"_s);
    // An empty list becomes null here, so the isObject test below gives an empty course name.
    if (kurs.isArray())
        kurs = kurs.toArray().isEmpty() ? QJsonValue() : kurs.toArray().first();
    OdevGorevi g;
    const QJsonValue id = satir.value(u"id"_s);
    g.id = id.isString() ? id.toString() : QString::number(id.toInteger());
    g.titel = satir.value(u"titel"_s).toString();
    g.kursAdi = kurs.isObject() ? kurs.toObject().value(u"name"_s).toString() : QString();
    // The clamp works on 64 bits before the narrowing to int, so a huge number ends at 100 instead
    // of wrapping: 250 gives 100, 0 gives 1 and a missing target 20.
    g.hedefSoru = int(std::clamp<qint64>(tamSayi(parametre.value(u"hedef_soru"_s)).value_or(20), 1, 100));
    g.asamaId = int(tamSayi(parametre.value(u"asama_id"_s)).value_or(1));
    const QString tip = parametre.value(u"soru_tipi"_s).toString();
    // An unknown or missing type falls back to "cloze", so the task holds one of the three known
    // types.
    g.soruTipi = tip == u"uretim"_s || tip == u"karisik"_s ? tip : u"cloze"_s;
    return g;
}

OdevRepository::OdevRepository(BackendClient *client)
    : m_client(client)
{
}

BackendClient *OdevRepository::client() const
{
    // m_client is a QPointer: a client that was passed in and later destroyed reads as null, and
    // the application's backend takes its place.
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QCoro::Task<std::optional<OdevGorevi>> OdevRepository::getOdev(QString odevId)
{
    // Homework ids are UUIDs; any other text names no homework (and is no query's error).
    if (QUuid::fromString(odevId).isNull())
        co_return std::nullopt;
    // The module is the row's "adim_tipi" and the settings its "parametre" with the mode and target
    // columns over it; the course comes embedded through kurs_id.
    const QJsonArray rows = co_await client()->from(u"hausaufgabe"_s)
                                .select(u"id, titel, modul:adim_tipi, faellig_am, kurs_id, kurs:kurs_id(name), "_s
                                        + QLatin1String(kOdevParametreSutunlari))
                                .eq(u"id"_s, odevId)
                                .eq(u"is_active"_s, true)
                                .limit(1)
                                .execute();
    // An unknown id and an inactive homework look the same here: the filters leave no row.
    if (rows.isEmpty())
        co_return std::nullopt;
    co_return odevGoreviOku(rows.first().toObject());
}

QCoro::Task<OdevIlerleme> OdevRepository::getIlerleme(QString odevId)
{
    BackendClient *c = client();
    const std::optional<AuthUser> user = c->auth() ? c->auth()->currentUser() : std::nullopt;
    // Without a user there is no row to filter by, so this throws instead of answering the "offen"
    // default, which would look like real progress.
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
    // The default covers a status that is null or not text; a null count likewise becomes 0
    // through toInt.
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
    // Takes the same parameters as upsertFortschritt; the procedure's name alone decides whether
    // the homework is closed or only its count is reported.
    QJsonObject params{{u"p_hausaufgabe_id"_s, odevId}, {u"p_fragen_geloest"_s, fragenGeloest}};
    co_await client()->rpc(u"hausaufgabe_erledigt_yap"_s, params);
}
