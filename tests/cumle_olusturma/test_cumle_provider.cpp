// The sentence-building state holder on the local test backend: scores and statistics of a member,
// the guest pool with its daily allowance kept by the server, guided stages, external sessions,
// the level counts and the stored settings.

#include "question_test_support.h"

#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "platform/backend/backend_error.h"
#include "platform/prefs/preference_store.h"

#include <QHash>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

// toInt yields 0 for text that is not a number, so an empty result and a stored zero look alike
// here. Checks that expect 0 therefore query count(*) or a coalesced sum, which give a real number
// even without matching rows.
int adminInt(const QString &sql)
{
    return backend_test::adminValue(sql).toInt();
}

QStringList tokenMetinleri(const QList<KelimeToken> &list)
{
    QStringList out;
    for (const KelimeToken &t : list)
        out << t.metin;
    return out;
}

// The three orders yerlestir can place, named after their score: the solution earns 10, the
// solution with its last two words exchanged earns 5, and the solution with its first word moved
// to the end earns 0.
enum class Sira { dogru, yarim, ters };

// Gives each test its own temporary directory and preference store, so no stored setting leaks
// from one test into the next. Holders made within one test share that store, which lets a second
// holder stand for a restart of the app. They use the store and the client through plain pointers,
// so both must outlive them.
class CumleProvider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
    }

    // Waits for the preferences before handing the holder out; otherwise a test could change a
    // setting while the stored ones are still being loaded.
    std::unique_ptr<CumleOlusturmaProvider> provider(BackendClient *client)
    {
        auto p = std::make_unique<CumleOlusturmaProvider>(nullptr, client, store.get());
        await(p->initPreferences());
        return p;
    }

    /** Places the bank's words in the given order of the solution and checks the answer. */
    static void yerlestir(CumleOlusturmaProvider &p, Sira sira)
    {
        // A fatal assertion in this helper returns only from the helper. The calling test runs on,
        // so further failures reported after this one may merely follow from it.
        ASSERT_TRUE(p.soru().has_value());
        QList<KelimeToken> hedef = p.soru()->karistirilabilirKelimeler();
        if (sira == Sira::yarim) {
            // With four words the exchange leaves two of four in place, which is the half needed
            // for 5 points. With three words only one of three would remain and the score would
            // drop to 0.
            ASSERT_GE(hedef.size(), 4);
            hedef.swapItemsAt(hedef.size() - 1, hedef.size() - 2);
        } else if (sira == Sira::ters) {
            // Moving the first word to the end shifts every other word one place forward: "Ich
            // lese gern" becomes "lese gern Ich". No position matches unless neighbouring words
            // are equal.
            hedef.append(hedef.takeFirst());
        }
        for (const KelimeToken &t : hedef)
            p.kelimeEkle(t);
        // cevapKontrol does nothing while a word is still in the bank, so a leftover would
        // otherwise surface only as a missing answer.
        ASSERT_TRUE(p.kelimeBankasi().isEmpty());
        await(p.cevapKontrol());
        ASSERT_TRUE(p.cevaplandi());
    }

    // Declared before the store, so it is destroyed after it and the directory exists for as long
    // as the store does.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
};

// The day is taken in UTC, so the allowance row a test inserts does not depend on the time zone of
// the machine running it.
QString gun()
{
    return QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
}

