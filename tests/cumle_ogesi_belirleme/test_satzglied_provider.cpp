// The sentence-element state holder on the local test backend (free, guided and external sessions,
// settings and their profile key) and on a loopback stand-in where the order of replies matters.

#include "question_test_support.h"

#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/prefs/preference_store.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

// Reads the profile through the admin helper instead of the provider, so a test sees what was
// really saved. A null column becomes an empty object in the query, and text that doesn't parse
// gives an empty object as well, so lookups on the result need no check.
QJsonObject storedPreferences(const QString &userId)
{
    const QString text = backend_test::adminValue(
        u"select coalesce(preferences, '{}'::jsonb)::text from kullanici_profilleri where id = '%1'"_s.arg(userId));
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The || operator merges at the top level only: the value under this key is replaced as a whole,
// and the other feature keys stay. Storing {"seviye":"B2"} therefore drops the fields saved
// earlier under the same key. The profile row must exist already, since an update creates none.
void storeFeature(const QString &userId, const QString &key, const char *json)
{
    // The three values are filled in by one arg call, so a percent sign inside the JSON isn't
    // taken for another placeholder. The JSON sits between single quotes in the SQL and must not
    // contain one itself.
    backend_test::adminExec(
        u"update kullanici_profilleri set preferences = coalesce(preferences, '{}'::jsonb) || jsonb_build_object('%1', '%2'::jsonb) where id = '%3'"_s
            .arg(key, QString::fromUtf8(json), userId));
}

// Text that isn't a number converts to 0.
int adminInt(const QString &sql)
{
    return backend_test::adminValue(sql).toInt();
}

// The fixture owns one preference store for the whole test, so a second provider made in the same
// test reads what the first one stored locally. The sounds list also collects from all providers
// of a test.
class SatzgliedProvider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
    }

    // The provider gets plain pointers to the client and the store. Tests create the session
    // before the provider, so the provider is destroyed first and doesn't outlive its client.
    std::unique_ptr<CumleOgesiBelirlemeProvider> provider(BackendClient *client)
    {
        auto p = std::make_unique<CumleOgesiBelirlemeProvider>(nullptr, client, store.get());
        // Records the points handed to the sound callback, so tests can check both whether a sound
        // was asked for and with which score.
        p->setSesCalici([this](int puan) { sounds << puan; });
        return p;
    }

    /** Starts a session and waits for its first question. */
    static void start(CumleOgesiBelirlemeProvider &p)
    {
        // Starting returns nothing to wait on here, so the helper polls the state until loading
        // has ended and a question is present. A failed assertion leaves only this helper, and the
        // test body goes on.
        p.oturumuBaslat();
        ASSERT_TRUE(waitUntil([&] { return !p.yukleniyor() && p.soru().has_value(); }, 20000));
    }

    /** Answers the current question (right or with nothing selected) and fetches the next one. */
    static void answer(CumleOgesiBelirlemeProvider &p, bool right)
    {
        ASSERT_TRUE(p.soru().has_value());
        if (right) {
            // All right groups have to be selected: a sentence with two adverbials in groups 4 and
            // 7 needs both toggles to count as right.
            for (qint64 group : p.soru()->dogruGruplar)
                p.toggleToken(group);
        }
        // The order matters: the check has to finish before its result is read, and the result has
        // to be read before the next question is fetched. After this helper returns, soru() is
        // already the following question.
        await(p.cevapKontrol());
        ASSERT_EQ(p.sonDogru(), right);
        await(p.sonrakiSoru());
        ASSERT_TRUE(p.soru().has_value());
    }

    // A map sorted by key makes two snapshots comparable whatever order the store lists its keys
    // in.
    QMap<QString, QJsonValue> satzgliedPrefs() const
    {
        QMap<QString, QJsonValue> out;
        for (const QString &key : store->keys()) {
            if (key.startsWith(u"satzglied_"_s))
                out.insert(key, store->value(key));
        }
        return out;
    }

    // Declared before the store so that the directory is destroyed after it.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
    QList<int> sounds;
};

