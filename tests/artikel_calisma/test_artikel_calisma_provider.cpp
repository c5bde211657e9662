// The article practice's state holder and answer service: the rules without a backend (suffix
// hints, selection reasons, running statistics, stages, the daily-tour session, word counts), then
// on the local test backend the stored counters, the selection and the profile copy of the settings.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "features/artikel_calisma/data/services/artikel_calisma_service.h"
#include "features/artikel_calisma/domain/entities/artikel_calisma_asama.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <vector>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace artikel_calisma;
using testing_support::await;

namespace {

// Googletest builds a fresh fixture for each test, so a test starts with an empty settings file in
// its own temporary directory. Holders take the store as a raw pointer, so they must go before the
// fixture does; as locals of the test body they do.
class ArtikelProviderTest : public ::testing::Test
{
protected:
    void SetUp() override { store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s)); }

    // Without a client the holder works on the local store alone; the backend tests pass a
    // signed-in one. The fixed seed makes random choices repeat from run to run. Call it again on
    // the same store to imitate a restart of the app.
    std::unique_ptr<ArtikelProvider> yeni(BackendClient *client = nullptr)
    {
        auto p = std::make_unique<ArtikelProvider>(nullptr, client, store.get());
        p->setRastgeleTohum(7);
        return p;
    }

    // Builds the part of a selected row that the answer rules read. A toplam of 0 marks a noun not
    // yet answered, and ort is its mean on the scale of 0 to 10 points, so 5.0 stands for half
    // right.
    static QJsonObject satir(qint64 id, int toplam, double ort)
    {
        return QJsonObject{{u"id"_s, id},          {u"AlmancaKelime"_s, u"Tisch"_s}, {u"KelimeArtikel"_s, u"der"_s},
                           {u"soru_art_toplam"_s, toplam}, {u"soru_art_ort"_s, ort}};
    }

    // Declared before the store, so it is destroyed after it: the directory with the settings file
    // is still there while the store shuts down.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
};

} // namespace

// An exception is a noun whose real article differs from the one its ending suggests. Junge ends
// in -e, which hints at Die, but it takes Der, so istisnaMi gives true.
TEST(ArtikelSonEk, HintsFollowTheTableOrder)
{
    struct Case
    {
        QString kelime;
        QString ek;
        QString artikel;
        QString gercek;
        bool istisna;
    };
    // Biologie ends in both -ie and -e and must report -ie, so the longer ending has to be tried
    // first. Ei and Ur get no hint at all, and a noun without a hint cannot be an exception.
    const QList<Case> cases{
        {u"Zeitung"_s, u"ung"_s, u"Die"_s, u"Die"_s, false},
        {u"Mädchen"_s, u"chen"_s, u"Das"_s, u"Das"_s, false},
        {u"Junge"_s, u"e"_s, u"Die"_s, u"Der"_s, true},
        {u"Tee"_s, u"e"_s, u"Die"_s, u"Der"_s, true},
        {u"Biologie"_s, u"ie"_s, u"Die"_s, u"Die"_s, false},
        {u"Eigentum"_s, u"tum"_s, u"Das"_s, u"Das"_s, false},
        {u"Ei"_s, {}, {}, u"Das"_s, false},
        {u"Ur"_s, {}, {}, u"Der"_s, false},
    };
    for (const Case &c : cases) {
        const std::optional<SonEkIpucu> ipucu = sonEkBul(c.kelime);
        // An empty ending in the table marks a noun that must give no hint.
        if (c.ek.isEmpty()) {
            EXPECT_FALSE(ipucu.has_value()) << c.kelime.toStdString();
        } else {
            // ASSERT leaves the test here, because the next lines dereference the optional, which
            // is undefined behaviour when it is empty.
            ASSERT_TRUE(ipucu.has_value()) << c.kelime.toStdString();
            EXPECT_EQ(ipucu->ek, c.ek) << c.kelime.toStdString();
            EXPECT_EQ(ipucu->artikel, c.artikel) << c.kelime.toStdString();
        }
        EXPECT_EQ(istisnaMi(c.kelime, c.gercek), c.istisna) << c.kelime.toStdString();
    }
}

