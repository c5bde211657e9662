#pragma once

#include "shared/data/repositories/mini_gramer_istatistik_repo.h"
#include "shared/presentation/widgets/son_cevaplar_sheet.h"

#include <QList>
#include <QObject>
#include <QString>
#include <deque>
#include <optional>

/** One answer as the session core records it. */
struct MgCevap
{
    QString item;
    QString cell;
    bool dogru = false;
    /** The history line: the prompt, the option given and the right one. */
    QString soru;
    QString verilen;
    QString beklenen;
};

/**
 * What every grammar drill's state holder keeps of a session, built once: the learner's cells of
 * its module in memory, the session's counters (answers, right, wrong, make-up points), the recent
 * cells the next question avoids, and the last 50 answers, newest first.
 *
 * An answer makes a new cell value at once (the drill shows it) and is sent to the store without
 * waiting; the server adds it to the stored cell and answers with the cell as stored, which then
 * replaces the value in memory (the larger count wins, so late answers of earlier writes never take
 * a cell back). Drills keep their own names as thin members over this one.
 */
class MgOturumCekirdegi : public QObject
{
    Q_OBJECT

public:
    /** How many recent cells a drill avoids by default. */
    static constexpr int kSonAnahtarSiniri = 3;

    explicit MgOturumCekirdegi(QObject *parent = nullptr);

    // Cells --------------------------------------------------------------------------------------

    const MgHucreHaritasi &statlar() const { return m_statlar; }
    /** The cell \a item : \a cell, or the zero value. */
    MiniGramerCekimStat statCek(const QString &item, const QString &cell) const;
    /** Field-by-field sum of the item's cells; the zero value when it has none. */
    MiniGramerCekimStat itemToplami(const QString &item) const;
    /** Replaces the cells in memory (after a load). */
    void setStatlar(MgHucreHaritasi statlar) { m_statlar = std::move(statlar); }
    void statlariTemizle() { m_statlar.clear(); }
    /**
     * Replaces the cells with a fresh read of the same learner's cells, keeping a cell in memory
     * that counts more answers than the read one: an answer whose write the read did not see yet
     * is not lost. Stored answers only ever add up, so the larger count is the later one.
     */
    void tazeOkumaKoy(MgHucreHaritasi okunan);

    /**
     * Loads the cells of \a items from \a repo for \a userId into memory (cells of other items are
     * dropped). A failed read keeps what it read and leaves the cells it could not read new.
     */
    QCoro::Task<void> yukle(MiniGramerIstatistikRepo *repo, QString userId, QStringList items);

    // Answers ------------------------------------------------------------------------------------

    /** The make-up point of a right answer in \a eski: 1 when it was asked and stands below 100 %, else 0. */
    static int telafiPuani(bool dogru, const MiniGramerCekimStat &eski);

    /**
     * Records \a cevap: new cell value in memory, session counters, history (at most 50), and, with a
     * \a repo and a \a userId, the write to the store (not awaited). Returns the make-up point.
     */
    int cevapKaydet(const MgCevap &cevap, MiniGramerIstatistikRepo *repo, const std::optional<QString> &userId);

    /**
     * The homework the drill runs as (none: a free run or a path step). Each answer's write names
     * it, so that the answer counts for that homework alone. The screen that runs the homework
     * sets it and takes it away when it goes.
     */
    void setOdevId(std::optional<QString> odevId) { m_odevId = std::move(odevId); }
    const std::optional<QString> &odevId() const { return m_odevId; }

    // Session ------------------------------------------------------------------------------------

    int soruToplami() const { return m_soruToplami; }
    int dogruSayisi() const { return m_dogruSayisi; }
    int yanlisSayisi() const { return m_yanlisSayisi; }
    int bonusSayisi() const { return m_bonusSayisi; }
    /** 100 before an answer, else min(floor((right + make-up) × 100 / answers), 100). */
    int oturumDogruluk() const;
    /** Zeroes the four counters; cells, recent cells and history stay. */
    void sayaclariSifirla();
    /** Zeroes the counters and forgets the recent cells and the history (a new session). */
    void oturumuSifirla();

    const std::deque<QString> &sonAnahtarlar() const { return m_sonAnahtarlar; }
    /** The newest recent cell, which the next draw avoids; none before the first. */
    std::optional<QString> sonAnahtar() const
    {
        if (m_sonAnahtarlar.empty())
            return std::nullopt;
        return m_sonAnahtarlar.back();
    }
    /** Forgets the recent cells only. */
    void sonAnahtarlariTemizle() { m_sonAnahtarlar.clear(); }
    /** Appends \a anahtar to the recent cells, keeping the newest \a sinir. */
    void sonAnahtarEkle(const QString &anahtar, int sinir = kSonAnahtarSiniri);
    const QList<AnswerHistoryItem> &cevapGecmisi() const { return m_cevapGecmisi; }

Q_SIGNALS:
    /** A cell in memory was replaced by the stored value. */
    void hucreGuncellendi();

private:
    QCoro::Task<void> yaz(MiniGramerIstatistikRepo *repo, QString userId, MgCevap cevap, quint64 nesil,
                          std::optional<QString> odevId);

    MgHucreHaritasi m_statlar;
    int m_soruToplami = 0;
    int m_dogruSayisi = 0;
    int m_yanlisSayisi = 0;
    int m_bonusSayisi = 0;
    std::deque<QString> m_sonAnahtarlar;
    QList<AnswerHistoryItem> m_cevapGecmisi;
    /** Changes when the cells in memory are replaced, so that late answers of the store skip them. */
    quint64 m_nesil = 0;
    std::optional<QString> m_odevId;
};
