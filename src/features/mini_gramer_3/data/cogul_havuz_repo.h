#pragma once

#include "features/mini_gramer_3/domain/cogul_kelime.h"
#include "shared/data/repositories/mini_gramer_istatistik_repo.h"

#include "shared/data/repositories/mg_havuz_repo.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

class BackendClient;

/** The nouns of the plural drill, from the backend's pool procedure. */
class CogulHavuzRepo : public MgHavuzRepo
{
public:
    /** \a client null: the application's backend. */
    explicit CogulHavuzRepo(BackendClient *client = nullptr);

    /**
     * The nouns of \a duzey (a level or a list of levels), at most \a limit, in the backend's
     * order, meanings in \a dil. Never throws: a failure (also one row that cannot be read) is
     * logged ("[MiniGramer3] çoğul havuzu alınamadı (RPC yok?): …") and gives an empty list.
     */
    QCoro::Task<QList<CogulKelime>> havuzuGetir(QString dil, QString duzey, int limit);

    /** The nouns of a procedure result; a result that is not a list is an empty pool; throws on a row that is not a map. */
    static QList<CogulKelime> satirlardan(const QJsonValue &sonuc);

};

/** The plural drill's cells: one per noun, stored under module "cogul" and the noun's key alone. */
class CogulIstatistikRepo : public MiniGramerIstatistikRepo
{
public:
    explicit CogulIstatistikRepo(BackendClient *client = nullptr);
};