// The text is split into words and each is capitalised, so "Der  das" with its double space
// becomes "Der Das". A row without the key gives an empty string instead of failing.
TEST(ArtikelMetni, StoredArticlesAreReadWhateverTheirCase)
{
    EXPECT_EQ(artikelMetniOf(QJsonObject{{u"KelimeArtikel"_s, u"der"_s}}), u"Der"_s);
    EXPECT_EQ(artikelMetniOf(QJsonObject{{u"KelimeArtikel"_s, u"Der  das"_s}}), u"Der Das"_s);
    EXPECT_EQ(artikelMetniOf(QJsonObject{}), QString());
}

// A criterion of zayif or yeni settles the reason by itself: the first row is odaklan although its
// count of 0 would make it yeni. With rastgele the row's own figures decide, and there a count of
// 0 comes before the comparison of means, as the last row shows with 1.0 against 9.0.
TEST(ArtikelSecimNedeni, AppliedCriterionFirstThenTheRowsCounters)
{
    // Turns a braced list of pairs into a QJsonObject, so that the rows of the table below need
    // not name the type.
    const auto row = [](QJsonObject o) { return o; };
    struct Case
    {
        QJsonObject row;
        KelimeSecimNedeni neden;
    };
    // With four answers, a mean of 6.5 under the bilme_orani of 7.0 gives odaklan. A mean of 8.0
    // passes, also when it arrives as text, and then the pool size decides: 6 gives guclendirme,
    // 10 gives gelisim. The row with one answer and no mean must not be taken for a weak one.
    const QList<Case> cases{
        {row({{u"uygulanan_kriter"_s, u"zayif"_s}, {u"soru_art_toplam"_s, 0}}), KelimeSecimNedeni::odaklan},
        {row({{u"uygulanan_kriter"_s, u"yeni"_s}}), KelimeSecimNedeni::yeni},
        {row({{u"uygulanan_kriter"_s, u"rastgele"_s}, {u"soru_art_toplam"_s, 4}, {u"soru_art_ort"_s, 6.5},
              {u"bilme_orani"_s, 7.0}}),
         KelimeSecimNedeni::odaklan},
        {row({{u"uygulanan_kriter"_s, u"rastgele"_s}, {u"soru_art_toplam"_s, 4}, {u"soru_art_ort"_s, u"8.0"_s},
              {u"bilme_orani"_s, 7.0}, {u"havuz_toplam"_s, 6}}),
         KelimeSecimNedeni::guclendirme},
        {row({{u"uygulanan_kriter"_s, u"rastgele"_s}, {u"soru_art_toplam"_s, 4}, {u"soru_art_ort"_s, 8.0},
              {u"bilme_orani"_s, 7.0}, {u"havuz_toplam"_s, 10}}),
         KelimeSecimNedeni::gelisim},
        {row({{u"uygulanan_kriter"_s, u"rastgele"_s}, {u"soru_art_toplam"_s, 1}, {u"havuz_toplam"_s, 0}}),
         KelimeSecimNedeni::guclendirme},
        {row({{u"uygulanan_kriter"_s, u"rastgele"_s}, {u"soru_art_toplam"_s, 0}, {u"soru_art_ort"_s, 1.0},
              {u"bilme_orani"_s, 9.0}}),
         KelimeSecimNedeni::yeni},
    };
    for (qsizetype i = 0; i < cases.size(); ++i)
        EXPECT_EQ(ArtikelProvider::_secimNedeniBelirle(cases[i].row), cases[i].neden) << i;
}

// A new noun adds one to the answered count, while a known noun has its old share of the mean
// replaced by the new result. Both start from 4 answered nouns at 0.5, a sum of 2.
TEST_F(ArtikelProviderTest, RunningStatisticsAfterAnAnswer)
{
    struct Case
    {
        int toplam; // the noun's answers before (0: new)
        double ort;
        bool dogru;
        int cevaplanan;
        double oran;
    };
    // New and right: (2 + 1) / 5 = 0.6. Known with a mean of 5.0, so a share of 0.5: right gives
    // (2 - 0.5 + 1) / 4 = 0.625, wrong gives (2 - 0.5 + 0) / 4 = 0.375.
    const QList<Case> cases{
        {0, 0, true, 5, 0.6},
        {3, 5.0, true, 4, 0.625},
        {3, 5.0, false, 4, 0.375},
    };
    for (const Case &c : cases) {
        auto p = yeni();
        p->updateSeciliSeviyeler({u"A1"_s});
        p->setIlerlemeForTest(100, 4, 0.5);
        // The current row must be set before the answer, since its counters tell whether the noun
        // is new or known.
        p->setMevcutKelimeForTest(satir(1, c.toplam, c.ort));
        p->addAnswer(0, c.dogru, u"Der"_s, u"Tisch"_s, c.dogru ? u"Der"_s : u"Die"_s);
        EXPECT_EQ(p->cevaplananSayisi(), c.cevaplanan);
        EXPECT_NEAR(p->ortalamaDogruluk(), c.oran, 1e-9);
    }
}

