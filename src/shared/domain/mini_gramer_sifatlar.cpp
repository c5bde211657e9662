/*
 * Declines German adjectives for a drill by looking up endings and articles in constant tables. A
 * cell of type, case and gender is the shared key: its index picks the ending and the article, its
 * type and case decide which pool nouns fit, and the noun form and adjective form are then built
 * around it. Names, labels and statistics keys come from tables whose row order has to follow the
 * enumerations. The functions keep no state beyond lists built once on first use.
 */
#include "shared/domain/mini_gramer_sifatlar.h"

#include "shared/domain/mg_yazi_normalu.h"

using namespace Qt::StringLiterals;

namespace mini_gramer_sifatlar {

namespace {

// Endings per type, 16 entries each: case × 4 + gender (m, f, n, pl).
const char *const kUclar[3][16] = {
    {"e", "e", "e", "en", "en", "e", "e", "en", "en", "en", "en", "en", "en", "en", "en", "en"},
    {"er", "e", "es", "en", "en", "e", "es", "en", "en", "en", "en", "en", "en", "en", "en", "en"},
    {"er", "e", "es", "e", "en", "e", "es", "e", "em", "er", "em", "en", "en", "er", "en", "er"},
};

// Articles of the weak and mixed types (the mixed plural takes the forms of kein).
const char *const kArtikeller[2][16] = {
    {"der", "die", "das", "die", "den", "die", "das", "die", "dem", "der", "dem", "den", "des", "der", "des", "der"},
    {"ein", "eine", "ein", "keine", "einen", "eine", "ein", "keine", "einem", "einer", "einem", "keinen", "eines",
     "einer", "eines", "keiner"},
};

/** The names of a declension type, in the order of MiniGramerSifatTipi. */
struct TipAdlari
{
    /** Stored and routed. */
    const char *ad;
    const char *baslik;
    /** The articles the type follows. */
    const char *grup;
};
// Row order is the only link to the enumeration: gemischt has the value 1 and so reads the second
// row. Reordering either one alone would swap the names without any error.
const TipAdlari kTipAdlari[] = {
    {"schwach", "Schwache Deklination", "der/die/das"},
    {"gemischt", "Gemischte Deklination", "ein/kein/mein"},
    {"stark", "Starke Deklination", "ohne Artikel"},
};

/** The names of a case, in the order of MiniGramerSifatHal. */
struct HalAdlari
{
    /** Stored and routed. */
    const char *ad;
    const char *isim;
    /** In statistics keys. */
    const char *kod;
};
// The short codes go into the statistics keys, the long lower-case names are what halCoz accepts;
// the two are not interchangeable.
const HalAdlari kHalAdlari[] = {
    {"nominativ", "Nominativ", "nom"},
    {"akkusativ", "Akkusativ", "akk"},
    {"dativ", "Dativ", "dat"},
    {"genitiv", "Genitiv", "gen"},
};

/** The name of a gender, in the order of MiniGramerSifatCins. */
struct CinsAdi
{
    const char *ad;
};
// The singular names also appear in the labels, whereas pl is replaced there by "Plural" or "Pl.".
const CinsAdi kCinsAdlari[] = {{"m"}, {"f"}, {"n"}, {"pl"}};

/** The name \a alan of \a deger's row in \a tablo (rows in the enumeration's order); empty for no row. */
template<typename Satir, std::size_t N, typename E>
QString adOf(const Satir (&tablo)[N], E deger, const char *Satir::*alan)
{
    // A value outside the enumeration gives an empty string instead of a read past the table; a
    // negative one turns into a huge unsigned number and fails the same test.
    const auto i = std::size_t(deger);
    return i < N ? QString::fromLatin1(tablo[i].*alan) : QString();
}

} // namespace

QString tipAdi(MiniGramerSifatTipi tip)
{
    return adOf(kTipAdlari, tip, &TipAdlari::ad);
}

QString halAdi(MiniGramerSifatHal hal)
{
    return adOf(kHalAdlari, hal, &HalAdlari::ad);
}

QString cinsAdi(MiniGramerSifatCins cins)
{
    return adOf(kCinsAdlari, cins, &CinsAdi::ad);
}

// Inverts tipAdi by trying each type, so both directions share one table. The comparison is exact:
// "Stark" gives none.
std::optional<MiniGramerSifatTipi> tipCoz(const QString &ad)
{
    for (MiniGramerSifatTipi tip : tumTipler())
        if (tipAdi(tip) == ad)
            return tip;
    return std::nullopt;
}

std::optional<MiniGramerSifatHal> halCoz(const QString &ad)
{
    for (MiniGramerSifatHal hal : tumHaller())
        if (halAdi(hal) == ad)
            return hal;
    return std::nullopt;
}

QString tipBasligi(MiniGramerSifatTipi tip)
{
    return adOf(kTipAdlari, tip, &TipAdlari::baslik);
}

QString artikelGrubu(MiniGramerSifatTipi tip)
{
    return adOf(kTipAdlari, tip, &TipAdlari::grup);
}

QString halIsmi(MiniGramerSifatHal hal)
{
    return adOf(kHalAdlari, hal, &HalAdlari::isim);
}

QString halKodu(MiniGramerSifatHal hal)
{
    return adOf(kHalAdlari, hal, &HalAdlari::kod);
}

const QList<MiniGramerSifatTipi> &tumTipler()
{
    static const QList<MiniGramerSifatTipi> tipler{MiniGramerSifatTipi::schwach, MiniGramerSifatTipi::gemischt,
                                                   MiniGramerSifatTipi::stark};
    return tipler;
}

const QList<MiniGramerSifatHal> &tumHaller()
{
    static const QList<MiniGramerSifatHal> haller{MiniGramerSifatHal::nominativ, MiniGramerSifatHal::akkusativ,
                                                  MiniGramerSifatHal::dativ, MiniGramerSifatHal::genitiv};
    return haller;
}

QStringList tumHalAdlari()
{
    QStringList out;
    for (MiniGramerSifatHal hal : tumHaller())
        out.append(halAdi(hal));
    return out;
}

QStringList tumHalIsimleri()
{
    QStringList out;
    for (MiniGramerSifatHal hal : tumHaller())
        out.append(halIsmi(hal));
    return out;
}

// Walks the known cases rather than the given names, so unknown and repeated names need no
// handling. {"dativ", "dativ", "x"} gives a set of one.
std::optional<std::set<MiniGramerSifatHal>> halKumesi(const QStringList &adlar)
{
    std::set<MiniGramerSifatHal> haller;
    for (MiniGramerSifatHal hal : tumHaller())
        if (adlar.contains(halAdi(hal)))
            haller.insert(hal);
    // An empty set would select no case at all; none lets the caller tell "no restriction" apart.
    if (haller.empty())
        return std::nullopt;
    return haller;
}

const QList<MiniGramerSifatHucre> &kHucreler()
{
    // The nesting matches indeks(), so a cell stands at type × 16 + indeks(): the mixed nominative
    // masculine is entry 16. Changing the loop order would change the position of the cells for
    // every user of the list.
    static const QList<MiniGramerSifatHucre> hucreler = [] {
        QList<MiniGramerSifatHucre> out;
        for (MiniGramerSifatTipi tip : tumTipler())
            for (MiniGramerSifatHal hal : tumHaller())
                for (MiniGramerSifatCins cins : {MiniGramerSifatCins::m, MiniGramerSifatCins::f,
                                                 MiniGramerSifatCins::n, MiniGramerSifatCins::pl})
                    out.append({tip, hal, cins});
        return out;
    }();
    return hucreler;
}

// The cell's fields index the table directly, without the range test of adOf, so they must be real
// enumeration values. Weak dative plural: row 0, index 2 × 4 + 3 = 11, "en".
QString hucreUcu(const MiniGramerSifatHucre &hucre)
{
    return QString::fromLatin1(kUclar[int(hucre.tip)][hucre.indeks()]);
}

std::optional<QString> hucreArtikeli(const MiniGramerSifatHucre &hucre)
{
    // The article table has rows for the weak and mixed types only; without this return a strong
    // cell would index a third row that does not exist.
    if (hucre.tip == MiniGramerSifatTipi::stark)
        return std::nullopt;
    return QString::fromLatin1(kArtikeller[int(hucre.tip)][hucre.indeks()]);
}

QString parcaKur(const MiniGramerSifatHucre &hucre, const QString &isimFormu)
{
    if (const std::optional<QString> artikel = hucreArtikeli(hucre))
        return *artikel + u" ___ "_s + isimFormu;
    return u"___ "_s + isimFormu;
}

// The stem changes come first because the ending is joined to the changed stem. "hoch" with "en"
// gives "hohen", "teuer" with "e" gives "teure". The three exceptions match whole lower-case words
// only.
QString sifatFormuKur(const QString &kok, const QString &uc)
{
    QString s = kok;
    if (s == u"hoch"_s)
        s = u"hoh"_s;
    else if (s == u"teuer"_s)
        s = u"teur"_s;
    else if (s == u"sauer"_s)
        s = u"saur"_s;
    // Removes the e before the final l: "dunkel" becomes "dunkl", and with "en" "dunklen".
    if (s.endsWith(u"el"_s) && s.size() > 3)
        s.remove(s.size() - 2, 1);
    // Avoids a double e: "leise" with "en" takes only the "n" and gives "leisen".
    if (s.endsWith(u'e') && uc.startsWith(u'e'))
        return s + uc.mid(1);
    return s + uc;
}

// The order of the tests matters. Plural cells ignore the noun's gender and ask only for a plural
// form. The genitive is tested before the strong type, so a strong genitive cell accepts nouns
// that have a plural, provided their genitive is known.
QList<NounHavuzKaydi> hucreIsimleri(const MiniGramerSifatHucre &hucre, const QList<NounHavuzKaydi> &isimler)
{
    QList<NounHavuzKaydi> out;
    for (const NounHavuzKaydi &isim : isimler) {
        bool uygun = false;
        if (hucre.cins == MiniGramerSifatCins::pl)
            uygun = isim.plural.has_value();
        else if (hucre.hal == MiniGramerSifatHal::genitiv)
            uygun = isim.cins() == hucre.cins && isim.genitiv.has_value();
        else if (hucre.tip == MiniGramerSifatTipi::stark)
            uygun = isim.cins() == hucre.cins && !isim.plural.has_value();
        else
            uygun = isim.cins() == hucre.cins;
        if (uygun)
            out.append(isim);
    }
    return out;
}

bool sifatIsmeUyar(const SifatHavuzKaydi &sifat, const NounHavuzKaydi &isim)
{
    // The empty tests must precede the lookup, since a noun without a class would not be found in
    // a filled class list.
    return isim.sinif.isEmpty() || sifat.siniflar.isEmpty() || sifat.siniflar.contains(isim.sinif);
}

QList<SifatHavuzKaydi> ismeUyanSifatlar(const NounHavuzKaydi &isim, const QList<SifatHavuzKaydi> &sifatlar)
{
    QList<SifatHavuzKaydi> out;
    for (const SifatHavuzKaydi &sifat : sifatlar)
        if (sifatIsmeUyar(sifat, isim))
            out.append(sifat);
    return out;
}

// Plural is tested before the case, so a genitive plural cell yields the plural form and not the
// singular genitive.
QString isimFormu(MiniGramerSifatHal hal, MiniGramerSifatCins cins, const NounHavuzKaydi &isim)
{
    if (cins == MiniGramerSifatCins::pl)
        return isim.plural.value_or(isim.kelime);
    if (hal == MiniGramerSifatHal::genitiv)
        return isim.genitiv.value_or(isim.kelime);
    return isim.kelime;
}

QString isimFormu(const MiniGramerSifatHucre &hucre, const NounHavuzKaydi &isim)
{
    return isimFormu(hucre.hal, hucre.cins, isim);
}

QString normalize(const QString &text)
{
    // The order of the words is free: a match needs a blank after the word, so "ein" does not cut
    // into "eine".
    static const QStringList artikeller{u"der"_s,   u"die"_s,   u"das"_s,   u"den"_s,   u"dem"_s,
                                        u"des"_s,   u"ein"_s,   u"eine"_s,  u"einen"_s, u"einem"_s,
                                        u"einer"_s, u"eines"_s, u"kein"_s,  u"keine"_s};
    // "der grosse" becomes "große". The result serves comparison, not display: "neue" turns into
    // "neü".
    return mg_yazi::normalize(text, artikeller);
}

} // namespace mini_gramer_sifatlar

