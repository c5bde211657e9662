// The tense state holder on the local test backend (points and bonus, history, overall progress,
// guided stages, external sessions) and on a loopback stand-in for the last-resort request.

#include "question_test_support.h"

#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/prefs/preference_store.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

// Text that is not a number is read as 0.
int adminInt(const QString &sql)
{
    return backend_test::adminValue(sql).toInt();
}

// Reads the saved settings directly from the database, past the provider, so a test sees what was
// really written. A profile without this key gives an empty object.
QJsonObject storedFeature(const QString &userId)
{
    const QString text = backend_test::adminValue(
        u"select coalesce(preferences -> 'tempus_belirleme', '{}'::jsonb)::text from kullanici_profilleri where id = '%1'"_s
            .arg(userId));
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Each test gets its own temporary directory and preference store, so device settings never carry
// over from one test to the next. Members are destroyed in reverse order, which removes the store
// before the directory that holds its file.
class TempusProvider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
    }

    // Returns a provider whose preferences are already loaded. It is handed plain pointers to the
    // client and the store, so both have to outlive it.
    std::unique_ptr<TempusBelirlemeProvider> provider(BackendClient *client)
    {
        auto p = std::make_unique<TempusBelirlemeProvider>(nullptr, client, store.get());
        await(p->initPreferences());
        return p;
    }

    static void start(TempusBelirlemeProvider &p)
    {
        p.oturumuBaslat();
        ASSERT_TRUE(waitUntil([&] { return !p.yukleniyor() && p.soru().has_value(); }, 20000));
    }

    // Answers the current question right, or with the option after the right one, and then moves
    // on. Each call therefore ends with a new question ready, and calls can follow one another in
    // a loop.
    static void answer(TempusBelirlemeProvider &p, bool right)
    {
        ASSERT_TRUE(p.soru().has_value());
        const int index = right ? p.soru()->dogruIndex : (p.soru()->dogruIndex + 1) % p.soru()->secenekler.size();
        await(p.cevapKontrol(index));
        ASSERT_EQ(p.sonDogru(), right);
        await(p.sonrakiSoru());
        ASSERT_TRUE(p.soru().has_value());
    }

    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
};

