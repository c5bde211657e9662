// The word-writing game on the real local backend: a played run stores exactly one checked score
// row and adds to the day's activity, the best score is per mode and level, figures no run can
// produce are refused, the rows stay private, and the question procedure checks its filters.

#include "backend_test_support.h"
#include "yazma_test_fakes.h"
#include "support/test_support.h"

#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace yazma_test;
using testing_support::await;

namespace {

using backend_test::kPassword;

// The provider takes ownership of the repository and the score service, but the client and the
// clock go in as bare pointers. The tests therefore declare the member (or client) and the clock
// before the run, so that both are destroyed after it.
std::unique_ptr<KelimeYazmaProvider> gercekKosu(BackendClient *client, ElleSaat *saat)
{
    return std::make_unique<KelimeYazmaProvider>(std::make_unique<KelimeYazmaRepository>(client),
                                                 std::make_unique<KelimeYazmaSkorService>(client), saat);
}

// Starting is asynchronous, so this waits up to 20 seconds for loading to end. True means only
// that loading ended, either in play or with an error text. A test that needs questions must also
// look at errorText().
bool baslat(KelimeYazmaProvider &p)
{
    p.oyunuBaslat();
    return testing_support::waitUntil([&] { return !p.loading() && (p.playing() || !p.errorText().isEmpty()); }, 20000);
}

// Joins the member's rows in the order they were stored, fields split by | and rows by ;.
// string_agg gives null over no rows, which coalesce turns into an empty string, so "nothing
// stored" compares equal to QString(). concat_ws leaves out null fields, so a null column would
// shift the ones after it and fail the comparison.
QString skorSatirlari(const QString &userId)
{
    return backend_test::adminValue(
        uR"(select coalesce(string_agg(concat_ws('|', skor, seviye, kelime_turu, mod, kazanildi, cozulen_adet, toplam_deneme,
                                       dogru_deneme, en_uzun_combo, kalan_can, baslangic_can, yildiz), ';' order by id), '')
            from user_score_yazma where user_id = '%1')"_s.arg(userId));
}

/** A consistent run: 8 solved (a run of 5 right, one partial 9, then 2 right) with one life lost of 5. */
QJsonObject gecerli()
{
    // 10+15+20+25+30 + 9 + 10+15 = 134
    return {{u"p_skor"_s, 134},          {u"p_seviye"_s, u"A1"_s},      {u"p_kelime_turu"_s, u"NOUN"_s},
            {u"p_mod"_s, u"hard"_s},     {u"p_kazanildi"_s, true},      {u"p_cozulen_adet"_s, 8},
            {u"p_toplam_deneme"_s, 9},   {u"p_dogru_deneme"_s, 8},      {u"p_en_uzun_combo"_s, 5},
            {u"p_kalan_can"_s, 4},       {u"p_baslangic_can"_s, 5},     {u"p_yildiz"_s, 3}};
}

class KelimeYazmaBackend : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

} // namespace

