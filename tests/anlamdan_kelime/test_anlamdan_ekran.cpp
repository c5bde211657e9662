// The word-from-meaning screen in the real root window on the local backend: the mode choice,
// the stage intro, the wizard and the settings sheet as a learner clicks through them, a guest
// who goes straight to a session, and screenshots in both themes and script directions.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/theme/theme_provider.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/anlamdan_kelime/presentation/screens/anlamdan_kelime_screen.h"
#include "shared/domain/gunluk_calisma_args.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "shared/domain/lernpfad_args.h"
#include "core/services/popup_host.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/locale_provider.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

const QString kRoute = u"/anlamdan_kelimeye_calisma"_s;

using ui_test::shotPath;

// Registers a new address made from the tag, so a test does not meet the progress of an earlier
// account. The sign-up is awaited before the provider's settings are changed.
void uyeOl(AppRun &run, const QString &tag)
{
    await(run.client().auth()->signUp(backend_test::uniqueEmail(tag), kPassword));
    // No sound device here: the answers play no sound and speak nothing.
    run.state().get<AnlamdanKelimeProvider>()->updateSesEfekti(false);
    run.state().get<AnlamdanKelimeProvider>()->updateCevapSonrasiSeslendirme(false);
}

// Waits for the item and hands it back. A missing one is recorded as a failure under its name but
// does not end the test, so the caller gets null; where the test cannot go on without the item,
// the call is wrapped in an ASSERT.
QQuickItem *gorunur(AppRun &run, const QString &name)
{
    QQuickItem *item = run.waitForItem(name);
    EXPECT_NE(item, nullptr) << name.toStdString();
    return item;
}

// An item that does not exist counts as hidden, just like one that is invisible. On a page that is
// still being built this is therefore true at once; wait for something that must be there first.
// False means that the item was still visible when the waiting time ran out.
bool gizli(AppRun &run, const QString &name)
{
    return waitUntil([&] {
        QQuickItem *item = run.item(name);
        return !item || !item->isVisible();
    });
}

