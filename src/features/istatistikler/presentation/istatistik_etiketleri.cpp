/*
 * Turns the string keys of the statistics data into labels, colours and icon names. Label
 * functions pick a table and hand it to bak, which calls the entry found with the given texts;
 * colour and icon functions read their own hash with a default. The tables for types and
 * activities are layered, each a copy of the smaller one plus further keys, so a label added to a
 * lower layer also reaches those above it. Every table is built at the first call that needs it
 * and only read afterwards.
 */
#include "features/istatistikler/presentation/istatistik_etiketleri.h"

#include "shared/presentation/katalog_metni.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using Tablo = QHash<QString, KatalogMetni>;

// An unknown key comes back as it is, so a new activity shows its raw key until a table names it.
// The lookup is case-sensitive: "noun" does not find NOUN.
QString bak(const Tablo &tablo, const AppLocalizations *texts, const QString &anahtar)
{
    const auto it = tablo.constFind(anahtar);
    return it == tablo.constEnd() ? anahtar : (*it)(texts);
}

// Material palette, shade 500 unless named.
const QColor kBlue(u"#2196F3"_s);
const QColor kGreen(u"#4CAF50"_s);
const QColor kLightGreen(u"#8BC34A"_s);
const QColor kOrange(u"#FF9800"_s);
const QColor kDeepOrange(u"#FF5722"_s);
const QColor kIndigo(u"#3F51B5"_s);
const QColor kTeal(u"#009688"_s);
const QColor kPurple(u"#9C27B0"_s);
const QColor kAmber(u"#FFC107"_s);
const QColor kDeepPurple(u"#673AB7"_s);
const QColor kPink(u"#E91E63"_s);
const QColor kGrey(u"#9E9E9E"_s);

// The lowest layer. It is handed out by const reference and copied by dashboardTurleri, so the
// keys added there do not leak into turAdiStatic.
const Tablo &kelimeTurleri()
{
    static const Tablo tablo{
        {u"NOUN"_s, {u"noun"_s, u"Noun"_s}},
        {u"VERB"_s, {u"verb"_s, u"Verb"_s}},
        {u"ADJ"_s, {u"adjective"_s, u"Adjective"_s}},
        {u"ADV"_s, {u"adverb"_s, u"Adverb"_s}},
        {u"ADP"_s, {u"catAdp"_s, u"Adposition"_s}},
        {u"CCONJ"_s, {u"conjunction"_s, u"Conjunction"_s}},
    };
    return tablo;
}

// The middle layer: the six word types and eight activities. Inserting a hash replaces the entry
// of a key both sides have, so a word type repeated here would change its label on the dashboard
// and in the calendar, but not in turAdiStatic.
const Tablo &dashboardTurleri()
{
    static const Tablo tablo = [] {
        Tablo t = kelimeTurleri();
        t.insert({
            {u"kelime_bulma"_s, {u"modKelimeBulma"_s, u"Meaning to Word Practice"_s}},
            {u"cumle"_s, {u"cumleOlusturmaTitle"_s, u"Sentence Building"_s}},
            {u"sayi_cardinal"_s, {u"catCardinal"_s, u"Numbers (Cardinal)"_s}},
            {u"sayi_ordinal"_s, {u"catOrdinal"_s, u"Numbers (Ordinal)"_s}},
            {u"sayi_saat"_s, {u"catClock"_s, u"Time"_s}},
            {u"sayi_tarih"_s, {u"catDate"_s, u"Date"_s}},
            {u"sayi_fiyat"_s, {u"catPrice"_s, u"Price"_s}},
            {u"artikel"_s, {u"catArticle"_s, u"Article"_s}},
        });
        return t;
    }();
    return tablo;
}

} // namespace