// The first argument of addAnswer is the bonus that the service returned, added to the 10 points
// of a correct answer: 10 + 1 = 11. The history holds the newest answer first and drops the oldest
// past fifty; the session counters have no such limit.
TEST_F(ArtikelProviderTest, ABonusAnswerCountsElevenAndTheHistoryKeepsFifty)
{
    auto p = yeni();
    p->updateSeciliSeviyeler({u"A1"_s});
    p->setIlerlemeForTest(10, 1, 0.5);
    p->setMevcutKelimeForTest(satir(1, 2, 5.0));
    p->addAnswer(1, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
    EXPECT_EQ(p->toplamPuan(), 11);
    EXPECT_NEAR(p->kriterBasari(), 0.11, 1e-9);
    EXPECT_EQ(p->cevapGecmisi().first().score, 11);
    EXPECT_EQ(p->cevapGecmisi().first().prompt, u"___ Tisch"_s);
    // Together with the bonus answer this makes 51, one more than the history keeps, so the entry
    // of 11 points falls out while the session still counts 51 questions.
    for (int i = 0; i < 50; ++i)
        p->addAnswer(0, false, u"Der"_s, u"Tisch"_s, u"Das"_s);
    EXPECT_EQ(p->cevapGecmisi().size(), 50);
    EXPECT_EQ(p->cevapGecmisi().last().score, 0); // the bonus answer was the oldest
    EXPECT_EQ(p->oturumSoruSayisi(), 51);
    EXPECT_EQ(p->oturumYanlisSayisi(), 50);
}

// For a member this row, a noun with no answers yet, would raise the answered count from 1 to 2
// and move the mean. For a guest both stay as they were, and the answer shows in the session
// counters and the history alone.
TEST_F(ArtikelProviderTest, AGuestAnswerChangesOnlyTheSessionCounters)
{
    auto p = yeni();
    p->misafirOturumuBaslat();
    EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"A1"_s});
    p->setIlerlemeForTest(10, 1, 0.5);
    p->setMevcutKelimeForTest(satir(1, 0, 0));
    p->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
    EXPECT_EQ(p->oturumDogruSayisi(), 1);
    EXPECT_EQ(p->cevapGecmisi().size(), 1);
    EXPECT_EQ(p->cevaplananSayisi(), 1);
    EXPECT_DOUBLE_EQ(p->ortalamaDogruluk(), 0.5);
}

// The tenth answer triggers the check and sets the counter back to 0 whether or not the stage
// moves. A stage is passed at the limit itself, and the last stage stays where it is.
TEST_F(ArtikelProviderTest, TheStageIsCheckedEveryTenthGuidedAnswer)
{
    struct Case
    {
        int asama;
        double oran;
        int sonra;
    };
    // At stage 2 an accuracy of exactly 0.7 advances and 0.69 does not. Stage 5 has no successor,
    // so even 1.0 leaves it unchanged.
    const QList<Case> cases{{2, 0.7, 3}, {2, 0.69, 2}, {5, 1.0, 5}};
    for (const Case &c : cases) {
        // Mode and stage have to be in the store before the holder loads its preferences. All
        // cases share one store, so both are written again for each of them.
        await(store->setInt(u"artikel_aktif_asama"_s, c.asama));
        await(store->setString(u"artikel_calisma_modu"_s, u"rehberli"_s));
        auto p = yeni();
        await(p->_initPreferences());
        ASSERT_EQ(p->aktifAsama(), c.asama);
        await(p->rehberliModuBaslat());
        // Known nouns answered right keep the accuracy where the check finds it.
        p->setIlerlemeForTest(100, 50, c.oran);
        // With a mean of 10.0 a right answer replaces a share of 1 by 1, so the accuracy stays at
        // 0.7 or 0.69 through all ten answers.
        p->setMevcutKelimeForTest(satir(1, 3, 10.0));
        for (int i = 0; i < 9; ++i)
            p->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
        EXPECT_EQ(p->aktifAsama(), c.asama);
        p->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
        EXPECT_EQ(p->aktifAsama(), c.sonra) << c.asama << " " << c.oran;
        EXPECT_EQ(p->asamaSoruSayaci(), 0);
        if (c.sonra != c.asama) {
            ASSERT_TRUE(p->gecisBildirimi().has_value());
            // The notice carries the stage left, the stage reached and the accuracy that passed
            // the check. The selected levels follow the new stage, and the stage is written to the
            // store.
            EXPECT_EQ(*p->gecisBildirimi(), (ArtikelGecisBildirimi{2, 3, 0.7}));
            EXPECT_EQ(p->seciliSeviyeler(), (QStringList{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s}));
            await(p->yazmalarinBitmesi());
            EXPECT_EQ(store->getInt(u"artikel_aktif_asama"_s), 3);
        } else {
            EXPECT_FALSE(p->gecisBildirimi().has_value());
        }
        // Setters start their writes without waiting for them. Finishing them here keeps a late
        // write of this holder from landing on the values that the next case stores.
        await(p->yazmalarinBitmesi());
    }
}

