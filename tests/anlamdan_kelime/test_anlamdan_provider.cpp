// The word-from-meaning state holder: its rules without a backend (settings, answers, running
// progress, the stage gate), then the whole flow on the local test backend (statistics, daily
// activity, the profile copy of the settings) and a stand-in backend for failures.

#include "backend_test_support.h"
#include "support/loopback_http_server.h"
#include "support/test_support.h"

#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/egzersiz_ayarlari.h"
#include "shared/data/repositories/profil_tercihleri.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// Builds a noun question with three options. soruToplam tells how often the word was asked before,
// so 0 makes it a new word, and soruOrt is its earlier mean on the 0 to 10 scale. Both feed the
// bonus and the running accuracy in the tests below.
AnlamdanKelimeSorusu soru(qint64 id, int soruToplam, double soruOrt, const QString &govde = u"Haus"_s)
{
    AnlamdanKelimeSorusu s;
    s.kelimeId = id;
    s.govde = govde;
    s.dogruCevap = u"das "_s + govde;
    s.artikeller = {u"das"_s};
    s.kelimeTuru = u"NOUN"_s;
    s.ceviri = u"ev"_s;
    s.secenekler = {u"der Tisch"_s, s.dogruCevap, u"die Tür"_s};
    // Has to match the place of dogruCevap in the list above: the tests answer right with
    // cevapKontrol(1) and wrong with cevapKontrol(0).
    s.dogruIndex = 1;
    s.soruToplam = soruToplam;
    s.soruOrt = soruOrt;
    return s;
}

// Each test gets a preference file of its own in a fresh directory. Providers made by yeni()
// within one test share that store, so a later provider reads what an earlier one wrote, which is
// how the tests imitate a restart or set up the next case.
class AnlamdanProviderTest : public ::testing::Test
{
protected:
    void SetUp() override { store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s)); }

    // The provider gets plain pointers to the client and to the store, so both have to outlive it.
    // Without a client it runs with no backend at all, and the tests then place their questions
    // with setMevcutSoruForTest.
    std::unique_ptr<AnlamdanKelimeProvider> yeni(BackendClient *client = nullptr)
    {
        auto p = std::make_unique<AnlamdanKelimeProvider>(nullptr, client, store.get());
        p->setRastgeleTohum(11);
        return p;
    }

    /** Answers the question on screen: right, or with another option. */
    static void cevapla(AnlamdanKelimeProvider &p, bool dogru)
    {
        // A question has to stand already, as the optional is dereferenced without a check.
        // Callers set one or assert has_value() first.
        const AnlamdanKelimeSorusu &s = *p.mevcutSoru();
        // A wrong answer takes the option after the right one and wraps at the end: with three
        // options, index 1 leads to 2 and index 2 leads to 0. It needs at least two options, since
        // with one the result would be the right option again.
        p.cevapKontrol(dogru ? s.dogruIndex : (s.dogruIndex + 1) % int(s.secenekler.size()));
    }

    // Declared before the store, so it is destroyed after it and the directory still exists while
    // the store is torn down.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
};

} // namespace

// Settings ---------------------------------------------------------------------------------------

TEST_F(AnlamdanProviderTest, StoredSettingsLoadWithTheirRulesAndLegacyKeysMoveOnce)
{
    // Above the upper limit, so it loads as 6; the second half of the test stores 3 and gets 4.
    // The accepted range is thus 4 to 6.
    await(store->setInt(u"anlamdan_kelime_sik_sayisi"_s, 9));
    await(store->setInt(u"kelime_bulma_sik_sayisi"_s, 3)); // the new key wins; the legacy key stays
    await(store->setBool(u"kelime_bulma_ses_efekti"_s, false)); // only legacy: moves
    // Beyond the last stage, so it is pulled back to index 7. Without that limit a stage lookup by
    // position would run past the end of the table.
    await(store->setInt(u"anlamdan_kelime_aktif_asama"_s, 12));
    // No view has this name, so the load falls back to klasik instead of failing.
    await(store->setString(u"anlamdan_kelime_gorunum_turu"_s, u"tiyatro"_s));
    await(store->setString(u"anlamdan_kelime_calisma_modu"_s, u"rehberli"_s));
    await(store->setDouble(u"anlamdan_kelime_yazi_boyutu"_s, 2.5)); // not clamped
    await(store->setInt(u"anlamdan_kelime_bekleme_suresi"_s, 30)); // not clamped
    // A key that exists but holds null counts as not set and leaves the flag false.
    await(store->setValue(u"anlamdan_kelime_rehberli_baslatildi"_s, QJsonValue::Null));

    auto p = yeni();
    QSignalSpy spy(p.get(), &AnlamdanKelimeProvider::changed);
    await(p->_loadAyarlar());
    // The whole load announces itself once, not once for each setting, so listeners never see a
    // half-loaded state through this signal.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(p->sikSayisi(), 6);
    EXPECT_FALSE(p->sesEfekti());
    EXPECT_EQ(p->aktifAsama(), 7);
    EXPECT_EQ(p->gorunumTuru(), SoruGorunumTuru::klasik);
    EXPECT_EQ(p->calismaModu(), CalismaModu::rehberli);
    EXPECT_DOUBLE_EQ(p->yaziBoyutu(), 2.5);
    EXPECT_EQ(p->beklemeSuresiSaniye(), 30);
    EXPECT_FALSE(p->rehberliBaslatildi());
    EXPECT_TRUE(store->contains(u"kelime_bulma_sik_sayisi"_s));
    EXPECT_FALSE(store->contains(u"kelime_bulma_ses_efekti"_s));
    EXPECT_EQ(store->getBool(u"anlamdan_kelime_ses_efekti"_s), false);

    // Low ends of the clamped ranges.
    await(store->setInt(u"anlamdan_kelime_sik_sayisi"_s, 3));
    await(store->setInt(u"anlamdan_kelime_aktif_asama"_s, -2));
    // A new provider on the same store, so the values can only come from the load and not from
    // what p already holds.
    auto q = yeni();
    await(q->_loadAyarlar());
    EXPECT_EQ(q->sikSayisi(), 4);
    EXPECT_EQ(q->aktifAsama(), 0);
}

