// The word-writing game as a learner plays it in the application's window, on the local backend:
// home → Games → the set-up wizard → a run typed through (right, partial with the similarity bar,
// wrong, paused) → the result with its one stored row → play again → back to the wizard.
// Screenshots of set-up, question, feedback, pause and result; no QML warning on the way.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"
#include "l10n/app_localizations.h"
#include "shared/providers/locale_provider.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace ui_test;
using namespace Qt::StringLiterals;
using testing_support::waitUntil;

namespace {

using ui_test::shotPath;

QString metin(AppRun &run, const QString &name)
{
    QQuickItem *item = run.waitForItem(name);
    return item ? item->property("text").toString() : QString();
}

bool gorunur(AppRun &run, const QString &name)
{
    QQuickItem *item = run.item(name);
    return item && item->isVisible();
}

/** Types \a text into the answer field and presses Enter there. */
void yazVeGonder(AppRun &run, const QString &text)
{
    QQuickItem *field = run.waitForItem(u"kyCevapAlani"_s);
    field->forceActiveFocus();
    field->setProperty("text", text);
    QTest::keyClick(run.window(), Qt::Key_Return);
}

} // namespace

TEST(KelimeYazmaEkran, FromHomeThroughTheWizardToARunItsResultAndBack)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const QString guest = signInAsGuest(run);
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));

        // Home → Games → the word-writing card opens the game's set-up.
        run.click(run.waitForItem(u"kategoriKarti_oyun"_s));
        ASSERT_TRUE(run.waitForPage(u"oyunlarMenuScreen"_s));
        run.click(run.waitForItem(u"oyunKartiYazma"_s));
        ASSERT_TRUE(run.waitForPage(u"kelimeYazmaAyarScreen"_s));
        QTest::qWait(400);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_yazma_ayar_presetler"_s)));
        EXPECT_TRUE(run.waitForItem(u"preset_medium"_s)->property("selected").toBool());
        run.click(run.waitForItem(u"preset_hard"_s));
        run.click(run.waitForItem(u"wizardNext"_s));

        // Level and word type: the button waits for both.
        run.click(run.waitForItem(u"kySeviye_A1"_s));
        QQuickItem *ileri = run.waitForItem(u"wizardNext"_s);
        EXPECT_FALSE(ileri->property("acik").toBool());
        run.click(run.waitForItem(u"kyTur_NOUN"_s));
        EXPECT_TRUE(ileri->property("acik").toBool());
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_yazma_ayar_seviye"_s)));
        run.click(ileri);
        EXPECT_EQ(metin(run, u"kyBilgi"_s), texts(run).questionCountWithCount(15));
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_yazma_ayar_sayilar"_s)));
        run.click(run.waitForItem(u"wizardNext"_s));

        // The run: the hard preset's numbers and the content language.
        ASSERT_TRUE(run.waitForPage(u"kelimeYazmaGameScreen"_s));
        auto *kosu = qobject_cast<KelimeYazmaProvider *>(run.currentPage()->property("provider").value<QObject *>());
        ASSERT_NE(kosu, nullptr);
        ASSERT_TRUE(waitUntil([&] { return kosu->playing(); }, 20000)) << kosu->errorText().toStdString();
        EXPECT_EQ(kosu->modName(), u"hard"_s);
        EXPECT_EQ(kosu->soruSayisi, 15);
        EXPECT_EQ(kosu->saniye, 90);
        EXPECT_EQ(kosu->canAyari, 3);
        EXPECT_EQ(kosu->seviye, u"A1"_s);
        EXPECT_EQ(kosu->kelimeTuru, u"NOUN"_s);
        EXPECT_EQ(kosu->dil, run.state().localeProvider()->contentLanguage());
        EXPECT_EQ(metin(run, u"kySoruOgesiDeger"_s), u"1/15"_s);
        // The bar's labels follow a change of the interface language during the run (the
        // question's label kept the language it was made in).
        for (const QString &language : {u"en"_s, u"tr"_s}) {
            testing_support::await(run.state().localeProvider()->setLocale(AppLocale{language, {}}));
            EXPECT_EQ(run.item(u"kySoruOgesi"_s)->property("label").toString(), texts(run).questionLabel(1, 15))
                << language.toStdString();
        }

        // Waiting for input: the answer field runs no animation; the speaker button pulses.
        QQuickItem *field = run.waitForItem(u"kyCevapAlani"_s);
        QQuickItem *pulse = run.waitForItem(u"kyKonusmaDugmesi"_s);
        ASSERT_TRUE(waitUntil([&] { return !field->property("animating").toBool(); }, 2000));
        QTest::qWait(400);
        EXPECT_FALSE(field->property("animating").toBool());
        EXPECT_TRUE(pulse->property("animating").toBool());
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_yazma_soru"_s)));

        // A blank answer changes nothing.
        yazVeGonder(run, u"   "_s);
        EXPECT_EQ(kosu->attempts(), 0);

        // A right answer: the feedback replaces the question, and the pulse stops with it.
        yazVeGonder(run, kosu->currentQuestion()->dogruCevap());
        EXPECT_EQ(kosu->lastResult(), KySonuc::correct);
        EXPECT_EQ(kosu->score(), 10);
        EXPECT_TRUE(field->property("text").toString().isEmpty());
        ASSERT_TRUE(waitUntil([&] { return gorunur(run, u"kyGeriBildirim"_s); }));
        EXPECT_EQ(metin(run, u"kySonucBasligi"_s), texts(run).correct());
        EXPECT_FALSE(pulse->property("animating").toBool());
        QTest::qWait(350);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_yazma_geri_bildirim"_s)));
        ASSERT_TRUE(waitUntil([&] { return kosu->currentIndex() == 1 && kosu->lastResult() == KySonuc::none; }, 5000));

        // The similarity display follows the typing; one letter short is a partial answer.
        run.click(run.waitForItem(u"kyBenzerlikDugmesi"_s));
        const QString beklenen = kosu->currentQuestion()->dogruCevap();
        field->setProperty("text", beklenen.chopped(1));
        ASSERT_TRUE(waitUntil([&] { return gorunur(run, u"kyBenzerlik"_s); }));
        QTest::qWait(350);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_yazma_benzerlik"_s)));
        field->setProperty("text", QString());
        EXPECT_FALSE(gorunur(run, u"kyBenzerlik"_s));
        yazVeGonder(run, beklenen.chopped(1));
        ASSERT_EQ(kosu->lastResult(), KySonuc::partial);
        EXPECT_EQ(metin(run, u"kySonucBasligi"_s),
                  texts(run).partialCorrect(std::lround(kosu->lastSimilarity() * 100)));
        ASSERT_TRUE(waitUntil([&] { return kosu->currentIndex() == 2 && kosu->lastResult() == KySonuc::none; }, 5000));

        // A wrong answer costs a life.
        yazVeGonder(run, u"qqqqqqqqqq"_s);
        EXPECT_EQ(kosu->lastResult(), KySonuc::wrong);
        EXPECT_EQ(kosu->livesLeft(), 2);
        ASSERT_TRUE(waitUntil([&] { return kosu->currentIndex() == 3 && kosu->lastResult() == KySonuc::none; }, 5000));

        // The bar's round buttons show where the keyboard is.
        for (const QString &name : {u"kyBitir"_s, u"kyDurdur"_s}) {
            QQuickItem *button = tabToItem(run, name);
            ASSERT_NE(button, nullptr) << "Tab reaches " << name.toStdString();
            EXPECT_TRUE(waitUntil([&] { return focusRingShownFor(run.window()->contentItem(), button); }, 2000))
                << name.toStdString();
        }

        // Pause hides the question; resume gives the field the keys again.
        run.click(run.waitForItem(u"kyDurdur"_s));
        ASSERT_TRUE(waitUntil([&] { return gorunur(run, u"kyPausePaneli"_s); }));
        EXPECT_FALSE(gorunur(run, u"kySoru"_s));
        EXPECT_FALSE(pulse->property("animating").toBool());
        QTest::qWait(350);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_yazma_duraklatildi"_s)));
        run.click(run.waitForItem(u"kyDevam"_s));
        EXPECT_FALSE(kosu->paused());
        ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));

        // The stop button asks first, and the clock stands while it asks: "cancel" goes on
        // playing, "end" ends the game.
        QSignalSpy kayit(kosu, &KelimeYazmaProvider::kayitTamamlandi);
        run.click(run.waitForItem(u"kyBitir"_s));
        ASSERT_NE(run.waitForItem(u"confirmationCancel"_s), nullptr);
        const int kalan = kosu->remainingSeconds();
        QTest::qWait(2300);
        EXPECT_EQ(kosu->remainingSeconds(), kalan) << "the clock ran while the game asked";
        run.click(run.waitForItem(u"confirmationCancel"_s));
        QTest::qWait(300);
        EXPECT_TRUE(kosu->playing());
        EXPECT_FALSE(kosu->paused());
        EXPECT_FALSE(gorunur(run, u"kySonuc"_s));
        ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); })) << "the field has the keys again";
        run.click(run.waitForItem(u"kyBitir"_s));
        run.click(run.waitForItem(u"confirmationConfirm"_s));
        // Ended after 2 of 15 solved: not completed, one star for what was solved, no record,
        // the missed word listed, one row stored.
        ASSERT_TRUE(waitUntil([&] { return gorunur(run, u"kySonuc"_s); }));
        EXPECT_EQ(metin(run, u"kySonucBaslik"_s), texts(run).gameOver());
        EXPECT_EQ(kosu->stars(), 1);
        EXPECT_FALSE(gorunur(run, u"kyYeniRekor"_s));
        EXPECT_EQ(metin(run, u"kyCozulenSatiriDeger"_s), u"2"_s);
        EXPECT_TRUE(gorunur(run, u"kyKacirilanlar"_s));
        run.click(run.waitForItem(u"kyKacirilanBaslik"_s));
        ASSERT_NE(run.waitForItem(u"kyKacirilan_0"_s), nullptr);
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_yazma_sonuc"_s)));
        ASSERT_TRUE(waitUntil([&] { return kayit.size() >= 1; }, 20000));
        EXPECT_EQ(backend_test::adminValue(u"select count(*) from user_score_yazma where user_id = '%1'"_s.arg(guest)),
                  u"1"_s);

        // Play again on the same state holder; Back returns to the wizard's last step.
        const int ilkSkor = kosu->score();
        EXPECT_EQ(ilkSkor, 10 + KelimeYazmaProvider::degerlendir(beklenen.chopped(1), beklenen).puan);
        run.click(run.waitForItem(u"kyYeniden"_s));
        ASSERT_TRUE(waitUntil([&] { return kosu->playing(); }, 20000));
        EXPECT_EQ(kosu->score(), 0);
        EXPECT_EQ(kosu->livesLeft(), 3);
        EXPECT_EQ(kosu->bestScoreOrZero(), ilkSkor);
        kosu->_oyunuBitir();
        run.click(run.waitForItem(u"kySonucGeri"_s));
        ASSERT_TRUE(run.waitForPage(u"kelimeYazmaAyarScreen"_s));
        EXPECT_NE(run.waitForItem(u"kyBilgi"_s), nullptr);
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}
