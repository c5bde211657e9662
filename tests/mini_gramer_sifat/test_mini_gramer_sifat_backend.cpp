// The adjective-declension drill on the local backend: its pool (adjectives that decline, nouns
// with article, plural and genitive, meanings, refusals, guests), a session whose answers are
// counted in "sifat" cells and the day's activity and read back by the next session, the
// wizard's choice over the screen, and the runs: a path step that starts at once and completes,
// and a "toplam" homework that counts earlier answers.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "core/services/app_services.h"
#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"
#include "features/mini_gramer_2/data/sifat_havuz_repo.h"
#include "features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h"
#include "features/mini_gramer_2/presentation/screens/mini_gramer_sifat_screen.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/data/repositories/odev_repository.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;
using backend_test::adminValue;
using backend_test::yeniId;

// Fetches the pool as a learner's client would. The noun limit comes before the adjective limit,
// and a result that is not a list turns into an empty array, which the callers see as missing
// words.
QJsonArray havuz(BackendClient &client, const QString &dil, int limitIsim = 50, int limitSifat = 50,
                 const QString &duzey = u"A1"_s)
{
    return await(client.rpc(u"mg_sifat_havuzu_getir"_s, QJsonObject{{u"p_duzey"_s, duzey},
                                                                      {u"p_limit_isim"_s, limitIsim},
                                                                      {u"p_limit_sifat"_s, limitSifat},
                                                                      {u"p_dil"_s, dil}}))
        .toArray();
}

// Indexes the rows of one kind by their word. A word that occurs twice keeps only its last row, so
// the size of the result counts distinct words.
QHash<QString, QJsonObject> kelimeyeGore(const QJsonArray &satirlar, const QString &tur)
{
    QHash<QString, QJsonObject> out;
    for (const QJsonValue &v : satirlar)
        if (v.toObject().value(u"tur"_s).toString() == tur)
            out.insert(v.toObject().value(u"kelime"_s).toString(), v.toObject());
    return out;
}

} // namespace

// Base of all tests here; each signs up a member of its own, so counts read from the tables by
// user id start from nothing.
class SifatBackend : public ::testing::Test
{
protected:
    // The requirement may skip the test, which ends only this function; a derived SetUp has to
    // check IsSkipped() itself before it goes on.
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

TEST_F(SifatBackend, ThePoolGivesDecliningAdjectivesAndNounsWithTheirFormsAndMeanings)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg2-havuz"_s, kPassword);
    // Asked for in English, because the meanings checked below, "small" and "woman", are the
    // English ones.
    const QJsonArray satirlar = havuz(*uye.client, u"en"_s);
    const QHash<QString, QJsonObject> sifatlar = kelimeyeGore(satirlar, u"ADJ"_s);
    const QHash<QString, QJsonObject> isimler = kelimeyeGore(satirlar, u"NOUN"_s);
    // The adjectives of A1 that decline before a noun; viel and gern do not; A2 ones are not in A1.
    EXPECT_TRUE(sifatlar.contains(u"klein"_s) && sifatlar.contains(u"hoch"_s) && sifatlar.contains(u"teuer"_s));
    for (const QString &yok : {u"viel"_s, u"gern"_s, u"dunkel"_s})
        EXPECT_FALSE(sifatlar.contains(yok)) << yok.toStdString();
    EXPECT_EQ(sifatlar.value(u"klein"_s).value(u"anlam"_s).toString(), u"small"_s);
    // The same word is present one level higher, so its absence above comes from the level and not
    // from a missing adjective.
    EXPECT_TRUE(kelimeyeGore(havuz(*uye.client, u"tr"_s, 50, 50, u"A2"_s), u"ADJ"_s).contains(u"dunkel"_s));

