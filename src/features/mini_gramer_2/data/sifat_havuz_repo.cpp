/*
 * Fetches the adjective drill's words from the backend and sorts the rows into adjectives and
 * nouns. havuzuGetir checks for a session, calls the procedure and passes its result to
 * satirlardan, which builds the pool row by row. The helpers report bad data or a missing client
 * by throwing, and havuzuGetir turns those exceptions into a logged message and an empty pool, so
 * its callers test for emptiness rather than for errors.
 */
#include "features/mini_gramer_2/data/sifat_havuz_repo.h"

#include "core/services/app_services.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A number is accepted as text too; a missing column, null or any other type gives an empty
// string.
QString metin(const QJsonObject &satir, const QString &sutun)
{
    const QJsonValue v = satir.value(sutun);
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    return {};
}

// Reads an optional word form: a missing column, null, blanks and a lone "-" all mean that the
// noun has no such form.
std::optional<QString> bicim(const QJsonObject &satir, const QString &sutun)
{
    if (!satir.contains(sutun) || satir.value(sutun).isNull())
        return std::nullopt;
    const QString s = metin(satir, sutun).trimmed();
    if (s.isEmpty() || s == u"-"_s)
        return std::nullopt;
    return s;
}

// The id is only checked, not kept; a row without one, or with null, passes.
void idOku(const QJsonObject &satir)
{
    if (satir.contains(u"id"_s) && !satir.value(u"id"_s).isNull() && !satir.value(u"id"_s).isDouble())
        throw std::runtime_error("a pool row's id is not a number");
}

} // namespace

SifatHavuzRepo::SifatHavuzRepo(BackendClient *client)
    : m_client(client)
{
}

BackendClient *SifatHavuzRepo::client() const
{
    // Looked up at each call: the guarded pointer turns null when its client is destroyed, and
    // then the application's is used as well.
    BackendClient *c = m_client ? m_client.data() : appServices().backend.data();
    if (!c)
        throw std::runtime_error("no backend client");
    return c;
}

SifatHavuzu SifatHavuzRepo::satirlardan(const QJsonValue &sonuc)
{
    SifatHavuzu havuz;
    if (!sonuc.isArray())
        return havuz;
    for (const QJsonValue &oge : sonuc.toArray()) {
        if (!oge.isObject())
            throw std::runtime_error("a pool row is not a map");
        const QJsonObject satir = oge.toObject();
        const QString kelime = metin(satir, u"kelime"_s);
        // This comes before the id check, so a row without a word is skipped even when its id
        // would make the whole result fail.
        if (kelime.isEmpty())
            continue;
        const QString anlam = metin(satir, u"anlam"_s);
        idOku(satir);
        if (metin(satir, u"tur"_s) == u"ADJ"_s) {
            SifatHavuzKaydi sifat{kelime, anlam, {}};
            for (const QJsonValue &sinif : satir.value(u"uygun_siniflar"_s).toArray())
                if (sinif.isString())
                    sifat.siniflar.append(sinif.toString());
            havuz.sifatlar.append(sifat);
            continue;
        }
        const QString artikel = metin(satir, u"artikel"_s);
        NounHavuzKaydi isim;
        isim.kelime = kelime;
        // The comparison is exact: whatever is not "Der" or "Die", an empty article included,
        // becomes "Das".
        isim.artikel = artikel == u"Der"_s || artikel == u"Die"_s ? artikel : u"Das"_s;
        isim.plural = bicim(satir, u"plural"_s);
        isim.genitiv = bicim(satir, u"genitiv"_s);
        isim.anlam = anlam;
        isim.sinif = metin(satir, u"sinif"_s);
        havuz.isimler.append(isim);
    }
    return havuz;
}

QCoro::Task<SifatHavuzu> SifatHavuzRepo::havuzuGetir(QString dil)
{
    try {
        // The pool is read by a session (a guest's too); without one there is nothing to ask.
        if (!OturumBaglami(m_client, nullptr).kullaniciId())
            throw std::runtime_error("no session");
        const QJsonObject params{{u"p_duzey"_s, u"A1"_s},
                                 {u"p_limit_isim"_s, 50},
                                 {u"p_limit_sifat"_s, 50},
                                 {u"p_dil"_s, dil}};
        const QJsonValue sonuc = co_await client()->rpc(u"mg_sifat_havuzu_getir"_s, params);
        co_return satirlardan(sonuc);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[MiniGramer2] sıfat havuzu alınamadı (RPC yok?): "_s + QString::fromUtf8(e.what());
    }
    co_return SifatHavuzu();
}
