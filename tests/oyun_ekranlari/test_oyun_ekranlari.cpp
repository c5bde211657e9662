// The number drill, the alphabet screen and the conjugation drill as a learner reaches and uses
// them in the application's window, on the local backend: from the home screen's cards, through
// the set-up to a question and its result. Screenshots on the way; no QML warning.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "features/harf_ogrenme/presentation/screens/harf_ogrenme_screen.h"
#include "features/konjugasyon/domain/konjugasyon_provider.h"
#include "shared/domain/lernpfad_args.h"
#include "shared/presentation/widgets/focus/key_hold.h"
#include "features/sayi_ogrenme_v2/presentation/sayi_v2_ekrani.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/locale_provider.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui_test;
using namespace Qt::StringLiterals;
using testing_support::waitUntil;

namespace {

using ui_test::shotPath;

// Signs a fresh account in. The callers run it before openOn(), so the first page already opens
// for this user.
void uyeOl(AppRun &run, const QString &etiket, bool yonetici = false)
{
    const QString email = makeAccount(etiket);
    testing_support::await(run.client().auth()->signInWithPassword(email, kPassword));
    // The role is written straight into the database, and the row is found by the id of the
    // signed-in user, so this has to come after the sign-in.
    if (yonetici)
        backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(run.client().auth()->currentUser()->id));
}

} // namespace

TEST(OyunEkranlari, TheNumberDrillFromTheHomeCardToAnAnswerAndItsResult)
{
    REQUIRE_TEST_DATABASE();
    // The log and the profile directory stand outside the inner block: the application is
    // destroyed first, so warnings given while it closes are still caught by the check at the end,
    // and its profile directory exists for as long as it runs.
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        uyeOl(run, u"sayi-ekran"_s);
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));
        run.click(run.waitForItem(u"kategoriKarti_kelime"_s));
        ASSERT_TRUE(run.waitForPage(u"kategoriSayfasi"_s));
        run.click(run.waitForItem(u"modulKarti_/sayilarla_pratik"_s));
        ASSERT_TRUE(run.waitForPage(u"sayiV2Ekrani"_s));
        auto *ctl = run.currentPage()->findChild<SayiV2EkraniController *>();
        ASSERT_NE(ctl, nullptr);

        // Step 0: nothing chosen, Next waits; level 1 chosen, on to the settings.
        QQuickItem *ileri = run.waitForItem(u"wizardNext"_s);
        // The button is on the page from the start, so its "acik" property, not its presence,
        // tells whether the step may be left.
        EXPECT_FALSE(ileri->property("acik").toBool());
        run.click(run.waitForItem(u"sayiSeviye_1"_s));
        EXPECT_EQ(ctl->secili(), QList<int>{1});
        EXPECT_TRUE(ileri->property("acik").toBool());
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"sayi_seviyeler"_s)));
        run.click(ileri);
        ASSERT_NE(run.waitForItem(u"sayiPadAyari"_s), nullptr);
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"sayi_ayarlar"_s)));
        run.click(run.waitForItem(u"wizardNext"_s));

        // A question: the answer typed on the pad, then sent.
        ASSERT_TRUE(waitUntil([&] { return ctl->oturumAktif() && ctl->soruVar(); }));
        ASSERT_NE(run.waitForItem(u"sayiPad"_s), nullptr);
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"sayi_soru"_s)));
        const QString cevap = ctl->soru()->cevap;
        // A wrong digit is typed and deleted first, which tries the delete key as well: if the 9
        // stayed, an answer of 7 would read 97 and the comparison below would fail.
        run.click(run.waitForItem(u"sayiTus_9"_s));
        run.click(run.waitForItem(u"sayiTus_sil"_s));
        // Each character of the answer is also the end of a key's object name, so an answer may
        // hold only characters that have a key on the pad.
        for (const QChar c : cevap)
            run.click(run.waitForItem(u"sayiTus_"_s + c));
        EXPECT_EQ(run.item(u"sayiCevapAlani"_s)->property("text").toString(), cevap);
        run.click(run.waitForItem(u"sayiPadGonder"_s));
        ASSERT_NE(run.waitForItem(u"sayiSonucSheet"_s), nullptr);
        EXPECT_EQ(ctl->dogru(), 1);
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"sayi_sonuc"_s)));
        run.click(run.waitForItem(u"sayiDevam"_s));
        ASSERT_TRUE(waitUntil([&] { return !ctl->cevaplandi(); }));
        // The field has to be empty by the time the next question stands, or the next digits would
        // be added to the old answer.
        EXPECT_EQ(run.item(u"sayiCevapAlani"_s)->property("text").toString(), QString());
        ASSERT_TRUE(run.waitForItem(u"sayiIsabet"_s) != nullptr);
        // The session's accuracy and the level's badge in the interface language's percent order.
        EXPECT_EQ(run.item(u"sayiIsabetYuzde"_s)->property("text").toString(), ui_test::texts(run).percentValue(ctl->isabet()));
        EXPECT_TRUE(run.screenshot(shotPath(u"sayi_ikinci_soru"_s)));
        // Declared last in the block, it is destroyed before the application is, as locals go in
        // reverse order.
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

