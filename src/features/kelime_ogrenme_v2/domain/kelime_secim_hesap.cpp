/*
 * Derives the figures of the word choice from plain values: why a word came, how far the learner
 * is through the pool, how many words a filter selects, and the guest counter's text. The
 * functions keep no state, so the caller holds the Ilerleme value. It starts from tohumla and is
 * then passed through cevapSonrasi once for each answer. Both keep oran and genel within 0..1 and
 * puan within 0..10.
 */
#include "features/kelime_ogrenme_v2/domain/kelime_secim_hesap.h"

#include "shared/domain/rpc_row.h"

#include <algorithm>

namespace kelime_secim_hesap {

KelimeSecimNedeni secimNedeniBelirle(const QJsonObject &row, int havuzToplam)
{
    // A criterion that is absent, not a string or not one of the four known texts falls through to
    // the figures below.
    const QJsonValue kriterDegeri = row.value(u"uygulanan_kriter");
    const QString kriter = kriterDegeri.isString() ? kriterDegeri.toString() : QString();
    if (kriter == u"yeni")
        return KelimeSecimNedeni::yeni;
    if (kriter == u"zayif")
        return KelimeSecimNedeni::odaklan;
    if (kriter == u"gelisim")
        return KelimeSecimNedeni::gelisim;
    if (kriter == u"guclendirme")
        return KelimeSecimNedeni::guclendirme;
    const qint64 t = rpc_row::looseInt(row.value(u"soru_toplam"));
    if (t == 0)
        return KelimeSecimNedeni::yeni;
    if (rpc_row::looseReal(row.value(u"soru_ort")) < rpc_row::looseReal(row.value(u"bilme_orani")))
        return KelimeSecimNedeni::odaklan;
    // The floor of 1 covers an empty pool. With 9 words the limit is 4.5, so 5 askings give
    // guclendirme and 4 give gelisim.
    const double h = havuzToplam >= 1 ? double(havuzToplam) : 1.0;
    if (double(t) >= h / 2.0)
        return KelimeSecimNedeni::guclendirme;
    return KelimeSecimNedeni::gelisim;
}

Ilerleme tohumla(int havuz, int cevaplanan, double ortalama)
{
    Ilerleme out;
    out.toplam = havuz;
    out.cevaplanan = cevaplanan;
    out.puan = std::clamp(ortalama, 0.0, 10.0);
    out.oran = std::clamp(ortalama / 10.0, 0.0, 1.0);
    // An average of 8 over 5 of 20 words gives 8 * 5 / 200 = 0.2; an empty pool gives 0 instead of
    // a division by zero.
    out.genel = havuz >= 1 ? std::clamp(ortalama * cevaplanan / (double(havuz) * 10.0), 0.0, 1.0) : 0.0;
    return out;
}

Ilerleme cevapSonrasi(Ilerleme d, int puan, bool yeniKelime, double oncekiOrtalama)
{
    int n = d.cevaplanan;
    if (yeniKelime && n < d.toplam)
        n += 1;
    d.cevaplanan = n;
    // Nothing has been answered yet, so there is no average to move, and the divisions by n below
    // need at least 1.
    if (n <= 0)
        return d;
    const double s = std::clamp(puan / 10.0, 0.0, 1.0);
    double a = d.oran;
    if (yeniKelime) {
        // n already counts the new word, so the old average weighs n - 1: 0.5 over 3 words and a
        // score of 10 give (1.5 + 1) / 4 = 0.625.
        a = n < 1 ? s : std::clamp((a * (n - 1) + s) / n, 0.0, 1.0);
    } else {
        const double o = std::clamp(oncekiOrtalama / 10.0, 0.0, 1.0);
        // One word's change is spread over n words: with n = 4, a = 0.5, a former average of 4 and
        // a score of 8, a becomes 0.5 + 0.4 / 4 = 0.6.
        a = std::clamp(a + (s - o) / n, 0.0, 1.0);
    }
    d.oran = a;
    d.puan = 10.0 * a;
    d.genel = d.toplam >= 1 ? std::clamp(double(n) / d.toplam * a, 0.0, 1.0) : 0.0;
    return d;
}

int kelimeSayisi(const QMap<QString, int> &kelimeSayilari, const QStringList &turler, const QStringList &seviyeler,
                 const QList<int> &goethe)
{
    if (kelimeSayilari.isEmpty())
        return 0;
    const bool sadeceGoethe = goethe.size() == 1 && goethe.first() == 1;
    int toplam = 0;
    for (auto it = kelimeSayilari.cbegin(); it != kelimeSayilari.cend(); ++it) {
        const QStringList parcalar = it.key().split(QLatin1Char('|'));
        // Keys with fewer than three parts are skipped, which keeps the at() calls below in range.
        if (parcalar.size() < 3)
            continue;
        if (!turler.contains(parcalar.at(0)) || !seviyeler.contains(parcalar.at(1)))
            continue;
        if (sadeceGoethe && parcalar.at(2) != u"1")
            continue;
        toplam += it.value();
    }
    return toplam;
}

QString misafirBlokEtiketi(int cevapSayisi)
{
    // Shifting by one before the remainder makes 30 show as 30 and 31 as 1, while 0 is kept for no
    // answers.
    const int k = cevapSayisi > 0 ? ((cevapSayisi - 1) % 30) + 1 : 0;
    return QString::number(k) + QStringLiteral("/30");
}

} // namespace kelime_secim_hesap
