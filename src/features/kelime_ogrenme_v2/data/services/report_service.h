#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <optional>

class BackendClient;

/** Sends a learner's report of a problem with a word (and the sentence it was shown in) to `kelime_raporlari`. */
class ReportService
{
public:
    /** \a client is not owned; without one every report fails. */
    explicit ReportService(BackendClient *client);

    /**
     * Inserts one report for the signed-in learner; true when the row was written. Without a
     * signed-in user nothing is sent. A blank comment is stored as null, another one trimmed.
     * The backend refuses guests and more than 20 reports an hour; such a refusal gives false.
     */
    QCoro::Task<bool> submitReport(std::optional<qint64> kelimeId, QString raporTipi,
                                   std::optional<QString> aciklama = std::nullopt,
                                   std::optional<qint64> cumleId = std::nullopt) const;

private:
    QPointer<BackendClient> m_client;
};