namespace {

/** The send controls of the number drill that show now. */
int sayiGonderSayisi(AppRun &run)
{
    int n = 0;
    for (const QString &name : {u"sayiGonder"_s, u"sayiPadGonder"_s, u"sayiGonderIkonu"_s}) {
        QQuickItem *control = run.item(name);
        // A control that does not exist now comes back as null, and one squeezed to no width
        // cannot be seen even when its visible flag is set; neither is counted.
        if (control && control->isVisible() && control->width() > 0)
            ++n;
    }
    return n;
}

bool sayiAlaniOdakta(AppRun &run)
{
    // The focus can rest on an item inside the field, so the search climbs from the focused item
    // through its parents. With no focused item the loop does not run and the answer is false.
    QQuickItem *focus = run.window()->activeFocusItem();
    for (; focus; focus = focus->parentItem())
        if (focus->objectName() == u"sayiCevapAlani"_s)
            return true;
    return false;
}

} // namespace

// With the pad and without it: a new question puts the keyboard into the answer field, so that
// typed digits are the answer, and one send control shows.
TEST(OyunEkranlari, TheNumberDrillTakesTypedDigitsAndShowsOneWayToSend)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        uyeOl(run, u"sayi-klavye"_s);
        run.openOn(u"/homepage"_s);
        run.state().navigator()->pushNamed(u"/sayilarla_pratik"_s);
        ASSERT_TRUE(run.waitForPage(u"sayiV2Ekrani"_s));
        auto *ctl = run.currentPage()->findChild<SayiV2EkraniController *>();
        ASSERT_NE(ctl, nullptr);
        run.click(run.waitForItem(u"sayiSeviye_1"_s));
        run.click(run.waitForItem(u"wizardNext"_s));
        ASSERT_NE(run.waitForItem(u"sayiPadAyari"_s), nullptr);
        run.click(run.waitForItem(u"wizardNext"_s));

        // The pad is switched while the session runs, so the same drill is tried both ways. The
        // second pass takes the question that Continue brought up at the end of the first.
        for (const bool pad : {true, false}) {
            SCOPED_TRACE(pad ? "with the pad" : "without the pad");
            ctl->padAyarla(pad);
            ASSERT_TRUE(waitUntil([&] { return ctl->soruVar() && !ctl->cevaplandi(); }));
            EXPECT_TRUE(waitUntil([&] { return sayiAlaniOdakta(run); }, 3000)) << "the field has the keyboard";
            EXPECT_EQ(sayiGonderSayisi(run), 1);
            const QString cevap = ctl->soru()->cevap;
            // The count of right answers runs on through both passes, so each compares with the
            // value before its own answer: 0 to 1 in the first, 1 to 2 in the second.
            const int dogru = ctl->dogru();
            // The keys go to the window and not to the field, so they arrive only if the focus is
            // really there. The conversion to Latin-1 suits the digits of an answer.
            for (const QChar c : cevap)
                QTest::keyClick(run.window(), c.toLatin1());
            EXPECT_EQ(run.item(u"sayiCevapAlani"_s)->property("text").toString(), cevap);
            QTest::keyClick(run.window(), Qt::Key_Return);
            ASSERT_NE(run.waitForItem(u"sayiSonucSheet"_s), nullptr);
            EXPECT_EQ(ctl->dogru(), dogru + 1);
            run.click(run.waitForItem(u"sayiDevam"_s));
            // The result sheet is a popup. The next pass looks at the focus and the send controls,
            // so it must not begin while the sheet is still open.
            ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));
        }
        // After the sheet, the next question has the keyboard in its field again.
        EXPECT_TRUE(waitUntil([&] { return sayiAlaniOdakta(run); }, 3000));
        // The pad keeps 1-2-3 from the left in Arabic too, as a telephone's pad does.
        ctl->padAyarla(true);
        // Turkish is the plain left-to-right case, Arabic the one where the layout would be
        // mirrored. The pad was switched on again just before, since the last pass above left it
        // off.
        for (const QString &dil : {u"tr"_s, u"ar"_s}) {
            testing_support::await(run.state().localeProvider()->setLocale(AppLocale{dil, {}}));
            QTest::qWait(300);
            for (const char *satir : {"123", "456", "789"}) {
                // Starts anew with each row, so 1 is compared with 2 and 2 with 3, but 3 is not
                // compared with 4 in the row below.
                QQuickItem *onceki = nullptr;
                for (const char *c = satir; *c; ++c) {
                    QQuickItem *tus = run.waitForItem(u"sayiTus_"_s + QLatin1Char(*c));
                    ASSERT_NE(tus, nullptr);
                    // Centres are compared in scene coordinates, which show where the keys really
                    // stand whatever their parents do. A previous key exists only from the second
                    // character on, so reading c - 1 stays inside the string.
                    if (onceki)
                        EXPECT_LT(ui_test::sceneRect(onceki).center().x(), ui_test::sceneRect(tus).center().x())
                            << dil.toStdString() << ": " << *(c - 1) << " left of " << *c;
                    onceki = tus;
                }
            }
            if (dil == u"ar"_s)
                EXPECT_TRUE(run.screenshot(shotPath(u"sayi_pad_ar"_s)));
        }
        testing_support::await(run.state().localeProvider()->setLocale(AppLocale{u"tr"_s, {}}));
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

