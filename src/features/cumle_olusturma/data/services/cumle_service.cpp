/*
 * Fetches sentences over backend RPCs and turns the rows into questions. getYeniSoru draws one row
 * from the member or guest pool, builds its tokens and text, then asks for the translations and
 * the other accepted orders, one call after the other. Failures are logged and become an empty or
 * partial result; the guest limit alone reaches the caller as an exception. karistir works on the
 * tokens without the network. The row draw and the shuffle share one random source, so with a
 * fixed seed the results depend on the order of the calls.
 */
#include "features/cumle_olusturma/data/services/cumle_service.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "shared/domain/rpc_row.h"

#include <QDebug>
#include <QJsonDocument>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void servisLogu(const QString &text)
{
    qDebug().noquote() << u"[CumleService] "_s + text;
}

QJsonArray listeJson(const QStringList &items)
{
    return QJsonArray::fromStringList(items);
}

// A QSet has no dependable iteration order; sorting makes equal filters produce equal arguments.
QStringList siraliListe(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list;
}

bool misafirLimitiMi(const BackendError &e)
{
    // Both the code and the message must match. A PT429 with another message is handled like an
    // ordinary backend error.
    return e.code() == u"PT429"_s && e.message().contains(u"misafir_cumle_limiti"_s);
}

} // namespace

MisafirLimitHatasi::MisafirLimitHatasi()
    : std::runtime_error("misafir_cumle_limiti")
{
}

// m_varsayilan records whether a client was passed in, because a null m_client alone cannot tell
// "none given" from "given and destroyed since". The same seed repeats the same sequence of draws.
CumleService::CumleService(BackendClient *client, std::optional<quint32> seed)
    : m_client(client)
    , m_varsayilan(client == nullptr)
    , m_rastgele(seed ? QRandomGenerator(*seed) : QRandomGenerator(QRandomGenerator::global()->generate()))
{
}

BackendClient *CumleService::client() const
{
    // Without an injected client the app's client is looked up on each call, so a later
    // replacement is picked up. An injected client that has been destroyed gives null and does not
    // fall back to the app's.
    return m_varsayilan ? appServices().backend.data() : m_client.data();
}

QJsonObject CumleService::havuzParametreleri(const QStringList &seviyeler, const QList<qint64> &haricIdler,
                                             const CumleFiltresi &filtre)
{
    QJsonArray haric;
    for (qint64 id : haricIdler)
        haric.append(id);
    // The word bounds are always sent, as JSON null when missing. Five rows are requested, and
    // getYeniSoru picks one of those returned.
    QJsonObject params{
        {u"p_duzeyler"_s, listeJson(seviyeler)},
        {u"p_kelime_min"_s, filtre.kelimeMin ? QJsonValue(*filtre.kelimeMin) : QJsonValue(QJsonValue::Null)},
        {u"p_kelime_max"_s, filtre.kelimeMax ? QJsonValue(*filtre.kelimeMax) : QJsonValue(QJsonValue::Null)},
        {u"p_adet"_s, 5},
        {u"p_exclude_ids"_s, haric},
    };
    // From here on an empty filter leaves its argument out entirely, unlike the bounds above,
    // which are sent as null.
    if (!filtre.strukturler.isEmpty())
        params.insert(u"p_strukturler"_s, listeJson(filtre.strukturler));
    if (!filtre.tempuslar.isEmpty())
        params.insert(u"p_tempuslar"_s, listeJson(filtre.tempuslar));
    if (!filtre.extrasBlacklist.isEmpty())
        params.insert(u"p_extras_blacklist"_s, listeJson(siraliListe(filtre.extrasBlacklist)));
    if (!filtre.yapilarBlacklist.isEmpty())
        params.insert(u"p_yapilar_blacklist"_s, listeJson(siraliListe(filtre.yapilarBlacklist)));
    return params;
}

QList<KelimeToken> CumleService::_tokenlariOlustur(const QJsonArray &yapi)
{
    QList<KelimeToken> out;
    for (qsizetype i = 0; i < yapi.size(); ++i) {
        const QJsonArray token = yapi.at(i).toArray();
        // A skipped entry still uses up its index: with three entries and an empty second one, the
        // tokens get 0 and 2. An entry that is not an array reads as empty and is skipped as well.
        if (token.isEmpty())
            continue;
        // One bad surface rejects the whole sentence: getYeniSoru catches the error, logs it and
        // returns nullopt.
        if (!token.at(0).isString())
            throw rpc_row::RowError(u"token %1: the surface is not a text"_s.arg(i));
        const QString metin = token.at(0).toString();
        out.append(KelimeToken::yeni(metin, int(i), cumleNoktalamaMi(metin)));
    }
    return out;
}