TEST_F(SatzgliedProvider, FreeSessionScoresSavesAndKeepsItsWindows)
{
    const question_test::Session alice = question_test::member(u"sg-free"_s);
    auto p = provider(alice.client.get());
    await(p->initPreferences());
    // Switched on before the session starts, so that the question still shown at the end has a
    // translation to wait for.
    await(p->updateCeviriGoster(true));
    start(*p);
    QString lastSentence;
    for (int i = 0; i < 25; ++i) {
        // Taken before answering, because answer() moves on to the next question.
        lastSentence = p->soru()->almancaCumle;
        // Even turns are right: 0, 2 and so on up to 24 make 13 right answers and leave 12 wrong
        // ones.
        answer(*p, i % 2 == 0);
    }
    EXPECT_EQ(p->cevaplanan(), 25);
    EXPECT_EQ(p->dogruSayisi(), 13);
    EXPECT_EQ(p->yanlisSayisi(), 12);
    ASSERT_EQ(p->cevapGecmisi().size(), 25);
    EXPECT_EQ(p->cevapGecmisi().first().almancaCumle, lastSentence) << "newest first";
    // The newest entry is turn 24, a right answer, so index 1 is turn 23, where nothing was
    // selected.
    EXPECT_EQ(p->cevapGecmisi().at(1).secilenMetin, u"—"_s) << "the wrong answers selected nothing";
    // The window of recent sentences is capped at 15 although 25 were answered, while the answer
    // history above still holds all 25.
    EXPECT_EQ(p->sonCidler().size(), 15);
    EXPECT_EQ(p->modCSayac(), 0) << "free mode counts no guided answers";
    EXPECT_EQ(sounds.size(), 25) << "the sound-effect switch is on by default";

    // Every answer reached the role statistics once; the holder's totals agree with the server.
    const QString uid = alice.userId;
    // The server's sums are checked against the counts in memory: a lost save would give fewer
    // than 25, a repeated one more.
    EXPECT_EQ(adminInt(u"select sum(soru_toplam) from user_stat_satzglied where user_id = '%1'"_s.arg(uid)), 25);
    EXPECT_EQ(adminInt(u"select sum(soru_dogru) from user_stat_satzglied where user_id = '%1'"_s.arg(uid)), 13);
    const int serverPoints =
        adminInt(u"select sum(soru_toplam_puan) from user_stat_satzglied where user_id = '%1'"_s.arg(uid));
    EXPECT_EQ(p->toplamSoru(), 25);
    EXPECT_EQ(p->toplamPuan(), serverPoints);
    EXPECT_EQ(p->oturumPuani(), serverPoints);
    // 13 right answers at 10 points make 130. The bonus on top isn't fixed, so this is a lower
    // bound and the exact checks use the server's own sum.
    EXPECT_GE(serverPoints, 130) << "13 right answers, bonuses on top";
    // The daily activity may be written after answer() returns, so this is polled instead of read
    // once.
    EXPECT_TRUE(waitUntil([&] {
        return adminInt(u"select coalesce(sum(toplam_puan), 0) from user_daily_activity where user_id = '%1' and kelime_tur = 'SATZGLIED'"_s
                            .arg(uid))
            == serverPoints;
    })) << "the daily activity carries the points with their bonus";
    EXPECT_EQ(adminInt(u"select count(*) from user_satzglied_asama_gecis where user_id = '%1'"_s.arg(uid)), 0);
    EXPECT_TRUE(waitUntil([&] { return p->ceviri().has_value(); })) << "the translation of the shown sentence";
}

