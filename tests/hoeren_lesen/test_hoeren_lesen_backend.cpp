// Listening and reading on the local backend with the generated content: libraries and lists,
// opening titles as a member and as a guest (the server refuses locked titles, "kilitli"),
// progress and quiz results with their bounds, statistics, the learning path's task, the audio
// served from the storage bucket, and the three mends: a late translation is dropped, completion
// is sticky and recorded at the end of the audio, a title opened again adds no daily activity.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "features/hoeren_lesen/presentation/calisma_turu.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/auth_client.h"
#include "platform/prefs/preference_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;
using namespace Qt::StringLiterals;

namespace {

using backend_test::kPassword;

// toInt turns text that is not a number into 0. The queries checked against 0 here therefore use
// count(*) or coalesce(sum(...), 0), which give a real number even when no row matches.
int sayi(const QString &sql)
{
    return backend_test::adminValue(sql).toInt();
}

/** The id of the title a guest may open (first of the category placed first) and of another one. */
std::pair<int, int> acikVeKilitli(const QString &tablo, const QString &kategoriler)
{
    // The title's own order and then its id break ties, so the same two titles come back on each
    // call. The second row may belong to the same category as the first: only the very first title
    // counts as open, not the whole first category.
    const QString sirali = u"select b.id from %1 b join %2 k on k.id = b.kategori_id order by k.sira, b.sira, b.id"_s
                               .arg(tablo, kategoriler);
    const QList<QStringList> rows = backend_test::adminRows(sirali);
    // Both rows are read by position, so the table must hold at least two titles that belong to a
    // category.
    return {rows.at(0).at(0).toInt(), rows.at(1).at(0).toInt()};
}

// Each test gets its own empty preference file and signs up its own member or guest. The progress
// queries filter by that user's id, so tests can run in any order on one database without counting
// each other's rows.
class HoerenLesenBackend : public ::testing::Test
{
protected:
    // The audio backend is set up once for the whole suite, not once per test. The test that plays
    // files from the bucket builds on it.
    static void SetUpTestSuite() { ASSERT_TRUE(audio_backend::initialize(u"null"_s)); }

    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        ASSERT_TRUE(dir.isValid());
        prefs = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
    }

    // Each step is awaited before the next, so a caller can read the signed-in guest's id at once.
    // The caller owns the client, while the providers get a raw pointer to it; declare the client
    // before them so that it is destroyed after them.
    std::unique_ptr<BackendClient> misafir()
    {
        std::unique_ptr<BackendClient> client = backend_test::localClient();
        await(client->initialize());
        await(client->auth()->signInAnonymously());
        return client;
    }

    // Declared before the preferences on purpose of order: members are destroyed in reverse, so
    // the store goes away while its directory still exists.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
};

} // namespace

TEST_F(HoerenLesenBackend, LibrariesAndListsShowEveryCategoryWithTheLearnersMarks)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"hoeren-kutuphane"_s, kPassword);
    HoerenCalismaProvider hoeren(uye.client.get(), prefs.get());
    await(hoeren.kutuphaneYukle());
    ASSERT_TRUE(hoeren.kutuphane().has_value()) << hoeren.kutuphaneHata().value_or(QString()).toStdString();
    ASSERT_EQ(hoeren.kutuphane()->kategoriler.size(), 4);
    // The total is a check of its own. Four categories with the minimum of two titles would give
    // only 8, which passes inside the loop but fails the 10 asked for below it.
    int toplam = 0;
    for (const HoerenKategori &k : hoeren.kutuphane()->kategoriler) {
        EXPECT_GE(k.icerikSayisi, 2) << k.baslik.toStdString();
        // The account was created a moment ago, so no category may carry a listened mark yet.
        EXPECT_EQ(k.dinlenen, 0);
        toplam += k.icerikSayisi;
    }
    EXPECT_GE(toplam, 10);

    const HoerenKategori birinci = hoeren.kutuphane()->kategoriler.first();
    // Without a level the list is unfiltered, so its length has to agree with the count the
    // library reported for the category. The two numbers come from separate loads and check each
    // other.
    await(hoeren.listeYukle(birinci.id, std::nullopt));
    ASSERT_EQ(hoeren.liste().size(), birinci.icerikSayisi);
    const HoerenListeOgesi ilk = hoeren.liste().first();
    EXPECT_TRUE(ilk.sesli);
    EXPECT_GT(ilk.duration, 5.0);
    EXPECT_FALSE(ilk.quizEnIyi.has_value());

    await(hoeren.listeYukle(birinci.id, ilk.cefr));
    for (const HoerenListeOgesi &o : hoeren.liste())
        EXPECT_EQ(o.cefr, ilk.cefr);
    // The session is set up after the list was loaded with a level. Clearing the level with
    // nullopt would normally remove the filter; here it must have no effect. The level expected to
    // stay is the one the list was loaded with, not the B2 passed to the session.
    hoeren.lpfOturumKur(u"adim-1"_s, false, u"B2"_s, true);
    hoeren.seviyeSec(std::nullopt);
    EXPECT_EQ(hoeren.seciliSeviye(), ilk.cefr) << "the learning path's level lock keeps the list's level";

    // A level outside the fixed list is refused, and the list is emptied.
    await(hoeren.listeYukle(birinci.id, u"Z9"_s));
    EXPECT_TRUE(hoeren.liste().isEmpty());

    LesenCalismaProvider lesen(uye.client.get(), prefs.get());
    await(lesen.kutuphaneYukle());
    ASSERT_TRUE(lesen.kutuphane().has_value());
    ASSERT_EQ(lesen.kutuphane()->kategoriler.size(), 4);
    // Levels are gathered over all categories and compared as a whole set, so the test fails both
    // when one of the four levels has no text and when a text carries a level outside them.
    QSet<QString> seviyeler;
    for (const LesenKategori &k : lesen.kutuphane()->kategoriler) {
        await(lesen.listeYukle(k.id, std::nullopt));
        EXPECT_EQ(lesen.liste().size(), k.metinSayisi);
        for (const LesenListeOgesi &o : lesen.liste())
            seviyeler.insert(o.cefr);
    }
    EXPECT_EQ(seviyeler, (QSet<QString>{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s}));
}

