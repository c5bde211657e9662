// The ein-words and possessive drills without a backend: every form of the eight ein-words by
// case and gender, the 124 cells with their keys and labels, the nouns of a cell, the typed-answer
// normaliser, the noun rows of the pool (articles missing), the set-up wizard, the ein-words
// session (every chosen word asked, the last cell avoided, no card without a noun, make-up points,
// history, an account change) and the possessive session (persons, options, speech text, make-up points).

#include "core/services/popup_host.h"
#include "features/mini_gramer_10/data/artikel_havuz_repo.h"
#include "features/mini_gramer_10/domain/artikel_cekim.h"
#include "features/mini_gramer_10/domain/providers/mg_artikel_provider.h"
#include "features/mini_gramer_10/presentation/screens/mini_gramer_artikel_screen.h"
#include "features/mini_gramer_10/presentation/widgets/artikel_wizard.h"
#include "features/mini_gramer_11/domain/providers/possesiv_provider.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "support/test_support.h"

#include <QCoro/QCoroTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <chrono>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace artikel_cekim;
using mini_gramer_10::ArtikelProvider;
using testing_support::await;

namespace {

using H = MiniGramerSifatHal;
using C = MiniGramerSifatCins;

// The fields are filled by position: word, article, plural, genitive, then two strings left empty.
// Leaving out the last two arguments builds a noun without a plural or without a genitive form,
// which is how the tests below make nouns that some cells must refuse.
NounHavuzKaydi isim(const QString &kelime, const QString &artikel, std::optional<QString> plural = std::nullopt,
                    std::optional<QString> genitiv = std::nullopt)
{
    return {kelime, artikel, plural, genitiv, QString(), QString()};
}

// Reduces the records to their words and keeps the list order, so comparisons against it check the
// order as well as the content.
QStringList kelimeler(const QList<NounHavuzKaydi> &liste)
{
    QStringList out;
    for (const NounHavuzKaydi &i : liste)
        out.append(i.kelime);
    return out;
}

// Hund, Katze and Auto carry one gender each with plural and genitive, so no cell of any ein-word
// is left without a noun. Tee has no plural and is there as a noun the drill must pass over.
QList<NounHavuzKaydi> tamHavuz()
{
    return {isim(u"Hund"_s, u"Der"_s, u"Hunde"_s, u"Hundes"_s), isim(u"Katze"_s, u"Die"_s, u"Katzen"_s, u"Katze"_s),
            isim(u"Auto"_s, u"Das"_s, u"Autos"_s, u"Autos"_s), isim(u"Tee"_s, u"Der"_s, std::nullopt, u"Tees"_s)};
}

// Builds a drill that needs no backend: no signed-in user, Turkish as the language, and a pool
// handed over by the caller. The fixed seed makes the draw of questions repeatable from run to
// run.
std::unique_ptr<ArtikelProvider> drill(QList<NounHavuzKaydi> havuz, quint32 seed = 5)
{
    auto p = std::make_unique<ArtikelProvider>();
    p->setKullaniciFn([] { return std::nullopt; });
    p->setDilFn([] { return u"tr"_s; });
    // A coroutine lambda keeps its captures in the closure, not in the coroutine frame. This one
    // copies the pool out without suspending first, so it does not depend on the closure living
    // longer than the call.
    p->setHavuzFn([havuz](QString) -> QCoro::Task<QList<NounHavuzKaydi>> { co_return havuz; });
    p->setSeed(seed);
    return p;
}

} // namespace