// Null gives an empty text, so a missing item ends in a failed comparison and not in a crash.
QString metni(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

TEST(AnlamdanEkran, AMemberChoosesAModeMeetsTheStageAndSetsUpFreeWork)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    // Stands outside the inner block, so that warnings raised while the window and its state are
    // torn down at the block's end are caught too, before the last line reads them.
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        // Declared after the run and so destroyed before it, while the run's client and state
        // still exist.
        WritesSettled settled;
        uyeOl(run, u"anlam-ekran"_s);
        // The texts compared below are the English ones, so the language is set before the page
        // opens.
        await(run.state().localeProvider()->setLocale(AppLocale{u"en"_s, {}}));
        run.openOn(kRoute);
        ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
        AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();

        // The mode choice comes first; a tap on a card stores the mode before continuing.
        ASSERT_NE(gorunur(run, u"anlamdanModSecim"_s), nullptr);
        run.click(gorunur(run, u"modCard_rehberli"_s));
        ASSERT_TRUE(waitUntil([&] { return p->calismaModu() == CalismaModu::rehberli; }));
        // Choosing the guided mode has set the word type by itself; no type card has been tapped
        // so far.
        EXPECT_EQ(p->seciliTurler(), QStringList{u"NOUN"_s});
        run.click(gorunur(run, u"modContinueButton"_s));

        // Guided: the intro of the active stage with its mastery card.
        ASSERT_NE(gorunur(run, u"anlamdanRehberliStage"_s), nullptr);
        // The stage's name in the interface language.
        EXPECT_EQ(metni(gorunur(run, u"asamaAdi"_s)), u"Beginner 1"_s);
        EXPECT_EQ(metni(gorunur(run, u"asamaSayaci"_s)), u"Stage 1/8"_s);
        EXPECT_EQ(metni(gorunur(run, u"masteryDurum"_s)), u"The next stage unlocks when you reach the thresholds"_s);
        // Both thresholds in the language's percent order ("≥ 70%" in English).
        const QList<QQuickItem *> esikler = ui_test::visibleItems(gorunur(run, u"anlamdanMasteryKarti"_s), u"gaugeThreshold"_s);
        // The count is checked first, because with no threshold found the loop below would pass
        // without testing anything.
        ASSERT_EQ(esikler.size(), 2);
        for (QQuickItem *esik : esikler)
            EXPECT_TRUE(QRegularExpression(u"^≥ \\d+%$"_s).match(metni(esik)).hasMatch()) << metni(esik).toStdString();

        // Switching to free work shows the wizard with the stage's filters, without the choice.
        run.click(gorunur(run, u"serbesteGec"_s));
        ASSERT_NE(gorunur(run, u"anlamdanWizard"_s), nullptr);
        EXPECT_TRUE(gizli(run, u"anlamdanModSecim"_s));
        EXPECT_EQ(p->calismaModu(), CalismaModu::serbest);
        // The badge is fetched once and read again on the later steps, where its text has to
        // follow the step on screen.
        QQuickItem *rozet = gorunur(run, u"wizardRozetMetni"_s);
        // The counts arrive some time after the wizard appears; the badge can only name them once
        // they are loaded.
        ASSERT_TRUE(waitUntil([&] { return p->kelimeSayilariYuklendi(); }));
        EXPECT_TRUE(metni(rozet).contains(u"words across selected types"_s)) << metni(rozet).toStdString();

        // Taking the last type away blocks the step and the badge says why; a try to go on
        // does not say it a second time under the buttons.
        run.click(gorunur(run, u"turKarti_NOUN"_s));
        ASSERT_TRUE(waitUntil([&] { return p->seciliTurler().isEmpty(); }));
        EXPECT_EQ(metni(rozet), u"Select at least one word type to see the count"_s);
        run.click(gorunur(run, u"wizardNext"_s));
        EXPECT_NE(gorunur(run, u"wizardStep_wordType"_s), nullptr);
        // That something does not appear cannot be waited for, so the window gets a moment in
        // which a second hint could show up before its absence is checked.
        QTest::qWait(100);
        EXPECT_EQ(metni(rozet), u"Select at least one word type to see the count"_s);
        EXPECT_FALSE(gorunur(run, u"wizardBlockedHint"_s)->isVisible()) << "said once, by the badge";

        // The card works as a switch: the second tap brings the type back, and the step lets the
        // learner through again.
        run.click(gorunur(run, u"turKarti_NOUN"_s));
        run.click(gorunur(run, u"wizardNext"_s));
        ASSERT_NE(gorunur(run, u"wizardStep_wordLevel"_s), nullptr);
        // The level was never chosen here; it came over from the guided stage together with the
        // type.
        EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"A1"_s});
        // The level step likewise: without a level the badge names what is missing, once.
        p->seviyeDegistir(u"A1"_s);
        ASSERT_TRUE(waitUntil([&] { return p->seciliSeviyeler().isEmpty(); }));
        run.click(gorunur(run, u"wizardNext"_s));
        EXPECT_NE(gorunur(run, u"wizardStep_wordLevel"_s), nullptr);
        QTest::qWait(100);
        EXPECT_TRUE(metni(rozet).startsWith(u"Select at least one"_s)) << metni(rozet).toStdString();
        EXPECT_FALSE(gorunur(run, u"wizardBlockedHint"_s)->isVisible()) << "said once, by the badge";
        // The same call that took A1 away puts it back. Without it the step would stay blocked and
        // the settings would not be reached.
        p->seviyeDegistir(u"A1"_s);
        run.click(gorunur(run, u"wizardNext"_s));
        ASSERT_NE(gorunur(run, u"wizardStep_settings"_s), nullptr);

        // Written answers take the option count away; choosing again brings it back as stored.
        run.click(gorunur(run, u"cevapYazili"_s));
        // The provider is waited for before the card is looked at, because the option count's card
        // depends on this setting.
        ASSERT_TRUE(waitUntil([&] { return !p->cevaplamaCoktanSecme(); }));
        EXPECT_TRUE(gizli(run, u"sikSayisiKarti"_s));
        run.click(gorunur(run, u"cevapCoktanSecme"_s));
        ASSERT_NE(gorunur(run, u"sikSayisiKarti"_s), nullptr);
        run.click(gorunur(run, u"segment_6"_s));
        ASSERT_TRUE(waitUntil([&] { return p->sikSayisi() == 6; }));

        // The settings sheet: automatic progress off takes the waiting time away.
        QMetaObject::invokeMethod(run.currentPage(), "showSettings");
        ASSERT_NE(gorunur(run, u"anlamdanAyarlarSheet"_s), nullptr);
        // Shown at first because automatic progress is still on; only then does its disappearance
        // after the switch mean anything.
        ASSERT_NE(gorunur(run, u"beklemeBlogu"_s), nullptr);
        run.click(gorunur(run, u"otomatikIlerleme"_s));
        ASSERT_TRUE(waitUntil([&] { return !p->otomatikIlerleme(); }));
        EXPECT_TRUE(gizli(run, u"beklemeBlogu"_s));
        run.click(gorunur(run, u"segment_immersion"_s));
        ASSERT_TRUE(waitUntil([&] { return p->gorunumTuru() == SoruGorunumTuru::immersion; }));
        run.state().popups()->openRequests().constFirst()->close();
        // The sheet has to be gone before the next click, which is meant for the wizard's button
        // below it.
        ASSERT_TRUE(gizli(run, u"anlamdanAyarlarSheet"_s));

        // "Get Started" leaves the pages for the questions.
        run.click(gorunur(run, u"wizardNext"_s));
        ASSERT_TRUE(waitUntil([&] { return p->oturumAktif(); }));
        EXPECT_TRUE(gizli(run, u"anlamdanWizard"_s));
        // Lets the provider finish its outstanding writes while the run still exists; the block's
        // end destroys it.
        await(p->yazmalarinBitmesi());
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