    // Nouns: article, plural ("-" for a mass noun) and genitive; all three genders.
    ASSERT_TRUE(isimler.contains(u"Auto"_s));
    EXPECT_EQ(isimler.value(u"Auto"_s).value(u"artikel"_s).toString(), u"Das"_s);
    EXPECT_EQ(isimler.value(u"Auto"_s).value(u"plural"_s).toString(), u"Autos"_s);
    EXPECT_EQ(isimler.value(u"Garten"_s).value(u"genitiv"_s).toString(), u"Gartens"_s);
    EXPECT_EQ(isimler.value(u"Wasser"_s).value(u"plural"_s).toString(), u"-"_s);
    EXPECT_EQ(isimler.value(u"Frau"_s).value(u"anlam"_s).toString(), u"woman"_s);
    // Gathered over the whole answer, so the set equals the three articles only if each gender
    // occurs and no row has an empty or differently written article.
    QSet<QString> artikeller;
    for (const QJsonObject &i : isimler)
        artikeller.insert(i.value(u"artikel"_s).toString());
    // The articles are stored capitalised; "der" would not match.
    EXPECT_EQ(artikeller, (QSet<QString>{u"Der"_s, u"Die"_s, u"Das"_s}));
    // Every plural keeps its form in the dative plural (ends in n or s).
    EXPECT_EQ(adminValue(u"select count(*) from mg_isimler where plural is not null and plural !~ '[ns]$'"_s), u"0"_s);
    // Counts the nouns that do not have exactly eight meanings; zero means none lacks a language
    // and none has a surplus row.
    EXPECT_EQ(adminValue(u"select count(*) from mg_isimler i where (select count(*) from mg_isim_anlamlari a "
                    "where a.isim_id = i.id) <> 8"_s),
              u"0"_s);
    // The limits hold for each kind.
    const QJsonArray kucuk = havuz(*uye.client, u"ar"_s, 3, 2);
    EXPECT_EQ(kelimeyeGore(kucuk, u"ADJ"_s).size(), 2);
    EXPECT_EQ(kelimeyeGore(kucuk, u"NOUN"_s).size(), 3);

    // Unknown languages and levels are refused; a guest reads the pool; nobody writes the nouns.
    EXPECT_TRUE(backend_test::refusal(uye.client->rpc(
        u"mg_sifat_havuzu_getir"_s,
        QJsonObject{{u"p_duzey"_s, u"A1"_s}, {u"p_limit_isim"_s, 5}, {u"p_limit_sifat"_s, 5}, {u"p_dil"_s, u"xx"_s}})));
    // A second client with its own anonymous session, so the member's rights cannot leak into the
    // guest's checks.
    std::unique_ptr<BackendClient> misafir = backend_test::localClient();
    await(misafir->initialize());
    await(misafir->auth()->signInAnonymously());
    // Four of each kind make eight rows, which shows that both kinds reach a guest.
    EXPECT_EQ(havuz(*misafir, u"tr"_s, 4, 4).size(), 8);
    EXPECT_TRUE(backend_test::refusal(
        misafir->from(u"mg_isimler"_s).update(QJsonObject{{u"kelime"_s, u"x"_s}}).eq(u"id"_s, 1).execute()));
}