TEST_F(CumleProvider, MemberScoresStatisticsAndHistory)
{
    const question_test::Session alice = question_test::member(u"co-member"_s);
    auto p = provider(alice.client.get());
    p->setTohum(11);
    // This call toggles a level. A new holder starts with none selected, so one call selects
    // exactly B1.
    p->seciliSeviyeDegistir(u"B1"_s);
    p->zorlukDegistir(u"orta"_s);
    await(p->oturumuBaslat());
    ASSERT_TRUE(p->soru().has_value());
    EXPECT_FALSE(p->misafir());
    EXPECT_EQ(p->soru()->duzey, u"B1"_s);
    EXPECT_FALSE(p->ddCeviri().isEmpty()) << "the sentence's translation in the content language";
    EXPECT_NE(tokenMetinleri(p->kelimeBankasi()), tokenMetinleri(p->soru()->karistirilabilirKelimeler()));

    // a word still in the bank: nothing is checked
    p->kelimeEkle(p->kelimeBankasi().first());
    await(p->cevapKontrol());
    EXPECT_FALSE(p->cevaplandi());
    // The word has to go back first: yerlestir adds all movable words itself and expects to start
    // from a full bank.
    p->kelimeCikar(0);
    EXPECT_TRUE(p->kullaniciKelimeleri().isEmpty());

    yerlestir(*p, Sira::dogru);
    EXPECT_EQ(p->sonPuan(), 10);
    EXPECT_EQ(p->sonBonus(), 0) << "the first answer of a level earns no bonus";
    const QString ilk = p->soru()->almancaCumle;
    p->kelimeCikar(0);
    EXPECT_FALSE(p->kullaniciKelimeleri().isEmpty()) << "an answered order stays";

    await(p->sonrakiSoru());
    yerlestir(*p, Sira::yarim);
    EXPECT_EQ(p->sonPuan(), 5);
    await(p->sonrakiSoru());
    yerlestir(*p, Sira::ters);
    EXPECT_EQ(p->sonPuan(), 0);
    await(p->sonrakiSoru());
    // The three earlier answers gave 10, 5 and 0, a mean of 5. That is below 10, so this right
    // answer earns the extra point the first one could not.
    yerlestir(*p, Sira::dogru);
    EXPECT_EQ(p->sonBonus(), 1) << "a right answer on a level with a mean below 10";

    EXPECT_EQ(p->cevaplanan(), 4);
    EXPECT_EQ(p->dogruSayisi(), 2);
    // An answer counts as right only with the full 10 points. The half-right order with its 5
    // points is therefore one of the two wrong ones, next to the order that scored 0.
    EXPECT_EQ(p->yanlisSayisi(), 2);
    ASSERT_EQ(p->sonCevaplar().size(), 4);
    // The scores were 10, 5, 0, 10 in turn, so both ends of the history hold a 10.
    EXPECT_EQ(p->sonCevaplar().last().score, 10);
    EXPECT_EQ(p->sonCevaplar().first().score, 10);
    EXPECT_EQ(p->sonCidler().size(), 4);

    // The common tail of the queries below, limited to this member and level; each check puts its
    // own column in front.
    const QString row = u"from user_stat_cumle where user_id = '%1' and seviye = 'B1'"_s.arg(alice.userId);
    EXPECT_EQ(adminInt(u"select soru_toplam "_s + row), 4);
    EXPECT_EQ(adminInt(u"select soru_dogru "_s + row), 2);
    EXPECT_EQ(adminInt(u"select soru_yanlis "_s + row), 2);
    EXPECT_EQ(adminInt(u"select soru_toplam_puan "_s + row), 26) << "10 + 5 + 0 + 10 and one bonus point";
    EXPECT_EQ(backend_test::adminValue(u"select mod "_s + row), u"tam"_s);
    // The sum is coalesced so that a member without activity would read as 0 instead of null. 10 +
    // 5 + 0 + 10 gives 25, one less than the level total above.
    EXPECT_EQ(adminInt(u"select coalesce(sum(toplam_puan), 0) from user_daily_activity where user_id = '%1' and kelime_tur = 'cumle'"_s
                           .arg(alice.userId)),
              25)
        << "the daily activity never holds the bonus";
    EXPECT_EQ(adminInt(u"select count(*) from user_stat_cumle_struktur where user_id = '%1'"_s.arg(alice.userId)), 0)
        << "free answers write no structure statistics";
    Q_UNUSED(ilk);
}