namespace {

/** Starts a free session on A1 nouns from the wizard and waits for the first question. */
void serbestOturum(AppRun &run, AnlamdanKelimeProvider *p)
{
    // Expects the mode choice on screen. The clicks look their items up by name and wait for them,
    // so no extra pauses are needed between the pages.
    run.click(gorunur(run, u"modCard_serbest"_s));
    run.click(gorunur(run, u"modContinueButton"_s));
    gorunur(run, u"anlamdanWizard"_s);
    // Both calls are switches: made on a type or level that is already selected they would take it
    // away. Hence the look at the current selection first.
    if (!p->seciliTurler().contains(u"NOUN"_s))
        p->turDegistir(u"NOUN"_s);
    if (!p->seciliSeviyeler().contains(u"A1"_s))
        p->seviyeDegistir(u"A1"_s);
    ASSERT_TRUE(waitUntil([&] { return p->kelimeSayilariYuklendi(); }));
    // The first press leaves the word type, the second the level, and the third, on the settings
    // step, starts the session.
    run.click(gorunur(run, u"wizardNext"_s));
    run.click(gorunur(run, u"wizardNext"_s));
    run.click(gorunur(run, u"wizardNext"_s));
    // An active session alone is not enough, as its first question may still be loading. A failed
    // ASSERT only leaves this helper; the calling test runs on.
    ASSERT_TRUE(waitUntil([&] { return p->oturumAktif() && p->mevcutSoru() && !p->yukleniyor(); }, 10000));
}

/** Answers the question on screen by tapping an option (the right one or a wrong one) and closes the result. */
void secerekCevapla(AppRun &run, AnlamdanKelimeProvider *p, bool dogru)
{
    // The count before the tap is kept, since a rise by exactly one is the sign that the answer
    // was scored.
    const int sayi = p->oturumSoruSayisi();
    // A copy, because the provider moves on to another question while the options are still needed
    // here.
    const AnlamdanKelimeSorusu soru = *p->mevcutSoru();
    // The wrong option is the one after the right one, wrapping round at the end: with four
    // options and the right one at 3, (3 + 1) % 4 gives 0. There must be at least two options, or
    // the wrong one would be the right one.
    const QString sik = soru.secenekler.at(dogru ? soru.dogruIndex : (soru.dogruIndex + 1) % soru.secenekler.size());
    run.click(gorunur(run, u"sik_"_s + sik));
    ASSERT_TRUE(waitUntil([&] { return p->oturumSoruSayisi() == sayi + 1; }));
    // A right answer by choice brings 10 points, a wrong one none.
    EXPECT_EQ(p->sonPuan(), dogru ? 10 : 0);
    run.click(gorunur(run, u"sonucDevam"_s));
    ASSERT_TRUE(gizli(run, u"anlamdanSonucSheet"_s));
}

} // namespace

