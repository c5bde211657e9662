// Vocabulary learning on the real local backend: the profile sync, free and guided
// sessions, list and modal-verb runs, and the question view from the word to the
// recorded answer.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "app/app_state.h"
#include "core/services/messenger.h"
#include "core/utils/answer_evaluator.h"
#include "shared/data/repositories/tts_repository.h"
#include "shared/domain/gunluk_calisma_args.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "shared/domain/liste_kaynagi.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/presentation/question_view/question_view_widget_state.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/profil_tercihleri.h"
#include "shared/data/services/sfx_service.h"

#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

// Reads the preferences column through the admin connection, so the tests see what the database
// holds and not what a provider believes it saved. Text that is no JSON object gives an empty
// object.
QJsonObject profileObject(const QString &userId)
{
    const QString text =
        backend_test::adminValue(u"select preferences::text from kullanici_profilleri where id = '%1'"_s.arg(userId));
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Replaces the whole column, so keys that are not passed are gone afterwards. The dollar quotes
// let the JSON keep its own quotation marks, and giving both values to one arg call keeps a
// percent sign in the JSON from being taken as a placeholder.
void storeProfile(const QString &userId, const QJsonObject &preferences)
{
    const QString json = QString::fromUtf8(QJsonDocument(preferences).toJson(QJsonDocument::Compact));
    backend_test::adminExec(u"update kullanici_profilleri set preferences = $j$%1$j$::jsonb where id = '%2'"_s.arg(json, userId));
}

/** A signed-in learner with a preference store and an application state of the test's own. */
struct Learner
{
    // The order of these members matters: they are destroyed from the last to the first, so the
    // application state goes before the store it was built on, and the directory with the store's
    // file goes last.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<BackendClient> client;
    std::unique_ptr<AppState> app;
    QString userId;

    explicit Learner(const QString &tag, bool guest = false)
    {
        prefs = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
        client = backend_test::localClient();
        await(client->initialize());
        if (guest)
            await(client->auth()->signInAnonymously());
        else
            await(client->auth()->signUp(backend_test::uniqueEmail(tag), u"kayit-sifre-123"_s));
        // The id exists only after the sign-in above has finished; currentUser is read without a
        // check, so it must not move up.
        userId = client->auth()->currentUser()->id;
        app = std::make_unique<AppState>(*prefs);
    }

    /** A state holder as the application makes it, on \a store (default: the learner's). */
    std::unique_ptr<KelimeOgrenmeV2Provider> provider(PreferenceStore *store = nullptr)
    {
        // Each call makes a new holder. A second call on the same store therefore behaves like a
        // restart of the application on this device.
        auto p = std::make_unique<KelimeOgrenmeV2Provider>(nullptr, client.get(), store ? store : prefs.get());
        // Quiet questions: no speech in the tests.
        p->updateOtomatikSeslendirme(false);
        p->updateOtomatikCeviriSeslendirme(false);
        return p;
    }

    // The update methods return before their save has ended, so a test waits here before it reads
    // the profile. A failed wait ends only this helper; the calling test goes on and reports its
    // own differences as well.
    static void settle(KelimeOgrenmeV2Provider &p)
    {
        ASSERT_TRUE(waitUntil([&] { return !p.kayitSuruyor(); }, 10000));
    }
};

/** A question view with sheets that close at once (the sub-answer sheet picks its first form). */
std::unique_ptr<QuestionViewWidgetState> questionView(Learner &l, KelimeOgrenmeV2Provider &p)
{
    auto view = std::make_unique<QuestionViewWidgetState>(l.app.get(), &p, l.client.get(), new SfxService,
                                                          new TtsService, nullptr);
    // Both hooks have to be set before the view starts, or an answer would wait for a sheet that
    // nobody closes. This one takes the first form, so it needs a list that is not empty.
    view->setAltCevapSecici([](QString, QList<SubAnswerOption> options) -> QCoro::Task<std::optional<SubAnswerOption>> {
        co_return options.first();
    });
    view->setSonucSayfasi([](QVariantMap) -> QCoro::Task<void> { co_return; });
    return view;
}

// A question is ready when loading has ended, its tokens are there and no result is shown. The
// last condition matters after an answer: the old question still has tokens then, and without it
// the wait could end on that old question.
bool waitForQuestion(QuestionViewWidgetState &view)
{
    return waitUntil([&] { return !view.isLoading() && !view.tokens().isEmpty() && !view.hasResult(); }, 20000);
}

/** The option that is the asked word. */
QVariantMap correctOption(const QuestionViewWidgetState &view)
{
    // Compares ids and not the written words. If the asked word is missing from the options the
    // result is an empty map, which callers can test for.
    for (const QJsonObject &o : view.options()) {
        if (o.value(u"id"_s).toInteger() == view.word().value(u"id"_s).toInteger())
            return o.toVariantMap();
    }
    return {};
}

// Sums the times asked over all the learner's words; coalesce turns the missing sum of a learner
// without rows into 0.
int statAnswers(const QString &userId)
{
    return backend_test::adminValue(
               u"select coalesce(sum(soru_toplam), 0) from user_stat_kelime where user_id = '%1'"_s.arg(userId))
        .toInt();
}

/** Marks every word of a level and types as mastered by the learner (answered 3 times, average 9). */
void master(const QString &userId, const QString &level, const QStringList &types)
{
    // The total of 27 points is 3 answers at 9. A word that already has a row gets only its count
    // and average replaced. The types are joined into an array literal, for example {NOUN,VERB}.
    backend_test::adminExec(uR"(insert into user_stat_kelime (user_id, kelime_id, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort)
        select '%1', w.id, 3, 3, 27, 9 from "AlmancaKelimelerTablo" w
        where w."Duzey" = '%2' and w."KelimeTuru" = any('{%3}')
        on conflict (user_id, kelime_id) do update set soru_toplam = 3, soru_ort = 9)"_s
                                .arg(userId, level, types.join(u',')));
}

} // namespace