TEST(ArtikelCekim, EveryWordTakesItsFormsByCaseAndGender)
{
    // Nominative m f n pl, accusative, dative, genitive: the rows every learner's table shows.
    const QHash<QString, QStringList> tablolar{
        {u"ein"_s, {u"ein"_s, u"eine"_s, u"ein"_s, u"-"_s, u"einen"_s, u"eine"_s, u"ein"_s, u"-"_s, u"einem"_s,
                    u"einer"_s, u"einem"_s, u"-"_s, u"eines"_s, u"einer"_s, u"eines"_s, u"-"_s}},
        {u"kein"_s, {u"kein"_s, u"keine"_s, u"kein"_s, u"keine"_s, u"keinen"_s, u"keine"_s, u"kein"_s, u"keine"_s,
                     u"keinem"_s, u"keiner"_s, u"keinem"_s, u"keinen"_s, u"keines"_s, u"keiner"_s, u"keines"_s,
                     u"keiner"_s}},
        {u"mein"_s, {u"mein"_s, u"meine"_s, u"mein"_s, u"meine"_s, u"meinen"_s, u"meine"_s, u"mein"_s, u"meine"_s,
                     u"meinem"_s, u"meiner"_s, u"meinem"_s, u"meinen"_s, u"meines"_s, u"meiner"_s, u"meines"_s,
                     u"meiner"_s}},
        {u"dein"_s, {u"dein"_s, u"deine"_s, u"dein"_s, u"deine"_s, u"deinen"_s, u"deine"_s, u"dein"_s, u"deine"_s,
                     u"deinem"_s, u"deiner"_s, u"deinem"_s, u"deinen"_s, u"deines"_s, u"deiner"_s, u"deines"_s,
                     u"deiner"_s}},
        {u"sein"_s, {u"sein"_s, u"seine"_s, u"sein"_s, u"seine"_s, u"seinen"_s, u"seine"_s, u"sein"_s, u"seine"_s,
                     u"seinem"_s, u"seiner"_s, u"seinem"_s, u"seinen"_s, u"seines"_s, u"seiner"_s, u"seines"_s,
                     u"seiner"_s}},
        {u"ihr"_s, {u"ihr"_s, u"ihre"_s, u"ihr"_s, u"ihre"_s, u"ihren"_s, u"ihre"_s, u"ihr"_s, u"ihre"_s, u"ihrem"_s,
                    u"ihrer"_s, u"ihrem"_s, u"ihren"_s, u"ihres"_s, u"ihrer"_s, u"ihres"_s, u"ihrer"_s}},
        {u"unser"_s, {u"unser"_s, u"unsere"_s, u"unser"_s, u"unsere"_s, u"unseren"_s, u"unsere"_s, u"unser"_s,
                      u"unsere"_s, u"unserem"_s, u"unserer"_s, u"unserem"_s, u"unseren"_s, u"unseres"_s,
                      u"unserer"_s, u"unseres"_s, u"unserer"_s}},
        {u"euer"_s, {u"euer"_s, u"eure"_s, u"euer"_s, u"eure"_s, u"euren"_s, u"eure"_s, u"euer"_s, u"eure"_s,
                     u"eurem"_s, u"eurer"_s, u"eurem"_s, u"euren"_s, u"eures"_s, u"eurer"_s, u"eures"_s, u"eurer"_s}},
    };
    // A key typed twice in the table would be merged by the hash, and a missing word would give an
    // empty list on which at() fails, so the count is checked before the loops.
    ASSERT_EQ(tablolar.size(), 8);
    for (ArtikelKelime kelime : tumKelimeler()) {
        // value() returns a temporary; binding it to a const reference keeps it alive for the rest
        // of the loop body.
        const QStringList &beklenen = tablolar.value(kok(kelime));
        for (int hal = 0; hal < 4; ++hal)
            for (int cins = 0; cins < 4; ++cins) {
                // Rows are cases and columns are genders, so the index depends on the enum order
                // nominative, accusative, dative, genitive and m, f, n, pl. Dative feminine is 2 *
                // 4 + 1 = 9, which is "einer" in the row of ein.
                const QString b = beklenen.at(hal * 4 + cins);
                // ein has no plural, so its four "-" places are skipped and artikelFormu is not
                // asked for them.
                if (b == u"-"_s)
                    continue;
                EXPECT_EQ(artikelFormu(kelime, H(hal), C(cins)), b) << kok(kelime).toStdString() << hal << cins;
            }
        // Six distinct forms: the stem, then -e, -en, -em, -er, -es.
        const QString s = kelime == ArtikelKelime::euer ? u"eur"_s : kok(kelime);
        // The lists are compared in order. euer is the one word whose stem changes before an
        // ending: the bare form stays "euer", the others are built on "eur", giving eure, euren,
        // eurem, eurer, eures.
        EXPECT_EQ(tumFormlar(kelime),
                  (QStringList{kok(kelime), s + u"e"_s, s + u"en"_s, s + u"em"_s, s + u"er"_s, s + u"es"_s}))
            << kok(kelime).toStdString();
    }
}

// The total comes from ein with 3 genders in 4 cases, 12 cells, and seven words with 4 columns in
// 4 cases, 7 * 16 = 112; together 124.
TEST(ArtikelCekim, The124CellsAreKeyedAndLabelledByWordCaseAndGender)
{
    const QList<ArtikelHucre> &hucreler = kArtikelHucreler();
    ASSERT_EQ(hucreler.size(), 124);
    // The set drops repeats, so a size equal to the list's proves that no two cells share a key.
    // The statistics are looked up by this key, and a shared one would mix the results of two
    // cells.
    QSet<QString> anahtarlar;
    for (const ArtikelHucre &h : hucreler)
        anahtarlar.insert(h.anahtar());
    EXPECT_EQ(anahtarlar.size(), 124);
    EXPECT_FALSE(anahtarlar.contains(u"ein:nom:pl"_s));
    EXPECT_TRUE(anahtarlar.contains(u"kein:dat:pl"_s));
    EXPECT_TRUE(anahtarlar.contains(u"euer:gen:pl"_s));
    EXPECT_EQ(kelimeHucreSayisi(ArtikelKelime::ein), 12);
    EXPECT_EQ(kelimeHucreSayisi(ArtikelKelime::kein), 16);
    EXPECT_EQ(hucreler.first().anahtar(), u"ein:nom:m"_s);
    // Cells are grouped by word with ein first: its twelve take indexes 0 to 11, so index 12 is
    // where kein begins.
    EXPECT_EQ(hucreler.at(12).anahtar(), u"kein:nom:m"_s);
    EXPECT_EQ(hucreler.last().anahtar(), u"euer:gen:pl"_s);

    // The outer parentheses are needed: the preprocessor does not treat braces as grouping, and
    // the commas inside them would split the macro's arguments.
    EXPECT_EQ((ArtikelHucre{ArtikelKelime::mein, H::akkusativ, C::f}).anahtar(), u"mein:akk:f"_s);
    // kein is labelled the negative article, the six possessives the possessive articles.
    EXPECT_EQ((ArtikelHucre{ArtikelKelime::mein, H::akkusativ, C::m}).etiket(), u"Possessivartikel · Akkusativ · m"_s);
    EXPECT_EQ((ArtikelHucre{ArtikelKelime::euer, H::dativ, C::pl}).etiket(), u"Possessivartikel · Dativ · Plural"_s);
    EXPECT_EQ((ArtikelHucre{ArtikelKelime::ein, H::dativ, C::f}).etiket(), u"Artikel · Dativ · f"_s);
    EXPECT_EQ((ArtikelHucre{ArtikelKelime::kein, H::nominativ, C::pl}).etiket(),
              u"Negativartikel · Nominativ · Plural"_s);
    EXPECT_EQ(artikelParcaKur(u"Hundes"_s), u"___ Hundes"_s);
    EXPECT_EQ(anlam(ArtikelKelime::sein), u"onun (er)"_s);
    // The key for sein ends in "SeinPos", so it can't be built by simply appending the capitalised
    // word.
    EXPECT_EQ(anlamAnahtari(ArtikelKelime::sein), u"anlamArtikelSeinPos"_s);
}

