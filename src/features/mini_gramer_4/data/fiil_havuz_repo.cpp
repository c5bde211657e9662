/*
 * Fetches the conjugation drill's verbs and turns each row into the forms of one tense.
 * havuzuGetir builds the request with parametreler and gives the shared getir a parser that calls
 * satirlardan.
 */
#include "features/mini_gramer_4/data/fiil_havuz_repo.h"

#include <QJsonArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

FiilHavuzRepo::FiilHavuzRepo(BackendClient *client)
    : MgHavuzRepo(client, u"mg_fiil_havuzu_getir"_s, u"[MiniGramer4] fiil havuzu alınamadı (RPC yok?): "_s)
{
}


QJsonObject FiilHavuzRepo::parametreler(const QString &ayrim, const QString &dil, const QString &duzey, int limit)
{
    // For separable verbs a duzey of "B1" is still sent as "A1,A2"; other classes send it
    // unchanged.
    return {{u"p_duzey"_s, ayrim == fiil_ayrim::trennbar ? u"A1,A2"_s : duzey},
            {u"p_limit"_s, limit},
            {u"p_ayrim"_s, ayrim},
            {u"p_dil"_s, dil}};
}

QList<FiilCekim> FiilHavuzRepo::satirlardan(const QJsonValue &sonuc, const QString &zaman)
{
    if (!sonuc.isArray())
        return {};
    QList<FiilCekim> liste;
    for (const QJsonValue &oge : sonuc.toArray()) {
        // One unreadable row fails the whole result, including the verbs already read.
        if (!oge.isObject())
            throw std::runtime_error("a pool row is not a map");
        liste.append(FiilCekim::fromRpcRow(oge.toObject(), zaman));
    }
    return liste;
}

QCoro::Task<QList<FiilCekim>> FiilHavuzRepo::havuzuGetir(QString ayrim, QString dil, QString duzey, int limit,
                                                         QString zaman)
{
    // The tense is not sent to the backend; the parser carries its own copy and applies it to the
    // rows.
    return getir<FiilCekim>(parametreler(ayrim, dil, duzey, limit),
                            [zaman](const QJsonValue &sonuc) { return satirlardan(sonuc, zaman); });
}

FiilCekimIstatistikRepo::FiilCekimIstatistikRepo(BackendClient *client)
    : MiniGramerIstatistikRepo(client, u"fiilcek"_s)
{
    // Three key parts: tense, verb and person.
    setAnahtarParcaSayisi(3);
    setEtiket(u"[MiniGramer4] "_s);
}