// --- Profile ------------------------------------------------------------------------------------------------

TEST(VocabularyProfile, SettingsSurviveARestartAndOtherFeaturesKeepTheirKeys)
{
    REQUIRE_TEST_DATABASE();
    Learner alice(u"profil"_s);
    // A second writer for the same profile column, but for another feature's key, to test that the
    // two do not overwrite each other.
    ProfilTercihleri gunluk(QString::fromLatin1(ProfilTercihleri::kGunlukCalisma), nullptr, alice.client.get(),
                            alice.prefs.get());
    // The daily exercise starts with the value rutin, so the later yogun shows that the
    // overlapping write really arrived.
    ASSERT_TRUE(await(gunluk.yaz({{u"aktifPreset"_s, u"rutin"_s}})));
    {
        auto p = alice.provider();
        p->updateGorunumTuru(SoruGorunumTuru::quizGame);
        p->updateYaziBoyutu(1.3);
        p->updateCumlePreset(CumleTuruPreset::orta);
        p->updateSeciliKelimeSeviyeleri({u"B1"_s});
        // Another feature saves at the same moment.
        auto other = gunluk.yaz({{u"aktifPreset"_s, u"yogun"_s}});
        // The other write has been started but not awaited, so it overlaps with the provider's
        // saves. Both must be finished before the column is read. If either wrote back a whole
        // column it had read earlier, the other's key or its new value would be lost.
        Learner::settle(*p);
        await(std::move(other));
    }
    const QJsonObject column = profileObject(alice.userId);
    EXPECT_EQ(column.value(u"gunluk_calisma"_s).toObject().value(u"aktifPreset"_s).toString(), u"yogun"_s);
    const QJsonObject v2 = column.value(u"kelime_ogrenme_v2"_s).toObject();
    EXPECT_EQ(v2.value(u"gorunumTuru"_s).toString(), u"quizGame"_s);
    EXPECT_DOUBLE_EQ(v2.value(u"yaziBoyutu"_s).toDouble(), 1.3);
    EXPECT_EQ(v2.value(u"seciliCumlePreset"_s).toString(), u"orta"_s);
    EXPECT_EQ(v2.value(u"seciliKelimeSeviyeleri"_s).toArray(), QJsonArray{u"B1"_s});
    // The guided part is saved along with the rest although no guided session was opened; only the
    // presence of its key is checked.
    EXPECT_TRUE(v2.value(u"modC"_s).toObject().contains(u"aktifAsama"_s));

    // A restart on this device shows the local values at once and the profile's after the read.
    auto restarted = alice.provider();
    // The kind of view is kept in the local store and is there at once. The font size is not: it
    // stands at 1.0 until the profile read below brings 1.3.
    EXPECT_EQ(restarted->gorunumTuru(), SoruGorunumTuru::quizGame);
    EXPECT_DOUBLE_EQ(restarted->yaziBoyutu(), 1.0);
    await(restarted->syncUserPreferencesFromSupabase(alice.userId));
    EXPECT_DOUBLE_EQ(restarted->yaziBoyutu(), 1.3);
    EXPECT_EQ(restarted->seciliKelimeSeviyeleri(), QStringList{u"B1"_s});

    // Another device learns everything from the profile and keeps the local part.
    QTemporaryDir otherDir;
    // This store starts empty, so whatever the second holder shows after its read came from the
    // profile.
    PreferenceStore otherStore(otherDir.filePath(u"p.json"_s));
    auto elsewhere = std::make_unique<KelimeOgrenmeV2Provider>(nullptr, alice.client.get(), &otherStore);
    await(elsewhere->syncUserPreferencesFromSupabase(alice.userId));
    EXPECT_EQ(elsewhere->gorunumTuru(), SoruGorunumTuru::quizGame);
    EXPECT_EQ(elsewhere->seciliCumlePreset(), CumleTuruPreset::orta);
    // The read also writes the local part into the new store; flushing waits for it before the
    // keys are looked at.
    await(otherStore.flush());
    EXPECT_EQ(otherStore.getString(u"kelime_ogrenme_v2_gorunum_turu"_s), u"quizGame"_s);
    EXPECT_EQ(otherStore.getString(u"kelime_ogrenme_v2_cumle_turu_preset"_s), u"orta"_s);
}