// The level tiles share the step's width: each level's name and range show whole (not
// "Basic Numbers (0-…"), in the languages with the longest names too.
TEST(OyunEkranlari, TheNumberLevelTilesShowTheirWholeNames)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        uyeOl(run, u"sayi-seviyeler"_s);
        run.openOn(u"/homepage"_s);
        // The width decides whether a name fits, so it is fixed here for all the languages and
        // named in the screenshots. Another width would test another layout.
        run.window()->resize(1100, 760);
        for (const char *dil : {"en", "pl", "ar", "uk"}) {
            testing_support::await(run.state().localeProvider()->setLocale(AppLocale{QString::fromLatin1(dil), {}}));
            // The screen is opened anew in each language in place of the pages before it, so every
            // round starts on the level step and no old pages pile up.
            run.state().navigator()->pushNamedAndRemoveUntil(u"/sayilarla_pratik"_s);
            ASSERT_TRUE(run.waitForPage(u"sayiV2Ekrani"_s));
            QTest::qWait(300);
            for (int seviye = 1; seviye <= 8; ++seviye) {
                QQuickItem *kutu = run.waitForItem(u"sayiSeviye_"_s + QString::number(seviye));
                ASSERT_NE(kutu, nullptr);
                auto *ad = kutu->findChild<QQuickItem *>(u"wizardChipLabel"_s);
                ASSERT_NE(ad, nullptr);
                // Text sets "truncated" when it had to cut its string, so the check holds for any
                // wording. The label has to stay an item with that property, since a missing one
                // also reads as false.
                EXPECT_FALSE(ad->property("truncated").toBool())
                    << dil << " level " << seviye << ": " << ad->property("text").toString().toStdString();
            }
            EXPECT_TRUE(run.screenshot(shotPath(u"sayi_seviyeler_1100_"_s + QString::fromLatin1(dil))));
        }
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

