/*
 * Declines the eight ein-words from two small tables and lists the cells the drill can ask. A form
 * is the word's stem plus an ending looked up by case and gender, with one exception for euer. The
 * cell list, built once from the word, case and gender lists, is the base for the distinct forms,
 * the cell counts and the provider's draw. Both tables are indexed by enum values, so their order
 * is tied to the order of the enumerators.
 */
#include "features/mini_gramer_10/domain/artikel_cekim.h"

#include "shared/domain/mg_yazi_normalu.h"

using namespace Qt::StringLiterals;
using namespace mini_gramer_sifatlar;

namespace artikel_cekim {

namespace {

// One table row per word. The pointers refer to string literals, so nothing here has to be freed.
struct ArtikelKelimeBilgisi
{
    const char *kok;
    const char *anlam;
    const char *anlamAnahtari;
    bool artikelMi;
};

// Indexed by int(ArtikelKelime) without a bounds check: a new or moved enumerator needs the same
// change here, or words get each other's stems and meanings.
const ArtikelKelimeBilgisi kArtikelKelimeBilgileri[8] = {
    {"ein", "bir", "anlamArtikelEin", true},
    {"kein", "hiçbir", "anlamArtikelKein", false},
    {"mein", "benim", "anlamArtikelMein", false},
    {"dein", "senin", "anlamArtikelDein", false},
    {"sein", "onun (er)", "anlamArtikelSeinPos", false},
    {"ihr", "onun (sie) / onların", "anlamArtikelIhr", false},
    {"unser", "bizim", "anlamArtikelUnser", false},
    {"euer", "sizin", "anlamArtikelEuer", false},
};

// Endings by case (rows) and gender m, f, n, pl (columns).
const char *const kArtikelUclari[4][4] = {
    {"", "e", "", "e"},
    {"en", "e", "", "e"},
    {"em", "er", "em", "en"},
    {"es", "er", "es", "er"},
};

// This order decides the order of the cells within a case, and through them the order in which
// tumFormlar meets the forms.
const QList<MiniGramerSifatCins> &artikelCinsleri()
{
    static const QList<MiniGramerSifatCins> cinsler{MiniGramerSifatCins::m, MiniGramerSifatCins::f,
                                                    MiniGramerSifatCins::n, MiniGramerSifatCins::pl};
    return cinsler;
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QList<ArtikelKelime> &tumKelimeler()
{
    static const QList<ArtikelKelime> kelimeler{ArtikelKelime::ein,  ArtikelKelime::kein, ArtikelKelime::mein,
                                                ArtikelKelime::dein, ArtikelKelime::sein, ArtikelKelime::ihr,
                                                ArtikelKelime::unser, ArtikelKelime::euer};
    return kelimeler;
}

QString kok(ArtikelKelime kelime)
{
    return QString::fromLatin1(kArtikelKelimeBilgileri[int(kelime)].kok);
}

QString anlam(ArtikelKelime kelime)
{
    // Decoded as UTF-8 because meanings such as "hiçbir" contain letters outside ASCII; the stems
    // and keys are plain ASCII, for which Latin-1 is enough.
    return QString::fromUtf8(kArtikelKelimeBilgileri[int(kelime)].anlam);
}

QString anlamAnahtari(ArtikelKelime kelime)
{
    return QString::fromLatin1(kArtikelKelimeBilgileri[int(kelime)].anlamAnahtari);
}

bool artikelMi(ArtikelKelime kelime)
{
    return kArtikelKelimeBilgileri[int(kelime)].artikelMi;
}

QString grup(ArtikelKelime kelime)
{
    // kein is the negative article, not a possessive one, though it declines like one.
    if (artikelMi(kelime))
        return u"Artikel"_s;
    return kelime == ArtikelKelime::kein ? u"Negativartikel"_s : u"Possessivartikel"_s;
}

const QStringList &gruplar()
{
    static const QStringList liste{u"Artikel"_s, u"Negativartikel"_s, u"Possessivartikel"_s};
    return liste;
}

// The match is exact and case-sensitive: "mein" is found, while "Mein" and the declined "meine"
// give none.
std::optional<ArtikelKelime> kelimeCoz(const QString &ad)
{
    for (ArtikelKelime kelime : tumKelimeler())
        if (kok(kelime) == ad)
            return kelime;
    return std::nullopt;
}

QString ucu(MiniGramerSifatHal hal, MiniGramerSifatCins cins)
{
    return QString::fromLatin1(kArtikelUclari[int(hal)][int(cins)]);
}

// With the ending "en", euer becomes "eur" + "en" = "euren"; with an empty ending it stays "euer".
// unser keeps its full stem, as in "unsere".
QString artikelFormu(ArtikelKelime kelime, MiniGramerSifatHal hal, MiniGramerSifatCins cins)
{
    const QString uc = ucu(hal, cins);
    if (kelime == ArtikelKelime::euer && !uc.isEmpty())
        return u"eur"_s + uc;
    return kok(kelime) + uc;
}

// Walks the word's cells and keeps each form at its first appearance. The 16 cells of mein shrink
// to six forms because endings repeat, for example "e" in both the feminine and the plural
// nominative.
QStringList tumFormlar(ArtikelKelime kelime)
{
    QStringList formlar;
    for (const ArtikelHucre &h : kArtikelHucreler()) {
        if (h.kelime != kelime)
            continue;
        const QString form = artikelFormu(h.kelime, h.hal, h.cins);
        if (!formlar.contains(form))
            formlar.append(form);
    }
    return formlar;
}

// The count is 12 cells for ein (4 cases × 3 genders) plus 7 × 16 for the other words, 124 in all.
// The order is fixed, so lists filtered from it keep the same order.
const QList<ArtikelHucre> &kArtikelHucreler()
{
    static const QList<ArtikelHucre> hucreler = [] {
        QList<ArtikelHucre> out;
        for (ArtikelKelime kelime : tumKelimeler())
            for (MiniGramerSifatHal hal : mini_gramer_sifatlar::tumHaller())
                for (MiniGramerSifatCins cins : artikelCinsleri())
                    if (!(cins == MiniGramerSifatCins::pl && artikelMi(kelime)))
                        out.append({kelime, hal, cins});
        return out;
    }();
    return hucreler;
}

int kelimeHucreSayisi(ArtikelKelime kelime)
{
    int n = 0;
    for (const ArtikelHucre &h : kArtikelHucreler())
        if (h.kelime == kelime)
            ++n;
    return n;
}

// The three underscores are the mark ArtikelSoru::cumle searches for and replaces; change both
// together.
QString artikelParcaKur(const QString &isimFormu)
{
    return u"___ "_s + isimFormu;
}

// A noun without a plural is left out of singular cells too. A masculine noun with a plural but no
// genitive fits the masculine dative cell, but not the masculine genitive one; a plural genitive
// cell does not ask for the genitive form.
QList<NounHavuzKaydi> artikelHucreIsimleri(const ArtikelHucre &hucre, const QList<NounHavuzKaydi> &isimler)
{
    QList<NounHavuzKaydi> out;
    for (const NounHavuzKaydi &isim : isimler) {
        if (!isim.plural)
            continue;
        if (hucre.cins != MiniGramerSifatCins::pl) {
            if (isim.cins() != hucre.cins)
                continue;
            if (hucre.hal == MiniGramerSifatHal::genitiv && !isim.genitiv)
                continue;
        }
        out.append(isim);
    }
    return out;
}

QString isimFormu(const ArtikelHucre &hucre, const NounHavuzKaydi &isim)
{
    // Qualified because a plain isimFormu would be looked up in this namespace first and find the
    // two-argument function itself.
    return mini_gramer_sifatlar::isimFormu(hucre.hal, hucre.cins, isim);
}

QString normalize(const QString &text)
{
    // Of the forms of ein, just "ein" and "eine" are in the list; einen, einem, einer and eines
    // are not passed on as words to strip.
    static const QStringList onKelimeler{u"der"_s, u"die"_s, u"das"_s, u"den"_s,
                                         u"dem"_s, u"des"_s, u"ein"_s, u"eine"_s};
    return mg_yazi::normalize(text, onKelimeler);
}

} // namespace artikel_cekim

using namespace artikel_cekim;

// The word must come first: the provider splits the key at its first ":" into the word and the
// cell. A changed format would no longer match cells stored under the old keys.
QString ArtikelHucre::anahtar() const
{
    return kok(kelime) + u':' + halKodu(hal) + u':' + cinsAdi(cins);
}

// The label names the group, not the word, so the same case and gender give mein and dein an
// identical label.
QString ArtikelHucre::etiket() const
{
    return grup(kelime) + u" · "_s + halIsmi(hal) + u" · "_s
           + (cins == MiniGramerSifatCins::pl ? u"Plural"_s : cinsAdi(cins));
}