TEST_F(SifatBackend, EveryNounHasAClassAndAdjectivesThatDescribeItAndNonsensePairsDoNotFit)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg2-sinif"_s, kPassword);
    // Parsed by the drill's own repository, so the checks below run on the records the drill works
    // with and not on raw rows.
    const SifatHavuzu h = SifatHavuzRepo::satirlardan(havuz(*uye.client, u"de"_s));
    // Without these two, an empty pool would let the loops below pass without checking anything.
    ASSERT_FALSE(h.isimler.isEmpty());
    ASSERT_FALSE(h.sifatlar.isEmpty());
    for (const SifatHavuzKaydi &s : h.sifatlar)
        EXPECT_FALSE(s.siniflar.isEmpty()) << s.kelime.toStdString();
    // Lookup by word for the pairs below, filled while the loop checks each noun.
    QHash<QString, NounHavuzKaydi> isimler;
    for (const NounHavuzKaydi &i : h.isimler) {
        EXPECT_FALSE(i.sinif.isEmpty()) << i.kelime.toStdString();
        // Enough adjectives per noun that the phrases still vary.
        EXPECT_GE(mini_gramer_sifatlar::ismeUyanSifatlar(i, h.sifatlar).size(), 3) << i.kelime.toStdString();
        isimler.insert(i.kelime, i);
    }
    QHash<QString, SifatHavuzKaydi> sifatlar;
    for (const SifatHavuzKaydi &s : h.sifatlar)
        sifatlar.insert(s.kelime, s);
    // adjective, noun, makes sense?
    const QList<std::tuple<QString, QString, bool>> ciftler{
        {u"hungrig"_s, u"Lampe"_s, false}, {u"müde"_s, u"Hemd"_s, false},   {u"krank"_s, u"Auto"_s, false},
        {u"heiß"_s, u"Frau"_s, false},     {u"kurz"_s, u"Milch"_s, false},  {u"hoch"_s, u"Musik"_s, false},
        {u"heiß"_s, u"Saft"_s, false},     {u"gut"_s, u"Blume"_s, false},   {u"kalt"_s, u"Saft"_s, true},
        {u"hungrig"_s, u"Katze"_s, true},  {u"müde"_s, u"Frau"_s, true},    {u"heiß"_s, u"Tee"_s, true},
        {u"schön"_s, u"Wetter"_s, true},   {u"lang"_s, u"Straße"_s, true},  {u"teuer"_s, u"Hotel"_s, true},
        {u"kalt"_s, u"Wasser"_s, true},    {u"schnell"_s, u"Auto"_s, true}, {u"alt"_s, u"Brot"_s, true},
    };
    // The pairs are judged one by one under a trace, so a failure names the adjective and noun
    // concerned.
    for (const auto &[sifat, isim, uyar] : ciftler) {
        SCOPED_TRACE((sifat + u' ' + isim).toStdString());
        // Both words must be in the pool first: value() on a missing key returns a default record,
        // and a pair expected not to fit could then pass for the wrong reason.
        ASSERT_TRUE(sifatlar.contains(sifat) && isimler.contains(isim));
        EXPECT_EQ(mini_gramer_sifatlar::sifatIsmeUyar(sifatlar.value(sifat), isimler.value(isim)), uyar);
    }
    // The tables say the same for every level: no noun without a class, no declining adjective
    // without one.
    EXPECT_EQ(adminValue(u"select count(*) from mg_isimler where sinif is null"_s), u"0"_s);
    EXPECT_EQ(adminValue(u"select count(*) from mg_sifatlar where dekline_uygun and cardinality(uygun_siniflar) = 0"_s),
              u"0"_s);
}