// If the old accuracy of 0.9 stayed in place after the advance, the check ten answers later would
// read it as the result of the new pool and pass stage 1 as well.
TEST_F(ArtikelProviderTest, AnAdvanceClearsTheOldPoolsFiguresSoTheNextTenAnswersDoNotAdvanceAgain)
{
    await(store->setString(u"artikel_calisma_modu"_s, u"rehberli"_s));
    auto p = yeni();
    await(p->_initPreferences());
    await(p->rehberliModuBaslat());
    p->setIlerlemeForTest(100, 80, 0.9);
    p->setMevcutKelimeForTest(satir(1, 3, 10.0));
    for (int i = 0; i < 10; ++i)
        p->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
    ASSERT_EQ(p->aktifAsama(), 1);
    // The figures of stage 0's pool are gone: the next selection reloads them for the new pool.
    EXPECT_EQ(p->havuzToplam(), 0);
    EXPECT_EQ(p->cevaplananSayisi(), 0);
    EXPECT_DOUBLE_EQ(p->ortalamaDogruluk(), 0.0);
    EXPECT_DOUBLE_EQ(p->asamaMastery(), 0.0);
    // The new pool is still weak: ten more answers on it do not pass stage 1.
    p->setIlerlemeForTest(200, 20, 0.3);
    for (int i = 0; i < 10; ++i)
        p->addAnswer(0, false, u"Der"_s, u"Tisch"_s, u"Die"_s);
    EXPECT_EQ(p->aktifAsama(), 1);
    await(p->yazmalarinBitmesi());
}

// The tour's goal counts questions answered from the moment the visit is set up, right or wrong.
// The twelve answers given before it must not fill a goal of 7.
TEST_F(ArtikelProviderTest, ADailyTourVisitCountsItsOwnQuestions)
{
    auto p = yeni();
    p->updateSeciliSeviyeler({u"A1"_s});
    p->setMevcutKelimeForTest(satir(1, 0, 0));
    for (int i = 0; i < 12; ++i)
        p->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
    EXPECT_FALSE(p->ddHariciHedefeUlasti());
    p->hariciOturumKur(7);
    EXPECT_EQ(p->oturumSoruSayisi(), 0);
    for (int i = 0; i < 6; ++i)
        p->addAnswer(0, true, u"Der"_s, u"Tisch"_s, u"Der"_s);
    EXPECT_FALSE(p->ddHariciHedefeUlasti());
    // The seventh answer is wrong and still reaches the goal: 6 + 1 = 7.
    p->addAnswer(0, false, u"Der"_s, u"Tisch"_s, u"Das"_s);
    EXPECT_TRUE(p->ddHariciHedefeUlasti());
    p->hariciOturumuKapat();
    EXPECT_FALSE(p->ddHariciHedefeUlasti());
    // The session the tour ran ends with it: the learner's next visit counts from zero, on a new word.
    EXPECT_EQ(p->oturumSoruSayisi(), 0);
    EXPECT_TRUE(p->cevapGecmisi().isEmpty());
    EXPECT_FALSE(p->mevcutKelime().has_value());
}