// Follows the points from the check into the session, the statistics row, the history and the
// daily activity. The seeded row has 4 answers and 38 points, a mean of 9.5, which is just low
// enough for the bonus.
TEST_F(TempusProvider, PointsBonusHistoryAndProgress)
{
    const question_test::Session alice = question_test::member(u"tp-points"_s);
    // Präsens answered before with a mean below 10: a right answer earns the bonus point.
    backend_test::adminExec(
        u"insert into user_stat_tempus (user_id, tempus, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort) values ('%1', 'Pr', 4, 3, 38, 9.5)"_s
            .arg(alice.userId));
    auto p = provider(alice.client.get());
    // Index 0 stands for Präsens, the tense of the seeded row. With it as the only selection, each
    // answer counts on that row.
    p->updateSeciliTempuslar({0});
    start(*p);
    EXPECT_EQ(p->toplamSoru(), 4) << "the overall progress is loaded before the first fetch";
    EXPECT_EQ(p->soru()->tempus, u"Pr"_s);
    EXPECT_EQ(p->soru()->secenekler.size(), 2) << "one selected tense still offers a choice";

    // Kept now because the question is replaced before its history entry is compared.
    const QString first = p->soru()->almancaCumle;
    await(p->cevapKontrol(p->soru()->dogruIndex));
    EXPECT_EQ(p->sonPuan(), 10);
    EXPECT_EQ(p->sonBonus(), 1);
    // The score of 10 and the bonus of 1 add up to 11. The row therefore goes from 4 to 5 answers
    // and from 38 to 49 points.
    EXPECT_EQ(p->oturumPuani(), 11);
    // the statistics write is waited for: the row already counts the answer
    EXPECT_EQ(adminInt(u"select soru_toplam from user_stat_tempus where user_id = '%1' and tempus = 'Pr'"_s.arg(alice.userId)), 5);
    EXPECT_EQ(adminInt(u"select soru_toplam_puan from user_stat_tempus where user_id = '%1' and tempus = 'Pr'"_s.arg(alice.userId)),
              49);
    await(p->cevapKontrol(0));
    EXPECT_EQ(p->cevaplanan(), 1) << "a second check of the same question does nothing";

    await(p->sonrakiSoru());
    // A remainder of 2 is enough here, as the question was shown above to have two options.
    await(p->cevapKontrol((p->soru()->dogruIndex + 1) % 2));
    EXPECT_EQ(p->sonPuan(), 0);
    EXPECT_EQ(p->sonBonus(), 0);
    ASSERT_EQ(p->cevapGecmisi().size(), 2);
    // The newest answer comes first, so first() is the wrong one and last() the earlier right one,
    // whose 11 points include the bonus.
    EXPECT_FALSE(p->cevapGecmisi().first().dogru);
    EXPECT_EQ(p->cevapGecmisi().first().dogruCevap, u"Präsens"_s);
    EXPECT_EQ(p->cevapGecmisi().first().secilenCevap, u"Präteritum"_s);
    EXPECT_EQ(p->cevapGecmisi().last(), (TempusCevapGecmisi{first, u"Präsens"_s, u"Präsens"_s, true, 11}));
    // Two answers on top of the loaded 4 make 6. The wrong one adds no points, so the total stays
    // at 49.
    EXPECT_EQ(p->toplamSoru(), 6);
    EXPECT_EQ(p->toplamPuan(), 49);
    // The daily activity is polled, because awaiting the check does not promise that this row has
    // been written yet.
    EXPECT_TRUE(waitUntil([&] {
        return adminInt(u"select coalesce(sum(toplam_puan), 0) from user_daily_activity where user_id = '%1' and kelime_tur = 'TEMPUS'"_s
                            .arg(alice.userId))
            == 11;
    }));
}

// The seeded row gives Präsens ten right answers out of ten and a mean of 10. What is still
// missing for the next stage is the counter, which the test raises one answer at a time.
TEST_F(TempusProvider, GuidedStageAdvancesOnceAtTheMasteryCheck)
{
    const question_test::Session alice = question_test::member(u"tp-guided"_s);
    backend_test::adminExec(
        u"insert into user_stat_tempus (user_id, tempus, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort) values ('%1', 'Pr', 10, 10, 100, 10)"_s
            .arg(alice.userId));
    auto p = provider(alice.client.get());
    p->updateSeciliMod(u"rehberli"_s);
    // Loading the stage also sets the tense selection, so stage 1 asks Präsens only.
    ASSERT_TRUE(await(p->modCAsamaYukle()));
    EXPECT_EQ(p->seciliTempuslar(), QList<int>{0});
    start(*p);
    // 24 right answers bring the counter to one short of the check, and the stage must not move
    // yet. The 25th triggers the check, moves the learner to stage 2 and sets the counter back to
    // 0.
    for (int i = 0; i < 24; ++i)
        answer(*p, true);
    EXPECT_EQ(p->modCSayac(), 24);
    EXPECT_EQ(p->aktifAsama(), 1);
    answer(*p, true);
    EXPECT_EQ(p->aktifAsama(), 2);
    EXPECT_EQ(p->modCSayac(), 0);
    ASSERT_TRUE(p->gecisBildirimi().has_value());
    EXPECT_EQ(p->gecisBildirimi()->eskiAsama, 1);
    EXPECT_EQ(p->gecisBildirimi()->yeniAsama, 2);
    // Stage 2 keeps Präsens and adds the tense with index 1.
    EXPECT_EQ(p->seciliTempuslar(), (QList<int>{0, 1}));
    // Exactly one row proves that the move was stored, and stored only once.
    EXPECT_EQ(adminInt(u"select count(*) from user_tempus_asama_gecis where user_id = '%1'"_s.arg(alice.userId)), 1);
}