TEST(VocabularyProfile, AChangeBeforeTheFirstReadKeepsTheStoredSettings)
{
    REQUIRE_TEST_DATABASE();
    Learner bob(u"profil-once"_s);
    // The stored part is incomplete on purpose of the checks below: it has neither the sound
    // effect nor bilmiyorumGoster, and beside it stands a key of another feature.
    storeProfile(bob.userId, {{u"kelime_ogrenme_v2"_s,
                               QJsonObject{{u"yaziBoyutu"_s, 1.4},
                                           {u"gorunumTuru"_s, u"immersion"_s},
                                           {u"seciliKelimeSeviyeleri"_s, QJsonArray{u"A2"_s}}}},
                              {u"artikel_calisma"_s, QJsonObject{{u"x"_s, 1}}}});
    auto p = bob.provider();
    // The holder has not read the profile yet and still has defaults for everything else, so this
    // save may add only the changed key.
    p->updateSesEfekti(false);
    Learner::settle(*p);
    QJsonObject v2 = profileObject(bob.userId).value(u"kelime_ogrenme_v2"_s).toObject();
    EXPECT_DOUBLE_EQ(v2.value(u"yaziBoyutu"_s).toDouble(), 1.4);
    EXPECT_EQ(v2.value(u"gorunumTuru"_s).toString(), u"immersion"_s);
    // The fallback is true, so a key that was never written fails here instead of passing as
    // false.
    EXPECT_EQ(v2.value(u"sesEfekti"_s).toBool(true), false);
    EXPECT_FALSE(v2.contains(u"bilmiyorumGoster"_s)); // no defaults written over the profile

    // The read applies the profile but not over the learner's own change.
    await(p->syncUserPreferencesFromSupabase(bob.userId));
    EXPECT_DOUBLE_EQ(p->yaziBoyutu(), 1.4);
    EXPECT_EQ(p->gorunumTuru(), SoruGorunumTuru::immersion);
    EXPECT_FALSE(p->sesEfekti());
    // After the read the holder knows the stored values, so a save now writes its full set:
    // bilmiyorumGoster appears, and the level A2 is the stored one and not a default.
    p->updateBeklemeSuresiSaniye(4);
    Learner::settle(*p);
    const QJsonObject column = profileObject(bob.userId);
    v2 = column.value(u"kelime_ogrenme_v2"_s).toObject();
    EXPECT_EQ(v2.value(u"beklemeSuresiSaniye"_s).toInt(), 4);
    EXPECT_EQ(v2.value(u"seciliKelimeSeviyeleri"_s).toArray(), QJsonArray{u"A2"_s});
    EXPECT_TRUE(v2.contains(u"bilmiyorumGoster"_s));
    EXPECT_EQ(column.value(u"artikel_calisma"_s).toObject().value(u"x"_s).toInt(), 1);
}

TEST(VocabularyProfile, StoredValuesAndTheirRules)
{
    REQUIRE_TEST_DATABASE();
    Learner carol(u"profil-kural"_s);
    // Each case stores only the keys it is about, so its check also shows what the holder makes of
    // the keys that are absent.
    const struct
    {
        QJsonObject stored;
        std::function<void(KelimeOgrenmeV2Provider &)> check;
    } cases[] = {
        {{{u"tempusAgirlikAktif"_s, QJsonValue()}}, [](auto &p) { EXPECT_TRUE(p.tempusAgirlikAktif()); }},
        {{{u"tempusAgirlikAktif"_s, false}}, [](auto &p) { EXPECT_FALSE(p.tempusAgirlikAktif()); }},
        {{{u"modC"_s, QJsonObject{}}},
         [](auto &p) {
             // An empty guided part is accepted: the stage, the answering choice and the base
             // figure stay without a value, and the counters read 0.
             EXPECT_FALSE(p.aktifAsama().has_value());
             EXPECT_EQ(p.sonKontrolSoruNo(), 0);
             EXPECT_FALSE(p.cevaplamaTercihi().has_value());
             EXPECT_FALSE(p.gosterimBazi().has_value());
             EXPECT_EQ(p.sonGosterilenYuzde(), 0);
         }},
        {{{u"modC"_s, QJsonObject{{u"aktifAsama"_s, 16.7}, {u"gosterimBazi"_s, 12.5}, {u"cevaplamaTercihi"_s, u"y"_s}}}},
         [](auto &p) {
             // A stage stored as 16.7 is cut to 16, while the base figure keeps its fraction.
             // Stage 16 belongs to level B1, for which the recommended preset is orta.
             EXPECT_EQ(p.aktifAsama(), 16);
             EXPECT_EQ(p.gosterimBazi(), 12.5);
             EXPECT_EQ(p.modCSeviye(), u"B1"_s);
             EXPECT_EQ(p.onerilenPresetHesapla({}), CumleTuruPreset::orta);
         }},
        {{{u"seciliCumlePreset"_s, u"orta"_s}, {u"seciliTempuslar"_s, QJsonArray{0}}},
         [](auto &p) {
             // The stored tense list is used as it stands. Structures, blacklist and preterite
             // kinds are not stored here, so the holder has to fill them in.
             EXPECT_EQ(p.seciliTempuslar(), QList<int>{0});
             EXPECT_EQ(p.seciliStrukturler(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
             EXPECT_EQ(p.extrasBlacklist(), QSet<QString>{u"X"_s});
             EXPECT_TRUE(p.seciliPrateritumTurleri().contains(u"modal"_s));
         }},
        {{{u"cumleTuruOnerilenMod"_s, false}}, [](auto &p) { EXPECT_EQ(p.seciliCumlePreset(), CumleTuruPreset::serbest); }},
        {{{u"calismaModu"_s, u"belirlenmis"_s}}, [](auto &p) { EXPECT_EQ(p.calismaModuDegeri(), CalismaModu::serbest); }},
    };
    // Every case gets its own empty store and overwrites the learner's stored profile, so no value
    // of an earlier case can reach the next check.
    for (const auto &c : cases) {
        storeProfile(carol.userId, {{u"kelime_ogrenme_v2"_s, c.stored}});
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath(u"p.json"_s));
        KelimeOgrenmeV2Provider p(nullptr, carol.client.get(), &store);
        await(p.syncUserPreferencesFromSupabase(carol.userId));
        c.check(p);
    }

    // A value of the wrong type stops the read there: nothing stored locally, nothing notified.
    storeProfile(carol.userId, {{u"kelime_ogrenme_v2"_s, QJsonObject{{u"gorunumTuru"_s, u"immersion"_s},
                                                                    {u"otomatikSeslendirme"_s, u"evet"_s}}}});
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(u"p.json"_s));
    KelimeOgrenmeV2Provider p(nullptr, carol.client.get(), &store);
    // The spy and the log capture start after the holder is built, so they see the read alone.
    QSignalSpy changed(&p, &KelimeOgrenmeV2Provider::changed);
    testing_support::LogCapture log;
    await(p.syncUserPreferencesFromSupabase(carol.userId));
    EXPECT_TRUE(log.contains(u"[V2Preferences] Supabase yükleme hatası: "_s));
    // The kind of view was taken over before the read met the text evet where a boolean belongs,
    // so it stays in memory. Storing locally and notifying come after the last value and are
    // therefore not reached.
    EXPECT_EQ(p.gorunumTuru(), SoruGorunumTuru::immersion);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(store.contains(u"kelime_ogrenme_v2_gorunum_turu"_s));
}

