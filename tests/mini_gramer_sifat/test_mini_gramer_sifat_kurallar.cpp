// The adjective-declension drill without a backend: all 48 cells against the real declined
// phrases of a regular adjective, the stem rules (hoch, teuer, sauer, -el, e-final stems), the
// cell names and labels, the nouns that may stand in a cell, the answer normaliser, the decoding
// of the pool's rows, the set-up wizard's choice, and the drill's state over a pool of its own
// (types and cases, answers and make-up points, goal figures, ending and closing a session, and
// the screen's view when no first question can be built).

#include "core/services/popup_host.h"
#include "features/mini_gramer_2/data/sifat_havuz_repo.h"
#include "shared/domain/mini_gramer_sifatlar.h"
#include "features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h"
#include "features/mini_gramer_2/presentation/screens/mini_gramer_sifat_screen.h"
#include "features/mini_gramer_2/presentation/widgets/sifat_wizard.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace mini_gramer_sifatlar;
using testing_support::await;

namespace {

// No class is set here, so a noun built this way fits every adjective until a test fills in its
// sinif. Leaving out plural or genitiv is meaningful too: hucreIsimleri chooses nouns by whether
// those forms exist.
NounHavuzKaydi isim(const QString &kelime, const QString &artikel, std::optional<QString> plural = std::nullopt,
                    std::optional<QString> genitiv = std::nullopt)
{
    return {kelime, artikel, plural, genitiv, QString(), QString()};
}

// Reduces nouns to their words in list order, so a comparison with it also checks that filtering
// keeps the order of the pool.
QStringList kelimeler(const QList<NounHavuzKaydi> &liste)
{
    QStringList out;
    for (const NounHavuzKaydi &i : liste)
        out.append(i.kelime);
    return out;
}

/** A drill with no session user (nothing read or written) over the pool \a havuz. */
std::unique_ptr<MiniGramerSifatProvider> drill(SifatHavuzu havuz, quint32 seed = 3)
{
    auto p = std::make_unique<MiniGramerSifatProvider>();
    p->setKullaniciFn([] { return std::nullopt; });
    p->setDilFn([] { return u"tr"_s; });
    // The closure holds its own copy of the pool, so the caller's value may go away before the
    // drill loads. The string argument is ignored: the same pool comes back whatever the drill
    // passes.
    p->setHavuzFn([havuz](QString) -> QCoro::Task<SifatHavuzu> { co_return havuz; });
    // A fixed seed makes the drill's random choices repeatable; a test that wants several
    // sequences passes its own seeds.
    p->setSeed(seed);
    return p;
}

// Each gender has one noun with a plural and one without. Plural cells need the first kind and
// strong singular cells take only the second, so dropping either kind would leave cells that
// cannot be asked. Every noun has a genitive for the genitive cells, and neither adjective lists a
// class, so both fit all six nouns.
SifatHavuzu tamHavuz()
{
    return {{{u"klein"_s, u"küçük"_s, {}}, {u"leise"_s, QString(), {}}},
            {isim(u"Park"_s, u"Der"_s, u"Parks"_s, u"Parks"_s), isim(u"Frau"_s, u"Die"_s, u"Frauen"_s, u"Frau"_s),
             isim(u"Auto"_s, u"Das"_s, u"Autos"_s, u"Autos"_s), isim(u"Tee"_s, u"Der"_s, std::nullopt, u"Tees"_s),
             isim(u"Milch"_s, u"Die"_s, std::nullopt, u"Milch"_s),
             isim(u"Wasser"_s, u"Das"_s, std::nullopt, u"Wassers"_s)}};
}

} // namespace