// An external session runs on the settings of its stage, while the learner's own are put aside,
// still saved to the profile and brought back at the end. The learner's values differ from those
// of the stage, so any mix-up would show.
TEST_F(TempusProvider, ExternalSessionKeepsTheLearnersSettings)
{
    const question_test::Session alice = question_test::member(u"tp-external"_s);
    auto p = provider(alice.client.get());
    p->updatePreset(TempusPreset::serbest);
    p->updateSeciliTempuslar({1, 3});
    await(p->updateSeviye(u"B1"_s));
    p->updateSeciliMod(u"rehberli"_s);

    // The second argument names the stage. There is no stage 42, so the call returns false and
    // leaves the learner's selection as it was.
    EXPECT_FALSE(await(p->hariciOturumKur(5, 42)));
    EXPECT_EQ(p->seciliTempuslar(), (QList<int>{1, 3}));
    ASSERT_TRUE(await(p->hariciOturumKur(5, 3)));
    EXPECT_EQ(p->seviye(), u"A2"_s);
    EXPECT_EQ(p->seciliTempuslar(), (QList<int>{0, 2}));
    EXPECT_EQ(p->extrasBlacklist(), (QSet<QString>{u"P"_s, u"Z"_s, u"G"_s, u"X"_s}));
    start(*p);
    for (int i = 0; i < 3; ++i)
        answer(*p, true);
    // Right answers in an external session do not count towards the guided stage.
    EXPECT_EQ(p->modCSayac(), 0);
    // Changing a setting in mid-session forces a write to the profile. It must carry the new
    // switch but the learner's B1 and {1, 3}, not the A2 and {0, 2} now in use.
    await(p->updateOtomatikIlerleme(false));
    const QJsonObject during = storedFeature(alice.userId);
    EXPECT_EQ(during.value(u"seviye"_s), QJsonValue(u"B1"_s));
    EXPECT_EQ(during.value(u"seciliTempuslar"_s), (QJsonArray{1, 3}));
    EXPECT_EQ(during.value(u"otomatikIlerleme"_s), QJsonValue(false));
    // The settings are stored as one whole object, so a write caused by a single switch still has
    // to contain all eleven keys.
    EXPECT_EQ(during.keys().size(), 11);

    p->hariciOturumuKapat();
    EXPECT_EQ(p->seviye(), u"B1"_s);
    EXPECT_EQ(p->seciliTempuslar(), (QList<int>{1, 3}));
    EXPECT_TRUE(p->extrasBlacklist().isEmpty());
    EXPECT_EQ(p->calismaModu(), u"rehberli"_s);
    // The guided mode comes back, but the stage of the external session does not stay active.
    EXPECT_EQ(p->aktifAsama(), std::nullopt);
    EXPECT_EQ(adminInt(u"select count(*) from user_tempus_asama_gecis where user_id = '%1'"_s.arg(alice.userId)), 0);
}

// The presets ask every tense from A1 on: each level's own pool holds sentences of all five.
TEST_F(TempusProvider, EveryTenseAtTheFirstLevels)
{
    const question_test::Session alice = question_test::member(u"tp-levels"_s);
    for (const QString seviye : {u"A1"_s, u"A2"_s}) {
        for (const QString kod : {u"Pr"_s, u"Pt"_s, u"Pe"_s, u"Pq"_s, u"F1"_s}) {
            SCOPED_TRACE((seviye + u' ' + kod).toStdString());
            const QJsonArray result = question_test::rows(
                alice, u"get_cumle_tempus_kriterli"_s,
                {{u"p_seviye"_s, seviye}, {u"p_kriter"_s, u"rastgele"_s}, {u"p_tempuslar"_s, QJsonArray{kod}}});
            // Must hold before result[0] is read. Asking for one tense at a time shows which one
            // is lacking.
            ASSERT_EQ(result.size(), 1);
            EXPECT_EQ(result[0][u"tempus"_s].toString(), kod);
        }
        // Counts in the table itself, so the result does not depend on how the function picks its
        // sentence.
        EXPECT_EQ(adminInt(u"select count(distinct tempus) from \"AlmancaCumlelerTablo\" where \"Duzey\" = '%1'"_s.arg(seviye)),
                  5);
    }
}

