#pragma once

#include "features/cumle_olusturma/domain/entities/cumle_sorusu.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QMap>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <optional>
#include <stdexcept>

class BackendClient;

/** The guest pool refused another sentence: the guest's allowance of the day is used up. */
class MisafirLimitHatasi : public std::runtime_error
{
public:
    MisafirLimitHatasi();
};

/** The filters of a member's fetch; an empty list or a missing bound means no restriction. */
struct CumleFiltresi
{
    std::optional<int> kelimeMin;
    std::optional<int> kelimeMax;
    QStringList strukturler;
    QStringList tempuslar;
    QSet<QString> extrasBlacklist;
    QSet<QString> yapilarBlacklist;
};

/**
 * The data access of sentence building: one sentence from the member pool or
 * the guest pool, its word tokens and text, its translations in the content
 * language, the shuffle of its movable words and the sentence count per level.
 */
class CumleService
{
public:
    /** Without \a client it uses the process's backend client; without \a seed an unseeded source. */
    explicit CumleService(BackendClient *client = nullptr, std::optional<quint32> seed = std::nullopt);

    /**
     * A new question, or nullopt. A guest fetch (\a misafir) sends only the ids to exclude. Throws only
     * MisafirLimitHatasi, when the guest pool refuses.
     */
    QCoro::Task<std::optional<CumleSorusu>> getYeniSoru(QStringList seviyeler, QString dil, QList<qint64> haricIdler,
                                                        bool misafir = false, CumleFiltresi filtre = {});
    /** The translations of a sentence in \a dil, best first; empty on any failure. */
    QCoro::Task<QList<CumleCevirisi>> getCeviriler(qint64 id, QString dil);
    /**
     * The accepted orders of a sentence of \a tokenSayisi tokens besides its stored one; an order
     * that is not an order of those tokens is left out; empty on any failure.
     */
    QCoro::Task<QList<CumleSiralamasi>> getDigerSiralar(qint64 id, int tokenSayisi);
    /**
     * The tokens that are no punctuation, in random order; never in the solved order (by text) when
     * another order exists.
     */
    QList<KelimeToken> karistir(const QList<KelimeToken> &tokenlar);
    /** The tokens of a decoded token list; an empty array keeps its index. Throws rpc_row::RowError. */
    static QList<KelimeToken> _tokenlariOlustur(const QJsonArray &yapi);
    /** Sentences per level, counted on the server; what was read before a failure. */
    QCoro::Task<QMap<QString, int>> getAllCumleCounts();

    /** The member pool's arguments of one fetch. */
    static QJsonObject havuzParametreleri(const QStringList &seviyeler, const QList<qint64> &haricIdler,
                                          const CumleFiltresi &filtre);

private:
    BackendClient *client() const;

    QPointer<BackendClient> m_client;
    bool m_varsayilan;
    QRandomGenerator m_rastgele;
};
