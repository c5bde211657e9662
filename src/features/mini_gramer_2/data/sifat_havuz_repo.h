#pragma once

#include "shared/domain/mini_gramer_sifatlar.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

class BackendClient;

/** The adjectives and nouns of the adjective-declension drill. */
struct SifatHavuzu
{
    QList<SifatHavuzKaydi> sifatlar;
    QList<NounHavuzKaydi> isimler;
};

/** The drill's word pool, from the backend's procedure mg_sifat_havuzu_getir in one call. */
class SifatHavuzRepo
{
public:
    /** \a client null: the application's backend. */
    explicit SifatHavuzRepo(BackendClient *client = nullptr);

    /**
     * The A1 pool (at most 50 nouns and 50 adjectives) with meanings in \a dil. Never throws: a
     * failure is logged ("[MiniGramer2] sıfat havuzu alınamadı (RPC yok?): …") and gives an empty pool.
     */
    QCoro::Task<SifatHavuzu> havuzuGetir(QString dil);

    /**
     * The pool of a procedure result: rows with tur "ADJ" are adjectives, all others nouns; rows
     * without a word are skipped; a result that is not a list is an empty pool. Throws when a row
     * is not a map or its id is not a number.
     */
    static SifatHavuzu satirlardan(const QJsonValue &sonuc);

private:
    BackendClient *client() const;

    QPointer<BackendClient> m_client;
};