namespace IstatistikEtiketleri {

// Module keys differ from the activity keys of the other tables: sentence building is
// "cumle_olusturma" here and "cumle" there. "kelime_bulma" stands in both, so a change to its
// label has to be made twice.
QString modulAdi(const AppLocalizations *texts, const QString &modul)
{
    static const Tablo tablo{
        {u"kelime_ogrenme"_s, {u"modKelimeOgrenme"_s, u"Word Learning"_s}},
        {u"kelime_bulma"_s, {u"modKelimeBulma"_s, u"Meaning to Word Practice"_s}},
        {u"sayi_ogrenme"_s, {u"cardNumbers"_s, u"Number Learning"_s}},
        {u"cumle_olusturma"_s, {u"cardSentences"_s, u"Sentence Building"_s}},
        {u"artikel_calisma"_s, {u"modArtikelCalisma"_s, u"Article Practice"_s}},
        {u"mini_gramer"_s, {u"modMiniGramer"_s, u"Mini Gramer"_s}},
    };
    return bak(tablo, texts, modul);
}

QString metrikEtiketi(const AppLocalizations *texts, const QString &anahtar)
{
    static const Tablo tablo{
        {u"coverage"_s, {u"metricCoverage"_s, u"Coverage"_s}},
        {u"quality"_s, {u"metricQuality"_s, u"Success"_s}},
        {u"overall"_s, {u"metricOverall"_s, u"Overall"_s}},
        {u"questions"_s, {u"questionsSolved"_s, u"Solved"_s}},
        {u"points"_s, {u"metricPoints"_s, u"Score"_s}},
    };
    return bak(tablo, texts, anahtar);
}

// Knows the lower two layers only: "sayi_saat" is translated, while "mg_dativ" comes back
// unchanged.
QString turAdi(const AppLocalizations *texts, const QString &tur)
{
    return bak(dashboardTurleri(), texts, tur);
}

// Reads the lowest layer directly, so even "artikel", which turAdi translates, comes back
// unchanged.
QString turAdiStatic(const AppLocalizations *texts, const QString &tur)
{
    return bak(kelimeTurleri(), texts, tur);
}

// The top layer starts from a copy of the dashboard's table, so an activity named there needs no
// second entry here; add a key to this list only if the dashboard is not to translate it.
QString takvimTurAdi(const AppLocalizations *texts, const QString &tur)
{
    static const Tablo tablo = [] {
        Tablo t = dashboardTurleri();
        t.insert({
            {u"kelime_yazma"_s, {u"modKelimeYazma"_s, u"Word Writing"_s}},
            {u"kelime_eslestirme"_s, {u"modKelimeEslestirme"_s, u"Word Matching"_s}},
            {u"TEMPUS"_s, {u"tzModTempus"_s, u"Tense Practice"_s}},
            {u"SATZGLIED"_s, {u"tzModSatzglied"_s, u"Sentence Parts"_s}},
            {u"mg_fiil"_s, {u"cardMg1"_s, u"Mini Grammar: Verbs"_s}},
            {u"mg_fiil_pt"_s, {u"cardMg1Pt"_s, u"Mini Grammar: Auxiliary (Präteritum)"_s}},
            {u"mg_sifat"_s, {u"cardMg2"_s, u"Mini Grammar: Adjectives"_s}},
            {u"mg_cogul"_s, {u"cardMg3"_s, u"Mini Grammar: Plurals"_s}},
            {u"mg_fiilcek"_s, {u"mgCatFiilCekim"_s, u"Mini Grammar: Verb Conjugation"_s}},
            {u"mg_seinsifat"_s, {u"mgCatCumleSein"_s, u"Mini Grammar: Sein in Sentences"_s}},
            {u"mg_derece"_s, {u"mgCatDerece"_s, u"Mini Grammar: Adjective Degrees"_s}},
            {u"mg_artikel"_s, {u"cardMg10"_s, u"Mini Grammar: Article Words"_s}},
            {u"mg_possesiv"_s, {u"cardMg11"_s, u"Mini Grammar: Possessives"_s}},
            {u"mg_akkus"_s, {u"cardMg7"_s, u"Mini Gramer: Akkusativ"_s}},
            {u"mg_modal"_s, {u"cardMg8"_s, u"Mini Grammar: Modal Verbs"_s}},
            {u"mg_dativ"_s, {u"cardMg12"_s, u"Mini Gramer: Dativ"_s}},
            {u"mg_genitiv"_s, {u"cardMg13"_s, u"Mini Gramer: Genitiv"_s}},
        });
        return t;
    }();
    return bak(tablo, texts, tur);
}

// An unknown level gets blue, the colour of C1 as well, so the colour alone does not tell the two
// apart.
QColor seviyeRengi(const QString &seviye)
{
    static const QHash<QString, QColor> renkler{{u"A1"_s, kGreen},  {u"A2"_s, kLightGreen}, {u"B1"_s, kOrange},
                                                {u"B2"_s, kDeepOrange}, {u"C1"_s, kBlue}, {u"C2"_s, kIndigo}};
    return renkler.value(seviye, kBlue);
}

// A module with a card needs an entry here, in modulAdi and in modulIkonu; without them it shows
// its raw key in blue with the "grid_view" icon.
QColor modulRengi(const QString &modul)
{
    static const QHash<QString, QColor> renkler{{u"kelime_ogrenme"_s, kBlue},        {u"kelime_bulma"_s, kTeal},
                                                {u"artikel_calisma"_s, kPurple},     {u"cumle_olusturma"_s, kGreen},
                                                {u"sayi_ogrenme"_s, kAmber},         {u"mini_gramer"_s, kDeepPurple}};
    return renkler.value(modul, kBlue);
}

QString modulIkonu(const QString &modul)
{
    static const QHash<QString, QString> ikonlar{{u"kelime_ogrenme"_s, u"school"_s},
                                                 {u"kelime_bulma"_s, u"search"_s},
                                                 {u"artikel_calisma"_s, u"article"_s},
                                                 {u"cumle_olusturma"_s, u"text_fields"_s},
                                                 {u"sayi_ogrenme"_s, u"calculate"_s},
                                                 {u"mini_gramer"_s, u"spellcheck"_s}};
    return ikonlar.value(modul, u"grid_view"_s);
}

// Grey belongs to no listed type, so it marks activity keys and unknown types, for which turAdi
// may still have a label.
QColor turRengi(const QString &tur)
{
    static const QHash<QString, QColor> renkler{{u"NOUN"_s, kBlue},   {u"VERB"_s, kGreen}, {u"ADJ"_s, kOrange},
                                                {u"ADV"_s, kPurple},  {u"ADP"_s, kTeal},   {u"CCONJ"_s, kPink}};
    return renkler.value(tur, kGrey);
}

} // namespace IstatistikEtiketleri
