/*
 * Fetches the content of one step through a single backend procedure and folds the outcomes into
 * an optional map. A failure is first held and only logged after the try block, so callers get no
 * exception from the request and can't tell a failed request from an empty answer.
 */
#include "features/hoeren_lesen/data/services/horen_lesen_service.h"

#include "core/utils/error_text.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QJsonValue>
#include <stdexcept>

using namespace Qt::StringLiterals;

HorenLesenService::HorenLesenService(BackendClient *client)
    : m_client(client)
{
}

QCoro::Task<std::optional<QJsonObject>> HorenLesenService::icerikGetir(int kategoriSira, QString tip) const
{
    std::exception_ptr hata;
    std::optional<QJsonObject> sonuc;
    try {
        // Thrown inside the try, so a client that is gone ends on the same logged path as a failed
        // request.
        if (!m_client)
            throw std::runtime_error("no backend client");
        const QString prosedur = u"horen_lesen_icerik_getir"_s;
        const QJsonObject params{{u"p_tip"_s, tip}, {u"p_kategori_sira"_s, kategoriSira}};
        const QJsonValue cevap = co_await m_client->rpc(prosedur, params);
        // A null answer leaves the result unset without a log line, while an array or a number
        // throws.
        if (!cevap.isNull() && !cevap.isUndefined()) {
            if (!cevap.isObject())
                throw std::runtime_error("horen_lesen_icerik_getir: the answer is not a map");
            sonuc = cevap.toObject();
        }
    } catch (...) {
        hata = std::current_exception();
    }
    if (hata) {
        qDebug().noquote() << u"[HorenLesen] içerik RPC hatası: "_s + errorText(hata);
        co_return std::nullopt;
    }
    co_return sonuc;
}