TEST(AnlamdanEkran, FiveAnswersByChoiceAndTypingThenAStageChange)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        WritesSettled settled;
        uyeOl(run, u"anlam-bes"_s);
        run.openOn(kRoute);
        ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
        AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
        serbestOturum(run, p);

        // Right, wrong, right: with the two typed answers further down this makes the four right
        // and one wrong checked at the end.
        secerekCevapla(run, p, true);
        // The next question is loaded after the sheet has closed. Answering earlier would meet a
        // question that is missing or already answered.
        ASSERT_TRUE(waitUntil([&] { return p->mevcutSoru() && !p->yukleniyor(); }, 10000));
        secerekCevapla(run, p, false);
        ASSERT_TRUE(waitUntil([&] { return p->mevcutSoru() && !p->yukleniyor(); }, 10000));
        secerekCevapla(run, p, true);

        // Typing: the next questions are answered in the written view.
        p->updateCevaplamaCoktanSecme(false);
        for (int i = 0; i < 2; ++i) {
            // The answered question may still be held for a while after its sheet has gone; only
            // the check that it is unanswered tells the new one from it.
            ASSERT_TRUE(waitUntil([&] { return p->mevcutSoru() && !p->yukleniyor() && !p->cevaplandi(); }, 10000));
            QQuickItem *alan = gorunur(run, u"yaziliCevap"_s);
            // The text is set directly and not typed key by key, so umlauts and other letters do
            // not depend on a keyboard layout.
            alan->setProperty("text", p->mevcutSoru()->dogruCevap);
            run.click(gorunur(run, u"cevabiGonder"_s));
            // Three answers have been counted before the loop, so the first typed one makes 4 and
            // the second 5.
            ASSERT_TRUE(waitUntil([&] { return p->oturumSoruSayisi() == 4 + i; }));
            EXPECT_EQ(p->sonPuan(), 10);
            run.click(gorunur(run, u"sonucDevam"_s));
            ASSERT_TRUE(gizli(run, u"anlamdanSonucSheet"_s));
        }
        EXPECT_EQ(p->oturumDogruSayisi(), 4);
        EXPECT_EQ(p->oturumYanlisSayisi(), 1);

        // A passed stage: the dialog opens once and its button clears the notice.
        p->updateCalismaModu(CalismaModu::rehberli);
        // The progress is set directly instead of being earned by many answers. The mastery is
        // then updated before the move to the next stage is tried, and a successful move leaves
        // the notice that opens the dialog.
        p->setIlerlemeForTest(100, 80, 0.9);
        p->updateAsamaMastery();
        p->_maybeAsamaIlerle();
        ASSERT_TRUE(p->gecisBildirimi().has_value());
        ASSERT_NE(gorunur(run, u"anlamdanGecisDialog"_s), nullptr);
        // No language is set in this test, so the stage's name is the Turkish one. Only the end of
        // the text is compared, which leaves the words before the name free.
        EXPECT_TRUE(metni(gorunur(run, u"gecisYeniAsama"_s)).endsWith(u"Başlangıç 2"_s));
        run.click(gorunur(run, u"gecisDevam"_s));
        ASSERT_TRUE(waitUntil([&] { return !p->gecisBildirimi().has_value(); }));
        EXPECT_TRUE(gizli(run, u"anlamdanGecisDialog"_s));
        await(p->yazmalarinBitmesi());
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(AnlamdanEkran, ADailyTourVisitClosesAfterItsTwoQuestions)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    WritesSettled settled;
    uyeOl(run, u"anlam-tur"_s);
    // The home page is opened first, so that the exercise lies on top of it and its closing can be
    // seen as a depth of 1.
    run.openOn(u"/homepage"_s);
    AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
    // A tour visit passes by the mode choice and the wizard, so type and level have to be set
    // before the screen is pushed.
    p->turDegistir(u"NOUN"_s);
    p->seviyeDegistir(u"A1"_s);
    // The difference of the two numbers is what is left to do: 30 - 28 = 2, the target checked
    // below.
    run.state().navigator()->pushNamed(kRoute, QVariant::fromValue(GunlukCalismaArgs{30, 28}));
    ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
    ASSERT_TRUE(waitUntil([&] { return p->hariciOturum() && p->mevcutSoru() && !p->yukleniyor(); }, 10000));
    EXPECT_EQ(p->hariciHedef(), 2);
    EXPECT_TRUE(gizli(run, u"anlamdanModSecim"_s));
    secerekCevapla(run, p, true);
    // After the first of the two answers the visit must go on and bring another question.
    ASSERT_TRUE(waitUntil([&] { return p->mevcutSoru() && !p->yukleniyor(); }, 10000));
    secerekCevapla(run, p, true);
    // The target is reached: the tour step is done and the screen is gone.
    ASSERT_TRUE(waitUntil([&] { return !p->hariciOturum(); }));
    ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
    // The step is found by its route; the day's other steps are not looked at, since this visit
    // does not concern them.
    for (const GcAdim &adim : run.state().get<GunlukCalismaProvider>()->adimlar()) {
        if (adim.rota == kRoute) {
            EXPECT_TRUE(adim.tamam);
        }
    }
    await(p->yazmalarinBitmesi());
}

TEST(AnlamdanEkran, AGuestGoesStraightToASession)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    WritesSettled settled;
    signInAsGuest(run);
    run.openOn(kRoute);
    ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
    AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
    // Nothing has been clicked: opening the route is enough to start a guest's session, with nouns
    // and four options as its settings.
    ASSERT_TRUE(waitUntil([&] { return p->oturumAktif(); }));
    EXPECT_TRUE(p->misafir());
    EXPECT_EQ(p->seciliTurler(), QStringList{u"NOUN"_s});
    EXPECT_EQ(p->sikSayisi(), 4);
    EXPECT_TRUE(gizli(run, u"anlamdanModSecim"_s));
    EXPECT_TRUE(gizli(run, u"anlamdanWizard"_s));
    await(p->yazmalarinBitmesi());
}