TEST_F(AnlamdanProviderTest, SettersGuardTheirValuesAndSurviveARestart)
{
    auto p = yeni();
    await(p->_loadAyarlar());
    // The spy starts after the load, because the load emits changed itself and would spoil the
    // count of 0 below.
    QSignalSpy spy(p.get(), &AnlamdanKelimeProvider::changed);

    p->updateOtomatikIlerleme(true); // unchanged: nothing
    p->updateSikSayisi(5);           // unchanged
    EXPECT_EQ(spy.count(), 0);
    p->updateYaziBoyutu(1.0); // the font scale notifies also for the same value
    EXPECT_EQ(spy.count(), 1);
    // The setter applies the same limit as the load, so 9 becomes 6 here before it is stored.
    p->updateSikSayisi(9);
    EXPECT_EQ(p->sikSayisi(), 6);
    p->updateGorunumTuru(SoruGorunumTuru::immersion);
    p->updateBeklemeSuresiSaniye(7);
    p->updateCevaplamaCoktanSecme(false);
    p->updateCalismaModu(CalismaModu::rehberli);
    EXPECT_EQ(p->seciliTurler(), QStringList{u"NOUN"_s}); // guided mode applies its stage at once
    // The setters return before their writes are done. Reopening the file without this wait could
    // read it before the last values have arrived.
    await(p->yazmalarinBitmesi());

    // A second store on the same file makes the check go through the disk and not through the
    // memory of the first store.
    PreferenceStore reopened(dir.filePath(u"prefs.json"_s));
    AnlamdanKelimeProvider again(nullptr, nullptr, &reopened);
    await(again._loadAyarlar());
    EXPECT_EQ(again.sikSayisi(), 6);
    EXPECT_EQ(again.gorunumTuru(), SoruGorunumTuru::immersion);
    EXPECT_EQ(again.beklemeSuresiSaniye(), 7);
    EXPECT_FALSE(again.cevaplamaCoktanSecme());
    EXPECT_EQ(again.calismaModu(), CalismaModu::rehberli);
}

TEST_F(AnlamdanProviderTest, AGuestSessionCannotChangeTheAnswerModeOrOptionCount)
{
    auto p = yeni();
    p->misafirOturumuBaslat();
    EXPECT_EQ(p->sikSayisi(), 4);
    EXPECT_EQ(p->seciliTurler(), QStringList{u"NOUN"_s});
    EXPECT_EQ(p->seciliSeviyeler(), QStringList{u"A1"_s});
    // Attached after the guest session has started, so changes made by the start itself are not
    // counted.
    QSignalSpy spy(p.get(), &AnlamdanKelimeProvider::changed);
    p->updateSikSayisi(6);
    p->updateCevaplamaCoktanSecme(false);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(p->sikSayisi(), 4);
    EXPECT_TRUE(p->cevaplamaCoktanSecme());
    // Waiting first gives the check below its meaning: a write still under way would otherwise
    // show up only after the key was found missing.
    await(p->yazmalarinBitmesi());
    EXPECT_FALSE(store->contains(u"anlamdan_kelime_sik_sayisi"_s));
}