TEST_F(CumleProvider, MemberExclusionWindowHoldsTheLastTwenty)
{
    const question_test::Session alice = question_test::member(u"co-window"_s);
    auto p = provider(alice.client.get());
    p->seciliSeviyeDegistir(u"A1"_s);
    await(p->oturumuBaslat());
    QList<qint64> gosterilen{p->soru()->id};
    // One sentence from the start and 21 more make 22 shown ids. Dropping the first two leaves the
    // 20 that the window must hold.
    for (int i = 0; i < 21; ++i) {
        await(p->sonrakiSoru());
        gosterilen << p->soru()->id;
    }
    EXPECT_EQ(p->sonCidler(), gosterilen.mid(2)) << "the last 20 ids, oldest first";
    // Each of the last 21 draws was made while all twenty before it were excluded, so none
    // of them repeats; the very first sentence had left the window before the last draw and
    // may come back.
    const QList<qint64> sonYirmiBir = gosterilen.mid(1);
    EXPECT_EQ(QSet<qint64>(sonYirmiBir.cbegin(), sonYirmiBir.cend()).size(), sonYirmiBir.size())
        << "recent sentences are not drawn again while others remain";
}

TEST_F(CumleProvider, GuestAllowanceIsCountedOnTheServer)
{
    const question_test::Session guest = question_test::guest();
    // The guest has used all but one sentence of the day.
    backend_test::adminExec(u"insert into ic.misafir_cumle_hakki (user_id, gun, sayi) values ('%1', '%2', 29)"_s.arg(
        guest.userId, gun()));
    auto p = provider(guest.client.get());
    // The guest start sets the level and the difficulty by itself, and must come before
    // oturumuBaslat(true), which draws the first sentence with them.
    p->misafirOturumuBaslat();
    EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"A1"_s});
    EXPECT_EQ(p->zorluk(), u"kolay"_s);
    await(p->oturumuBaslat(true));
    ASSERT_TRUE(p->soru().has_value());
    EXPECT_EQ(p->soru()->duzey, u"A1"_s);
    EXPECT_EQ(p->misafirGorulenIdler(), QList<qint64>{p->soru()->id});
    yerlestir(*p, Sira::dogru);
    EXPECT_EQ(p->sonPuan(), 10);
    // The first sentence raised the count from 29 to 30, so this draw is the one the server
    // refuses. The loading flag must be cleared on that path too, or the screen would wait
    // forever.
    await(p->sonrakiSoru());
    EXPECT_TRUE(p->misafirLimitDoldu());
    EXPECT_FALSE(p->yukleniyor());

    // A new start of the app (a new holder, an empty list of shown ids) is refused all the same.
    auto yeniden = provider(guest.client.get());
    yeniden->misafirOturumuBaslat();
    await(yeniden->oturumuBaslat(true));
    EXPECT_TRUE(yeniden->misafirLimitDoldu());
    EXPECT_FALSE(yeniden->soru().has_value());

    // Nothing of the guest is written, and the member pool is closed to guests.
    EXPECT_EQ(adminInt(u"select count(*) from user_stat_cumle where user_id = '%1'"_s.arg(guest.userId)), 0);
    EXPECT_EQ(adminInt(u"select count(*) from user_daily_activity where user_id = '%1'"_s.arg(guest.userId)), 0);
    // Calls the server directly, past the holder, to show that the refusal does not depend on the
    // client knowing it is a guest.
    EXPECT_THROW(await(guest.client->rpc(u"get_cumle_pool"_s, QJsonObject{{u"p_duzeyler"_s, QJsonArray{u"A1"_s}}})),
                 BackendError);
    EXPECT_THROW(await(guest.client->rpc(u"cumle_stat_yaz"_s, QJsonObject{{u"p_seviye"_s, u"A1"_s}, {u"p_puan"_s, 10}})),
                 BackendError);
    // Two draws were refused after the count reached 30. It still reads 30, so a refused request
    // uses up nothing.
    EXPECT_EQ(adminInt(u"select sayi from ic.misafir_cumle_hakki where user_id = '%1'"_s.arg(guest.userId)), 30);
}