TEST(AnlamdanEkran, GetStartedStartsTheSessionAfterTheWindowWasNarrowedAndWidenedAgain)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        uyeOl(run, u"anlam-genislik"_s);
        run.openOn(kRoute);
        ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
        AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
        // The same way in as serbestOturum, but with two presses of Next instead of three, because
        // the start itself belongs after the window has changed its size.
        run.click(gorunur(run, u"modCard_serbest"_s));
        run.click(gorunur(run, u"modContinueButton"_s));
        gorunur(run, u"anlamdanWizard"_s);
        if (!p->seciliTurler().contains(u"NOUN"_s))
            p->turDegistir(u"NOUN"_s);
        if (!p->seciliSeviyeler().contains(u"A1"_s))
            p->seviyeDegistir(u"A1"_s);
        ASSERT_TRUE(waitUntil([&] { return p->kelimeSayilariYuklendi(); }));
        run.click(gorunur(run, u"wizardNext"_s));
        run.click(gorunur(run, u"wizardNext"_s));
        gorunur(run, u"wizardStep_settings"_s);

        // Portrait, then landscape and desktop again: the start button of the layout on screen starts.
        QQuickItem *wizard = gorunur(run, u"anlamdanWizard"_s);
        run.window()->resize(420, 820);
        // The layout follows the new size with a delay. Without this wait the window could be
        // widened again before the narrow layout was ever on screen.
        ASSERT_TRUE(waitUntil([&] { return wizard->property("layoutKind").toString() == u"mobile"_s; }))
            << wizard->property("layoutKind").toString().toStdString() << " " << wizard->width();
        ASSERT_TRUE(gizli(run, u"wizardSidebar"_s));
        run.window()->resize(1280, 800);
        // The sidebar is looked up anew in each attempt, as it may not exist while the layout is
        // narrow.
        ASSERT_TRUE(waitUntil([&] { QQuickItem *bar = run.item(u"wizardSidebar"_s); return bar && bar->isVisible(); }));
        // Looked up after the last resize, so the click goes to the button now visible and not to
        // one fetched from an earlier layout.
        run.click(gorunur(run, u"wizardNext"_s));
        ASSERT_TRUE(waitUntil([&] { return p->oturumAktif(); }));
        await(p->yazmalarinBitmesi());
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(AnlamdanEkran, AWordListOpensTheScreenOnTheListAndStartsWhenAskedTo)
{
    REQUIRE_TEST_DATABASE();
    // The id is asked for by the list's name, since it may differ between databases. No row gives
    // 0, which the next line stops at.
    const qint64 listeId = backend_test::adminValue(u"select id from kelime_listeleri where liste_adi = 'Modalverben'"_s).toLongLong();
    ASSERT_GT(listeId, 0);
    // Each round has its own profile, window and account, so nothing the first one stored can
    // steer the second.
    for (const bool direktBasla : {true, false}) {
        SCOPED_TRACE(direktBasla ? "started at once" : "the wizard first");
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        uyeOl(run, u"anlam-liste-ekran"_s);
        run.openOn(u"/homepage"_s);
        AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
        KelimeListesiSayfaArgs args;
        // The list travels as a map with its id and name; the name given here is the one expected
        // as the screen's title.
        args.liste = QVariantMap{{u"id"_s, listeId}, {u"liste_adi"_s, u"Modalverben"_s}};
        args.direktBasla = direktBasla;
        run.state().navigator()->pushNamed(kRoute, QVariant::fromValue(args));
        ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
        ASSERT_TRUE(waitUntil([&] { return p->listeModu(); }));
        EXPECT_EQ(metni(gorunur(run, u"exerciseTitle"_s)), u"Modalverben"_s);
        EXPECT_TRUE(gizli(run, u"anlamdanModSecim"_s));
        if (direktBasla) {
            ASSERT_TRUE(waitUntil([&] { return p->oturumAktif() && p->mevcutSoru() && !p->yukleniyor(); }, 10000));
            // Being in list mode is not enough: the question's word itself has to come from the
            // list.
            EXPECT_TRUE(p->listeKelimeIdleri().contains(p->mevcutSoru()->kelimeId));
        } else {
            ASSERT_NE(gorunur(run, u"anlamdanWizard"_s), nullptr);
            EXPECT_FALSE(p->oturumAktif());
        }
        // Leaving the screen leaves the list mode it opened.
        run.state().navigator()->pop();
        // The provider outlives the screen. If the mode stayed set, the next ordinary visit would
        // still draw its words from the list.
        ASSERT_TRUE(waitUntil([&] { return !p->listeModu(); }));
        await(p->yazmalarinBitmesi());
    }
}