using namespace mini_gramer_sifatlar;

MiniGramerSifatCins NounHavuzKaydi::cins() const
{
    // The comparison is case-sensitive; a lower-case "der" would fall through to neuter.
    if (artikel == u"Der"_s)
        return MiniGramerSifatCins::m;
    if (artikel == u"Die"_s)
        return MiniGramerSifatCins::f;
    return MiniGramerSifatCins::n;
}

QString MiniGramerSifatHucre::anahtar() const
{
    // Mixes the type's long name with the case's short code, so editing either table column
    // changes the keys.
    return tipAdi(tip) + u':' + halKodu(hal) + u':' + cinsAdi(cins);
}

QString MiniGramerSifatHucre::etiket() const
{
    return artikelGrubu(tip) + u" · "_s + halIsmi(hal) + u" · "_s
           + (cins == MiniGramerSifatCins::pl ? u"Plural"_s : cinsAdi(cins));
}

QString MiniGramerSifatHucre::kisaEtiket() const
{
    QString kod = halKodu(hal);
    kod[0] = kod[0].toUpper();
    return kod + u" · "_s + (cins == MiniGramerSifatCins::pl ? u"Pl."_s : cinsAdi(cins));
}

int MiniGramerSifatHucre::indeks() const
{
    // The factor 4 is the number of genders; the ending and article tables are laid out in the
    // same way, so a new gender would need all of them changed.
    return int(hal) * 4 + int(cins);
}