TEST(VocabularyProfile, NoProfileRowStoresNothingAndLogsNothing)
{
    REQUIRE_TEST_DATABASE();
    Learner dave(u"profil-yok"_s);
    // The row goes after the sign-up, so the learner is signed in but a save has no profile to
    // write to.
    backend_test::adminExec(u"delete from kullanici_profilleri where id = '%1'"_s.arg(dave.userId));
    auto p = dave.provider();
    testing_support::LogCapture log;
    p->updateYaziBoyutu(1.2);
    // The save must still come to an end without a row, or this wait would run into its limit.
    Learner::settle(*p);
    EXPECT_FALSE(log.contains(u"[V2Preferences]"_s)) << log.lines().join(u'\n').toStdString();
}

// --- Sessions ----------------------------------------------------------------------------------------------------

TEST(VocabularySessions, AFreeSessionOfThirtyAnswersChoosesByCriterionAndMovesTheProgress)
{
    REQUIRE_TEST_DATABASE();
    Learner erin(u"serbest"_s);
    auto p = erin.provider();
    p->updateSeciliKelimeTurleri({u"NOUN"_s, u"VERB"_s});
    p->updateSeciliKelimeSeviyeleri({u"A1"_s});
    auto view = questionView(erin, *p);
    QStringList errors;
    // Collects only messages of the error kind; other messages may appear during a session without
    // failing the test.
    QObject::connect(erin.app->messenger(), &Messenger::shown, [&](const QString &text, Messenger::Kind kind) {
        if (kind == Messenger::Error)
            errors << text;
    });
    QSet<QString> criteria;
    view->start();
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(waitForQuestion(*view)) << "question " << i << ": " << errors.join(u'\n').toStdString();
        // The number shown in the drop-down and the size of the pool have to agree for every
        // question, not just the first.
        EXPECT_EQ(p->ddSoruToplamKelimeSayisi(), p->havuzToplam());
        criteria << p->uygulananKriter();
        // Every third answer takes the first option, whether it is right or not; the other twenty
        // are the asked word. This gives the learner mixed scores, which the criteria need to tell
        // words apart.
        const QVariantMap option = i % 3 == 2 ? view->options().first().toVariantMap() : correctOption(*view);
        ASSERT_FALSE(option.isEmpty());
        // Waiting for the whole answer makes sure its writes are done before the next question is
        // chosen and before the rows are summed at the end.
        await(view->_anaCevapSecildi(QJsonObject::fromVariantMap(option)));
        EXPECT_EQ(p->oturumSoruSayisi(), i + 1);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Wrong answers count as well: 30 questions give a sum of 30.
    EXPECT_EQ(statAnswers(erin.userId), 30);
    EXPECT_GT(p->cevaplananSayisi(), 0);
    EXPECT_GT(p->ortalamaOran(), 0.0);
    EXPECT_GT(p->genelIlerleme(), 0.0);
    EXPECT_FALSE(p->sonKriterDebug().isEmpty());
    for (const QString &c : criteria)
        EXPECT_TRUE(QStringList({u"yeni"_s, u"zayif"_s, u"gelisim"_s, u"guclendirme"_s, u"rastgele"_s}).contains(c)) << c.toStdString();
    // After answers the learner's known words are chosen again by the weaker criteria too.
    EXPECT_GE(criteria.size(), 2);
    // The figures the backend reports agree with the running ones.
    const int answered = p->cevaplananSayisi();
    // Fetches the figures again. The count taken before has to survive this, which shows that the
    // running count did not drift from the stored one.
    await(p->yenileGenelIlerleme());
    EXPECT_EQ(p->cevaplananSayisi(), answered);
}

