#pragma once

#include <QList>
#include <QString>

/** The result of one exam field (one component): its motor and the scores recorded for it. */
struct PrufungAlanSonucu
{
    QString motor;
    QList<int> puanlar;

    /** Scores of 10. */
    int dogru() const;
    int toplamPuan() const;
    /** Sum × 100 / (count × 10), halves rounded up; 0 without scores. */
    int yuzde() const;
    /** Weak: has scores and its percentage is below \a esik. */
    bool zayif(int esik) const;
};

/** s × 100 / (n × 10) rounded with halves up; 0 for n = 0. */
int prufungYuzdesi(qint64 toplam, qint64 adet);

/** The section label of a motor ("kelime" "Wortschatz", ...); a motor outside the table gives "". */
QString prufungBolumEtiketi(const QString &motor);