TEST_F(CumleProvider, GuestFromTheDailyTourStaysAGuest)
{
    const question_test::Session guest = question_test::guest();
    auto p = provider(guest.client.get());
    // The guest picks A2 and the session is started without the guest flag, yet the sentence must
    // come from A1. The holder has to recognise the guest by itself, and the choice of A2 returns
    // once the external session is closed.
    p->seciliSeviyeDegistir(u"A2"_s);
    ASSERT_TRUE(await(p->hariciOturumKur(3)));
    await(p->oturumuBaslat());
    ASSERT_TRUE(p->soru().has_value());
    EXPECT_TRUE(p->misafir());
    EXPECT_EQ(p->soru()->duzey, u"A1"_s) << "the guest pool";
    yerlestir(*p, Sira::dogru);
    // No allowance row was inserted beforehand, so the 1 comes from the single sentence drawn
    // here.
    EXPECT_EQ(adminInt(u"select sayi from ic.misafir_cumle_hakki where user_id = '%1'"_s.arg(guest.userId)), 1);
    EXPECT_EQ(adminInt(u"select count(*) from user_daily_activity where user_id = '%1'"_s.arg(guest.userId)), 0);
    p->hariciOturumuKapat();
    EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"A2"_s});
}

TEST_F(CumleProvider, GuidedStagePassesAtTheTenthAnswer)
{
    const question_test::Session alice = question_test::member(u"co-guided"_s);
    // Stage 1 asks statements: the learner already masters them.
    backend_test::adminExec(
        u"insert into user_stat_cumle_struktur (user_id, struktur, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort) values ('%1', 'AS', 20, 20, 200, 10)"_s
            .arg(alice.userId));
    auto p = provider(alice.client.get());
    // The mode is set before the stage is loaded; loading then replaces level and difficulty with
    // those of the stage.
    p->updateSeciliMod(u"rehberli"_s);
    ASSERT_TRUE(await(p->modCAsamaYukle()));
    EXPECT_EQ(p->aktifAsama(), 1);
    EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"A1"_s});
    EXPECT_EQ(p->zorluk(), u"kolay"_s);
    await(p->oturumuBaslat());
    // Each pass answers a question and fetches the next, so after nine passes the tenth question
    // is already there and is answered below without another draw.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(p->soru().has_value());
        EXPECT_EQ(p->soru()->struktur, u"AS"_s);
        yerlestir(*p, Sira::dogru);
        await(p->sonrakiSoru());
    }
    EXPECT_EQ(p->modCSayac(), 9);
    EXPECT_EQ(p->aktifAsama(), 1);
    // The tenth answer itself completes the stage: the counter returns to 0 and stage 2 is loaded
    // without a call to sonrakiSoru.
    yerlestir(*p, Sira::dogru);
    EXPECT_EQ(p->modCSayac(), 0);
    EXPECT_EQ(p->aktifAsama(), 2);
    EXPECT_EQ(p->modCAsama()->asamaId, 2);
    EXPECT_EQ(adminInt(u"select count(*) from user_cumle_asama_gecis where user_id = '%1' and asama_id = 1"_s.arg(
                  alice.userId)),
              1);
    // The 20 answers inserted at the start plus the 10 given here make 30.
    EXPECT_EQ(adminInt(u"select soru_toplam from user_stat_cumle_struktur where user_id = '%1' and struktur = 'AS'"_s.arg(
                  alice.userId)),
              30)
        << "guided answers count per structure";
    // The new stage number reaches the store without the test awaiting the write, so the value is
    // polled.
    EXPECT_TRUE(waitUntil([&] { return store->getInt(u"cumle_olusturma_modc_aktif_asama"_s) == 2; }));
}