TEST(MiniGramerSifatKurallari, EveryCellGivesTheRealDeclinedPhraseOfARegularAdjective)
{
    // Article and adjective of "klein" in each cell, in the order of the 48 cells.
    const QStringList beklenen{
        u"der kleine"_s,    u"die kleine"_s,    u"das kleine"_s,    u"die kleinen"_s,
        u"den kleinen"_s,   u"die kleine"_s,    u"das kleine"_s,    u"die kleinen"_s,
        u"dem kleinen"_s,   u"der kleinen"_s,   u"dem kleinen"_s,   u"den kleinen"_s,
        u"des kleinen"_s,   u"der kleinen"_s,   u"des kleinen"_s,   u"der kleinen"_s,
        u"ein kleiner"_s,   u"eine kleine"_s,   u"ein kleines"_s,   u"keine kleinen"_s,
        u"einen kleinen"_s, u"eine kleine"_s,   u"ein kleines"_s,   u"keine kleinen"_s,
        u"einem kleinen"_s, u"einer kleinen"_s, u"einem kleinen"_s, u"keinen kleinen"_s,
        u"eines kleinen"_s, u"einer kleinen"_s, u"eines kleinen"_s, u"keiner kleinen"_s,
        u"kleiner"_s,       u"kleine"_s,        u"kleines"_s,       u"kleine"_s,
        u"kleinen"_s,       u"kleine"_s,        u"kleines"_s,       u"kleine"_s,
        u"kleinem"_s,       u"kleiner"_s,       u"kleinem"_s,       u"kleinen"_s,
        u"kleinen"_s,       u"kleiner"_s,       u"kleinen"_s,       u"kleiner"_s,
    };
    // The expected list relies on the cell order: type, then case, then gender, which makes the
    // index type * 16 + case * 4 + gender. Index 25 is 16 + 2 * 4 + 1: mixed, dative, feminine,
    // "einer kleinen". Reordering the cells breaks this table even when every ending is right.
    const QList<MiniGramerSifatHucre> &hucreler = kHucreler();
    // This must stop the test on a mismatch, because the loop below reads 48 positions with at().
    ASSERT_EQ(hucreler.size(), 48);
    for (int i = 0; i < 48; ++i) {
        const MiniGramerSifatHucre &h = hucreler.at(i);
        // parcaKur supplies the article, the gap and the noun, while hucreUcu and sifatFormuKur
        // supply the word for the gap. Joining them checks that article and ending agree for the
        // cell. The noun is a plain "X" because its own declension belongs to isimFormu.
        QString ifade = parcaKur(h, u"X"_s);
        ifade.replace(u"___"_s, sifatFormuKur(u"klein"_s, hucreUcu(h)));
        EXPECT_EQ(ifade, beklenen.at(i) + u" X"_s) << h.anahtar().toStdString();
    }
    EXPECT_EQ(hucreler.first().anahtar(), u"schwach:nom:m"_s);
    EXPECT_EQ(hucreler.last().anahtar(), u"stark:gen:pl"_s);
    // A strong cell has no article, so the phrase must begin with the gap itself, without a
    // leading space.
    EXPECT_EQ(parcaKur({MiniGramerSifatTipi::stark, MiniGramerSifatHal::nominativ, MiniGramerSifatCins::n},
                       u"Wasser"_s),
              u"___ Wasser"_s);
}

// The stem is adjusted before the ending is added: "teuer" + "en" loses its inner e and gives
// "teuren", and "leise" + "en" gives "leisen" because a final e is not doubled. The odd rows mark
// the limits. "xel" + "e" stays "xele", so ending in -el is not enough by itself, and "Hoch" gives
// "Hoche" because the match is case-sensitive.
TEST(MiniGramerSifatKurallari, StemsChangeOnlyByTheirRules)
{
    const struct
    {
        QString kok;
        QString uc;
        QString form;
    } ornekler[] = {
        {u"hoch"_s, u"e"_s, u"hohe"_s},     {u"hoch"_s, u"er"_s, u"hoher"_s},   {u"teuer"_s, u"en"_s, u"teuren"_s},
        {u"sauer"_s, u"es"_s, u"saures"_s}, {u"dunkel"_s, u"er"_s, u"dunkler"_s}, {u"edel"_s, u"e"_s, u"edle"_s},
        {u"xel"_s, u"e"_s, u"xele"_s},      {u"Hoch"_s, u"e"_s, u"Hoche"_s},    {u"klein"_s, u"em"_s, u"kleinem"_s},
        {u"leise"_s, u"e"_s, u"leise"_s},   {u"leise"_s, u"en"_s, u"leisen"_s}, {u"leise"_s, u"er"_s, u"leiser"_s},
        {u"leise"_s, u"es"_s, u"leises"_s}, {u"leise"_s, u"em"_s, u"leisem"_s}, {u"müde"_s, u"en"_s, u"müden"_s},
        {u"groß"_s, u"es"_s, u"großes"_s},
    };
    for (const auto &o : ornekler)
        EXPECT_EQ(sifatFormuKur(o.kok, o.uc), o.form) << o.kok.toStdString() << "+" << o.uc.toStdString();
}

// A cell has three spellings with separate uses. The key joins type name, case code and gender
// code and is what hucreStat looks up; the long label names the article group and the full case;
// the short label is what enZayifHucre reports. The plural shows the difference: "pl" in the key,
// "Plural" in the long label, "Pl." in the short one.
TEST(MiniGramerSifatKurallari, CellsAreNamedAndLabelledByTypeCaseAndGender)
{
    const MiniGramerSifatHucre h{MiniGramerSifatTipi::gemischt, MiniGramerSifatHal::genitiv, MiniGramerSifatCins::n};
    EXPECT_EQ(h.anahtar(), u"gemischt:gen:n"_s);
    EXPECT_EQ(h.etiket(), u"ein/kein/mein · Genitiv · n"_s);
    EXPECT_EQ(h.kisaEtiket(), u"Gen · n"_s);
    const MiniGramerSifatHucre pl{MiniGramerSifatTipi::stark, MiniGramerSifatHal::dativ, MiniGramerSifatCins::pl};
    EXPECT_EQ(pl.anahtar(), u"stark:dat:pl"_s);
    EXPECT_EQ(pl.etiket(), u"ohne Artikel · Dativ · Plural"_s);
    EXPECT_EQ(pl.kisaEtiket(), u"Dat · Pl."_s);
    const MiniGramerSifatHucre akk{MiniGramerSifatTipi::schwach, MiniGramerSifatHal::akkusativ, MiniGramerSifatCins::m};
    EXPECT_EQ(akk.etiket(), u"der/die/das · Akkusativ · m"_s);
    EXPECT_EQ(tipCoz(u"stark"_s), MiniGramerSifatTipi::stark);
    // Decoding is exact about case and answers an unknown name with no value instead of a default
    // type.
    EXPECT_FALSE(tipCoz(u"Stark"_s).has_value());
    EXPECT_EQ(halCoz(u"dativ"_s), MiniGramerSifatHal::dativ);
}

