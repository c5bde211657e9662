/*
 * Calls the backend procedures for listening and reading practice and turns their answers into
 * records. Each request follows one path: build the parameters, get the client through hlIstemci,
 * await the call, check the outer shape of the answer with nesne or nesneler, then let the
 * record's fromJson read the fields. The services hold no state besides a pointer to the client,
 * which they do not own. Errors are not caught here: a missing client, an answer of the wrong
 * shape or a bad field reaches the caller as an exception.
 */
#include "features/hoeren_lesen/data/services/hoeren_lesen_servisleri.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/storage_client.h"
#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The QPointer turns null when the client is destroyed, so it is checked anew on every call.
// Inside a coroutine the exception reaches the caller when the task is awaited.
BackendClient *hlIstemci(const QPointer<BackendClient> &client)
{
    if (!client)
        throw std::runtime_error("no backend client");
    return client.data();
}

/** The list parameters: the category, and the level only when one is given. */
QJsonObject hlListeParametreleri(int kategoriId, const std::optional<QString> &seviye)
{
    QJsonObject params{{u"p_kategori_id"_s, kategoriId}};
    // Only presence is tested: category 3 without a level sends p_kategori_id alone, while an
    // empty level text would still be sent.
    if (seviye)
        params.insert(u"p_seviye"_s, *seviye);
    return params;
}

} // namespace

namespace hoeren_lesen_cevap {

// A null answer fails as well, unlike a null field inside a record. The procedure's name goes into
// the message to show which call it came from.
QJsonObject nesne(const QJsonValue &cevap, const QString &prosedur)
{
    if (!cevap.isObject())
        throw rpc_row::RowError(prosedur + u": the answer is not an object"_s);
    return cevap.toObject();
}

// Only the outer list is strict: null or an object throws, while single elements that are not
// objects are skipped.
QList<QJsonObject> nesneler(const QJsonValue &cevap, const QString &prosedur)
{
    if (!cevap.isArray())
        throw rpc_row::RowError(prosedur + u": the answer is not a list"_s);
    QList<QJsonObject> out;
    for (const QJsonValue &v : cevap.toArray())
        if (v.isObject())
            out.append(v.toObject());
    return out;
}

// Guests use procedures of their own, told apart by a prefix: "lesen_metin_getir" becomes
// "misafir_lesen_metin_getir". Any other access keeps the plain name.
QString prosedurAdi(const QString &ad, IcerikErisim erisim)
{
    return erisim == IcerikErisim::misafir ? u"misafir_"_s + ad : ad;
}

} // namespace hoeren_lesen_cevap

using namespace hoeren_lesen_cevap;

HoerenCalismaService::HoerenCalismaService(BackendClient *client)
    : m_client(client)
{
}

// The client is used only before the await; afterwards the coroutine works on its own locals. The
// name is kept in one so that the call and the error text cannot differ.
QCoro::Task<HoerenKutuphane> HoerenCalismaService::kutuphaneGetir() const
{
    const QString ad = u"hoeren_kutuphane_getir"_s;
    const QJsonValue cevap = co_await hlIstemci(m_client)->rpc(ad);
    co_return HoerenKutuphane::fromJson(nesne(cevap, ad));
}

QCoro::Task<QList<HoerenListeOgesi>> HoerenCalismaService::listeGetir(int kategoriId, std::optional<QString> seviye) const
{
    const QString ad = u"hoeren_liste_getir"_s;
    const QJsonObject params = hlListeParametreleri(kategoriId, seviye);
    const QJsonValue cevap = co_await hlIstemci(m_client)->rpc(ad, params);
    QList<HoerenListeOgesi> out;
    // One title that cannot be read fails the whole list, since the exception leaves the loop.
    for (const QJsonObject &o : nesneler(cevap, ad))
        out.append(HoerenListeOgesi::fromJson(o));
    co_return out;
}

QCoro::Task<HoerenIcerik> HoerenCalismaService::icerikGetir(int baslikId, QString dil, IcerikErisim erisim) const
{
    const QString ad = prosedurAdi(u"hoeren_icerik_getir"_s, erisim);
    QJsonObject params{{u"p_baslik_id"_s, baslikId}};
    // For "de" the parameter is left out altogether. Title 7 with "tr" sends p_baslik_id 7 and
    // p_dil "tr"; with "de" it sends only the id.
    if (dil != u"de"_s)
        params.insert(u"p_dil"_s, dil);
    const QJsonValue cevap = co_await hlIstemci(m_client)->rpc(ad, params);
    co_return HoerenIcerik::fromJson(nesne(cevap, ad));
}

