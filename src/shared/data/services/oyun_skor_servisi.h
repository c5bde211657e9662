#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class BackendClient;

/** The figures of one finished game run, as they are stored. */
struct OyunSkorKaydi
{
    int skor = 0;
    QString seviye;
    QString kelimeTuru;
    QString mod;
    bool kazanildi = false;
    int cozulenAdet = 0;
    int toplamDeneme = 0;
    int dogruDeneme = 0;
    int enUzunCombo = 0;
    int kalanCan = 0;
    int baslangicCan = 0;
    int yildiz = 0;
    /** The learner ended the game before it ended by itself. */
    bool erkenBitti = false;
    /** The words the game held for the learner: all of its words; in the endless mode those shown so far. */
    int kelimeHedefi = 0;
};

/**
 * A word game's results on the backend: one row per finished run in the game's score table
 * (written through the procedure that checks the figures), the best score of a mode, and the
 * day's activity. Works for any session user, guests included; never fails to its caller. Holds
 * only the backend client, which it does not own. Each game gives its own table, procedure,
 * activity key and log tag.
 */
class OyunSkorServisi
{
public:
    struct Ayarlar
    {
        QString tablo;        ///< the score table, read for the best score
        QString kayitProsedur; ///< the procedure that checks and stores a run
        QString gunlukTur;    ///< the daily-activity key
        QString logEtiketi;   ///< the tag of the log lines, e.g. "[KeSkorService]"
    };

    OyunSkorServisi(BackendClient *client, Ayarlar ayarlar);
    virtual ~OyunSkorServisi();

    virtual QCoro::Task<void> saveSkor(OyunSkorKaydi kayit);
    /** The best stored score of the mode (and of the level when one is given); 0 when none or on failure. */
    virtual QCoro::Task<int> getBestSkor(QString mod, QString seviye);
    virtual QCoro::Task<void> updateDailyStats(int skor);

    const Ayarlar &ayarlar() const { return m_ayarlar; }

private:
    QString kullaniciKimligi() const;

    QPointer<BackendClient> m_client;
    Ayarlar m_ayarlar;
};
