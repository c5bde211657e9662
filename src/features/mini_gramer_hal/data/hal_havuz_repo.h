#pragma once

#include "features/mini_gramer_hal/domain/hal_nomen.h"

#include "shared/data/repositories/mg_havuz_repo.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

class BackendClient;

/** The nouns of a case drill, from its pool procedure. */
class HalHavuzRepo : public MgHavuzRepo
{
public:
    /** \a client null: the application's backend. */
    explicit HalHavuzRepo(HalTuru hal, BackendClient *client = nullptr);

    /**
     * The nouns of \a duzey with their meanings in \a dil, in the procedure's order. A row that is
     * not a noun is skipped with a log line and the rest kept. Never throws: a failed call is
     * logged ("[MiniGramer7] akkusativ havuzu alınamadı (RPC yok?): …") and gives an empty list;
     * a result that is not a list gives an empty list without a log line.
     */
    QCoro::Task<QList<HalNomen>> havuzuGetir(QString dil, QString duzey);

    /** The nouns of a procedure result (\a etiket starts the log line of a skipped row). */
    static QList<HalNomen> satirlardan(const QJsonValue &sonuc, const QString &etiket);

private:
    HalTuru m_hal;
};