// The keys have the form kind|level|flag, and a level's count sums its entries of either flag.
// Before the counts arrive the answer is 0.
TEST_F(ArtikelProviderTest, NounCountsOfTheSelectedLevels)
{
    auto p = yeni();
    EXPECT_EQ(p->getArtikelKelimeSayisi(), 0);
    // For A1 and A2 the sum is 300 + 200 + 50 = 550; the verbs and the unselected B1 stay out.
    // After the taps A2 and B1 remain, 50 + 7 = 57.
    p->setKelimeSayilari({{u"NOUN|A1|0"_s, 300}, {u"NOUN|A1|1"_s, 200}, {u"NOUN|A2|1"_s, 50}, {u"VERB|A1|0"_s, 99},
                          {u"NOUN|B1|0"_s, 7}});
    p->updateSeciliSeviyeler({u"A1"_s, u"A2"_s});
    EXPECT_EQ(p->getArtikelKelimeSayisi(), 550);
    // A tap on a level appends it, a second tap removes it, and both reset the session.
    p->seviyeDegistir(u"B1"_s);
    p->seviyeDegistir(u"A1"_s);
    EXPECT_EQ(p->seciliSeviyeler(), (QStringList{u"A2"_s, u"B1"_s}));
    EXPECT_EQ(p->getArtikelKelimeSayisi(), 57);
}

// Stored values are limited when they are read and the font size also when it is set: stage 9
// becomes 5, 2.5 becomes 1.6 and 0.2 becomes 0.8. A setter given the value already held must not
// emit changed.
TEST_F(ArtikelProviderTest, LocalSettingsAreClampedAndSettersGuardEqualValues)
{
    await(store->setInt(u"artikel_aktif_asama"_s, 9));
    await(store->setDouble(u"artikel_calisma_yazi_boyutu"_s, 2.5));
    await(store->setBool(u"artikel_calisma_ses_efekti"_s, false));
    auto p = yeni();
    await(p->_initPreferences()); // no session: the local store alone
    EXPECT_EQ(p->aktifAsama(), 5);
    EXPECT_DOUBLE_EQ(p->yaziBoyutu(), 1.6);
    EXPECT_FALSE(p->sesEfekti());
    EXPECT_FALSE(p->senkronizeEdildi());

    QSignalSpy spy(p.get(), &ArtikelProvider::changed);
    // klasik and serbest are what the holder starts with here, so neither call may emit. The coach
    // mark below changes once, and its second call stays silent.
    p->updateGorunumTuru(SoruGorunumTuru::klasik);
    p->updateCalismaModu(CalismaModu::serbest);
    EXPECT_EQ(spy.count(), 0);
    p->markCoachMarkGosterildi();
    p->markCoachMarkGosterildi();
    EXPECT_EQ(spy.count(), 1);
    p->updateYaziBoyutu(0.2);
    EXPECT_DOUBLE_EQ(p->yaziBoyutu(), 0.8);
    p->updateBeklemeSuresiSaniye(40);
    EXPECT_EQ(p->beklemeSuresiSaniye(), 40);
    // The writes must have ended before the store is read and before a second holder loads from
    // it.
    await(p->yazmalarinBitmesi());
    EXPECT_EQ(store->getBool(QString::fromLatin1(ArtikelProvider::kCoachMarkGosterildi)), true);
    EXPECT_EQ(store->getDouble(u"artikel_calisma_yazi_boyutu"_s), 0.8);

    auto q = yeni();
    await(q->_initPreferences());
    EXPECT_TRUE(q->coachMarkGosterildi());
    EXPECT_EQ(q->beklemeSuresiSaniye(), 2); // the delay lives for the run only
}

// On the local backend ---------------------------------------------------------------------------------

