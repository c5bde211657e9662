#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

class BackendClient;

/**
 * Data access of the word lists: the word ids of a list and its words with the
 * learner's statistics. Holds only the backend client, which it does not own.
 * Failures are logged under "[KelimeListesiService]" and give an empty list.
 */
class KelimeListesiService
{
public:
    explicit KelimeListesiService(BackendClient *client);

    /** The list's word ids in list order ("sira"). */
    QCoro::Task<QList<qint64>> getListeKelimeIds(qint64 listeId) const;
    /** The list's word rows with the learner's statistics, in one procedure call; empty for a list without words. */
    QCoro::Task<QList<QJsonObject>> getListeKelimeler(qint64 listeId, QString userId) const;

private:
    QPointer<BackendClient> m_client;
};