TEST(VocabularySessions, AGuidedSessionClimbsToTheFirstStageNotPassed)
{
    REQUIRE_TEST_DATABASE();
    Learner fay(u"rehberli"_s);
    auto p = fay.provider();
    p->updateSeciliMod(CalismaModu::rehberli);
    // The words are mastered before the session is entered, so that the entry check already finds
    // stages to credit.
    master(fay.userId, u"A1"_s, {u"NOUN"_s, u"VERB"_s});

    // The first entry: stage 1, choosing without sub-options, stored in the profile.
    ASSERT_TRUE(await(p->modCAsamaYukle(fay.userId)));
    EXPECT_EQ(p->aktifAsama(), 1);
    EXPECT_TRUE(p->modCIlkGiris());
    EXPECT_EQ(p->cevaplamaKodu(), u"m2"_s);
    // The first entry saves its stage without being awaited here, so the column is read only after
    // that save has ended.
    Learner::settle(*p);
    QJsonObject modC = profileObject(fay.userId).value(u"kelime_ogrenme_v2"_s).toObject().value(u"modC"_s).toObject();
    EXPECT_EQ(modC.value(u"aktifAsama"_s).toInt(), 1);
    EXPECT_EQ(modC.value(u"cevaplamaTercihi"_s).toString(), u"m2"_s);

    // The entry check credits the mastered stages 1 and 2 and stops at 3.
    ASSERT_TRUE(await(p->modCMasteryKontrol(fay.userId)).has_value());
    // Mastered A1 nouns and verbs pass stages 1 and 2. Stage 3 asks for adjectives and adverbs,
    // which are untouched, so the climb stops there and the selected word types change with it.
    EXPECT_EQ(p->aktifAsama(), 3);
    ASSERT_TRUE(p->modCGecisBildirimi().has_value());
    EXPECT_EQ(p->modCGecisBildirimi()->gecilenAsamalar, (QList<int>{1, 2}));
    EXPECT_EQ(p->modCGecisBildirimi()->yeniAsama, 3);
    EXPECT_EQ(p->modCGecisBildirimi()->tur(), ModCDurakCopTuru::girisTaramasi);
    EXPECT_EQ(p->seciliKelimeTurleri(), (QStringList{u"ADJ"_s, u"ADV"_s}));
    EXPECT_EQ(p->ddModCGosterilenYuzde(), 0);
    // The notice is cleared so that the next one found can only come from the next check.
    p->modCGecisBildirimTemizle();

    // Stages 3 and 4 mastered, 5 not: nine answers do not check, the tenth climbs to 5.
    master(fay.userId, u"A1"_s, {u"ADJ"_s, u"ADV"_s});
    // Each answer raises the counter, and the first nine return nothing because no check runs. The
    // tenth runs it and sets the counter back to 0.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_FALSE(await(p->modCCevapSonrasi(fay.userId)).has_value());
        EXPECT_EQ(p->sonKontrolSoruNo(), i);
    }
    const auto checked = await(p->modCCevapSonrasi(fay.userId));
    ASSERT_TRUE(checked.has_value());
    EXPECT_EQ(p->sonKontrolSoruNo(), 0);
    EXPECT_EQ(p->aktifAsama(), 5);
    ASSERT_TRUE(p->modCGecisBildirimi().has_value());
    EXPECT_EQ(p->modCGecisBildirimi()->gecilenAsamalar, (QList<int>{3, 4}));
    // Two stages passed after an answer are reported as a multiple climb, whereas the same number
    // passed on entry was reported as the entry scan.
    EXPECT_EQ(p->modCGecisBildirimi()->tur(), ModCDurakCopTuru::cokluGecis);
    // The database keeps one row for each stage passed. Reading 1,2,3,4 shows that both climbs
    // were recorded and that neither recorded a stage twice.
    EXPECT_EQ(backend_test::adminValue(
                  u"select string_agg(asama_id::text, ',' order by asama_id) from user_kelimeogrenme_asama_gecis where user_id = '%1'"_s
                      .arg(fay.userId)),
              u"1,2,3,4"_s);

    // A check that passes nothing refreshes the figures only.
    p->modCGecisBildirimTemizle();
    // The check returns its figures even when no stage is passed, so a value here does not mean a
    // climb; the missing notice does.
    ASSERT_TRUE(await(p->modCMasteryKontrol(fay.userId)).has_value());
    EXPECT_EQ(p->aktifAsama(), 5);
    EXPECT_FALSE(p->modCGecisBildirimi().has_value());
    EXPECT_EQ(p->modCGecisYuzdesi(), 70);
}

TEST(VocabularySessions, ListAndModalRunsDrawFromTheirLists)
{
    REQUIRE_TEST_DATABASE();
    Learner gus(u"liste"_s);
    auto p = gus.provider();
    // The id is looked up by the list's name, so the test does not depend on the number it was
    // given.
    const QString listId = backend_test::adminValue(u"select id from kelime_listeleri where liste_adi = 'Familie'"_s);
    // The list's eight words, as many as the count expected below. Questions and distractors must
    // both stay inside this set.
    const QSet<QString> familie = QSet<QString>{u"Mann"_s, u"Frau"_s, u"Kind"_s, u"Freund"_s, u"Mutter"_s, u"Vater"_s,
                                                u"Bruder"_s, u"Schwester"_s};
    await(p->listeModunaGir({{u"id"_s, listId.toInt()}, {u"liste_adi"_s, u"Familie"_s}}, std::nullopt));
    ASSERT_TRUE(p->listeModu());
    EXPECT_EQ(p->kelimeKaynagi()->adi(), u"liste"_s);
    EXPECT_EQ(p->ddSoruToplamKelimeSayisi(), 8);
    auto view = questionView(gus, *p);
    view->start();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(waitForQuestion(*view));
        EXPECT_TRUE(familie.contains(view->word().value(u"AlmancaKelime"_s).toString()));
        for (const QJsonObject &o : view->options()) {
            // An option with the id -1 stands for no word of the list, so it is left out of the
            // membership check.
            if (o.value(u"id"_s).toInt() != -1) {
                EXPECT_TRUE(familie.contains(o.value(u"AlmancaKelime"_s).toString()));
            }
        }
        await(view->_anaCevapSecildi(QJsonObject::fromVariantMap(correctOption(*view))));
    }
    // The view goes before the mode changes, so no question of the list run is open while the word
    // source is exchanged.
    view.reset();
    p->listeModundanCik();
    EXPECT_EQ(p->kelimeKaynagi()->adi(), u"havuz"_s);

    ASSERT_TRUE(await(p->modalModunaGir()));
    EXPECT_TRUE(p->modalModu());
    // Entering the modal run narrows the tenses to 0 by itself; the test did not select any.
    EXPECT_EQ(p->seciliTempuslar(), QList<int>{0});
    EXPECT_EQ(p->seciliListe()->value(u"liste_adi"_s).toString(), u"Modalverben"_s);
    auto modal = questionView(gus, *p);
    modal->start();
    ASSERT_TRUE(waitForQuestion(*modal));
    const QSet<QString> modals{u"können"_s, u"müssen"_s, u"möchten"_s, u"wollen"_s, u"dürfen"_s, u"sollen"_s};
    EXPECT_TRUE(modals.contains(modal->word().value(u"AlmancaKelime"_s).toString()));
    EXPECT_FALSE(modal->targetIndexes().isEmpty());
    // A sentence of the modal pool in the present tense. Its tense chip comes from the word's
    // sentence index, which lists the modal verb's own uses and not these auxiliary ones.
    EXPECT_EQ(backend_test::adminValue(
                  u"select count(*) from kelimeogrenme_modal_havuzu h join \"AlmancaCumlelerTablo\" c on c.id = h.cumle_id "
                  "where h.cumle_id = %1 and h.kelime_id = %2 and c.tempus = 0"_s
                      .arg(modal->sentenceId())
                      .arg(modal->word().value(u"id"_s).toInteger())),
              u"1"_s);
}