TEST(ArtikelCekim, ACellTakesOnlyNounsWithAPluralOfItsGender)
{
    // The nouns differ in what they lack: Tee has no plural and Auto no genitive, while Hund and
    // Katze are complete. The checks below depend on these gaps and on the list order.
    const QList<NounHavuzKaydi> havuz{isim(u"Hund"_s, u"Der"_s, u"Hunde"_s, u"Hundes"_s),
                                      isim(u"Tee"_s, u"Der"_s, std::nullopt, u"Tees"_s),
                                      isim(u"Katze"_s, u"Die"_s, u"Katzen"_s, u"Katze"_s),
                                      isim(u"Auto"_s, u"Das"_s, u"Autos"_s, std::nullopt),
                                      isim(u"Bett"_s, u"der"_s, u"Betten"_s, u"Bettes"_s)};
    auto hucre = [](H hal, C cins) { return ArtikelHucre{ArtikelKelime::mein, hal, cins}; };
    // Tee is masculine too, but having no plural shuts it out of the singular cells as well, so
    // Hund is left alone.
    EXPECT_EQ(kelimeler(artikelHucreIsimleri(hucre(H::nominativ, C::m), havuz)), QStringList{u"Hund"_s});
    // A plural cell takes every gender; a lower-case "der" counts as neuter.
    EXPECT_EQ(kelimeler(artikelHucreIsimleri(hucre(H::dativ, C::pl), havuz)),
              (QStringList{u"Hund"_s, u"Katze"_s, u"Auto"_s, u"Bett"_s}));
    EXPECT_EQ(kelimeler(artikelHucreIsimleri(hucre(H::akkusativ, C::n), havuz)), (QStringList{u"Auto"_s, u"Bett"_s}));
    // The genitive singular needs the genitive form.
    EXPECT_EQ(kelimeler(artikelHucreIsimleri(hucre(H::genitiv, C::n), havuz)), QStringList{u"Bett"_s});
    // at(3) is Auto, which the accusative neuter cell accepted above. With no other noun to fall
    // back on, the genitive cell gets an empty list and not a noun with a made-up form.
    EXPECT_TRUE(artikelHucreIsimleri(hucre(H::genitiv, C::n), {havuz.at(3)}).isEmpty());

    const NounHavuzKaydi hund = havuz.first();
    // The noun's form follows the cell: the genitive singular reads the stored genitive, the
    // dative singular further down keeps the plain word.
    EXPECT_EQ(isimFormu(hucre(H::genitiv, C::m), hund), u"Hundes"_s);
    EXPECT_EQ(isimFormu(hucre(H::dativ, C::pl), hund), u"Hunde"_s);
    EXPECT_EQ(isimFormu(hucre(H::dativ, C::m), hund), u"Hund"_s);
}