// Plays against the real server with a clock the test moves itself. The run's own counters are
// checked first and the stored row is then compared with them, so a mismatch shows whether the
// play or the storing went wrong.
TEST_F(KelimeYazmaBackend, AFullRunStoresExactlyOneRowAndTheNextRunReadsItAsTheBest)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"yazma"_s, kPassword);
    ElleSaat saat;
    auto kosu = gercekKosu(uye.client.get(), &saat);
    kosu->seviye = u"A1"_s;
    kosu->kelimeTuru = u"NOUN"_s;
    kosu->soruSayisi = 8;
    kosu->canAyari = 5;
    ASSERT_TRUE(baslat(*kosu)) << kosu->errorText().toStdString();
    ASSERT_TRUE(kosu->errorText().isEmpty()) << kosu->errorText().toStdString();
    ASSERT_EQ(kosu->questions().size(), 8);
    // Nouns come with their article, and the expected answer carries it.
    for (const KelimeSorusu &s : kosu->questions()) {
        EXPECT_EQ(s.kelimeTuru, u"NOUN"_s);
        EXPECT_FALSE(s.ceviri.trimmed().isEmpty());
        // A noun may come without an article, and such a question is left out of this check.
        if (!s.artikel.isEmpty()) {
            EXPECT_EQ(s.dogruCevap(), s.artikel + u' ' + s.almanca);
        }
    }

    // Attached before the first answer, so that a store finishing quickly cannot be missed.
    QSignalSpy kayit(kosu.get(), &KelimeYazmaProvider::kayitTamamlandi);
    // Right, right, one letter short (partial), wrong, then right to the end.
    for (int i = 0; i < 8; ++i) {
        // currentQuestion() is dereferenced next, so a run that ended too soon has to stop the
        // test here.
        ASSERT_TRUE(kosu->playing()) << i;
        const QString beklenen = kosu->currentQuestion()->dogruCevap();
        if (i == 2)
            kosu->cevapGonder(beklenen + u"x"_s);
        else if (i == 3)
            kosu->cevapGonder(u"qqqqqqqqqq"_s);
        else
            kosu->cevapGonder(beklenen);
        // Moves the clock past the time the feedback stays up, which brings the next question.
        // After the eighth answer there is none left and the same step ends the run.
        saat.ilerlet(1200);
        testing_support::waitUntil([&] { return !kosu->batchFetchRunning(); });
    }
    ASSERT_TRUE(kosu->finished());
    EXPECT_TRUE(kosu->won());
    // The run is finished as soon as the clock has moved, but its row is written by a request
    // still under way. Reading the table before this signal could find it empty.
    ASSERT_TRUE(testing_support::waitUntil([&] { return kayit.size() >= 1; }, 20000));
    // Eight answers with one wrong leave 7 solved, because the partial one counts as solved. The
    // wrong answer at index 3 breaks the combo, so the longest is the four right answers at
    // indexes 4 to 7.
    EXPECT_EQ(kosu->solvedCount(), 7);
    EXPECT_EQ(kosu->attempts(), 8);
    EXPECT_EQ(kosu->longestCombo(), 4);

    // Follows the column order of skorSatirlari: 7 solved, 8 attempts, 7 correct, longest combo 4,
    // 4 of 5 lives left, 3 stars. The mode was not set above, so the row also shows that medium is
    // the default. PostgreSQL writes a true boolean as t here.
    const QString beklenen = QStringList{QString::number(kosu->score()), u"A1"_s, u"NOUN"_s, u"medium"_s, u"t"_s, u"7"_s,
                                         u"8"_s, u"7"_s, u"4"_s, u"4"_s, u"5"_s, u"3"_s}
                                 .join(u'|');
    EXPECT_EQ(skorSatirlari(uye.id), beklenen);
    // The day's count goes up by one for the whole run, not by one for each of its eight answers.
    EXPECT_EQ(backend_test::adminValue(
                  uR"(select calisma_sayi from user_daily_activity where user_id = '%1' and kelime_tur = 'kelime_yazma')"_s
                      .arg(uye.id)),
              u"1"_s);

    // The next run reads the stored score as the best of the mode and level; other levels and modes have none.
    const int ilkSkor = kosu->score();
    // Restarts the same provider, which is why the first score was copied beforehand: a new run
    // counts from zero again.
    ASSERT_TRUE(baslat(*kosu));
    EXPECT_EQ(kosu->bestScoreOrZero(), ilkSkor);
    // A mode and level without a stored run give 0 rather than an error.
    KelimeYazmaSkorService servis(uye.client.get());
    EXPECT_EQ(await(servis.getBestSkor(u"medium"_s, u"B1"_s)), 0);
    EXPECT_EQ(await(servis.getBestSkor(u"hard"_s, u"A1"_s)), 0);
    // Still one row: starting again writes nothing until the run ends.
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from user_score_yazma where user_id = '%1'"_s.arg(uye.id)), u"1"_s);
}

// Stores a verb run at A1 with 134 and a noun run at B1 with 140, both in medium. The lookup takes
// only mode and level, so the verb run has to be found without naming its word type.
TEST_F(KelimeYazmaBackend, TheBestScoreIsPerLevelAcrossWordTypes)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"yazmaenIyi"_s, kPassword);
    QJsonObject a1 = gecerli();
    a1.insert(u"p_mod"_s, u"medium"_s);
    a1.insert(u"p_kelime_turu"_s, u"VERB"_s);
    await(uye.client->rpc(u"kelimeyazma_skor_kaydet"_s, a1));
    QJsonObject b1 = gecerli();
    b1.insert(u"p_mod"_s, u"medium"_s);
    b1.insert(u"p_seviye"_s, u"B1"_s);
    // Must stay between 121 and 145, the scores possible for 8 solved words with a longest combo
    // of 5. Outside that range the server would refuse the row.
    b1.insert(u"p_skor"_s, 140);
    await(uye.client->rpc(u"kelimeyazma_skor_kaydet"_s, b1));
    KelimeYazmaSkorService servis(uye.client.get());
    EXPECT_EQ(await(servis.getBestSkor(u"medium"_s, u"A1"_s)), 134);
    EXPECT_EQ(await(servis.getBestSkor(u"medium"_s, u"B1"_s)), 140);
    // Without a level the best is taken over the levels: the higher of 134 and 140.
    EXPECT_EQ(await(servis.getBestSkor(u"medium"_s, QString())), 140);
}

