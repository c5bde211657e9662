/*
 * Reads the learning path, its steps and the learner's progress from the backend and writes
 * progress back. getAdimlar() first gets the path from aktifYolIdBul() and then loads that path's
 * steps. Both progress writers go through _ilerlemeYaz() and differ only in the status they send.
 * dersKategoriCoz() finds a step's lesson category in the lists of _kategoriler(), which are
 * cached per lesson type and language. Exceptions pass to the caller, except in _kategoriler(),
 * which logs them and returns no value.
 */
#include "features/lernpfad/data/lernpfad_repository.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "shared/data/repositories/kurs_uyelikleri.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

/** An id as text, whether the row gives it as a string or as a number. */
QString kimlikMetni(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Going through qint64 keeps all digits of a whole number: 1234567 becomes "1234567", where
    // formatting the double directly would give "1.23457e+06".
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return {};
}

// Called anew for each request, since the QPointer turns null if the client is deleted during an
// earlier wait. Throwing here puts a missing client on the same path as a failed request.
BackendClient *istemci(const QPointer<BackendClient> &client)
{
    if (!client)
        throw std::runtime_error("LernpfadRepository: no backend client");
    return client.data();
}

LpfIlerleme ilerlemeOku(const QJsonObject &row)
{
    LpfIlerleme p;
    const QJsonValue durum = row.value(u"durum"_s);
    // Any other kind of value leaves the default status of LpfIlerleme in place.
    if (durum.isString())
        p.durum = durum.toString();
    // The fraction is cut off, so 2.9 gives 2; a missing counter or one sent as a string gives 0.
    p.sayac = row.value(u"sayac"_s).isDouble() ? int(row.value(u"sayac"_s).toDouble()) : 0;
    return p;
}

} // namespace

LernpfadRepository::LernpfadRepository(BackendClient *client)
    : m_client(client)
{
}

QCoro::Task<std::optional<QString>> LernpfadRepository::aktifYolIdBul()
{
    const std::optional<KursUyelikleri> uyelik = co_await aktifKursUyelikleri(istemci(m_client), u"kurs_id"_s);
    // The newest active path of the learner's courses, else the system's path.
    if (uyelik && !uyelik->kursIdleri.isEmpty()) {
        const QJsonArray yollar = co_await istemci(m_client)
                                      ->from(u"lernpfad"_s)
                                      .select(u"id"_s)
                                      .eq(u"is_active"_s, true)
                                      .in(u"kurs_id"_s, uyelik->kursIdleri)
                                      .order(u"olusturma_tarihi"_s, false, false)
                                      .limit(1)
                                      .execute();
        if (!yollar.isEmpty())
            co_return kimlikMetni(yollar.first().toObject().value(u"id"_s));
    }
    // Reached without a membership, with an empty course list, and also when none of the courses
    // has an active path.
    const QJsonArray sistem = co_await istemci(m_client)
                                  ->from(u"lernpfad"_s)
                                  .select(u"id"_s)
                                  .eq(u"kaynak"_s, u"sistem"_s)
                                  .eq(u"is_active"_s, true)
                                  .limit(1)
                                  .execute();
    if (sistem.isEmpty())
        co_return std::nullopt;
    co_return kimlikMetni(sistem.first().toObject().value(u"id"_s));
}

QCoro::Task<QList<LernpfadAdim>> LernpfadRepository::getAdimlar()
{
    const std::optional<QString> yol = co_await aktifYolIdBul();
    // No path gives an empty list, which a caller cannot tell from a path without active steps.
    if (!yol)
        co_return QList<LernpfadAdim>();
    const QJsonArray rows = co_await istemci(m_client)
                                ->from(u"lernpfad_adim"_s)
                                .select(u"*"_s)
                                .eq(u"pfad_id"_s, *yol)
                                .order(u"sira"_s, true, false)
                                .execute();
    QList<LernpfadAdim> adimlar;
    for (const QJsonValue &row : rows) {
        LernpfadAdim adim = LernpfadAdim::fromJson(row.toObject());
        // The query does not filter on this; the parsed step decides, and the order by "sira" is
        // kept.
        if (adim.isActive)
            adimlar << std::move(adim);
    }
    co_return adimlar;
}

QCoro::Task<std::optional<LernpfadAdim>> LernpfadRepository::getAdim(QString adimId)
{
    const QJsonArray rows =
        co_await istemci(m_client)->from(u"lernpfad_adim"_s).select(u"*"_s).eq(u"id"_s, adimId).limit(1).execute();
    if (rows.isEmpty())
        co_return std::nullopt;
    co_return LernpfadAdim::fromJson(rows.first().toObject());
}

