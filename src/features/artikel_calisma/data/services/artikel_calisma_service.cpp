/*
 * Sends one answer to the server procedure and reduces its reply to a bonus of 0 or 1. A missing
 * client, a failed call and a reply that is not a number end in the same catch, so a caller cannot
 * tell a failure from an answer without bonus.
 */
#include "features/artikel_calisma/data/services/artikel_calisma_service.h"

#include "core/utils/error_text.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace artikel_calisma {

ArtikelService::ArtikelService(BackendClient *client)
    : m_client(client)
{
}

QCoro::Task<int> ArtikelService::saveArtikelAnswer(bool dogru, qint64 kelimeId, QString userId) const
{
    try {
        // The QPointer reads as null once the client is destroyed, which leads to the error below.
        BackendClient *client = m_client.data();
        if (!client)
            throw std::runtime_error("no backend client");
        QJsonObject params;
        params.insert(u"p_kelime_id"_s, kelimeId);
        params.insert(u"p_dogru"_s, dogru);
        params.insert(u"p_user_id"_s, userId);
        const QJsonValue bonus = co_await client->rpc(u"artikel_cevap_kaydet"_s, params);
        if (!bonus.isDouble())
            throw std::runtime_error("unexpected result of artikel_cevap_kaydet");
        co_return bonus.toInt() == 1 ? 1 : 0;
    } catch (...) {
        qDebug().noquote() << u"[ArtikelService] saveArtikelAnswer hata: "_s + errorText(std::current_exception());
    }
    co_return 0;
}

} // namespace artikel_calisma