TEST_F(KelimeYazmaBackend, FiguresNoRunCanProduceAreRefusedAndNothingIsWritten)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"yazmasahte"_s, kPassword);
    struct Sahte
    {
        const char *neden;
        // The fields laid over gecerli() for this case; the others keep their valid values.
        QJsonObject degisiklik;
    };
    // Fields that depend on each other are changed together, so that the named rule is the one
    // broken. Attempts must equal solved words plus lives lost: with no lives left that is 8 + 5 =
    // 13. Without a right answer, 8 words bring at most 8 × 9 = 72, so 73 is one too many. The
    // 31-word case sends 2635, the exact sum of 10 + 15 + … + 160, so its score fits and only the
    // count is over 30. The valid run has 9 answers, so 8 questions held are too few, and in
    // endless 9 + 1 = 10 is the most.
    const Sahte sahteler[] = {
        // 8 solved with a longest combo of 5: at most 10+…+30 + 10+15+20 = 145, at least 10+…+30 + 3 × 7 = 121.
        {"a score above the runs' reach", {{u"p_skor"_s, 146}}},
        {"a score below what the longest combo brings", {{u"p_skor"_s, 120}}},
        {"a huge score", {{u"p_skor"_s, 1000000}}},
        {"a negative score", {{u"p_skor"_s, -5}}},
        {"no right answer but more than 9 a word",
         {{u"p_en_uzun_combo"_s, 0}, {u"p_skor"_s, 73}}},
        {"more correct than solved", {{u"p_dogru_deneme"_s, 9}}},
        {"attempts that do not match the lives lost", {{u"p_toplam_deneme"_s, 8}}},
        {"more lives left than at the start", {{u"p_kalan_can"_s, 6}}},
        {"more than ten starting lives", {{u"p_baslangic_can"_s, 11}, {u"p_kalan_can"_s, 10}, {u"p_toplam_deneme"_s, 9}}},
        {"a combo longer than the words solved", {{u"p_en_uzun_combo"_s, 9}}},
        {"more answers than a timed run has questions",
         {{u"p_cozulen_adet"_s, 31}, {u"p_dogru_deneme"_s, 31}, {u"p_toplam_deneme"_s, 32}, {u"p_en_uzun_combo"_s, 31},
          {u"p_skor"_s, 2635}}},
        {"a won run without lives", {{u"p_kalan_can"_s, 0}, {u"p_toplam_deneme"_s, 13}}},
        {"an unknown mode", {{u"p_mod"_s, u"cheat"_s}}},
        {"an unknown level", {{u"p_seviye"_s, u"D1"_s}}},
        {"an unknown word type", {{u"p_kelime_turu"_s, u"PRON"_s}}},
        {"ended by the learner without the questions it held", {{u"p_erken_bitti"_s, true}}},
        {"fewer questions held than answered", {{u"p_erken_bitti"_s, true}, {u"p_kelime_hedefi"_s, 8}}},
        {"more questions held than a timed run has", {{u"p_erken_bitti"_s, true}, {u"p_kelime_hedefi"_s, 31}}},
        {"endless: more questions held than those answered and the one showing",
         {{u"p_mod"_s, u"endless"_s}, {u"p_erken_bitti"_s, true}, {u"p_kelime_hedefi"_s, 11}}},
        {"a negative count of questions held", {{u"p_kelime_hedefi"_s, -1}}},
    };
    for (const Sahte &s : sahteler) {
        // Built afresh for each case, since insert() replaces a value and the changes would
        // otherwise pile up from case to case.
        QJsonObject params = gecerli();
        for (auto it = s.degisiklik.begin(); it != s.degisiklik.end(); ++it)
            params.insert(it.key(), it.value());
        const std::optional<BackendError> red = backend_test::refusal(uye.client->rpc(u"kelimeyazma_skor_kaydet"_s, params));
        // Any refusal passes, whatever its reason. The cases therefore mean something only while
        // gecerli() itself is acceptable, which the 145-point run stored further down confirms
        // with just the score and stars changed.
        EXPECT_TRUE(red.has_value()) << s.neden;
    }
    EXPECT_EQ(skorSatirlari(uye.id), QString());

    // Writing the table directly is not allowed either.
    const QJsonObject satir{{u"user_id"_s, uye.id}, {u"skor"_s, 99999}, {u"mod"_s, u"easy"_s}, {u"kazanildi"_s, true},
                            {u"cozulen_adet"_s, 0}, {u"toplam_deneme"_s, 0}, {u"dogru_deneme"_s, 0},
                            {u"en_uzun_combo"_s, 0}, {u"kalan_can"_s, 1}, {u"baslangic_can"_s, 1}, {u"yildiz"_s, 3}};
    // This goes to the table itself, past the procedure and its checks, so it is the table's own
    // access rules that have to refuse it.
    EXPECT_TRUE(backend_test::refusal(uye.client->from(u"user_score_yazma"_s).insert(satir).execute()).has_value());
    EXPECT_EQ(skorSatirlari(uye.id), QString());

    // The edges of a consistent run are stored, with the stars the server works out (the sent ones are ignored).
    QJsonObject enCok = gecerli();
    // The upper edge: 100 for the run of five right answers plus 10 + 15 + 20 for the other three.
    // The row must show 3 stars although 0 are sent.
    enCok.insert(u"p_skor"_s, 145);
    enCok.insert(u"p_yildiz"_s, 0);
    await(uye.client->rpc(u"kelimeyazma_skor_kaydet"_s, enCok));
    QJsonObject kismi = gecerli();
    kismi.insert(u"p_en_uzun_combo"_s, 0);
    // The lower edge: eight partial answers at 7 points each. Partial answers count as correct but
    // build no combo, hence 8 correct with a longest combo of 0. One life left of 5 means 4 lost,
    // so the attempts must be 8 + 4 = 12. The 3 stars sent by gecerli() are stored as 1.
    kismi.insert(u"p_skor"_s, 56);
    kismi.insert(u"p_kalan_can"_s, 1);
    kismi.insert(u"p_toplam_deneme"_s, 12);
    kismi.insert(u"p_kazanildi"_s, false);
    await(uye.client->rpc(u"kelimeyazma_skor_kaydet"_s, kismi));
    EXPECT_EQ(skorSatirlari(uye.id), u"145|A1|NOUN|hard|t|8|9|8|5|4|5|3;56|A1|NOUN|hard|f|8|12|8|0|1|5|1"_s);

    // Another member sees none of these rows.
    backend_test::SignedUpMember baska = backend_test::signedUpMember(u"yazmabaska"_s, kPassword);
    // The select carries no user filter, so an empty result means the server itself held back the
    // two rows stored above.
    EXPECT_TRUE(await(baska.client->from(u"user_score_yazma"_s).select(u"skor"_s).execute()).isEmpty());
    KelimeYazmaSkorService servis(baska.client.get());
    // The other member has 145 in this very mode and level, so 0 shows that the best score is
    // looked up among the caller's own runs.
    EXPECT_EQ(await(servis.getBestSkor(u"hard"_s, u"A1"_s)), 0);
}