TEST_F(HoerenLesenBackend, AMemberOpensEveryTitleWithItsAnalysisQuizAndTranslation)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"hoeren-acma"_s, kPassword);
    HoerenCalismaProvider hoeren(uye.client.get(), prefs.get());
    // The order matters beyond the loop: the last row is the last title opened, and the checks
    // after the loop expect exactly that id to be remembered.
    const QList<QStringList> basliklar = backend_test::adminRows(u"select id from hoeren_basliklari order by id"_s);
    ASSERT_GE(basliklar.size(), 10);
    for (const QStringList &row : basliklar) {
        const int id = row.at(0).toInt();
        SCOPED_TRACE(id);
        ASSERT_TRUE(await(hoeren.icerikAc(id, u"tr"_s)));
        const HoerenIcerik &c = *hoeren.icerik();
        EXPECT_EQ(c.baslikId, id);
        EXPECT_FALSE(c.baslik.isEmpty());
        EXPECT_TRUE(c.analizli());
        // Text and translation are split by the same function and must give the same number of
        // paragraphs, so that each paragraph has its counterpart. The translation can be
        // dereferenced because the title was opened with "tr".
        EXPECT_EQ(paragraflaraBol(c.metin).size(), paragraflaraBol(*c.ceviri).size());
        // The limits apply to the three kinds of question together, not to each kind. For example
        // 3 + 2 + 2 = 7 lies within 6 to 9.
        const qsizetype sorular = c.quizLueckentext.size() + c.quizRf.size() + c.quizMc.size();
        EXPECT_GE(sorular, 6);
        EXPECT_LE(sorular, 9);
        // The right answer is compared as text with the offered options. If it differed by a
        // single character, no choice could ever be right.
        for (const HoerenSoru &s : c.quizMc)
            EXPECT_TRUE(s.optionen.contains(s.antwortMetni())) << s.frage.toStdString();
        EXPECT_EQ(c.altyazi.size(), c.analiz.size()) << "one cue per sentence";
        ASSERT_TRUE(hoeren.icerikSesUrl().has_value());
        EXPECT_TRUE(hoeren.icerikSesUrl()->endsWith(u"/horen/"_s + *c.sesYolu));
    }
    // The last opened title is kept twice, in the provider and in the preferences, and both have
    // to name the same id.
    EXPECT_EQ(hoeren.sonIcerikId(), basliklar.last().at(0).toInt());
    EXPECT_EQ(prefs->getInt(u"hoeren_son_icerik_id"_s), basliklar.last().at(0).toInt());

    // German asks for no translation.
    ASSERT_TRUE(await(hoeren.icerikAc(basliklar.first().at(0).toInt(), u"de"_s)));
    EXPECT_FALSE(hoeren.icerik()->ceviri.has_value());

    LesenCalismaProvider lesen(uye.client.get(), prefs.get());
    const int metinId = backend_test::adminValue(u"select min(id) from lesen_metinleri"_s).toInt();
    ASSERT_TRUE(await(lesen.metinAc(metinId)));
    EXPECT_FALSE(lesen.metin()->quizJaNein.isEmpty());
    EXPECT_FALSE(lesen.metin()->quizMc.isEmpty());
    EXPECT_EQ(lesen.sonMetinBaslik(), lesen.metin()->konu);
    await(lesen.ceviriGetir(u"uk"_s));
    ASSERT_TRUE(lesen.ceviri().has_value());
    EXPECT_EQ(paragraflaraBol(*lesen.ceviri()).size(), lesen.metin()->paragraflar().size());
    // The Ukrainian translation is still loaded at this point. The German request must therefore
    // also clear the earlier one, not merely add nothing.
    await(lesen.ceviriGetir(u"de"_s));
    EXPECT_FALSE(lesen.ceviri().has_value()) << "a null translation is none, not a failure";
    EXPECT_FALSE(lesen.ceviriHata().has_value());
    await(lesen.ceviriGetir(u"xx"_s));
    EXPECT_TRUE(lesen.ceviriHata().has_value()) << "a language outside the list is refused";
}