TEST(AnlamdanEkran, TheResultSheetIsPulledUpToNinetyPercentAndSnapsBack)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    WritesSettled settled;
    uyeOl(run, u"anlam-cekme"_s);
    run.openOn(kRoute);
    ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
    AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
    p->updateBeklemeSuresiSaniye(30); // the sheet stays while it is pulled
    serbestOturum(run, p);
    const AnlamdanKelimeSorusu soru = *p->mevcutSoru();
    // The right option is tapped directly and not through secerekCevapla, which would close the
    // sheet this test needs open.
    run.click(gorunur(run, u"sik_"_s + soru.secenekler.at(soru.dogruIndex)));
    QQuickItem *sheet = gorunur(run, u"anlamdanSonucSheet"_s);
    ASSERT_NE(sheet, nullptr);
    const qreal h = run.window()->height();
    // The sheet slides in, so its resting height of 70 % is waited for before the first pull; in a
    // window 800 high that is 560, give or take 2.
    ASSERT_TRUE(waitUntil([&] { return qAbs(sheet->height() - 0.7 * h) < 2; }));
    QQuickItem *zone = gorunur(run, u"sheetPullZone"_s);
    ASSERT_NE(zone, nullptr);

    // Drags the pull zone by dy pixels, upwards when dy is positive, as it is subtracted from y.
    // Ten small moves stand for a real drag; a single jump could be handled differently. The start
    // point is worked out anew on each call because the zone moves along with the sheet, and the
    // pause at the end lets the sheet settle.
    const auto pull = [&](int dy) {
        const QPoint from = zone->mapToScene(QPointF(zone->width() / 2, zone->height() / 2)).toPoint();
        QTest::mousePress(run.window(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(run.window(), from - QPoint(0, dy * i / 10));
        QTest::mouseRelease(run.window(), Qt::LeftButton, Qt::NoModifier, from - QPoint(0, dy));
        QTest::qWait(50);
    };
    // Pulled far up it stops at 90 % of the window and stays there.
    pull(int(0.4 * h));
    // From 0.7 a pull of 0.4 would reach 1.1 times the window's height, so the limit of 0.9 has to
    // take effect.
    EXPECT_NEAR(sheet->height(), 0.9 * h, 2);
    // Pulled down a little it snaps back to 70 %.
    zone = gorunur(run, u"sheetPullZone"_s);
    // 0.9 less 0.12 leaves the sheet at 0.78 of the height when the button is released; from there
    // it goes to 0.7 and does not return to 0.9.
    pull(-int(0.12 * h));
    EXPECT_NEAR(sheet->height(), 0.7 * h, 2);
    // A short pull up snaps back too.
    zone = gorunur(run, u"sheetPullZone"_s);
    // 0.7 plus 0.05 is 0.75, too little to open it further.
    pull(int(0.05 * h));
    EXPECT_NEAR(sheet->height(), 0.7 * h, 2);
    // The sheet has come through all three pulls as the same single popup: none has closed it or
    // opened another.
    EXPECT_EQ(run.state().popups()->openCount(), 1);
    // Pulled well down it closes, and the closing steps bring the next question.
    zone = gorunur(run, u"sheetPullZone"_s);
    // 0.7 less 0.3 leaves 0.4 of the height, low enough to close it. The lambda holds zone by
    // reference, so it uses the item fetched just above.
    pull(-int(0.3 * h));
    ASSERT_TRUE(gizli(run, u"anlamdanSonucSheet"_s));
    // Closing by a pull has to lead on just like the button does; the unanswered state shows that
    // the question is a new one.
    ASSERT_TRUE(waitUntil([&] { return p->mevcutSoru() && !p->cevaplandi() && !p->yukleniyor(); }, 10000));
    await(p->yazmalarinBitmesi());
}

TEST(AnlamdanEkran, WhileTheNextQuestionLoadsOnlyTheSpinnerShowsAndAnAnswerIsNotScored)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    WritesSettled settled;
    uyeOl(run, u"anlam-yukleniyor"_s);
    run.openOn(kRoute);
    ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
    AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
    // The screen's controller is needed itself, because the answers below must arrive while the
    // page offers nothing to click.
    auto *ctl = run.currentPage()->findChild<AnlamdanKelimeScreenController *>();
    ASSERT_NE(ctl, nullptr);
    serbestOturum(run, p);
    // Without automatic progress the answered question stays after its sheet; the next one is asked for.
    p->updateOtomatikIlerleme(false);
    secerekCevapla(run, p, true);
    ASSERT_EQ(p->oturumSoruSayisi(), 1);
    // Copied before the skip, so the old answer can still be given after the provider has moved
    // on.
    const AnlamdanKelimeSorusu cevaplanan = *p->mevcutSoru();

    ctl->_skip();
    // Checked directly after the call with no waiting in between: once events are processed the
    // load could finish and the state under test would be over.
    ASSERT_TRUE(p->yukleniyor());
    ASSERT_EQ(p->mevcutSoru()->kelimeId, cevaplanan.kelimeId) << "the answered question is still held";
    // Read without waiting for the same reason; the two items have to change places at the moment
    // loading begins.
    EXPECT_TRUE(run.item(u"anlamdanYukleniyor"_s)->isVisible());
    EXPECT_FALSE(run.item(u"anlamdanSoruAlani"_s)->isVisible());
    // An option or a typed answer arriving now is ignored, by the screen and by the state holder.
    ctl->_cevapla(cevaplanan.dogruIndex);
    EXPECT_FALSE(ctl->_yaziliCevapla(cevaplanan.dogruCevap));
    // The same right answer goes past the screen straight to the provider. Each layer has to
    // refuse it by itself, or the question would be counted again.
    p->cevapKontrol(cevaplanan.dogruIndex);
    p->cevapYaziliKontrol(cevaplanan.dogruCevap);
    EXPECT_FALSE(ctl->cevaplandi());

    ASSERT_TRUE(waitUntil([&] { return p->mevcutSoru() && !p->yukleniyor(); }, 10000));
    // Gives a late effect of the ignored answers time to show before the count is read.
    QTest::qWait(50);
    EXPECT_EQ(p->oturumSoruSayisi(), 1) << "the answered question was scored once";
    EXPECT_FALSE(p->cevaplandi());
    EXPECT_TRUE(run.item(u"anlamdanSoruAlani"_s)->isVisible());
    EXPECT_FALSE(run.item(u"anlamdanYukleniyor"_s)->isVisible());
    await(p->yazmalarinBitmesi());
}

