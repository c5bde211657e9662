#pragma once

#include "shared/domain/mini_gramer_sifatlar.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

class BackendClient;

/** The nouns of the ein-words drill: the noun rows of the adjective drill's pool procedure. */
class ArtikelHavuzRepo
{
public:
    /** \a client null: the application's backend. */
    explicit ArtikelHavuzRepo(BackendClient *client = nullptr);

    /**
     * The A1 nouns (at most 50) with meanings in \a dil, from mg_sifat_havuzu_getir. Never throws: a
     * failure is logged ("[MiniGramer10] isim havuzu alınamadı (RPC yok?): …") and gives an empty list.
     */
    QCoro::Task<QList<NounHavuzKaydi>> isimleriGetir(QString dil);

    /**
     * The nouns of a procedure result, in row order: only rows with tur "NOUN" and a word; a noun
     * whose article is not exactly Der, Die or Das has no gender to drill and is left out with a
     * log line; "-" or a blank plural or genitive is none. A result that is not a list gives none.
     * Throws when a row is not a map or its id is not a number.
     */
    static QList<NounHavuzKaydi> satirlardan(const QJsonValue &sonuc);

private:
    BackendClient *client() const;

    QPointer<BackendClient> m_client;
};