// Each row goes both ways, from enum to stored name and back, so a renamed type or case cannot
// leave the two directions out of step. A case has both a stored name such as "dativ", which
// halCoz reads, and a short code such as "dat", which goes into cell keys.
TEST(MiniGramerSifatKurallari, EveryTypeAndCaseHasItsNamesAndIsFoundByItsStoredName)
{
    struct TipSatiri
    {
        MiniGramerSifatTipi tip;
        QString ad, baslik, grup;
    };
    const TipSatiri tipler[] = {
        {MiniGramerSifatTipi::schwach, u"schwach"_s, u"Schwache Deklination"_s, u"der/die/das"_s},
        {MiniGramerSifatTipi::gemischt, u"gemischt"_s, u"Gemischte Deklination"_s, u"ein/kein/mein"_s},
        {MiniGramerSifatTipi::stark, u"stark"_s, u"Starke Deklination"_s, u"ohne Artikel"_s},
    };
    for (const TipSatiri &t : tipler) {
        SCOPED_TRACE(t.ad.toStdString());
        EXPECT_EQ(tipAdi(t.tip), t.ad);
        EXPECT_EQ(tipBasligi(t.tip), t.baslik);
        EXPECT_EQ(artikelGrubu(t.tip), t.grup);
        EXPECT_EQ(tipCoz(t.ad), t.tip);
    }
    struct HalSatiri
    {
        MiniGramerSifatHal hal;
        QString ad, isim, kod;
    };
    const HalSatiri haller[] = {
        {MiniGramerSifatHal::nominativ, u"nominativ"_s, u"Nominativ"_s, u"nom"_s},
        {MiniGramerSifatHal::akkusativ, u"akkusativ"_s, u"Akkusativ"_s, u"akk"_s},
        {MiniGramerSifatHal::dativ, u"dativ"_s, u"Dativ"_s, u"dat"_s},
        {MiniGramerSifatHal::genitiv, u"genitiv"_s, u"Genitiv"_s, u"gen"_s},
    };
    for (const HalSatiri &h : haller) {
        SCOPED_TRACE(h.ad.toStdString());
        EXPECT_EQ(halAdi(h.hal), h.ad);
        EXPECT_EQ(halIsmi(h.hal), h.isim);
        EXPECT_EQ(halKodu(h.hal), h.kod);
        EXPECT_EQ(halCoz(h.ad), h.hal);
    }
    EXPECT_EQ(tumHalIsimleri(), (QStringList{u"Nominativ"_s, u"Akkusativ"_s, u"Dativ"_s, u"Genitiv"_s}));
    const QStringList cinsler{cinsAdi(MiniGramerSifatCins::m), cinsAdi(MiniGramerSifatCins::f),
                              cinsAdi(MiniGramerSifatCins::n), cinsAdi(MiniGramerSifatCins::pl)};
    EXPECT_EQ(cinsler, (QStringList{u"m"_s, u"f"_s, u"n"_s, u"pl"_s}));
}

