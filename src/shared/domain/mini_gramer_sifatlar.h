#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>

/** Declension type: weak (after der/die/das), mixed (after ein/kein), strong (no article). */
enum class MiniGramerSifatTipi { schwach, gemischt, stark };
/** Case. */
enum class MiniGramerSifatHal { nominativ, akkusativ, dativ, genitiv };
/** Masculine, feminine, neuter singular, plural. */
enum class MiniGramerSifatCins { m, f, n, pl };

/** One noun of the drill's pool. */
struct NounHavuzKaydi
{
    /** The singular, as delivered. */
    QString kelime;
    /** Exactly "Der", "Die" or "Das". */
    QString artikel;
    std::optional<QString> plural;
    std::optional<QString> genitiv;
    /** The meaning in the content language; empty when none. */
    QString anlam;
    /** What the noun names (person, tier, getraenk …); empty when the pool gives none. */
    QString sinif;

    /** m for "Der", f for "Die", n for anything else (never pl). */
    MiniGramerSifatCins cins() const;
};

/** One adjective of the drill's pool. */
struct SifatHavuzKaydi
{
    /** The base form, as delivered. */
    QString kelime;
    QString anlam;
    /** The classes of the nouns the adjective can describe; empty when the pool gives none. */
    QStringList siniflar;
};

/** One of the 48 declension cells. */
struct MiniGramerSifatHucre
{
    MiniGramerSifatTipi tip = MiniGramerSifatTipi::schwach;
    MiniGramerSifatHal hal = MiniGramerSifatHal::nominativ;
    MiniGramerSifatCins cins = MiniGramerSifatCins::m;

    bool operator==(const MiniGramerSifatHucre &) const = default;

    /** The statistics key: type, case code, gender, joined by ":" (schwach:dat:pl). */
    QString anahtar() const;
    /** The long label: article group · case name · gender or "Plural". */
    QString etiket() const;
    /** The short label: case code capitalised · gender or "Pl." (Dat · Pl.). */
    QString kisaEtiket() const;
    /** Position in the type's 16-entry tables: case × 4 + gender. */
    int indeks() const;
};

namespace mini_gramer_sifatlar {

QString tipAdi(MiniGramerSifatTipi tip);
QString halAdi(MiniGramerSifatHal hal);
QString cinsAdi(MiniGramerSifatCins cins);
std::optional<MiniGramerSifatTipi> tipCoz(const QString &ad);
std::optional<MiniGramerSifatHal> halCoz(const QString &ad);
/** "Schwache Deklination", … */
QString tipBasligi(MiniGramerSifatTipi tip);
/** "der/die/das", "ein/kein/mein", "ohne Artikel". */
QString artikelGrubu(MiniGramerSifatTipi tip);
/** "Nominativ" … "Genitiv". */
QString halIsmi(MiniGramerSifatHal hal);
/** "nom", "akk", "dat", "gen". */
QString halKodu(MiniGramerSifatHal hal);

const QList<MiniGramerSifatTipi> &tumTipler();
const QList<MiniGramerSifatHal> &tumHaller();
/** The names (nominativ, …) and the German names (Nominativ, …) of the cases, in case order. */
QStringList tumHalAdlari();
QStringList tumHalIsimleri();
/** The cases named in \a adlar (unknown names left out); none, meaning all, when no name is known. */
std::optional<std::set<MiniGramerSifatHal>> halKumesi(const QStringList &adlar);
/** All 48 cells, by type, then case, then gender. */
const QList<MiniGramerSifatHucre> &kHucreler();

/** The cell's ending from its type's table. */
QString hucreUcu(const MiniGramerSifatHucre &hucre);
/** The article before the blank; none for strong cells. */
std::optional<QString> hucreArtikeli(const MiniGramerSifatHucre &hucre);
/** The sentence frame with the blank "___": den ___ Mann, ___ Wasser. */
QString parcaKur(const MiniGramerSifatHucre &hucre, const QString &isimFormu);
/** The declined adjective: hoch→hoh, teuer→teur, sauer→saur, -el loses its e, e-final stems take the ending without its e. */
QString sifatFormuKur(const QString &kok, const QString &uc);
/** The pool nouns that may stand in \a hucre, in pool order. */
QList<NounHavuzKaydi> hucreIsimleri(const MiniGramerSifatHucre &hucre, const QList<NounHavuzKaydi> &isimler);
/**
 * Whether \a sifat makes sense before \a isim: the noun's class is among the adjective's classes.
 * A noun or an adjective the pool gives no class fits every word.
 */
bool sifatIsmeUyar(const SifatHavuzKaydi &sifat, const NounHavuzKaydi &isim);
/** The adjectives of \a sifatlar that fit \a isim, in pool order. */
QList<SifatHavuzKaydi> ismeUyanSifatlar(const NounHavuzKaydi &isim, const QList<SifatHavuzKaydi> &sifatlar);
/** The noun form after the blank: the plural, the genitive or the singular (each falling back to the singular). */
QString isimFormu(const MiniGramerSifatHucre &hucre, const NounHavuzKaydi &isim);
/** The same for a cell of \a hal and \a cins (the ein-words' cells too). */
QString isimFormu(MiniGramerSifatHal hal, MiniGramerSifatCins cins, const NounHavuzKaydi &isim);
/** The normal form of a typed answer: lower case, one leading article removed, ae/oe/ue/ss folded. */
QString normalize(const QString &text);

} // namespace mini_gramer_sifatlar