// --- Questions -----------------------------------------------------------------------------------------------------

TEST(VocabularyQuestions, FiftyQuestionsInARowBuildWithoutABadSentence)
{
    REQUIRE_TEST_DATABASE();
    Learner hal(u"elli"_s);
    auto p = hal.provider();
    p->updateSeciliKelimeTurleri({u"NOUN"_s, u"VERB"_s, u"ADJ"_s, u"ADV"_s, u"ADP"_s, u"CCONJ"_s});
    p->updateSeciliKelimeSeviyeleri({u"A1"_s, u"A2"_s, u"B1"_s});
    p->updateCumlePreset(CumleTuruPreset::orta);
    p->updateAltSiksizMod(false);
    QStringList errors;
    // Unlike in the free session, a message of any kind is kept here, and one is enough to fail
    // the test.
    QObject::connect(hal.app->messenger(), &Messenger::shown, [&](const QString &text, Messenger::Kind) { errors << text; });
    auto view = questionView(hal, *p);
    view->start();
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(waitForQuestion(*view)) << i;
        const QString answer = view->correctAnswer();
        EXPECT_FALSE(answer.isEmpty());
        // Every blank is the asked word, and the asked word's forms hold the answer at full score.
        // A distractor may have no form of the blank's kind: picking it answers with its lemma.
        const QString lemma = view->word().value(u"AlmancaKelime"_s).toString();
        // Index 2 of a token is its lemma. A separable verb has two blanks, and both have to carry
        // the lemma of the asked word.
        for (int index : view->targetIndexes())
            EXPECT_EQ(view->tokens().at(index).toArray().at(2).toString(), lemma);
        const QList<SubAnswerOption> own = view->subOptions().value(lemma);
        // The comparison ignores case, so a capital at the start of a sentence does not matter.
        // The matching form must also carry the full score of 10, or the right answer could not
        // earn it.
        EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](const SubAnswerOption &s) {
            return s.surface.compare(answer, Qt::CaseInsensitive) == 0 && s.score == 10;
        })) << lemma.toStdString() << ": " << answer.toStdString();
        const qint64 before = view->sentenceId();
        // Asks for the next question without answering this one. No result is shown in between, so
        // the wait at the top of the loop needs only the new tokens.
        await(view->soruGetir(0));
        Q_UNUSED(before)
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Also asks the database: no sentence was recorded as faulty for this learner, even if no
    // message was shown.
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from hatali_cumleler where user_id = '%1'"_s.arg(hal.userId)), u"0"_s);
}

namespace {

/** A word source that serves one given word, its row changed by \a adjust first. */
std::unique_ptr<QuestionViewWidgetState> questionFor(Learner &l, KelimeOgrenmeV2Provider &p, const QString &lemma,
                                                     const std::function<void(QJsonObject &)> &adjust = {})
{
    const QString id = backend_test::adminValue(u"select id from \"AlmancaKelimelerTablo\" where \"AlmancaKelime\" = '%1'"_s.arg(lemma));
    // The row comes from the backend function and not from a hand-made object, so it has the
    // fields, such as STALL, from which a question is built.
    const QJsonValue rows = await(l.client->rpc(u"kelimelistesi_kelime_getir"_s, {{u"p_kelime_idleri"_s, QJsonArray{id.toInt()}}}));
    QJsonObject row = rows.toArray().first().toObject();
    if (adjust)
        adjust(row);
    auto *kaynak = new ListeKaynagi({{u"id"_s, 0}}, KelimeListesiService(l.client.get()), l.userId);
    // With a single row the window is one word, and an empty bucket falls back to any word. The
    // given word therefore comes whatever the source rolls, and no scripted numbers are needed.
    kaynak->_setCache({row});
    p.setKelimeKaynagi(kaynak);
    auto view = questionView(l, p);
    // The source must be set before this call, because starting loads the first question.
    view->start();
    return view;
}

} // namespace