TEST(ArtikelCekim, TheNormaliserDropsOneLeadingArticleAndFoldsLetterPairs)
{
    // Each row holds what is typed, the expected form and whether the two should count as equal.
    // Rows marked false matter as much as the others, since they show what the folding must not
    // forgive.
    const struct
    {
        QString yazilan;
        QString dogru;
        bool esit;
    } durumlar[] = {
        {u"Meinen"_s, u"meinen"_s, true},
        {u"  meinem  "_s, u"meinem"_s, true},
        {u"euer"_s, u"euer"_s, true},
        {u"eure"_s, u"eure"_s, true},
        {u"ein Hund"_s, u"ein"_s, false},   // the leading "ein " goes, "hund" stays
        {u"der meinen"_s, u"meinen"_s, true},
        {u"ein"_s, u"ein"_s, true},         // a bare "ein" is not dropped
        {u"einen meinen"_s, u"meinen"_s, false},
        {u"meines"_s, u"meiner"_s, false},
    };
    // Both sides go through the normaliser, as folding just the typed text could make a right
    // answer differ from its own solution. "  meinem  " loses its spaces and matches, while "ein
    // Hund" becomes "hund" and does not match "ein".
    for (const auto &d : durumlar)
        EXPECT_EQ(normalize(d.yazilan) == normalize(d.dogru), d.esit) << d.yazilan.toStdString();
    // The pair "ss" is folded to "ß", so a learner without that key on the keyboard can still type
    // the word.
    EXPECT_EQ(normalize(u"Strasse"_s), u"straße"_s);
}

TEST(ArtikelCekim, PoolRowsGiveNounsAndLeaveOutNounsWithoutAnArticle)
{
    // The capture has to exist before the rows are parsed, or the message about the skipped noun
    // would be missed.
    testing_support::LogCapture yakala;
    // Each row tries one rule: a plural with spaces around it is trimmed, an adjective is left
    // out, a plural of "-" means none, a noun without an article is skipped with a log line, and
    // an empty word is left out.
    const QJsonArray satirlar{
        QJsonObject{{u"id"_s, 1}, {u"kelime"_s, u"Hund"_s}, {u"tur"_s, u"NOUN"_s}, {u"artikel"_s, u"Der"_s},
                    {u"plural"_s, u" Hunde "_s}, {u"genitiv"_s, u"Hundes"_s}, {u"anlam"_s, u"köpek"_s}},
        QJsonObject{{u"id"_s, 2}, {u"kelime"_s, u"klein"_s}, {u"tur"_s, u"ADJ"_s}},
        QJsonObject{{u"id"_s, 3}, {u"kelime"_s, u"Tee"_s}, {u"tur"_s, u"NOUN"_s}, {u"artikel"_s, u"Der"_s},
                    {u"plural"_s, u"-"_s}, {u"genitiv"_s, u"Tees"_s}},
        QJsonObject{{u"id"_s, 4}, {u"kelime"_s, u"Ding"_s}, {u"tur"_s, u"NOUN"_s}, {u"plural"_s, u"Dinge"_s}},
        QJsonObject{{u"id"_s, 5}, {u"kelime"_s, u""_s}, {u"tur"_s, u"NOUN"_s}, {u"artikel"_s, u"Die"_s}},
    };
    const QList<NounHavuzKaydi> isimler = ArtikelHavuzRepo::satirlardan(satirlar);
    EXPECT_EQ(kelimeler(isimler), (QStringList{u"Hund"_s, u"Tee"_s}));
    EXPECT_EQ(isimler.first().plural, std::optional<QString>(u"Hunde"_s));
    EXPECT_EQ(isimler.first().anlam, u"köpek"_s);
    EXPECT_FALSE(isimler.at(1).plural.has_value());
    EXPECT_TRUE(yakala.contains(u"[MiniGramer10] artikelsiz isim atlandı: Ding"_s));
    // An object in place of the array gives an empty list and no exception.
    EXPECT_TRUE(ArtikelHavuzRepo::satirlardan(QJsonObject{}).isEmpty());
    // An id of the wrong type is treated more strictly than a missing article: the whole parse
    // throws, and the row is not just skipped.
    EXPECT_THROW(ArtikelHavuzRepo::satirlardan(QJsonArray{QJsonObject{
                     {u"id"_s, u"x"_s}, {u"kelime"_s, u"Hund"_s}, {u"tur"_s, u"NOUN"_s}, {u"artikel"_s, u"Der"_s}}}),
                 std::runtime_error);
}