// The noun's data decide where it may stand. A plural cell needs a plural, a genitive singular
// cell needs a genitive, and a strong singular cell takes only nouns without a plural, since a
// countable noun in the singular would want an article. Gender comes from the exact spelling of
// the article.
TEST(MiniGramerSifatKurallari, ACellTakesOnlyTheNounsThatFitIt)
{
    const QList<NounHavuzKaydi> havuz{
        isim(u"Frau"_s, u"Die"_s, u"Frauen"_s, u"Frau"_s), isim(u"Milch"_s, u"Die"_s, std::nullopt, u"Milch"_s),
        isim(u"Auto"_s, u"Das"_s, u"Autos"_s, u"Autos"_s), isim(u"Wasser"_s, u"Das"_s, std::nullopt, u"Wassers"_s),
        isim(u"Obst"_s, u"Das"_s),                          isim(u"Park"_s, u"Der"_s, u"Parks"_s, u"Parks"_s),
        isim(u"Tee"_s, u"der"_s), // lower-case article: neuter
    };
    using T = MiniGramerSifatTipi;
    using H = MiniGramerSifatHal;
    using C = MiniGramerSifatCins;
    // Both feminine nouns have the right gender, but Frau has a plural and drops out, leaving
    // Milch.
    EXPECT_EQ(kelimeler(hucreIsimleri({T::stark, H::dativ, C::f}, havuz)), QStringList{u"Milch"_s});
    // Obst and Tee are neuter here as well, but have no genitive and are left out.
    EXPECT_EQ(kelimeler(hucreIsimleri({T::schwach, H::genitiv, C::n}, havuz)),
              (QStringList{u"Auto"_s, u"Wasser"_s}));
    EXPECT_EQ(kelimeler(hucreIsimleri({T::gemischt, H::akkusativ, C::pl}, havuz)),
              (QStringList{u"Frau"_s, u"Auto"_s, u"Park"_s}));
    EXPECT_EQ(kelimeler(hucreIsimleri({T::schwach, H::nominativ, C::n}, havuz)),
              (QStringList{u"Auto"_s, u"Wasser"_s, u"Obst"_s, u"Tee"_s}));
    // Nothing remains: Park has a plural, and Tee counts as neuter because of its lower-case
    // article. An empty list is a normal result that callers must expect.
    EXPECT_EQ(kelimeler(hucreIsimleri({T::stark, H::nominativ, C::m}, havuz)), QStringList{});
    EXPECT_EQ(isimFormu({T::stark, H::dativ, C::pl}, havuz.at(2)), u"Autos"_s);
    EXPECT_EQ(isimFormu({T::schwach, H::genitiv, C::n}, havuz.at(3)), u"Wassers"_s);
    // The fallback lies in isimFormu alone; hucreIsimleri does not offer this noun for a genitive
    // singular cell in the first place.
    EXPECT_EQ(isimFormu({T::schwach, H::genitiv, C::n}, havuz.at(4)), u"Obst"_s); // no genitive: the singular
}