// Follows answers from the provider to the backend and back: eight answers in one session, their
// sums in the tables, then a fresh provider that has to arrive at the same numbers.
TEST_F(SifatBackend, ASessionCountsItsAnswersInSifatCellsAndTheNextSessionReadsThem)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg2-serbest"_s, kPassword);
    MiniGramerSifatProvider drill(uye.client.get());
    // A fixed seed makes the random choices repeatable, so a failure can be reproduced.
    drill.setSeed(11);
    drill.setDilFn([] { return u"tr"_s; });
    await(drill.oturumuBaslat());
    ASSERT_FALSE(drill.ddHavuzBos());
    EXPECT_FALSE(drill.soruVar()); // no question before a type is chosen
    // Choosing the type set is what produces the first question; the session start alone only
    // loads the pool.
    drill.tipKumesiSec({u"gemischt"_s});
    ASSERT_TRUE(drill.soruVar());
    // One type over four cases and four columns (m, f, n, pl) is 4 × 4 = 16 cells.
    EXPECT_EQ(drill.izinliHucreSayisi(), 16);

    // Kept alongside the drill as the expected total. Rounds 2 and 5 are typed and right, 0, 4 and
    // 6 are chosen right, 1, 3 and 7 are chosen wrong, which makes 5 right of 8.
    int dogru = 0;
    for (int i = 0; i < 8; ++i) {
        // A copy, because the drill moves to another question at the end of the round.
        const MiniGramerSifatSoru soru = *drill.soru();
        EXPECT_EQ(soru.hucre.tip, MiniGramerSifatTipi::gemischt);
        EXPECT_EQ(soru.secenekler.size(), 4);
        EXPECT_EQ(soru.secenekler.at(soru.dogruIndex), soru.dogruForm);
        if (i % 3 == 2) {
            drill.cevapYaz(u"den "_s + soru.dogruForm); // typed with an article: still right
            EXPECT_TRUE(drill.sonDogru());
            ++dogru;
        } else {
            const bool sag = i % 2 == 0;
            // The next option, wrapping from 3 to 0, is never the right one, so this is a wrong
            // answer wherever the right one stands.
            drill.cevapVer(sag ? soru.dogruIndex : (soru.dogruIndex + 1) % 4);
            EXPECT_EQ(drill.sonDogru(), sag);
            dogru += sag ? 1 : 0;
        }
        drill.sonrakiSoru();
    }
    // The answers reach the table some time after they are given, so the sum is polled until all
    // eight are there. Without rows the sum would be null; coalesce makes it 0. The checks that
    // follow rely on this wait.
    ASSERT_TRUE(waitUntil([&] {
        return adminValue(u"select coalesce(sum(soru_toplam), 0) from user_stat_mini_gramer where user_id = '%1' "
                     "and modul = 'sifat'"_s.arg(uye.id)) == u"8"_s;
    }, 15000));
    EXPECT_EQ(adminValue(u"select sum(soru_dogru) from user_stat_mini_gramer where user_id = '%1' and modul = 'sifat'"_s
                        .arg(uye.id)),
              QString::number(dogru));
    // Counts keys outside the expected shape of type, case and column, so a single misnamed cell
    // makes it non-zero.
    EXPECT_EQ(adminValue(u"select count(*) from user_stat_mini_gramer where user_id = '%1' and modul = 'sifat' and "
                    "anahtar !~ '^gemischt:(nom|akk|dat|gen):(m|f|n|pl)$'"_s.arg(uye.id)),
              u"0"_s);
    // Each right answer is worth ten points and a wrong one none: with 5 right of 8 the row reads
    // "8/50".
    EXPECT_EQ(adminValue(u"select calisma_sayi || '/' || toplam_puan from user_daily_activity where user_id = '%1' "
                    "and kelime_tur = 'mg_sifat'"_s.arg(uye.id)),
              u"8/%1"_s.arg(dogru * 10));

    // The next session reads the cells back; the type's accuracy is theirs.
    MiniGramerSifatProvider ikinci(uye.client.get());
    ikinci.setDilFn([] { return u"tr"_s; });
    await(ikinci.oturumuBaslat(QStringList{u"gemischt"_s}));
    int okunan = 0;
    // Sums over the cells of all types, so an answer filed under another type would still be
    // counted here; the accuracies below tell the types apart.
    for (const MiniGramerSifatHucre &h : mini_gramer_sifatlar::kHucreler())
        okunan += ikinci.hucreStat(h.anahtar()).soruToplam;
    EXPECT_EQ(okunan, 8);
    EXPECT_EQ(ikinci.tipDogrulukYuzde(MiniGramerSifatTipi::gemischt), drill.tipDogrulukYuzde(MiniGramerSifatTipi::gemischt));
    // A type without answers has no accuracy at all, which is different from 0 %.
    EXPECT_FALSE(ikinci.tipDogrulukYuzde(MiniGramerSifatTipi::stark).has_value());
}

// The screen's runs, with a popup host of their own whose sheets the test closes.
class SifatKosu : public SifatBackend
{
protected:
    // The base runs first; on a skip nothing more is set up, as there is no database to sign up a
    // member in.
    void SetUp() override
    {
        SifatBackend::SetUp();
        if (IsSkipped())
            return;
        uye = backend_test::signedUpMember(u"mg2-kosu"_s, kPassword);
        // The application's backend is shared by the whole process. It is swapped for the member's
        // client and the old one remembered, so that TearDown can restore it.
        onceki = appServices().backend;
        appServices().backend = uye.client.get();
        drill.setDilFn([] { return u"tr"_s; });
        drill.setSeed(5);
    }
    // Runs before the members are destroyed, so the shared pointer no longer refers to the
    // member's client when that goes away.
    void TearDown() override { appServices().backend = onceki; }