TEST_F(HoerenLesenBackend, TheServerRefusesLockedTitlesToGuestsAndTheGuestFormToAnyone)
{
    // The ids are found with admin rights, because the test needs to know a locked title that the
    // guest's own calls would refuse to open.
    const auto [hoerenAcik, hoerenKilitli] = acikVeKilitli(u"hoeren_basliklari"_s, u"hoeren_kategorileri"_s);
    const auto [lesenAcik, lesenKilitli] = acikVeKilitli(u"lesen_metinleri"_s, u"lesen_kategorileri"_s);
    std::unique_ptr<BackendClient> client = misafir();
    HoerenCalismaProvider hoeren(client.get(), prefs.get());
    ASSERT_TRUE(hoeren.misafirMi());

    ASSERT_TRUE(await(hoeren.icerikAc(hoerenAcik, u"tr"_s, IcerikErisim::misafir)));
    // This is a copy, taken before the refused opening. The comparison after it then sets the
    // provider's state against the earlier title and not against itself.
    const HoerenIcerik acik = *hoeren.icerik();
    EXPECT_FALSE(await(hoeren.icerikAc(hoerenKilitli, u"tr"_s, IcerikErisim::misafir)));
    EXPECT_TRUE(hoeren.icerikKilitli());
    EXPECT_EQ(hoeren.icerik()->baslikId, acik.baslikId) << "a refused title leaves the open one";
    EXPECT_FALSE(await(hoeren.icerikAc(hoerenKilitli, u"tr"_s, IcerikErisim::full)))
        << "the signed-in form refuses a guest too";
    EXPECT_TRUE(hoeren.icerikKilitli());

    LesenCalismaProvider lesen(client.get(), prefs.get());
    EXPECT_TRUE(await(lesen.metinAc(lesenAcik, IcerikErisim::misafir)));
    EXPECT_FALSE(await(lesen.metinAc(lesenKilitli, IcerikErisim::misafir)));
    EXPECT_TRUE(lesen.metinKilitli());
    // The call goes straight to the server, past the provider. The lock on translations thus holds
    // on the server and does not depend on the text having been refused first on the client.
    const std::optional<BackendError> ceviri = backend_test::refusal(
        client->rpc(u"lesen_ceviri_getir"_s, QJsonObject{{u"p_baslik_id"_s, lesenKilitli}, {u"p_dil"_s, u"tr"_s}}));
    ASSERT_TRUE(ceviri.has_value());
    EXPECT_TRUE(ceviri->message().contains(u"kilitli"_s));

    // A member who calls the guest form gets the guest's view; the signed-in form opens everything.
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"hoeren-kilit"_s, kPassword);
    HoerenCalismaProvider uyeHoeren(uye.client.get(), prefs.get());
    // The form that is called decides the view, not the account alone: the same member and title
    // are refused in the guest form and opened in the full form. The successful opening must also
    // take back the locked flag left by the refusal.
    EXPECT_FALSE(await(uyeHoeren.icerikAc(hoerenKilitli, u"en"_s, IcerikErisim::misafir)));
    EXPECT_TRUE(uyeHoeren.icerikKilitli());
    EXPECT_TRUE(await(uyeHoeren.icerikAc(hoerenKilitli, u"en"_s)));
    EXPECT_FALSE(uyeHoeren.icerikKilitli());

    // The learning path's task of another category is locked for a guest as well.
    const std::optional<BackendError> gorev = backend_test::refusal(client->rpc(
        u"horen_lesen_icerik_getir"_s, QJsonObject{{u"p_tip"_s, u"horen"_s}, {u"p_kategori_sira"_s, 9}}));
    // The order 9 does exist: a member gets a task for it in the learning path test. The refusal
    // here therefore comes from the guest's rights. An order without a category gives null instead
    // of an error.
    ASSERT_TRUE(gorev.has_value());
    EXPECT_TRUE(gorev->message().contains(u"kilitli"_s));
}

// The guest first goes through the providers' writing paths with a title that is open to them,
// then calls two write functions directly. Only after that are the five tables counted, so a row
// from either route would show.
TEST_F(HoerenLesenBackend, AGuestWritesNothing)
{
    std::unique_ptr<BackendClient> client = misafir();
    const QString id = client->auth()->currentUser()->id;
    const auto [hoerenAcik, hoerenKilitli] = acikVeKilitli(u"hoeren_basliklari"_s, u"hoeren_kategorileri"_s);
    const auto [lesenAcik, lesenKilitli] = acikVeKilitli(u"lesen_metinleri"_s, u"lesen_kategorileri"_s);
    HoerenCalismaProvider hoeren(client.get(), prefs.get());
    LesenCalismaProvider lesen(client.get(), prefs.get());
    ASSERT_TRUE(await(hoeren.icerikAc(hoerenAcik, u"tr"_s, IcerikErisim::misafir)));
    ASSERT_TRUE(await(lesen.metinAc(lesenAcik, IcerikErisim::misafir)));
    await(hoeren.dinlemeKonumuYaz(4.5));
    EXPECT_EQ(hoeren.sonKonum(), 4.5) << "the position is kept in memory for a guest";
    await(hoeren.dinlemeSonaErdi());
    // One answer goes to each provider. The listening count of 1 checked below shows that the
    // reading answer is not added to it.
    hoeren.quizCevapSayildi(true);
    lesen.quizCevapSayildi(false);
    EXPECT_EQ(hoeren.hariciSayac(), 1) << "answers are counted without a session";
    await(hoeren.quizSonucKaydet(hoerenAcik, 3, 6));
    await(lesen.quizSonucKaydet(lesenAcik, 2, 5));

    // Direct calls are refused.
    EXPECT_TRUE(backend_test::refusal(client->rpc(u"hoeren_ilerleme_yaz"_s,
                                                  QJsonObject{{u"p_baslik_id"_s, hoerenAcik}, {u"p_son_saniye"_s, 1.0},
                                                              {u"p_tamamlandi"_s, true}}))
                    .has_value());
    EXPECT_TRUE(backend_test::refusal(client->rpc(u"lesen_quiz_sonuc_yaz"_s,
                                                  QJsonObject{{u"p_baslik_id"_s, lesenAcik}, {u"p_puan"_s, 1},
                                                              {u"p_toplam"_s, 2}}))
                    .has_value());
    // Give any unawaited write time to arrive before looking.
    await(client->rpc(u"hoeren_kutuphane_getir"_s));
    // The user id is cast to text so that one query fits all five tables, whatever type the column
    // has in each of them.
    for (const QString &tablo : {u"user_hoeren_ilerleme"_s, u"user_hoeren_quiz"_s, u"user_lesen_ilerleme"_s,
                                 u"user_lesen_quiz"_s, u"user_daily_activity"_s})
        EXPECT_EQ(sayi(u"select count(*) from %1 where user_id::text = '%2'"_s.arg(tablo, id)), 0) << tablo.toStdString();
}

