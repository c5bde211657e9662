// The flow of the article practice screen without a window: the daily-tour entry, the guest's way
// out, a new selection, the stage dialog's values, and the values the quiz shows for an answer.

#include "support/test_support.h"

#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "features/artikel_calisma/presentation/screens/artikel_calisma_quiz.h"
#include "features/artikel_calisma/presentation/screens/artikel_calisma_screen.h"
#include "features/artikel_calisma/presentation/widgets/artikel_calisma_gorunum.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "support/loopback_http_server.h"
#include "shared/data/services/sfx_service.h"
#include "shared/presentation/widgets/session_strip.h"

#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace artikel_calisma;
using testing_support::await;

namespace {

// Puts a real provider and the screen's controller over a temporary preference store, with no
// backend behind them. Tests change the provider or call the controller, and then read which page
// and values the controller derives.
class ArtikelAkisTest : public ::testing::Test
{
protected:
    // Some tests call this again to start over with a new provider and controller. The path of the
    // preference file stays the same, so what an earlier round saved there can be read again.
    void SetUp() override
    {
        store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
        // The second argument is the backend client. It is null here, so no request can go out;
        // tests that need a server build their own provider.
        provider = std::make_unique<ArtikelProvider>(nullptr, nullptr, store.get());
        ekran = std::make_unique<ArtikelCalismaController>();
        ekran->setProvider(provider.get());
        // Both answers are given by hand, so the controller needs no sign-in to decide them.
        ekran->setMisafirMiForTest(false);
        ekran->setAdminForTest(false);
    }

    // Destroyed in reverse order: the controller first, then the provider it follows, then the
    // store that the provider writes to, and the directory last.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<ArtikelProvider> provider;
    std::unique_ptr<ArtikelCalismaController> ekran;
};

} // namespace

TEST_F(ArtikelAkisTest, ADailyTourVisitAsksTheRestOfItsTargetAndOpensWhatTheModeNeeds)
{
    // The first three members are what goes in, the last two what is expected.
    struct Case
    {
        int hedef;
        int cozulen;
        QStringList seviyeler;
        int kalan;
        QString sayfa;
    };
    // With 20 asked and 25 already solved the rest is 1 and not -5, so a visit still has a
    // question. With 20 and 0 it is 20, with 10 and 3 it is 7. The last case has no level
    // selected, so it opens the wizard instead of the quiz.
    const QList<Case> cases{
        {20, 25, {u"A1"_s}, 1, u"quiz"_s},
        {20, 0, {u"A1"_s}, 20, u"quiz"_s},
        {10, 3, {}, 7, u"wizard"_s},
    };
    for (const Case &c : cases) {
        // Runs in addition to the call made by the test framework, so that no case sees the
        // session or levels of the one before.
        SetUp();
        provider->updateSeciliSeviyeler(c.seviyeler);
        ekran->acilis(QVariant::fromValue(GunlukCalismaArgs{c.hedef, c.cozulen}));
        EXPECT_TRUE(provider->hariciOturum());
        EXPECT_EQ(provider->hariciHedef(), c.kalan);
        EXPECT_EQ(ekran->sayfa(), c.sayfa);
        EXPECT_FALSE(ekran->yeniSecimVar());
        // The argument's own count is kept as given, 25 in the first case, even where it exceeds
        // the target.
        EXPECT_EQ(ekran->gcCozulen(), c.cozulen);
        // Leaving early closes the external session (the tour itself is the application's).
        ekran->ayrilirken();
        EXPECT_FALSE(provider->hariciOturum());
    }

    // Guided mode without a signed-in user: the argument is dropped and the mode choice stays.
    SetUp();
    // The mode is set before opening, because the opening step decides by it whether the argument
    // is taken.
    provider->updateCalismaModu(CalismaModu::rehberli);
    ekran->acilis(QVariant::fromValue(GunlukCalismaArgs{10, 0}));
    EXPECT_FALSE(provider->hariciOturum());
    EXPECT_FALSE(ekran->gunlukCalisma());
    EXPECT_EQ(ekran->sayfa(), u"mod_secim"_s);
}

