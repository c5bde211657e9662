// The daily tour's and the daily goal's state holders on the local backend, with a clock of our own
// in a zone with daylight saving time (the test runs with TZ=Europe/Berlin).

#include "backend_test_support.h"
#include "support/test_support.h"

#include "shared/domain/gunluk_tur_raporu.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "shared/providers/gunluk_hedef_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

using backend_test::kPassword;

/** A local time in Berlin given as UTC, so that the hours around a clock change are unambiguous. */
QDateTime utc(const char *iso)
{
    // The trailing Z makes Qt read the text as UTC; toLocalTime() then moves it into the test's
    // zone, so that date() gives the local calendar date. "2025-10-25T22:01:00Z" comes out as
    // 00:01 on 26 October.
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toLocalTime();
}

// Reads the row with a query of its own instead of asking a provider, so a test sees what really
// reached the database. Text that does not parse to a JSON object gives an empty object, on which
// contains() is false.
QJsonObject storedTour(const QString &userId)
{
    const QString text = backend_test::adminValue(
        u"select (preferences -> 'gunluk_calisma')::text from kullanici_profilleri where id = '%1'"_s.arg(userId));
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Replaces the whole preferences value, so another key such as gunluk_hedef is gone afterwards.
// The JSON is pasted between single quotes in the SQL and must hold none itself. Both arguments go
// into one arg() call, which fills %1 and %2 in a single pass and leaves a percent sign inside the
// JSON alone.
void storeTour(const QString &userId, const char *json)
{
    backend_test::adminExec(
        u"update kullanici_profilleri set preferences = jsonb_build_object('gunluk_calisma', '%1'::jsonb) where id = '%2'"_s
            .arg(QString::fromUtf8(json), userId));
}

// Gives the nested braces in the table of presets a type: an inner list is route, target, answers
// counted and done flag, in the order of GcAdim's fields.
QList<GcAdim> steps(std::initializer_list<GcAdim> list)
{
    return QList<GcAdim>(list);
}

// Holds what a restart leaves behind: a test makes a second provider on the same store, client and
// clock and looks at what it loads. GoogleTest builds a new fixture object for each test, so
// neither the preferences file nor a moved clock carries over to the next one.
class GunlukCalismaBackend : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running. On 1 July Berlin is two hours ahead
    // of UTC, hence 7200 seconds; in a zone with other offsets the roll-over table would not hold.
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        // The roll-over tests rely on the zone the test runs in.
        ASSERT_EQ(QDateTime(QDate(2025, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200) << "TZ=Europe/Berlin expected";
        store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
        // 12:00 local time on the last day before the autumn clock change. The tests that compare
        // with the literal "2025-10-25" rest on this value.
        now = utc("2025-10-25T10:00:00Z");
    }

    // Registers a new account under a fresh address and returns the client already signed in, so
    // callers may read currentUser() straight away. Pass email to learn the address, for instance
    // to sign in to the same account from another client.
    std::unique_ptr<BackendClient> member(QString *email = nullptr)
    {
        const QString address = backend_test::uniqueEmail(u"tour"_s);
        if (email)
            *email = address;
        auto client = backend_test::localClient();
        await(client->initialize());
        await(client->auth()->signUp(address, kPassword));
        return client;
    }

    // The provider is handed raw client and store pointers and a clock that captures this fixture,
    // so it has to be destroyed before them. The tests get this by declaring the client first:
    // locals go in reverse order.
    std::unique_ptr<GunlukCalismaProvider> provider(BackendClient *client, bool load = true)
    {
        auto p = std::make_unique<GunlukCalismaProvider>(nullptr, client, store.get());
        // Set before loading, since the load compares the stored date with today's. The lambda
        // reads the member when it is called, so a test moves the provider's clock by assigning
        // now.
        p->setSaat([this] { return now; });
        if (load)
            await(p->yukle());
        return p;
    }

    /** Waits until the stored tour satisfies \a condition (saves that are started, not awaited). */
    bool storedSoon(const QString &userId, const std::function<bool(const QJsonObject &)> &condition)
    {
        // Queries the row again on each try; a single read could come before the save has arrived.
        return testing_support::waitUntil([&] { return condition(storedTour(userId)); }, 5000);
    }

    // Declared before the store and therefore destroyed after it, so the directory is still there
    // while the store goes.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
    QDateTime now;
};

TEST_F(GunlukCalismaBackend, EachPresetMakesItsTour)
{
    auto client = member();
    const struct
    {
        GcPreset preset;
        QList<GcAdim> tour;
    } cases[] = {
        {GcPreset::hafif, steps({{u"/cumlede_kelime_calisma"_s, 30, 0, false},
                                 {u"/anlamdan_kelimeye_calisma"_s, 30, 0, false},
                                 {u"/cumle_siralama_calisma"_s, 30, 0, false}})},
        {GcPreset::rutin, steps({{u"/cumlede_kelime_calisma"_s, 100, 0, false},
                                 {u"/anlamdan_kelimeye_calisma"_s, 100, 0, false},
                                 {u"/cumle_siralama_calisma"_s, 100, 0, false}})},
        {GcPreset::yogun, steps({{u"/cumlede_kelime_calisma"_s, 150, 0, false},
                                 {u"/anlamdan_kelimeye_calisma"_s, 150, 0, false},
                                 {u"/cumle_siralama_calisma"_s, 150, 0, false}})},
        {GcPreset::serbest, steps({{u"/lesen_calisma"_s, 50, 0, false}, {u"/artikel_calisma"_s, 10, 0, false}})},
    };
    for (const auto &c : cases) {
        auto p = provider(client.get());
        // The first module comes with 9 answers and a done flag, yet the serbest tour is expected
        // to start it at 0 and open: route and target are taken over, progress is not. All rounds
        // share one account, so from the second on the choice replaces the previous round's tour,
        // which has no answers yet.
        await(p->presetSec(c.preset, steps({{u"/lesen_calisma"_s, 50, 9, true}, {u"/artikel_calisma"_s, 10, 0, false}})));
        EXPECT_EQ(p->adimlar(), c.tour) << gcPresetAdi(c.preset).toStdString();
        EXPECT_EQ(p->tarih(), u"2025-10-25"_s);
        EXPECT_FALSE(p->turTamam());
        EXPECT_EQ(p->siradakiAdim(), c.tour.first());

        // Stored, and read back as it was by a new holder (a restart).
        auto again = provider(client.get());
        EXPECT_EQ(again->aktifPreset(), c.preset);
        EXPECT_EQ(again->adimlar(), c.tour);
    }
    auto p = provider(client.get());
    // Called without modules, which leaves the two saved in the loop in place. The target is three
    // steps of 100.
    await(p->presetSec(GcPreset::rutin));
    EXPECT_EQ(p->toplamHedef(), 300);
    EXPECT_EQ(p->moduller().size(), 2) << "the custom modules stay for the custom preset";
}

// One load: the local date saved with the tour, the UTC instant at which it is loaded, and whether
// that load has to replace the tour.
struct RollCase
{
    const char *stored;
    const char *now;
    bool rolls;
};

// Local dates in Berlin: the night of 25/26 October 2025 has 25 hours, 29/30 March 2025 has 23.
TEST_F(GunlukCalismaBackend, TheTourRollsOverAtTheLocalMidnight)
{
    auto client = member();
    const QString id = client->auth()->currentUser()->id;
    // Counting 24 hours from midnight would fail this table: 26 October starts at 22:00 UTC on the
    // 25th, so 24 hours end at 22:00 UTC on the 26th, yet at 22:59 UTC it is still the 26th in
    // Berlin and the tour must stay.
    const RollCase cases[] = {
        {"2025-10-25", "2025-10-25T21:59:00Z", false}, // 23:59 local
        {"2025-10-25", "2025-10-25T22:01:00Z", true},  // 00:01 local, still the 25th in UTC
        {"2025-10-26", "2025-10-26T00:30:00Z", false}, // 02:30 the first time
        {"2025-10-26", "2025-10-26T01:30:00Z", false}, // 02:30 the second time
        {"2025-10-26", "2025-10-26T22:59:00Z", false}, // 23:59 local, 25 hours into the day
        {"2025-10-26", "2025-10-26T23:01:00Z", true},  // 00:01 on the 27th
        {"2025-03-29", "2025-03-29T23:30:00Z", true},  // 00:30 on the 30th
        {"2025-03-30", "2025-03-30T01:30:00Z", false}, // 03:30 after the skipped hour
        {"2025-03-30", "2025-03-30T21:59:00Z", false}, // 23:59 local, 23 hours into the day
    };
    for (const RollCase &c : cases) {
        // One step at 40 of 100 tells a kept tour from a new one: a rutin tour made afresh has
        // three steps, a total target of 300 and no answers.
        storeTour(id, QByteArray(R"({"aktifPreset":"rutin","tur":{"tarih":")") + c.stored
                          + R"(","adimlar":[{"rota":"/cumlede_kelime_calisma","hedefSoru":100,"cozulen":40,"durum":"acik"}]}})");
        // Moved before the provider is made, because provider() loads at once and the decision to
        // roll over falls in that load.
        now = utc(c.now);
        auto p = provider(client.get());
        const QString local = now.date().toString(Qt::ISODate);
        SCOPED_TRACE(std::string(c.now) + " local " + now.toString(Qt::ISODate).toStdString());
        if (c.rolls) {
            EXPECT_EQ(p->tarih(), local);
            ASSERT_EQ(p->adimlar().size(), 3);
            EXPECT_EQ(p->toplamHedef(), 300);
            EXPECT_EQ(p->toplamCozulen(), 0);
            EXPECT_TRUE(storedSoon(id, [&](const QJsonObject &t) {
                return t.value(u"tur"_s).toObject().value(u"tarih"_s).toString() == local;
            })) << "the new day's tour is saved";
        } else {
            EXPECT_EQ(p->tarih(), QString::fromLatin1(c.stored));
            ASSERT_EQ(p->adimlar().size(), 1);
            EXPECT_EQ(p->adimlar().first().cozulen, 40);
        }
    }
}