TEST(ArtikelWizard, TheStepsChooseWordsAndCasesAndCountTheCellsInScope)
{
    ArtikelWizardController w;
    // The spy is attached before any step is taken, so the later count of one also shows that the
    // start signal did not fire early.
    QSignalSpy basla(&w, &ArtikelWizardController::basla);
    EXPECT_FALSE(w._canNext());
    // kelimeDegistir is a toggle: the second call takes the word out again, which leaves nothing
    // chosen and the way forward closed. The third call puts it back.
    w.kelimeDegistir(u"mein"_s);
    w.kelimeDegistir(u"mein"_s);
    EXPECT_FALSE(w._canNext());
    w.kelimeDegistir(u"mein"_s);
    w.kelimeDegistir(u"ein"_s);
    EXPECT_EQ(w.ozetKelimeler(), u"mein, ein"_s); // tap order
    // With all cases in scope the count is 16 for mein plus 12 for ein.
    EXPECT_EQ(w._hucreSayisi(), 28);
    w._next();
    EXPECT_EQ(w.adim(), 1);
    w.halDegistir(u"dativ"_s); // from all: the other three
    EXPECT_EQ(w.seciliHaller(), (QStringList{u"nominativ"_s, u"akkusativ"_s, u"genitiv"_s}));
    w.halDegistir(u"dativ"_s); // all four again: all
    EXPECT_TRUE(w.tumHaller());
    // Two cases are switched off from the full set, leaving dative and genitive: ein has 2 * 3
    // cells and mein 2 * 4.
    w.halDegistir(u"nominativ"_s);
    w.halDegistir(u"akkusativ"_s);
    EXPECT_EQ(w._hucreSayisi(), 14); // ein 6 + mein 8 in dative and genitive
    // Switching off the last two leaves an empty choice. It must not be read as "all cases", so
    // the step stays closed until tumunuSec fills the set again.
    w.halDegistir(u"dativ"_s);
    w.halDegistir(u"genitiv"_s);
    EXPECT_FALSE(w._canNext()); // nothing chosen
    w.tumunuSec();
    EXPECT_TRUE(w._canNext());
    w.halDegistir(u"nominativ"_s);
    w.halDegistir(u"akkusativ"_s);
    w.halDegistir(u"genitiv"_s);
    EXPECT_EQ(w.ozetHaller(), u"Dativ"_s);
    // The first call moves from the cases to the summary, the second leaves the summary and sends
    // the start signal.
    w._next();
    w._next();
    ASSERT_EQ(basla.count(), 1);
    EXPECT_EQ(basla.first().at(0).toStringList(), (QStringList{u"mein"_s, u"ein"_s}));
    // The signal carries the case ids in lower case, whereas the summary showed the label "Dativ".
    EXPECT_EQ(basla.first().at(1).toStringList(), QStringList{u"dativ"_s});
}

TEST(ArtikelDrill, EveryChosenWordIsAskedInTheChosenCasesNeverTheSameCellTwiceInARow)
{
    auto p = drill(tamHavuz());
    await(p->oturumuBaslat());
    // Starting the session loads the nouns but asks nothing: the question waits for a choice of
    // words, although all eight count as selected until then.
    EXPECT_FALSE(p->soruVar());
    EXPECT_EQ(p->seciliKelimeler().size(), 8);
    // The case set goes in first because kelimeKumesiSec opens the first question at once, and the
    // loop expects the dative from the very first round.
    p->halKumesiGuncelle(std::set<H>{H::dativ});
    // The unknown id is dropped without an error, and the remaining words come back in the order
    // of the word table, not in the order given.
    p->kelimeKumesiSec({u"unser"_s, u"ein"_s, u"xyz"_s});
    ASSERT_TRUE(p->soruVar());
    EXPECT_EQ(p->seciliKelimeler(), (QList<ArtikelKelime>{ArtikelKelime::ein, ArtikelKelime::unser}));
    QSet<ArtikelKelime> sorulan;
    QString onceki;
    for (int i = 0; i < 40; ++i) {
        // The question is copied because sonrakiSoru replaces the current one while the checks
        // still need its values.
        const ArtikelSoru soru = *p->soru();
        EXPECT_EQ(soru.hucre.hal, H::dativ);
        EXPECT_FALSE(soru.hucre.kelime == ArtikelKelime::ein && soru.hucre.cins == C::pl);
        EXPECT_NE(soru.hucre.anahtar(), onceki);
        EXPECT_EQ(soru.secenekler.size(), 4);
        // Four distinct texts mean that the right form can't appear twice, so a single index is
        // the correct one.
        EXPECT_EQ(QSet<QString>(soru.secenekler.begin(), soru.secenekler.end()).size(), 4);
        EXPECT_EQ(soru.secenekler.at(soru.dogruIndex), soru.dogruForm);
        // The wrong options are other forms of the same word, so the learner has to decide by case
        // and gender and can't rule one out by its stem.
        for (const QString &s : soru.secenekler)
            EXPECT_TRUE(tumFormlar(soru.kelime).contains(s));
        EXPECT_EQ(soru.parca, u"___ "_s + soru.isimFormu);
        EXPECT_EQ(soru.ttsMetni(), kok(soru.kelime) + u". "_s + soru.isimFormu);
        EXPECT_EQ(*p->aktifKelime(), soru.kelime);
        sorulan.insert(soru.kelime);
        onceki = soru.hucre.anahtar();
        // Rounds 0, 3, 6 and so on are answered wrongly; the modulo wraps index 3 to 0. This
        // creates weak cells the drill wants to repeat, which puts the rule against asking a cell
        // twice in a row under strain.
        p->cevapVer(i % 3 == 0 ? (soru.dogruIndex + 1) % 4 : soru.dogruIndex);
        p->sonrakiSoru();
    }
    // Both chosen words come up, not only the first.
    EXPECT_EQ(sorulan, (QSet<ArtikelKelime>{ArtikelKelime::ein, ArtikelKelime::unser}));

    // ein alone in one case: three cells, each question from another one than the last.
    p->oturumuBitir();
    p->halKumesiGuncelle(std::set<H>{H::akkusativ});
    p->kelimeKumesiSec({u"ein"_s});
    // The remembered key belongs to the earlier dative run; clearing it lets the new run begin
    // without a previous cell.
    onceki.clear();
    for (int i = 0; i < 12; ++i) {
        EXPECT_NE(p->soru()->hucre.anahtar(), onceki);
        onceki = p->soru()->hucre.anahtar();
        p->cevapVer(p->soru()->dogruIndex);
        p->sonrakiSoru();
    }
}

