// The word-matching game as a learner plays it in the application's window, on the local backend:
// home → Games → the set-up wizard → the game → the result → back to the wizard. Screenshots of
// set-up, play and result; no QML warning on the way.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "shared/providers/locale_provider.h"
#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace ui_test;
using namespace Qt::StringLiterals;
using testing_support::waitUntil;

namespace {

using ui_test::shotPath;

/** The card of a column (prefix "keAlmanca_" or "keCeviri_") that shows \a text. */
QQuickItem *kart(AppRun &run, const QString &onEk, const QString &text)
{
    for (int i = 0; i < 10; ++i) {
        QQuickItem *item = run.item(onEk + QString::number(i));
        if (item && item->property("label").toString() == text)
            return item;
    }
    return nullptr;
}

/** A guest's game of A1 nouns started from its wizard's defaults; \a oyun its state holder, playing. */
void oyunuBaslat(AppRun &run, KelimeEslestirmeProvider *&oyun)
{
    signInAsGuest(run);
    run.openOn(u"/kelime_eslestirme_oyunu"_s);
    ASSERT_TRUE(run.waitForPage(u"kelimeEslestirmeAyarScreen"_s));
    run.click(run.waitForItem(u"wizardNext"_s));
    run.click(run.waitForItem(u"keSeviye_A1"_s));
    run.click(run.waitForItem(u"keTur_NOUN"_s));
    run.click(run.waitForItem(u"wizardNext"_s));
    ASSERT_NE(run.waitForItem(u"keBilgi"_s), nullptr);
    run.click(run.waitForItem(u"wizardNext"_s));
    ASSERT_TRUE(run.waitForPage(u"kelimeEslestirmeGameScreen"_s));
    oyun = qobject_cast<KelimeEslestirmeProvider *>(run.currentPage()->property("provider").value<QObject *>());
    ASSERT_NE(oyun, nullptr);
    ASSERT_TRUE(waitUntil([&] { return oyun->playing(); }, 20000)) << oyun->errorText().toStdString();
}

} // namespace

