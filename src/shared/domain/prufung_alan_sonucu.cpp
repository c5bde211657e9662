/*
 * Condenses an exam field's scores into counts, a rounded percentage and a weakness verdict, and
 * maps motors to section labels.
 */
#include "shared/domain/prufung_alan_sonucu.h"

#include <QHash>

using namespace Qt::StringLiterals;

int prufungYuzdesi(qint64 toplam, qint64 adet)
{
    if (adet <= 0)
        return 0;
    // Integer form of floor(x + 0.5) for x = toplam × 100 / (adet × 10).
    const qint64 pay = toplam * 100 * 2 + adet * 10;
    // Doubling both sides keeps the half whole: 1 point in 20 questions is 0.5 %, and 400 / 400
    // gives 1.
    const qint64 payda = adet * 10 * 2;
    return int(pay / payda);
}

int PrufungAlanSonucu::dogru() const
{
    int n = 0;
    for (int p : puanlar)
        n += p > 9 ? 1 : 0;
    return n;
}

int PrufungAlanSonucu::toplamPuan() const
{
    int s = 0;
    for (int p : puanlar)
        s += p;
    return s;
}

int PrufungAlanSonucu::yuzde() const { return prufungYuzdesi(toplamPuan(), puanlar.size()); }

// The empty test is needed because yuzde gives 0 without scores, which would make an unasked field
// look weak.
bool PrufungAlanSonucu::zayif(int esik) const { return !puanlar.isEmpty() && yuzde() < esik; }

QString prufungBolumEtiketi(const QString &motor)
{
    static const QHash<QString, QString> tablo{{u"kelime"_s, u"Wortschatz"_s}, {u"artikel"_s, u"Artikel"_s},
                                               {u"uretim"_s, u"Produktion"_s}, {u"tempus"_s, u"Tempus"_s},
                                               {u"satzglied"_s, u"Satzglieder"_s}, {u"cumle"_s, u"Satzbau"_s}};
    return tablo.value(motor);
}