TEST_F(GunlukCalismaBackend, LoadingMarksCountedUpStepsDoneAndSurvivesARestart)
{
    auto client = member();
    const QString id = client->auth()->currentUser()->id;
    // The first step is stored as "acik" although all 30 answers are counted. Loading has to mark
    // it done, so that the next open step is the second one.
    storeTour(id, R"({"aktifPreset":"hafif","tur":{"tarih":"2025-10-25","adimlar":[
        {"rota":"/cumlede_kelime_calisma","hedefSoru":30,"cozulen":30,"durum":"acik"},
        {"rota":"/anlamdan_kelimeye_calisma","hedefSoru":30,"cozulen":0,"durum":"acik"}]}})");
    auto p = provider(client.get());
    EXPECT_TRUE(p->adimlar()[0].tamam);
    EXPECT_EQ(p->siradakiAdim()->rota, u"/anlamdan_kelimeye_calisma"_s);
    EXPECT_TRUE(p->turBaslamis());

    p->cevapYaz(u"/anlamdan_kelimeye_calisma"_s, 12);
    await(p->kaydet());
    // The first holder is dropped after its save was awaited, so the new one can know the 12
    // answers from storage alone. With the 30 of the first step the total is 42.
    p.reset();
    auto restarted = provider(client.get());
    EXPECT_EQ(restarted->adimlar()[1].cozulen, 12);
    EXPECT_EQ(restarted->toplamCozulen(), 42);
}

