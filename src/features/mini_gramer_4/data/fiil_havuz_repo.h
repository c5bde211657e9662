#pragma once

#include "features/mini_gramer_4/domain/fiil_cekim.h"
#include "shared/data/repositories/mini_gramer_istatistik_repo.h"

#include "shared/data/repositories/mg_havuz_repo.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

class BackendClient;

/** The verbs of the conjugation drill, from the backend's pool procedure. */
class FiilHavuzRepo : public MgHavuzRepo
{
public:
    /** \a client null: the application's backend. */
    explicit FiilHavuzRepo(BackendClient *client = nullptr);

    /** The procedure's parameters: separable verbs are asked at "A1,A2" whatever \a duzey says. */
    static QJsonObject parametreler(const QString &ayrim, const QString &dil, const QString &duzey, int limit);

    /**
     * The verbs of class \a ayrim and level \a duzey, at most \a limit, in the backend's order, with
     * their forms in \a zaman. Never throws: a failure is logged ("[MiniGramer4] fiil havuzu
     * alınamadı (RPC yok?): …") and gives an empty list.
     */
    QCoro::Task<QList<FiilCekim>> havuzuGetir(QString ayrim, QString dil, QString duzey, int limit, QString zaman);

    /** The verbs of a procedure result in \a zaman; throws when it is not a list of maps. */
    static QList<FiilCekim> satirlardan(const QJsonValue &sonuc, const QString &zaman);

};

/**
 * The conjugation drill's cells: one per tense, verb and person, stored under module "fiilcek" as
 * "prateritum:anrufen:er/sie/es". In the session core the tense is the item and "verb:person" the cell.
 */
class FiilCekimIstatistikRepo : public MiniGramerIstatistikRepo
{
public:
    explicit FiilCekimIstatistikRepo(BackendClient *client = nullptr);
};
