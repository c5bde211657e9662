/*
 * Loads the noun pool of one grammatical case. HalTanimi supplies the procedure name and the log
 * texts, havuzuGetir passes the level and language, and satirlardan turns the reply into nouns row
 * by row.
 */
#include "features/mini_gramer_hal/data/hal_havuz_repo.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::StringLiterals;

HalHavuzRepo::HalHavuzRepo(HalTuru hal, BackendClient *client)
    : MgHavuzRepo(client, HalTanimi::of(hal).prosedur,
                  HalTanimi::of(hal).etiket + HalTanimi::of(hal).havuzAdi + u" havuzu alınamadı (RPC yok?): "_s)
    , m_hal(hal)
{
}


QList<HalNomen> HalHavuzRepo::satirlardan(const QJsonValue &sonuc, const QString &etiket)
{
    QList<HalNomen> liste;
    if (!sonuc.isArray())
        return liste;
    const QJsonArray satirlar = sonuc.toArray();
    // The index is kept for the log line: it is the row's zero-based place in the reply, not in
    // the shortened list.
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        if (const std::optional<HalNomen> nomen = HalNomen::fromRpcRow(satirlar.at(i)))
            liste.append(*nomen);
        else
            qDebug().noquote() << etiket + u"havuz satırı atlandı: "_s + QString::number(i);
    }
    return liste;
}

QCoro::Task<QList<HalNomen>> HalHavuzRepo::havuzuGetir(QString dil, QString duzey)
{
    // Copied so that the reader below owns its text and does not depend on this object while the
    // call is pending.
    const QString etiket = HalTanimi::of(m_hal).etiket;
    return getir<HalNomen>(QJsonObject{{u"p_duzey"_s, duzey}, {u"p_dil"_s, dil}},
                           [etiket](const QJsonValue &sonuc) { return satirlardan(sonuc, etiket); });
}