TEST_F(ArtikelAkisTest, AGuestGoesStraightToTheQuizAndIsAskedOnceAfterTenAnswers)
{
    ekran->setMisafirMiForTest(true);
    ekran->acilis(QVariant());
    // No level was selected: a guest skips both the mode choice and the wizard.
    EXPECT_EQ(ekran->sayfa(), u"quiz"_s);
    EXPECT_TRUE(provider->misafir());
    EXPECT_TRUE(ekran->geriTutuluyor());
    EXPECT_FALSE(ekran->istatistikVar());
    // There is no backend to deliver a noun, so the current one is put in place by hand for the
    // answers to refer to.
    provider->setMevcutKelimeForTest(QJsonObject{{u"id"_s, 1}, {u"soru_art_toplam"_s, 0}});
    for (int i = 0; i < 9; ++i)
        provider->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
    // Still false after nine answers. The tenth makes the next call return true, and the call
    // after that returns false again, so asking uses the request up and callers should not query
    // it just to look.
    EXPECT_FALSE(ekran->misafirGeriIstegi());
    provider->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
    EXPECT_TRUE(ekran->misafirGeriIstegi());
    EXPECT_FALSE(ekran->misafirGeriIstegi());
    // A new selection restarts the guest session inside the quiz.
    ekran->_onRestart();
    EXPECT_EQ(ekran->sayfa(), u"quiz"_s);
    // The ten answers given before are gone from the count, although the page has not changed.
    EXPECT_EQ(provider->oturumSoruSayisi(), 0);

    // A guest opened by the daily tour gets no guest session from the screen.
    SetUp();
    ekran->setMisafirMiForTest(true);
    provider->updateSeciliSeviyeler({u"A1"_s});
    // The same guest as above, but opened with a tour argument: the external session takes the
    // place of the guest session, and Back is no longer held.
    ekran->acilis(QVariant::fromValue(GunlukCalismaArgs{10, 0}));
    EXPECT_FALSE(provider->misafir());
    EXPECT_FALSE(ekran->geriTutuluyor());
}

TEST_F(ArtikelAkisTest, ANewSelectionBringsBackTheModeChoice)
{
    // The page before acilis() was ever called: the mode choice is where the controller begins.
    EXPECT_EQ(ekran->sayfa(), u"mod_secim"_s);
    EXPECT_FALSE(ekran->istatistikVar());
    ekran->modSecimiBitti();
    EXPECT_EQ(ekran->sayfa(), u"wizard"_s);
    // The page follows the provider's mode at once; no further call to the controller is needed.
    provider->updateCalismaModu(CalismaModu::rehberli);
    EXPECT_EQ(ekran->sayfa(), u"rehberli_stage"_s);
    ekran->_rehberliOturumuBaslat(); // no signed-in user: nothing happens
    EXPECT_EQ(ekran->sayfa(), u"rehberli_stage"_s);
    // Free mode needs a level before the wizard can be completed, so one is selected first.
    provider->updateCalismaModu(CalismaModu::serbest);
    provider->updateSeciliSeviyeler({u"B1"_s});
    ekran->_onWizardComplete();
    EXPECT_EQ(ekran->sayfa(), u"quiz"_s);
    EXPECT_TRUE(ekran->yeniSecimVar());
    EXPECT_TRUE(ekran->istatistikVar());
    ekran->_onRestart();
    EXPECT_EQ(ekran->sayfa(), u"mod_secim"_s);
    // Starting over also empties the provider's levels, so the wizard does not begin with the old
    // choice.
    EXPECT_TRUE(provider->seciliSeviyeler().isEmpty());
    // The setters above write preferences in the background; these writes have to finish before
    // the provider and the store are destroyed.
    await(provider->yazmalarinBitmesi());
}

