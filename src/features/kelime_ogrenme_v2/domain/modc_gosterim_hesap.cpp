/*
 * Turns stage numbers and mastery values into what the guided mode shows. asamaTablosu is the one
 * source of the level blocks: asamaBlogu finds a stage's block in it, modcAsamaEtiketi builds the
 * label from that block, and modcGecilenAraligi joins such labels. The percentage functions are
 * pure; the caller keeps the last shown value and passes it to modcGosterimTamponla.
 */
#include "features/kelime_ogrenme_v2/domain/modc_gosterim_hesap.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace modc_gosterim_hesap {

const QList<AsamaBlogu> &asamaTablosu()
{
    // Built once at the first call, so the returned reference stays valid for later callers.
    static const QList<AsamaBlogu> tablo = [] {
        const QList<std::pair<QString, int>> sayilar = {{QStringLiteral("A1"), 7}, {QStringLiteral("A2"), 6},
                                                        {QStringLiteral("B1"), 6}, {QStringLiteral("B2"), 5},
                                                        {QStringLiteral("C1"), 4}, {QStringLiteral("C2"), 3}};
        QList<AsamaBlogu> out;
        int ilk = 1;
        for (const auto &[seviye, sayi] : sayilar) {
            out.append({seviye, ilk, sayi});
            // Each block starts where the last one ended: A1 at 1, A2 at 8, B1 at 14, B2 at 20, C1
            // at 25 and C2 at 29. Changing a count moves all later blocks, and kSonAsama must
            // still equal the sum, 31.
            ilk += sayi;
        }
        return out;
    }();
    return tablo;
}

std::optional<AsamaBlogu> asamaBlogu(int asama)
{
    for (const AsamaBlogu &blok : asamaTablosu()) {
        if (asama >= blok.ilkAsama && asama < blok.ilkAsama + blok.asamaSayisi)
            return blok;
    }
    return std::nullopt;
}

std::optional<int> blokAsamaSayisi(const QString &seviye)
{
    for (const AsamaBlogu &blok : asamaTablosu()) {
        if (blok.seviye == seviye)
            return blok.asamaSayisi;
    }
    return std::nullopt;
}

int yuvarla(double x)
{
    return int(std::round(x)); // std::round rounds halves away from zero
}

int modcGosterilenYuzdeHesapla(std::optional<double> baz, std::optional<int> esik, double mastery)
{
    double x = mastery;
    // With base 40 and threshold 80, a mastery of 60 shows 50. A threshold not above the base
    // would divide by zero or turn the sign, so the raw mastery is used then.
    if (baz && esik && double(*esik) > *baz)
        x = (mastery - *baz) / (double(*esik) - *baz) * 100.0;
    return std::clamp(yuvarla(std::clamp(x, 0.0, 100.0)), 0, 100);
}

int modcGosterimTamponla(int sonGosterilen, int yeni)
{
    // After 62, a 58 still shows 62, but a 57 is shown because the fall is exactly 5.
    if (yeni < sonGosterilen && sonGosterilen - yeni < 5)
        return sonGosterilen;
    return yeni;
}

QString modcAsamaEtiketi(int asama)
{
    const std::optional<AsamaBlogu> blok = asamaBlogu(asama);
    if (!blok)
        return {};
    return blok->seviye + QStringLiteral(" \u00B7 ") + QString::number(asama - blok->ilkAsama + 1);
}

QString modcGecilenAraligi(const QList<int> &asamalar)
{
    if (asamalar.isEmpty())
        return {};
    QList<QList<int>> diziler;
    for (int a : asamalar) {
        // A stage joins the current run when it follows its last one directly, so 3, 4, 7 become
        // the runs 3..4 and 7. The input order is kept, not sorted.
        if (!diziler.isEmpty() && a == diziler.last().last() + 1)
            diziler.last().append(a);
        else
            diziler.append(QList<int>{a});
    }
    QStringList parcalar;
    for (const QList<int> &dizi : diziler) {
        if (dizi.size() == 1)
            parcalar << modcAsamaEtiketi(dizi.first());
        else
            parcalar << modcAsamaEtiketi(dizi.first()) + QStringLiteral(" \u2013 ") + modcAsamaEtiketi(dizi.last());
    }
    return parcalar.join(QStringLiteral(" \u00B7 "));
}

} // namespace modc_gosterim_hesap