// The arguments are taken by value because the coroutine suspends at its RPC calls, and references
// to the caller's temporaries could dangle by then.
QCoro::Task<std::optional<CumleSorusu>> CumleService::getYeniSoru(QStringList seviyeler, QString dil,
                                                                  QList<qint64> haricIdler, bool misafir,
                                                                  CumleFiltresi filtre)
{
    try {
        BackendClient *backend = client();
        if (!backend)
            throw std::runtime_error("no backend client");
        QJsonValue result;
        if (misafir) {
            QJsonArray haric;
            for (qint64 id : haricIdler)
                haric.append(id);
            QJsonObject params;
            params.insert(u"p_exclude_ids"_s, haric);
            try {
                result = co_await backend->rpc(u"misafir_cumle_siradaki"_s, params);
            } catch (const BackendError &e) {
                // Only the used-up allowance is translated into its own exception type. Other
                // backend errors are rethrown and end in the outer handler as nullopt.
                if (misafirLimitiMi(e))
                    throw MisafirLimitHatasi();
                throw;
            }
        } else {
            result = co_await backend->rpc(u"get_cumle_pool"_s, havuzParametreleri(seviyeler, haricIdler, filtre));
        }
        const QJsonArray rows = result.toArray();
        // A result that is not an array turns into an empty one, so it also ends here as "no
        // question".
        if (rows.isEmpty())
            co_return std::nullopt;
        const QJsonObject row = rows.at(int(m_rastgele.bounded(int(rows.size())))).toObject();
        CumleSorusu soru;
        soru.id = rpc_row::requiredInt(row, u"id"_s);
        soru.duzey = rpc_row::optionalText(row, u"Duzey"_s).value_or(QString());
        soru.struktur = rpc_row::optionalText(row, u"struktur"_s).value_or(QString());

        QJsonArray yapi;
        const QJsonValue raw = row.value(u"CumleYapi"_s);
        // The token list may arrive as a JSON array or as a text holding one, so both forms are
        // accepted; any other type gives no question.
        if (raw.isString()) {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(raw.toString().toUtf8(), &error);
            if (error.error != QJsonParseError::NoError) {
                servisLogu(u"CumleYapi parse hata: "_s + error.errorString());
                co_return std::nullopt;
            }
            if (!doc.isArray())
                co_return std::nullopt;
            yapi = doc.array();
        } else if (raw.isArray()) {
            yapi = raw.toArray();
        } else {
            co_return std::nullopt;
        }
        if (yapi.isEmpty())
            co_return std::nullopt;
        QList<KelimeToken> tokenlar = _tokenlariOlustur(yapi);
        // Punctuation does not count here. One word with a full stop has nothing to put in order,
        // so at least two words are required.
        if (std::count_if(tokenlar.cbegin(), tokenlar.cend(), [](const KelimeToken &t) { return !t.noktalama; }) < 2)
            co_return std::nullopt;
        std::stable_sort(tokenlar.begin(), tokenlar.end(),
                         [](const KelimeToken &a, const KelimeToken &b) { return a.sira < b.sira; });
        soru.tokenlar = tokenlar;
        soru.almancaCumle = CumleSorusu::_birlestir(tokenlar);
        // This call and the next handle their own failures and return an empty list, so the
        // question is still delivered without translations or further orders.
        soru.ceviriler = co_await getCeviriler(soru.id, dil);
        // The size passed on includes punctuation tokens, unlike the word count checked above.
        soru.digerSiralar = co_await getDigerSiralar(soru.id, int(tokenlar.size()));
        co_return soru;
    } catch (const MisafirLimitHatasi &) {
        // This handler must stand before the catch-all, which would otherwise turn the guest limit
        // into a plain nullopt.
        throw;
    } catch (...) {
        servisLogu(u"getYeniSoru hata: "_s + errorText(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<QList<CumleCevirisi>> CumleService::getCeviriler(qint64 id, QString dil)
{
    QList<CumleCevirisi> out;
    try {
        BackendClient *backend = client();
        if (!backend)
            throw std::runtime_error("no backend client");
        // The server looks the language up in its fixed list of translation tables.
        QJsonObject params;
        params.insert(u"p_sid"_s, id);
        params.insert(u"p_dil"_s, dil);
        const QJsonValue result = co_await backend->rpc(u"kelimeogrenme_ceviri_getir"_s, params);
        for (const QJsonValue &row : result.toArray()) {
            const CumleCevirisi ceviri = CumleCevirisi::fromMap(row.toObject());
            // A row without a translated text is dropped; the rest keep the order in which the
            // server sent them.
            if (!ceviri.translate.isEmpty())
                out.append(ceviri);
        }
    } catch (...) {
        servisLogu(u"getCeviriler hata: "_s + errorText(std::current_exception()));
        // Rows read before the failure are discarded, so the caller does not mistake a part of the
        // list for the whole.
        out.clear();
    }
    co_return out;
}

QCoro::Task<QList<CumleSiralamasi>> CumleService::getDigerSiralar(qint64 id, int tokenSayisi)
{
    QList<CumleSiralamasi> out;
    try {
        BackendClient *backend = client();
        if (!backend)
            throw std::runtime_error("no backend client");
        QJsonObject params;
        params.insert(u"p_sid"_s, id);
        const QJsonValue result = co_await backend->rpc(u"cumle_siralamalari_getir"_s, params);
        for (const QJsonValue &row : result.toArray()) {
            try {
                out.append(CumleSiralamasi::fromMap(row.toObject(), tokenSayisi));
            } catch (const rpc_row::RowError &e) {
                // An order that does not fit the sentence is left out; the others still count.
                servisLogu(u"getDigerSiralar: sentence %1: "_s.arg(id) + QString::fromUtf8(e.what()));
            }
        }
    } catch (...) {
        // Without the other orders the stored one alone is accepted.
        servisLogu(u"getDigerSiralar hata: "_s + errorText(std::current_exception()));
        // Also discards orders already read. A row that merely does not fit is handled inside the
        // loop and does not lead here.
        out.clear();
    }
    co_return out;
}

QList<KelimeToken> CumleService::karistir(const QList<KelimeToken> &tokenlar)
{
    QList<KelimeToken> out;
    for (const KelimeToken &t : tokenlar) {
        if (!t.noktalama)
            out.append(t);
    }
    // The solution is rebuilt from sira, so the tokens may be passed in any order.
    QList<KelimeToken> cozum = out;
    std::stable_sort(cozum.begin(), cozum.end(), [](const KelimeToken &a, const KelimeToken &b) { return a.sira < b.sira; });
    const auto metinler = [](const QList<KelimeToken> &list) {
        QStringList m;
        for (const KelimeToken &t : list)
            m.append(t.metin);
        return m;
    };
    // Orders are compared by text, not by index. In "die Katze sieht die Maus", exchanging the two
    // "die" gives different indexes but still reads as the solution. With no words at all the
    // check below is false, and the first pass returns the empty list.
    const QStringList cozumMetni = metinler(cozum);
    // Another order exists unless every word reads the same.
    const bool baskaSiraVar = std::any_of(cozumMetni.cbegin(), cozumMetni.cend(),
                                          [&](const QString &m) { return m != cozumMetni.first(); });
    // A bank already in the solved order asks nothing: draw again (uniform over the other orders).
    for (int deneme = 0; deneme < 64; ++deneme) {
        // Fisher-Yates with the service's own source.
        for (qsizetype i = out.size() - 1; i > 0; --i)
            out.swapItemsAt(i, qsizetype(m_rastgele.bounded(quint32(i + 1))));
        // Identical words are accepted at once, since no draw could differ. Otherwise a solved
        // order is drawn again; with two different words each draw has a chance of one half, so 64
        // misses in a row are next to impossible.
        if (!baskaSiraVar || metinler(out) != cozumMetni)
            return out;
    }
    // Practically unreachable; a rotation of words that do not all read the same is never the solution.
    out = cozum;
    // Moves the first word to the end, so A B C becomes B C A. The list cannot be empty here,
    // because an empty one was returned in the first pass.
    out.append(out.takeFirst());
    return out;
}

QCoro::Task<QMap<QString, int>> CumleService::getAllCumleCounts()
{
    QMap<QString, int> sayilar;
    try {
        BackendClient *backend = client();
        if (!backend)
            throw std::runtime_error("no backend client");
        const QJsonObject params;
        const QJsonValue result = co_await backend->rpc(u"cumle_seviye_sayilari"_s, params);
        for (const QJsonValue &item : result.toArray()) {
            const QJsonObject row = item.toObject();
            const QString seviye = rpc_row::text(row.value(u"seviye"_s));
            // A row without a level name has no key to be counted under.
            if (seviye.isEmpty())
                continue;
            // Adds instead of assigning, so several rows for one level are summed: 3 and 4 for the
            // same level give 7.
            sayilar[seviye] += int(rpc_row::looseInt(row.value(u"sayi"_s)));
        }
    } catch (...) {
        qDebug().noquote() << u"getAllCumleCounts hatası: "_s + errorText(std::current_exception());
    }
    co_return sayilar;
}
