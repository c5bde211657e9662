#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class BackendClient;

/** The figures of one finished word-matching game, as they are stored. */
struct KeSkorKaydi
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
};

/**
 * The word-matching game's results on the backend: one row per finished game in
 * user_score_eslestirme (written through the procedure that checks it), the best score of a
 * mode, and the day's activity. Works for any session user, guests included; never fails to
 * its caller. Holds only the backend client, which it does not own.
 */
class KelimeEslestirmeSkorService
{
public:
    explicit KelimeEslestirmeSkorService(BackendClient *client);
    virtual ~KelimeEslestirmeSkorService();

    virtual QCoro::Task<void> saveSkor(KeSkorKaydi kayit);
    /** The best stored score of the mode (and of the level when one is given); 0 when none or on failure. */
    virtual QCoro::Task<int> getBestSkor(QString mod, QString seviye);
    virtual QCoro::Task<void> updateDailyStats(int skor);

private:
    QString kullaniciKimligi() const;

    QPointer<BackendClient> m_client;
};