TEST_F(CumleProvider, ExternalSessionUsesTheStageAndRestores)
{
    const question_test::Session alice = question_test::member(u"co-external"_s);
    auto p = provider(alice.client.get());
    p->seciliSeviyeDegistir(u"B1"_s);
    p->zorlukDegistir(u"zor"_s);
    // There is no stage 42. The call must answer false and leave no external session open, so the
    // learner's own settings stay in force.
    EXPECT_FALSE(await(p->hariciOturumKur(5, 42)));
    EXPECT_FALSE(p->hariciOturum());
    ASSERT_TRUE(await(p->hariciOturumKur(2, 5)));
    // The spy is attached before the first answer, since it records only signals sent after its
    // creation.
    QSignalSpy rapor(p.get(), &CumleOlusturmaProvider::hariciCevap);
    EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"A2"_s});
    EXPECT_EQ(p->zorluk(), u"orta"_s) << "4 to 8 words";
    EXPECT_EQ(p->calismaModu(), u"rehberli"_s);
    EXPECT_EQ(p->hedefSoruSayisi(), 2);
    await(p->oturumuBaslat());
    ASSERT_TRUE(p->soru().has_value());
    yerlestir(*p, Sira::dogru);
    await(p->sonrakiSoru());
    // The second answer is wrong on purpose: the target counts answers given, not right ones.
    yerlestir(*p, Sira::ters);
    EXPECT_EQ(p->modCSayac(), 0) << "an external session does not count towards the learner's stage";
    // The target is reported on the last answer itself, not on a move to the next question.
    ASSERT_EQ(rapor.size(), 2);
    // The arguments are the number of answers so far and whether the target of 2 is reached: 1
    // with false, then 2 with true.
    EXPECT_EQ(rapor.at(0), (QVariantList{1, false}));
    EXPECT_EQ(rapor.at(1), (QVariantList{2, true}));
    // A setting changed meanwhile is stored with the learner's own mode, not the step's.
    p->updateGorunumTuru(u"quizGame"_s);
    // updateGorunumTuru returns before the profile is written, so the database is polled. The mode
    // can be read directly afterwards, because the wait shows that the settings have arrived.
    EXPECT_TRUE(waitUntil([&] {
        return backend_test::adminValue(
                   u"select preferences -> 'cumle_olusturma' ->> 'gorunumTuru' from kullanici_profilleri where id = '%1'"_s
                       .arg(alice.userId))
            == u"quizGame"_s;
    }));
    EXPECT_EQ(backend_test::adminValue(
                  u"select preferences -> 'cumle_olusturma' ->> 'calismaModu' from kullanici_profilleri where id = '%1'"_s.arg(
                      alice.userId)),
              u"serbest"_s);
    p->hariciOturumuKapat();
    EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"B1"_s});
    EXPECT_EQ(p->zorluk(), u"zor"_s);
    EXPECT_EQ(p->calismaModu(), u"serbest"_s);
    // The learner was in "serbest" and had no guided stage, so the stage the external session
    // brought along must be gone again.
    EXPECT_EQ(p->aktifAsama(), std::nullopt);
    EXPECT_EQ(store->getString(u"cumle_olusturma_calisma_modu"_s), std::nullopt) << "the mode is not stored";
}

TEST_F(CumleProvider, AStepOrExamSectionDrawsTheSentencesOfItsStage)
{
    const question_test::Session alice = question_test::member(u"co-step-stage"_s);
    auto p = provider(alice.client.get());
    // The learner works on guided stage 1 (short statements of A1): a step's stage replaces it.
    p->updateSeciliMod(u"rehberli"_s);
    ASSERT_TRUE(await(p->modCAsamaYukle()));
    ASSERT_EQ(p->aktifAsama(), 1);

    // Stage 3 asks questions only (no statement can pass), 6 adds subordinate clauses, 9 relative clauses.
    for (const int asamaId : {3, 6, 9}) {
        SCOPED_TRACE(asamaId);
        // The expected level, structures and word bounds are read from the stage table, so the
        // test follows the seeded stages instead of repeating them.
        const QString asama = u"from cumle_asamalari where asama_id = %1"_s.arg(asamaId);
        const QString seviye = backend_test::adminValue(u"select seviye "_s + asama);
        // Splitting an empty string would give a list with one empty entry. Skipping empty parts
        // turns a stage without structures into an empty list, which the assertion below catches.
        const QStringList strukturler = backend_test::adminValue(u"select array_to_string(strukturler, ',') "_s + asama)
                                            .split(u',', Qt::SkipEmptyParts);
        const int enAz = adminInt(u"select kelime_sayisi_min "_s + asama);
        const int enCok = adminInt(u"select kelime_sayisi_max "_s + asama);
        ASSERT_FALSE(strukturler.isEmpty());

        // The target of 15 is higher than the 12 questions drawn, and none of them is answered, so
        // the session does not reach its end inside the loop.
        ASSERT_TRUE(await(p->hariciOturumKur(15, asamaId)));
        await(p->oturumuBaslat());
        for (int i = 0; i < 12; ++i) {
            ASSERT_TRUE(p->soru().has_value()) << "question " << i;
            // A reference into the holder's current question. It is valid only until sonrakiSoru
            // replaces that question at the end of the pass.
            const CumleSorusu &soru = *p->soru();
            EXPECT_EQ(soru.duzey, seviye);
            EXPECT_TRUE(strukturler.contains(soru.struktur)) << soru.struktur.toStdString();
            const int kelime = adminInt(u"select kelime_sayisi from \"AlmancaCumlelerTablo\" where id = %1"_s.arg(soru.id));
            EXPECT_GE(kelime, enAz);
            EXPECT_LE(kelime, enCok);
            await(p->sonrakiSoru());
        }
        // Closed in each pass, so the next stage is set up from the learner's own settings and not
        // on top of the previous external session.
        p->hariciOturumuKapat();
    }
    // The learner's own stage is back in force.
    EXPECT_EQ(p->calismaModu(), u"rehberli"_s);
    await(p->sonrakiSoru());
    ASSERT_TRUE(p->soru().has_value());
    EXPECT_EQ(p->soru()->struktur, u"AS"_s);
}

