#include "features/kelime_listeleri/data/services/kelime_listesi_service.h"

#include "core/utils/error_text.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QJsonArray>
#include <exception>
#include <stdexcept>

KelimeListesiService::KelimeListesiService(BackendClient *client)
    : m_client(client)
{
}

QCoro::Task<QList<qint64>> KelimeListesiService::getListeKelimeIds(qint64 listeId) const
{
    const QPointer<BackendClient> client = m_client;
    QList<qint64> ids;
    std::exception_ptr failure;
    try {
        if (!client)
            throw std::runtime_error("no backend client");
        const QJsonArray rows = co_await client->from(QStringLiteral("kelime_listesi_ogeleri"))
                                    .select(QStringLiteral("kelime_id"))
                                    .eq(QStringLiteral("liste_id"), listeId)
                                    .order(QStringLiteral("sira"), true, false)
                                    .execute();
        for (const QJsonValue &row : rows)
            ids << row.toObject().value(u"kelime_id").toInteger();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << QStringLiteral("[KelimeListesiService] getListeKelimeIds hata: ") + errorText(failure);
        co_return QList<qint64>{};
    }
    co_return ids;
}

QCoro::Task<QList<QJsonObject>> KelimeListesiService::getListeKelimeler(qint64 listeId, QString userId) const
{
    const QPointer<BackendClient> client = m_client;
    QList<QJsonObject> out;
    std::exception_ptr failure;
    try {
        const QList<qint64> ids = co_await getListeKelimeIds(listeId);
        if (ids.isEmpty())
            co_return out;
        if (!client)
            throw std::runtime_error("no backend client");
        QJsonArray idler;
        for (qint64 id : ids)
            idler.append(id);
        const QJsonObject params{{QStringLiteral("p_kelime_idleri"), idler},
                                 {QStringLiteral("p_user_id"), userId},
                                 {QStringLiteral("p_stats_tablo"), QStringLiteral("user_stat_kelime")}};
        const QJsonValue answer = co_await client->rpc(QStringLiteral("kelimelistesi_kelime_getir"), params);
        for (const QJsonValue &row : answer.toArray())
            out << row.toObject();
        qDebug().noquote() << QStringLiteral("[KelimeListesiService] ") + QString::number(out.size())
                + QStringLiteral(" kelime yuklendi (RPC)");
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << QStringLiteral("[KelimeListesiService] getListeKelimeler hata: ") + errorText(failure);
        co_return QList<QJsonObject>{};
    }
    co_return out;
}