// The same screen is opened twice in one run: first by a guest through the cards and without an
// argument, then by its route with a learning path argument. The second opens over the first, so
// the two controllers must be told apart.
TEST(OyunEkranlari, TheAlphabetFromTheLearnCategoryAndAsAPathStep)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        signInAsGuest(run);
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));
        run.click(run.waitForItem(u"kategoriKarti_ogren"_s));
        ASSERT_TRUE(run.waitForPage(u"kategoriSayfasi"_s));
        run.click(run.waitForItem(u"modulKarti_/almanca_harflerle_pratik"_s));
        ASSERT_TRUE(run.waitForPage(u"harfOgrenmeScreen"_s));
        auto *ctl = run.currentPage()->findChild<HarfOgrenmeController *>();
        ASSERT_NE(ctl, nullptr);
        run.click(run.waitForItem(u"harf_Ä"_s));
        EXPECT_EQ(ctl->vurgu(), u"Ä"_s);
        run.click(run.waitForItem(u"kelime_Guten Tag"_s));
        // One highlight serves letters and phrases alike: the phrase takes the place of the letter
        // tapped before.
        EXPECT_EQ(ctl->vurgu(), u"Guten Tag"_s);
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"harf_ekrani"_s)));
        EXPECT_EQ(ctl->ziyaretHarfSayisi(), 0) << "opened from the home screen, nothing counts";

        // The learning path's router opens it with the step's argument.
        LernpfadHarfArgs args;
        args.adimId = u"00000000-0000-0000-0000-000000000000"_s;
        args.hedefSoru = 20;
        // The argument travels as a typed value in a QVariant, so the screen can tell a path step
        // from an opening without one.
        run.state().navigator()->pushNamed(u"/almanca_harflerle_pratik"_s, QVariant::fromValue(args));
        // Both pages have the same name, so waiting for the name could be satisfied by the old
        // one. A controller at another address shows that the new page is current; the current
        // page may be null for a moment during the change, hence the check.
        ASSERT_TRUE(waitUntil([&] {
            auto *yeni = run.currentPage() ? run.currentPage()->findChild<HarfOgrenmeController *>() : nullptr;
            return yeni && yeni != ctl;
        }));
        auto *adimli = run.currentPage()->findChild<HarfOgrenmeController *>();
        ASSERT_TRUE(run.waitForPage(u"harfOgrenmeScreen"_s));
        // The letter is read through the controller and not by a tap, as the taps were tried on
        // the first page.
        adimli->harfiOku(u"B"_s);
        EXPECT_EQ(adimli->vurgu(), u"B"_s);
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