TEST(KelimeEslestirmeEkran, FromHomeThroughTheWizardToAGameItsResultAndBack)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        signInAsGuest(run);
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));

        // A guest's Games card opens the word-matching game's set-up at once.
        run.click(run.waitForItem(u"kategoriKarti_oyun"_s));
        ASSERT_TRUE(run.waitForPage(u"oyunlarMenuScreen"_s));
        run.click(run.waitForItem(u"oyunKartiEslestirme"_s));
        ASSERT_TRUE(run.waitForPage(u"kelimeEslestirmeAyarScreen"_s));
        QTest::qWait(400);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_eslestirme_ayar_presetler"_s)));
        run.click(run.waitForItem(u"preset_easy"_s));
        run.click(run.waitForItem(u"wizardNext"_s));

        // Level and word type: the button waits for both.
        ASSERT_NE(run.waitForItem(u"keSeviye_A1"_s), nullptr);
        run.click(run.waitForItem(u"keSeviye_A1"_s));
        QQuickItem *ileri = run.waitForItem(u"wizardNext"_s);
        EXPECT_FALSE(ileri->property("acik").toBool());
        run.click(run.waitForItem(u"keTur_NOUN"_s));
        EXPECT_TRUE(ileri->property("acik").toBool());
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_eslestirme_ayar_seviye"_s)));
        run.click(ileri);
        ASSERT_NE(run.waitForItem(u"keBilgi"_s), nullptr);
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_eslestirme_ayar_sayilar"_s)));
        run.click(run.waitForItem(u"wizardNext"_s));

        // The game: three pairs a stage from the backend.
        ASSERT_TRUE(run.waitForPage(u"kelimeEslestirmeGameScreen"_s));
        auto *oyun = qobject_cast<KelimeEslestirmeProvider *>(run.currentPage()->property("provider").value<QObject *>());
        ASSERT_NE(oyun, nullptr);
        ASSERT_TRUE(waitUntil([&] { return oyun->playing(); }, 20000)) << oyun->errorText().toStdString();
        EXPECT_EQ(oyun->modName(), u"easy"_s);
        EXPECT_EQ(oyun->seviye, u"A1"_s);
        EXPECT_EQ(oyun->kelimeTuru, u"NOUN"_s);
        EXPECT_EQ(oyun->dil, run.state().localeProvider()->contentLanguage());
        ASSERT_EQ(oyun->turCiftleri().size(), 3);
        ASSERT_NE(run.waitForItem(u"keAlmanca_0"_s), nullptr);

        // A correct pair by mouse, then a wrong one.
        const QList<KelimeCifti> tur = oyun->turCiftleri();
        run.click(kart(run, u"keAlmanca_"_s, tur[0].almanca));
        run.click(kart(run, u"keCeviri_"_s, tur[0].ceviri));
        EXPECT_EQ(oyun->score(), 10);
        EXPECT_TRUE(kart(run, u"keAlmanca_"_s, tur[0].almanca)->property("matched").toBool());
        run.click(kart(run, u"keAlmanca_"_s, tur[1].almanca));
        run.click(kart(run, u"keCeviri_"_s, tur[2].ceviri));
        EXPECT_TRUE(kart(run, u"keCeviri_"_s, tur[2].ceviri)->property("wrong").toBool());
        EXPECT_EQ(oyun->livesLeft(), 6);
        QTest::qWait(150);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_eslestirme_oyun"_s)));
        ASSERT_TRUE(waitUntil([&] { return !oyun->inputLocked(); }));

        // Pausing hides the cards.
        run.click(run.waitForItem(u"keDurdur"_s));
        EXPECT_TRUE(run.waitForItem(u"kePausePaneli"_s) != nullptr);
        run.click(run.waitForItem(u"keDevam"_s));
        EXPECT_FALSE(oyun->paused());

        // Ended in the first stage: lost, with the missed word listed.
        oyun->_oyunuBitir();
        ASSERT_NE(run.waitForItem(u"keSonucBaslik"_s), nullptr);
        EXPECT_EQ(run.item(u"keSonucBaslik"_s)->property("text").toString(), texts(run).gameOver());
        EXPECT_FALSE(run.item(u"kePerfectClear"_s)->isVisible());
        EXPECT_TRUE(run.item(u"keKacirilanlar"_s)->isVisible());
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_eslestirme_sonuc"_s)));

        // Restart plays again with the same settings; Back returns to the wizard's last step.
        run.click(run.waitForItem(u"keYeniden"_s));
        ASSERT_TRUE(waitUntil([&] { return oyun->playing(); }, 20000));
        EXPECT_EQ(oyun->livesLeft(), 7);
        oyun->_oyunuBitir();
        run.click(run.waitForItem(u"keSonucGeri"_s));
        ASSERT_TRUE(run.waitForPage(u"kelimeEslestirmeAyarScreen"_s));
        EXPECT_NE(run.waitForItem(u"keBilgi"_s), nullptr);
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(KelimeEslestirmeEkran, TheGamesMenuOpensTheWordMatchingGame)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        signInAsGuest(run);
        run.openOn(u"/oyunlar"_s);
        ASSERT_TRUE(run.waitForPage(u"oyunlarMenuScreen"_s));
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"oyunlar_menu"_s)));
        run.click(run.waitForItem(u"oyunKartiEslestirme"_s));
        ASSERT_TRUE(run.waitForPage(u"kelimeEslestirmeAyarScreen"_s));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(KelimeEslestirmeEkran, TheTranslationsAreInTheLearnersContentLanguage)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        signInAsGuest(run);
        testing_support::await(run.state().localeProvider()->setLocale(AppLocale{u"ar"_s, {}}));
        run.openOn(u"/kelime_eslestirme_oyunu"_s);
        ASSERT_TRUE(run.waitForPage(u"kelimeEslestirmeAyarScreen"_s));
        run.click(run.waitForItem(u"wizardNext"_s));
        run.click(run.waitForItem(u"keSeviye_A1"_s));
        run.click(run.waitForItem(u"keTur_NOUN"_s));
        run.click(run.waitForItem(u"wizardNext"_s));
        ASSERT_NE(run.waitForItem(u"keBilgi"_s), nullptr);
        run.click(run.waitForItem(u"wizardNext"_s));

        ASSERT_TRUE(run.waitForPage(u"kelimeEslestirmeGameScreen"_s));
        auto *oyun = qobject_cast<KelimeEslestirmeProvider *>(run.currentPage()->property("provider").value<QObject *>());
        ASSERT_NE(oyun, nullptr);
        ASSERT_TRUE(waitUntil([&] { return oyun->playing(); }, 20000)) << oyun->errorText().toStdString();
        EXPECT_EQ(oyun->dil, u"ar"_s);
        ASSERT_FALSE(oyun->turCiftleri().isEmpty());
        for (const KelimeCifti &cift : oyun->turCiftleri()) {
            const bool arapca = std::any_of(cift.ceviri.cbegin(), cift.ceviri.cend(),
                                            [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
            EXPECT_TRUE(arapca) << cift.almanca.toStdString() << " → " << cift.ceviri.toStdString();
        }
        // The time left shrinks towards the bar's start: its right end in Arabic.
        QQuickItem *bar = run.waitForItem(u"keZamanCubugu"_s);
        QQuickItem *kalan = run.waitForItem(u"keZamanDolgusu"_s);
        ASSERT_TRUE(bar && kalan);
        ASSERT_TRUE(waitUntil([&] { return kalan->width() < bar->width() - 2; }, 8000));
        EXPECT_NEAR(ui_test::sceneRect(kalan).right(), ui_test::sceneRect(bar).right(), 0.5);
        EXPECT_GT(ui_test::sceneRect(kalan).left(), ui_test::sceneRect(bar).left() + 1);
        oyun->_oyunuBitir();
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

// In a window 400 px wide the top bar keeps every control in view: the lives fold into one
// heart with a number, and the pause and end buttons and the time stay inside the window.
TEST(KelimeEslestirmeEkran, TheTopBarKeepsItsControlsInANarrowWindow)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        KelimeEslestirmeProvider *oyun = nullptr;
        ASSERT_NO_FATAL_FAILURE(oyunuBaslat(run, oyun));

        for (const int width : {400, 1280}) {
            run.window()->resize(width, 700);
            QTest::qWait(300);
            for (const QString &name : {u"keDurdur"_s, u"keBitir"_s, u"keZamanHapi"_s, u"keUstCubuk"_s}) {
                QQuickItem *item = run.waitForItem(name);
                ASSERT_NE(item, nullptr) << name.toStdString();
                const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                EXPECT_GE(box.left(), 0) << width << " px: " << name.toStdString();
                EXPECT_LE(box.right(), width) << width << " px: " << name.toStdString();
            }
            // The lives show either way: a heart for each, or one heart with the number left.
            EXPECT_NE(run.item(u"keCanHapi"_s)->isVisible(), run.item(u"keCanlar"_s)->isVisible()) << width;
        }
        oyun->_oyunuBitir();
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

// The bar's buttons show where the keyboard is: Tab reaches pause and end, and each then
// carries a focus ring (their own press shade is too faint to see in the dark theme).
TEST(KelimeEslestirmeEkran, TheBarsButtonsShowTheKeyboardFocus)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        KelimeEslestirmeProvider *oyun = nullptr;
        ASSERT_NO_FATAL_FAILURE(oyunuBaslat(run, oyun));
        for (const QString &name : {u"keDurdur"_s, u"keBitir"_s}) {
            QQuickItem *button = tabToItem(run, name);
            ASSERT_NE(button, nullptr) << "Tab reaches " << name.toStdString();
            EXPECT_TRUE(waitUntil([&] { return focusRingShownFor(run.window()->contentItem(), button); }, 2000))
                << name.toStdString() << " (the focus on "
                << (run.window()->activeFocusItem() ? run.window()->activeFocusItem()->objectName().toStdString() : "nothing")
                << ", keyboard in use " << run.state().keyboard()->property("keyboardInUse").toBool() << ")";
        }
        oyun->_oyunuBitir();
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

namespace {

/** The filled stars the result shows. */
int doluYildiz(AppRun &run)
{
    int n = 0;
    QQuickItem *row = run.waitForItem(u"keYildizlar"_s);
    for (QQuickItem *star : row ? row->childItems() : QList<QQuickItem *>())
        if (star->property("name").toString() == u"star"_s)
            ++n;
    return n;
}

bool gorunur(AppRun &run, const QString &name)
{
    QQuickItem *item = run.item(name);
    return item && item->isVisible();
}

} // namespace

// A game the learner ends tells the truth: while "End Game" asks, the clock stands; ended at once
// it shows no star, no record and no praise for words never asked; ended after one pair of
// twenty, the one star of what was solved, still no record although the score beats the best.
TEST(KelimeEslestirmeEkran, AGameTheLearnerEndsShowsWhatWasSolvedAndTheClockStandsWhileItAsks)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        KelimeEslestirmeProvider *oyun = nullptr;
        oyunuBaslat(run, oyun);
        ASSERT_NE(oyun, nullptr);
        ASSERT_EQ(oyun->turCiftleri().size(), 4);

        // Asking stops the clock; "cancel" lets it run on.
        run.click(run.waitForItem(u"keBitir"_s));
        ASSERT_NE(run.waitForItem(u"confirmationCancel"_s), nullptr);
        const int kalan = oyun->remainingSeconds();
        QTest::qWait(2500);
        EXPECT_EQ(oyun->remainingSeconds(), kalan) << "the clock ran while the game asked";
        run.click(run.waitForItem(u"confirmationCancel"_s));
        EXPECT_TRUE(waitUntil([&] { return !oyun->paused(); }));
        EXPECT_TRUE(waitUntil([&] { return oyun->remainingSeconds() < kalan; }, 3000)) << "and runs again after";
        EXPECT_TRUE(oyun->playing());

        // Ended at once: nothing solved, nothing praised.
        run.click(run.waitForItem(u"keBitir"_s));
        run.click(run.waitForItem(u"confirmationConfirm"_s));
        ASSERT_NE(run.waitForItem(u"keSonucBaslik"_s), nullptr);
        EXPECT_EQ(run.item(u"keSonucBaslik"_s)->property("text").toString(), texts(run).gameOver());
        EXPECT_EQ(doluYildiz(run), 0);
        EXPECT_FALSE(gorunur(run, u"keYeniRekor"_s));
        EXPECT_FALSE(gorunur(run, u"keKacirilanYok"_s)) << "praise for words never asked";
        EXPECT_FALSE(gorunur(run, u"kePerfectClear"_s));

        // Played again: one pair of twenty, then ended: one star, no record over a best of 0.
        run.click(run.waitForItem(u"keYeniden"_s));
        ASSERT_TRUE(waitUntil([&] { return oyun->playing(); }, 20000));
        const KelimeCifti cift = oyun->turCiftleri().first();
        run.click(kart(run, u"keAlmanca_"_s, cift.almanca));
        run.click(kart(run, u"keCeviri_"_s, cift.ceviri));
        ASSERT_EQ(oyun->score(), 10);
        run.click(run.waitForItem(u"keBitir"_s));
        run.click(run.waitForItem(u"confirmationConfirm"_s));
        ASSERT_TRUE(waitUntil([&] { return gorunur(run, u"keSonuc"_s); }));
        EXPECT_EQ(doluYildiz(run), 1);
        EXPECT_FALSE(gorunur(run, u"keYeniRekor"_s));
        EXPECT_FALSE(gorunur(run, u"keKacirilanYok"_s));
        EXPECT_EQ(run.item(u"keSonucBaslik"_s)->property("text").toString(), texts(run).gameOver());
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_eslestirme_erken_bitti"_s)));
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}