TEST_F(HoerenLesenBackend, ProgressQuizResultsAndStatisticsOfAMember)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"hoeren-ilerleme"_s, kPassword);
    HoerenCalismaProvider hoeren(uye.client.get(), prefs.get());
    const int id = backend_test::adminValue(u"select min(id) from hoeren_basliklari"_s).toInt();
    ASSERT_TRUE(await(hoeren.icerikAc(id, u"tr"_s)));
    const double sure = hoeren.icerik()->duration;
    // The flag and the position are joined into one text, so a single comparison covers both. An
    // unfinished title at five seconds reads "false:5", without decimals.
    const QString satir = u"select tamamlandi || ':' || son_saniye from user_hoeren_ilerleme "
                          "where user_id = '%1' and baslik_id = %2"_s.arg(uye.id).arg(id);

    await(hoeren.dinlemeKonumuYaz(5.0));
    EXPECT_EQ(backend_test::adminValue(satir), u"false:5"_s);
    // The end of the audio records completion at the audio's length...
    await(hoeren.dinlemeSonaErdi());
    // QString::number writes at most six significant digits by default. The comparison relies on
    // the stored length fitting into that, as 12.34 or 123.456 do.
    EXPECT_EQ(backend_test::adminValue(satir), u"true:"_s + QString::number(sure));
    // ...and a later position without it keeps the completion.
    await(hoeren.dinlemeKonumuYaz(3.0));
    // Position and completion move independently: the position goes back to 3 while the flag stays
    // true. Writing the flag from the latest call alone would reopen a finished title.
    EXPECT_EQ(backend_test::adminValue(satir), u"true:3"_s);
    // A position past the audio is brought back into it.
    await(hoeren.dinlemeKonumuYaz(sure + 500));
    EXPECT_EQ(backend_test::adminValue(satir), u"true:"_s + QString::number(sure));

    const qsizetype sorular = hoeren.icerik()->quizLueckentext.size() + hoeren.icerik()->quizRf.size()
                              + hoeren.icerik()->quizMc.size();
    // The better result is saved first and the weaker one second. If the last result simply
    // replaced the stored one, the row would show 2 and not 4.
    await(hoeren.quizSonucKaydet(id, 4, int(sorular)));
    await(hoeren.quizSonucKaydet(id, 2, int(sorular)));
    EXPECT_EQ(backend_test::adminValue(u"select quiz_en_iyi || '/' || quiz_toplam from user_hoeren_ilerleme "
                                       "where user_id = '%1' and baslik_id = %2"_s.arg(uye.id).arg(id)),
              u"4/%1"_s.arg(sorular))
        << "the best result stays";
    // A question count above the title's is refused, and nothing is stored.
    const std::optional<BackendError> fazla = backend_test::refusal(uye.client->rpc(
        u"hoeren_ilerleme_yaz"_s, QJsonObject{{u"p_baslik_id"_s, id}, {u"p_son_saniye"_s, 1.0}, {u"p_tamamlandi"_s, false},
                                               {u"p_quiz_puan"_s, 50}, {u"p_quiz_toplam"_s, 50}}));
    // No title in the content has more than nine questions, so 50 out of 50 cannot belong to this
    // one. The call also carries a position, and the refusal is recognised by its message.
    ASSERT_TRUE(fazla.has_value());
    EXPECT_TRUE(fazla->message().contains(u"invalid_quiz"_s));
    // Both attempts have rows of their own, although only the better one shows in the progress
    // row. A third row would mean that the refused call had been stored.
    EXPECT_EQ(sayi(u"select count(*) from user_hoeren_quiz where user_id = '%1'"_s.arg(uye.id)), 2);

    await(hoeren.istatistikYukle());
    ASSERT_TRUE(hoeren.istatistik().has_value());
    const HoerenOzet ozet = hoeren.istatistik()->ozet;
    // With 8 questions, for example, two attempts give 16 solved questions. The rate is the mean
    // of both attempts, (4/8 + 2/8) / 2 = 0.375, and not the best one. The listened time is the
    // full length of the one finished title, rounded to whole seconds.
    EXPECT_EQ(ozet.dinlenen, 1);
    EXPECT_EQ(ozet.cozulenSoru, 2 * sorular);
    EXPECT_NEAR(ozet.quizOran, (4.0 + 2.0) / 2 / double(sorular), 1e-9);
    EXPECT_EQ(ozet.dinlenenSure, qRound(sure));
    ASSERT_EQ(hoeren.istatistik()->sonYediGun.size(), 7);
    // The last of the seven days is today. It counts both quiz attempts but the title only once,
    // although its position was written several times.
    EXPECT_EQ(hoeren.istatistik()->sonYediGun.last().value(u"quiz"_s).toInt(), 2);
    EXPECT_EQ(hoeren.istatistik()->sonYediGun.last().value(u"dinleme"_s).toInt(), 1);
    await(hoeren.kutuphaneYukle());
    int dinlenen = 0;
    for (const HoerenKategori &k : hoeren.kutuphane()->kategoriler)
        dinlenen += k.dinlenen;
    EXPECT_EQ(dinlenen, 1);

    LesenCalismaProvider lesen(uye.client.get(), prefs.get());
    const int metinId = backend_test::adminValue(u"select max(id) from lesen_metinleri"_s).toInt();
    ASSERT_TRUE(await(lesen.metinAc(metinId)));
    const int metinSoru = int(lesen.metin()->quizJaNein.size() + lesen.metin()->quizMc.size());
    // The category's list has to be loaded before the quiz is saved. The checks below read the
    // list without loading it again, so the new marks can only come from the reload that saving
    // sets off.
    await(lesen.listeYukle(backend_test::adminValue(u"select kategori_id from lesen_metinleri where id = %1"_s.arg(metinId))
                               .toInt(),
                           std::nullopt));
    await(lesen.quizSonucKaydet(metinId, metinSoru - 1, metinSoru));
    // Starts as false, so the check also fails when the text is missing from the list, not only
    // when its marks are wrong.
    bool okundu = false;
    for (const LesenListeOgesi &o : lesen.liste())
        if (o.baslikId == metinId)
            okundu = o.okundu && o.quizEnIyi == metinSoru - 1 && o.quizToplam == metinSoru;
    EXPECT_TRUE(okundu) << "the saved quiz reloads the category's list";
    await(lesen.istatistikYukle());
    EXPECT_EQ(lesen.istatistik()->ozet.okunan, 1);
    EXPECT_EQ(lesen.istatistik()->ozet.okunanKelime, lesen.metin()->kelimeSayisi);
    // A score of 3 out of 2 is impossible and must be refused by the server itself, since the call
    // does not pass through the provider.
    EXPECT_TRUE(backend_test::refusal(uye.client->rpc(u"lesen_quiz_sonuc_yaz"_s,
                                                      QJsonObject{{u"p_baslik_id"_s, metinId}, {u"p_puan"_s, 3},
                                                                  {u"p_toplam"_s, 2}}))
                    .has_value());
}