TEST_F(KelimeYazmaBackend, AGuestsRunIsStoredToo)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    // The id exists only after the anonymous sign-in has finished, and it is needed to find the
    // row as administrator.
    const QString id = client->auth()->currentUser()->id;
    ElleSaat saat;
    auto kosu = gercekKosu(client.get(), &saat);
    kosu->seviye = u"A1"_s;
    kosu->kelimeTuru = u"VERB"_s;
    kosu->mod = KyMod::easy;
    kosu->soruSayisi = 8;
    kosu->canAyari = 7;
    ASSERT_TRUE(baslat(*kosu)) << kosu->errorText().toStdString();
    QSignalSpy kayit(kosu.get(), &KelimeYazmaProvider::kayitTamamlandi);
    kosu->cevapGonder(kosu->currentQuestion()->dogruCevap());
    saat.ilerlet(1200);
    // Ends the run directly instead of through erkenBitir(), so the row is not rated as one the
    // learner cut short. One word solved with all 7 lives left gives 3 stars here, while 3 of 10
    // ended through erkenBitir() gives 1 in the table of runs further down.
    kosu->_oyunuBitir();
    ASSERT_TRUE(testing_support::waitUntil([&] { return kayit.size() >= 1; }, 20000));
    EXPECT_EQ(skorSatirlari(id), u"10|A1|VERB|easy|f|1|1|1|1|7|7|3"_s);
}