TEST(ArtikelDrill, UnaskedCellsComeFirstAndARightAnswerBelowFullEarnsAMakeUpPoint)
{
    auto p = drill(tamHavuz(), 9);
    await(p->oturumuBaslat());
    p->halKumesiGuncelle(std::set<H>{H::nominativ});
    p->kelimeKumesiSec({u"mein"_s});
    // Right answers only: no weak cell, so the four nominative cells come before any repeat.
    QSet<QString> ilkDort;
    for (int i = 0; i < 4; ++i) {
        ilkDort.insert(p->soru()->hucre.anahtar());
        EXPECT_EQ(p->sonNeden(), MiniGramerSecimNedeni::yeni);
        p->cevapVer(p->soru()->dogruIndex);
        // A make-up point needs an earlier result below 100 %, and a cell asked for the first time
        // has none.
        EXPECT_EQ(p->sonBonus(), 0); // never asked before
        p->sonrakiSoru();
    }
    EXPECT_EQ(ilkDort.size(), 4);
    EXPECT_EQ(p->kelimeDogrulukYuzde(ArtikelKelime::mein), 100);

    // A wrong typed answer, then the same cell right: 3 asked, 2 right, 1 make-up point, 100 %.
    const QString anahtar = p->soru()->hucre.anahtar();
    // The cell was answered right once in the first four rounds. Blank input must leave the
    // question open, otherwise the count of 3 further down would not come out.
    p->cevapYaz(u"   "_s); // blank: not an answer
    EXPECT_FALSE(p->cevaplandi());
    p->cevapYaz(p->soru()->dogruForm + u"x"_s);
    EXPECT_FALSE(p->sonDogru());
    // A typed answer picks no option, so the index stays at -1.
    EXPECT_EQ(p->secilenIndex(), -1);
    // Never the cell just answered; once another one is answered the weak cell comes back.
    p->sonrakiSoru();
    EXPECT_NE(p->soru()->hucre.anahtar(), anahtar);
    // The limit of 30 keeps the test from running forever if the weak cell never returns; the
    // assertion after the loop then reports it.
    for (int i = 0; i < 30 && p->soru()->hucre.anahtar() != anahtar; ++i) {
        p->cevapVer(p->soru()->dogruIndex);
        p->sonrakiSoru();
    }
    ASSERT_EQ(p->soru()->hucre.anahtar(), anahtar);
    EXPECT_EQ(p->sonNeden(), MiniGramerSecimNedeni::odaklan);
    // Spaces and capitals are added on purpose, to show that the drill compares through the
    // normaliser and not letter by letter.
    p->cevapYaz(u"  "_s + p->soru()->dogruForm.toUpper() + u" "_s);
    EXPECT_TRUE(p->sonDogru());
    EXPECT_EQ(p->sonBonus(), 1);
    const MiniGramerCekimStat s = p->hucreStat(anahtar);
    EXPECT_EQ(s.soruToplam, 3);
    EXPECT_EQ(s.soruDogru, 2);
    EXPECT_EQ(s.bonusToplam, 1);
    // Two right answers out of three would be 67 %; the make-up point is added to the right ones,
    // (2 + 1) / 3, which brings the cell back to full.
    EXPECT_EQ(s.dogrulukYuzde(), 100);
    // The history has its newest entry first, and its prompt names the word after the blank
    // because the noun part alone would not tell which ein-word was asked.
    EXPECT_EQ(p->ddCevapGecmisi().first().prompt, p->soru()->parca + u" · mein"_s);

    // Ending the session keeps history and cells; answers wait for the wizard.
    p->oturumuBitir();
    EXPECT_FALSE(p->aktifKelime().has_value());
    // With no session open, answering and moving on are ignored: no question appears and no cell
    // changes.
    p->cevapVer(0);
    p->sonrakiSoru();
    EXPECT_FALSE(p->soruVar());
    EXPECT_EQ(p->soruSayisi(), 0);
    EXPECT_EQ(p->hucreStat(anahtar).soruToplam, 3);
    // Choosing words is enough to open the session again; the nouns loaded by the first start are
    // still there.
    p->kelimeKumesiSec({u"mein"_s});
    ASSERT_TRUE(p->soruVar());
    EXPECT_TRUE(p->oturumAktif());
}

TEST(ArtikelDrill, TheHistoryKeepsTheFiftyNewestAnswers)
{
    auto p = drill(tamHavuz());
    await(p->oturumuBaslat());
    p->kelimeKumesiSec({u"dein"_s});
    // 51 answers are one more than the history holds, so one entry has to go while the question
    // counter keeps the full number.
    for (int i = 0; i < 51; ++i) {
        p->cevapVer(p->soru()->dogruIndex);
        p->sonrakiSoru();
    }
    EXPECT_EQ(p->soruSayisi(), 51);
    EXPECT_EQ(p->ddCevapGecmisi().size(), 50);
}