TEST_F(HoerenLesenBackend, ALateTranslationIsDroppedAndReopeningAddsNoDailyActivity)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"hoeren-mend"_s, kPassword);
    const QList<QStringList> ids = backend_test::adminRows(u"select id from hoeren_basliklari order by id limit 2"_s);
    const int a = ids.at(0).at(0).toInt();
    const int b = ids.at(1).at(0).toInt();
    HoerenCalismaProvider hoeren(uye.client.get(), prefs.get());
    // Opened in German, so no translation is loaded. Any translation seen later in this test must
    // come from an explicit request.
    ASSERT_TRUE(await(hoeren.icerikAc(a, u"de"_s)));

    // B's opening is on its way when the translation of A is asked; A's answer comes after B opened.
    auto acilis = testing_support::start(hoeren.icerikAc(b, u"de"_s));
    // Both calls are started without waiting, and the order is essential: the translation is
    // requested while A is still the open title. Awaiting the opening first would make this a
    // request for B and the late answer would never arise.
    auto ceviri = testing_support::start(hoeren.ceviriDiliGetir(u"tr"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return acilis->done && ceviri->done; }, 20000));
    ASSERT_TRUE(acilis->value.value_or(false));
    EXPECT_EQ(hoeren.icerik()->baslikId, b) << "the late answer for A is not stored on B";
    EXPECT_FALSE(hoeren.icerik()->ceviri.has_value());
    EXPECT_FALSE(hoeren.ceviriYukleniyor());
    // B may still ask for its own translation once.
    await(hoeren.ceviriDiliGetir(u"tr"_s));
    EXPECT_TRUE(hoeren.icerik()->ceviri.has_value());
    EXPECT_EQ(hoeren.icerik()->baslikId, b);

    LesenCalismaProvider lesen(uye.client.get(), prefs.get());
    const QList<QStringList> metinler = backend_test::adminRows(u"select id from lesen_metinleri order by id limit 2"_s);
    ASSERT_TRUE(await(lesen.metinAc(metinler.at(0).at(0).toInt())));
    auto metinAcilis = testing_support::start(lesen.metinAc(metinler.at(1).at(0).toInt()));
    auto metinCeviri = testing_support::start(lesen.ceviriGetir(u"en"_s));
    ASSERT_TRUE(testing_support::waitUntil([&] { return metinAcilis->done && metinCeviri->done; }, 20000));
    EXPECT_EQ(lesen.metin()->baslikId, metinler.at(1).at(0).toInt());
    EXPECT_FALSE(lesen.ceviri().has_value()) << "the first text's translation is not shown with the second";

    // Opening A again, then B again: each title counted once today.
    ASSERT_TRUE(await(hoeren.icerikAc(a, u"de"_s)));
    ASSERT_TRUE(await(hoeren.icerikAc(b, u"de"_s)));
    // The sum runs over all days of the user and of one kind of activity. The coalesce gives 0
    // when there is no row at all.
    const QString gunluk = u"select coalesce(sum(calisma_sayi), 0) from user_daily_activity "
                           "where user_id = '%1' and kelime_tur = '%2'"_s;
    await(uye.client->rpc(u"hoeren_kutuphane_getir"_s)); // the unawaited writes were queued before this
    // The listening titles were opened four times, A, B, A, B, and count as 2. The reading side
    // reaches 2 with two different texts opened once each.
    EXPECT_EQ(sayi(gunluk.arg(uye.id, u"hoeren"_s)), 2);
    EXPECT_EQ(sayi(gunluk.arg(uye.id, u"lesen"_s)), 2);
    // A restart (a new holder) does not count a title of today again.
    {
        // The new holders share only the account and the preferences with the old ones. That a
        // title was already counted today must therefore be known outside the holder's memory.
        HoerenCalismaProvider yeniden(uye.client.get(), prefs.get());
        ASSERT_TRUE(await(yeniden.icerikAc(a, u"de"_s)));
        LesenCalismaProvider yenidenLesen(uye.client.get(), prefs.get());
        ASSERT_TRUE(await(yenidenLesen.metinAc(metinler.at(0).at(0).toInt())));
        await(uye.client->rpc(u"hoeren_kutuphane_getir"_s));
        EXPECT_EQ(sayi(gunluk.arg(uye.id, u"hoeren"_s)), 2);
        EXPECT_EQ(sayi(gunluk.arg(uye.id, u"lesen"_s)), 2);
    }
    // On another day the same title counts again.
    hoeren.setBugunForTest(QDate::currentDate().addDays(1));
    ASSERT_TRUE(await(hoeren.icerikAc(a, u"de"_s)));
    await(uye.client->rpc(u"hoeren_kutuphane_getir"_s));
    EXPECT_EQ(sayi(gunluk.arg(uye.id, u"hoeren"_s)), 3);
}