TEST_F(GunlukCalismaBackend, ReportsClampAndCompletionIsReported)
{
    auto client = member();
    const QString id = client->auth()->currentUser()->id;
    auto p = provider(client.get());
    await(p->presetSec(GcPreset::yogun));
    // Attached after the preset was chosen, so that the notifications of that choice are not among
    // the three counted below.
    QSignalSpy changed(p.get(), &GunlukCalismaProvider::changed);

    // A report sets the step's count and is held between 0 and the target: 250 becomes 150 here,
    // and -3 becomes 0 below.
    p->cevapYaz(u"/cumlede_kelime_calisma"_s, 250);
    EXPECT_EQ(p->adimlar()[0].cozulen, 150);
    EXPECT_FALSE(p->adimlar()[0].tamam) << "counting up does not finish a step";
    p->cevapYaz(u"/anlamdan_kelimeye_calisma"_s, -3);
    EXPECT_EQ(p->adimlar()[1].cozulen, 0);
    p->cevapYaz(u"/nirgends"_s, 5);
    EXPECT_EQ(changed.count(), 3) << "every report notifies, an unknown route too";
    EXPECT_EQ(p->siradakiAdim()->rota, u"/anlamdan_kelimeye_calisma"_s) << "a step at its target is no longer open";

    // An unknown route still saves: the counts above reach the profile.
    EXPECT_FALSE(p->adimTamamlandi(u"/nirgends"_s));
    EXPECT_TRUE(storedSoon(id, [](const QJsonObject &t) {
        return t.value(u"tur"_s).toObject().value(u"adimlar"_s).toArray().at(0).toObject().value(u"cozulen"_s).toInt() == 150;
    }));

    // Finishing a step returns true when it completes the tour, so the first two calls give false
    // while another step is still open.
    EXPECT_FALSE(p->adimTamamlandi(u"/cumlede_kelime_calisma"_s));
    EXPECT_FALSE(p->adimTamamlandi(u"/anlamdan_kelimeye_calisma"_s));
    EXPECT_TRUE(p->adimTamamlandi(u"/cumle_siralama_calisma"_s)) << "the last open step finishes the tour";
    EXPECT_TRUE(p->turTamam());
    // No answer was reported for this step: finishing it lifts its count to the target.
    EXPECT_EQ(p->adimlar()[2].cozulen, 150);
    EXPECT_FALSE(p->siradakiAdim());
    EXPECT_TRUE(storedSoon(id, [](const QJsonObject &t) {
        const QJsonArray a = t.value(u"tur"_s).toObject().value(u"adimlar"_s).toArray();
        return a.size() == 3 && a.at(2).toObject().value(u"durum"_s).toString() == u"tamam"_s;
    }));

    // A reset clears counts and done flags but keeps the three steps of the preset.
    await(p->turuSifirla());
    EXPECT_FALSE(p->turTamam());
    EXPECT_EQ(p->toplamCozulen(), 0);
    EXPECT_EQ(p->adimlar().size(), 3);
}