namespace {

// Keeps the client alive for as long as the test uses its session; services and holders get a
// plain pointer to it.
struct Oturum
{
    std::unique_ptr<BackendClient> client;
    QString userId;
};

// Registers a new account, so its counters and its profile entry start untouched by other tests.
// The user id is read after the sign-up, which has to leave a current user behind.
Oturum uye(const QString &tag)
{
    Oturum s{backend_test::localClient(), {}};
    await(s.client->initialize());
    await(s.client->auth()->signUp(backend_test::uniqueEmail(tag), u"artikel-sifre-123"_s));
    s.userId = s.client->auth()->currentUser()->id;
    return s;
}

// Ordering by id makes the choice the same in repeated calls. The id comes back as text, which is
// why callers convert it before handing it to the service.
QString ilkIsim(const QString &duzey = u"A1"_s)
{
    return backend_test::adminValue(
        uR"(select id from "AlmancaKelimelerTablo" where "KelimeTuru" = 'NOUN' and "Duzey" = '%1' order by id limit 1)"_s
            .arg(duzey));
}

// Reads the stored row itself as "total,right,wrong,points,mean", so a test checks what was
// written and not what the service reports. In SQL a NULL in one column would make the whole text
// NULL.
QString sayaclar(const QString &userId, const QString &kelimeId)
{
    return backend_test::adminValue(
        u"select soru_art_toplam || ',' || soru_art_dogru || ',' || soru_art_yanlis || ',' || soru_art_toplam_puan "
        "|| ',' || soru_art_ort from user_stat_kelime where user_id = '%1' and kelime_id = %2"_s.arg(userId, kelimeId));
}

class ArtikelBackendTest : public ArtikelProviderTest
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        // The override hides the base version, so it has to be called here; without it the store
        // stays null and yeni hands that on to the holder.
        ArtikelProviderTest::SetUp();
    }
};

} // namespace

// saveArtikelAnswer returns the bonus alone, not the points. A wrong answer stores 0 points; the
// correct one after it earns 10 + 1, so the mean is 11 / 2 = 5.5.
TEST_F(ArtikelBackendTest, WrongThenCorrectGivesTheCountersAndTheBonus)
{
    const Oturum s = uye(u"artikel-sayac"_s);
    const QString id = ilkIsim();
    ArtikelService service(s.client.get());
    EXPECT_EQ(await(service.saveArtikelAnswer(false, id.toLongLong(), s.userId)), 0);
    EXPECT_EQ(sayaclar(s.userId, id), u"1,0,1,0,0"_s);
    EXPECT_EQ(await(service.saveArtikelAnswer(true, id.toLongLong(), s.userId)), 1);
    EXPECT_EQ(sayaclar(s.userId, id), u"2,1,1,11,5.5"_s);

    // A first correct answer: 10 points, no bonus; at a mean of 10 there is no bonus either.
    const QString id2 = ilkIsim(u"A2"_s);
    EXPECT_EQ(await(service.saveArtikelAnswer(true, id2.toLongLong(), s.userId)), 0);
    EXPECT_EQ(await(service.saveArtikelAnswer(true, id2.toLongLong(), s.userId)), 0);
    EXPECT_EQ(sayaclar(s.userId, id2), u"2,2,0,20,10"_s);
}

// Both kinds of practice share one row per user and noun. The vocabulary answer creates that row
// first, yet the article answer still counts as a first one: no bonus, and 10 points.
TEST_F(ArtikelBackendTest, AnArticleAnswerLeavesTheVocabularyColumnsAlone)
{
    const Oturum s = uye(u"artikel-kelime"_s);
    const QString id = ilkIsim();
    await(s.client->rpc(u"kelime_stat_kaydet"_s, {{u"p_kelime_id"_s, id.toInt()}, {u"p_puan"_s, 8}}));
    ArtikelService service(s.client.get());
    EXPECT_EQ(await(service.saveArtikelAnswer(true, id.toLongLong(), s.userId)), 0);
    EXPECT_EQ(sayaclar(s.userId, id), u"1,1,0,10,10"_s);
    EXPECT_EQ(backend_test::adminValue(u"select soru_toplam || ',' || soru_toplam_puan from user_stat_kelime "
                                       "where user_id = '%1' and kelime_id = %2"_s.arg(s.userId, id)),
              u"1,8"_s);
}