TEST_F(SatzgliedProvider, GuidedSessionChecksMasteryAtTheTwentyFifthAnswerAndAdvancesOneStage)
{
    const question_test::Session alice = question_test::member(u"sg-guided"_s);
    // Stage 1 asks for sb and fi: with ten right answers each already, 25 right answers master it.
    backend_test::adminExec(
        u"insert into user_stat_satzglied (user_id, rol, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort) values ('%1', 'sb', 10, 10, 100, 10), ('%1', 'fi', 10, 10, 100, 10)"_s
            .arg(alice.userId));
    auto p = provider(alice.client.get());
    await(p->initPreferences());
    p->updateSeciliMod(u"rehberli"_s);
    // No stage was stored for this learner, so loading starts at stage 1 and sets its roles,
    // tenses and level in place of the learner's own choice.
    ASSERT_TRUE(await(p->modCAsamaYukle()));
    EXPECT_EQ(p->aktifAsama(), 1);
    EXPECT_EQ(p->seciliRoller(), (QStringList{u"sb"_s, u"fi"_s}));
    EXPECT_EQ(p->seciliTempuslar(), QList<int>{0});
    EXPECT_EQ(p->seviye(), u"A1"_s);
    start(*p);
    // Stops one short of the check, to show that 24 right answers neither ask for mastery nor
    // change the stage.
    for (int i = 0; i < 24; ++i)
        answer(*p, true);
    EXPECT_EQ(p->modCSayac(), 24);
    EXPECT_EQ(p->aktifAsama(), 1) << "no mastery request before the 25th answer";
    EXPECT_FALSE(p->gecisBildirimi().has_value());
    EXPECT_DOUBLE_EQ(p->ustalasildiYuzde(), 0);

    answer(*p, true);
    // The count starts again from 0 at the check, so the next check is another 25 answers away.
    EXPECT_EQ(p->modCSayac(), 0);
    EXPECT_EQ(p->aktifAsama(), 2) << "a pass advances exactly one stage";
    ASSERT_TRUE(p->gecisBildirimi().has_value());
    // The notice names the stage left, the stage reached and the percentage. The seeded answers
    // and the 25 given here are all right, hence 100.
    EXPECT_EQ(*p->gecisBildirimi(), (SatzgliedModCGecisBildirimi{1, 2, 100.0}));
    EXPECT_DOUBLE_EQ(p->ustalasildiYuzde(), 100.0);
    EXPECT_EQ(p->gecisYuzdesi(), 80);
    EXPECT_EQ(p->seciliTempuslar(), (QList<int>{0, 1})) << "stage 2's filters apply";
    // All passages of this learner are joined into one text, so a second passage would add a part
    // after a comma and fail the comparison.
    EXPECT_EQ(backend_test::adminValue(
                  u"select string_agg(asama_id || ':' || mastery_yuzde, ',') from user_satzglied_asama_gecis where user_id = '%1'"_s
                      .arg(alice.userId)),
              u"1:100"_s);
    // The profile save isn't awaited by answer(), so the stored stage is polled.
    EXPECT_TRUE(waitUntil([&] {
        return storedPreferences(alice.userId)
                   .value(u"cumle_ogesi_belirleme"_s)
                   .toObject()
                   .value(u"modC"_s)
                   .toObject()
                   .value(u"aktifAsama"_s)
            == QJsonValue(2);
    })) << "the new stage is kept in the profile";
    // The notice stays until it is cleared explicitly.
    p->modCGecisBildirimTemizle();
    EXPECT_FALSE(p->gecisBildirimi().has_value());
}

// Stage 12 is the last one. Mastery is reported as passed, but there is nothing to advance to, so
// the stage stays, no notice appears and no passage is recorded.
TEST_F(SatzgliedProvider, LastStageRaisesNoNotice)
{
    const question_test::Session alice = question_test::member(u"sg-last"_s);
    for (const char *role : {"sb", "fi", "ax", "oa", "da", "mo"})
        backend_test::adminExec(
            u"insert into user_stat_satzglied (user_id, rol, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort) values ('%1', '%2', 10, 10, 100, 10)"_s
                .arg(alice.userId, QString::fromLatin1(role)));
    // Has to be stored before initPreferences, which is the call that reads the stage from the
    // profile.
    storeFeature(alice.userId, u"cumle_ogesi_belirleme"_s, R"({"calismaModu":"rehberli","modC":{"aktifAsama":12}})");
    auto p = provider(alice.client.get());
    await(p->initPreferences());
    ASSERT_EQ(p->aktifAsama(), 12);
    // The check is called directly, without 25 answers. The ten right answers seeded for each of
    // the six roles are what make it pass.
    const auto reply = await(p->modCMasteryKontrol());
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->gecisBasari);
    EXPECT_EQ(p->aktifAsama(), 12);
    EXPECT_FALSE(p->gecisBildirimi().has_value());
    EXPECT_EQ(adminInt(u"select count(*) from user_satzglied_asama_gecis where user_id = '%1'"_s.arg(alice.userId)), 0);
}

