/*
 * Calls the administrators' procedures on the backend and turns their JSON results into typed
 * records. Each call picks its client through client(), awaits the rpc and checks the shape of the
 * result with dizi or nesne before a fromJson reads the fields. A wrong shape is thrown as an
 * exception, whereas most unusable fields fall back to none, "" or a default. The repository
 * caches no results.
 */
#include "features/admin/data/admin_users_repository.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QJsonArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> secmeliMetin(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

QString metinAlani(const QJsonObject &json, const QString &key)
{
    return secmeliMetin(json, key).value_or(QString());
}

/** The array \a key of a result object; a missing or null array is empty. */
QJsonArray dizi(const QJsonValue &sonuc, const QString &key)
{
    // A result that is no object is an error, unlike a missing list in an object, so a malformed
    // answer is not mistaken for an empty list.
    if (!sonuc.isObject())
        throw std::runtime_error("the result is no object");
    const QJsonValue v = sonuc.toObject().value(key);
    if (v.isNull() || v.isUndefined())
        return {};
    if (!v.isArray())
        throw std::runtime_error("the result's list is no array");
    return v.toArray();
}

QJsonObject nesne(const QJsonValue &v)
{
    if (!v.isObject())
        throw std::runtime_error("an element of the result is no object");
    return v.toObject();
}

} // namespace

std::optional<QDateTime> AdminKullanici::_tarih(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    const QString text = value.isString() ? value.toString() : value.toVariant().toString();
    // The form with milliseconds is tried first, then the plain ISO form.
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    // A text with neither offset nor "Z" parses as local time and stays so, since its zone is
    // unknown. "2025-03-05T09:05:00+03:00" becomes 06:05 UTC.
    if (t.timeSpec() != Qt::LocalTime)
        t = t.toUTC();
    return t;
}

AdminKullanici AdminKullanici::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(u"id"_s);
    // The id is the only field that must be there, because the role change and the history address
    // the account by it.
    if (!id.isString())
        throw std::runtime_error("a user without an id");
    AdminKullanici k;
    k.id = id.toString();
    k.email = secmeliMetin(json, u"email"_s);
    k.fullName = secmeliMetin(json, u"full_name"_s);
    const QJsonValue rol = json.value(u"app_role"_s);
    // A missing or non-text role is read as "user", so a damaged field never shows an account as
    // an administrator.
    k.appRole = rol.isString() ? rol.toString() : u"user"_s;
    k.createdAt = _tarih(json.value(u"created_at"_s));
    return k;
}

RolGecmisiKaydi RolGecmisiKaydi::fromJson(const QJsonObject &json)
{
    RolGecmisiKaydi r;
    r.adminEmail = metinAlani(json, u"admin_email"_s);
    r.eskiRol = metinAlani(json, u"eski_rol"_s);
    r.yeniRol = metinAlani(json, u"yeni_rol"_s);
    r.createdAt = AdminKullanici::_tarih(json.value(u"created_at"_s));
    return r;
}

AdminUsersRepository::AdminUsersRepository(BackendClient *client)
    : m_client(client)
{
}

BackendClient *AdminUsersRepository::client() const
{
    // Looked up anew on each call, so a repository built without a client uses whatever backend
    // the application holds at that moment.
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

bool AdminUsersRepository::oturumVar() const
{
    // Chooses the client as client() does but answers false when there is none, so callers can ask
    // without catching an exception.
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    return c && c->auth() && c->auth()->currentUser().has_value();
}

QJsonValue AdminUsersRepository::aramaParametresi(const QString &arama)
{
    const QString t = arama.trimmed();
    return t.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(t);
}

QCoro::Task<QList<AdminKullanici>> AdminUsersRepository::kullanicilariGetir(QString arama)
{
    // A blank search still sends "p_arama", with the value null.
    const QJsonObject params{{u"p_arama"_s, aramaParametresi(arama)}};
    const QString ad = u"admin_list_users"_s;
    // An exception from client() is raised inside the coroutine, so the caller meets it when
    // awaiting the task, just like a failure of the rpc.
    const QJsonValue sonuc = co_await client()->rpc(ad, params);
    QList<AdminKullanici> liste;
    // One malformed element fails the whole call; no partial list is returned.
    for (const QJsonValue &v : dizi(sonuc, u"kullanicilar"_s))
        liste.append(AdminKullanici::fromJson(nesne(v)));
    co_return liste;
}

QCoro::Task<QList<RolGecmisiKaydi>> AdminUsersRepository::rolGecmisi(QString hedefId)
{
    const QJsonObject params{{u"p_hedef_id"_s, hedefId}};
    const QString ad = u"admin_get_rol_gecmisi"_s;
    const QJsonValue sonuc = co_await client()->rpc(ad, params);
    QList<RolGecmisiKaydi> liste;
    for (const QJsonValue &v : dizi(sonuc, u"gecmis"_s))
        liste.append(RolGecmisiKaydi::fromJson(nesne(v)));
    co_return liste;
}

QCoro::Task<AdminKullanici> AdminUsersRepository::rolDegistir(QString hedefId, QString yeniRol)
{
    const QJsonObject params{{u"p_hedef_id"_s, hedefId}, {u"p_yeni_rol"_s, yeniRol}};
    const QString ad = u"admin_rol_degistir"_s;
    const QJsonValue sonuc = co_await client()->rpc(ad, params);
    // Here the result is the account object itself, not an object that wraps a list.
    co_return AdminKullanici::fromJson(nesne(sonuc));
}
