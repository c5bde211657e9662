// Statistics cell, session summary figures, verb label and the meaning table of the grammar drills.

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/domain/mg_fiil_cekirdek.h"
#include "shared/domain/mini_gramer_cekim_stat.h"
#include "shared/presentation/exercise_scaffold/mg_anlam_satiri.h"
#include "shared/presentation/exercise_scaffold/mg_oturum_ozeti.h"

#include <QJsonObject>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The tests below that loop over languages take them from this list, so a language is covered by
// them only once its code is added here.
const QStringList kLanguages{QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("pl"),
                             QStringLiteral("ro"), QStringLiteral("ru"), QStringLiteral("tr"), QStringLiteral("uk")};
}

// The figure is (right + bonus) * 100 / asked, cut to a whole number and held at 100. For {10, 7,
// 3, 2} that is 9 of 10, so 90; {3, 1, 2, 0} gives 33.3, cut to 33; {4, 3, 1, 2} would give 125
// and is held at 100. A cell never asked has no figure, which is not the same as the 0 of a cell
// with nine wrong answers.
TEST(MiniGramerCekimStat, AccuracyCountsBonusFloorsAndClamps)
{
    const struct
    {
        MiniGramerCekimStat stat;
        std::optional<int> percent;
    } cases[] = {
        {{0, 0, 0, 0}, std::nullopt},
        {{1, 1, 0, 0}, 100},
        {{10, 7, 3, 2}, 90},
        {{3, 1, 2, 0}, 33},
        {{4, 3, 1, 2}, 100}, // bonus above the asked count: clamped
        {{9, 0, 9, 0}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.stat.dogrulukYuzde(), c.percent) << c.stat.soruToplam << "/" << c.stat.soruDogru;
}

// kayit() returns the next value and leaves its own cell as it was, so calls can be chained and a
// caller has to store the result.
TEST(MiniGramerCekimStat, AnAnswerMakesANewCell)
{
    const MiniGramerCekimStat fresh;
    EXPECT_EQ(fresh.kayit(true, 0), (MiniGramerCekimStat{1, 1, 0, 0}));
    // Step by step: {1, 1, 0, 0} after the right answer, {2, 1, 1, 0} after the wrong one, {3, 2,
    // 1, 1} after the right one with a bonus point, which goes into the fourth field and not into
    // the right answers.
    EXPECT_EQ(fresh.kayit(true, 0).kayit(false, 0).kayit(true, 1), (MiniGramerCekimStat{3, 2, 1, 1}));
    EXPECT_EQ(fresh, MiniGramerCekimStat{}) << "values never change in place";
}

TEST(MiniGramerCekimStat, AGroupsAccuracyIsThatOfItsSummedCellsNotTheMeanOfTheirs)
{
    // A drill's set or class figure: 2 of 3 right with a make-up point, 0 of 1, and a cell never asked.
    MiniGramerCekimStat grup;
    // Adding works field by field, so the percentage is taken once, from the sums. The first cell
    // alone gives 100 and the second 0; a cell never asked adds only zeros and does not pull the
    // figure down.
    grup += MiniGramerCekimStat{3, 2, 1, 1};
    grup += MiniGramerCekimStat{1, 0, 1, 0};
    grup += MiniGramerCekimStat{};
    EXPECT_EQ(grup, (MiniGramerCekimStat{4, 2, 2, 1}));
    EXPECT_EQ(grup.dogrulukYuzde(), 75) << "(2 + 1) of 4, where the mean of the cells would say 50";
    MiniGramerCekimStat bos;
    bos += MiniGramerCekimStat{};
    EXPECT_EQ(bos.dogrulukYuzde(), std::nullopt) << "no cell asked: no figure";
}

TEST(MiniGramerCekimStat, RowsAreReadTruncatedWithMissingAsZero)
{
    // One row covers three cases: 5.9 is cut to 5 and not rounded to 6, a null counts as 0, and so
    // does the bonus, whose key is absent.
    const QJsonObject row{{QStringLiteral("soru_toplam"), 5.9},
                          {QStringLiteral("soru_dogru"), 3},
                          {QStringLiteral("soru_yanlis"), QJsonValue::Null}};
    EXPECT_EQ(MiniGramerCekimStat::fromJson(row), (MiniGramerCekimStat{5, 3, 0, 0}));
    // A number sent as text is refused with an exception, not read as 3 or taken for a missing
    // value.
    EXPECT_THROW(MiniGramerCekimStat::fromJson({{QStringLiteral("soru_dogru"), QStringLiteral("3")}}),
                 std::runtime_error);
    const MiniGramerCekimStat stat{4, 3, 1, 2};
    // Writing a cell and reading it back must give the same four fields, bonus included.
    EXPECT_EQ(MiniGramerCekimStat::fromJson(stat.toJson()), stat);
}

// The first argument is the right answers, the second the answers in all. 7 of 9 is 77.7 and gives
// 77; 2 of 3 is 66.6 and gives 66, where rounding would give 78 and 67.
TEST(MgOturumOzeti, AccuracyCutsTheFraction)
{
    EXPECT_EQ(MgOturumOzeti::dogrulukYuzde(7, 9), 77);
    EXPECT_EQ(MgOturumOzeti::dogrulukYuzde(2, 3), 66);
    // An empty session shows 0, unlike a statistics cell, which has no figure until it is asked.
    EXPECT_EQ(MgOturumOzeti::dogrulukYuzde(0, 0), 0);
    EXPECT_EQ(MgOturumOzeti::dogrulukYuzde(10, 10), 100);
}

// Only prateritum replaces the tense part of the label. The other two values, tumu among them,
// fall back to the label the verb carries itself, here Präsens.
TEST(FiilZamanEtiketi, PastTenseOrTheVerbsOwnLabel)
{
    const MiniGramerFiil sein{QStringLiteral("sein"), QStringLiteral("Hilfsverben"), QStringLiteral("Präsens"),
                              QStringLiteral("olmak"), QStringLiteral("anlamFiilSein"), {}, std::nullopt};
    EXPECT_EQ(fiilZamanEtiketi(sein, QStringLiteral("prateritum")), QStringLiteral("sein · Präteritum"));
    EXPECT_EQ(fiilZamanEtiketi(sein, QStringLiteral("prasent")), QStringLiteral("sein · Präsens"));
    EXPECT_EQ(fiilZamanEtiketi(sein, QStringLiteral("tumu")), QStringLiteral("sein · Präsens"));
}

// Each table entry is resolved in each language and compared with the catalogue's own text, so a
// key that is in the table but missing from one language fails here.
TEST(MgAnlam, EveryMeaningKeyResolvesInEveryLanguage)
{
    const auto &table = mgAnlamCeviriler();
    // ASSERT, because the lines below read the first, the 73rd and the last entry and need the
    // table to be that long. Adding or moving a meaning means updating this number and the
    // positions checked here.
    ASSERT_EQ(table.size(), 79);
    EXPECT_EQ(table.first().anahtar, QStringLiteral("anlamFiilSein"));
    EXPECT_EQ(table.at(72).anahtar, QStringLiteral("anlamDereceArm"));
    EXPECT_EQ(table.last().anahtar, QStringLiteral("anlamPossIhrPl"));
    // Maps each possessive person to the article key whose text it must share. Note the last two
    // pairs: Wir goes with Unser and IhrPl with Euer.
    const QHash<QString, QString> possessive{
        {QStringLiteral("anlamPossIch"), QStringLiteral("anlamArtikelMein")},
        {QStringLiteral("anlamPossDu"), QStringLiteral("anlamArtikelDein")},
        {QStringLiteral("anlamPossEr"), QStringLiteral("anlamArtikelSeinPos")},
        {QStringLiteral("anlamPossIhr"), QStringLiteral("anlamArtikelIhr")},
        {QStringLiteral("anlamPossWir"), QStringLiteral("anlamArtikelUnser")},
        {QStringLiteral("anlamPossIhrPl"), QStringLiteral("anlamArtikelEuer")},
    };
    for (const QString &language : kLanguages) {
        const auto catalogue = lookupAppLocalizations(language);
        ASSERT_TRUE(catalogue);
        for (const MgAnlamCeviri &entry : table) {
            // A key outside the map stands for itself, so one loop checks both kinds of entry.
            const QString source = possessive.value(entry.anahtar, entry.anahtar);
            const std::optional<QString> expected = catalogue->text(source);
            // The text is dereferenced on the next line, so a missing one has to stop the test
            // first. The fallback "?" in that call makes an unresolved key differ from the
            // expected text.
            ASSERT_TRUE(expected.has_value()) << source.toStdString();
            EXPECT_EQ(mgAnlamCoz(catalogue.get(), entry.anahtar, QStringLiteral("?")), *expected)
                << language.toStdString() << " " << entry.anahtar.toStdString();
            // The possessive persons are catalogue keys too, with the same text as their article.
            EXPECT_EQ(catalogue->text(entry.anahtar), expected) << entry.anahtar.toStdString();
        }
    }
}

// The fallback is returned unchanged whenever the key cannot be used: empty, not in the meaning
// table, not given, or with no catalogue to look in. The first call shows the opposite case, where
// a known key wins over its fallback.
TEST(MgAnlam, UnknownKeysNoKeyOrNoCatalogueGiveTheFallback)
{
    const auto english = lookupAppLocalizations(u"en");
    EXPECT_EQ(mgAnlamCoz(english.get(), QStringLiteral("anlamModalKoennen"), QStringLiteral("-ebilmek")),
              QStringLiteral("to be able to"));
    EXPECT_EQ(mgAnlamCoz(english.get(), QString(), QStringLiteral("olmak")), QStringLiteral("olmak"));
    EXPECT_EQ(mgAnlamCoz(english.get(), QStringLiteral("settings"), QStringLiteral("olmak")), QStringLiteral("olmak"))
        << "a catalogue key outside the meaning table";
    EXPECT_EQ(mgAnlamCoz(english.get(), std::nullopt, QStringLiteral("benim")), QStringLiteral("benim"));
    EXPECT_EQ(mgAnlamCoz(nullptr, QStringLiteral("anlamFiilSein"), QStringLiteral("olmak")), QStringLiteral("olmak"));
    const auto german = lookupAppLocalizations(u"de");
    // With an empty fallback, a key that did not resolve would give an empty string here and not
    // the German text.
    EXPECT_EQ(mgAnlamCoz(german.get(), QStringLiteral("anlamModalKoennen"), {}), QStringLiteral("können"));
    EXPECT_EQ(mgAnlamCoz(german.get(), QStringLiteral("mgAnlamYetenek"), {}), QStringLiteral("Fähigkeit (ich kann es)"));
}

TEST(MgAnlam, TheLineEscapesItsTextsAndColoursTheWord)
{
    // Blank text with no word gives an empty string, not markup around nothing.
    EXPECT_EQ(MgAnlam::satir(QStringLiteral("   "), {}, Qt::red, {}), QString());
    // Without a word the text is trimmed at both ends, and its angle brackets are escaped so that
    // they show as characters and are not read as tags.
    EXPECT_EQ(MgAnlam::satir(QStringLiteral("  a <b> "), {}, Qt::red, {}), QStringLiteral("a &lt;b&gt;"));
    // With a word, the text's trailing blank stays, since it separates the text from the word. The
    // colour is written with its alpha first, so 11 22 33 at full opacity becomes #ff112233.
    EXPECT_EQ(MgAnlam::satir(QStringLiteral("gut, iyi · "), QStringLiteral("Hund"), QColor(0x11, 0x22, 0x33),
                             QStringLiteral("köpek")),
              QStringLiteral("gut, iyi · <b><font color=\"#ff112233\">Hund</font></b> = köpek"));
    // An empty meaning still leaves the equals sign and its blanks after the word.
    EXPECT_EQ(MgAnlam::satir(QStringLiteral("x "), QStringLiteral("Tür"), Qt::black, {}),
              QStringLiteral("x <b><font color=\"#ff000000\">Tür</font></b> = "));
}

TEST(SharedViewTexts, AnswerLabelsEndInABlankInEveryLanguage)
{
    for (const QString &language : kLanguages) {
        const auto catalogue = lookupAppLocalizations(language);
        for (const QString &key : {QStringLiteral("yourAnswerLabel"), QStringLiteral("correctAnswerLabel")}) {
            // A missing label becomes an empty string, which does not end in a blank and so fails
            // the check below instead of passing unnoticed.
            const QString text = catalogue->text(key).value_or(QString());
            // Exactly one blank: the second condition rejects a label that ends in two.
            EXPECT_TRUE(text.endsWith(QLatin1Char(' ')) && !text.endsWith(QStringLiteral("  ")))
                << language.toStdString() << " " << key.toStdString();
        }
    }
}

// cardMg9 is not in the list, since its English text is plain "Modal Verbs" without the hub's
// name, as the test of the given titles shows.
TEST(MiniGramerTexts, TheDrillTitlesOfALanguageNameTheDrillsAlike)
{
    // Every drill title of a language starts with the hub's own name and one separator, ": ", before
    // the drill's name: no language mixes "Mini Gramer" with its translation, or ":" with " · ".
    const QList<QString (AppLocalizations::*)() const> basliklar{
        &AppLocalizations::cardMg1,   &AppLocalizations::cardMg2,   &AppLocalizations::cardMg3,
        &AppLocalizations::cardMg4Pr, &AppLocalizations::cardMg4Pt, &AppLocalizations::cardMg5Pr,
        &AppLocalizations::cardMg5Pt, &AppLocalizations::cardMg6K,  &AppLocalizations::cardMg6S,
        &AppLocalizations::cardMg7,   &AppLocalizations::cardMg8,   &AppLocalizations::cardMg10,
        &AppLocalizations::cardMg11,  &AppLocalizations::cardMg12,  &AppLocalizations::cardMg13,
        &AppLocalizations::mgSifatBaslik, &AppLocalizations::mgCatFiilCekim, &AppLocalizations::mgCatCumleSein,
        &AppLocalizations::mgCatDerece,
    };
    for (const QString &dil : kLanguages) {
        const std::unique_ptr<AppLocalizations> t = lookupAppLocalizations(dil);
        // The hub has two keys for its name and both must read the same, since the prefix below is
        // built from only one of them.
        EXPECT_EQ(t->modMiniGramer(), t->cardMgHub()) << dil.toStdString();
        const QString onEk = t->cardMgHub() + QStringLiteral(": ");
        for (const auto baslik : basliklar) {
            const QString metin = (t.get()->*baslik)();
            // The length check rejects a title that is nothing but the prefix, with no drill name
            // after it.
            EXPECT_TRUE(metin.startsWith(onEk) && metin.size() > onEk.size()) << dil.toStdString() << ": " << metin.toStdString();
            EXPECT_FALSE(metin.contains(QStringLiteral(" \u00b7 "))) << dil.toStdString() << ": " << metin.toStdString();
        }
        // The adjective drill's own title is the name its hub card gives it.
        EXPECT_EQ(t->mgSifatBaslik(), t->cardMg2()) << dil.toStdString();
    }
}

// Compares two yes-or-no answers: a language may keep both German words or translate both, but not
// keep one and translate the other.
TEST(MiniGramerTexts, ListeningTitlesKeepTheGermanWordAsReadingTitlesDo)
{
    for (const QString &dil : kLanguages) {
        const std::unique_ptr<AppLocalizations> t = lookupAppLocalizations(dil);
        EXPECT_EQ(t->hoerenTitle().contains(QStringLiteral("Hören")), t->lesenTitle().contains(QStringLiteral("Lesen")))
            << dil.toStdString() << ": " << t->hoerenTitle().toStdString();
    }
}

// These are exact texts, so rewording one of these titles in a catalogue means changing its row
// here too.
TEST(MiniGramerTexts, TheTitlesOfDrillsEightToElevenReadAsGiven)
{
    // German terms stay, the hub's name starts each title; the Arabic title of drill 8
    // says "mini grammar", not "small grant".
    const struct
    {
        const char *dil;
        // A pointer to the getter, so a title that is renamed or removed stops the build instead
        // of failing at run time.
        QString (AppLocalizations::*metin)() const;
        QString beklenen;
    } durumlar[] = {
        {"en", &AppLocalizations::cardMg8, QStringLiteral("Mini Grammar: Modalverben")},
        {"ar", &AppLocalizations::cardMg8, QStringLiteral("القواعد المصغّرة: Modalverben")},
        {"ru", &AppLocalizations::cardMg8, QStringLiteral("Мини-грамматика: Modalverben")},
        {"uk", &AppLocalizations::cardMg8, QStringLiteral("Міні-граматика: Modalverben")},
        {"en", &AppLocalizations::cardMg9, QStringLiteral("Modal Verbs")},
        {"en", &AppLocalizations::cardMg10, QStringLiteral("Mini Grammar: Article Words")},
        {"tr", &AppLocalizations::cardMg10, QStringLiteral("Mini Gramer: Artikelwörter")},
        {"ar", &AppLocalizations::cardMg10, QStringLiteral("القواعد المصغّرة: كلمات أدوات التعريف")},
        {"en", &AppLocalizations::cardMg11, QStringLiteral("Mini Grammar: Possessives")},
        {"de", &AppLocalizations::cardMg11, QStringLiteral("Mini-Grammatik: Possesiv")},
        {"tr", &AppLocalizations::cardMg11, QStringLiteral("Mini Gramer: Possesivler")},
    };
    for (const auto &d : durumlar) {
        const std::unique_ptr<AppLocalizations> t = lookupAppLocalizations(QString::fromLatin1(d.dil));
        EXPECT_EQ((t.get()->*d.metin)(), d.beklenen) << d.dil;
    }
    // The word is searched for in each language and not just Arabic, so the loop needs no special
    // case.
    for (const QString &dil : kLanguages)
        EXPECT_FALSE(lookupAppLocalizations(dil)->cardMg8().contains(QStringLiteral("منحة"))) << dil.toStdString();
}
