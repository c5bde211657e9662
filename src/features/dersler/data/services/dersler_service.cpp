/*
 * Reads lesson categories, topics and contents through backend procedures and writes the learner's
 * completed and favourite marks. Reads need a session and build the procedure name from the
 * family's prefix; any standard exception on the way is logged and ends in an empty result. Writes
 * go through yaz, which sends the family as a parameter and passes failures on to the caller. The
 * client is held weakly, so each call checks that it still exists.
 */
#include "features/dersler/data/services/dersler_service.h"

#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

BackendClient *istemci(const QPointer<BackendClient> &client)
{
    // Thrown inside the callers' try blocks, so a vanished client is handled like a failed
    // request.
    if (!client)
        throw std::runtime_error("no backend client");
    return client.data();
}

/** Whether \a client has a session (a guest's counts): the lessons are read only with one. */
bool oturumVar(const QPointer<BackendClient> &client)
{
    return client && client->auth() && client->auth()->currentSession().has_value();
}

/** The rows of a procedure result: null is an empty list, anything but a list of maps fails. */
QList<QJsonObject> satirlar(const QJsonValue &sonuc)
{
    QList<QJsonObject> out;
    if (sonuc.isNull() || sonuc.isUndefined())
        return out;
    if (!sonuc.isArray())
        throw std::runtime_error("the result is not a list");
    for (const QJsonValue &v : sonuc.toArray()) {
        // One bad row fails the entire result instead of being skipped.
        if (!v.isObject())
            throw std::runtime_error("a row is not a map");
        out.append(v.toObject());
    }
    return out;
}

} // namespace

DerslerService::DerslerService(BackendClient *client)
    : m_client(client)
{
}

QCoro::Task<QList<DersKategorisi>> DerslerService::getKategoriler(QString dil, DersTipi tip) const
{
    // Fetched before the try block because the log line in the handler needs it as well.
    const QString onEk = rpcOnEki(tip);
    // Without a session no request is sent and nothing is logged.
    if (!oturumVar(m_client))
        co_return QList<DersKategorisi>{};
    try {
        QJsonObject params{{u"p_dil"_s, dil}};
        const QJsonValue sonuc = co_await istemci(m_client)->rpc(onEk + u"_get_kategoriler"_s, params);
        QList<DersKategorisi> liste;
        // SatirHatasi is a std::runtime_error, so one topic or category row that throws here
        // discards the rows already collected.
        for (const QJsonObject &row : satirlar(sonuc))
            liste.append(DersKategorisi::fromJson(row));
        co_return liste;
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[DerslerService] getKategoriler ("_s + onEk + u") hata: "_s + QString::fromUtf8(e.what());
    }
    // Reached only after a failure; the caller cannot tell it from a family that has no
    // categories.
    co_return QList<DersKategorisi>{};
}

// Shared by both topic queries; ad serves only the log line. The parameters are taken by value so
// that the coroutine owns them across the wait, when a caller's temporaries may be gone.
QCoro::Task<QList<DersKonusu>> DerslerService::konuListesi(QString ad, QString prosedur, QJsonObject params) const
{
    if (!oturumVar(m_client))
        co_return QList<DersKonusu>{};
    try {
        const QJsonValue sonuc = co_await istemci(m_client)->rpc(prosedur, params);
        QList<DersKonusu> liste;
        for (const QJsonObject &row : satirlar(sonuc))
            liste.append(DersKonusu::fromJson(row));
        co_return liste;
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[DerslerService] "_s + ad + u" hata: "_s + QString::fromUtf8(e.what());
    }
    co_return QList<DersKonusu>{};
}

QCoro::Task<QList<DersKonusu>> DerslerService::getKonular(QString dil, int kategoriId, DersTipi tip) const
{
    const QString onEk = rpcOnEki(tip);
    QJsonObject params{{u"p_kategori_id"_s, kategoriId}, {u"p_dil"_s, dil}};
    // For grammar this calls "gramer_get_konular_full".
    co_return co_await konuListesi(u"getKonular ("_s + onEk + u")"_s, onEk + u"_get_konular_full"_s, params);
}

QCoro::Task<QList<DersKonusu>> DerslerService::getTumKonular(QString dil, DersTipi tip) const
{
    const QString onEk = rpcOnEki(tip);
    QJsonObject params{{u"p_dil"_s, dil}};
    // Without a category id, the procedure is asked for the topics of the whole family in that
    // language.
    co_return co_await konuListesi(u"getTumKonular ("_s + onEk + u")"_s, onEk + u"_get_tum_konular_full"_s, params);
}

QCoro::Task<std::optional<DersIcerigi>> DerslerService::getIcerik(QString dil, int konuId, DersTipi tip) const
{
    const QString onEk = rpcOnEki(tip);
    if (!oturumVar(m_client))
        co_return std::nullopt;
    try {
        QJsonObject params{{u"p_konu_id"_s, konuId}, {u"p_dil"_s, dil}};
        const QJsonValue sonuc = co_await istemci(m_client)->rpc(onEk + u"_get_icerik"_s, params);
        const QList<QJsonObject> rows = satirlar(sonuc);
        // No row is an ordinary outcome and is not logged. If there are several, only the first is
        // used.
        if (rows.isEmpty())
            co_return std::nullopt;
        co_return DersIcerigi::fromJson(rows.first());
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[DerslerService] getIcerik ("_s + onEk + u", "_s + QString::number(konuId)
                                  + u") hata: "_s + QString::fromUtf8(e.what());
    }
    co_return std::nullopt;
}

// Unlike the reads, this does not test for a session first: the request is sent anyway, and a
// refusal reaches the caller as an exception.
QCoro::Task<void> DerslerService::yaz(QString ad, QString prosedur, int konuId, DersTipi tip) const
{
    try {
        // The write procedures have one name for all families, so the prefix travels as a value,
        // for example "gramer", instead of being part of the name.
        QJsonObject params{{u"p_ders_tipi"_s, rpcOnEki(tip)}, {u"p_konu_id"_s, konuId}};
        co_await istemci(m_client)->rpc(prosedur, params);
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[DerslerService] "_s + ad + u" hata: "_s + QString::fromUtf8(e.what());
        // Rethrown after logging so that the caller learns the mark was not stored.
        throw;
    }
}

// The last parameter is unnamed and unused, here and in the three methods below; only the topic
// and the family are sent.
QCoro::Task<void> DerslerService::setTamamlandi(int konuId, DersTipi tip, QString) const
{
    co_await yaz(u"setTamamlandi"_s, u"ders_tamamlandi_isaretle"_s, konuId, tip);
}

QCoro::Task<void> DerslerService::tamamlanmayiKaldir(int konuId, DersTipi tip, QString) const
{
    co_await yaz(u"tamamlanmayiKaldir"_s, u"ders_tamamlanma_kaldir"_s, konuId, tip);
}

QCoro::Task<void> DerslerService::favoriEkle(int konuId, DersTipi tip, QString) const
{
    co_await yaz(u"favoriEkle"_s, u"ders_favori_ekle"_s, konuId, tip);
}

QCoro::Task<void> DerslerService::favoriCikar(int konuId, DersTipi tip, QString) const
{
    co_await yaz(u"favoriCikar"_s, u"ders_favori_cikar"_s, konuId, tip);
}