TEST_F(HoerenLesenBackend, WhatWasAskedBeforeAnAccountChangeIsDroppedWhenItComesAfterIt)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"hoeren-hesap"_s, kPassword);
    const int icerikId = sayi(u"select min(id) from hoeren_basliklari"_s);
    const int metinId = sayi(u"select min(id) from lesen_metinleri"_s);
    const int kategoriId = sayi(u"select min(id) from lesen_kategorileri"_s);
    HoerenCalismaProvider hoeren(uye.client.get(), prefs.get());
    LesenCalismaProvider lesen(uye.client.get(), prefs.get());

    // An opening, the library, a list and the statistics are on their way when the account changes
    // (the notifier tells every holder at once): their answers belong to the previous account.
    auto acilis = testing_support::start(hoeren.icerikAc(icerikId, u"tr"_s));
    auto kutuphane = testing_support::start(hoeren.kutuphaneYukle());
    auto istatistik = testing_support::start(hoeren.istatistikYukle());
    auto metin = testing_support::start(lesen.metinAc(metinId));
    auto liste = testing_support::start(lesen.listeYukle(kategoriId, std::nullopt));
    // Both providers are told through their common base class. The signed-in user does not really
    // change, so the server still answers as usual; the empty state checked below comes from the
    // providers dropping those answers.
    static_cast<HesabaBagli &>(hoeren).hesapDegisimiBildir();
    static_cast<HesabaBagli &>(lesen).hesapDegisimiBildir();
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return acilis->done && kutuphane->done && istatistik->done && metin->done && liste->done; }, 20000));

    // The fallback is true, so an opening that ended without a value fails the check. A dropped
    // opening has to report false itself.
    EXPECT_FALSE(acilis->value.value_or(true));
    EXPECT_FALSE(hoeren.icerik().has_value());
    // The loading flags must be reset even though the answers are thrown away. Otherwise the
    // holder would go on reporting a load that has already ended.
    EXPECT_FALSE(hoeren.icerikYukleniyor());
    EXPECT_FALSE(hoeren.sonIcerikId().has_value());
    EXPECT_FALSE(prefs->getInt(u"hoeren_son_icerik_id"_s).has_value()) << "not in the next account's preferences";
    EXPECT_FALSE(hoeren.kutuphane().has_value());
    EXPECT_FALSE(hoeren.kutuphaneYukleniyor());
    EXPECT_FALSE(hoeren.istatistik().has_value());
    EXPECT_FALSE(hoeren.istatistikYukleniyor());
    EXPECT_FALSE(metin->value.value_or(true));
    EXPECT_FALSE(lesen.metin().has_value());
    EXPECT_FALSE(lesen.metinYukleniyor());
    EXPECT_FALSE(lesen.sonMetinId().has_value());
    EXPECT_FALSE(prefs->getInt(u"lesen_son_metin_id"_s).has_value());
    EXPECT_FALSE(lesen.seciliKategoriId().has_value());
    EXPECT_TRUE(lesen.liste().isEmpty());
    EXPECT_FALSE(lesen.listeYukleniyor());
    // The dropped openings add no point to the day of the account that is signed in now.
    const QString gunluk = u"select coalesce(sum(calisma_sayi), 0) from user_daily_activity "
                           "where user_id = '%1' and kelime_tur = '%2'"_s;
    await(uye.client->rpc(u"hoeren_kutuphane_getir"_s)); // the unawaited writes were queued before this
    EXPECT_EQ(sayi(gunluk.arg(uye.id, u"hoeren"_s)), 0);
    EXPECT_EQ(sayi(gunluk.arg(uye.id, u"lesen"_s)), 0);

    // What is asked after the change is the new account's.
    ASSERT_TRUE(await(hoeren.icerikAc(icerikId, u"tr"_s)));
    EXPECT_EQ(hoeren.sonIcerikId(), icerikId);
    await(hoeren.kutuphaneYukle());
    EXPECT_TRUE(hoeren.kutuphane().has_value());
    ASSERT_TRUE(await(lesen.metinAc(metinId)));
    await(lesen.listeYukle(kategoriId, std::nullopt));
    EXPECT_FALSE(lesen.liste().isEmpty());
    await(uye.client->rpc(u"hoeren_kutuphane_getir"_s));
    // The same titles were opened before the change and dropped. If those openings had marked them
    // as counted for today, these would add nothing and the sums would stay at 0.
    EXPECT_EQ(sayi(gunluk.arg(uye.id, u"hoeren"_s)), 1);
    EXPECT_EQ(sayi(gunluk.arg(uye.id, u"lesen"_s)), 1);
}