TEST(AnlamdanHavuz, PoolSizeFromTheWordCounts)
{
    // Keys read type|level|Goethe flag. The two-part key with 1000 is there to be ignored; a key
    // with an empty third part is counted as long as the pool is not restricted to flag 1.
    const QMap<QString, int> sayilar{{u"NOUN|A1|1"_s, 300}, {u"NOUN|A1|0"_s, 200}, {u"VERB|A1|0"_s, 40},
                                     {u"NOUN|A2|1"_s, 7},   {u"NOUN|A1"_s, 1000},  {u"NOUN|A1|"_s, 5}};
    // Worked through: A1 nouns with both flags give 300 + 200 + 5 = 505, and with [1] only the 300
    // remain. Adding verbs and A2 gives 505 + 40 + 7 = 552. An empty list of types or levels
    // selects nothing, not everything.
    const struct
    {
        QStringList turler, seviyeler;
        QList<int> goethe;
        int beklenen;
    } cases[] = {
        {{u"NOUN"_s}, {u"A1"_s}, {0, 1}, 505},
        {{u"NOUN"_s}, {u"A1"_s}, {1}, 300},
        {{u"NOUN"_s, u"VERB"_s}, {u"A1"_s, u"A2"_s}, {0, 1}, 552},
        {{u"NOUN"_s}, {u"A1"_s}, {0}, 505}, // only [1] restricts
        {{}, {u"A1"_s}, {0, 1}, 0},
        {{u"NOUN"_s}, {}, {0, 1}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AnlamdanKelimeProvider::kelimeSayisiHesapla(sayilar, c.turler, c.seviyeler, c.goethe), c.beklenen)
            << c.turler.join(u',').toStdString() << " " << c.seviyeler.join(u',').toStdString();
    EXPECT_EQ(AnlamdanKelimeProvider::kelimeSayisiHesapla({}, {u"NOUN"_s}, {u"A1"_s}, {0, 1}), 0);
}

// Answers ----------------------------------------------------------------------------------------

TEST(AnlamdanArtikel, ALeadingArticleIsStripped)
{
    // The result is trimmed and in lower case, and at most one article goes. It needs a following
    // word: "das" alone stays, "Dasein" is not cut because no space follows the first three
    // letters, and "die die" keeps its second word.
    const struct
    {
        QString girdi, beklenen;
    } cases[] = {
        {u"Das Haus"_s, u"haus"_s},    {u"  der  Tisch "_s, u"tisch"_s}, {u"EINE Frau"_s, u"frau"_s},
        {u"das"_s, u"das"_s},          {u"Dasein"_s, u"dasein"_s},       {u"dem Mann"_s, u"mann"_s},
        {u""_s, u""_s},                {u"   "_s, u""_s},                {u"einer"_s, u"einer"_s},
        {u"Haus"_s, u"haus"_s},        {u"des Hauses"_s, u"hauses"_s},   {u"die die"_s, u"die"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AnlamdanKelimeProvider::_artikelSoy(c.girdi), c.beklenen) << c.girdi.toStdString();
}

// The article does not decide the score: "Haus", "DAS haus" and even "die Haus" all earn 10, as
// each comes down to "haus" once the leading article is gone. "das" alone is not stripped to
// nothing, so it does not match and earns 0.
TEST_F(AnlamdanProviderTest, TypedAnswersCountOnlyWhenExact)
{
    const struct
    {
        QString yazilan;
        int puan;
    } cases[] = {{u"DAS haus"_s, 10}, {u"Haus"_s, 10}, {u"das"_s, 0}, {u"Hau"_s, 0}, {u"die Haus"_s, 10}};
    for (const auto &c : cases) {
        // Each row needs a fresh provider, because the history is expected to hold exactly one
        // entry.
        auto p = yeni();
        p->setMevcutSoruForTest(soru(1, 0, 0));
        p->cevapYaziliKontrol(c.yazilan);
        EXPECT_EQ(p->sonPuan(), c.puan) << c.yazilan.toStdString();
        ASSERT_EQ(p->cevapGecmisi().size(), 1);
        // The history keeps the text as it was typed, not the lower-case form used for comparing.
        EXPECT_EQ(p->cevapGecmisi().first().userAnswer.toString(), c.yazilan);
    }
}

// The first question is answered twice, and only the first answer counts. Fifty wrong answers
// follow, which makes 51 entries for a history of 50: the newest stands first and the oldest, "das
// Haus", has dropped out. The session counters are not cut with the history, so the wrong count
// still reaches 50.
TEST_F(AnlamdanProviderTest, ASecondAnswerIsIgnoredAndTheHistoryKeepsFifty)
{
    auto p = yeni();
    p->setMevcutSoruForTest(soru(1, 0, 0));
    p->cevapKontrol(1);
    p->cevapKontrol(0);
    EXPECT_EQ(p->sonPuan(), 10);
    EXPECT_EQ(p->oturumSoruSayisi(), 1);
    EXPECT_EQ(p->oturumDogruSayisi(), 1);
    for (int i = 2; i <= 51; ++i) {
        // Each question gets its own word, so the entries at both ends of the history can be told
        // apart.
        p->setMevcutSoruForTest(soru(i, 0, 0, u"Wort%1"_s.arg(i)));
        p->cevapKontrol(0);
    }
    ASSERT_EQ(p->cevapGecmisi().size(), 50);
    EXPECT_EQ(p->cevapGecmisi().first().correctAnswer.toString(), u"das Wort51"_s);
    EXPECT_EQ(p->cevapGecmisi().last().correctAnswer.toString(), u"das Wort2"_s);
    EXPECT_EQ(p->oturumYanlisSayisi(), 50);
}

// The extra point needs three things at once: the word was asked before, its mean is below 10, and
// the answer is right. A mean of 9.5 is enough for it, a full 10 is not. The bonus is held apart
// from sonPuan, which stays at 10 or 0.
TEST_F(AnlamdanProviderTest, BonusOnlyForAKnownWordBelowFull)
{
    const struct
    {
        int soruToplam;
        double soruOrt;
        bool dogru;
        int bonus;
    } cases[] = {{0, 0, true, 0}, {3, 10, true, 0}, {3, 9.5, true, 1}, {3, 9.5, false, 0}};
    for (const auto &c : cases) {
        auto p = yeni();
        p->setMevcutSoruForTest(soru(1, c.soruToplam, c.soruOrt));
        cevapla(*p, c.dogru);
        EXPECT_EQ(p->bonus(), c.bonus) << c.soruToplam << " " << c.soruOrt;
        EXPECT_EQ(p->sonPuan(), c.dogru ? 10 : 0);
        // The history keeps the score without the bonus.
        EXPECT_EQ(p->cevapGecmisi().first().score, p->sonPuan());
    }
}

// For a new word the count n goes up first, limited by the pool, and the mean becomes (old mean ×
// (n − 1) + score) / n. With 3 answered at 0.5 that is (0.5 × 3 + 1) / 4 = 0.625. With a full pool
// of 4 and a score of 0 it is (1.0 × 3 + 0) / 4 = 0.75.
TEST_F(AnlamdanProviderTest, RunningAccuracyAfterAnAnswer)
{
    const struct
    {
        int havuz, cevaplanan;
        double ortalama;
        int puan;
        // For a known word the count stays and its earlier share is swapped for the new one. From
        // 4 words at 0.5, a mean of 6 replaced by a score of 10 gives (2 − 0.6 + 1) / 4 = 0.6. In
        // the last row (0.1 − 1 + 0) / 1 would be −0.9, so the result is held at 0.
        bool yeniKelime;
        double soruOrt;
        int beklenenCevaplanan;
        double beklenenOrtalama;
    } cases[] = {
        {10, 0, 0.0, 10, true, 0, 1, 1.0},      // first word: its own score
        {10, 3, 0.5, 11, true, 0, 4, 0.625},    // the bonus only matters through the clamp to 1
        {10, 4, 0.75, 0, false, 10, 4, 0.5},    // a known word loses its earlier share
        {10, 4, 0.5, 10, false, 6, 4, 0.6},     // and gains for a better answer
        {4, 4, 1.0, 0, true, 0, 4, 0.75},       // the count stops at the pool size
        {10, 1, 0.1, 0, false, 10, 1, 0.0},     // clamped at 0
    };
    for (const auto &c : cases) {
        auto p = yeni();
        p->setIlerlemeForTest(c.havuz, c.cevaplanan, c.ortalama);
        p->setMevcutSoruForTest(soru(1, c.yeniKelime ? 0 : 2, c.soruOrt));
        // Called directly and not through cevapKontrol, so the table can choose the score freely,
        // including the 11 that a right answer with its bonus makes.
        p->cevapSonrasiOrtalamaGuncelle(c.puan, c.yeniKelime);
        EXPECT_EQ(p->cevaplananSayisi(), c.beklenenCevaplanan);
        EXPECT_NEAR(p->ortalamaDogruluk(), c.beklenenOrtalama, 1e-9) << c.cevaplanan << " " << c.puan;
        // Overall progress is the mean times the answered share of the pool: 0.625 × 4 / 10 = 0.25
        // in the second row. Few words known well therefore still read as little progress.
        EXPECT_NEAR(p->genelIlerleme(), c.beklenenOrtalama * c.beklenenCevaplanan / c.havuz, 1e-9);
    }
    // A guest's answers do not move the running progress.
    auto g = yeni();
    g->misafirOturumuBaslat();
    // Set after the guest session has begun, so that starting it cannot disturb these numbers.
    g->setIlerlemeForTest(10, 2, 0.5);
    g->setMevcutSoruForTest(soru(1, 0, 0));
    g->cevapKontrol(1);
    EXPECT_EQ(g->cevaplananSayisi(), 2);
    EXPECT_DOUBLE_EQ(g->ortalamaDogruluk(), 0.5);
    EXPECT_EQ(g->cevapGecmisi().size(), 1);
}

// Nine answers on known words bring the counter to 9, then the tenth is a new word on prepared
// progress. With a pool of 100, 69 answered words become 70 and the stage passes; 68 become 69 and
// it does not, though the mean is about 0.80 both times. The last stage has no successor and stays
// even at 100 of 100.
TEST_F(AnlamdanProviderTest, TheStageGateChecksEveryTenthGuidedAnswer)
{
    const struct
    {
        int asama;
        int cevaplananOnce; // answered words before the tenth answer, which is a new word
        bool gecer;
    } cases[] = {{0, 69, true}, {0, 68, false}, {7, 99, false}, {3, 69, true}};
    for (const auto &c : cases) {
        // Written again for every case, because a passing case leaves the stage it reached in the
        // shared store.
        await(store->setInt(u"anlamdan_kelime_aktif_asama"_s, c.asama));
        auto p = yeni();
        await(p->_loadAyarlar());
        p->updateCalismaModu(CalismaModu::rehberli);
        for (int i = 1; i <= 9; ++i) {
            // Known words with a full mean: a right answer swaps 10 for 10, so these nine move
            // only the counter.
            p->setMevcutSoruForTest(soru(i, 3, 10));
            p->cevapKontrol(1);
        }
        EXPECT_EQ(p->asamaSoruSayaci(), 9);
        EXPECT_EQ(p->aktifAsama(), c.asama);
        // Placed just before the tenth answer, so the check works on these numbers and not on what
        // the first nine answers left behind.
        p->setIlerlemeForTest(100, c.cevaplananOnce, 0.8);
        p->setMevcutSoruForTest(soru(10, 0, 0));
        p->cevapKontrol(1); // correct, new word: (0.8 × n + 1) / (n + 1) stays above 0.7
        // The counter starts again after every check, whether or not the stage was passed.
        EXPECT_EQ(p->asamaSoruSayaci(), 0) << c.asama << "/" << c.cevaplananOnce;
        if (c.gecer) {
            EXPECT_EQ(p->aktifAsama(), c.asama + 1);
            ASSERT_TRUE(p->gecisBildirimi().has_value());
            EXPECT_EQ(p->gecisBildirimi()->oncekiAsama, c.asama);
            EXPECT_EQ(p->gecisBildirimi()->yeniAsama, c.asama + 1);
            EXPECT_GE(p->gecisBildirimi()->mastery, 0.7);
            // The next stage starts with fresh progress and its own filters.
            EXPECT_EQ(p->cevaplananSayisi(), 0);
            EXPECT_DOUBLE_EQ(p->ortalamaDogruluk(), 0.0);
            EXPECT_DOUBLE_EQ(p->asamaMastery(), 0.0);
            EXPECT_EQ(p->seciliTurler(), anlamdanAsamalari().at(c.asama + 1).kelimeTurleri);
            await(p->yazmalarinBitmesi());
            EXPECT_EQ(store->getInt(u"anlamdan_kelime_aktif_asama"_s), c.asama + 1);
            p->gecisBildirimTemizle();
            EXPECT_FALSE(p->gecisBildirimi().has_value());
        } else {
            EXPECT_EQ(p->aktifAsama(), c.asama);
            EXPECT_FALSE(p->gecisBildirimi().has_value());
            // The next check comes ten answers later, not at the next one.
            p->setIlerlemeForTest(100, 90, 0.9);
            p->setMevcutSoruForTest(soru(11, 3, 10));
            p->cevapKontrol(1);
            EXPECT_EQ(p->aktifAsama(), c.asama);
            EXPECT_EQ(p->asamaSoruSayaci(), 1);
        }
    }
}

// On the local backend -----------------------------------------------------------------------------

namespace {

// Owns the client whose plain pointer goes to the providers. Tests declare it before the provider,
// so it is destroyed after it.
struct Oturum
{
    std::unique_ptr<BackendClient> client;
    QString userId;
};

// Signs up a new account under an address of its own, so no rows of an earlier run count in the
// tests. The client has to be initialised before auth() is used, and currentUser() is read only
// once the sign-up has finished.
Oturum uye(const QString &tag)
{
    Oturum s{backend_test::localClient(), {}};
    await(s.client->initialize());
    await(s.client->auth()->signUp(backend_test::uniqueEmail(tag), u"anlam-sifre-123"_s));
    s.userId = s.client->auth()->currentUser()->id;
    return s;
}

// An anonymous sign-in also yields a user id, which lets the tests look for rows that a guest
// might have written.
Oturum misafirOturum()
{
    Oturum s{backend_test::localClient(), {}};
    await(s.client->initialize());
    await(s.client->auth()->signInAnonymously());
    s.userId = s.client->auth()->currentUser()->id;
    return s;
}

// Reads the stored profile directly from the database, so a test sees what has really arrived
// there and not what a provider believes it saved. If the value is no valid JSON the result is an
// empty object, and the checks on its entries then fail.
QJsonObject profilTercihleri(const QString &userId)
{
    const QString json =
        backend_test::adminValue(u"select preferences::text from kullanici_profilleri where id = '%1'"_s.arg(userId));
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Adds the database requirement to the base fixture and keeps yeni() and cevapla(). Tests that
// need no database stay on the base class and are not bound to it.
class AnlamdanBackendTest : public AnlamdanProviderTest
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        AnlamdanProviderTest::SetUp();
    }
};

} // namespace

TEST_F(AnlamdanBackendTest, TenAnswersAreCountedOnceEachWithTheDaysActivity)
{
    const Oturum s = uye(u"anlam-on"_s);
    // Two A1 nouns were asked before with a middling score: correct answers on them earn the bonus.
    backend_test::adminExec(
        uR"(insert into user_stat_kelime_bulma (user_id, kelime_id, soru_toplam, soru_toplam_puan, soru_ort)
            select '%1', id, 1, 5, 5 from "AlmancaKelimelerTablo"
            where "KelimeTuru" = 'NOUN' and "Duzey" = 'A1' order by "KullanimSikligi" desc limit 2)"_s.arg(s.userId));
    auto p = yeni(s.client.get());
    await(p->_loadAyarlar());
    await(p->loadKelimeSayilari());
    ASSERT_TRUE(p->kelimeSayilariYuklendi());
    p->turDegistir(u"NOUN"_s);
    p->seviyeDegistir(u"A1"_s);
    EXPECT_GT(p->havuzToplam(), 0);
    await(p->oturumuBaslat());
    int puanlar = 0;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(p->mevcutSoru().has_value()) << i;
        const AnlamdanKelimeSorusu &q = *p->mevcutSoru();
        // Five options are the default count: the answer and four distractors.
        EXPECT_EQ(q.secenekler.size(), 5);
        EXPECT_EQ(q.kelimeTuru, u"NOUN"_s);
        // "-" is what buildSoruFromRpc puts in when a row brings no meaning.
        EXPECT_NE(q.ceviri, u"-"_s);
        // Only the fourth answer is wrong, which gives the single mistake expected after the loop.
        cevapla(*p, i != 3);
        // Added up right after the answer, while both values still belong to it. The day's total
        // in the database includes the bonus, unlike the score kept in the history.
        puanlar += p->sonPuan() + p->bonus();
        // The answer has to be stored before the next question is asked for, so that the selection
        // already sees it and the sums after the loop are complete.
        await(p->yazmalarinBitmesi());
        await(p->sonrakiSoru());
    }
    EXPECT_EQ(p->oturumSoruSayisi(), 10);
    EXPECT_EQ(p->oturumYanlisSayisi(), 1);
    const QString uid = s.userId;
    // Exactly 10 shows that no answer was lost and none was written twice.
    EXPECT_EQ(backend_test::adminValue(
                  u"select sum(soru_toplam) - 2 from user_stat_kelime_bulma where user_id = '%1'"_s.arg(uid)),
              u"10"_s);
    EXPECT_EQ(backend_test::adminValue(u"select calisma_sayi || '/' || toplam_puan from user_daily_activity "
                                       "where user_id = '%1' and kelime_tur = 'kelime_bulma' and tarih = current_date"_s
                                           .arg(uid)),
              u"10/%1"_s.arg(puanlar));
    // Points with a bonus keep the day's rate on its 0..1 scale.
    EXPECT_EQ(backend_test::adminValue(u"select calisma_oran between 0 and 1 from user_daily_activity "
                                       "where user_id = '%1' and kelime_tur = 'kelime_bulma'"_s.arg(uid)),
              u"t"_s);
    backend_test::adminExec(u"select 1"_s);
}