// The learner leaves the result at once: the game goes before the server has answered its writes,
// and both the score and the day's count are still kept.
TEST_F(KelimeYazmaBackend, AGameLeftRightAfterItEndsKeepsItsScoreAndTheDaysCount)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"yazmagider"_s, kPassword);
    ElleSaat saat;
    auto kosu = gercekKosu(uye.client.get(), &saat);
    kosu->seviye = u"A1"_s;
    kosu->kelimeTuru = u"NOUN"_s;
    kosu->soruSayisi = 8;
    ASSERT_TRUE(baslat(*kosu)) << kosu->errorText().toStdString();
    kosu->cevapGonder(kosu->currentQuestion()->dogruCevap());
    saat.ilerlet(1200);
    kosu->_oyunuBitir();
    // Destroys the provider with its repository and score service straight after the end, with no
    // wait in between. The client lives on in uye, so requests already handed to it can still
    // complete.
    kosu.reset();
    const QString gunluk = uR"(select coalesce(sum(calisma_sayi), 0) from user_daily_activity
                               where user_id = '%1' and kelime_tur = 'kelime_yazma')"_s.arg(uye.id);
    // The provider and its kayitTamamlandi signal are gone, so the database is polled instead. The
    // score and the day's count are waited for separately, since one may arrive before the other.
    EXPECT_TRUE(testing_support::waitUntil([&] { return !skorSatirlari(uye.id).isEmpty(); }, 10000));
    EXPECT_TRUE(testing_support::waitUntil([&] { return backend_test::adminValue(gunluk) == u"1"_s; }, 10000))
        << backend_test::adminValue(gunluk).toStdString();
}

namespace {

/** The result fields of \a userId's one stored run: stars, won, ended early, questions held, words solved. */
QString sonucSatiri(const QString &userId)
{
    // There is no order by, because the callers store a single run per member. A second row would
    // appear after a ; and fail the comparison.
    return backend_test::adminValue(
        uR"(select coalesce(string_agg(concat_ws('|', yildiz, kazanildi, erken_bitti, kelime_hedefi, cozulen_adet), ';'), '')
            from user_score_yazma where user_id = '%1')"_s.arg(userId));
}

} // namespace