TEST_F(ArtikelAkisTest, TheStageDialogShowsOneBasedStagesAndRoundedMastery)
{
    struct Case
    {
        double mastery;
        QString yuzde;
    };
    // The two values lie on either side of the rounding step: 72.4 percent is shown as 72 and 72.5
    // percent as 73.
    for (const Case &c : {Case{0.724, u"72"_s}, Case{0.725, u"73"_s}}) {
        SetUp();
        // The provider takes its stage and mode from the store, so both are written first and then
        // read in through _initPreferences().
        await(store->setInt(u"artikel_aktif_asama"_s, 2));
        await(store->setString(u"artikel_calisma_modu"_s, u"rehberli"_s));
        await(provider->_initPreferences());
        // Attached before the answers are given, so the request they cause is counted.
        QSignalSpy istek(ekran.get(), &ArtikelCalismaController::gecisDialogIste);
        provider->setIlerlemeForTest(100, 50, c.mastery);
        provider->setMevcutKelimeForTest(QJsonObject{{u"id"_s, 1}, {u"soru_art_toplam"_s, 3}, {u"soru_art_ort"_s, 10}});
        // These answers bring about the change of stage. The ASSERT below stops the test if no
        // notice came, since the values read afterwards are taken from it.
        for (int i = 0; i < 10; ++i)
            provider->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
        ASSERT_TRUE(provider->gecisBildirimi().has_value());
        const QVariantMap v = ekran->gecisDegerleri();
        // Stages are stored from 0 and shown from 1: the stored 2 appears as 3, and the new stage
        // as 4 in both the number and the text line.
        EXPECT_EQ(v.value(u"onceki"_s).toInt(), 3);
        EXPECT_EQ(v.value(u"yeni"_s).toInt(), 4);
        EXPECT_EQ(v.value(u"yuzde"_s).toString(), c.yuzde);
        EXPECT_EQ(v.value(u"asamaSatiri"_s).toString(), u"Aşama 4: Orta 2"_s);
        // One dialog for repeated notifications; its button clears the notice.
        provider->updateSeciliSeviyeler(provider->seciliSeviyeler());
        // Setting the same levels again makes the provider notify once more while the notice still
        // stands; the count must not rise to 2.
        EXPECT_EQ(istek.count(), 1);
        ekran->gecisDialogKapandi();
        EXPECT_FALSE(provider->gecisBildirimi().has_value());
        await(provider->yazmalarinBitmesi());
    }
}

TEST_F(ArtikelAkisTest, TheSessionStripOfAGuestAndOfGuidedWork)
{
    provider->misafirOturumuBaslat();
    provider->setMevcutKelimeForTest(QJsonObject{{u"id"_s, 1}});
    // The strip's data comes wrapped in a QVariant and is unpacked into its own type here. It is a
    // snapshot, so it is fetched again after each change.
    SessionStripData d = ArtikelCalismaAsamalari::seritVerisi(provider.get()).value<SessionStripData>();
    EXPECT_EQ(d.label, u"0/30"_s);
    for (int i = 0; i < 30; ++i)
        provider->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
    // A full block reads 30/30 and does not jump back to 0/30. Only the next answer opens a new
    // block with 1/30, while the question number runs on to 31.
    EXPECT_EQ(ArtikelCalismaAsamalari::seritVerisi(provider.get()).value<SessionStripData>().label, u"30/30"_s);
    provider->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
    d = ArtikelCalismaAsamalari::seritVerisi(provider.get()).value<SessionStripData>();
    EXPECT_EQ(d.label, u"1/30"_s);
    EXPECT_EQ(d.questionNo, 31);
    EXPECT_TRUE(d.numberOnly);

    // A learner in free mode without overall statistics: nothing on the left side.
    provider->updateSeciliSeviyeler({u"A1"_s});
    d = ArtikelCalismaAsamalari::seritVerisi(provider.get()).value<SessionStripData>();
    // These fields are optional, and the strip leaves out what has no value. An empty optional is
    // therefore different from a zero or an empty text.
    EXPECT_FALSE(d.poolTotal.has_value());
    EXPECT_FALSE(d.label.has_value());
    EXPECT_FALSE(d.stageBlock.has_value());

    provider->updateCalismaModu(CalismaModu::rehberli);
    d = ArtikelCalismaAsamalari::seritVerisi(provider.get()).value<SessionStripData>();
    EXPECT_EQ(d.stageBlock, u"A1"_s);
    // No stage was stored, so the work is at the first one, shown as 1 of 6. The block's name is
    // the selected level.
    EXPECT_EQ(d.stageNo, 1);
    EXPECT_EQ(d.stageCount, 6);
    EXPECT_EQ(d.threshold, 70);
    await(provider->yazmalarinBitmesi());
}