TEST(VocabularyQuestions, ASeparableVerbIsBlankedInBothPlaces)
{
    REQUIRE_TEST_DATABASE();
    Learner ida(u"ayrilan"_s);
    auto p = ida.provider();
    p->updateSeciliKelimeSeviyeleri({u"A1"_s});
    p->updateSeciliKelimeTurleri({u"VERB"_s});
    p->updateCumlePreset(CumleTuruPreset::serbest);
    // Only the sentences in which the verb is separated (extras letter T); the others use the
    // infinitive after a modal verb, a single token.
    auto view = questionFor(ida, *p, u"aufstehen"_s, [](QJsonObject &row) {
        // The sentence index is JSON kept as text inside the row, so it is parsed here and turned
        // back into text below.
        const QJsonObject stall = QJsonDocument::fromJson(row.value(u"STALL"_s).toString().toUtf8()).object();
        QJsonObject separated;
        for (auto it = stall.begin(); it != stall.end(); ++it) {
            QJsonArray kept;
            for (const QJsonValue &entry : it.value().toArray()) {
                // The letters stand before the first bar of an entry. Only that part is searched,
                // so a T further on does not keep an entry.
                if (entry.toString().section(u'|', 0, 0).contains(u'T'))
                    kept << entry;
            }
            // A key that has lost all its entries is dropped instead of staying with an empty
            // array.
            if (!kept.isEmpty())
                separated.insert(it.key(), kept);
        }
        // A failure here leaves only the callback: the row keeps its full index, and the test goes
        // on but is marked as failed.
        ASSERT_FALSE(separated.isEmpty());
        row.insert(u"STALL"_s, QString::fromUtf8(QJsonDocument(separated).toJson(QJsonDocument::Compact)));
    });
    ASSERT_TRUE(waitForQuestion(*view));
    // One blank is the verb form, the other its separated prefix. The prefix is the later one, and
    // the expected answer joins the two with a space.
    ASSERT_EQ(view->targetIndexes().size(), 2) << view->correctAnswer().toStdString();
    const QJsonArray tokens = view->tokens();
    EXPECT_EQ(tokens.at(view->targetIndexes().last()).toArray().at(0).toString(), u"auf"_s);
    EXPECT_TRUE(view->correctAnswer().endsWith(u" auf"_s)) << view->correctAnswer().toStdString();
    // Each blank is spoken as its own placeholder, so two blanks give two.
    EXPECT_EQ(view->speechText().count(u"Bla Bla "_s), 2);
    // A space before a full stop is accepted only where the placeholder itself puts it there.
    EXPECT_FALSE(view->speechText().contains(u" ."_s) && !view->speechText().contains(u"Bla Bla ."_s));
}

TEST(VocabularyQuestions, AWrittenAnswerWithATypoScoresBySimilarity)
{
    REQUIRE_TEST_DATABASE();
    Learner jan(u"yazili"_s);
    auto p = jan.provider();
    p->updateSeciliKelimeSeviyeleri({u"A1"_s});
    p->updateSeciliKelimeTurleri({u"NOUN"_s});
    p->updateCevaplamaCoktanSecme(false);
    auto view = questionFor(jan, *p, u"Supermarkt"_s);
    ASSERT_TRUE(waitForQuestion(*view));
    const QString correct = view->correctAnswer();
    QString typo = correct;
    // Replaces the last letter but one by x, or by y if it is an x already, so the word keeps its
    // length and is certain to differ. Supermarkt becomes Supermarxt.
    typo[typo.size() - 2] = typo.at(typo.size() - 2) == u'x' ? u'y' : u'x';
    // The expected score is computed by the evaluator, so the test checks that the view hands over
    // the right texts. The limits of 7 and 9 keep the typo between wrong and perfect, which is why
    // it is counted as a near answer below.
    const int expected = AnswerEvaluator::evaluateWrittenAnswer(typo, correct);
    ASSERT_GE(expected, 7);
    ASSERT_LE(expected, 9);
    // A blank answer does nothing.
    view->setAnswerText(u"   "_s);
    await(view->_yazarakCevapla());
    EXPECT_FALSE(view->hasResult());
    // The blanks around the word must not cost points: the history below holds the trimmed text.
    view->setAnswerText(u"  "_s + typo + u" "_s);
    await(view->_yazarakCevapla());
    ASSERT_FALSE(p->cevapGecmisi().isEmpty());
    EXPECT_EQ(p->cevapGecmisi().first().score, expected);
    EXPECT_EQ(p->cevapGecmisi().first().userAnswer, typo);
    EXPECT_EQ(p->oturumYakin(), 1);
}

TEST(VocabularyQuestions, TheEffectsOfAnAnswerComeInOrder)
{
    REQUIRE_TEST_DATABASE();
    Learner kim(u"sira"_s);
    auto p = kim.provider();
    p->updateSeciliMod(CalismaModu::rehberli);
    // Guided mode and a session set up from outside bring in the stage check and the daily tour,
    // so that each step of the order below has something to do. The 3 fits the arguments set on
    // the view: 5 questions with 2 solved.
    ASSERT_TRUE(await(p->hariciOturumKur(3)));
    auto view = questionView(kim, *p);
    view->setGunlukArgs(QVariant::fromValue(GunlukCalismaArgs{5, 2}));
    view->start();
    ASSERT_TRUE(waitForQuestion(*view));
    EXPECT_TRUE(p->asamaYuklu());
    await(view->_anaCevapSecildi(QJsonObject::fromVariantMap(correctOption(*view))));
    // The sheet comes last, after the word and day figures are written and the stage and progress
    // are brought up to date, so it opens on finished figures.
    EXPECT_EQ(view->etkiGunlugu(), (QStringList{u"sound"_s, u"history"_s, u"dailyTour"_s, u"wordStats"_s,
                                                u"dailyStats"_s, u"stageCheck"_s, u"progress"_s, u"sheet"_s}));
    EXPECT_EQ(statAnswers(kim.userId), 1);
    EXPECT_EQ(p->sonKontrolSoruNo(), 1);
}

