#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <optional>

class BackendClient;

/** The content request of a listen-or-read step. */
class HorenLesenService
{
public:
    explicit HorenLesenService(BackendClient *client);

    /**
     * The content of category \a kategoriSira for step type \a tip ("lesen" or anything else for
     * listening) as the procedure's map; none for a null answer. Any failure (the request, a
     * refusal, an answer that is not a map) is logged as "[HorenLesen] içerik RPC hatası: " and
     * gives none.
     */
    QCoro::Task<std::optional<QJsonObject>> icerikGetir(int kategoriSira, QString tip) const;

private:
    QPointer<BackendClient> m_client;
};