TEST(AnlamdanEkran, AGuestIsAskedOnceOnEscapeOrTheBackKeyAfterTenAnswers)
{
    REQUIRE_TEST_DATABASE();
    // Both keys have to take the same way, through the prompt. Each gets a guest session of its
    // own, since the ten answers belong to one session.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "the Back key");
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        signInAsGuest(run);
        // The home page lies below the exercise: a depth of 2 means that the exercise is still
        // open, 1 that it has closed.
        run.openOn(u"/homepage"_s);
        run.state().navigator()->pushNamed(kRoute);
        ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
        AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
        // signInAsGuest stands in for uyeOl here, so the sounds are switched off by hand.
        p->updateSesEfekti(false);
        p->updateCevapSonrasiSeslendirme(false);
        ASSERT_TRUE(waitUntil([&] { return p->oturumAktif() && p->mevcutSoru() && !p->yukleniyor(); }, 10000));
        // Ten answers of the guest session (scored by the state holder; no sheet in between).
        for (int i = 0; i < 10; ++i) {
            // Putting the same question back makes it answerable again; otherwise only the first
            // of the ten answers would count. No further question has to be loaded this way.
            p->setMevcutSoruForTest(*p->mevcutSoru());
            p->cevapKontrol(p->mevcutSoru()->dogruIndex);
        }
        ASSERT_EQ(p->oturumSoruSayisi(), 10);

        QTest::keyClick(run.window(), key);
        ASSERT_NE(gorunur(run, u"guestLockSheet"_s), nullptr);
        EXPECT_EQ(run.state().navigator()->depth(), 2) << "the screen waits for the prompt";
        // Closing the prompt, however, closes the screen.
        QTest::keyClick(run.window(), Qt::Key_Escape);
        // One more key press closes the prompt and the screen together; the guest is not asked a
        // second time.
        ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
        await(p->yazmalarinBitmesi());
    }
}

TEST(AnlamdanEkran, Screenshots)
{
    REQUIRE_TEST_DATABASE();
    // Four rounds, two languages by two themes, each with a new account and window. Arabic stands
    // for the right-to-left direction, and mode 2 gives the dark pictures.
    for (const char *language : {"tr", "ar"}) {
        for (const int mode : {1, 2}) {
            QTemporaryDir profile;
            AppRun run(profile.path());
            WritesSettled settled;
            uyeOl(run, u"anlam-foto"_s);
            await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(language), {}}));
            await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode(mode)));
            run.openOn(kRoute);
            ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
            AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
            const QString suffix = u"_"_s + QLatin1String(language) + (mode == 2 ? u"_dark"_s : u"_light"_s);
            // Waits for running animations to end before taking the picture. The name is put
            // together from the parts, for instance "anlamdan_asama_tr_light".
            const auto shot = [&](const QString &name) {
                QTest::qWait(450);
                EXPECT_TRUE(run.screenshot(shotPath(u"anlamdan_"_s + name + suffix)));
            };
            gorunur(run, u"anlamdanModSecim"_s);
            // The card is tapped before the picture, which therefore shows it as selected.
            run.click(gorunur(run, u"modCard_rehberli"_s));
            shot(u"mod_secim"_s);
            run.click(gorunur(run, u"modContinueButton"_s));
            gorunur(run, u"anlamdanRehberliStage"_s);
            shot(u"asama"_s);
            run.click(gorunur(run, u"serbesteGec"_s));
            gorunur(run, u"anlamdanWizard"_s);
            // Without the loaded counts the badge would be caught in its unfinished state.
            ASSERT_TRUE(waitUntil([&] { return p->kelimeSayilariYuklendi(); }));
            shot(u"wizard_tur"_s);
            // Type and level have come over from the guided stage, so both presses go through
            // without any choice.
            run.click(gorunur(run, u"wizardNext"_s));
            run.click(gorunur(run, u"wizardNext"_s));
            gorunur(run, u"wizardStep_settings"_s);
            // In a window 760 high the last step's buttons stay in sight.
            run.window()->resize(1280, 760);
            QTest::qWait(400);
            for (const QString &button : {u"wizardPrevious"_s, u"wizardNext"_s}) {
                const QRectF r = ui_test::sceneRect(gorunur(run, button));
                EXPECT_LE(r.bottom(), run.window()->height()) << button.toStdString() << " lies below the window";
            }
            shot(u"wizard_ayar"_s);
            run.window()->resize(420, 820);
            shot(u"wizard_dar"_s);
            QMetaObject::invokeMethod(run.currentPage(), "showSettings");
            gorunur(run, u"anlamdanAyarlarSheet"_s);
            shot(u"ayarlar"_s);
            run.state().popups()->openRequests().constFirst()->close();
            ASSERT_TRUE(gizli(run, u"anlamdanAyarlarSheet"_s));
            // The sheet's item can be hidden before its popup is taken off the list; the next
            // steps need both to be over.
            ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));
            run.window()->resize(900, 760);
            // Makes sure there are options on screen, as their alignment is checked and one of
            // them is tapped below.
            p->updateCevaplamaCoktanSecme(true);
            QTest::qWait(400); // the wizard takes its wider layout
            run.click(gorunur(run, u"wizardNext"_s));
            ASSERT_TRUE(waitUntil([&] { return p->mevcutSoru() && !p->yukleniyor(); }, 10000));
            // The same question is shown in three views one after the other; only the view
            // changes, no answer is given yet.
            for (const char *gorunum : {"klasik", "quizGame", "immersion"}) {
                p->updateGorunumTuruAdi(QLatin1String(gorunum));
                shot(u"soru_"_s + QLatin1String(gorunum));
                // An option's word starts beside its speaker: at the right in Arabic, as the row is turned.
                const bool rtl = QLatin1String(language) == "ar"_L1;
                const QList<QQuickItem *> words = ui_test::visibleItems(run.window()->contentItem(), u"sikMetni"_s);
                // The quizGame view may do without items of this name. In the other two an empty
                // list would let the loop below pass without checking a word.
                ASSERT_TRUE(QLatin1String(gorunum) == "quizGame"_L1 || !words.isEmpty()) << gorunum;
                for (QQuickItem *word : words)
                    EXPECT_EQ(word->property("effectiveHorizontalAlignment").toInt(), rtl ? int(Qt::AlignRight) : int(Qt::AlignLeft))
                        << gorunum << " " << language << " " << word->property("text").toString().toStdString();
            }
            // A wrong option on purpose, the one after the right one with wrap-around, so the
            // picture shows the sheet for a wrong answer.
            run.click(gorunur(run, u"sik_"_s + p->mevcutSoru()->secenekler.at((p->mevcutSoru()->dogruIndex + 1) % p->mevcutSoru()->secenekler.size())));
            gorunur(run, u"anlamdanSonucSheet"_s);
            QTest::qWait(1500);
            shot(u"sonuc"_s);
            run.click(gorunur(run, u"sonucDevam"_s));
            // Switched after the sheet's button was pressed, so that the next question appears
            // with the field for typing.
            p->updateCevaplamaCoktanSecme(false);
            ASSERT_TRUE(waitUntil([&] { return p->mevcutSoru() && !p->yukleniyor(); }, 10000));
            shot(u"soru_yazili"_s);
            await(p->yazmalarinBitmesi());
        }
    }
}

