#pragma once

#include "shared/domain/mini_gramer_sifatlar.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/** The eight ein-words, in the drill's order. */
enum class ArtikelKelime { ein, kein, mein, dein, sein, ihr, unser, euer };

/** One drill cell of the ein-words: a word in a case and a gender (or the plural). */
struct ArtikelHucre
{
    ArtikelKelime kelime = ArtikelKelime::ein;
    MiniGramerSifatHal hal = MiniGramerSifatHal::nominativ;
    MiniGramerSifatCins cins = MiniGramerSifatCins::m;

    bool operator==(const ArtikelHucre &) const = default;

    /** The statistics key: word, case code, gender, joined by ":" (mein:akk:f). */
    QString anahtar() const;
    /** The label, German in every language: group · case name · gender or "Plural". */
    QString etiket() const;
};

namespace artikel_cekim {

/** All eight words, in member order. */
const QList<ArtikelKelime> &tumKelimeler();
/** The member name, which is also the stem the endings are added to ("mein"). */
QString kok(ArtikelKelime kelime);
/** The built-in Turkish meaning ("benim"). */
QString anlam(ArtikelKelime kelime);
/** The key of the drills' shared meaning table ("anlamArtikelMein"). */
QString anlamAnahtari(ArtikelKelime kelime);
/** Only ein: it has no plural cells. */
bool artikelMi(ArtikelKelime kelime);
/** The word's group: "Artikel" (ein), "Negativartikel" (kein) or "Possessivartikel". */
QString grup(ArtikelKelime kelime);
/** The three groups, in the order the wizard shows them. */
const QStringList &gruplar();
std::optional<ArtikelKelime> kelimeCoz(const QString &ad);

/** The ending a word takes in a case and gender ("" for none). */
QString ucu(MiniGramerSifatHal hal, MiniGramerSifatCins cins);
/** The declined form: stem and ending; euer drops its e before an ending (euren). */
QString artikelFormu(ArtikelKelime kelime, MiniGramerSifatHal hal, MiniGramerSifatCins cins);
/** The six distinct forms of a word, stem first (euer, eure, euren, eurem, eurer, eures). */
QStringList tumFormlar(ArtikelKelime kelime);
/** The 124 cells: by word, case and gender; ein has no plural cells. */
const QList<ArtikelHucre> &kArtikelHucreler();
/** The number of a word's cells (12 for ein, 16 for the others). */
int kelimeHucreSayisi(ArtikelKelime kelime);

/** The prompt: the blank and the noun form ("___ Hundes"). */
QString artikelParcaKur(const QString &isimFormu);
/**
 * The nouns that may stand in \a hucre, in pool order: only nouns with a plural, of the cell's
 * gender (any gender for a plural cell), with a genitive form in a genitive singular cell.
 */
QList<NounHavuzKaydi> artikelHucreIsimleri(const ArtikelHucre &hucre, const QList<NounHavuzKaydi> &isimler);
/** The noun form after the blank: the plural, the genitive or the singular (each falling back to the singular). */
QString isimFormu(const ArtikelHucre &hucre, const NounHavuzKaydi &isim);
/**
 * The normal form of a typed answer: lower case, one leading definite article or ein/eine and its
 * blank removed, ae/oe/ue/ss folded to ä/ö/ü/ß.
 */
QString normalize(const QString &text);

} // namespace artikel_cekim