TEST_F(CumleProvider, TheSubordinateClauseStepAsksThePoolWithItsStagesFilters)
{
    // What the pool is asked for the step "Sätze bauen: Nebensätze" (stage 6), on a stand-in that
    // knows the seeded stages and records the pool's parameters.
    const question_test::Session alice = question_test::member(u"co-step-filter"_s);
    QHash<int, QJsonArray> asamalar;
    for (const int id : {1, 6})
        asamalar.insert(id, question_test::rows(alice, u"cumle_modc_asama_getir"_s, QJsonObject{{u"p_asama_id"_s, id}}));
    question_test::Recorder kayit;
    kayit.server().setHandler([asamalar](const testing_support::RecordedRequest &request) {
        if (request.path.endsWith(u"cumle_modc_asama_getir"_s)) {
            const int id = QJsonDocument::fromJson(request.body).object().value(u"p_asama_id"_s).toInt();
            return testing_support::CannedResponse::json(200, QJsonDocument(asamalar.value(id)).toJson());
        }
        // The pool request also gets this empty list, so no sentence is ever offered. That is
        // enough here, since only the parameters sent are examined.
        return testing_support::CannedResponse::json(200, QByteArray("[]"));
    });
    auto p = provider(kayit.client());
    p->updateSeciliMod(u"rehberli"_s);
    ASSERT_TRUE(await(p->modCAsamaYukle()));
    ASSERT_TRUE(await(p->hariciOturumKur(15, 6)));
    await(p->oturumuBaslat());

    QJsonObject havuz;
    // The loop runs through all recorded requests and keeps the last pool request. If none was
    // made, the object stays empty and the assertion after it stops the test.
    for (const testing_support::RecordedRequest &request : kayit.server().requests()) {
        if (request.path.endsWith(u"get_cumle_pool"_s))
            havuz = QJsonDocument::fromJson(request.body).object();
    }
    ASSERT_FALSE(havuz.isEmpty());
    const QJsonObject asama = asamalar.value(6).first().toObject();
    EXPECT_EQ(havuz.value(u"p_duzeyler"_s), (QJsonArray{u"A2"_s}));
    EXPECT_EQ(havuz.value(u"p_strukturler"_s), asama.value(u"strukturler"_s));
    EXPECT_TRUE(havuz.value(u"p_strukturler"_s).toArray().contains(u"NS"_s)) << "subordinate clauses may be drawn";
    EXPECT_EQ(havuz.value(u"p_kelime_min"_s), asama.value(u"kelime_sayisi_min"_s));
    EXPECT_EQ(havuz.value(u"p_kelime_max"_s), asama.value(u"kelime_sayisi_max"_s));
    EXPECT_FALSE(havuz.value(u"p_yapilar_blacklist"_s).toArray().contains(u"nebensatz"_s));
}

