#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

class BackendClient;

/** The word lists' data access over the backend client. */
class KelimeListesiService
{
public:
    /** Uses \a client, or the process's backend client (looked up at each call) when none is given. */
    explicit KelimeListesiService(BackendClient *client = nullptr);

    /**
     * The word ids of list \a listeId in list order (`sira`); an error is logged as
     * "[KelimeListesiService] getListeKelimeIds hata: " with the error and gives an empty list.
     */
    QCoro::Task<QList<qint64>> getListeKelimeIds(qint64 listeId) const;

private:
    QPointer<BackendClient> m_client;
    bool m_varsayilan;
};