TEST(VocabularyQuestions, LeavingWhileAnAnswerIsBeingWrittenIsSafeAndTheWritesFinish)
{
    REQUIRE_TEST_DATABASE();
    Learner lou(u"ayrilis"_s);
    auto p = lou.provider();
    p->updateSeciliMod(CalismaModu::rehberli); // the guided stage check after the writes as well
    auto view = questionView(lou, *p);
    view->start();
    ASSERT_TRUE(waitForQuestion(*view));
    // The answer starts its writes; the view is gone before the first one has returned.
    QPointer<QuestionViewWidgetState> guard(view.get());
    // This variant starts the answer and returns without waiting. The result is already set when
    // it comes back, while the writes are still under way.
    view->anaCevapSecildi(correctOption(*view));
    ASSERT_TRUE(view->hasResult());
    view.reset();
    // The guard turns null when the object is destroyed, so this proves that nothing else kept the
    // view alive.
    ASSERT_FALSE(guard);
    // The event loop runs the rest of the answer without its view: the word's row, the day's
    // activity and the holder's progress are all written, and nothing touches the freed view.
    ASSERT_TRUE(waitUntil([&] { return statAnswers(lou.userId) == 1; }, 10000));
    ASSERT_TRUE(waitUntil(
        [&] {
            return backend_test::adminValue(
                       u"select coalesce(sum(calisma_sayi), 0) from user_daily_activity where user_id = '%1'"_s.arg(
                           lou.userId))
                       .toInt()
                == 1;
        },
        10000));
    ASSERT_TRUE(waitUntil([&] { return p->sonKontrolSoruNo() == 1; }, 10000)) << "the guided stage was checked";
    // Gives what is left of the answer time to run. A late step that still used the view would
    // show up here, before the final count.
    QTest::qWait(200);
    EXPECT_EQ(p->oturumSoruSayisi(), 1);
}

/** The daily tour as an exercise reports to it: every solved count it is told, by route. */
class ToldTour : public GunlukCalismaProvider
{
public:
    // Takes the place of the real write, so the reported counts can be compared directly and
    // nothing is stored for the tour.
    void cevapYaz(const QString &rota, int sayi) override { told.append({rota, sayi}); }
    QList<std::pair<QString, int>> told;
};

TEST(VocabularyQuestions, ADailyTourVisitCountsItsAnswersFromZero)
{
    REQUIRE_TEST_DATABASE();
    Learner lea(u"tursifir"_s);
    // Stays null until the application state builds the holder on its first use. It has to be
    // registered before the view reports to it, and the test checks the pointer before reading
    // through it.
    ToldTour *tour = nullptr;
    lea.app->registerHolder<GunlukCalismaProvider>([&tour](AppState &) -> GunlukCalismaProvider * {
        return tour = new ToldTour;
    });
    auto p = lea.provider();
    p->updateSeciliKelimeSeviyeleri({u"A1"_s});
    p->updateSeciliKelimeTurleri({u"NOUN"_s});
    // An earlier session of the app-wide holder left two answers in its counters.
    p->addAnswer(V2AnswerHistoryItem{});
    p->addAnswer(V2AnswerHistoryItem{});
    ASSERT_EQ(p->oturumSoruSayisi(), 2);

    // The tour opens the exercise with 2 of the step's 5 questions solved: this visit asks 3.
    const GunlukCalismaArgs args{5, 2};
    // Setting up the visit has to clear the two old answers. If they stayed, the tour would be
    // told 2 + 2 + 1 = 5, and the step would look finished after one answer.
    ASSERT_TRUE(await(p->hariciOturumKur(args.kalanHedef())));
    EXPECT_EQ(p->oturumSoruSayisi(), 0);
    auto view = questionView(lea, *p);
    view->setGunlukArgs(QVariant::fromValue(args));
    view->start();
    ASSERT_TRUE(waitForQuestion(*view));
    await(view->_anaCevapSecildi(QJsonObject::fromVariantMap(correctOption(*view))));
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(tour->told, (QList<std::pair<QString, int>>{{u"/cumlede_kelime_calisma"_s, 3}}))
        << "the step's count is the tour's 2 plus this visit's one answer";
    EXPECT_EQ(p->oturumSoruSayisi(), 1);
    EXPECT_TRUE(p->hariciOturum()) << "two of the visit's three questions are still to come";
}

TEST(VocabularyQuestions, AGuestRecordsHistoryButNothingOnTheServer)
{
    REQUIRE_TEST_DATABASE();
    Learner guest(u"misafir"_s, /*guest=*/true);
    auto p = guest.provider();
    // The guest session is opened before the view starts, since the first question already belongs
    // to it.
    p->misafirOturumuBaslat();
    auto view = questionView(guest, *p);
    view->start();
    ASSERT_TRUE(waitForQuestion(*view));
    await(view->_anaCevapSecildi(QJsonObject::fromVariantMap(correctOption(*view))));
    EXPECT_EQ(p->oturumSoruSayisi(), 1);
    // The session counts the answer, but the figure of answered words stays at 0 because it
    // belongs to stored progress, which a guest does not get.
    EXPECT_EQ(p->cevaplananSayisi(), 0);
    // The strip shows the guest's place in a session of 30 questions.
    EXPECT_EQ(view->sessionStrip().value(u"label"_s).toString(), u"1/30"_s);
    EXPECT_EQ(statAnswers(guest.userId), 0);
}