// Not a coroutine, so a missing client throws directly at the call. The path is tested first,
// which means a content without audio gives none even when there is no client.
std::optional<QString> HoerenCalismaService::sesUrl(const std::optional<QString> &yol) const
{
    if (!yol || yol->isEmpty())
        return std::nullopt;
    return hlIstemci(m_client)->storage().from(QString::fromLatin1(kSesKovasi)).getPublicUrl(*yol);
}

QCoro::Task<void> HoerenCalismaService::ilerlemeYaz(int baslikId, bool tamamlandi, double saniye,
                                                    std::optional<int> quizPuan, std::optional<int> quizToplam) const
{
    QJsonObject params{{u"p_baslik_id"_s, baslikId}, {u"p_son_saniye"_s, saniye}, {u"p_tamamlandi"_s, tamamlandi}};
    // Each quiz figure is sent only when given, so a write of the listening position alone carries
    // no score instead of a score of 0.
    if (quizPuan)
        params.insert(u"p_quiz_puan"_s, *quizPuan);
    if (quizToplam)
        params.insert(u"p_quiz_toplam"_s, *quizToplam);
    co_await hlIstemci(m_client)->rpc(u"hoeren_ilerleme_yaz"_s, params);
}

QCoro::Task<HoerenIstatistik> HoerenCalismaService::istatistikGetir() const
{
    const QString ad = u"hoeren_istatistik_getir"_s;
    const QJsonValue cevap = co_await hlIstemci(m_client)->rpc(ad);
    co_return HoerenIstatistik::fromJson(nesne(cevap, ad));
}

LesenCalismaService::LesenCalismaService(BackendClient *client)
    : m_client(client)
{
}

QCoro::Task<LesenKutuphane> LesenCalismaService::kutuphaneGetir() const
{
    const QString ad = u"lesen_kutuphane_getir"_s;
    const QJsonValue cevap = co_await hlIstemci(m_client)->rpc(ad);
    co_return LesenKutuphane::fromJson(nesne(cevap, ad));
}

QCoro::Task<QList<LesenListeOgesi>> LesenCalismaService::listeGetir(int kategoriId, std::optional<QString> seviye) const
{
    const QString ad = u"lesen_liste_getir"_s;
    const QJsonObject params = hlListeParametreleri(kategoriId, seviye);
    const QJsonValue cevap = co_await hlIstemci(m_client)->rpc(ad, params);
    QList<LesenListeOgesi> out;
    for (const QJsonObject &o : nesneler(cevap, ad))
        out.append(LesenListeOgesi::fromJson(o));
    co_return out;
}

QCoro::Task<LesenMetin> LesenCalismaService::metinGetir(int baslikId, IcerikErisim erisim) const
{
    const QString ad = prosedurAdi(u"lesen_metin_getir"_s, erisim);
    const QJsonObject params{{u"p_baslik_id"_s, baslikId}};
    const QJsonValue cevap = co_await hlIstemci(m_client)->rpc(ad, params);
    co_return LesenMetin::fromJson(nesne(cevap, ad));
}

QCoro::Task<void> LesenCalismaService::quizSonucYaz(int baslikId, int puan, int toplam) const
{
    const QJsonObject params{{u"p_baslik_id"_s, baslikId}, {u"p_puan"_s, puan}, {u"p_toplam"_s, toplam}};
    co_await hlIstemci(m_client)->rpc(u"lesen_quiz_sonuc_yaz"_s, params);
}

// No translation is a normal outcome here: null gives none, whereas an empty text is returned as a
// text. Any other type throws.
QCoro::Task<std::optional<QString>> LesenCalismaService::ceviriGetir(int baslikId, QString dil) const
{
    const QJsonObject params{{u"p_baslik_id"_s, baslikId}, {u"p_dil"_s, dil}};
    const QJsonValue cevap = co_await hlIstemci(m_client)->rpc(u"lesen_ceviri_getir"_s, params);
    if (cevap.isNull() || cevap.isUndefined())
        co_return std::nullopt;
    if (!cevap.isString())
        throw rpc_row::RowError(u"lesen_ceviri_getir: the answer is not a text"_s);
    co_return cevap.toString();
}

QCoro::Task<LesenIstatistik> LesenCalismaService::istatistikGetir() const
{
    const QString ad = u"lesen_istatistik_getir"_s;
    const QJsonValue cevap = co_await hlIstemci(m_client)->rpc(ad);
    co_return LesenIstatistik::fromJson(nesne(cevap, ad));
}