TEST_F(CumleProvider, LevelCountsComeFromTheServer)
{
    const question_test::Session alice = question_test::member(u"co-counts"_s);
    auto p = provider(alice.client.get());
    p->seciliSeviyeDegistir(u"A1"_s);
    // A level is already selected, so the 0 comes from the counts not being loaded and not from an
    // empty selection.
    EXPECT_EQ(p->getCumleSayisi(), 0) << "until the counts are loaded";
    await(p->loadCumleSayilari());
    ASSERT_TRUE(p->cumleSayilariYuklendi());
    const int a1 = adminInt(u"select count(*) from \"AlmancaCumlelerTablo\" where \"Duzey\" = 'A1'"_s);
    const int a2 = adminInt(u"select count(*) from \"AlmancaCumlelerTablo\" where \"Duzey\" = 'A2'"_s);
    EXPECT_GT(a1, 0);
    EXPECT_EQ(p->getCumleSayisi(), a1);
    p->seciliSeviyeDegistir(u"A2"_s);
    // The selection now holds both levels, so the result is their sum and not the count of the
    // level chosen last.
    EXPECT_EQ(p->getCumleSayisi(), a1 + a2);
    p->seciliSeviyeDegistir(u"A1"_s);
    EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"A2"_s}) << "a second toggle removes the level";
}

TEST_F(CumleProvider, SettingsFollowTheProfile)
{
    const question_test::Session alice = question_test::member(u"co-settings"_s);
    backend_test::adminExec(
        u"update kullanici_profilleri set preferences = '{\"cumle_olusturma\": {\"gorunumTuru\": \"quizGame\", \"calismaModu\": \"guided\", \"modC\": {\"aktifAsama\": 4}}}'::jsonb where id = '%1'"_s
            .arg(alice.userId));
    // The device gets a different value from the profile, so the check below can tell which source
    // was used. Both must be in place before the holder is created, as it reads them during its
    // start.
    await(store->setValue(u"cumle_olusturma_gorunum_turu"_s, u"immersion"_s));
    auto p = provider(alice.client.get());
    EXPECT_EQ(p->gorunumTuru(), u"quizGame"_s) << "the profile wins over the device";
    EXPECT_EQ(p->calismaModu(), u"serbest"_s) << "an unknown mode";
    // The unknown mode falls back to "serbest", but the stage number beside it is still taken
    // over.
    EXPECT_EQ(p->aktifAsama(), 4);
    // The profile's values are also copied to the device, replacing the "immersion" stored there.
    EXPECT_EQ(store->getString(u"cumle_olusturma_gorunum_turu"_s), u"quizGame"_s);
    EXPECT_EQ(store->getInt(u"cumle_olusturma_modc_aktif_asama"_s), 4);

    p->updateGorunumTuru(u"immersion"_s);
    EXPECT_TRUE(waitUntil([&] {
        return backend_test::adminValue(
                   u"select preferences -> 'cumle_olusturma' ->> 'gorunumTuru' from kullanici_profilleri where id = '%1'"_s
                       .arg(alice.userId))
            == u"immersion"_s;
    }));
    EXPECT_EQ(store->getString(u"cumle_olusturma_gorunum_turu"_s), u"immersion"_s);
    // Text size and automatic reading are changed in this holder only; the next one, on the same
    // profile and store, must start with the defaults again.
    p->updateYaziBoyutu(1.4);
    p->updateOtomatikSeslendirme(true);
    auto yeniden = provider(alice.client.get());
    EXPECT_EQ(yeniden->gorunumTuru(), u"immersion"_s);
    EXPECT_DOUBLE_EQ(yeniden->yaziBoyutu(), 1.0) << "run-only settings";
    EXPECT_FALSE(yeniden->otomatikSeslendirme());
}

} // namespace