    /** Closes the result sheet an answer opened; it never counts down. */
    void sonucuKapat(bool dogru)
    {
        // The sheet opens some time after the answer, so it is waited for. A failed ASSERT leaves
        // only this helper; the calling test carries on.
        ASSERT_TRUE(waitUntil([&] { return !host.openRequests().isEmpty(); }));
        PopupRequest *sheet = host.openRequests().first();
        ASSERT_EQ(sheet->url().fileName(), u"MiniGramerSonucSheet.qml"_s);
        EXPECT_EQ(sheet->properties().value(u"dogru"_s).toBool(), dogru);
        EXPECT_FALSE(sheet->properties().value(u"otomatik"_s).toBool());
        // The sheet shows the completed sentence, so the gap marker must have been replaced
        // whether the answer was right or wrong.
        const QString cumle = sheet->properties().value(u"cumle"_s).toString();
        EXPECT_FALSE(cumle.contains(u"___"_s)) << cumle.toStdString();
        // Closing is what lets the run continue; callers then wait until the controller is no
        // longer busy.
        sheet->close();
    }

    // Declared before the drill and therefore destroyed after it, so the member's client outlives
    // the drill.
    backend_test::SignedUpMember uye;
    QPointer<BackendClient> onceki;
    PopupHost host;
    // The settings, the host and the drill are new for each test, so a changed setting or an open
    // sheet does not carry over.
    MgAyarlar ayarlar{nullptr};
    MiniGramerSifatProvider drill{nullptr};
};

TEST_F(SifatKosu, TheWizardsChoiceOfTwoTypesAndAllCasesGivesThirtyTwoCells)
{
    ayarlar.updateOtomatikIlerleme(true); // the drill's sheet ignores it
    MiniGramerSifatScreenController ekran(&drill, &host, &ayarlar);
    // An empty argument means free practice, which starts at the wizard instead of a question.
    ekran.acilis(QVariant());
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"wizard"_s; }));
    EXPECT_FALSE(ekran.yeniSecimVar());
    // An empty case list stands for all four cases: 2 types × 4 cases × 4 columns = 32 cells.
    ekran.wizardBasla({u"stark"_s, u"schwach"_s}, {});
    ASSERT_EQ(ekran.sayfa(), u"soru"_s);
    EXPECT_EQ(drill.izinliHucreSayisi(), 32);
    // The allowed types come back in the drill's own order, not in the order they were chosen.
    EXPECT_EQ(drill.ddIzinliTipler(), (QList<MiniGramerSifatTipi>{MiniGramerSifatTipi::schwach, MiniGramerSifatTipi::stark}));
    // Ten right answers are wanted for each cell, so 32 cells give a goal of 320.
    EXPECT_EQ(ekran.hedefEtiketi(), u"0/320 doğru"_s);
    EXPECT_TRUE(ekran.yeniSecimVar());

    // Copied before answering: its type is needed further down, when the drill may already be at
    // the next question.
    const MiniGramerSifatSoru soru = *drill.soru();
    ekran._cevapla(soru.dogruIndex);
    sonucuKapat(true);
    // Once the sheet is closed the controller needs a moment to move on; the counts are read after
    // that.
    ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
    EXPECT_EQ(drill.cevapSayisi(), 1);
    EXPECT_EQ(ekran.hedefEtiketi(), u"1/320 doğru"_s);
    QuizStatsData d = ekran.istatistikVerisi();
    ASSERT_TRUE(d.cells.has_value());
    // The statistics show the active type only, 16 of the 32 allowed cells.
    EXPECT_EQ(d.cells->size(), 16);
    // With two types allowed, the answered question may belong to the one that is not active, and
    // then it does not appear in these statistics.
    EXPECT_EQ(d.answeredCount, drill.aktifTip() == soru.hucre.tip ? 1 : 0);

    // A new selection: the wizard again; cases narrowed to the dative give four cells.
    ekran._yeniSecim();
    EXPECT_EQ(ekran.sayfa(), u"wizard"_s);
    // One type and one case leave 1 × 1 × 4 = 4 cells, and the new choice also sets the session's
    // answer count back to 0.
    ekran.wizardBasla({u"gemischt"_s}, {u"dativ"_s});
    ASSERT_TRUE(drill.soruVar());
    EXPECT_EQ(drill.soru()->hucre.hal, MiniGramerSifatHal::dativ);
    EXPECT_EQ(drill.cevapSayisi(), 0);
    d = ekran.istatistikVerisi();
    EXPECT_EQ(d.cells->size(), 4);
    EXPECT_EQ(d.poolSize, 4);
    EXPECT_EQ(d.cells->first().etiket, u"Dat · m"_s);
    ekran.ayrilirken(); // free practice keeps its session
    EXPECT_TRUE(drill.oturumAktif());
}