TEST_F(SatzgliedProvider, ExternalSessionLeavesTheLearnersOwnStageAndSettings)
{
    const question_test::Session alice = question_test::member(u"sg-external"_s);
    // The learner's own values are chosen to differ from the filters of stage 6: roles oa and da
    // against sb, fi and da, tenses 1 and 3 against 0, 1 and 2. A value leaking from one side to
    // the other becomes visible.
    storeFeature(alice.userId, u"cumle_ogesi_belirleme"_s,
                 R"({"seviye":"B1","seciliPreset":"serbest","seciliRoller":["oa","da"],"seciliTempuslar":[1,3],
                     "calismaModu":"rehberli","modC":{"aktifAsama":3}})");
    auto p = provider(alice.client.get());
    await(p->initPreferences());
    ASSERT_EQ(p->seviye(), u"B1"_s);
    // Both snapshots are taken after loading and before the external session, so they hold what
    // must be found again at the end.
    const QJsonObject profileBefore = storedPreferences(alice.userId);
    const auto prefsBefore = satzgliedPrefs();

    // Stage 99 doesn't exist. The setup reports failure and has to leave the provider as it was,
    // with no half-applied session.
    EXPECT_FALSE(await(p->hariciOturumKur(5, 99)));
    EXPECT_FALSE(p->hariciOturum());
    EXPECT_EQ(p->seviye(), u"B1"_s);

    // The first argument is the number of questions, the second the stage whose filters apply.
    ASSERT_TRUE(await(p->hariciOturumKur(5, 6)));
    EXPECT_TRUE(p->hariciOturum());
    EXPECT_EQ(p->hedefSoruSayisi(), 5);
    EXPECT_EQ(p->seciliRoller(), (QStringList{u"sb"_s, u"fi"_s, u"da"_s})) << "the step's stage filters";
    EXPECT_EQ(p->seciliTempuslar(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(p->extrasBlacklist(), QSet<QString>{u"X"_s});
    EXPECT_EQ(p->calismaModu(), u"rehberli"_s);

    start(*p);
    for (int i = 0; i < 5; ++i) {
        const QString role = p->soru()->hedefRol;
        EXPECT_TRUE(role == u"sb"_s || role == u"fi"_s || role == u"da"_s) << role.toStdString();
        answer(*p, true);
    }
    // The stage counter must stay at 0, or a step set from outside could push the learner's own
    // stage forward.
    EXPECT_EQ(p->modCSayac(), 0) << "no guided-stage counting in an external session";
    EXPECT_EQ(adminInt(u"select sum(soru_toplam) from user_stat_satzglied where user_id = '%1'"_s.arg(alice.userId)), 5)
        << "answers are saved as usual";

    // A settings change during the step writes the learner's own values, not the step's.
    await(p->updateSesEfekti(false));
    // A settings change saves the whole feature object, not just the changed field. While the step
    // runs, the values in memory are those of stage 6, so the save has to take the learner's
    // values from before the step: B1, oa and da, tenses 1 and 3, stage 3.
    const QJsonObject during = storedPreferences(alice.userId).value(u"cumle_ogesi_belirleme"_s).toObject();
    EXPECT_EQ(during.value(u"seviye"_s), QJsonValue(u"B1"_s));
    EXPECT_EQ(during.value(u"seciliRoller"_s), (QJsonArray{u"oa"_s, u"da"_s}));
    EXPECT_EQ(during.value(u"seciliTempuslar"_s), (QJsonArray{1, 3}));
    EXPECT_EQ(during.value(u"calismaModu"_s), QJsonValue(u"rehberli"_s));
    EXPECT_EQ(during.value(u"modC"_s).toObject().value(u"aktifAsama"_s), QJsonValue(3));
    EXPECT_EQ(during.value(u"sesEfekti"_s), QJsonValue(false));

    // Closing brings back the learner's own filters and clears the target count and both
    // blacklists, which the step had set or could have set.
    p->hariciOturumuKapat();
    EXPECT_FALSE(p->hariciOturum());
    EXPECT_EQ(p->hedefSoruSayisi(), std::nullopt);
    EXPECT_EQ(p->seviye(), u"B1"_s);
    EXPECT_EQ(p->seciliRoller(), (QStringList{u"oa"_s, u"da"_s}));
    EXPECT_EQ(p->seciliTempuslar(), (QList<int>{1, 3}));
    EXPECT_TRUE(p->extrasBlacklist().isEmpty());
    EXPECT_TRUE(p->yapilarBlacklist().isEmpty());
    EXPECT_EQ(p->calismaModu(), u"rehberli"_s);
    EXPECT_EQ(p->aktifAsama(), 3);
    auto prefsAfter = satzgliedPrefs();
    // The sound switch is the one setting this test changed itself, so it is taken out of both
    // snapshots before they are compared.
    prefsAfter.remove(u"satzglied_ses_efekti"_s);
    auto expectedPrefs = prefsBefore;
    expectedPrefs.remove(u"satzglied_ses_efekti"_s);
    EXPECT_EQ(prefsAfter, expectedPrefs) << "the step wrote nothing of its own to the preference store";
    QJsonObject profileAfter = storedPreferences(alice.userId);
    QJsonObject feature = profileAfter.value(u"cumle_ogesi_belirleme"_s).toObject();
    feature.remove(u"sesEfekti"_s);
    QJsonObject featureBefore = profileBefore.value(u"cumle_ogesi_belirleme"_s).toObject();
    // Walks through the keys the profile held before the step, so keys that the settings save
    // added don't count as differences.
    for (const QString &key : featureBefore.keys())
        EXPECT_EQ(feature.value(key), featureBefore.value(key)) << key.toStdString();
    EXPECT_EQ(adminInt(u"select count(*) from user_satzglied_asama_gecis where user_id = '%1'"_s.arg(alice.userId)), 0);
}

TEST_F(SatzgliedProvider, ProfileWinsAndOnlyTheKeysItHoldsChange)
{
    const question_test::Session alice = question_test::member(u"sg-sync"_s);
    storeFeature(alice.userId, u"cumle_ogesi_belirleme"_s, R"({"seviye":"B2"})");
    storeFeature(alice.userId, u"tempus_belirleme"_s, R"({"seviye":"C1","eigen":true})");
    auto p = provider(alice.client.get());
    await(p->initPreferences());
    EXPECT_EQ(p->seviye(), u"B2"_s);
    // The profile names a level but no roles, so the roles aren't derived from B2. A learner with
    // no stored settings is treated differently and gets the roles of the preset, as a later test
    // shows.
    EXPECT_EQ(p->seciliRoller(), (QStringList{u"sb"_s, u"fi"_s})) << "roles stay as they were";
    // Loading fills the local store with these settings, including those the profile didn't
    // mention, so that they are present locally afterwards.
    for (const char *key : {"satzglied_seviye", "satzglied_preset", "satzglied_roller", "satzglied_tempuslar",
                            "satzglied_ceviri_goster", "satzglied_ses_efekti", "satzglied_cevap_sonrasi_seslendirme",
                            "satzglied_otomatik_ilerleme", "satzglied_otomatik_seslendirme", "satzglied_gorunum_turu",
                            "satzglied_calisma_modu"})
        EXPECT_TRUE(store->contains(QString::fromLatin1(key))) << key;
    EXPECT_EQ(store->getString(u"satzglied_seviye"_s), u"B2"_s);
    // Tenses are kept locally as text separated by commas, here the single entry 0.
    EXPECT_EQ(store->getString(u"satzglied_tempuslar"_s), u"0"_s);

    // With preset orta the level derives roles and tenses; the profile write keeps the other feature key.
    p->updatePreset(SatzgliedPreset::orta);
    // The preset orta lifts A1 to the sets of B1: five roles and all five tenses.
    await(p->updateSeviye(u"A1"_s));
    EXPECT_EQ(p->seciliRoller(), (QStringList{u"sb"_s, u"fi"_s, u"ax"_s, u"oa"_s, u"da"_s}));
    EXPECT_EQ(p->seciliTempuslar(), (QList<int>{0, 1, 2, 3, 4}));
    const QJsonObject stored = storedPreferences(alice.userId);
    // "eigen" is a field this provider doesn't know. It survives only if the save merges into the
    // stored preferences instead of replacing them.
    EXPECT_EQ(stored.value(u"tempus_belirleme"_s).toObject().value(u"eigen"_s), QJsonValue(true));
    const QJsonObject feature = stored.value(u"cumle_ogesi_belirleme"_s).toObject();
    // Pins the number of saved fields; a setting added to or removed from the profile object needs
    // this number changed as well.
    EXPECT_EQ(feature.keys().size(), 13);
    EXPECT_EQ(feature.value(u"seviye"_s), QJsonValue(u"A1"_s));
    EXPECT_EQ(feature.value(u"seciliPreset"_s), QJsonValue(u"orta"_s));
    // An unset stage is written as an explicit null. A missing key would read as undefined, which
    // isn't equal to null, so this also proves that the key is there.
    EXPECT_EQ(feature.value(u"modC"_s).toObject().value(u"aktifAsama"_s), QJsonValue(QJsonValue::Null));

    // serbest keeps the hand-made roles when the level changes
    p->updatePreset(SatzgliedPreset::serbest);
    // Adds mo to the five roles from orta. The effective set for serbest is empty, so deriving
    // roles on the level change that follows would wipe the selection; the six must stay.
    p->toggleRol(u"mo"_s);
    await(p->updateSeviye(u"B2"_s));
    EXPECT_EQ(p->seciliRoller(), (QStringList{u"sb"_s, u"fi"_s, u"ax"_s, u"oa"_s, u"da"_s, u"mo"_s}));
}

TEST_F(SatzgliedProvider, StoredValuesAreReadByTheirRules)
{
    const question_test::Session alice = question_test::member(u"sg-rules"_s);
    // Numbers out of range are pulled to the nearest end: 7 becomes 2 and -1 becomes 0. A waiting
    // time of 0 is a real choice and is kept, whereas null counts as absent and takes the default
    // 2.
    const struct
    {
        const char *profile;
        int gorunum;
        int bekleme;
    } looks[] = {{R"({"gorunumTuru":7,"beklemeSuresiSaniye":0})", 2, 0},
                 {R"({"gorunumTuru":-1,"beklemeSuresiSaniye":null})", 0, 2}};
    for (const auto &l : looks) {
        storeFeature(alice.userId, u"cumle_ogesi_belirleme"_s, l.profile);
        auto p = provider(alice.client.get());
        await(p->initPreferences());
        EXPECT_EQ(p->gorunumTuru(), l.gorunum) << l.profile;
        EXPECT_EQ(p->beklemeSuresiSaniye(), l.bekleme) << l.profile;
    }
    auto p = provider(alice.client.get());
    // The setter limits its input too: 15 seconds become 10.
    await(p->updateBeklemeSuresi(15));
    EXPECT_EQ(p->beklemeSuresiSaniye(), 10);
    p->toggleRol(u"og"_s);
    p->toggleRol(u"sb"_s);
    p->toggleRol(u"fi"_s);
    // Starting from sb and fi, toggling og changes nothing, toggling sb removes it, and toggling
    // fi is refused because it would leave no role at all.
    EXPECT_EQ(p->seciliRoller(), QStringList{u"fi"_s}) << "the last role stays; og is not a role";
    p->toggleRol(u"fi"_s);
    EXPECT_EQ(p->seciliRoller(), QStringList{u"fi"_s});
    // The toggles' saves run behind; the profile is cleared below only once they landed.
    EXPECT_TRUE(waitUntil([&] {
        return storedPreferences(alice.userId).value(u"cumle_ogesi_belirleme"_s).toObject().value(u"seciliRoller"_s)
            == QJsonArray{u"fi"_s};
    }));

    // Without the feature key the preference store is read.
    backend_test::adminExec(u"update kullanici_profilleri set preferences = '{}' where id = '%1'"_s.arg(alice.userId));
    // Unusable entries are dropped one by one: "0,x,3" gives 0 and 3, and og falls out of the
    // roles. If nothing usable is left, the defaults sb and fi and tense 0 apply.
    const struct
    {
        QJsonValue roller;
        const char *tempuslar;
        QStringList roles;
        QList<int> tenses;
    } prefs[] = {{QJsonArray{u"sb"_s, u"og"_s}, "0,x,3", {u"sb"_s}, {0, 3}},
                 {QJsonArray{u"og"_s}, "x", {u"sb"_s, u"fi"_s}, {0}}};
    for (const auto &c : prefs) {
        await(store->setString(u"satzglied_seviye"_s, u"A1"_s));
        await(store->setValue(u"satzglied_roller"_s, c.roller));
        await(store->setString(u"satzglied_tempuslar"_s, QString::fromLatin1(c.tempuslar)));
        await(store->setBool(u"satzglied_ceviri_goster"_s, true));
        // Removed again in each pass, since the provider of the pass before may have stored the
        // flag, and the check needs it to be absent.
        await(store->remove(u"satzglied_ses_efekti"_s));
        auto q = provider(alice.client.get());
        await(q->initPreferences());
        EXPECT_EQ(q->seciliRoller(), c.roles) << c.tempuslar;
        EXPECT_EQ(q->seciliTempuslar(), c.tenses) << c.tempuslar;
        EXPECT_TRUE(q->ceviriGoster());
        EXPECT_TRUE(q->sesEfekti()) << "an absent flag takes its default";
    }
}

TEST_F(SatzgliedProvider, SwitchesTakeEffectOnTheAnswer)
{
    const question_test::Session alice = question_test::member(u"sg-switch"_s);
    auto p = provider(alice.client.get());
    await(p->initPreferences());
    QStringList spoken;
    QObject::connect(p.get(), &CumleOgesiBelirlemeProvider::cevapSonrasiSeslendirmeIstendi,
                     [&](const QString &s) { spoken << s; });
    start(*p);
    answer(*p, false);
    // The callback runs for a wrong answer too, with 0 points, so an empty list would mean that no
    // sound was asked for.
    EXPECT_EQ(sounds, QList<int>{0});
    EXPECT_TRUE(spoken.isEmpty()) << "read-aloud after the answer is off by default";

    await(p->updateSesEfekti(false));
    await(p->updateCevapSonrasiSeslendirme(true));
    // Remembered before the answer, because the provider has moved on to another sentence by the
    // time the spoken text is compared.
    const QString sentence = p->soru()->almancaCumle;
    answer(*p, true);
    // The list still holds just the entry of the first answer, so the second one asked for no
    // sound.
    EXPECT_EQ(sounds, QList<int>{0}) << "no sound with the switch off";
    EXPECT_EQ(spoken, QStringList{sentence});
    EXPECT_TRUE(p->otomatikIlerleme());
    await(p->updateOtomatikIlerleme(false));
    EXPECT_FALSE(p->otomatikIlerleme());
    EXPECT_EQ(store->getBool(u"satzglied_otomatik_ilerleme"_s), false);
}

TEST_F(SatzgliedProvider, ANewLearnerGetsTheRolesAndTensesOfThePresetShown)
{
    const question_test::Session alice = question_test::member(u"sg-new-preset"_s);
    auto p = provider(alice.client.get());
    await(p->initPreferences());
    ASSERT_EQ(p->seciliPreset(), SatzgliedPreset::baslangic);
    ASSERT_EQ(p->seviye(), u"A1"_s);
    // The expected roles come from the same pure function the matrix test checks: sb, fi, oa and
    // ax for A1 with baslangic.
    const QStringList roller = efektifRolSetiHesapla(u"A1"_s, SatzgliedPreset::baslangic);
    EXPECT_EQ(p->seciliRoller(), roller) << "the roles the wizard's selected preset stands for";
    EXPECT_EQ(p->seciliTempuslar(), efektifTempusSetiHesapla(u"A1"_s, SatzgliedPreset::baslangic));
    start(*p);
    for (int i = 0; i < 6; ++i) {
        // Checks the questions actually served and not just the settings, so the role filter must
        // have reached the request as well.
        EXPECT_TRUE(roller.contains(p->soru()->hedefRol)) << p->soru()->hedefRol.toStdString();
        answer(*p, false);
    }
}

TEST_F(SatzgliedProvider, WithoutAUserNothingIsFetchedAndChecksStayLocal)
{
    auto client = backend_test::localClient();
    // The client is initialised but nobody signs in. The request for a question must still finish,
    // without a question and with the loading flag cleared, or the screen would wait forever.
    await(client->initialize());
    auto p = provider(client.get());
    await(p->yeniSoruUret());
    EXPECT_FALSE(p->soru().has_value());
    EXPECT_FALSE(p->yukleniyor());
}

// A hosted-style stand-in: questions come at once, the first sentence's translation late.
TEST(SatzgliedProviderLoopback, ALateTranslationNeverLandsOnTheNextQuestion)
{
    testing_support::LoopbackHttpServer server;
    int nextId = 1;
    // Requests are routed by path: sign-in gets a fixed session, the known functions get their own
    // replies and everything else gets "true".
    server.setHandler([&](const testing_support::RecordedRequest &request) {
        using testing_support::CannedResponse;
        if (request.path.startsWith(u"/auth/"_s))
            return CannedResponse::json(200, R"({"access_token":"t","token_type":"bearer","expires_in":3600,
                "expires_at":4102444800,"refresh_token":"r","user":{"id":"5d1b1c1e-0000-4000-8000-000000000007",
                "aud":"authenticated","role":"authenticated","email":"a@example.org","is_anonymous":false,
                "user_metadata":{},"app_metadata":{}}})");
        const QString name = request.path.section(u'/', -1);
        if (name == u"get_cumle_satzglied_kriterli"_s) {
            // Ids count up from 1 with each question request, so the first question is 1 and the
            // second is 2.
            const int id = nextId++;
            return CannedResponse::json(
                200, QJsonDocument(QJsonArray{QJsonObject{{u"id"_s, id},
                                                          {u"AlmancaCumle"_s, u"Satz %1"_s.arg(id)},
                                                          {u"CumleYapi"_s, u"[[\"Er\",1,\"er\",\"P\",\"\",\"sb\"]]"_s},
                                                          {u"hedef_rol"_s, u"sb"_s}}})
                         .toJson());
        }
        if (name == u"get_satzglied_genel_ilerleme"_s)
            return CannedResponse::json(200, R"([{"toplam_soru":3,"toplam_puan":30,"cevaplanan_rol":1}])");
        if (name == u"kelimeogrenme_ceviri_getir"_s) {
            // The reply is built from the sentence id in the request, so the text itself tells
            // which question it was meant for: T1 or T2.
            const int sid = QJsonDocument::fromJson(request.body).object().value(u"p_sid"_s).toInt();
            CannedResponse reply = CannedResponse::json(200, u"[{\"translate\":\"T%1\"}]"_s.arg(sid).toUtf8());
            // Just the first sentence's translation is held back for 400 ms. The second is
            // answered at once and so overtakes it.
            if (sid == 1)
                reply.delayMs = 400;
            return reply;
        }
        return CannedResponse::json(200, "true");
    });
    ASSERT_TRUE(server.start());
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = u"anon"_s;
    // Keeps token refreshes from adding requests of their own while the order of replies is being
    // tested.
    options.autoRefreshToken = false;
    BackendClient client(options);
    await(client.initialize());
    await(client.auth()->signInAnonymously());
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(u"prefs.json"_s));
    CumleOgesiBelirlemeProvider p(nullptr, &client, &store);
    // Has to be on before the first question, since the late reply under test is the translation
    // requested for that question.
    await(p.updateCeviriGoster(true));
    await(p.yeniSoruUret());
    ASSERT_EQ(p.soru()->id, 1);
    // Fetched straight after the first, so that the translation of sentence 1 is still on its way
    // when question 2 takes its place.
    await(p.yeniSoruUret());
    ASSERT_EQ(p.soru()->id, 2);
    ASSERT_TRUE(waitUntil([&] { return p.ceviri().has_value(); }));
    EXPECT_EQ(p.ceviri(), u"T2"_s);
    // the first sentence's reply arrives meanwhile and is dropped
    waitUntil([] { return false; }, 700);
    // The wait of 700 ms is longer than the delay of 400 ms, so T1 has had time to arrive. Without
    // a check of which question a reply belongs to, it would have replaced T2 by now.
    EXPECT_EQ(p.ceviri(), u"T2"_s);
    EXPECT_EQ(p.soru()->id, 2);
}

} // namespace