TEST_F(KelimeYazmaBackend, AStoredRunHoldsTheStarsAndWonFlagItsResultShowed)
{
    // Each run is played through the game's own state holder and stored by its own service on the
    // real server; the row is read back. A timed run here has 10 questions and 5 lives.
    struct Durum
    {
        const char *ne;
        KyMod mod;
        const char *cevaplar; // r: right, w: wrong; each followed by the wait that shows the next question
        // False leaves the clock alone after the last answer, so the feedback is still up when the
        // game is ended and no further question has been shown.
        bool sonrakiniBekle;  // the last answer's wait too (otherwise the run ends while it shows)
        bool erken;           // then "end the game"
        // For a timed run this is the full set of 10, however few were answered. For endless it is
        // the number of questions shown so far.
        int hedef;            // questions the run held
        int yildiz;
        bool kazanildi;
    };
    // A run cut short is rated by the share solved: 0 of 10 gives no star, 3 gives one, 5 gives
    // two and 9 gives three. A timed run played to its end is rated by lives, so 8 of 10 solved
    // with 3 of 5 lives left gives two. In endless, wrrr makes 4 answers plus the question
    // showing, so 5 held, while rrrr ended during the feedback holds 4. The endless runs with
    // solved words count as won although ended by the learner; the one with none does not.
    const Durum durumlar[] = {
        {"ended at once", KyMod::medium, "", true, true, 10, 0, false},
        {"ended after 3 of 10", KyMod::medium, "rrr", true, true, 10, 1, false},
        {"ended after 5 of 10 and a life lost", KyMod::medium, "wrrrrr", true, true, 10, 2, false},
        {"ended with 9 of 10 solved", KyMod::medium, "rrrrrrrrr", true, true, 10, 3, false},
        {"played out, 2 lives lost", KyMod::medium, "rrwrrrrwrr", true, false, 10, 2, true},
        {"played out, none lost", KyMod::medium, "rrrrrrrrrr", true, false, 10, 3, true},
        {"endless, ended at once", KyMod::endless, "", true, true, 1, 0, false},
        {"endless, ended after 3 of 5 shown", KyMod::endless, "wrrr", true, true, 5, 2, true},
        {"endless, ended while the fourth answer shows", KyMod::endless, "rrrr", false, true, 4, 3, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ne);
        // Each case needs its own member, because sonucSatiri joins all the rows a member has.
        backend_test::SignedUpMember uye = backend_test::signedUpMember(u"yazmayildiz"_s, kPassword);
        ElleSaat saat;
        auto kosu = gercekKosu(uye.client.get(), &saat);
        kosu->seviye = u"A1"_s;
        kosu->kelimeTuru = u"NOUN"_s;
        kosu->mod = d.mod;
        // As the set-up screen gives them.
        kosu->soruSayisi = d.mod == KyMod::endless ? 999 : 10;
        kosu->canAyari = 5;
        ASSERT_TRUE(baslat(*kosu)) << kosu->errorText().toStdString();
        ASSERT_TRUE(kosu->errorText().isEmpty()) << kosu->errorText().toStdString();
        QSignalSpy kayit(kosu.get(), &KelimeYazmaProvider::kayitTamamlandi);
        const QByteArray cevaplar(d.cevaplar);
        // Counted by the test from the answers it sends, so the stored number is checked against
        // something other than the game's own counter.
        int cozulen = 0;
        for (int i = 0; i < cevaplar.size(); ++i) {
            ASSERT_TRUE(kosu->playing()) << i;
            ASSERT_TRUE(kosu->currentQuestion()) << i;
            const bool dogru = cevaplar.at(i) == 'r';
            kosu->cevapGonder(dogru ? kosu->currentQuestion()->dogruCevap() : u"qqqqqqqqqq"_s);
            cozulen += dogru ? 1 : 0;
            if (i + 1 < cevaplar.size() || d.sonrakiniBekle) {
                saat.ilerlet(1200);
                // Moving on may start loading more questions. Waiting for that keeps the next
                // round from finding no current question.
                testing_support::waitUntil([&] { return !kosu->batchFetchRunning(); });
            }
        }
        // An early end needs a run still in play. In the case with 9 of 10 solved, the tenth
        // question is showing at this point.
        if (d.erken) {
            ASSERT_TRUE(kosu->playing());
            kosu->erkenBitir();
        }
        ASSERT_TRUE(kosu->finished());
        ASSERT_TRUE(testing_support::waitUntil([&] { return kayit.size() >= 1; }, 20000));
        // What the result view shows ...
        EXPECT_EQ(kosu->stars(), d.yildiz);
        EXPECT_EQ(kosu->won(), d.kazanildi);
        // ... is what the row holds.
        EXPECT_EQ(sonucSatiri(uye.id), QStringList({QString::number(d.yildiz), d.kazanildi ? u"t"_s : u"f"_s,
                                                    d.erken ? u"t"_s : u"f"_s, QString::number(d.hedef),
                                                    QString::number(cozulen)})
                                           .join(u'|'));
    }
}