QCoro::Task<LpfIlerleme> LernpfadRepository::getIlerleme(QString userId, QString adimId)
{
    const QJsonArray rows = co_await istemci(m_client)
                                ->from(u"user_lernpfad_ilerleme"_s)
                                .select(u"durum, sayac"_s)
                                .eq(u"user_id"_s, userId)
                                .eq(u"adim_id"_s, adimId)
                                .limit(1)
                                .execute();
    // No row means that nothing is recorded for this step yet, so the default progress is returned
    // and not an error.
    if (rows.isEmpty())
        co_return LpfIlerleme{};
    co_return ilerlemeOku(rows.first().toObject());
}

QCoro::Task<QHash<QString, LpfIlerleme>> LernpfadRepository::getIlerlemeMap(QString userId)
{
    const QJsonArray rows = co_await istemci(m_client)
                                ->from(u"user_lernpfad_ilerleme"_s)
                                .select(u"adim_id, durum, sayac"_s)
                                .eq(u"user_id"_s, userId)
                                .execute();
    QHash<QString, LpfIlerleme> map;
    for (const QJsonValue &row : rows) {
        const QJsonObject o = row.toObject();
        // The key is always text: an id sent as 7 or as "7" is found under "7". Steps without a
        // row are absent from the map, so a lookup needs its own default.
        map.insert(kimlikMetni(o.value(u"adim_id"_s)), ilerlemeOku(o));
    }
    co_return map;
}

// Mind the order of the parameters: the user id comes last here but second in adimTamamla() and
// _ilerlemeYaz(). Both ids are QString, so swapping them still compiles.
QCoro::Task<void> LernpfadRepository::upsertIlerleme(QString adimId, int sayac, QString userId)
{
    co_await _ilerlemeYaz(std::move(adimId), std::move(userId), sayac, u"acik"_s);
}

QCoro::Task<void> LernpfadRepository::adimTamamla(QString adimId, QString userId, int sayac)
{
    co_await _ilerlemeYaz(std::move(adimId), std::move(userId), sayac, u"tamam"_s);
}

QCoro::Task<void> LernpfadRepository::_ilerlemeYaz(QString adimId, QString userId, int sayac, QString durum)
{
    // One statement; the table's trigger keeps a done step done and the larger counter.
    const QJsonObject row{{u"user_id"_s, userId},
                          {u"adim_id"_s, adimId},
                          {u"sayac"_s, sayac},
                          {u"durum"_s, durum},
                          {u"guncelleme"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    // User and step together identify the row, so a repeated write for the same pair updates it
    // and adds no second one.
    co_await istemci(m_client)->from(u"user_lernpfad_ilerleme"_s).upsert(row, u"user_id, adim_id"_s).execute();
}

QCoro::Task<std::optional<QList<DersKategorisi>>> LernpfadRepository::_kategoriler(DersTipi tip, QString dil)
{
    const QString onEk = dersTipiOnEki(tip);
    // The language belongs in the key, as the lists differ by language: "kelime_dersleri" and "de"
    // give "kelime_dersleri:de".
    const QString anahtar = onEk + u':' + dil;
    if (auto it = m_kategoriCache.constFind(anahtar); it != m_kategoriCache.constEnd())
        co_return *it;
    const QString prosedur = onEk + u"_get_kategoriler"_s;
    try {
        QJsonObject parametreler;
        parametreler.insert(u"p_dil"_s, dil);
        const QJsonValue sonuc = co_await istemci(m_client)->rpc(prosedur, parametreler);
        QList<DersKategorisi> liste;
        for (const QJsonValue &row : sonuc.toArray())
            liste << DersKategorisi::fromJson(row.toObject());
        // Only a call that succeeded is stored, even with an empty list; after a failure there is
        // no entry, so the next call asks the backend again.
        m_kategoriCache.insert(anahtar, liste);
        co_return liste;
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[Lernpfad] kategori RPC (%1) hata: %2"_s.arg(prosedur, QString::fromUtf8(e.what()));
        // No value means the call failed, while an empty list means it found no categories.
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<DersKategorisi>> LernpfadRepository::dersKategoriCoz(QString dersTip, QString dil, int sira)
{
    const DersTipi tip = dersTipiCoz(dersTip);
    // The requested language goes first, then "de". If dil is "de" itself, the second round reads
    // the cache, or tries once more after a failure.
    const QStringList diller{dil, u"de"_s};
    for (const QString &deneme : diller) {
        const std::optional<QList<DersKategorisi>> liste = co_await _kategoriler(tip, deneme);
        // A failed list is passed over like one without a match: for "tr" and position 3, if the
        // "tr" list fails or has no 3, the "de" category at position 3 is returned.
        if (liste) {
            for (const DersKategorisi &k : *liste) {
                if (k.sira == sira)
                    co_return k;
            }
        }
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QJsonObject>> LernpfadRepository::listeGetir(int listeId)
{
    const QJsonArray rows =
        co_await istemci(m_client)->from(u"kelime_listeleri"_s).select(u"*"_s).eq(u"id"_s, listeId).limit(1).execute();
    // An unknown id gives no value; a row that is found is returned as raw JSON with all its
    // columns.
    if (rows.isEmpty())
        co_return std::nullopt;
    co_return rows.first().toObject();
}
