#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <exception>

class BackendClient;

/**
 * The pool of a grammar drill, read with the drill's backend pool procedure: the items of a level,
 * at most a limit, meanings in the learner's content language. The pool is read by a session (a
 * guest's too); without one there is nothing to ask. A drill's pool repository derives from it and
 * turns the procedure's rows into its items.
 */
class MgHavuzRepo
{
public:
    /**
     * \a client null: the application's backend. \a prosedur: the pool procedure; \a hataMetni
     * starts the log line of a failed read ("[MiniGramer5] sıfat havuzu alınamadı (RPC yok?): ").
     */
    MgHavuzRepo(BackendClient *client, QString prosedur, QString hataMetni);

    /** The procedure's parameters of a level \a duzey, a limit and a content language \a dil. */
    static QJsonObject duzeyParametreleri(const QString &dil, const QString &duzey, int limit);

protected:
    /**
     * The procedure's result for \a parametreler turned into items by \a satirlardan. Never throws:
     * a failure (no session, no backend, a failed call, rows \a satirlardan rejects) is logged and
     * gives an empty list.
     */
    template<typename Oge, typename Donusturucu>
    QCoro::Task<QList<Oge>> getir(QJsonObject parametreler, Donusturucu satirlardan)
    {
        try {
            const QJsonValue sonuc = co_await cagir(std::move(parametreler));
            co_return satirlardan(sonuc);
        } catch (const std::exception &e) {
            hataYaz(e);
        }
        co_return QList<Oge>();
    }

    BackendClient *client() const;

private:
    /** The procedure's result; throws without a session or a backend and when the call fails. */
    QCoro::Task<QJsonValue> cagir(QJsonObject parametreler);
    void hataYaz(const std::exception &e) const;

    QPointer<BackendClient> m_client;
    QString m_prosedur;
    QString m_hataMetni;
};