// A pair fits when the noun's class is in the adjective's list. An empty value on either side sets
// no limit: an adjective without classes goes with every noun, and a noun without a class goes
// with every adjective.
TEST(MiniGramerSifatKurallari, AnAdjectiveFitsOnlyNounsOfTheClassesItDescribes)
{
    const SifatHavuzKaydi hungrig{u"hungrig"_s, QString(), {u"person"_s, u"tier"_s}};
    const SifatHavuzKaydi heiss{u"heiß"_s, QString(), {u"getraenk"_s, u"wetter"_s}};
    const SifatHavuzKaydi ohneKlasse{u"gut"_s, QString(), {}};
    // The article is the same for every noun here, so the class is the only thing that varies on
    // the noun's side.
    auto mit = [](const QString &kelime, const QString &sinif) {
        NounHavuzKaydi n = isim(kelime, u"Die"_s);
        n.sinif = sinif;
        return n;
    };
    struct Fall
    {
        SifatHavuzKaydi sifat;
        NounHavuzKaydi isim;
        bool uyar;
    };
    const QList<Fall> faelle{
        {hungrig, mit(u"Katze"_s, u"tier"_s), true},
        {hungrig, mit(u"Frau"_s, u"person"_s), true},
        {hungrig, mit(u"Lampe"_s, u"gegenstand"_s), false},
        {heiss, mit(u"Milch"_s, u"getraenk"_s), true},
        {heiss, mit(u"Frau"_s, u"person"_s), false},
        // A word the pool gives no class (an older backend) fits every word.
        {heiss, mit(u"Tür"_s, QString()), true},
        {ohneKlasse, mit(u"Lampe"_s, u"gegenstand"_s), true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE((f.sifat.kelime + u' ' + f.isim.kelime).toStdString());
        EXPECT_EQ(sifatIsmeUyar(f.sifat, f.isim), f.uyar);
    }
    // The filter keeps the order of the adjectives given: "hungrig" drops out for a drink, "heiß"
    // matches by class and "gut" passes because it has no classes.
    const QList<SifatHavuzKaydi> uyanlar = ismeUyanSifatlar(mit(u"Tee"_s, u"getraenk"_s), {hungrig, heiss, ohneKlasse});
    ASSERT_EQ(uyanlar.size(), 2);
    EXPECT_EQ(uyanlar.at(0).kelime, u"heiß"_s);
    EXPECT_EQ(uyanlar.at(1).kelime, u"gut"_s);
}

TEST(MiniGramerSifatDrill, EveryPhraseJoinsAnAdjectiveWithANounItCanDescribe)
{
    auto mit = [](NounHavuzKaydi n, const QString &sinif) {
        n.sinif = sinif;
        return n;
    };
    // A lamp, a table and a bed, which no adjective of the pool describes, are never asked.
    const SifatHavuzu havuz{
        {{u"hungrig"_s, QString(), {u"person"_s, u"tier"_s}}, {u"heiß"_s, QString(), {u"getraenk"_s}},
         {u"müde"_s, QString(), {u"person"_s}}},
        {mit(isim(u"Frau"_s, u"Die"_s, u"Frauen"_s, u"Frau"_s), u"person"_s),
         mit(isim(u"Katze"_s, u"Die"_s, u"Katzen"_s, u"Katze"_s), u"tier"_s),
         mit(isim(u"Milch"_s, u"Die"_s, std::nullopt, u"Milch"_s), u"getraenk"_s),
         mit(isim(u"Lampe"_s, u"Die"_s, u"Lampen"_s, u"Lampe"_s), u"gegenstand"_s),
         mit(isim(u"Mann"_s, u"Der"_s, u"Männer"_s, u"Mannes"_s), u"person"_s),
         mit(isim(u"Kaffee"_s, u"Der"_s, std::nullopt, u"Kaffees"_s), u"getraenk"_s),
         mit(isim(u"Tisch"_s, u"Der"_s, u"Tische"_s, u"Tisches"_s), u"moebel"_s),
         mit(isim(u"Kind"_s, u"Das"_s, u"Kinder"_s, u"Kindes"_s), u"person"_s),
         mit(isim(u"Wasser"_s, u"Das"_s, std::nullopt, u"Wassers"_s), u"getraenk"_s),
         mit(isim(u"Bett"_s, u"Das"_s, u"Betten"_s, u"Bettes"_s), u"moebel"_s)}};
    // Several seeds with 60 questions each, 180 in all, make it unlikely that a bad pair stays
    // hidden behind one lucky sequence.
    for (const quint32 seed : {1u, 2u, 3u}) {
        auto p = drill(havuz, seed);
        await(p->oturumuBaslat(std::nullopt, std::nullopt));
        // Starting the session only loads the pool and sets the limits; choosing the type set is
        // what brings up the first question.
        p->tipKumesiSec({u"schwach"_s});
        QSet<QString> ifadeler;
        for (int i = 0; i < 60; ++i) {
            ASSERT_TRUE(p->soruVar());
            // The question is copied because sonrakiSoru replaces the current one, while this
            // round still needs its fields.
            const MiniGramerSifatSoru soru = *p->soru();
            EXPECT_FALSE(QStringList({u"Lampe"_s, u"Tisch"_s, u"Bett"_s}).contains(soru.isim.kelime))
                << soru.isim.kelime.toStdString();
            EXPECT_TRUE(sifatIsmeUyar(soru.sifat, soru.isim))
                << soru.sifat.kelime.toStdString() << ' ' << soru.isim.kelime.toStdString();
            ifadeler.insert(soru.sifat.kelime + u' ' + soru.isim.kelime);
            p->cevapVer(soru.dogruIndex);
            p->sonrakiSoru();
        }
        // Ten pairs are possible: "hungrig" with four nouns, "müde" with three and "heiß" with
        // three. Three different ones is a low bar that still catches a drill stuck on one pair.
        EXPECT_GE(ifadeler.size(), 3) << "the pairs still vary";
    }
}

// The text is trimmed and put in lower case, one leading article is removed if a word follows it,
// and ss, ue and oe become ß, ü and ö. "KEINE Schoenen" thus ends as "schönen", while "der" alone
// stays. "keinen" is not among the articles removed. Folding also hits innocent letters, as in
// "neue" to "neü", so the result is only for comparing two normalised texts, not for display.
TEST(MiniGramerSifatKurallari, TheNormaliserDropsOneArticleAndFoldsLetterPairs)
{
    const std::pair<QString, QString> ornekler[] = {
        {u"  Der Kleine "_s, u"kleine"_s}, {u"der"_s, u"der"_s},           {u"den kleinen"_s, u"kleinen"_s},
        {u"Keinen kleinen"_s, u"keinen kleinen"_s}, {u"grosse"_s, u"große"_s}, {u"neue"_s, u"neü"_s},
        {u"eine die kleine"_s, u"die kleine"_s},    {u"KEINE Schoenen"_s, u"schönen"_s},
    };
    for (const auto &[girdi, cikti] : ornekler)
        EXPECT_EQ(normalize(girdi), cikti) << girdi.toStdString();
    EXPECT_EQ(normalize(u"den kleinen"_s), normalize(u"kleinen"_s));
    EXPECT_EQ(normalize(u"neue"_s), normalize(u"neue"_s)); // both sides alike
}

TEST(MiniGramerSifatKurallari, PoolRowsAreSplitIntoAdjectivesAndNouns)
{
    const QJsonArray satirlar{
        QJsonObject{{u"id"_s, 1}, {u"kelime"_s, u"klein"_s}, {u"anlam"_s, u"küçük"_s}, {u"tur"_s, u"ADJ"_s},
                    {u"artikel"_s, u"Der"_s}, {u"uygun_siniflar"_s, QJsonArray{u"person"_s, u"ort"_s}}},
        QJsonObject{{u"kelime"_s, u"rot"_s}, {u"tur"_s, u"adj"_s}},
        QJsonObject{{u"id"_s, 2}, {u"kelime"_s, u"Tür"_s}, {u"tur"_s, u"NOUN"_s}, {u"artikel"_s, u"die"_s},
                    {u"plural"_s, u" - "_s}, {u"genitiv"_s, u"  Tür "_s}},
        QJsonObject{{u"kelime"_s, u"Park"_s}, {u"artikel"_s, u"Der"_s}, {u"plural"_s, u"Parks"_s},
                    {u"sinif"_s, u"ort"_s}},
        QJsonObject{{u"kelime"_s, u""_s}, {u"tur"_s, u"ADJ"_s}},
        QJsonObject{{u"anlam"_s, u"boş"_s}},
    };
    // Of these six rows one becomes an adjective and three become nouns; the last two have no word
    // and are dropped without an error. Only the exact "ADJ" makes an adjective, so a row with no
    // tur, like Park, is a noun.
    const SifatHavuzu h = SifatHavuzRepo::satirlardan(satirlar);
    ASSERT_EQ(h.sifatlar.size(), 1);
    EXPECT_EQ(h.sifatlar.first().kelime, u"klein"_s);
    EXPECT_EQ(h.sifatlar.first().anlam, u"küçük"_s);
    EXPECT_EQ(h.sifatlar.first().siniflar, (QStringList{u"person"_s, u"ort"_s}));
    ASSERT_EQ(h.isimler.size(), 3);
    EXPECT_EQ(h.isimler.at(0).kelime, u"rot"_s); // lower-case "adj": a noun
    EXPECT_EQ(h.isimler.at(1).artikel, u"Das"_s); // "die" in lower case
    // A dash counts as no plural once the spaces are trimmed. This matters beyond display, because
    // hucreIsimleri admits only nouns without a plural to the strong singular cells.
    EXPECT_FALSE(h.isimler.at(1).plural.has_value());
    EXPECT_EQ(h.isimler.at(1).genitiv, std::optional<QString>(u"Tür"_s));
    EXPECT_EQ(h.isimler.at(2).artikel, u"Der"_s);
    EXPECT_EQ(h.isimler.at(2).cins(), MiniGramerSifatCins::m);
    EXPECT_EQ(h.isimler.at(2).sinif, u"ort"_s);
    EXPECT_TRUE(h.isimler.at(1).sinif.isEmpty());

    // Not a list: an empty pool; an id that is not a number or a row that is not a map: a failure.
    EXPECT_TRUE(SifatHavuzRepo::satirlardan(QJsonObject{{u"kelime"_s, u"x"_s}}).isimler.isEmpty());
    EXPECT_THROW(SifatHavuzRepo::satirlardan(QJsonArray{QJsonObject{{u"id"_s, u"12"_s}, {u"kelime"_s, u"x"_s}}}),
                 std::runtime_error);
    EXPECT_THROW(SifatHavuzRepo::satirlardan(QJsonArray{1}), std::runtime_error);
}

// The wizard has three steps: types, cases, summary. _next moves on only when _canNext allows it,
// and on the summary it emits basla instead of moving. The cell count is types * cases * 4
// genders.
TEST(MiniGramerSifatKurallari, TheWizardCountsCellsAndHandsOnTypesInTheOrderTicked)
{
    SifatWizardController w;
    QSignalSpy basla(&w, &SifatWizardController::basla);
    EXPECT_FALSE(w._canNext());
    w._prev(); // nothing before the first step
    EXPECT_EQ(w.adim(), 0);
    w.tipDegistir(u"stark"_s);
    w.tipDegistir(u"schwach"_s);
    EXPECT_TRUE(w._canNext());
    w._next();
    ASSERT_EQ(w.adim(), 1);
    EXPECT_TRUE(w.tumHaller());
    // Two types, four cases and four genders: 2 * 4 * 4 = 32. With two cases left, further down,
    // it is 16.
    EXPECT_EQ(w.hucreSayisi(), 32);

    // A tap while all are chosen leaves the other three; a second tap brings back "all".
    w.halDegistir(u"akkusativ"_s);
    EXPECT_EQ(w.seciliHaller(), (QStringList{u"nominativ"_s, u"dativ"_s, u"genitiv"_s}));
    w.halDegistir(u"akkusativ"_s);
    EXPECT_TRUE(w.tumHaller());
    // No case at all: no way forward until "all".
    for (const QString &hal : {u"nominativ"_s, u"akkusativ"_s, u"dativ"_s, u"genitiv"_s})
        w.halDegistir(hal);
    EXPECT_TRUE(w.seciliHaller().isEmpty());
    // An empty choice must stay distinct from "all"; if the two were mixed up, the user could go
    // on with no case chosen.
    EXPECT_FALSE(w.tumHaller());
    EXPECT_FALSE(w._canNext());
    w._next();
    EXPECT_EQ(w.adim(), 1);
    w.tumunuSec();
    EXPECT_TRUE(w._canNext());
    w.halDegistir(u"nominativ"_s);
    w.halDegistir(u"akkusativ"_s);
    EXPECT_EQ(w.seciliHaller(), (QStringList{u"dativ"_s, u"genitiv"_s}));
    EXPECT_EQ(w.hucreSayisi(), 16);

    w._next();
    ASSERT_EQ(w.adim(), 2);
    // The order is that of the ticks, strong before weak, not the order of the cells. The same
    // order reaches the drill through basla.
    EXPECT_EQ(w.ozetTipler(), u"Starke Deklination, Schwache Deklination"_s);
    EXPECT_EQ(w.ozetHaller(), u"Dativ, Genitiv"_s);
    // Back to the first step keeps the cases.
    w._prev();
    w._prev();
    EXPECT_EQ(w.adim(), 0);
    EXPECT_EQ(w.seciliHaller(), (QStringList{u"dativ"_s, u"genitiv"_s}));
    // Three calls from the first step: two lead to the summary and the third starts the drill. The
    // count of one below also shows that none of the earlier steps emitted the signal.
    w._next();
    w._next();
    w._next();
    ASSERT_EQ(basla.count(), 1);
    EXPECT_EQ(basla.first().at(0).toStringList(), (QStringList{u"stark"_s, u"schwach"_s}));
    EXPECT_EQ(basla.first().at(1).toStringList(), (QStringList{u"dativ"_s, u"genitiv"_s}));
}

TEST(MiniGramerSifatDrill, ASessionStartsWithoutAQuestionAndKeepsToItsTypesAndCases)
{
    auto p = drill(tamHavuz());
    await(p->oturumuBaslat(QStringList{u"stark"_s}, QStringList{u"dativ"_s}));
    EXPECT_FALSE(p->soruVar());
    // One type and one case leave the four genders.
    EXPECT_EQ(p->izinliHucreSayisi(), 4);
    p->tipSec(u"schwach"_s); // not allowed
    EXPECT_FALSE(p->aktifTip().has_value());
    // Choosing an allowed type is what creates the first question; until then the session is open
    // but has none.
    p->tipSec(u"stark"_s);
    ASSERT_TRUE(p->soruVar());
    EXPECT_EQ(p->soruNo(), 1);
    p->tipSec(u"stark"_s); // already the current type: no new question
    EXPECT_EQ(p->soruNo(), 1);
    for (int i = 0; i < 12; ++i) {
        const MiniGramerSifatSoru soru = *p->soru();
        EXPECT_EQ(soru.hucre.tip, MiniGramerSifatTipi::stark);
        EXPECT_EQ(soru.hucre.hal, MiniGramerSifatHal::dativ);
        EXPECT_FALSE(soru.artikel.has_value());
        EXPECT_TRUE(soru.kalip.startsWith(u"___ "_s));
        EXPECT_EQ(soru.secenekler.size(), 4);
        // The options must differ from each other, since an answer is given by index and a
        // repeated form would make a right-looking choice count as wrong.
        EXPECT_EQ(QSet<QString>(soru.secenekler.begin(), soru.secenekler.end()).size(), 4);
        // The spoken text uses the base adjective, not its declined form, so hearing the question
        // does not give away the ending.
        EXPECT_EQ(soru.ttsMetni(), soru.sifat.kelime + u' ' + soru.isimFormu);
        p->cevapVer(soru.dogruIndex);
        p->sonrakiSoru();
    }
    // Unknown names mean all.
    await(p->oturumuBaslat(QStringList{u"xyz"_s}, QStringList{u"xyz"_s}));
    // Names that cannot be decoded leave no limit, so the count is 3 * 4 * 4 = 48. Starting again
    // also clears the count of the twelve answers given above.
    EXPECT_EQ(p->izinliHucreSayisi(), 48);
    EXPECT_EQ(p->cevapSayisi(), 0);
}

TEST(MiniGramerSifatDrill, AnswersCountMakeUpPointsAndTheGoalFiguresFollowTheCells)
{
    auto p = drill(tamHavuz());
    await(p->oturumuBaslat(QStringList{u"gemischt"_s}, QStringList{u"nominativ"_s}));
    p->tipKumesiSec({u"gemischt"_s});
    ASSERT_TRUE(p->soruVar());
    // With no answers yet the goal is not reached even with these small arguments, and there is no
    // weakest cell to name.
    EXPECT_FALSE(p->hucreKumesiHedefteMi(1, 0));
    EXPECT_FALSE(p->enZayifHucre().has_value());

    // A wrong answer, then a right one in the same cell: the second earns a make-up point.
    const QString anahtar = p->soru()->hucre.anahtar();
    // The remainder keeps the index within the four options: a right index of 3 becomes 0. As the
    // options differ, the neighbour is always wrong.
    p->cevapVer((p->soru()->dogruIndex + 1) % 4);
    p->cevapVer(p->soru()->dogruIndex); // a second answer to the same question: ignored
    EXPECT_EQ(p->cevapSayisi(), 1);
    EXPECT_FALSE(p->sonDogru());
    EXPECT_EQ(p->enZayifHucre(), std::optional(std::make_pair(p->soru()->hucre.kisaEtiket(), 0)));
    p->sonrakiSoru();
    // Questions are skipped unanswered until the missed cell returns. The limit of 20 keeps the
    // loop finite, and the assertion after it stops the test if the cell did not come back.
    for (int i = 0; i < 20 && p->soru()->hucre.anahtar() != anahtar; ++i)
        p->sonrakiSoru();
    ASSERT_EQ(p->soru()->hucre.anahtar(), anahtar);
    p->cevapYaz(u"  "_s); // blank: ignored
    EXPECT_FALSE(p->cevaplandi());
    // The typed answer goes through the normaliser, so the capitals and the leading "EIN" do not
    // count against it. Even in a cell whose article is "eine" or "keine" this passes, because the
    // article is dropped rather than checked.
    p->cevapYaz(u"EIN "_s + p->soru()->dogruForm);
    EXPECT_TRUE(p->sonDogru());
    EXPECT_EQ(p->sonBonus(), 1);
    EXPECT_EQ(p->hucreStat(anahtar).soruToplam, 2);
    // One right answer in two would be 50 percent; the make-up point offsets the earlier miss, so
    // (1 + 1) / 2 gives 100.
    EXPECT_EQ(p->hucreStat(anahtar).dogrulukYuzde(), 100);
    EXPECT_EQ(p->hedefIlerleme(10), 1);
    // The answer just given is expected at the front of the history. Its prompt is the phrase with
    // the gap followed by the base adjective, for example "ein ___ Park · klein".
    EXPECT_EQ(p->ddCevapGecmisi().first().prompt, p->soru()->kalip + u" · "_s + p->soru()->sifat.kelime);

    // The session ends: the choice goes, the history stays; a new choice counts from zero.
    p->oturumuBitir();
    EXPECT_FALSE(p->aktifTip().has_value());
    // With the session ended there is no question, so this answer must change neither the count
    // nor the history.
    p->cevapVer(0);
    EXPECT_EQ(p->cevapSayisi(), 0);
    EXPECT_EQ(p->ddCevapGecmisi().size(), 2);
    // No new oturumuBaslat is needed: the pool and its limits outlive oturumuBitir, and choosing
    // the types is enough to go on.
    p->tipKumesiSec({u"gemischt"_s});
    ASSERT_TRUE(p->soruVar());
    p->cevapVer(p->soru()->dogruIndex);
    EXPECT_EQ(p->cevapSayisi(), 1);

    // From outside: all types again, no pool, nothing active.
    p->hariciOturumuKapat();
    EXPECT_EQ(p->ddIzinliTipler().size(), 3);
    // Having no pool loaded is not the same as a loaded pool that is empty, so this flag stays
    // false after closing.
    EXPECT_FALSE(p->ddHavuzBos());
    EXPECT_FALSE(p->oturumAktif());
}

TEST(MiniGramerSifatDrill, WithoutAFirstQuestionTheScreenSaysSoAndItsRetryStartsAgain)
{
    // One neuter noun without plural or genitive: no cell of the weak genitive can be asked.
    auto p = drill({{{u"klein"_s, QString(), {}}}, {isim(u"Obst"_s, u"Das"_s)}});
    // The host and the settings are declared before the controllers that keep pointers to them, so
    // they are destroyed after them.
    PopupHost host;
    MgAyarlar ayarlar{nullptr};
    MiniGramerSifatScreenController ekran(p.get(), &host, &ayarlar);
    // An invalid variant means no learning-path arguments, which leads to the wizard. The pool
    // loads asynchronously, hence the wait for the page.
    ekran.acilis(QVariant());
    ASSERT_TRUE(testing_support::waitUntil([&] { return ekran.sayfa() == u"wizard"_s; }));
    ekran.wizardBasla({u"schwach"_s}, {u"genitiv"_s});
    // The type is active although no question could be built, so the screen cannot take an active
    // type as proof that there is a card to show.
    EXPECT_TRUE(p->aktifTip().has_value());
    EXPECT_FALSE(p->soruVar());
    EXPECT_EQ(ekran.sayfa(), u"soruYok"_s); // not a strip without a card
    ekran._yenidenDene();
    ASSERT_TRUE(testing_support::waitUntil([&] { return ekran.sayfa() == u"wizard"_s; }));

    // An empty pool is the pool-error view.
    auto bos = drill({});
    MiniGramerSifatScreenController ikinci(bos.get(), &host, &ayarlar);
    ikinci.acilis(QVariant());
    // An empty pool is noticed on opening, before the wizard, whereas a pool that merely lacks
    // words for the chosen cells shows up only after the choice.
    ASSERT_TRUE(testing_support::waitUntil([&] { return ikinci.sayfa() == u"havuzHata"_s; }));
}