// Two answers of 11 points make 22 out of a regular 20, a rate of 1.1. The points are kept in full
// while the rate is held at 1.
TEST_F(AnlamdanBackendTest, ADailyBonusAnswerKeepsTheRateWithinOne)
{
    const Oturum s = uye(u"anlam-oran"_s);
    await(s.client->rpc(u"update_daily_stats"_s, {{u"puan_val"_s, 11}, {u"kelime_tur_val"_s, u"kelime_bulma"_s}}));
    await(s.client->rpc(u"update_daily_stats"_s, {{u"puan_val"_s, 11}, {u"kelime_tur_val"_s, u"kelime_bulma"_s}}));
    EXPECT_EQ(backend_test::adminValue(u"select toplam_puan || '/' || calisma_oran from user_daily_activity "
                                       "where user_id = '%1' and kelime_tur = 'kelime_bulma'"_s.arg(s.userId)),
              u"22/1"_s);
}

TEST_F(AnlamdanBackendTest, TheProfileEntryWinsOnceAndOtherFeaturesKeepTheirKeys)
{
    const Oturum s = uye(u"anlam-profil"_s);
    // Two features write under different keys of the same preferences object. The test needs the
    // foreign entry to be there first, to see that a later write leaves it alone.
    ProfilTercihleri diger(QString::fromLatin1(ProfilTercihleri::kGunlukCalisma), nullptr, s.client.get(), store.get());
    ASSERT_TRUE(await(diger.yaz(QJsonObject{{u"preset"_s, u"hafif"_s}})));
    ProfilTercihleri bizim(QString::fromLatin1(ProfilTercihleri::kAnlamdanKelime), nullptr, s.client.get(), store.get());
    ASSERT_TRUE(await(bizim.yaz(QJsonObject{{u"aktifAsama"_s, 3}})));
    await(store->setInt(u"anlamdan_kelime_sik_sayisi"_s, 6));

    auto p = yeni(s.client.get());
    await(p->_loadAyarlar());
    // Runs after the local load, so a value in the profile entry replaces the local one: the stage
    // becomes 3.
    await(p->syncUserPreferencesFromSupabase());
    EXPECT_EQ(p->aktifAsama(), 3);
    EXPECT_EQ(p->sikSayisi(), 6); // absent from the entry: the local value stays
    // After the sync every setting of the table has its local key, including those the profile
    // entry did not hold.
    for (const EgzersizAyari &ayar : AnlamdanKelimeProvider::ayarTablosu().ayarlar())
        EXPECT_TRUE(store->contains(ayar.yerelAnahtar)) << ayar.yerelAnahtar.toStdString();

    p->updateSesEfekti(false);
    await(p->yazmalarinBitmesi());
    const QJsonObject prefs = profilTercihleri(s.userId);
    EXPECT_EQ(prefs.value(u"gunluk_calisma"_s).toObject().value(u"preset"_s).toString(), u"hafif"_s);
    const QJsonObject entry = prefs.value(u"anlamdan_kelime"_s).toObject();
    // One changed switch writes the full entry of 12 values, not just the changed one. The number
    // is fixed here, so it has to follow when a setting is added to the entry or taken out.
    EXPECT_EQ(entry.size(), 12);
    EXPECT_EQ(entry.value(u"sesEfekti"_s), QJsonValue(false));
    EXPECT_EQ(entry.value(u"sikSayisi"_s), QJsonValue(6));
    EXPECT_EQ(entry.value(u"aktifAsama"_s), QJsonValue(3));
}