TEST_F(ArtikelBackendTest, OverlappingAnswersAreAllCounted)
{
    const Oturum s = uye(u"artikel-ayni-anda"_s);
    const QString id = ilkIsim();
    ArtikelService service(s.client.get());
    // QCoro tasks start running when they are created, so all six calls are under way before the
    // first is awaited. A read followed by a separate write would lose some of them.
    std::vector<QCoro::Task<int>> tasks;
    // Even numbers are right and odd ones wrong, three of each. Points are left out of the check,
    // since the bonus depends on the order in which the server takes the answers.
    for (int i = 0; i < 6; ++i)
        tasks.push_back(service.saveArtikelAnswer(i % 2 == 0, id.toLongLong(), s.userId));
    for (QCoro::Task<int> &t : tasks)
        await(std::move(t));
    EXPECT_EQ(backend_test::adminValue(u"select soru_art_toplam || ',' || soru_art_dogru || ',' || soru_art_yanlis "
                                       "from user_stat_kelime where user_id = '%1' and kelime_id = %2"_s.arg(s.userId, id)),
              u"6,3,3"_s);
}

// Without a client the call gives 0 and does not crash. A refusal by the server looks the same to
// the caller, so the row count is needed to show that nothing was stored.
TEST_F(ArtikelBackendTest, FailuresGiveNoBonusAndWriteNothing)
{
    ArtikelService service(nullptr);
    EXPECT_EQ(await(service.saveArtikelAnswer(true, 1, u"x"_s)), 0);

    // A guest keeps no statistics: the server refuses, the call gives 0.
    Oturum g{backend_test::localClient(), {}};
    await(g.client->initialize());
    await(g.client->auth()->signInAnonymously());
    ArtikelService misafir(g.client.get());
    EXPECT_EQ(await(misafir.saveArtikelAnswer(true, ilkIsim().toLongLong(), g.client->auth()->currentUser()->id)), 0);
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from user_stat_kelime where user_id = '%1'"_s.arg(
                  g.client->auth()->currentUser()->id)),
              u"0"_s);
}

// Four selections in a row leave four remembered ids, fill in the pool figures and end with both
// loading flags cleared. The number of attempts stays between 1 and kDenemeSayisi.
TEST_F(ArtikelBackendTest, ALearnerIsAskedNounsOfTheLevelsWithTheOverallStatistics)
{
    const Oturum s = uye(u"artikel-secim"_s);
    auto p = yeni(s.client.get());
    await(p->_initPreferences());
    p->updateSeciliSeviyeler({u"A1"_s});
    QSet<qint64> gorulen;
    for (int i = 0; i < 4; ++i) {
        const std::optional<QJsonObject> row = await(p->yenidenDoldurVeSec(s.userId));
        ASSERT_TRUE(row.has_value()) << i;
        EXPECT_EQ(row->value(u"KelimeTuru"_s).toString(), u"NOUN"_s);
        EXPECT_EQ(row->value(u"Duzey"_s).toString(), u"A1"_s);
        EXPECT_FALSE(artikelMetniOf(*row).isEmpty());
        EXPECT_GE(p->sonDenemeSayisi(), 1);
        EXPECT_LE(p->sonDenemeSayisi(), ArtikelProvider::kDenemeSayisi);
        gorulen.insert(ArtikelProvider::kelimeIdOf(*row));
    }
    EXPECT_GT(p->havuzToplam(), 0);
    EXPECT_EQ(p->sonSorulanIdler().size(), 4);
    EXPECT_FALSE(p->yukleniyor());
    EXPECT_FALSE(p->genelYukleniyor());
}

// A guest's seen nouns go into a list of their own, and the list kept for members stays empty. No
// level is chosen here, since starting the guest session selects A1.
TEST_F(ArtikelBackendTest, AGuestIsAskedNounsItHasNotSeen)
{
    Oturum g{backend_test::localClient(), {}};
    await(g.client->initialize());
    await(g.client->auth()->signInAnonymously());
    auto p = yeni(g.client.get());
    p->misafirOturumuBaslat();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(await(p->yenidenDoldurVeSec(g.client->auth()->currentUser()->id)).has_value()) << i;
    EXPECT_EQ(p->misafirGorulenIdler().size(), 3);
    EXPECT_TRUE(p->sonSorulanIdler().isEmpty());
}