TEST_F(SifatKosu, APathStepStartsAtOnceAndCompletesWhenEveryCellIsReached)
{
    const QString yol = yeniId();
    const QString adim = yeniId();
    // The path goes in before its step, which refers to it by id.
    backend_test::adminExec(u"insert into lernpfad (id, kaynak, baslik) values ('%1', 'test', 'mg2');"
                            "insert into lernpfad_adim (id, pfad_id, sira, adim_tipi, parametre) values "
                            "('%2', '%1', 1, 'minigramer2', '{\"motor\": \"minigramer2\"}')"_s
                                .arg(yol, adim));
    MiniGramerSifatScreenController ekran(&drill, &host, &ayarlar);
    // The step's progress is written through the member's own client, so the row checked at the
    // end belongs to this user.
    ekran.kosu()->setAdimFabrikasi(
        [this] { return std::make_unique<LernpfadAdimIlerlemesi>(uye.client.get(), u"[MiniGramer2] "_s); });
    // Set up before the run starts, so no close request can be missed.
    QSignalSpy kapat(&ekran, &MiniGramerSifatScreenController::kapatIstendi);
    LernpfadMiniGramer2Args args;
    args.adimId = adim;
    // "xyz" names no type: the drill allows only the four cells of "schwach", but the goal is
    // still reckoned with both names, 2 × 1 × 4 × 1 = 8.
    args.tipler = {u"schwach"_s, u"xyz"_s};
    args.haller = {u"dativ"_s};
    // One right answer per cell and 50 % accuracy are asked for. The cell answered wrongly first
    // can get there with a single right answer, as 1 of 2 is 50 %.
    args.gecisDogru = 1;
    args.gecisYuzde = 50;
    ekran.acilis(QVariant::fromValue(args));
    // No wizard: the first allowed type at once.
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s; }));
    EXPECT_EQ(drill.aktifTip(), MiniGramerSifatTipi::schwach);
    EXPECT_EQ(drill.izinliHucreSayisi(), 4);
    EXPECT_EQ(ekran._lpHedefDogru(), 2 * 1 * 4 * 1); // the record's two names count
    EXPECT_EQ(ekran.hedefEtiketi(), u"0/8 doğru"_s);
    EXPECT_FALSE(ekran.yeniSecimVar());

    // One wrong answer, then right ones until all four dative cells have one.
    ekran._cevaplaYazma(u"falsch"_s);
    sonucuKapat(false);
    ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
    // The weakest cell follows the goal while it is below 100 %.
    EXPECT_TRUE(ekran.hedefEtiketi().startsWith(u"0/8 doğru · "_s)) << ekran.hedefEtiketi().toStdString();
    // Ends when something is still open after the result sheet was closed, which is the completion
    // dialog. The bound of 20 keeps a run that never completes from looping forever.
    for (int i = 0; i < 20 && host.openRequests().isEmpty(); ++i) {
        ekran._cevapla(drill.soru()->dogruIndex);
        sonucuKapat(true);
        // Either the next question is ready or the dialog has opened; waiting for just one of them
        // would time out in the other case.
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul() || host.openRequests().size() == 1; }));
    }
    ASSERT_EQ(host.openRequests().size(), 1);
    PopupRequest *dialog = host.openRequests().first();
    EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
    // The dialog says 4 although at least five answers were given: the wrong one first, then a
    // right one for each of four cells.
    EXPECT_EQ(dialog->properties().value(u"cozulen"_s).toInt(), 4);
    // Read while the dialog is still open, so completion is stored before the learner confirms it.
    // A missing row would give an empty text here and fail the comparison.
    EXPECT_EQ(backend_test::adminRows(
                  u"select durum from user_lernpfad_ilerleme where adim_id = '%1' and user_id = '%2'"_s.arg(adim, uye.id))
                  .value(0)
                  .value(0),
              u"tamam"_s);
    EXPECT_TRUE(drill.oturumAktif()) << "the dialog stands over the finished session";
    // Confirming the dialog asks the screen to close, and only then does the session end and the
    // restriction to one type fall away.
    dialog->close(true);
    ASSERT_TRUE(waitUntil([&] { return kapat.count() == 1; }));
    EXPECT_FALSE(drill.oturumAktif());
    EXPECT_EQ(drill.ddIzinliTipler().size(), 3); // closed from outside
}