TEST_F(HoerenLesenBackend, TheLearningPathTaskOfEveryCategory)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"horen-lesen-gorev"_s, kPassword);
    for (const QString &tip : {u"horen"_s, u"lesen"_s}) {
        // These are the categories' order numbers, not ids. Each is asked for both kinds, which
        // makes eight tasks.
        for (const int sira : {1, 5, 7, 9}) {
            SCOPED_TRACE((tip + QString::number(sira)).toStdString());
            const QJsonObject params{{u"p_tip"_s, tip}, {u"p_kategori_sira"_s, sira}};
            const QJsonObject g = await(uye.client->rpc(u"horen_lesen_icerik_getir"_s, params)).toObject();
            EXPECT_FALSE(g.value(u"baslik"_s).toString().isEmpty());
            const QJsonArray sorular = g.value(u"sorular"_s).toArray();
            ASSERT_GE(sorular.size(), 4);
            for (const QJsonValue &v : sorular) {
                const QJsonObject s = v.toObject();
                // Questions of the type "dy" have no options to search, so their answer must be
                // one of two fixed letters. For the others the JSON values are compared, which
                // means that the type has to match as well as the text.
                if (s.value(u"tip"_s).toString() == u"dy"_s)
                    EXPECT_TRUE(s.value(u"dogru"_s).toString() == u"d"_s || s.value(u"dogru"_s).toString() == u"y"_s);
                else
                    EXPECT_TRUE(s.value(u"secenekler"_s).toArray().contains(s.value(u"dogru"_s)));
            }
            if (tip == u"horen"_s) {
                EXPECT_FALSE(g.value(u"transkript"_s).toString().isEmpty());
                EXPECT_TRUE(QUrl(g.value(u"ses_yolu"_s).toString()).isLocalFile());
            } else {
                EXPECT_FALSE(g.value(u"metin"_s).toString().isEmpty());
            }
        }
    }
    const QJsonObject yok{{u"p_tip"_s, u"lesen"_s}, {u"p_kategori_sira"_s, 99}};
    // A category that does not exist is no error for a member: the call succeeds and returns null,
    // so callers must check for it before reading the object.
    EXPECT_TRUE(await(uye.client->rpc(u"horen_lesen_icerik_getir"_s, yok)).isNull());
}

TEST_F(HoerenLesenBackend, TheAudioPlaysFromTheBucketWithItsStoredLengthAndCuesInside)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"hoeren-ses"_s, kPassword);
    HoerenCalismaProvider hoeren(uye.client.get(), prefs.get());
    for (const QStringList &row : backend_test::adminRows(u"select id from hoeren_basliklari order by id"_s)) {
        const int id = row.at(0).toInt();
        SCOPED_TRACE(id);
        ASSERT_TRUE(await(hoeren.icerikAc(id, u"de"_s)));
        const HoerenIcerik c = *hoeren.icerik();
        ASSERT_TRUE(hoeren.icerikSesUrl().has_value());
        const QUrl url(*hoeren.icerikSesUrl());
        ASSERT_TRUE(QFile::exists(url.toLocalFile())) << url.toString().toStdString();

        // A new player for each title starts without a known length, so the wait below cannot be
        // satisfied by the length of the title before.
        AudioPlayer player;
        ASSERT_TRUE(player.play(url));
        ASSERT_TRUE(testing_support::waitUntil([&] { return player.duration() > 0; }, 10000));
        // The player reports milliseconds and the content stores seconds. With a stored length of
        // 12.34, a played length from 12.24 to 12.44 passes.
        EXPECT_NEAR(player.duration() / 1000.0, c.duration, 0.1);
        player.stop();

        ASSERT_FALSE(c.altyazi.isEmpty());
        // Starting at 0 also rules out a negative start for the first cue. Afterwards it holds the
        // previous cue's start, not its end, so the loop checks the order of the starts and leaves
        // overlaps alone.
        double onceki = 0;
        for (const HoerenCue &cue : c.altyazi) {
            EXPECT_GE(cue.s, onceki);
            EXPECT_LT(cue.s, cue.e);
            EXPECT_LE(cue.e, c.duration);
            onceki = cue.s;
        }
        // Compared exactly, without a tolerance: the last cue's end and the title's length must be
        // stored as the same number.
        EXPECT_EQ(c.altyazi.last().e, c.duration) << "the last cue lasts to the end of the audio";
    }
}