TEST(ArtikelDrill, CellsNoNounFitsAreNotAskedAndAChoiceWithoutAnyGivesNoEmptyCard)
{
    // Only masculine nouns: feminine and neuter cells have no noun.
    auto p = drill({isim(u"Hund"_s, u"Der"_s, u"Hunde"_s, u"Hundes"_s)});
    await(p->oturumuBaslat());
    p->kelimeKumesiSec({u"kein"_s});
    for (int i = 0; i < 20; ++i) {
        // This is a fatal check because the next lines dereference the question.
        ASSERT_TRUE(p->soruVar());
        EXPECT_TRUE(p->soru()->hucre.cins == C::m || p->soru()->hucre.cins == C::pl);
        p->cevapVer(p->soru()->dogruIndex);
        p->sonrakiSoru();
    }

    // A choice that no noun fits at all: the screen says so instead of showing a strip without a card.
    auto q = drill({isim(u"Tee"_s, u"Der"_s, std::nullopt, u"Tees"_s)});
    PopupHost host;
    MgAyarlar ayarlar{nullptr};
    // The controllers receive plain pointers to the drill, the popup host and the settings. Being
    // declared after them, they are destroyed first and can't be left with dangling pointers.
    MiniGramerArtikelScreenController ekran(q.get(), &host, &ayarlar);
    ekran.acilis(QVariant());
    ASSERT_TRUE(testing_support::waitUntil([&] { return ekran.sayfa() == u"wizard"_s; }));
    // Tee has no plural, so none of the dative cells of mein can use it. The session does begin
    // with an active word, yet there is no question, and the page has to tell these two states
    // apart.
    ekran.wizardBasla({u"mein"_s}, {u"dativ"_s});
    EXPECT_TRUE(q->aktifKelime().has_value());
    EXPECT_FALSE(q->soruVar());
    EXPECT_EQ(ekran.sayfa(), u"soruYok"_s);
    ekran._yenidenDene();
    ASSERT_TRUE(testing_support::waitUntil([&] { return ekran.sayfa() == u"wizard"_s; }));

    // An empty pool is the pool-error view.
    auto bos = drill({});
    // Here the pool holds no nouns at all, which no other choice of words could mend, so the page
    // differs from the one for a choice that merely finds no fitting noun.
    MiniGramerArtikelScreenController ikinci(bos.get(), &host, &ayarlar);
    ikinci.acilis(QVariant());
    ASSERT_TRUE(testing_support::waitUntil([&] { return ikinci.sayfa() == u"havuzHata"_s; }));
}

TEST(PossesivDrill, EachPersonIsAskedWithItsStemAmongFourAndTheLastPersonNotAgain)
{
    PossesivProvider p;
    p.setKullaniciFn([] { return std::nullopt; });
    p.setSeed(4);
    // Unlike the ein-words drill, this one asks its first question right after the start, with no
    // choice to make beforehand.
    await(p.oturumuBaslat());
    ASSERT_TRUE(p.soruVar());
    // Without statistics the picker's window is the first two persons.
    EXPECT_TRUE(p.soru()->kisi.id == u"ich"_s || p.soru()->kisi.id == u"du"_s);
    // Eight persons share six stems: er and es both take "sein", sie and siePl both take "ihr".
    // The text "ihr" is also a person of its own, whose stem is "euer", so ids and stems must not
    // be confused.
    const QHash<QString, QString> kokler{{u"ich"_s, u"mein"_s}, {u"du"_s, u"dein"_s},  {u"er"_s, u"sein"_s},
                                         {u"es"_s, u"sein"_s},  {u"sie"_s, u"ihr"_s},   {u"wir"_s, u"unser"_s},
                                         {u"ihr"_s, u"euer"_s}, {u"siePl"_s, u"ihr"_s}};
    QString onceki;
    QSet<QString> sorulan;
    for (int i = 0; i < 120; ++i) {
        const PossesivSoru soru = *p.soru();
        EXPECT_NE(soru.kisi.id, onceki);
        EXPECT_EQ(soru.secenekler.at(soru.dogruIndex), kokler.value(soru.kisi.id));
        // Because persons share stems, options gathered person by person could repeat a text. The
        // set shows that the four stay distinct.
        EXPECT_EQ(QSet<QString>(soru.secenekler.begin(), soru.secenekler.end()).size(), 4);
        sorulan.insert(soru.kisi.id);
        onceki = soru.kisi.id;
        p.cevapVer(soru.dogruIndex);
        EXPECT_EQ(p.secilenIndex(), soru.dogruIndex);
        p.sonrakiSoru();
    }
    EXPECT_EQ(sorulan.size(), 8);
    EXPECT_EQ(p.ddCevapGecmisi().size(), 50);
    EXPECT_EQ(p.ddKumeDogrulukYuzde(), 100);

    PossesivSoru siePl;
    // The last person is the plural sie. Its label carries "(Pl.)" to set it apart from the
    // singular on screen, but the speech text leaves the addition out so that it is not read
    // aloud.
    siePl.kisi = possesiv::possesivKisiler().last();
    EXPECT_EQ(siePl.kisi.etiket, u"sie (Pl.)"_s);
    EXPECT_EQ(siePl.ttsMetni(), u"sie"_s);
}