namespace {

/** \a item's box in the coordinates of \a in. */
QRectF kutusu(QQuickItem *item, QQuickItem *in)
{
    return item->mapRectToItem(in, QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// The settings sheet at 1100 × 760 and lower: its rows stand one under the other (the delay's
// slider above the font size's), and what does not fit is reached by scrolling.
TEST(AnlamdanEkran, TheSettingsSheetsRowsStandApartAndScrollWhenTallerThanTheWindow)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        WritesSettled settled;
        uyeOl(run, u"anlam-ayar"_s);
        await(run.state().localeProvider()->setLocale(AppLocale{u"en"_s, {}}));
        run.openOn(kRoute);
        ASSERT_TRUE(run.waitForPage(u"anlamdanKelimeScreen"_s));
        AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
        // The delay's slider is only there while automatic progress is on, so the test does not
        // rely on the default.
        p->updateOtomatikIlerleme(true);
        run.click(gorunur(run, u"modCard_serbest"_s));
        run.click(gorunur(run, u"modContinueButton"_s));
        ASSERT_NE(gorunur(run, u"anlamdanWizard"_s), nullptr);
        // The same checks at two heights: the lower window leaves the sheet less room, so its last
        // row depends on scrolling.
        for (const int yukseklik : {760, 520}) {
            run.window()->resize(1100, yukseklik);
            QMetaObject::invokeMethod(run.currentPage(), "showSettings");
            QQuickItem *sheet = gorunur(run, u"anlamdanAyarlarSheet"_s);
            ASSERT_NE(sheet, nullptr);
            // Positions are compared below, so the sheet has to have finished sliding in.
            QTest::qWait(600);
            QQuickItem *bekleme = gorunur(run, u"beklemeSlider"_s);
            QQuickItem *yazi = gorunur(run, u"yaziBoyutuSlider"_s);
            ASSERT_TRUE(bekleme && yazi);
            // Both boxes are measured in the sheet's coordinates, as the sliders have different
            // parents. Half a pixel is allowed for rounding.
            EXPECT_LE(kutusu(bekleme, sheet).bottom(), kutusu(yazi, sheet).top() + 0.5)
                << yukseklik << ": the delay's slider lies over the font size's";
            EXPECT_TRUE(run.screenshot(shotPath(u"anlamdan_ayarlar_1100x"_s + QString::number(yukseklik))));
            // The last row is reached by scrolling the sheet.
            auto *flick = sheet->findChild<QQuickItem *>(u"sheetFlick"_s);
            ASSERT_NE(flick, nullptr);
            // Scrolls to the very end: content 900 high in a view of 500 puts contentY at 400.
            flick->setProperty("contentY", flick->property("contentHeight").toDouble() - flick->height());
            QTest::qWait(100);
            const QRectF shown = kutusu(yazi, sheet);
            // The slider has to lie within the sheet with both edges; a row cut off at the top or
            // bottom counts as not reached.
            EXPECT_GE(shown.top(), 0.0) << yukseklik;
            EXPECT_LE(shown.bottom(), sheet->height() + 0.5) << yukseklik << ": the font size's slider cannot be reached";
            run.state().popups()->openRequests().constFirst()->close();
            ASSERT_TRUE(gizli(run, u"anlamdanAyarlarSheet"_s));
            // The next round opens the sheet again and closes the first popup on the list, so the
            // list has to be empty before it starts.
            ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}