TEST_F(GunlukCalismaBackend, APresetChosenAfterTheFirstAnswerWaitsForTomorrow)
{
    auto client = member();
    auto p = provider(client.get());
    await(p->presetSec(GcPreset::hafif));
    await(p->presetSec(GcPreset::yogun));
    EXPECT_EQ(p->adimlar().first().hedefSoru, 150) << "before any answer the tour follows the choice";

    // A single answer is enough to count as a started tour, which the next choice must no longer
    // replace.
    p->cevapYaz(u"/cumlede_kelime_calisma"_s, 1);
    await(p->presetSec(GcPreset::rutin));
    // Preset and tour differ from here until the next day: the active preset is already rutin, the
    // steps are still those of yogun.
    EXPECT_EQ(p->aktifPreset(), GcPreset::rutin);
    EXPECT_EQ(p->adimlar().first().hedefSoru, 150) << "a started tour stays";
    EXPECT_EQ(p->adimlar().first().cozulen, 1);

    // addDays() on a local time keeps the wall clock, so this is 12:00 on the 26th although 25
    // hours have passed. The new holder finds yesterday's date and builds the tour from rutin,
    // with 100 per step.
    now = now.addDays(1);
    auto tomorrow = provider(client.get());
    EXPECT_EQ(tomorrow->adimlar().first().hedefSoru, 100);
}

