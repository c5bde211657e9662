/*
 * Turns a block's flat step list into display rows, and decides what a library quiz may write.
 * Grouping is one forward pass that relies on the order of the list: a word-finding step directly
 * followed by its sentence step forms a cluster, which may also absorb the lesson row before it.
 * The functions keep no state.
 */
#include "features/lernpfad/domain/lernpfad_satirlar.h"

using namespace Qt::StringLiterals;

QList<LernpfadAdim> LpfKonuObegi::adimlar() const
{
    QList<LernpfadAdim> out;
    if (dersAdim)
        out << *dersAdim;
    out << anlamdanAdim << cumleAdim;
    return out;
}

LpfKarar lpfLesenKarari(bool zatenTamam, bool guclendirme, int puan, int toplam)
{
    if (zatenTamam)
        return {false, false};
    if (guclendirme)
        return {toplam > 0, toplam > 0};
    // Compared in whole numbers: puan ≥ 0.8 × toplam.
    return {true, toplam >= 1 && qint64(puan) * 5 >= qint64(toplam) * 4};
}

LpfKarar lpfHoerenKarari(bool zatenTamam, bool guclendirme, int puan, int toplam)
{
    return lpfLesenKarari(zatenTamam, guclendirme, puan, toplam);
}

namespace {

bool listeAdimi(const LernpfadAdim &a, const QString &mod)
{
    return a.adimTipi == u"liste"_s && a.listeModu() == mod && a.listeId().has_value();
}

// The topic of a step titled "prefix: topic" in language \a dil. The German prefix marks the step;
// a translated title keeps the same form with a prefix of its own language.
QString konuBasligi(const LernpfadAdim &adim, const QString &onEk, const QString &dil)
{
    if (!adim.baslik.startsWith(onEk))
        return adim.baslikDilde(dil);
    const QString ceviri = adim.baslikCevirileri.value(dil);
    if (ceviri.isEmpty())
        return adim.baslik.mid(onEk.size());
    const qsizetype ayrac = ceviri.indexOf(u": "_s);
    return ayrac < 0 ? ceviri : ceviri.mid(ayrac + 2);
}

} // namespace

QList<LpfSatir> lernpfadSatirlar(const QList<LernpfadAdim> &adimlar, const QString &dil)
{
    QList<LpfSatir> satirlar;
    for (qsizetype i = 0; i < adimlar.size(); ++i) {
        const LernpfadAdim &a = adimlar[i];
        // The pair must share list, block and group and have consecutive `sira` values; otherwise
        // both stay single rows.
        const bool obek = i + 1 < adimlar.size() && listeAdimi(a, u"anlamdan"_s)
                          && listeAdimi(adimlar[i + 1], u"cumle"_s) && adimlar[i + 1].listeId() == a.listeId()
                          && adimlar[i + 1].sira == a.sira + 1 && adimlar[i + 1].blok == a.blok
                          && adimlar[i + 1].grupSira == a.grupSira;
        if (!obek) {
            satirlar << LpfTekAdim{a};
            continue;
        }
        const LernpfadAdim &b = adimlar[i + 1];
        std::optional<LernpfadAdim> ders;
        if (!satirlar.isEmpty()) {
            // The lesson was already added as a single row in an earlier pass. Lesson 4,
            // word-finding 5 and sentence 6 thus end as one row.
            if (const auto *tek = std::get_if<LpfTekAdim>(&satirlar.last())) {
                const LernpfadAdim &c = tek->adim;
                if (c.adimTipi == u"ders_okuma"_s && c.dersTip() == u"kelime"_s && c.sira == a.sira - 1
                    && c.blok == a.blok && c.grupSira == a.grupSira) {
                    // Copied before removeLast, which destroys the row that c refers to.
                    ders = c;
                    satirlar.removeLast();
                }
            }
        }
        const QString baslik =
            ders ? konuBasligi(*ders, u"Wortschatz: "_s, dil) : konuBasligi(a, u"Wortfindung: "_s, dil);
        satirlar << LpfKonuObegi{baslik, ders, a, b};
        // Skips the sentence step, now part of the cluster.
        ++i;
    }
    return satirlar;
}

QList<LernpfadAdim> hatFiltre(const QList<LernpfadAdim> &adimlar, bool vertiefung)
{
    QList<LernpfadAdim> out;
    for (const LernpfadAdim &a : adimlar) {
        if (a.pekistirmeMi() == vertiefung)
            out << a;
    }
    return out;
}