// The profile reader: a key that is present sets its field (null gives the default), numbers are
// truncated, only the view index is clamped, unknown names fall back, and the profile's values
// overwrite the five device keys, even where the device held something else. An empty tense
// selection under a preset other than "serbest" becomes that preset's set for the level (the
// wizard shows the preset as chosen, so the questions follow it).
TEST_F(TempusProvider, ProfileReaderRules)
{
    // The defaults are what an empty profile gives, so a case names only what differs. The tense
    // list is the exception: it defaults to empty, and a case in which the preset fills it has to
    // say so. bayraklar stands for the three switches together.
    struct Beklenen
    {
        QString seviye = u"A1"_s;
        bool bayraklar = true;
        int bekleme = 2;
        double yazi = 1.0;
        int gorunum = 0;
        TempusPreset preset = TempusPreset::baslangic;
        QList<int> tempuslar;
        QString mod = u"serbest"_s;
        std::optional<int> asama;
    };
    struct Durum
    {
        const char *ad;
        const char *altHarita;
        Beklenen beklenen;
    };
    // The view index is clamped, so 7 becomes 2 and -3 becomes 0. The wait of 30.9 is only cut to
    // 30, the scale of 2.5 stays, and a tense of 3.7 becomes 3. An empty selection under
    // "baslangic" gives {0, 2} at A1 but all five tenses at B1.
    const QList<Durum> durumlar{
        {"level and an out-of-range view", R"({"seviye":"B1","gorunumTuru":7})",
         {.seviye = u"B1"_s, .gorunum = 2, .tempuslar = {0, 1, 2, 3, 4}}},
        {"every key null",
         R"({"seviye":null,"sesEfekti":null,"otomatikSeslendirme":null,"otomatikIlerleme":null,
             "beklemeSuresiSaniye":null,"yaziBoyutu":null,"gorunumTuru":null,"seciliPreset":null,
             "seciliTempuslar":null,"calismaModu":null,"modC":null})",
         {.tempuslar = {0, 2}}},
        {"numbers truncated, scale and wait not clamped",
         R"({"yaziBoyutu":2.5,"beklemeSuresiSaniye":30.9,"gorunumTuru":-3,"seciliTempuslar":[3.7,1],
             "modC":{"aktifAsama":5.0}})",
         {.bekleme = 30, .yazi = 2.5, .gorunum = 0, .tempuslar = {3, 1}, .asama = 5}},
        {"a scale inside the range", R"({"yaziBoyutu":1.35,"sesEfekti":false,"otomatikSeslendirme":false,
             "otomatikIlerleme":false})",
         {.bayraklar = false, .yazi = 1.35, .tempuslar = {0, 2}}},
        {"names", R"({"seciliPreset":"ileri","calismaModu":"rehberli","modC":{"aktifAsama":null}})",
         {.preset = TempusPreset::ileri, .tempuslar = {0, 1, 2, 3, 4}, .mod = u"rehberli"_s}},
        {"unknown names", R"({"seciliPreset":"kolay","calismaModu":"guided","modC":{}})", {.tempuslar = {0, 2}}},
        {"free preset keeps an empty selection", R"({"seciliPreset":"serbest","seciliTempuslar":[]})",
         {.preset = TempusPreset::serbest}},
        {"a stored selection stands beside its preset", R"({"seciliPreset":"orta","seciliTempuslar":[4]})",
         {.preset = TempusPreset::orta, .tempuslar = {4}}},
    };
    const question_test::Session alice = question_test::member(u"tp-reader"_s);
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Replaces the whole preferences value, so nothing from the previous case remains. Single
        // quotes are doubled because the JSON stands inside an SQL string, and passing both
        // arguments to one arg() call keeps the inserted text from being searched for placeholders
        // again.
        backend_test::adminExec(
            u"update kullanici_profilleri set preferences = jsonb_build_object('tempus_belirleme', '%1'::jsonb) where id = '%2'"_s
                .arg(QString::fromUtf8(d.altHarita).replace(u'\'', u"''"_s), alice.userId));
        // the device holds other values: the profile wins and overwrites them
        await(store->setValue(u"tempus_seviye"_s, u"C2"_s));
        await(store->setValue(u"tempus_ses_efekti"_s, !d.beklenen.bayraklar));
        // Always gives a view other than the expected one: 0 and 2 both lead to 1, and 1 would
        // lead to 2. Without that difference the later check could pass with no overwrite.
        await(store->setValue(u"tempus_gorunum_turu"_s, 1 + d.beklenen.gorunum % 2));
        // Created only after the profile and the device are filled, since the preferences are read
        // while it is being set up.
        auto p = provider(alice.client.get());
        const Beklenen &b = d.beklenen;
        EXPECT_EQ(p->seviye(), b.seviye);
        EXPECT_EQ(p->sesEfekti(), b.bayraklar);
        EXPECT_EQ(p->otomatikSeslendirme(), b.bayraklar);
        EXPECT_EQ(p->otomatikIlerleme(), b.bayraklar);
        EXPECT_EQ(p->beklemeSuresiSaniye(), b.bekleme);
        EXPECT_DOUBLE_EQ(p->yaziBoyutu(), b.yazi);
        EXPECT_EQ(p->gorunumTuru(), b.gorunum);
        EXPECT_EQ(p->seciliPreset(), b.preset);
        EXPECT_EQ(p->seciliTempuslar(), b.tempuslar);
        EXPECT_EQ(p->calismaModu(), b.mod);
        EXPECT_EQ(p->aktifAsama(), b.asama);
        // The device store is read as well as the provider, to show that the profile's values were
        // written back to it.
        EXPECT_EQ(store->getString(u"tempus_seviye"_s), b.seviye);
        EXPECT_EQ(store->getBool(u"tempus_ses_efekti"_s), b.bayraklar);
        EXPECT_EQ(store->getBool(u"tempus_otomatik_ilerleme"_s), b.bayraklar);
        EXPECT_EQ(store->getInt(u"tempus_gorunum_turu"_s), b.gorunum);
    }
}