TEST_F(GunlukCalismaBackend, WithoutAPresetTheTourIsEmptyAndNoTourIsStored)
{
    auto client = member();
    const QString id = client->auth()->currentUser()->id;
    auto p = provider(client.get());
    EXPECT_FALSE(p->yukleniyor());
    EXPECT_TRUE(p->adimlar().isEmpty());
    EXPECT_FALSE(p->turTamam());
    EXPECT_FALSE(p->siradakiAdim());
    // Saving writes the preset key even when none is chosen, and leaves out the tour when it has
    // no steps.
    await(p->kaydet());
    const QJsonObject stored = storedTour(id);
    EXPECT_TRUE(stored.contains(u"aktifPreset"_s));
    EXPECT_FALSE(stored.contains(u"tur"_s));
}

TEST_F(GunlukCalismaBackend, AStoredTourThatCannotBeReadIsLoggedAndMakesNoNewTour)
{
    auto client = member();
    const QString id = client->auth()->currentUser()->id;
    // The target is text where a number is required, so reading the step fails after the preset
    // was applied. The date is five days old as well: a load that went on after the error would
    // roll over to 25 October.
    storeTour(id, R"({"aktifPreset":"hafif","tur":{"tarih":"2025-10-20","adimlar":[{"rota":"/a","hedefSoru":"viele"}]}})");
    // Has to exist before the provider is made, since provider() already runs the load that logs.
    testing_support::LogCapture log;
    auto p = provider(client.get());
    EXPECT_TRUE(log.contains(u"[GunlukCalisma] yükleme hatası: "_s));
    EXPECT_FALSE(p->yukleniyor());
    EXPECT_EQ(p->aktifPreset(), GcPreset::hafif);
    EXPECT_TRUE(p->adimlar().isEmpty());
    EXPECT_NE(p->tarih(), u"2025-10-25"_s);
}

TEST_F(GunlukCalismaBackend, AGuestsTourStaysOnTheDeviceAndSurvivesARestart)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    const QString id = client->auth()->currentUser()->id;
    auto p = provider(client.get());
    await(p->presetSec(GcPreset::hafif));
    p->cevapYaz(u"/cumlede_kelime_calisma"_s, 7);
    await(p->kaydet());
    // The guest has a user id but no profile row, so the tour read after the restart does not come
    // from the table that holds the members' tours.
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from kullanici_profilleri where id = '%1'"_s.arg(id)), u"0"_s);

    auto restarted = provider(client.get());
    EXPECT_EQ(restarted->aktifPreset(), GcPreset::hafif);
    EXPECT_EQ(restarted->adimlar().first().cozulen, 7);
}

TEST_F(GunlukCalismaBackend, AnotherUserGetsTheirOwnTourNotThePreviousOne)
{
    QString firstEmail;
    auto client = member(&firstEmail);
    const QString firstId = client->auth()->currentUser()->id;
    auto p = provider(client.get());
    await(p->presetSec(GcPreset::yogun));
    p->cevapYaz(u"/cumlede_kelime_calisma"_s, 9);

    await(client->auth()->signOut());
    await(client->auth()->signUp(backend_test::uniqueEmail(u"second"_s), kPassword));
    const QString secondId = client->auth()->currentUser()->id;
    // Nothing here calls yukle(): the provider reloads by itself when the account changes. The
    // wait asks for a date too, which is set even for a user without a preset and an empty tour.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !p->yukleniyor() && p->tarih(); }));
    EXPECT_FALSE(p->aktifPreset());
    EXPECT_TRUE(p->adimlar().isEmpty());
    // Saved on purpose while the second user is signed in: steps left over from the first user
    // would now land in the second user's row.
    await(p->kaydet());
    EXPECT_FALSE(storedTour(secondId).contains(u"tur"_s)) << "the first user's tour is not written for the second";
    EXPECT_EQ(storedTour(firstId).value(u"aktifPreset"_s).toString(), u"yogun"_s);
}