// The option count is stored as the text "6" instead of a number. The read takes the values in its
// own order and ends at that one: the view and the answer mode before it are applied, while
// sesEfekti after it keeps its default of true. Changing the order of the settings would change
// this outcome.
TEST_F(AnlamdanBackendTest, AValueOfTheWrongTypeStopsTheProfileRead)
{
    const Oturum s = uye(u"anlam-tur"_s);
    ProfilTercihleri bizim(QString::fromLatin1(ProfilTercihleri::kAnlamdanKelime), nullptr, s.client.get(), store.get());
    ASSERT_TRUE(await(bizim.yaz(QJsonObject{{u"gorunumTuru"_s, u"quizGame"_s},
                                            {u"cevaplamaCoktanSecme"_s, false},
                                            {u"sikSayisi"_s, u"6"_s},
                                            {u"sesEfekti"_s, false}})));
    auto p = yeni(s.client.get());
    await(p->syncUserPreferencesFromSupabase());
    EXPECT_EQ(p->gorunumTuru(), SoruGorunumTuru::quizGame);
    EXPECT_FALSE(p->cevaplamaCoktanSecme());
    EXPECT_TRUE(p->sesEfekti());
    EXPECT_FALSE(store->contains(u"anlamdan_kelime_gorunum_turu"_s)); // the local copy is not rewritten
}

