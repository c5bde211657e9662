/*
 * Calls a drill's pool procedure and supplies the failure handling for it. The getir template
 * awaits cagir, whose exceptions end in hataYaz and an empty list. Since hataYaz reads a member
 * after the wait, the repository must live until the read is done.
 */
#include "shared/data/repositories/mg_havuz_repo.h"

#include "core/services/app_services.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QDebug>
#include <stdexcept>

using namespace Qt::StringLiterals;

MgHavuzRepo::MgHavuzRepo(BackendClient *client, QString prosedur, QString hataMetni)
    : m_client(client)
    , m_prosedur(std::move(prosedur))
    , m_hataMetni(std::move(hataMetni))
{
}

QJsonObject MgHavuzRepo::duzeyParametreleri(const QString &dil, const QString &duzey, int limit)
{
    return {{u"p_duzey"_s, duzey}, {u"p_limit"_s, limit}, {u"p_dil"_s, dil}};
}

BackendClient *MgHavuzRepo::client() const
{
    // The pointer is also null once the given client has been destroyed, so the application's
    // backend is used then too.
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QCoro::Task<QJsonValue> MgHavuzRepo::cagir(QJsonObject parametreler)
{
    if (!OturumBaglami(m_client, nullptr).kullaniciId())
        throw std::runtime_error("no session");
    const QJsonValue sonuc = co_await client()->rpc(m_prosedur, parametreler);
    co_return sonuc;
}

void MgHavuzRepo::hataYaz(const std::exception &e) const
{
    qDebug().noquote() << m_hataMetni + QString::fromUtf8(e.what());
}