TEST_F(GunlukCalismaBackend, AnExerciseReportsItsAnswersIntoTheTour)
{
    auto client = member();
    const QString id = client->auth()->currentUser()->id;
    auto p = provider(client.get());
    await(p->presetSec(GcPreset::hafif));
    p->cevapYaz(u"/cumlede_kelime_calisma"_s, 27);

    // A copy, so its count stays at 27 while the tour moves on.
    const GcAdim step = *p->siradakiAdim();
    // Opened with 27 of 30 counted, the exercise has 3 answers left. One answer brings the tour to
    // 28 and does not reach the target.
    GunlukTurRaporu early(p.get(), step.rota, GunlukCalismaArgs{step.hedefSoru, step.cozulen});
    EXPECT_EQ(early.hedef(), 3);
    EXPECT_FALSE(early.cevapSayildi());
    EXPECT_EQ(p->adimlar()[0].cozulen, 28);
    // Leaving early saves the progress. Because the call is awaited, the row can be read at once
    // without polling.
    await(early.ayrilirken());
    EXPECT_EQ(storedTour(id).value(u"tur"_s).toObject().value(u"adimlar"_s).toArray().at(0).toObject().value(u"cozulen"_s).toInt(),
              28);

    // Opened again at 28 of 30, two answers are left: the first call gives false, the second true.
    // A further call gives false again, so the exercise is told to close once.
    GunlukTurRaporu run(p.get(), step.rota, GunlukCalismaArgs{30, 28});
    EXPECT_FALSE(run.cevapSayildi());
    EXPECT_TRUE(run.cevapSayildi()) << "the target is reached: the exercise closes";
    EXPECT_FALSE(run.cevapSayildi());
    EXPECT_TRUE(p->adimlar()[0].tamam);
    EXPECT_EQ(p->siradakiAdim()->rota, u"/anlamdan_kelimeye_calisma"_s);
    EXPECT_TRUE(storedSoon(id, [](const QJsonObject &t) {
        return t.value(u"tur"_s).toObject().value(u"adimlar"_s).toArray().at(0).toObject().value(u"durum"_s).toString()
            == u"tamam"_s;
    }));
}

TEST_F(GunlukCalismaBackend, TheDailyGoalIsSavedUnderItsKeyAndReadBack)
{
    auto client = member();
    const QString id = client->auth()->currentUser()->id;
    // Puts a tour entry beside the goal, so that the loop can check that saving the goal leaves
    // the neighbouring key as it was.
    storeTour(id, R"({"aktifPreset":"hafif"})");

    GunlukHedefProvider goal(nullptr, client.get(), store.get());
    // A new holder counts as loading before any load has started; "no goal" is known once yukle()
    // has ended.
    EXPECT_TRUE(goal.yukleniyor());
    await(goal.yukle());
    EXPECT_FALSE(goal.yukleniyor());
    EXPECT_FALSE(goal.hedef());

    const struct
    {
        std::optional<int> saved;
        QJsonObject stored;
        std::optional<int> goal;
    } cases[] = {
        {20, {{u"aktif"_s, true}, {u"soru"_s, 20}}, 20},
        {1, {{u"aktif"_s, true}, {u"soru"_s, 5}}, 5},
        {250, {{u"aktif"_s, true}, {u"soru"_s, 200}}, 200},
        {std::nullopt, {{u"aktif"_s, false}}, std::nullopt},
    };
    for (const auto &c : cases) {
        await(goal.kaydet(c.saved));
        EXPECT_EQ(goal.hedef(), c.goal);
        const QJsonObject prefs = QJsonDocument::fromJson(
            backend_test::adminValue(u"select preferences::text from kullanici_profilleri where id = '%1'"_s.arg(id)).toUtf8())
                                      .object();
        // Compares the whole entry. After 250 was saved as 200, switching the goal off has to
        // leave just "aktif": false, without the old number.
        EXPECT_EQ(prefs.value(u"gunluk_hedef"_s).toObject(), c.stored);
        EXPECT_EQ(prefs.value(u"gunluk_calisma"_s).toObject().value(u"aktifPreset"_s).toString(), u"hafif"_s);
        GunlukHedefProvider fresh(nullptr, client.get(), store.get());
        await(fresh.yukle());
        EXPECT_EQ(fresh.hedef(), c.goal);
    }
}

