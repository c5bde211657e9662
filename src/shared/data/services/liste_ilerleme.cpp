/*
 * Works out progress on a word list with two queries: first the word ids of the list, then the
 * learner's statistics rows among those ids that reach the score threshold. The result is the
 * second count divided by the first.
 */
#include "shared/data/services/liste_ilerleme.h"

#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>
#include <stdexcept>

using namespace Qt::StringLiterals;

QCoro::Task<double> kelimeListesiIlerleme(BackendClient *clientArg, int listeId, QString userId, QString statsTablo)
{
    // Guards the raw pointer across the co_awaits; it is tested before each request.
    QPointer<BackendClient> client = clientArg;
    try {
        // The table name comes from the caller: only the two word statistics are read.
        if (statsTablo != u"user_stat_kelime"_s && statsTablo != u"user_stat_kelime_bulma"_s)
            throw std::invalid_argument("unknown statistics table");
        if (!client)
            throw std::runtime_error("no backend client");
        const QJsonArray ogeler = co_await client->from(u"kelime_listesi_ogeleri"_s)
                                      .select(u"kelime_id"_s)
                                      .eq(u"liste_id"_s, listeId)
                                      .execute();
        QJsonArray idler;
        for (const QJsonValue &row : ogeler)
            idler.append(row.toObject().value(u"kelime_id"_s));
        // Ends here for an empty list, since the division below would be 0 by 0.
        if (idler.isEmpty())
            co_return 0.0;
        if (!client)
            throw std::runtime_error("no backend client");
        const QJsonArray bilinen = co_await client->from(statsTablo)
                                       .select(u"kelime_id"_s)
                                       .eq(u"user_id"_s, userId)
                                       .in(u"kelime_id"_s, idler)
                                       .gte(u"soru_ort"_s, 8)
                                       .execute();
        // With 40 list entries and 10 matching rows this gives 0.25. It counts rows, not distinct
        // words, so staying within 1 relies on one statistics row per learner and word.
        co_return double(bilinen.size()) / double(idler.size());
    } catch (const std::exception &e) {
        qDebug().noquote() << u"[KelimeListesiService] getListeIlerleme hata: "_s + QString::fromUtf8(e.what());
        co_return 0.0;
    }
}
