#pragma once

#include "shared/domain/mini_gramer_cekim_stat.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class BackendClient;

/** The cells of one module, by item and cell name. */
using MgHucreHaritasi = QHash<QString, QHash<QString, MiniGramerCekimStat>>;

/** What the server made of one answer: the cell as it now stands and the make-up point it earned. */
struct MgKayitSonucu
{
    MiniGramerCekimStat stat;
    int bonus = 0;
};

/**
 * The cells of one grammar-drill module in `user_stat_mini_gramer`, keyed "item:cell". Every drill
 * uses it with its own module key. An answer is sent as an answer (right or wrong), never as
 * counters: the server adds it to the stored cell in one locked statement and returns the new
 * cell, and adds it to a member's daily activity under "mg_" and the module. So an answer given
 * while an earlier one is still on its way, or after a failed read, never overwrites stored counts.
 */
class MiniGramerIstatistikRepo
{
public:
    /** \a client null: the application's backend. */
    MiniGramerIstatistikRepo(BackendClient *client, QString modul);

    const QString &modul() const { return m_modul; }

    /**
     * How many ":"-separated parts a key of this module has (2 by default): the item is the first
     * part, the cell the rest. Drills whose keys have three parts (tense, subject, word) set 3; a
     * drill with one cell per item (the plural drill: the noun alone) sets 1, and its cells are
     * stored under the item alone and read back under the empty cell name.
     */
    void setAnahtarParcaSayisi(int sayi) { m_parcaSayisi = sayi; }
    int anahtarParcaSayisi() const { return m_parcaSayisi; }
    /**
     * Keys whose item stands second: the cell's first part, ":", the item and, when the cell has
     * a second part, ":" and that part (cell "cekim:ich" of item "können" is cekim:können:ich, cell
     * "sira" is sira:können). Such keys have two or three parts; the part count above is not used.
     */
    void setItemOrtada(bool ortada) { m_itemOrtada = ortada; }
    /** The stored key of \a item and \a cell in this module's layout. */
    QString dbAnahtari(const QString &item, const QString &cell) const;
    /** The item and the cell of a stored key, or none when the key has not this module's layout. */
    std::optional<std::pair<QString, QString>> anahtarAyir(const QString &anahtar) const;
    /** The start of the log lines ("[MiniGramer] " by default); each drill may give its own. */
    void setEtiket(QString etiket) { m_etiket = std::move(etiket); }
    /** "mg_" followed by the module: the daily-activity key of its answers. */
    QString gunlukAnahtar() const { return QStringLiteral("mg_") + m_modul; }

    /** \a item and \a cell joined by one ":". */
    static QString anahtar(const QString &item, const QString &cell);

    /**
     * Records one answer in the cell \a item : \a cell for the session's user. Never throws: a
     * failure is logged ("[MiniGramer] istatistik yazılamadı: …") and gives none. \a userId names
     * the caller's user for the log only; the server takes the user from the session. \a odevId:
     * the homework the answer was given in (a drill run as homework), for which alone it counts.
     */
    QCoro::Task<std::optional<MgKayitSonucu>> kaydet(QString userId, bool dogru, QString item, QString cell,
                                                     std::optional<QString> odevId = std::nullopt);

    /**
     * The user's cells of this module for \a items: every requested item is present (an empty map
     * when it has no rows); rows whose key has not the module's number of parts, or whose item was not asked
     * for, are skipped. Never throws: a failure is logged and what was read so far is returned;
     * \a okundu (when given) tells whether the read succeeded.
     */
    QCoro::Task<MgHucreHaritasi> statlariGetir(QString userId, QStringList items, bool *okundu = nullptr);

private:
    BackendClient *client() const;
    static std::optional<std::pair<QString, QString>> ayir(const QString &anahtar, bool itemOrtada, int parcaSayisi);

    QPointer<BackendClient> m_client;
    QString m_modul;
    int m_parcaSayisi = 2;
    bool m_itemOrtada = false;
    QString m_etiket = QStringLiteral("[MiniGramer] ");
};