TEST_F(GunlukCalismaBackend, TheGoalFollowsTheSignedInAccount)
{
    QString emailA;
    auto client = member(&emailA);
    const QString a = client->auth()->currentUser()->id;
    QString emailB;
    // Signed in with its own client, so that account B exists and has an id while the first client
    // stays with account A.
    auto other = member(&emailB);
    const auto storeGoal = [](const QString &id, int soru) {
        backend_test::adminExec(u"update kullanici_profilleri set preferences = jsonb_build_object('gunluk_hedef', "
                                "jsonb_build_object('aktif', true, 'soru', %1)) where id = '%2'"_s.arg(soru).arg(id));
    };
    storeGoal(a, 20);
    storeGoal(other->auth()->currentUser()->id, 50);

    GunlukHedefProvider goal(nullptr, client.get(), store.get());
    goal.yukleBaslat();
    ASSERT_TRUE(testing_support::waitUntil([&] { return !goal.yukleniyor(); }));
    EXPECT_EQ(goal.hedef(), 20);
    // Shown again by another view: nothing is read again for the same account.
    QSignalSpy changed(&goal, &GunlukHedefProvider::changed);
    // A second start for an account already loaded must neither go back to loading nor notify, or
    // a view opened later would disturb the one already shown.
    goal.yukleBaslat();
    EXPECT_FALSE(goal.yukleniyor());
    EXPECT_EQ(changed.count(), 0);

    // Signed out: no goal. Another account signs in: its goal, read by itself.
    await(client->auth()->signOut());
    ASSERT_TRUE(testing_support::waitUntil([&] { return !goal.yukleniyor() && !goal.hedef(); }));
    await(client->auth()->signInWithPassword(emailB, kPassword));
    // No start call in between: the holder reacts to the sign-in and reads the goal of account B,
    // 50 instead of 20.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !goal.yukleniyor() && goal.hedef() == 50; }));
}

TEST_F(GunlukCalismaBackend, WithoutASessionTheGoalIsNoneAndSavingChangesNothing)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    GunlukHedefProvider goal(nullptr, client.get(), store.get());
    // Attached before the load, which has to notify once even though it finds no goal: the end of
    // loading is itself a change.
    QSignalSpy changed(&goal, &GunlukHedefProvider::changed);
    await(goal.yukle());
    EXPECT_FALSE(goal.yukleniyor());
    EXPECT_FALSE(goal.hedef());
    EXPECT_EQ(changed.count(), 1);
    await(goal.kaydet(30));
    EXPECT_FALSE(goal.hedef());
    EXPECT_EQ(changed.count(), 1) << "no notification when nothing was saved";
}

TEST_F(GunlukCalismaBackend, AGoalHolderDroppedWhileLoadingNotifiesNobody)
{
    auto client = member();
    auto goal = std::make_unique<GunlukHedefProvider>(nullptr, client.get(), store.get());
    int notified = 0;
    QObject receiver;
    QObject::connect(goal.get(), &GunlukHedefProvider::changed, &receiver, [&] { ++notified; });
    // Starts the load without waiting, so that the holder is destroyed while it may still be under
    // way. The load has to end without an error all the same, and must not signal through the
    // holder that is gone.
    auto load = testing_support::start(goal->yukle());
    goal.reset();
    EXPECT_TRUE(testing_support::waitUntil([&] { return load->done; }));
    EXPECT_FALSE(load->error);
    EXPECT_EQ(notified, 0);
}

} // namespace