TEST_F(ArtikelAkisTest, TheQuizScoresAPressedArticleOnceAndColoursTheButtons)
{
    // Declared before the quiz that gets its address, so it is destroyed after it. Sounds are
    // switched off here and in the provider, so scoring is tested without playback.
    SfxService sessiz;
    sessiz.setEnabled(false);
    provider->updateSesEfekti(false);
    provider->updateOtomatikSeslendirme(false);
    ArtikelCalismaQuizController quiz;
    quiz.setProvider(provider.get());
    quiz.setServisler(nullptr, &sessiz);
    quiz.setSesBekle(false);
    provider->updateSeciliSeviyeler({u"A1"_s});
    // Two articles, stored in lower case: either one is right.
    provider->setMevcutKelimeForTest(QJsonObject{{u"id"_s, 5}, {u"AlmancaKelime"_s, u"Joghurt"_s},
                                                 {u"KelimeArtikel"_s, u"der das"_s}, {u"soru_art_toplam"_s, 2},
                                                 {u"soru_art_ort"_s, u"5.0"_s}});
    // The noun above carries no meaning, and the quiz shows a dash instead of an empty text.
    EXPECT_EQ(quiz.anlam(), u"-"_s);
    QSignalSpy sonuc(&quiz, &ArtikelCalismaQuizController::sonucGoster);
    // The pressed article is written with a capital while the stored text is "der das", so the
    // comparison has to ignore case and accept either word.
    await(quiz._artikelSec(u"Das"_s));
    EXPECT_EQ(sonuc.count(), 1);
    EXPECT_EQ(quiz.butonDurumu(u"Das"_s), u"normal"_s); // several articles: no success colour
    EXPECT_EQ(provider->oturumDogruSayisi(), 1);
    EXPECT_EQ(provider->bonus(), 1);
    const QVariantMap v = quiz.sonucDegerleri();
    // The stored articles are capitalised for display, in their stored order.
    EXPECT_EQ(v.value(u"correctAnswer"_s).toString(), u"Der Das"_s);
    EXPECT_EQ(v.value(u"total"_s).toInt(), 11);
    EXPECT_EQ(v.value(u"previousCount"_s).toInt(), 2);
    // The average was stored as the text "5.0", yet it has to arrive as a number. The counts shown
    // are those from before this answer.
    EXPECT_DOUBLE_EQ(v.value(u"previousAverage"_s).toDouble(), 5.0);
    await(quiz._artikelSec(u"Die"_s)); // already answered
    // Still 1: a second press on an answered noun is neither scored nor counted.
    EXPECT_EQ(provider->oturumSoruSayisi(), 1);

    provider->setMevcutKelimeForTest(QJsonObject{{u"id"_s, 6}, {u"AlmancaKelime"_s, u"Junge"_s},
                                                 {u"KelimeArtikel"_s, u"der"_s}});
    // Takes the provider away and gives it back, so a controller has to cope with being without
    // one in between.
    quiz.setProvider(nullptr);
    quiz.setProvider(provider.get());
    // A second controller on the same provider has no answer of its own yet, so the new noun can
    // be answered through it.
    ArtikelCalismaQuizController ikinci;
    ikinci.setProvider(provider.get());
    ikinci.setServisler(nullptr, &sessiz);
    ikinci.setSesBekle(false);
    // The noun is split into "Jung" and the ending "e". That ending points to "Die", but the
    // stored article is "der", which makes the noun an exception in the result below.
    EXPECT_EQ(ikinci.kok(), u"Jung"_s);
    EXPECT_EQ(ikinci.ek(), u"e"_s);
    EXPECT_EQ(ikinci.ekArtikel(), u"Die"_s);
    await(ikinci._artikelSec(u"Die"_s));
    // With a single right article the colours are shown: the pressed one as wrong and the right
    // one as right, unlike the noun with two articles above.
    EXPECT_EQ(ikinci.butonDurumu(u"Die"_s), u"hata"_s);
    EXPECT_EQ(ikinci.butonDurumu(u"Der"_s), u"basari"_s);
    EXPECT_TRUE(ikinci.sonucDegerleri().value(u"istisna"_s).toBool());
    provider->updateSonEkIpucu(false);
    // Turning the hint off in the provider takes effect on the noun already shown.
    EXPECT_EQ(ikinci.ek(), QString());
    await(provider->yazmalarinBitmesi());
}