// Calls the procedure directly with figures that contradict the run they describe, which the
// game's own provider would not send. It shows that stars and the won flag are worked out on the
// server from the other fields.
TEST_F(KelimeYazmaBackend, StarsOrAWinSentForARunTheLearnerEndedDoNotRaiseTheStoredOnes)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"yazmasahteyildiz"_s, kPassword);
    // Ended at once with full lives, sent as 3 stars and won: stored as the result view shows it.
    const QJsonObject hemen{{u"p_skor"_s, 0},           {u"p_seviye"_s, u"A1"_s},  {u"p_kelime_turu"_s, u"NOUN"_s},
                            {u"p_mod"_s, u"medium"_s},  {u"p_kazanildi"_s, true}, {u"p_cozulen_adet"_s, 0},
                            {u"p_toplam_deneme"_s, 0},  {u"p_dogru_deneme"_s, 0}, {u"p_en_uzun_combo"_s, 0},
                            {u"p_kalan_can"_s, 5},      {u"p_baslangic_can"_s, 5}, {u"p_yildiz"_s, 3},
                            {u"p_erken_bitti"_s, true}, {u"p_kelime_hedefi"_s, 10}};
    // The lives alone, 5 of 5, would speak for three stars. With the run marked as ended early, 0
    // of 10 solved decides instead.
    await(uye.client->rpc(u"kelimeyazma_skor_kaydet"_s, hemen));
    EXPECT_EQ(sonucSatiri(uye.id), u"0|f|t|10|0"_s);

    // 8 of 30 questions (27 %) with 4 lives of 5 left: 1 star, not won, whatever was sent.
    QJsonObject params = gecerli();
    params.insert(u"p_erken_bitti"_s, true);
    // Allowed, since a timed run may hold up to 30 questions and this one answered 9. The figures
    // are otherwise those of a valid run, so the call is accepted and only the result is
    // corrected.
    params.insert(u"p_kelime_hedefi"_s, 30);
    // A second member keeps this row apart from the one stored above.
    backend_test::SignedUpMember ikinci = backend_test::signedUpMember(u"yazmasahteyildiz2"_s, kPassword);
    await(ikinci.client->rpc(u"kelimeyazma_skor_kaydet"_s, params));
    EXPECT_EQ(sonucSatiri(ikinci.id), u"1|f|t|30|8"_s);
}

TEST_F(KelimeYazmaBackend, TheQuestionProcedureChecksItsFiltersAndCapsTheCount)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"yazmafiltre"_s, kPassword);
    // Returns the call without awaiting it, so the same helper serves the checks that expect a
    // refusal and those that read rows.
    const auto cagir = [&](const QJsonObject &params) { return uye.client->rpc(u"kelimeyazma_soru_getir"_s, params); };
    // Each of the three refused calls has one bad filter and is otherwise in order: an unknown
    // language, then an unknown level, then text that is no word type.
    EXPECT_TRUE(backend_test::refusal(cagir({{u"p_adet"_s, 5}, {u"p_dil"_s, u"xx"_s}})).has_value());
    EXPECT_TRUE(backend_test::refusal(cagir({{u"p_adet"_s, 5}, {u"p_duzey"_s, u"Z9"_s}, {u"p_dil"_s, u"tr"_s}})).has_value());
    EXPECT_TRUE(backend_test::refusal(cagir({{u"p_adet"_s, 5}, {u"p_kelime_turu"_s, u"x; drop"_s}, {u"p_dil"_s, u"tr"_s}}))
                    .has_value());
    // A JSON null for level or word type means no filter on it. The language is still given.
    const QJsonArray rows = await(cagir({{u"p_adet"_s, 1000}, {u"p_duzey"_s, QJsonValue()}, {u"p_kelime_turu"_s, QJsonValue()},
                                         {u"p_dil"_s, u"en"_s}}))
                                .toArray();
    // Asking for 1000 gives exactly 100, which also needs the test database to hold at least 100
    // words that match.
    EXPECT_EQ(rows.size(), 100);
    const QJsonArray a1 = await(cagir({{u"p_adet"_s, 100}, {u"p_duzey"_s, u"A1"_s}, {u"p_kelime_turu"_s, u"NOUN"_s},
                                       {u"p_dil"_s, u"tr"_s}}))
                              .toArray();
    // Without this, an empty answer would pass the loop below without checking a single row.
    ASSERT_FALSE(a1.isEmpty());
    for (const QJsonValue &v : a1) {
        const QJsonObject row = v.toObject();
        EXPECT_TRUE(row.value(u"id"_s).isDouble());
        EXPECT_EQ(row.value(u"kelime_turu"_s).toString(), u"NOUN"_s);
        // Only the presence of the key is checked, because a noun may lack an article. The German
        // word and its translation, by contrast, must hold text.
        EXPECT_TRUE(row.contains(u"kelime_artikel"_s));
        EXPECT_FALSE(row.value(u"almanca"_s).toString().trimmed().isEmpty());
        EXPECT_FALSE(row.value(u"ceviri"_s).toString().trimmed().isEmpty());
    }
}