// An administrator reaches the drill by its card, while the keyboard test further down opens the
// route directly with an ordinary account. Here the typed answers are set as text; there they are
// sent as keys.
TEST(OyunEkranlari, TheConjugationDrillFromTheAdministratorsCardToItsResult)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        uyeOl(run, u"konj-ekran"_s, true);
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));
        run.click(run.waitForItem(u"kategoriKarti_ogren"_s));
        ASSERT_TRUE(run.waitForPage(u"kategoriSayfasi"_s));
        run.click(run.waitForItem(u"modulKarti_/konjugasyon_calisma"_s, 10000));
        ASSERT_TRUE(run.waitForPage(u"konjugasyonScreen"_s));
        auto *p = qobject_cast<KonjugasyonProvider *>(run.currentPage()->property("p").value<QObject *>());
        ASSERT_NE(p, nullptr);

        // The level chip selects a whole set of tenses, and a tense chip then switches its own
        // entry: A2 gives 0, 1 and 2, and a tap on 1 leaves 0 and 2.
        run.click(run.waitForItem(u"konjCip_A2"_s));
        EXPECT_EQ(p->tempuslar(), (QList<int>{0, 1, 2}));
        run.click(run.waitForItem(u"konjTempus_1"_s));
        EXPECT_EQ(p->tempuslar(), (QList<int>{0, 2}));
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"konjugasyon_secim"_s)));
        run.click(run.waitForItem(u"konjBasla"_s));
        // The state alone is not enough: a question must be there and nothing may be loading, or
        // the first answer would meet an unfinished page. On a timeout the drill's error text goes
        // into the failure message.
        ASSERT_TRUE(waitUntil([&] { return p->durumAdi() == u"hazir"_s && p->soruVar() && !p->yukleniyor(); }, 20000))
            << p->hataMetni().toStdString();
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"konjugasyon_soru"_s)));

        // Answered by the way it asks, then every further question right, to the result.
        for (int i = 0; i < 20 && p->durumAdi() == u"hazir"_s; ++i) {
            ASSERT_TRUE(waitUntil([&] { return p->soruVar() && !p->yukleniyor(); }, 20000));
            if (p->soru()->coktanSecmeli()) {
                // Options are named by their position, so the place of the right answer in the
                // list is also the end of the item's name: the third option is konjSik_2.
                const int dogru = int(p->secenekler().indexOf(p->cevap()));
                run.click(run.waitForItem(u"konjSik_"_s + QString::number(dogru)));
            } else {
                QQuickItem *alan = run.waitForItem(u"konjYazi"_s);
                alan->setProperty("text", p->cevap());
                run.click(run.waitForItem(u"konjGonder"_s));
            }
            ASSERT_TRUE(waitUntil([&] { return p->cevaplandi(); }));
            if (i == 0) {
                QTest::qWait(200);
                EXPECT_TRUE(run.screenshot(shotPath(u"konjugasyon_cevap"_s)));
            }
            run.click(run.waitForItem(u"konjDevam"_s));
            // Two ways on: another question clears the answered mark, while the last one changes
            // the state, and the mark need not be cleared then. Waiting for the mark alone could
            // time out at the result.
            ASSERT_TRUE(waitUntil([&] { return !p->cevaplandi() || p->durumAdi() != u"hazir"_s; }, 20000));
        }
        ASSERT_EQ(p->durumAdi(), u"bitti"_s);
        ASSERT_NE(run.waitForItem(u"konjYuzde"_s), nullptr);
        // Every question above was answered right, so a lower score means that an answer was not
        // taken as it was given.
        EXPECT_EQ(p->skorYuzde(), 100);
        // The score in the interface language's percent order ("%100" in Turkish).
        EXPECT_EQ(run.item(u"konjYuzde"_s)->property("text").toString(), ui_test::texts(run).percentValue(100));
        QTest::qWait(300);
        EXPECT_TRUE(run.screenshot(shotPath(u"konjugasyon_sonuc"_s)));
        // The result page leads back to the choice of tenses, not out of the drill, so the same
        // page goes on with the state "secim".
        run.click(run.waitForItem(u"konjAyarDon"_s));
        EXPECT_TRUE(waitUntil([&] { return p->durumAdi() == u"secim"_s; }));
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

namespace {

/** Whether the keyboard focus is on the item named \a name or inside it. */
bool odakta(AppRun &run, const QString &name)
{
    // Climbs from the focused item to its parents, so a field counts as focused when an item
    // inside it has the focus; without any focus the answer is false.
    for (QQuickItem *focus = run.window()->activeFocusItem(); focus; focus = focus->parentItem())
        if (focus->objectName() == name)
            return true;
    return false;
}

} // namespace