TEST(PossesivDrill, MakeUpPointsAndTheMeanAccuracyFollowThePersonsCells)
{
    PossesivProvider p;
    p.setKullaniciFn([] { return std::nullopt; });
    p.setSeed(8);
    await(p.oturumuBaslat());
    const QString ilk = p.soru()->kisi.id;
    p.cevapVer((p.soru()->dogruIndex + 1) % 4);
    // If this second answer counted, the counter would show 2 and the accuracy would no longer be
    // 0.
    p.cevapVer(p.soru()->dogruIndex); // answered already: ignored
    EXPECT_EQ(p.soruSayisi(), 1);
    EXPECT_EQ(p.ddKumeDogrulukYuzde(), 0);
    // The loop leaves as soon as the first person is back and before answering, so that person's
    // cell still stands at one asked, none right.
    for (int i = 0; i < 60; ++i) {
        p.sonrakiSoru();
        if (p.soru()->kisi.id == ilk)
            break;
        p.cevapVer(p.soru()->dogruIndex);
    }
    ASSERT_EQ(p.soru()->kisi.id, ilk);
    p.cevapVer(p.soru()->dogruIndex);
    // The cell now has one right out of two, and the make-up point lifts it to (1 + 1) / 2, which
    // is 100 %.
    EXPECT_EQ(p.sonBonus(), 1);
    EXPECT_EQ(p.kisiDogrulukYuzde(ilk), 100);
    p.oturumuYenile();
    EXPECT_EQ(p.soruSayisi(), 0);
    // Renewing the session set the counter back to zero; closing it this way also clears the
    // persons' cells, so nothing is left for the first person, and a later answer is ignored.
    p.hariciOturumuKapat();
    EXPECT_FALSE(p.oturumAktif());
    EXPECT_EQ(p.kisiSoruToplami(ilk), 0);
    p.cevapVer(0);
    EXPECT_EQ(p.soruSayisi(), 0);
}

TEST(ArtikelDrill, ANewSelectionOffersEveryWordAgain)
{
    auto p = drill(tamHavuz());
    await(p->oturumuBaslat());
    p->kelimeKumesiSec({u"mein"_s});
    p->oturumuBitir();
    QStringList adlar;
    // The cards are read after a session narrowed to mein has ended. They must list the whole word
    // table in its own order, or the wizard would offer just the earlier choice.
    for (const QVariant &k : p->kelimeKartlari())
        adlar.append(k.toMap().value(u"ad"_s).toString());
    EXPECT_EQ(adlar, (QStringList{u"ein"_s, u"kein"_s, u"mein"_s, u"dein"_s, u"sein"_s, u"ihr"_s, u"unser"_s,
                                  u"euer"_s}));
}

TEST(ArtikelDrill, AnotherAccountFindsNoCellsOfThePreviousOneAndNoStartOfItStillLoading)
{
    // This drill has no runs from outside, so its own close only ends the session; an account change
    // still takes the previous account's cells.
    auto p = drill(tamHavuz());
    await(p->oturumuBaslat());
    p->kelimeKumesiSec({u"mein"_s});
    p->cevapVer(p->soru()->dogruIndex);
    // This is asserted so that the check after the account change has a real result to lose.
    ASSERT_EQ(p->kelimeDogrulukYuzde(ArtikelKelime::mein), 100);
    p->hesapDegisti();
    // The accuracy becomes absent and not 0 %, which would claim that the word had been asked and
    // failed.
    EXPECT_FALSE(p->kelimeDogrulukYuzde(ArtikelKelime::mein).has_value());
    EXPECT_TRUE(p->cekirdek()->statlar().isEmpty());
    EXPECT_FALSE(p->oturumAktif());

    // A start whose nouns arrive after the change is dropped (a new choice lets one go on).
    auto q = drill({});
    q->setHavuzFn([](QString) -> QCoro::Task<QList<NounHavuzKaydi>> {
        // The pause suspends the load, so the account change below falls between the start and the
        // arrival of the nouns. The lambda captures nothing, so resuming later does not depend on
        // its closure.
        co_await QCoro::sleepFor(std::chrono::milliseconds(30));
        co_return tamHavuz();
    });
    // A QCoro task runs at once up to its first suspension, so the drill is already loading when
    // the call returns. The task is kept so that its end can be awaited below.
    QCoro::Task<void> baslangic = q->oturumuBaslat();
    ASSERT_TRUE(q->yukleniyor());
    q->hesapDegisti();
    EXPECT_FALSE(q->yukleniyor());
    // The old start is allowed to finish, since the checks mean something only once its nouns have
    // arrived. Four nouns come back, and the pool must still be empty.
    await(std::move(baslangic));
    EXPECT_TRUE(q->isimHavuzu().isEmpty());
    EXPECT_FALSE(q->yukleniyor());
    EXPECT_FALSE(q->oturumAktif());
}
