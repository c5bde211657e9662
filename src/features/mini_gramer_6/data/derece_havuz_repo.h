#pragma once

#include "features/mini_gramer_6/domain/derece_sifat.h"

#include "shared/data/repositories/mg_havuz_repo.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

class BackendClient;

/** The adjectives of the comparison drill, from the backend's pool procedure. */
class DereceHavuzRepo : public MgHavuzRepo
{
public:
    /** \a client null: the application's backend. */
    explicit DereceHavuzRepo(BackendClient *client = nullptr);

    /**
     * The adjectives of \a duzey, at most \a limit, in the backend's order; meanings in \a dil
     * (the learner's content language); unusable rows skipped. Never throws: a failure is logged ("[MiniGramer6] sıfat havuzu
     * alınamadı (RPC yok?): …") and gives an empty list.
     */
    QCoro::Task<QList<DereceSifat>> havuzuGetir(QString dil, QString duzey, int limit);

    /** The adjectives of a procedure result; throws when it is not a list of maps. */
    static QList<DereceSifat> satirlardan(const QJsonValue &sonuc);

};