// The entry names two settings; the others take their defaults and not the local values. Sound is
// off and the view is immersion on the device, yet the holder ends with sound on and klasik, and
// writes both back to the store.
TEST_F(ArtikelBackendTest, TheProfileEntryWinsAndOverwritesTheLocalCopy)
{
    const Oturum s = uye(u"artikel-profil"_s);
    await(s.client->rpc(u"profil_tercih_yaz"_s,
                        {{u"p_anahtar"_s, u"artikel_calisma"_s},
                         {u"p_deger"_s, QJsonObject{{u"calismaModu"_s, u"rehberli"_s}, {u"aktifAsama"_s, 3}}}}));
    await(store->setBool(u"artikel_calisma_ses_efekti"_s, false));
    await(store->setString(u"artikel_gorunum_turu"_s, u"immersion"_s));
    auto p = yeni(s.client.get());
    await(p->_initPreferences());
    EXPECT_TRUE(p->senkronizeEdildi());
    EXPECT_EQ(p->calismaModu(), CalismaModu::rehberli);
    EXPECT_EQ(p->aktifAsama(), 3);
    EXPECT_EQ(p->seciliSeviyeler(), (QStringList{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s}));
    EXPECT_TRUE(p->sesEfekti());
    EXPECT_EQ(p->gorunumTuru(), SoruGorunumTuru::klasik);
    EXPECT_EQ(store->getBool(u"artikel_calisma_ses_efekti"_s), true);
    EXPECT_EQ(store->getString(u"artikel_gorunum_turu"_s), u"klasik"_s);

    // A setter writes all ten entries under the feature's key and leaves other keys alone.
    await(s.client->rpc(u"profil_tercih_yaz"_s,
                        {{u"p_anahtar"_s, u"gunluk_hedef"_s}, {u"p_deger"_s, QJsonObject{{u"hedef"_s, 20}}}}));
    p->updateSonEkIpucu(false);
    await(p->yazmalarinBitmesi());
    const QJsonObject prefs = QJsonDocument::fromJson(
                                  backend_test::adminValue(
                                      u"select preferences::text from kullanici_profilleri where id = '%1'"_s.arg(s.userId))
                                      .toUtf8())
                                  .object();
    const QJsonObject entry = prefs.value(u"artikel_calisma"_s).toObject();
    EXPECT_EQ(entry.size(), 10);
    // Comparing with a QJsonValue also fails when the key is missing, where toBool() would turn an
    // absent value into false.
    EXPECT_EQ(entry.value(u"sonEkIpucu"_s), QJsonValue(false));
    EXPECT_EQ(entry.value(u"aktifAsama"_s), QJsonValue(3));
    EXPECT_FALSE(entry.contains(u"beklemeSuresiSaniye"_s));
    EXPECT_TRUE(prefs.contains(u"gunluk_hedef"_s));
}

// A holder that never read the profile must not send its full set of settings, because its
// defaults would replace stage 3 and the guided mode. It sends the changed setting, which is
// merged into the stored entry.
TEST_F(ArtikelBackendTest, ASettingChangedAfterAFailedProfileReadKeepsTheStoredEntry)
{
    const Oturum s = uye(u"artikel-okunamadi"_s);
    // The profile cannot be read while the holder loads: it runs on its local copy (defaults here).
    backend_test::adminExec(u"update kullanici_profilleri set preferences = '[1]' where id = '%1'"_s.arg(s.userId));
    auto p = yeni(s.client.get());
    await(p->_initPreferences());
    ASSERT_FALSE(p->senkronizeEdildi());
    ASSERT_EQ(p->aktifAsama(), 0);
    // The account's entry (written meanwhile from another device) is readable again.
    backend_test::adminExec(
        uR"(update kullanici_profilleri set preferences =
            '{"artikel_calisma": {"calismaModu": "rehberli", "aktifAsama": 3, "sesEfekti": false}}' where id = '%1')"_s
            .arg(s.userId));

    p->updateSonEkIpucu(false);
    await(p->yazmalarinBitmesi());
    const QJsonObject entry =
        QJsonDocument::fromJson(
            backend_test::adminValue(u"select preferences::text from kullanici_profilleri where id = '%1'"_s.arg(s.userId))
                .toUtf8())
            .object()
            .value(u"artikel_calisma"_s)
            .toObject();
    // Three entries come from the other device and one from the setter. A full write would have
    // brought ten entries with aktifAsama at 0.
    EXPECT_EQ(entry, (QJsonObject{{u"calismaModu"_s, u"rehberli"_s}, {u"aktifAsama"_s, 3}, {u"sesEfekti"_s, false},
                                  {u"sonEkIpucu"_s, false}}));
    // The change is kept on the device.
    EXPECT_EQ(store->getBool(QString::fromLatin1(ArtikelProvider::kSonEkIpucu)), false);
}
