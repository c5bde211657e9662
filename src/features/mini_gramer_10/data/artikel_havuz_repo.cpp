/*
 * Fetches the drill's noun pool over an RPC and turns the JSON rows into NounHavuzKaydi values.
 * isimleriGetir checks for a session, finds the backend through client() and hands the reply to
 * satirlardan, which filters and converts row by row. The helpers below satirlardan and client()
 * report trouble by throwing; isimleriGetir is the one place that catches, so its callers see a
 * failure as an empty list.
 */
#include "features/mini_gramer_10/data/artikel_havuz_repo.h"

#include "core/services/app_services.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A missing key, a null or a number reads as an empty string, so callers test for emptiness and
// never for the JSON type.
QString artikelSatirMetni(const QJsonObject &satir, const QString &sutun)
{
    const QJsonValue v = satir.value(sutun);
    return v.isString() ? v.toString() : QString();
}

// Trims before comparing, so " - " counts as no form just like "-", while " Hunde " comes back as
// "Hunde".
std::optional<QString> artikelSatirBicimi(const QJsonObject &satir, const QString &sutun)
{
    const QString s = artikelSatirMetni(satir, sutun).trimmed();
    if (s.isEmpty() || s == u"-"_s)
        return std::nullopt;
    return s;
}

} // namespace

ArtikelHavuzRepo::ArtikelHavuzRepo(BackendClient *client)
    : m_client(client)
{
}

BackendClient *ArtikelHavuzRepo::client() const
{
    // Looked up on each call: m_client is a QPointer, so a client that has been destroyed reads as
    // null and the application's backend takes its place.
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

QList<NounHavuzKaydi> ArtikelHavuzRepo::satirlardan(const QJsonValue &sonuc)
{
    QList<NounHavuzKaydi> isimler;
    if (!sonuc.isArray())
        return isimler;
    for (const QJsonValue &oge : sonuc.toArray()) {
        // Throwing here gives up the whole result, not just this row; through isimleriGetir a
        // single malformed row leads to an empty pool.
        if (!oge.isObject())
            throw std::runtime_error("a pool row is not a map");
        const QJsonObject satir = oge.toObject();
        // Comes before the id check, so a row of another kind is skipped even if its id is
        // malformed.
        if (artikelSatirMetni(satir, u"tur"_s) != u"NOUN"_s)
            continue;
        const QString kelime = artikelSatirMetni(satir, u"kelime"_s);
        if (kelime.isEmpty())
            continue;
        // The id is checked but not stored. A missing or null id is accepted; the string "12"
        // throws.
        const QJsonValue id = satir.value(u"id"_s);
        if (!id.isUndefined() && !id.isNull() && !id.isDouble())
            throw std::runtime_error("a pool row's id is not a number");
        const QString artikel = artikelSatirMetni(satir, u"artikel"_s);
        if (artikel != u"Der"_s && artikel != u"Die"_s && artikel != u"Das"_s) {
            // Its gender is unknown: asking it as a neuter noun would teach a wrong form.
            qDebug().noquote() << u"[MiniGramer10] artikelsiz isim atlandı: "_s + kelime;
            continue;
        }
        NounHavuzKaydi isim;
        isim.kelime = kelime;
        isim.artikel = artikel;
        isim.plural = artikelSatirBicimi(satir, u"plural"_s);
        isim.genitiv = artikelSatirBicimi(satir, u"genitiv"_s);
        isim.anlam = artikelSatirMetni(satir, u"anlam"_s);
        isimler.append(isim);
    }
    return isimler;
}

// dil is taken by value so that the coroutine keeps its own copy while it is suspended.
QCoro::Task<QList<NounHavuzKaydi>> ArtikelHavuzRepo::isimleriGetir(QString dil)
{
    try {
        if (!OturumBaglami(m_client, nullptr).kullaniciId())
            throw std::runtime_error("no session");
        // satirlardan drops rows that are not NOUN, so an adjective limit of 0 loses nothing here.
        const QJsonObject params{{u"p_duzey"_s, u"A1"_s},
                                 {u"p_limit_isim"_s, 50},
                                 {u"p_limit_sifat"_s, 0},
                                 {u"p_dil"_s, dil}};
        const QString prosedur = u"mg_sifat_havuzu_getir"_s;
        const QJsonValue sonuc = co_await client()->rpc(prosedur, params);
        co_return satirlardan(sonuc);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[MiniGramer10] isim havuzu alınamadı (RPC yok?): "_s + QString::fromUtf8(e.what());
    }
    co_return QList<NounHavuzKaydi>();
}