TEST_F(HoerenLesenBackend, APartialReadingQuizResultNeverBecomesTheBestScore)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"lesen-kismi"_s, kPassword);
    LesenCalismaProvider lesen(uye.client.get(), prefs.get());
    // The second column is the full number of questions, taken from the two stored question
    // arrays. It decides whether a result covers the whole quiz.
    const QList<QStringList> metinler = backend_test::adminRows(
        u"select id, jsonb_array_length(quiz_ja_nein) + jsonb_array_length(quiz_mc) from lesen_metinleri "
        "order by id limit 2"_s);
    ASSERT_EQ(metinler.size(), 2);
    // The coalesce only acts on a row that exists. "yok" therefore means that the progress row was
    // written but has no best score; a missing row would not give this text.
    const QString enIyi = u"select coalesce(quiz_en_iyi || '/' || quiz_toplam, 'yok') from user_lesen_ilerleme "
                          "where user_id = '%1' and baslik_id = %2"_s;

    // After a full result, a better-looking partial one (every answer so far right) leaves it.
    const int birinci = metinler.at(0).at(0).toInt();
    const int n = metinler.at(0).at(1).toInt();
    // With more than two questions, 2 out of 2 is certain to be a partial result. Given six, 5/6
    // is stored first; 2/2 has the higher rate but must leave it, and 6/6 then replaces it.
    ASSERT_GT(n, 2);
    await(lesen.quizSonucKaydet(birinci, n - 1, n));
    await(lesen.quizSonucKaydet(birinci, 2, 2));
    EXPECT_EQ(backend_test::adminValue(enIyi.arg(uye.id).arg(birinci)), u"%1/%2"_s.arg(n - 1).arg(n));
    // A better full result still replaces it.
    await(lesen.quizSonucKaydet(birinci, n, n));
    EXPECT_EQ(backend_test::adminValue(enIyi.arg(uye.id).arg(birinci)), u"%1/%1"_s.arg(n));

    // A partial result alone marks the text read, without a best score; every attempt is kept.
    const int ikinci = metinler.at(1).at(0).toInt();
    await(lesen.quizSonucKaydet(ikinci, 1, 1));
    EXPECT_EQ(backend_test::adminValue(enIyi.arg(uye.id).arg(ikinci)), u"yok"_s);
    await(lesen.kutuphaneYukle());
    int okunan = 0;
    for (const LesenKategori &k : lesen.kutuphane()->kategoriler)
        okunan += k.okunan;
    // The first text counts once despite its three attempts, and the second counts through its
    // partial attempt alone.
    EXPECT_EQ(okunan, 2);
    // Three attempts on the first text and one on the second, with the partial ones included.
    EXPECT_EQ(sayi(u"select count(*) from user_lesen_quiz where user_id = '%1'"_s.arg(uye.id)), 4);
}

// Every seeded category stands at an order whose icon fits it (the icons follow the order), and
// the one title a guest may open, the first of the category placed first, is an A1 title.
TEST_F(HoerenLesenBackend, EverySeededCategoryGetsAFittingIcon)
{
    // Each category lists its listening icon first and its reading icon second; the lookup below
    // picks by that position. Only the first category has different icons for the two.
    const QHash<QString, QStringList> uygun{
        {u"Alltag und Familie"_s, {u"record_voice_over"_s, u"handshake"_s}},
        {u"Arbeit und Lernen"_s, {u"work"_s, u"work"_s}},
        {u"Einkaufen und Essen"_s, {u"shopping_cart"_s, u"shopping_cart"_s}},
        {u"Reisen und Verkehr"_s, {u"flight_takeoff"_s, u"flight_takeoff"_s}},
    };
    for (const bool lesen : {false, true}) {
        // The provider pointer is null because only the icon lookup is used here, which needs no
        // loaded content.
        const std::unique_ptr<CalismaTuru> tur = lesen ? CalismaTuru::lesen(nullptr) : CalismaTuru::hoeren(nullptr);
        const QString tablo = lesen ? u"lesen_kategorileri"_s : u"hoeren_kategorileri"_s;
        const QList<QStringList> satirlar = backend_test::adminRows(u"select baslik, sira from %1 order by sira"_s.arg(tablo));
        ASSERT_EQ(satirlar.size(), uygun.size());
        EXPECT_EQ(satirlar.first().at(1), u"1"_s) << "a category stands first, at order 1";
        for (const QStringList &k : satirlar) {
            ASSERT_TRUE(uygun.contains(k.at(0))) << k.at(0).toStdString();
            // The icon is looked up from the order number alone, never from the title. Moving a
            // category to another order in the seeded content can therefore change its icon, and
            // this table has to be checked with it.
            EXPECT_EQ(tur->kategoriIkonu(k.at(1).toInt()), uygun.value(k.at(0)).at(lesen ? 1 : 0)) << k.at(0).toStdString();
        }
        // The database function names the guest's title for the given kind, and its level is then
        // read from the matching table. The table and the kind must be switched together, or an id
        // of one kind would be looked up among the other's titles.
        EXPECT_EQ(backend_test::adminValue(
                      u"select cefr from %1 where id = ic.hoeren_lesen_misafir_basligi('%2')"_s.arg(
                          lesen ? u"lesen_metinleri"_s : u"hoeren_basliklari"_s, lesen ? u"lesen"_s : u"hoeren"_s)),
                  u"A1"_s);
    }
}