TEST_F(ArtikelAkisTest, WhenTheNextNounCannotBeLoadedTheQuizOffersARetryAndInATourVisitAWayOut)
{
    // A server that hands out a new noun per request, or fails every call while `kapali` is set.
    testing_support::LoopbackHttpServer server;
    bool kapali = false;
    int sonId = 100;
    server.setHandler([&](const testing_support::RecordedRequest &request) {
        using testing_support::CannedResponse;
        // Tested before the switch for failures, so signing in works whatever the switch says.
        if (request.path.startsWith(u"/auth/"_s))
            return CannedResponse::json(200, R"({"access_token":"t","token_type":"bearer","expires_in":3600,
                "expires_at":4102444800,"refresh_token":"r","user":{"id":"5d1b1c1e-0000-4000-8000-00000000000a",
                "aud":"authenticated","role":"authenticated","email":"q@example.org","is_anonymous":false,
                "user_metadata":{},"app_metadata":{}}})");
        if (kapali)
            return CannedResponse::json(503, R"({"message":"unavailable"})");
        if (request.path.endsWith(u"/artikel_kelime_secim"_s)) {
            // Counting up gives each request another noun, "Tisch101" first, so a noun that merely
            // stayed on screen can be told from a newly loaded one.
            ++sonId;
            return CannedResponse::json(200, QStringLiteral(R"([{"id":%1,"AlmancaKelime":"Tisch%1","KelimeArtikel":"der",
                "Duzey":"A1","soru_art_toplam":0,"soru_art_ort":0,"havuz_toplam":50}])").arg(sonId).toUtf8());
        }
        // Other calls, such as the writing of statistics, get an empty list and succeed.
        return CannedResponse::json(200, "[]");
    });
    ASSERT_TRUE(server.start());
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = u"anon"_s;
    options.autoRefreshToken = false;
    BackendClient client(options);
    await(client.initialize());
    // The provider is built only once the client has a session, so its requests are those of a
    // signed-in user.
    await(client.auth()->signInAnonymously());
    provider = std::make_unique<ArtikelProvider>(nullptr, &client, store.get());
    provider->updateSesEfekti(false);
    provider->updateOtomatikSeslendirme(false);
    provider->updateSeciliSeviyeler({u"A1"_s});
    SfxService sessiz;
    sessiz.setEnabled(false);
    ArtikelCalismaQuizController quiz;
    quiz.setProvider(provider.get());
    quiz.setServisler(nullptr, &sessiz);
    quiz.setSesBekle(false);
    QSignalSpy kapat(&quiz, &ArtikelCalismaQuizController::kapat);

    await(quiz._yeniSoruGetir());
    ASSERT_TRUE(quiz.kelimeVar());
    EXPECT_FALSE(quiz.yuklemeHatasi());
    await(quiz._artikelSec(u"Der"_s));
    ASSERT_TRUE(quiz.cevaplandi());
    // Kept so that the noun after the retry can be compared with the one already answered.
    const QString cevaplanan = quiz.kelime();

    // The next noun fails: not the answered noun with disabled buttons, but the error with a retry.
    kapali = true;
    // Closing the result starts loading the next noun and does not wait for it, so the test waits
    // until loading has ended.
    quiz.sonucKapandi();
    ASSERT_TRUE(testing_support::waitUntil([&] { return !quiz.yukleniyor(); }));
    EXPECT_TRUE(quiz.yuklemeHatasi());
    EXPECT_FALSE(quiz.cikisVar()) << "outside the tour the app bar is the way out";
    await(quiz._artikelSec(u"Die"_s));
    // The count stays at 1: while the error is shown, a press must not be scored against the old
    // noun.
    EXPECT_EQ(provider->oturumSoruSayisi(), 1) << "nothing on screen can be answered";

    // The retry brings a new noun, ready to be answered.
    kapali = false;
    quiz.tekrarDene();
    ASSERT_TRUE(testing_support::waitUntil([&] { return !quiz.yukleniyor(); }));
    EXPECT_FALSE(quiz.yuklemeHatasi());
    EXPECT_FALSE(quiz.cevaplandi());
    // The retry has to clear both the error and the answered state; otherwise the new noun would
    // come with disabled buttons.
    EXPECT_NE(quiz.kelime(), cevaplanan);
    await(quiz._artikelSec(u"Der"_s));
    EXPECT_EQ(provider->oturumSoruSayisi(), 2);

    // In a daily-tour visit the failure also offers the way back to the tour.
    quiz.setGcArgs(GunlukCalismaArgs{10, 0});
    kapali = true;
    await(quiz._yeniSoruGetir());
    ASSERT_TRUE(quiz.yuklemeHatasi());
    EXPECT_TRUE(quiz.cikisVar());
    quiz.cik();
    // The controller does not leave by itself: it emits one signal, and its receiver closes the
    // screen.
    EXPECT_EQ(kapat.count(), 1);
    await(provider->yazmalarinBitmesi());
    QTest::qWait(100); // the answers' statistics writes are not awaited by the quiz
    // The provider belongs to the fixture and would outlive the client and the server, which are
    // local to this test, so it is released while they still exist.
    provider.reset();
}