TEST_F(TempusProvider, TheSoundEffectSwitchDecidesWhetherAnAnswerSounds)
{
    const question_test::Session alice = question_test::member(u"tempus-sfx"_s);
    const struct
    {
        bool acik;
        QList<int> sesler;
    } cases[] = {{true, {10, 0}}, {false, {}}};
    // A right answer sounds with 10 and a wrong one with 0, so a zero score is not silent. With
    // the switch off the list must stay empty.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.acik);
        auto p = provider(alice.client.get());
        QList<int> sesler;
        // The callback only records the scores, so the test needs no sound device.
        p->setSesCalici([&](int puan) { sesler << puan; });
        // Set in every round, because both rounds use the same member and store and would
        // otherwise start from what the last one saved.
        await(p->updateSesEfekti(c.acik));
        start(*p);
        answer(*p, true);
        answer(*p, false);
        EXPECT_EQ(sesler, c.sesler) << "the score's sound on each answer, only with the switch on";
    }
}

// The server answers each question fetch with an empty list, which drives the provider through all
// its criteria to the last attempt. That attempt widens the search but must still send the stage's
// exclusions and tenses.
TEST(TempusProviderLoopback, TheLastResortKeepsTheBlacklists)
{
    testing_support::LoopbackHttpServer server;
    server.setHandler([&](const testing_support::RecordedRequest &request) {
        using testing_support::CannedResponse;
        if (request.path.startsWith(u"/auth/"_s))
            return CannedResponse::json(200, R"({"access_token":"t","token_type":"bearer","expires_in":3600,
                "expires_at":4102444800,"refresh_token":"r","user":{"id":"5d1b1c1e-0000-4000-8000-000000000008",
                "aud":"authenticated","role":"authenticated","email":"a@example.org","is_anonymous":false,
                "user_metadata":{},"app_metadata":{}}})");
        // The last part of the path is the name of the called function. Only the stage and the
        // overall progress get real data; everything else, the question fetch included, gets an
        // empty list.
        const QString name = request.path.section(u'/', -1);
        if (name == u"tempus_modc_asama_getir"_s)
            return CannedResponse::json(200, R"([{"asama_id":2,"blok":"A1","blok_sirasi":2,"seviye":"A1",
                "tempuslar":[0,1],"extras_blacklist":["P","T"],"yapilar_blacklist":["nebensatz"]}])");
        if (name == u"get_tempus_genel_ilerleme"_s)
            return CannedResponse::json(200, R"([{"toplam_soru":1}])");
        return CannedResponse::json(200, "[]");
    });
    ASSERT_TRUE(server.start());
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = u"anon"_s;
    // Keeps the client from sending token refreshes on its own during the test.
    options.autoRefreshToken = false;
    BackendClient client(options);
    await(client.initialize());
    await(client.auth()->signInAnonymously());
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(u"prefs.json"_s));
    TempusBelirlemeProvider p(nullptr, &client, &store);
    // Stage 2 of the canned reply brings both blacklists and the tenses 0 and 1 into the provider.
    // Without them the checks below would have nothing to find.
    ASSERT_TRUE(await(p.hariciOturumKur(10, 2)));
    // Drops the requests made by the sign-in and the stage loading, so that only those of
    // yeniSoruUret() are looked at.
    server.clearRequests();
    await(p.yeniSoruUret());
    QList<QJsonObject> fetches;
    for (const auto &request : server.requests()) {
        // The provider may call other functions too, so only the question fetches are collected,
        // in the order they were sent.
        if (request.path.endsWith(u"get_cumle_tempus_kriterli"_s))
            fetches << QJsonDocument::fromJson(request.body).object();
    }
    ASSERT_EQ(fetches.size(), 4) << "three criteria, then the last resort";
    EXPECT_EQ(fetches.last().value(u"p_kriter"_s), QJsonValue(u"rastgele"_s));
    for (const QJsonObject &params : fetches) {
        EXPECT_EQ(params.value(u"p_extras_blacklist"_s), (QJsonArray{u"P"_s, u"T"_s}));
        EXPECT_EQ(params.value(u"p_yapilar_blacklist"_s), QJsonArray{u"nebensatz"_s});
        // The stage names its tenses by index, while the request carries their codes: 0 becomes
        // "Pr" and 1 becomes "Pt".
        EXPECT_EQ(params.value(u"p_tempuslar"_s), (QJsonArray{u"Pr"_s, u"Pt"_s}));
    }
    EXPECT_FALSE(p.soru().has_value());
    // Finding nothing must also end the loading state, otherwise a page that waits for it would
    // wait forever.
    EXPECT_FALSE(p.yukleniyor());
}

} // namespace

// A learner without a stored profile starts on "baslangic" at A1: the wizard's card reads "Präsens ve
// Perfekt", and so does the selection the questions are drawn from.
TEST_F(TempusProvider, ANewLearnerStartsWithTheDefaultPresetsTenses)
{
    const question_test::Session bob = question_test::member(u"tp-new"_s);
    // The fixture's store is new and empty too, so neither the device nor a profile supplies these
    // values.
    auto p = provider(bob.client.get());
    EXPECT_EQ(p->seviye(), u"A1"_s);
    EXPECT_EQ(p->seciliPreset(), TempusPreset::baslangic);
    EXPECT_EQ(p->seciliTempuslar(), (QList<int>{0, 2}));
}