TEST_F(SifatKosu, AToplamHomeworkCountsEarlierAnswersAndEndsAtItsTarget)
{
    const QString kurs = yeniId();
    const QString odev = yeniId();
    // Course, enrolment and homework are inserted in the order in which they refer to each other;
    // the homework wants three answers in total.
    backend_test::adminExec(u"insert into kurs (id, name) values ('%1', 'Kurs');"
                            "insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2');"
                            "insert into hausaufgabe (id, kurs_id, adim_tipi, mod, hedef_soru) values "
                            "('%3', '%1', 'minigramer2', 'toplam', 3)"_s
                                .arg(kurs, uye.id, odev));
    // The earlier work is entered twice, as an answer of the user and as the homework's stored
    // progress of 1.
    backend_test::recordAnswers(uye.id, 1); // the earlier answer
    await(OdevRepository(uye.client.get()).upsertFortschritt(odev, 1));

    ayarlar.updateYazmaModu(true);
    MiniGramerSifatScreenController ekran(&drill, &host, &ayarlar);
    // With a homework id and no types or cases given, the run still starts at a question and skips
    // the wizard.
    LernpfadMiniGramer2Args args;
    args.odevId = odev;
    args.mod = u"toplam"_s;
    args.odevHedefSoru = 3;
    ekran.acilis(QVariant::fromValue(args));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s; }));
    EXPECT_TRUE(ekran.yazmaModu());
    // The count starts from the earlier answer, so two more reach the target of three.
    EXPECT_EQ(ekran.hedefEtiketi(), u"1/3 cevap"_s);

    // With typing on, blank input is not taken as a wrong answer; the question stays open and the
    // count stays at 1.
    ekran._cevaplaYazma(u"   "_s); // blank: nothing happens
    EXPECT_FALSE(drill.cevaplandi());
    ekran._cevaplaYazma(u"falsch"_s); // wrong answers count too
    sonucuKapat(false);
    ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
    EXPECT_EQ(ekran.hedefEtiketi(), u"2/3 cevap"_s);
    // Upper case is accepted as right. This is the third answer, 1 earlier + 1 wrong + 1 right, so
    // the completion dialog follows its result sheet.
    ekran._cevaplaYazma(drill.soru()->dogruForm.toUpper());
    sonucuKapat(true);
    ASSERT_TRUE(waitUntil([&] { return host.openRequests().size() == 1; }));
    PopupRequest *dialog = host.openRequests().first();
    EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
    // The total includes the answer from before this session, unlike a count of this session
    // alone, which would be 2.
    EXPECT_EQ(dialog->properties().value(u"cozulen"_s).toInt(), 3);
    // The submission is already marked done with its three answers before the dialog is closed.
    EXPECT_EQ(backend_test::adminRows(u"select status, fragen_geloest from hausaufgabe_abgabe where "
                                      "hausaufgabe_id = '%1' and schueler_id = '%2'"_s
                                          .arg(odev, uye.id))
                  .value(0),
              (QStringList{u"erledigt"_s, u"3"_s}));
    dialog->close(true);
}