TEST_F(ArtikelAkisTest, AFailedWordCountLoadIsTriedAgainInsteadOfShowingNoNounsAllRun)
{
    // The service answers a failed call with what it read, nothing: that is no count of zero nouns.
    testing_support::LoopbackHttpServer server;
    // The fallback answers the requests here, since no handler is set. Replacing it later turns
    // the same server from failing to working.
    server.setFallback(testing_support::CannedResponse::json(500, R"({"message":"down"})"));
    ASSERT_TRUE(server.start());
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = u"anon"_s;
    options.autoRefreshToken = false;
    BackendClient client(options);
    provider = std::make_unique<ArtikelProvider>(nullptr, &client, store.get());
    provider->updateSeciliSeviyeler({u"A1"_s});

    await(provider->loadKelimeSayilari());
    // The failed call must leave the counts unloaded, since that is what lets the second call ask
    // the server again.
    EXPECT_FALSE(provider->kelimeSayilariYuklendi());
    server.setFallback(testing_support::CannedResponse::json(
        200, R"([{"KelimeTuru":"NOUN","Duzey":"A1","GoetheB1":1,"kelime_sayisi":3},
                 {"KelimeTuru":"NOUN","Duzey":"A1","GoetheB1":0,"kelime_sayisi":2}])"));
    // Attached after the failed attempt, so only the notification of the successful load is
    // counted.
    QSignalSpy spy(provider.get(), &ArtikelProvider::changed);
    await(provider->loadKelimeSayilari());
    EXPECT_TRUE(provider->kelimeSayilariYuklendi());
    // The two rows differ only in GoetheB1 and are added up: 3 + 2 = 5 nouns for A1.
    EXPECT_EQ(provider->getArtikelKelimeSayisi(), 5);
    EXPECT_EQ(spy.size(), 1);
}

TEST_F(ArtikelAkisTest, AScreenGivenAnotherPracticeNoLongerFollowsTheFirstOnesStageNotices)
{
    // Guided mode is read in from the store, since only stage work can produce the notice this
    // test needs.
    await(store->setString(u"artikel_calisma_modu"_s, u"rehberli"_s));
    await(provider->_initPreferences());
    ArtikelProvider ikinci(nullptr, nullptr, store.get());
    // The controller was connected to the fixture's provider in SetUp(). Giving it another one has
    // to end that connection as well as make the new one.
    ekran->setProvider(&ikinci);
    // Both spies are attached after the switch, so signals caused by the switch itself are not
    // counted.
    QSignalSpy istek(ekran.get(), &ArtikelCalismaController::gecisDialogIste);
    QSignalSpy degisti(ekran.get(), &ArtikelCalismaController::changed);
    provider->setIlerlemeForTest(100, 50, 0.9);
    provider->setMevcutKelimeForTest(QJsonObject{{u"id"_s, 1}, {u"soru_art_toplam"_s, 3}, {u"soru_art_ort"_s, 10}});
    for (int i = 0; i < 10; ++i)
        provider->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
    // Makes sure that the first provider really has a notice; without it the zero counts below
    // would prove nothing.
    ASSERT_TRUE(provider->gecisBildirimi().has_value());
    EXPECT_EQ(istek.count(), 0);
    EXPECT_EQ(degisti.count(), 0);
    // The dialog's button clears the notice of the practice the screen shows, not the other one's.
    ekran->gecisDialogKapandi();
    // The call went to the second provider, which has no notice, so the first one's must still be
    // there.
    EXPECT_TRUE(provider->gecisBildirimi().has_value());
    // Both providers write to the same store, so the writes of each are waited for before anything
    // is destroyed.
    await(provider->yazmalarinBitmesi());
    await(ikinci.yazmalarinBitmesi());
}