TEST_F(CumleProvider, AnAcceptedOtherOrderScoresFullAndIsShown)
{
    // The seeded orders of "Ich stehe jeden Tag um sieben Uhr auf." as the server gives them; the
    // session runs on a stand-in that offers this sentence, so that its words can be placed.
    const question_test::Session alice = question_test::member(u"co-orders"_s);
    const QList<qint64> ids =
        question_test::ids(u"select string_agg(id::text, ',') from \"AlmancaCumlelerTablo\" "
                           "where \"AlmancaCumle\" = 'Ich stehe jeden Tag um sieben Uhr auf.'"_s);
    // Everything below builds on this one id, so a missing or repeated sentence stops the test
    // here.
    ASSERT_EQ(ids.size(), 1);
    const QJsonArray siralar = question_test::rows(alice, u"cumle_siralamalari_getir"_s, QJsonObject{{u"p_sid"_s, ids.first()}});
    QStringList metinleri;
    for (const QJsonValue &row : siralar)
        metinleri << row.toObject().value(u"cumle"_s).toString();
    // "Ich stehe um sieben Uhr jeden Tag auf." is reviewed and refused: the time of day does not
    // go before the frequency.
    EXPECT_EQ(metinleri, (QStringList{u"Jeden Tag stehe ich um sieben Uhr auf."_s, u"Um sieben Uhr stehe ich jeden Tag auf."_s}));

    const QString yapi = backend_test::adminValue(
        u"select \"CumleYapi\" from \"AlmancaCumlelerTablo\" where id = %1"_s.arg(ids.first()));
    const QJsonArray havuz{QJsonObject{{u"id"_s, ids.first()}, {u"Duzey"_s, u"A1"_s}, {u"struktur"_s, u"AS"_s},
                                       {u"CumleYapi"_s, yapi}}};
    question_test::Recorder kayit;
    kayit.server().setHandler([havuz, siralar](const testing_support::RecordedRequest &request) {
        if (request.path.endsWith(u"get_cumle_pool"_s))
            return testing_support::CannedResponse::json(200, QJsonDocument(havuz).toJson());
        if (request.path.endsWith(u"cumle_siralamalari_getir"_s))
            return testing_support::CannedResponse::json(200, QJsonDocument(siralar).toJson());
        return testing_support::CannedResponse::json(200, QByteArray("[]"));
    });
    auto p = provider(kayit.client());
    p->seciliSeviyeDegistir(u"A1"_s);
    await(p->oturumuBaslat());
    ASSERT_TRUE(p->soru().has_value());
    // The other accepted orders must be there together with the question, because the check of the
    // answer compares against them.
    ASSERT_EQ(p->soru()->digerSiralar.size(), 2);
    EXPECT_EQ(p->gosterilenCumle(), u"Ich stehe jeden Tag um sieben Uhr auf."_s) << "before the answer: the stored order";

    // The learner fronts the time: "jeden Tag stehe Ich um sieben Uhr auf".
    const QList<KelimeToken> kelimeler = p->soru()->karistirilabilirKelimeler();
    // Indices into the solved order Ich, stehe, jeden, Tag, um, sieben, Uhr, auf. Taking 2, 3, 1,
    // 0 first gives "jeden Tag stehe Ich" and leaves the last four words in place.
    for (const int i : {2, 3, 1, 0, 4, 5, 6, 7})
        p->kelimeEkle(kelimeler.at(i));
    await(p->cevapKontrol());
    ASSERT_TRUE(p->cevaplandi());
    // Against the stored order only four of eight words are in place, which would give 5. The 10
    // can come only from the accepted order, and it must match although "jeden" and "Ich" are
    // capitalised differently there.
    EXPECT_EQ(p->sonPuan(), 10);
    EXPECT_EQ(p->dogruSayisi(), 1);
    // After the answer the sentence shown is the accepted order that was matched, in its own
    // spelling, and the history entry carries the same text instead of the stored order.
    EXPECT_EQ(p->gosterilenCumle(), u"Jeden Tag stehe ich um sieben Uhr auf."_s);
    ASSERT_FALSE(p->sonCevaplar().isEmpty());
    EXPECT_EQ(p->sonCevaplar().first().correctAnswer.toString(), u"Jeden Tag stehe ich um sieben Uhr auf."_s);
}