TEST_F(AnlamdanBackendTest, ListModeBeforeTheSettingsLoadKeepsTheStoredProfile)
{
    const Oturum s = uye(u"anlam-liste"_s);
    ProfilTercihleri bizim(QString::fromLatin1(ProfilTercihleri::kAnlamdanKelime), nullptr, s.client.get(), store.get());
    ASSERT_TRUE(await(bizim.yaz(QJsonObject{{u"gorunumTuru"_s, u"immersion"_s}, {u"sikSayisi"_s, 6},
                                            {u"calismaModu"_s, u"rehberli"_s}, {u"aktifAsama"_s, 4}})));
    // The fixed list id together with "on conflict do nothing" lets the test run again on a
    // database that still holds these rows.
    backend_test::adminExec(uR"(insert into kelime_listeleri (id, liste_adi) values (880001, 'Liste A')
        on conflict do nothing;
        insert into kelime_listesi_ogeleri (liste_id, kelime_id, sira)
        select 880001, id, row_number() over (order by id) from "AlmancaKelimelerTablo"
        where "Duzey" = 'A1' order by id limit 6 on conflict do nothing)"_s);

    auto p = yeni(s.client.get());
    // Entered before any settings were loaded, so the provider still holds its defaults while the
    // profile holds other values.
    await(p->listeModunaGir(QJsonObject{{u"id"_s, 880001}, {u"liste_adi"_s, u"Liste A"_s}}));
    EXPECT_EQ(p->ddListeKelimeSayisi(), 6);
    await(p->_loadAyarlar()); // list mode is on: nothing is read
    EXPECT_EQ(p->gorunumTuru(), SoruGorunumTuru::klasik);
    // Only this one key may reach the profile. Writing the full set at this point would replace
    // immersion, 6 options, the guided mode and stage 4 with the defaults the provider still
    // holds.
    p->updateOtomatikIlerleme(false);
    await(p->yazmalarinBitmesi());
    const QJsonObject entry = profilTercihleri(s.userId).value(u"anlamdan_kelime"_s).toObject();
    EXPECT_EQ(entry.value(u"gorunumTuru"_s).toString(), u"immersion"_s);
    EXPECT_EQ(entry.value(u"sikSayisi"_s).toInt(), 6);
    EXPECT_EQ(entry.value(u"calismaModu"_s).toString(), u"rehberli"_s);
    EXPECT_EQ(entry.value(u"aktifAsama"_s).toInt(), 4);
    EXPECT_EQ(entry.value(u"otomatikIlerleme"_s), QJsonValue(false));

    // Questions of the list come from its words; leaving restores the free pool.
    await(p->oturumuBaslat());
    ASSERT_TRUE(p->mevcutSoru().has_value());
    // The word is checked against the ids of the list itself, since other A1 words would look just
    // as valid.
    const QList<qint64> ids = p->listeKelimeIdleri();
    EXPECT_TRUE(ids.contains(p->mevcutSoru()->kelimeId));
    EXPECT_FALSE(p->senkronizeEdildi());
    p->listeModundanCik();
    EXPECT_FALSE(p->listeModu());
    EXPECT_EQ(p->havuzToplam(), 0);
    EXPECT_FALSE(p->oturumAktif());
}