// The conjugation drill by the keyboard alone: each question gives the keyboard to its answer
// field (typed) or its first option (chosen), so that what is typed is the answer and Enter sends
// it; the answer gives it to Continue, and Enter goes on, question after question to the result.
// A learner who presses Enter twice to go on answers nothing with the second press.
TEST(OyunEkranlari, TheConjugationDrillIsAnsweredAndGoneThroughByTheKeyboard)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        uyeOl(run, u"konj-klavye"_s);
        run.openOn(u"/homepage"_s);
        run.state().navigator()->pushNamed(u"/konjugasyon_calisma"_s);
        ASSERT_TRUE(run.waitForPage(u"konjugasyonScreen"_s));
        auto *p = qobject_cast<KonjugasyonProvider *>(run.currentPage()->property("p").value<QObject *>());
        ASSERT_NE(p, nullptr);
        run.click(run.waitForItem(u"konjBasla"_s));
        // These two count how often a typed question and a second Enter on an option really came
        // up. The mix of questions can differ, and the checks at the end fail a run that never met
        // one of them.
        int yazili = 0;
        int secondOnAnOption = 0;
        for (int i = 0; i < 25 && p->durumAdi() != u"bitti"_s; ++i) {
            ASSERT_TRUE(waitUntil([&] { return p->durumAdi() == u"hazir"_s && p->soruVar() && !p->yukleniyor(); }, 20000))
                << p->hataMetni().toStdString();
            // The learner reads the question: a key in the moment after Enter went on belongs to the last one.
            ASSERT_TRUE(waitUntil([] { return !KeyHold::holding(); }, 3000));
            if (p->soru()->coktanSecmeli()) {
                ASSERT_TRUE(waitUntil([&] { return odakta(run, u"konjSik_0"_s); }, 3000)) << "question " << i;
                // Enter answers with the option that has the keyboard, a number key with its option.
                const int dogru = int(p->secenekler().indexOf(p->cevap()));
                // The first option already has the focus, so Enter chooses it. The others go by
                // number, counted from 1: a right answer at index 2 is sent as the key 3.
                QTest::keyClick(run.window(), dogru == 0 ? Qt::Key_Return : Qt::Key(Qt::Key_1 + dogru));
            } else {
                ASSERT_TRUE(waitUntil([&] { return odakta(run, u"konjYazi"_s); }, 3000)) << "question " << i;
                // Each character is sent as the text of the key event without a key code, so
                // umlauts and spaces reach the field as they stand in the answer.
                for (const QChar c : p->cevap())
                    QTest::sendKeyEvent(QTest::Click, run.window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
                EXPECT_EQ(run.item(u"konjYazi"_s)->property("text").toString(), p->cevap()) << "typed into the field";
                QTest::keyClick(run.window(), Qt::Key_Return);
                ++yazili;
            }
            ASSERT_TRUE(waitUntil([&] { return p->cevaplandi(); }, 3000)) << "Enter answered question " << i;
            EXPECT_EQ(p->puanDegeri(), 10) << p->secilen().toStdString() << " for " << p->cevap().toStdString();
            // The focus must have reached Continue before Enter is sent, or the key would go to
            // whatever held it before.
            ASSERT_TRUE(waitUntil([&] { return odakta(run, u"konjDevam"_s); }, 3000)) << "question " << i;
            QTest::keyClick(run.window(), Qt::Key_Return);
            // The double press is tried after the first eight questions at most, and not after the
            // last one, where no next question could take it.
            if (i < 8 && p->durumAdi() == u"hazir"_s) {
                // Enter pressed twice to go on: the second press, once the next question shows
                // with the keyboard on it, still belongs to the answered one.
                QElapsedTimer sinceContinue;
                sinceContinue.start();
                // Waits for the next question for no more than half the hold, so that time is left
                // for a second press within it. The result is not checked: a slow page is no
                // failure here, and the lines below decide whether to press.
                waitUntil([&] { return !p->cevaplandi() && (odakta(run, u"konjSik_0"_s) || odakta(run, u"konjYazi"_s)); },
                          KeyHold::kHoldMs / 2);
                // Noted before the key is sent, as the press itself could change the state or the
                // focus.
                const bool shown = !p->cevaplandi() && odakta(run, u"konjSik_0"_s);
                // The press is sent only while at least about 100 ms of the hold remain. Later
                // than that it could fall after the hold, where Enter rightly answers the new
                // question, and a slow machine would fail the test.
                if (sinceContinue.elapsed() < KeyHold::kHoldMs - 100) {
                    QTest::keyClick(run.window(), Qt::Key_Return);
                    secondOnAnOption += shown ? 1 : 0;
                }
                // Waits a whole hold after the press, so an answer that was merely delayed would
                // show as well, and the next round does not start within the old hold.
                QTest::qWait(KeyHold::kHoldMs);
                EXPECT_FALSE(p->cevaplandi()) << "the second Enter answered question " << i + 1;
            }
            ASSERT_TRUE(waitUntil([&] { return !p->cevaplandi() || p->durumAdi() != u"hazir"_s; }, 20000))
                << "Enter went on from question " << i;
        }
        // The loop also ends after 25 rounds, so the state is checked to tell a finished drill
        // from one that ran into the limit.
        EXPECT_EQ(p->durumAdi(), u"bitti"_s);
        EXPECT_GT(yazili, 0) << "no typed question came";
        EXPECT_GT(secondOnAnOption, 0) << "no second Enter came while a next question's option had the keyboard";
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}
