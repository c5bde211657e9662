#pragma once

#include "features/mini_gramer_5/domain/sein_yuzey.h"

#include "shared/data/repositories/mg_havuz_repo.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

class BackendClient;

/** The adjectives of the sein drill, from the backend's pool procedure. */
class SeinSifatHavuzRepo : public MgHavuzRepo
{
public:
    /** \a client null: the application's backend. */
    explicit SeinSifatHavuzRepo(BackendClient *client = nullptr);

    /** "Pt" for the tense name "prateritum", else "Pr". */
    static QString tempusKodu(const QString &zaman);

    /**
     * The adjectives of \a duzey, at most \a limit, in the backend's order; meanings in \a dil
     * (the learner's content language).
     * Never throws: a failure is logged ("[MiniGramer5] sıfat havuzu alınamadı (RPC yok?): …")
     * and gives an empty list.
     */
    QCoro::Task<QList<SeinSifat>> havuzuGetir(QString dil, QString duzey, int limit);

    /**
     * The adjectives of a procedure result: empty for anything but a list. Throws on an element
     * that is not a map, an id that is not a number, or a text field that is neither text nor null.
     */
    static QList<SeinSifat> satirlardan(const QJsonValue &sonuc);

};