// Nouns of a level of their own whose meanings overlap, in each language between other pairs:
// Turkish "saat" (Testuhr, Probeuhr) and "süre" (Testdauer, Probedauer); Ukrainian "годинник"
// (Testuhr, Testuhrzeit) and "час" (Testdauer, Testmoment). "saat (zaman)" is told apart from "saat"
// by its note. The words stay: their level is in no other pool.
TEST_F(AnlamdanBackendTest, ANounQuestionNeverOffersTwoOptionsOfOneMeaning)
{
    backend_test::adminExec(uR"(
        insert into "AlmancaKelimelerTablo" (id, "AlmancaKelime", "KelimeTuru", "Duzey", "GoetheB1", "KullanimSikligi",
                                             "KelimeArtikel")
        values (926201, 'Testuhr', 'NOUN', 'XN', 0, 0, 'die'), (926202, 'Probeuhr', 'NOUN', 'XN', 0, 0, 'die'),
               (926203, 'Testdauer', 'NOUN', 'XN', 0, 0, 'die'), (926204, 'Probedauer', 'NOUN', 'XN', 0, 0, 'die'),
               (926205, 'Testmoment', 'NOUN', 'XN', 0, 0, 'der'), (926206, 'Testepoche', 'NOUN', 'XN', 0, 0, 'die'),
               (926207, 'Testuhrzeit', 'NOUN', 'XN', 0, 0, 'die')
        on conflict (id) do nothing;
        insert into kelime_anlamlari (kelime_id, dil, anlam)
        values (926201, 'tr', 'saat; duvar saati'), (926202, 'tr', 'kol saati, saat'), (926203, 'tr', 'süre'),
               (926204, 'tr', 'dönem / süre'), (926205, 'tr', 'an'), (926206, 'tr', 'çağ'),
               (926207, 'tr', 'saat (zaman)'),
               (926201, 'uk', 'годинник'), (926202, 'uk', 'наручний годинник'), (926203, 'uk', 'тривалість / час'),
               (926204, 'uk', 'період'), (926205, 'uk', 'мить, час'), (926206, 'uk', 'епоха'),
               (926207, 'uk', 'Годинник')
        on conflict do nothing)"_s);
    // Maps the option text, article included, to a short number, which is the last digit of the
    // fixture id. The meaning pairs below use these numbers.
    const QMap<QString, int> kelime{{u"die Testuhr"_s, 1},    {u"die Probeuhr"_s, 2},   {u"die Testdauer"_s, 3},
                                    {u"die Probedauer"_s, 4}, {u"der Testmoment"_s, 5}, {u"die Testepoche"_s, 6},
                                    {u"die Testuhrzeit"_s, 7}};
    struct Case
    {
        QString dil;
        QList<QSet<int>> ayniAnlam; // pairs of fixture words that share a meaning in the language
    };
    // The overlaps differ by language, so a selection that compared the meanings of one fixed
    // language would fail in the other round.
    const QList<Case> cases{{u"tr"_s, {{1, 2}, {3, 4}}}, {u"uk"_s, {{1, 7}, {3, 5}}}};
    const Oturum s = uye(u"anlam-ortak"_s);
    for (const Case &c : cases) {
        auto p = yeni(s.client.get());
        await(p->_loadAyarlar());
        await(p->loadKelimeSayilari());
        p->turDegistir(u"NOUN"_s);
        p->seviyeDegistir(u"XN"_s);
        ASSERT_TRUE(p->cevaplamaCoktanSecme());
        // The language is copied into the function, so it does not depend on the loop variable.
        p->setDilFn([dil = c.dil] { return dil; });
        await(p->oturumuBaslat());
        // Ten questions on seven words, so words come round again and the rule is tried on many
        // mixes of options.
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(p->mevcutSoru().has_value()) << c.dil.toStdString() << " " << i;
            const AnlamdanKelimeSorusu q = *p->mevcutSoru();
            const std::string ne = c.dil.toStdString() + ": " + q.secenekler.join(u" | "_s).toStdString();
            // The count stays at five even though words that share the answer's meaning are ruled
            // out.
            EXPECT_EQ(q.secenekler.size(), 5) << ne;
            EXPECT_EQ(q.secenekler.value(q.dogruIndex), q.dogruCevap) << ne;
            QList<int> sunulan;
            for (const QString &secenek : q.secenekler) {
                // A placeholder has no meaning that could clash, and it is not in the map, so it
                // has to be passed over before the lookup.
                if (secenek == u"???"_s)
                    continue;
                // Only fixture words belong to this level, so an option that is not in the map was
                // drawn from another pool.
                ASSERT_TRUE(kelime.contains(secenek)) << "a distractor of another level: " << ne;
                sunulan << kelime.value(secenek);
            }
            // Compares every pair of offered words once, ten pairs for five options. Sets ignore
            // order, so {2, 1} matches the listed pair {1, 2}. Distractors are also compared with
            // each other, not only with the answer.
            for (qsizetype a = 0; a < sunulan.size(); ++a)
                for (qsizetype b = a + 1; b < sunulan.size(); ++b)
                    EXPECT_FALSE(c.ayniAnlam.contains(QSet<int>{sunulan[a], sunulan[b]})) << "two right answers: " << ne;
            cevapla(*p, true);
            await(p->yazmalarinBitmesi());
            await(p->sonrakiSoru());
        }
    }
}

