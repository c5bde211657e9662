/*
 * Reads the word ids of one list from the backend and turns failures into an empty result, so a
 * caller cannot tell an error from a list without words.
 */
#include "features/kelime_listeleri/data/services/kelime_listesi_service.h"

#include "core/services/app_services.h"
#include "core/utils/error_text.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QJsonArray>

using namespace Qt::StringLiterals;

KelimeListesiService::KelimeListesiService(BackendClient *client)
    : m_client(client)
    , m_varsayilan(client == nullptr)
{
}

QCoro::Task<QList<qint64>> KelimeListesiService::getListeKelimeIds(qint64 listeId) const
{
    QPointer<BackendClient> client = m_varsayilan ? appServices().backend : m_client;
    QList<qint64> ids;
    try {
        // Thrown inside the try so that a missing client is logged and answered like a failed
        // request.
        if (!client)
            throw std::runtime_error("no backend client");
        const QJsonArray rows = co_await client->from(u"kelime_listesi_ogeleri"_s)
                                    .select(u"kelime_id"_s)
                                    .eq(u"liste_id"_s, listeId)
                                    .order(u"sira"_s, true)
                                    .execute();
        // JSON numbers are read as doubles, which hold whole ids exactly up to 2^53.
        for (const QJsonValue &row : rows)
            ids.append(qint64(row.toObject().value(u"kelime_id"_s).toDouble()));
    } catch (...) {
        qDebug().noquote() << u"[KelimeListesiService] getListeKelimeIds hata: "_s + errorText(std::current_exception());
        co_return QList<qint64>{};
    }
    co_return ids;
}