TEST_F(AnlamdanBackendTest, GuestsAreAskedA1NounsAndWriteNothing)
{
    const Oturum g = misafirOturum();
    auto p = yeni(g.client.get());
    p->misafirOturumuBaslat();
    await(p->oturumuBaslat(true));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(p->mevcutSoru().has_value());
        const AnlamdanKelimeSorusu q = *p->mevcutSoru();
        EXPECT_EQ(q.kelimeTuru, u"NOUN"_s);
        // The question does not show its level, so it is looked up in the database by the word id.
        EXPECT_EQ(backend_test::adminValue(
                      uR"(select "Duzey" from "AlmancaKelimelerTablo" where id = %1)"_s.arg(q.kelimeId)),
                  u"A1"_s);
        EXPECT_EQ(q.secenekler.size(), 4);
        cevapla(*p, true);
        await(p->sonrakiSoru());
    }
    // An equal count also shows that no word was repeated, provided the ids are kept once each.
    EXPECT_EQ(p->misafirGorulenIdler().size(), 5); // the first question and the four after the answers

    // The server keeps to A1 nouns whatever a guest sends.
    const QJsonArray rows =
        await(g.client->rpc(u"misafir_kelimebulma_siradaki"_s, {{u"p_yaniltici_sayi"_s, 3}})).toArray();
    // Without this check an empty reply would pass, because the loop below would have nothing to
    // look at.
    ASSERT_FALSE(rows.isEmpty());
    for (const QJsonValue &row : rows) {
        EXPECT_EQ(row[u"KelimeTuru"_s].toString(), u"NOUN"_s);
        EXPECT_EQ(row[u"Duzey"_s].toString(), u"A1"_s);
    }

    // A guest in a daily-tour session (not a guest session of the screen) writes nothing either.
    auto tur = yeni(g.client.get());
    tur->turDegistir(u"NOUN"_s);
    tur->seviyeDegistir(u"A1"_s);
    // An outside target of 5 takes the place of misafirOturumuBaslat(), so the provider is not
    // told that this is a guest; only the client's account is anonymous.
    tur->hariciOturumKur(5);
    await(tur->oturumuBaslat());
    ASSERT_TRUE(tur->mevcutSoru().has_value());
    // Watches the log only from the answer on. A row count of 0 could also come from a write that
    // was tried and failed, so the absence of an error line is checked as well.
    testing_support::LogCapture log;
    cevapla(*tur, true);
    await(tur->yazmalarinBitmesi());
    EXPECT_FALSE(log.contains(u"hata"_s)) << log.lines().join(u"\n").toStdString();
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from user_stat_kelime_bulma where user_id = '%1'"_s.arg(g.userId)),
              u"0"_s);
}

TEST_F(AnlamdanBackendTest, StatisticsGoWithTheAccount)
{
    const Oturum s = uye(u"anlam-sil"_s);
    // A score of 14 is sent on purpose: the database keeps 10, so the limit holds there and not
    // only in the provider. The smallest existing id serves as a word that is sure to be in the
    // table.
    await(s.client->rpc(u"save_kelime_bulma_stat"_s,
                        {{u"p_kelime_id"_s, backend_test::adminValue(uR"(select min(id) from "AlmancaKelimelerTablo")"_s).toInt()},
                         {u"p_score"_s, 14}}));
    EXPECT_EQ(backend_test::adminValue(
                  u"select soru_toplam || '/' || soru_toplam_puan from user_stat_kelime_bulma where user_id = '%1'"_s.arg(
                      s.userId)),
              u"1/10"_s);
    // Only the account is deleted; the statistics have to disappear without a statement of their
    // own.
    backend_test::adminExec(u"delete from auth.users where id = '%1'"_s.arg(s.userId));
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from user_stat_kelime_bulma where user_id = '%1'"_s.arg(s.userId)),
              u"0"_s);
}

// A failed count load ---------------------------------------------------------------------------------

TEST_F(AnlamdanProviderTest, AFailedCountLoadIsTriedAgain)
{
    testing_support::LoopbackHttpServer server;
    server.setFallback(testing_support::CannedResponse::json(500, R"({"message":"down"})"));
    ASSERT_TRUE(server.start());
    BackendOptions options;
    options.url = server.url().toString();
    options.anonKey = u"anon-key"_s;
    // Keeps the client from sending token requests of its own to the test server, which answers
    // any request with the same canned reply.
    options.autoRefreshToken = false;
    BackendClient client(options);

    auto p = yeni(&client);
    await(p->loadKelimeSayilari());
    // A failed load must not count as done, or the second call would have no reason to ask again.
    EXPECT_FALSE(p->kelimeSayilariYuklendi());
    server.setFallback(testing_support::CannedResponse::json(
        200, R"([{"KelimeTuru":"NOUN","Duzey":"A1","GoetheB1":1,"kelime_sayisi":3},
                 {"KelimeTuru":"NOUN","Duzey":"A1","GoetheB1":0,"kelime_sayisi":2}])"));
    // The filters are set while no counts are there yet, so the load itself has to work out the
    // pool: 3 + 2 = 5.
    p->turDegistir(u"NOUN"_s);
    p->seviyeDegistir(u"A1"_s);
    await(p->loadKelimeSayilari());
    EXPECT_TRUE(p->kelimeSayilariYuklendi());
    EXPECT_EQ(p->havuzToplam(), 5);
    // No further load follows, so the 3 comes from the counts already held.
    p->goetheDegistir({1});
    EXPECT_EQ(p->havuzToplam(), 3);
}

TEST_F(AnlamdanBackendTest, EverySeedWordHasAMeaningInEveryContentLanguage)
{
    // For each language the query counts the words that have no meaning with visible text, so a
    // row holding only spaces is treated like a missing one. The language is printed because the
    // count alone would not tell where the gap is.
    for (const QString &dil : {u"tr"_s, u"en"_s, u"ar"_s, u"de"_s, u"pl"_s, u"ro"_s, u"ru"_s, u"uk"_s}) {
        EXPECT_EQ(backend_test::adminValue(
                      // Other test programs add words of their own at the made-up level 'XX' to the
                      // shared test database; the seed's words are at the real levels.
                      uR"(select count(*) from "AlmancaKelimelerTablo" w
                          where w."Duzey" in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2') and not exists
                          (select 1 from kelime_anlamlari a where a.kelime_id = w.id and a.dil = '%1'
                           and btrim(a.anlam) <> ''))"_s.arg(dil)),
                  u"0"_s)
            << dil.toStdString();
    }
}
