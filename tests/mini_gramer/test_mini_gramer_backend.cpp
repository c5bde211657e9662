// The grammar drills' frame on the local backend: answers counted by the server (members, guests,
// two at once, after a failed read), a learning-path step and a homework that never go back, and
// the after-answer flow of the auxiliary-verb drill with its result sheet, session summary and
// completion dialog.

#include "backend_test_support.h"
#include "mini_gramer/mini_gramer_test_support.h"
#include "support/test_support.h"

#include "core/services/app_services.h"
#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"
#include "features/mini_gramer/domain/providers/mini_gramer_provider.h"
#include "features/mini_gramer/presentation/screens/mini_gramer_screen.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/data/repositories/mini_gramer_istatistik_repo.h"
#include "shared/data/repositories/odev_repository.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/domain/mg_kosu.h"
#include "shared/domain/mg_oturum_cekirdegi.h"
#include "shared/domain/mini_gramer_fiil.h"
#include "shared/domain/mini_gramer_sifatlar.h"
#include "features/mini_gramer_10/domain/artikel_cekim.h"
#include "features/mini_gramer_11/domain/possesiv_kisiler.h"
#include "features/mini_gramer_5/domain/sein_yuzey.h"
#include "features/mini_gramer_hal/domain/hal_nomen.h"

#include <QSignalSpy>
#include <set>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;
using backend_test::adminValue;
using mini_gramer_test::hucreToplami;
using backend_test::yeniId;

/** A path with one grammar-drill step; its id. */
QString adimOlustur()
{
    // The step refers to its path by id, so the path row is inserted first, in the same batch.
    const QString yol = yeniId();
    const QString adim = yeniId();
    backend_test::adminExec(u"insert into lernpfad (id, kaynak, baslik) values ('%1', 'test', 'mg');"
                            "insert into lernpfad_adim (id, pfad_id, sira, adim_tipi, parametre) values "
                            "('%2', '%1', 1, 'minigramer', '{\"motor\": \"minigramer\"}')"_s
                                .arg(yol, adim));
    return adim;
}

/** A course with \a uyeId as its member and one homework of \a mod; its id. */
QString odevOlustur(const QString &uyeId, const QString &mod, std::optional<int> hedef)
{
    const QString kurs = yeniId();
    const QString odev = yeniId();
    // The goal stands outside the quotes in the SQL, so that a missing one is written as a real
    // null and not as the text 'null'.
    backend_test::adminExec(u"insert into kurs (id, name) values ('%1', 'Kurs');"
                            "insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2');"
                            "insert into hausaufgabe (id, kurs_id, adim_tipi, mod, hedef_soru) values "
                            "('%3', '%1', 'minigramer', '%4', %5)"_s
                                .arg(kurs, uyeId, odev, mod, hedef ? QString::number(*hedef) : u"null"_s));
    return odev;
}

// Status, answer count and completion time of a learner's homework row, read as admin. The list is
// empty when there is no row, and the time is an empty string while it is null. Tests that do not
// care about the time compare mid(0, 2).
QStringList abgabe(const QString &odev, const QString &uyeId)
{
    const QList<QStringList> rows = backend_test::adminRows(
        u"select status, fragen_geloest, coalesce(erledigt_am::text, '') from hausaufgabe_abgabe "
        "where hausaufgabe_id = '%1' and schueler_id = '%2'"_s
            .arg(odev, uyeId));
    return rows.isEmpty() ? QStringList() : rows.first();
}

// State and counter of the learner's row for a step, or an empty list when nothing has been
// written yet.
QStringList adimIlerlemesi(const QString &adim, const QString &uyeId)
{
    const QList<QStringList> rows = backend_test::adminRows(
        u"select durum, sayac from user_lernpfad_ilerleme where adim_id = '%1' and user_id = '%2'"_s.arg(adim, uyeId));
    return rows.isEmpty() ? QStringList() : rows.first();
}

// Gives a run its step writer: each call of the factory makes a new one. The lambda keeps the raw
// client pointer, so the client must outlive every run that holds the factory.
MgKosu::AdimFabrikasi adimYazicisi(BackendClient *client)
{
    return [client] { return std::make_unique<LernpfadAdimIlerlemesi>(client, u"[MiniGramer] "_s); };
}

} // namespace

class MiniGramerBackend : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

// Drives the drill without waiting for its writes, then checks the same twenty answers in three
// places: the statistics cells, the day's activity and a second session that reads them back.
TEST_F(MiniGramerBackend, AFreeSessionOfTwentyAnswersIsCountedInCellsAndDailyActivity)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg-serbest"_s, kPassword);
    MiniGramerProvider drill(uye.client.get());
    // A fixed seed makes the draw of questions repeatable from run to run.
    drill.setSeed(5);
    await(drill.oturumuBaslat({u"sein"_s}, u"prasent"_s, u"hilfsverben"_s));
    int dogru = 0;
    for (int i = 0; i < 20; ++i) {
        const MiniGramerSoru soru = *drill.soru();
        // Every fourth answer is wrong: i = 3, 7, 11, 15 and 19, so 15 are right and 5 wrong.
        const bool sag = i % 4 != 3;
        // The next index modulo 4 is a valid option and never the right one.
        drill.cevapVer(sag ? soru.dogruIndex : (soru.dogruIndex + 1) % 4);
        dogru += sag ? 1 : 0;
        drill.sonrakiSoru(); // the writes are not awaited: the next answer may overtake them
    }
    // The writes are still under way here, so the total is polled for up to 15 seconds. The exact
    // checks below rely on all twenty having arrived.
    ASSERT_TRUE(waitUntil([&] { return hucreToplami(uye.id, u"fiil"_s) == 20; }, 15000));
    EXPECT_EQ(hucreToplami(uye.id, u"fiil"_s, u"soru_dogru"_s), dogru);
    EXPECT_EQ(hucreToplami(uye.id, u"fiil"_s, u"soru_yanlis"_s), 20 - dogru);
    // Present-tense answers must not land in the cells of the past-tense module.
    EXPECT_EQ(hucreToplami(uye.id, u"fiil_pt"_s), 0);
    // Ten points for a right answer and none for a wrong one: 15 right answers give "20/150".
    EXPECT_EQ(adminValue(u"select calisma_sayi || '/' || toplam_puan from user_daily_activity "
                    "where user_id = '%1' and kelime_tur = 'mg_fiil'"_s
                        .arg(uye.id)),
              u"20/%1"_s.arg(dogru * 10));
    // Every key is the infinitive and a person label.
    EXPECT_EQ(adminValue(u"select count(*) from user_stat_mini_gramer where user_id = '%1' and anahtar !~ "
                    "'^sein:(ich|du|er/sie/es|wir|ihr|sie/Sie)$'"_s
                        .arg(uye.id)),
              u"0"_s);

    // The next session reads what was stored.
    MiniGramerProvider ikinci(uye.client.get());
    await(ikinci.oturumuBaslat({u"sein"_s}, u"prasent"_s, u"hilfsverben"_s));
    EXPECT_EQ(ikinci.fiilSoruToplami(u"sein"_s), 20);
    EXPECT_EQ(ikinci.fiilGenelStat(u"sein"_s).soruDogru, dogru);
}

// Covers two ways a counter could lose answers: two writes to the same cell at once, and a session
// that starts from a wrong idea of what is stored.
TEST_F(MiniGramerBackend, AnswersGivenTogetherBothCountAndAFailedReadWipesNothing)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg-birlikte"_s, kPassword);
    MiniGramerIstatistikRepo repo(uye.client.get(), u"fiil_pt"_s);
    // Both calls are made before either is awaited, so the two requests can overlap on the same
    // cell.
    auto birinci = repo.kaydet(uye.id, true, u"haben"_s, u"du"_s);
    auto ikinci = repo.kaydet(uye.id, false, u"haben"_s, u"du"_s);
    const std::optional<MgKayitSonucu> a = await(std::move(birinci));
    const std::optional<MgKayitSonucu> b = await(std::move(ikinci));
    ASSERT_TRUE(a && b);
    // Which answer the server counts first is open, hence the set. Together they must report the
    // totals 1 and 2; a lost update would report 1 twice and leave a set of one.
    EXPECT_EQ(std::set<int>({a->stat.soruToplam, b->stat.soruToplam}), std::set<int>({1, 2}));
    EXPECT_EQ(adminValue(u"select soru_toplam || ',' || soru_dogru || ',' || soru_yanlis from user_stat_mini_gramer "
                    "where user_id = '%1' and modul = 'fiil_pt' and anahtar = 'haben:du'"_s
                        .arg(uye.id)),
              u"2,1,1"_s);

    // A session that could not read the stored cell (it believes the cell is new) still adds to it,
    // and takes the stored value once the server answers. 2 asked, 1 right: a right answer earns
    // the make-up point on the server too.
    MgOturumCekirdegi cekirdek;
    // The signal marks the moment the server's cell has replaced the one in memory, so the spy
    // must be in place before the answer is given.
    QSignalSpy guncellendi(&cekirdek, &MgOturumCekirdegi::hucreGuncellendi);
    const int bonus = cekirdek.cevapKaydet({u"haben"_s, u"du"_s, true, u"du haben"_s, u"hattest"_s, u"hattest"_s},
                                           &repo, uye.id);
    EXPECT_EQ(bonus, 0); // in memory the cell looked new
    ASSERT_TRUE(waitUntil([&] { return guncellendi.count() == 1; }));
    // The values are asked, right, wrong and make-up points. The stored 2, 1, 1, 0 plus one right
    // answer gives 3, 2, 1, 1, whereas the session's own empty cell would have given 1, 1, 0, 0.
    EXPECT_EQ(cekirdek.statCek(u"haben"_s, u"du"_s), (MiniGramerCekimStat{3, 2, 1, 1}));

    // The flag tells a read that worked from one that failed, which an empty map alone could not
    // do.
    bool okundu = false;
    const MgHucreHaritasi okunan = await(repo.statlariGetir(uye.id, {u"haben"_s, u"sein"_s}, &okundu));
    EXPECT_TRUE(okundu);
    EXPECT_EQ(okunan.value(u"haben"_s).value(u"du"_s), (MiniGramerCekimStat{3, 2, 1, 1}));
    // A verb that was asked for but has no rows is still a key, with an empty map behind it.
    EXPECT_TRUE(okunan.contains(u"sein"_s));
    EXPECT_TRUE(okunan.value(u"sein"_s).isEmpty());
}

TEST_F(MiniGramerBackend, TheServerRefusesUnknownModulesAndMalformedKeysAreSkippedOnRead)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg-kural"_s, kPassword);
    // The name has the form of a statistics table but is not a module, so the server must refuse
    // it rather than write anywhere.
    EXPECT_TRUE(backend_test::refusal(uye.client->rpc(
        u"mg_cevap_kaydet"_s,
        QJsonObject{{u"p_modul"_s, u"user_stat_kelime"_s}, {u"p_anahtar"_s, u"a:b"_s}, {u"p_dogru"_s, true}})));
    // Rows of three parts, of no ":" and of an item not asked for are skipped.
    for (const QString &anahtar : {u"sein:ich:x"_s, u"sein"_s, u"haben:ich"_s, u"sein:er/sie/es"_s})
        await(uye.client->rpc(u"mg_cevap_kaydet"_s,
                              QJsonObject{{u"p_modul"_s, u"fiil"_s}, {u"p_anahtar"_s, anahtar}, {u"p_dogru"_s, true}}));
    // The server accepted all four keys above, since a refusal would have thrown out of await. The
    // filtering checked here is therefore done when the rows are read.
    MiniGramerIstatistikRepo repo(uye.client.get(), u"fiil"_s);
    const MgHucreHaritasi okunan = await(repo.statlariGetir(uye.id, {u"sein"_s}));
    // Of the four only "sein:er/sie/es" is left: it splits at ":" into exactly two parts, and the
    // slashes in the label do no harm.
    EXPECT_EQ(okunan.keys(), QStringList{u"sein"_s});
    EXPECT_EQ(okunan.value(u"sein"_s).keys(), QStringList{u"er/sie/es"_s});
    // Another learner sees none of these rows.
    backend_test::SignedUpMember baska = backend_test::signedUpMember(u"mg-baska"_s, kPassword);
    // The first learner's id is passed with the second learner's session, so the empty result must
    // depend on who is signed in and not on the id asked for.
    MiniGramerIstatistikRepo baskaRepo(baska.client.get(), u"fiil"_s);
    EXPECT_TRUE(await(baskaRepo.statlariGetir(uye.id, {u"sein"_s})).value(u"sein"_s).isEmpty());
}

// Holds the server's cell bounds against the drills from both sides. A new drill table, module or
// content source has to be entered in the rows below, or the comparison of module names at the end
// fails.
TEST_F(MiniGramerBackend, EveryModulesBoundHoldsTheCellsItsDrillCanAskAndNotFarMore)
{
    // The cells each drill can ask, from the drill's own tables and the content it draws from,
    // beside the module's bound. Every cell a drill can ask fits; beyond the 500 every module
    // keeps, a bound allows at most four times the cells its drill can ask (the conjugation
    // drill's bound keeps room for eight tenses where the drill asks two).
    const auto sql = [](const char *abfrage) { return adminValue(QString::fromUtf8(abfrage)).toInt(); };
    const int kisiler = int(kisiEtiketleri().size());
    // A set, because a verb listed in both sources shares its cells and must count once.
    std::set<QString> fiiller;
    int prateritumFiilleri = 0;
    for (const MiniGramerFiil &f : mini_gramer_fiiller::tumu()) {
        fiiller.insert(f.mastar);
        // Verbs without past forms cannot be asked in the past tense, so they add nothing to the
        // fiil_pt row.
        prateritumFiilleri += f.prateritumFormlari ? 1 : 0;
    }
    for (const MiniGramerFiil &f : mini_gramer_fiiller::modalFiiller()) // the modal conjugation drill's
        fiiller.insert(f.mastar);
    const int sifatlar = sql("select count(*) from mg_sifatlar");
    const int halIsimleri = sql("select count(*) from mg_hal_isimleri");
    const int katmanlar = int(std::size(kHalKatmanlari));
    const int zamanlar = 2; // Präsens and Präteritum
    struct Satir
    {
        const char *modul;
        qint64 sorulabilen;
    };
    // Each count is the product of what makes up a cell's key. With six person labels, a separable
    // verb gives 2 * 6 = 12 cells and a modal verb 6 + 2 = 8. One factor is widened to 64 bits
    // before multiplying.
    const Satir satirlar[] = {
        {"fiil", qint64(fiiller.size()) * kisiler},
        {"fiil_pt", qint64(prateritumFiilleri) * kisiler},
        {"sifat", qint64(mini_gramer_sifatlar::tumTipler().size()) * mini_gramer_sifatlar::kHucreler().size()},
        {"cogul", sql("select count(*) from ic.mg_cogul_formlari")},
        {"fiilcek", qint64(sql("select count(*) from \"AlmancaKelimelerTablo\" where \"KelimeTuru\" = 'VERB' "
                               "and \"FiilAyrim\" in ('trennbare', 'untrennbare')")) * zamanlar * kisiler},
        {"seinsifat", qint64(sifatlar) * seinYuzeyleri().size() * zamanlar},
        {"derece", qint64(sifatlar) * 2},
        {"akkus", qint64(halIsimleri) * katmanlar},
        {"dativ", qint64(halIsimleri) * katmanlar},
        {"genitiv", qint64(halIsimleri) * katmanlar},
        {"modal", qint64(mini_gramer_fiiller::modalFiiller().size()) * (kisiler + 2)},
        {"artikel", qint64(artikel_cekim::kArtikelHucreler().size())},
        {"possesiv", qint64(possesiv::possesivKisiler().size())},
    };
    std::set<QString> moduller;
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.modul);
        moduller.insert(QString::fromUtf8(s.modul));
        // A count of 0 would satisfy the lower check without proving anything, for example when
        // the content tables are empty.
        ASSERT_GT(s.sorulabilen, 0);
        // For a drill that can ask 100 cells, the bound has to lie between 100 and 500 + 4 * 100 =
        // 900.
        const qint64 sinir = adminValue(u"select ic.mg_hucre_siniri('%1')"_s.arg(QString::fromUtf8(s.modul))).toLongLong();
        EXPECT_LE(s.sorulabilen, sinir) << "a cell the drill can ask would be refused";
        EXPECT_LE(sinir, 500 + 4 * s.sorulabilen) << "far more than the drill can ask";
    }
    // Every module the server takes is in the table.
    const QStringList gecerli = adminValue(
        u"select string_agg(m, ',' order by m) from unnest(array['fiil', 'fiil_pt', 'sifat', 'cogul', 'fiilcek', "
        "'seinsifat', 'derece', 'akkus', 'modal', 'artikel', 'possesiv', 'dativ', 'genitiv', 'x']) m "
        "where ic.mg_modul_gecerli(m)"_s).split(u',');
    EXPECT_EQ(std::set<QString>(gecerli.begin(), gecerli.end()), moduller);

    // The content counts the bounds read follow the content as it changes.
    const int onceki = adminValue(u"select ic.mg_hucre_siniri('derece')"_s).toInt();
    // Three adjectives with two degrees each raise the bound by 6. Insert, reading and rollback go
    // in one batch, so the made-up adjectives are visible to this reading alone.
    EXPECT_EQ(adminValue(u"begin; insert into mg_sifatlar (id, pozitiv, komparativ, superlativ, duzey, sira) "
                         "select (select max(id) from mg_sifatlar) + g, 'zzsinir' || g, 'xx', 'am yy', 'A1', 0 "
                         "from generate_series(1, 3) g; select ic.mg_hucre_siniri('derece'); rollback"_s)
                  .toInt(),
              onceki + 6);
    // Back to the old value: the rollback left no content behind for other tests.
    EXPECT_EQ(adminValue(u"select ic.mg_hucre_siniri('derece')"_s).toInt(), onceki);
}

// Fills a module right up to its bound and probes the edge: the last free cell, the first one too
// many, answers in existing cells, and the place left by a deleted cell.
TEST_F(MiniGramerBackend, ALearnersNewCellsAreBoundedPerModuleByWhatTheDrillsCanAsk)
{
    // The bound of a module: 500 beyond what its content lets its drills ask.
    EXPECT_EQ(adminValue(u"select ic.mg_hucre_siniri('sifat')"_s), u"500"_s);
    // This module's bound grows with its content, one cell for each plural form, while the one
    // above has no share beyond the fixed 500.
    EXPECT_EQ(adminValue(u"select ic.mg_hucre_siniri('cogul') = 500 + (select count(*) from ic.mg_cogul_formlari)"_s), u"t"_s);
    // Every noun of the plural drill's largest pool has its cell within the bound.
    EXPECT_EQ(adminValue(u"select count(distinct lower(kelime)) <= ic.mg_hucre_siniri('cogul') - 500 "
                         "from mg_cogul_havuzu_getir('C2', 1000, 'tr')"_s),
              u"t"_s);

    // A guest is used here, so the bound is shown to hold without a membership too.
    std::unique_ptr<BackendClient> misafir = backend_test::localClient();
    await(misafir->initialize());
    await(misafir->auth()->signInAnonymously());
    const QString id = misafir->auth()->currentUser()->id;
    // Gives one right answer in the named cell and returns the server's refusal, or nothing when
    // the answer was stored.
    const auto yaz = [&](const QString &modul, const QString &anahtar) {
        return backend_test::refusal(misafir->rpc(
            u"mg_cevap_kaydet"_s, QJsonObject{{u"p_modul"_s, modul}, {u"p_anahtar"_s, anahtar}, {u"p_dogru"_s, true}}));
    };
    const QString hucreler = u"select count(*) from user_stat_mini_gramer where user_id = '%1' and modul = '%2'"_s;
    // One module with the fixed bound and one whose bound follows the content.
    for (const QString &modul : {u"sifat"_s, u"cogul"_s}) {
        SCOPED_TRACE(modul.toStdString());
        const int sinir = adminValue(u"select ic.mg_hucre_siniri('%1')"_s.arg(modul)).toInt();
        // Cells up to one below the bound, as a long history would hold them.
        backend_test::adminExec(u"insert into user_stat_mini_gramer (user_id, modul, anahtar, soru_toplam, soru_dogru) "
                                "select '%1', '%2', 'gecmis' || g, 1, 1 from generate_series(1, %3) g"_s
                                    .arg(id, modul)
                                    .arg(sinir - 1));
        // For a bound of 500 the history above holds 499 cells, so this one is the 500th and must
        // still be accepted.
        EXPECT_FALSE(yaz(modul, u"son:hucre"_s).has_value()) << "the last cell the bound leaves";
        // One more new cell is refused with an error that names the bound, and the count below
        // shows that no row was left behind.
        const std::optional<BackendError> red = yaz(modul, u"bir:fazla"_s);
        ASSERT_TRUE(red.has_value());
        EXPECT_EQ(red->code(), u"22023"_s);
        EXPECT_TRUE(red->message().contains(u"mg_hucre_siniri"_s)) << red->message().toStdString();
        EXPECT_EQ(adminValue(hucreler.arg(id, modul)).toInt(), sinir);
        // Answers in cells the learner holds still count.
        EXPECT_FALSE(yaz(modul, u"gecmis1"_s).has_value());
        EXPECT_FALSE(yaz(modul, u"son:hucre"_s).has_value());
        // Once when the cell was created and once just now: the full module still counts answers
        // in it.
        EXPECT_EQ(adminValue(u"select soru_toplam from user_stat_mini_gramer where user_id = '%1' and modul = '%2' "
                             "and anahtar = 'son:hucre'"_s.arg(id, modul)),
                  u"2"_s);
        // A cell removed makes room for one new cell, no more.
        backend_test::adminExec(u"delete from user_stat_mini_gramer where user_id = '%1' and modul = '%2' "
                                "and anahtar = 'gecmis2'"_s.arg(id, modul));
        // The key refused before now takes the freed place, and the next new key is refused again.
        // The bound thus follows the rows that exist, not the number ever made.
        EXPECT_FALSE(yaz(modul, u"bir:fazla"_s).has_value());
        EXPECT_TRUE(yaz(modul, u"iki:fazla"_s).has_value());
    }
    // Another module, and another learner, are not touched by this learner's full modules.
    EXPECT_FALSE(yaz(u"fiil"_s, u"sein:ich"_s).has_value());
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg-sinir"_s, kPassword);
    MiniGramerIstatistikRepo repo(uye.client.get(), u"sifat"_s);
    // The cell's key is "stark:nom:m", which has three parts, so the repository is told before it
    // writes.
    repo.setAnahtarParcaSayisi(3);
    EXPECT_TRUE(await(repo.kaydet(uye.id, true, u"stark"_s, u"nom:m"_s)).has_value());
}

// A guest's answer has to reach the cell and the day's activity through the drill, while the
// direct daily write refuses the same session.
TEST_F(MiniGramerBackend, GuestsKeepTheirCellsAndTheirDailyActivityButCannotWriteTheDayDirectly)
{
    std::unique_ptr<BackendClient> misafir = backend_test::localClient();
    await(misafir->initialize());
    await(misafir->auth()->signInAnonymously());
    const QString id = misafir->auth()->currentUser()->id;
    // Started before the write, so that a failure which is merely logged shows up as well.
    testing_support::LogCapture log;
    MiniGramerIstatistikRepo repo(misafir.get(), u"fiil"_s);
    ASSERT_TRUE(await(repo.kaydet(id, true, u"werden"_s, u"wir"_s)).has_value());
    EXPECT_FALSE(log.contains(u"yazılamadı"_s)) << log.lines().join(u'\n').toStdString();
    EXPECT_EQ(await(repo.statlariGetir(id, {u"werden"_s})).value(u"werden"_s).value(u"wir"_s),
              (MiniGramerCekimStat{1, 1, 0, 0}));
    // The drills count a guest's answer for the day like a member's, under the drill's own key.
    EXPECT_EQ(adminValue(u"select string_agg(kelime_tur || ':' || calisma_sayi || '/' || toplam_puan, ',') "
                    "from user_daily_activity where user_id = '%1'"_s.arg(id)),
              u"mg_fiil:1/10"_s);
    // The general daily write stays members-only.
    EXPECT_TRUE(backend_test::refusal(misafir->rpc(
        u"update_daily_stats"_s, QJsonObject{{u"puan_val"_s, 10}, {u"kelime_tur_val"_s, u"kelime"_s}})));
}

// Runs the same step twice with separate run objects, as two visits to the screen would, and reads
// the stored row after each change.
TEST_F(MiniGramerBackend, AStepGoesFromOpenToDoneAndStaysDoneAfterAWeakerVisit)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg-adim"_s, kPassword);
    const QString adim = adimOlustur();
    // A step but no homework id, which makes the run write to the learning path.
    const MgKosuAyari ayar{adim, std::nullopt, u"kriter"_s, std::nullopt};

    MgKosu ilk(uye.client.get());
    ilk.setAdimFabrikasi(adimYazicisi(uye.client.get()));
    await(ilk.baslat(ayar, uye.id));
    EXPECT_FALSE(ilk.onceTamam());
    // 40 is below the goal of 60, so the row exists but stays open.
    await(ilk.ilerlemeYaz(40));
    EXPECT_EQ(adimIlerlemesi(adim, uye.id), (QStringList{u"acik"_s, u"40"_s}));
    const std::optional<MgKosuSonucu> sonuc = await(ilk.tamamla(60, 60));
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_TRUE(sonuc->kaydedildi);
    EXPECT_EQ(adimIlerlemesi(adim, uye.id), (QStringList{u"tamam"_s, u"60"_s}));

    // A weaker visit: done at the start, writes nothing, completes truthfully without lowering.
    MgKosu ikinci(uye.client.get());
    ikinci.setAdimFabrikasi(adimYazicisi(uye.client.get()));
    await(ikinci.baslat(ayar, uye.id));
    EXPECT_TRUE(ikinci.onceTamam());
    await(ikinci.ilerlemeYaz(6));
    // 6 of 60 would not pass by itself. The result still says saved, because the step is already
    // stored as done, and the row keeps its 60.
    const std::optional<MgKosuSonucu> tekrar = await(ikinci.tamamla(6, 60));
    ASSERT_TRUE(tekrar.has_value());
    EXPECT_TRUE(tekrar->kaydedildi);
    EXPECT_EQ(adimIlerlemesi(adim, uye.id), (QStringList{u"tamam"_s, u"60"_s}));
}

// Follows a homework with a total goal over two visits: the first adds to an earlier count and
// finishes it, the second must leave the stored row as it is.
TEST_F(MiniGramerBackend, AToplamHomeworkCountsEarlierAnswersAndIsNeverLowered)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg-odev"_s, kPassword);
    const QString odev = odevOlustur(uye.id, u"toplam"_s, 20);
    OdevRepository repo(uye.client.get());
    // An earlier visit counted 15 answers, this one answers 5 more.
    backend_test::recordAnswers(uye.id, 20);
    // Stored before the run starts, because baslat reads this value as the earlier count.
    await(repo.upsertFortschritt(odev, 15));
    const MgKosuAyari ayar{std::nullopt, odev, u"toplam"_s, 20};

    MgKosu kosu(uye.client.get());
    await(kosu.baslat(ayar, uye.id));
    EXPECT_EQ(kosu.tur(), MgKosuTuru::odev);
    EXPECT_EQ(kosu.odevOnceki(), 15);
    // 15 earlier answers plus 4 make 19, one short of the goal of 20; the fifth answer reaches it.
    EXPECT_FALSE(kosu.hedefte(4, false));
    EXPECT_TRUE(kosu.hedefte(5, false)); // wrong answers count too: the drill's own goal is not asked
    // The value written is the sum over the visits, 15 + 5 = 20. The row stays open even so:
    // reaching the number does not finish a homework, only tamamla does.
    await(kosu.ilerlemeYaz(kosu.deger(5, 0)));
    EXPECT_EQ(abgabe(odev, uye.id).mid(0, 2), (QStringList{u"offen"_s, u"20"_s}));
    const std::optional<MgKosuSonucu> sonuc = await(kosu.tamamla(kosu.deger(5, 0), kosu.hedef(0)));
    ASSERT_TRUE(sonuc && sonuc->kaydedildi);
    // The whole row is kept, completion time included, for the comparison at the end.
    const QStringList bitti = abgabe(odev, uye.id);
    EXPECT_EQ(bitti.mid(0, 2), (QStringList{u"erledigt"_s, u"20"_s}));
    EXPECT_FALSE(bitti.at(2).isEmpty());

    // A later visit starts from 0, writes no progress, marks done again: nothing goes back.
    MgKosu sonraki(uye.client.get());
    await(sonraki.baslat(ayar, uye.id));
    EXPECT_TRUE(sonraki.onceTamam());
    // A finished homework gives no earlier count, so a repeat visit counts from its own first
    // answer.
    EXPECT_EQ(sonraki.odevOnceki(), 0);
    await(sonraki.ilerlemeYaz(3));
    ASSERT_TRUE(await(sonraki.tamamla(3, 20)).value().kaydedildi);
    await(repo.upsertFortschritt(odev, 1)); // even a direct lower write
    // Compares the completion time as well: marking the homework done again must not move it.
    EXPECT_EQ(abgabe(odev, uye.id), bitti);
}

// The second learner is not in the course. Neither a direct write nor a run may store anything for
// him, and the run has to report that truthfully until he is enrolled.
TEST_F(MiniGramerBackend, HomeworkOfAnotherCourseIsRefusedAndTheDialogClaimsNoSuccess)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg-odev-uye"_s, kPassword);
    backend_test::SignedUpMember yabanci = backend_test::signedUpMember(u"mg-odev-yabanci"_s, kPassword);
    // Only the first learner is enrolled by this helper.
    const QString odev = odevOlustur(uye.id, u"kriter"_s, std::nullopt);
    OdevRepository yabanciRepo(yabanci.client.get());
    EXPECT_TRUE(backend_test::refusal(yabanciRepo.upsertFortschritt(odev, 5)));
    // The refusal must not leave a half-made row. Reading the progress without a row then gives
    // the open state instead of an error.
    EXPECT_TRUE(abgabe(odev, yabanci.id).isEmpty());
    EXPECT_EQ(await(yabanciRepo.getIlerleme(odev)).status, u"offen"_s);

    testing_support::LogCapture log;
    MgKosu kosu(yabanci.client.get());
    await(kosu.baslat(MgKosuAyari{std::nullopt, odev, u"kriter"_s, std::nullopt}, yabanci.id));
    // The server's refusal does not come out as an exception: it is logged, and the result is
    // marked as not saved, which the dialog's title depends on.
    const std::optional<MgKosuSonucu> sonuc = await(kosu.tamamla(60, 60));
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_FALSE(sonuc->kaydedildi);
    EXPECT_TRUE(log.contains(u"[MiniGramer] Hausaufgabe tamamlanamadı: "_s));
    EXPECT_FALSE(sonuc->baslik(nullptr).contains(u"tamamlandı"_s));

    // The dialog's retry: refused as long as the learner is not in the course, stored once he is.
    ASSERT_TRUE(kosu.yenidenKaydedilebilir());
    // A retry that fails keeps the run ready for another one; the same run succeeds below once the
    // enrolment exists.
    EXPECT_FALSE(await(kosu.yenidenKaydet()));
    EXPECT_TRUE(abgabe(odev, yabanci.id).isEmpty());
    backend_test::adminExec(u"insert into kurs_enrollment (kurs_id, schueler_id) "
                            "select kurs_id, '%1' from hausaufgabe where id = '%2'"_s.arg(yabanci.id, odev));
    EXPECT_TRUE(await(kosu.yenidenKaydet()));
    EXPECT_EQ(abgabe(odev, yabanci.id).value(0), u"erledigt"_s);
    EXPECT_FALSE(kosu.yenidenKaydedilebilir()) << "stored: nothing left to try again";
    // The retry does not reopen the run: a second tamamla gives no result, so the completion
    // cannot be reported twice.
    EXPECT_FALSE(await(kosu.tamamla(60, 60)).has_value()) << "still once per screen";
}

// The drill screen's flow, with a popup host of its own whose sheets the test closes.
class MiniGramerAkis : public MiniGramerBackend
{
protected:
    // A skip in the base class returns from the base SetUp only, so it has to be checked here
    // before a member is signed up.
    void SetUp() override
    {
        MiniGramerBackend::SetUp();
        if (IsSkipped())
            return;
        uye = backend_test::signedUpMember(u"mg-akis"_s, kPassword);
        // The global backend is replaced by this member's client for the length of the test, and
        // TearDown puts the old one back.
        onceki = appServices().backend;
        appServices().backend = uye.client.get();
        ayarlar.updateOtomatikIlerleme(false);
    }
    void TearDown() override { appServices().backend = onceki; }

    /** Answers the current question and closes the result sheet; right unless \a yanlis. */
    void cevapla(MiniGramerScreenController &ekran, bool yanlis = false)
    {
        // A copy, because the flow may move to the next question while the sheet is being handled.
        const MiniGramerSoru soru = *drill.soru();
        ekran._cevapla(yanlis ? (soru.dogruIndex + 1) % 4 : soru.dogruIndex);
        ASSERT_TRUE(waitUntil([&] { return !host.openRequests().isEmpty(); }));
        PopupRequest *sheet = host.openRequests().first();
        // Makes sure the open popup is the result sheet, so that a summary or completion dialog is
        // not closed by mistake.
        ASSERT_EQ(sheet->url().fileName(), u"MiniGramerSonucSheet.qml"_s);
        EXPECT_EQ(sheet->properties().value(u"dogru"_s).toBool(), !yanlis);
        sheet->close();
    }

    // Declared first and so destroyed last: the client outlives the drill and the popup host.
    backend_test::SignedUpMember uye;
    QPointer<BackendClient> onceki;
    PopupHost host;
    MgAyarlar ayarlar{nullptr};
    // Built without a client and before SetUp runs, so the global backend must be in place before
    // the first session starts.
    MiniGramerProvider drill;
};

// Plays a path step to its end: one wrong answer, then right ones until the completion dialog
// appears, and finally the screen's request to be closed.
TEST_F(MiniGramerAkis, APathStepEndsWithAStepDialogAndLeavesTheScreen)
{
    const QString adim = adimOlustur();
    MiniGramerScreenController ekran(&drill, &host, &ayarlar);
    // Set before acilis, which starts the run that needs the writer.
    ekran.kosu()->setAdimFabrikasi(adimYazicisi(uye.client.get()));
    QSignalSpy kapat(&ekran, &MiniGramerScreenController::kapatIstendi);
    LernpfadMiniGramerArgs args;
    args.adimId = adim;
    args.fiiller = {u"sein"_s};
    args.gecisDogru = 1;
    args.gecisYuzde = 50;
    ekran.acilis(QVariant::fromValue(args));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    // The goal is 6 right answers although the arguments ask for 1.
    EXPECT_EQ(ekran._lpHedefDogru(), 6);
    EXPECT_EQ(drill.grup(), u"tumu"_s);

    cevapla(ekran, /*yanlis=*/true);
    ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
    EXPECT_FALSE(drill.cevaplandi()); // the next question
    // Stops as soon as the dialog is open or the screen asks to close. The limit of 12 keeps a
    // goal that is never reached from looping on; six right answers after one wrong are about 86
    // percent, well over the 50 asked for.
    for (int i = 0; i < 12 && kapat.isEmpty() && host.openRequests().isEmpty(); ++i) {
        cevapla(ekran);
        // After the last answer the screen may stay busy under the dialog, so either state ends
        // the wait.
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul() || !host.openRequests().isEmpty(); }));
    }
    ASSERT_EQ(host.openRequests().size(), 1);
    PopupRequest *dialog = host.openRequests().first();
    EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
    EXPECT_FALSE(dialog->dismissible());
    // The expected title is built from a saved step result, so the test follows the wording if it
    // changes.
    EXPECT_EQ(dialog->properties().value(u"baslik"_s).toString(),
              (MgKosuSonucu{MgKosuTuru::adim, 0, 0, true}.baslik(nullptr)));
    // The step is already stored while the dialog is still open, so the learner's choice there
    // cannot lose it.
    EXPECT_EQ(adimIlerlemesi(adim, uye.id).value(0), u"tamam"_s);
    EXPECT_EQ(drill.grup(), u"tumu"_s);
    EXPECT_TRUE(drill.oturumAktif()) << "the dialog stands over the finished session";
    dialog->close(true);
    // Closing the dialog is what makes the screen ask to be left, and it does so once.
    ASSERT_TRUE(waitUntil([&] { return kapat.count() == 1; }));
    EXPECT_FALSE(drill.oturumAktif()); // the external session is closed
}

// Plays two sessions of ten in a row on one screen. The second can only run if the first summary,
// closed without a choice, has left a fresh question and a cleared counter.
TEST_F(MiniGramerAkis, ClosingTheSessionSummaryAnyWayLeavesTheDrillUsable)
{
    ayarlar.updateOturumHedefi(10);
    MiniGramerScreenController ekran(&drill, &host, &ayarlar);
    ekran.acilis(QVariant());
    ekran._grupSecildi(u"hilfsverben_pt"_s);
    EXPECT_EQ(ekran.sayfa(), u"fiilSecim"_s);
    ekran._hilfsFiilSecildi(u"haben"_s);
    ASSERT_TRUE(waitUntil([&] { return drill.soruVar(); }));
    EXPECT_EQ(drill.zaman(), u"prateritum"_s);
    EXPECT_EQ(ekran.baslik(), u"Hilfsverben (Präteritum)"_s);

    for (int tur = 0; tur < 2; ++tur) {
        for (int i = 0; i < 10; ++i) {
            // The first answer of each round is wrong, which gives the 9 of 10 checked in the
            // summary.
            cevapla(ekran, i == 0);
            // After the tenth answer the summary opens instead of the next question, so waiting
            // for an idle screen would be wrong there.
            if (i < 9) {
                ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
            }
        }
        ASSERT_TRUE(waitUntil([&] { return !host.openRequests().isEmpty(); }));
        PopupRequest *ozet = host.openRequests().first();
        ASSERT_EQ(ozet->url().fileName(), u"MgOturumOzeti.qml"_s);
        EXPECT_EQ(ozet->properties().value(u"sorulan"_s).toInt(), 10);
        EXPECT_EQ(ozet->properties().value(u"dogru"_s).toInt(), 9);
        // The first time by a tap outside, the second by its button.
        ozet->close(tur == 0 ? QVariant() : QVariant(u"continue"_s));
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
        // The session counter is back at 0 and a new unanswered question is ready, whichever way
        // the summary was closed.
        EXPECT_EQ(drill.ddSoruToplami(), 0);
        EXPECT_FALSE(drill.cevaplandi());
        EXPECT_TRUE(drill.soruVar());
    }
    // Clearing the session counter does not touch what is stored: both rounds together make 2 * 10
    // = 20 answers.
    ASSERT_TRUE(waitUntil([&] { return hucreToplami(uye.id, u"fiil_pt"_s) == 20; }, 15000));
}

// Both homework have the same course member, kind and goal apart from their ids, so the count can
// go to the right one only if the answer names it.
TEST_F(MiniGramerAkis, EveryAnswerOfAHomeworkRunNamesItsHomeworkAndAFreeRunAfterItNone)
{
    // Two open homework of the drill's kind: the answers count for the one the drill runs as.
    const QString odev = odevOlustur(uye.id, u"toplam"_s, 50);
    const QString diger = odevOlustur(uye.id, u"toplam"_s, 50);
    // Answers the server has credited to a homework for this learner; 0 when there is no row yet.
    const auto sayilan = [&](const QString &id) {
        return adminValue(u"select coalesce((select kayitli_cevap from hausaufgabe_abgabe "
                          "where hausaufgabe_id = '%1' and schueler_id = '%2'), 0)"_s.arg(id, uye.id))
            .toInt();
    };
    {
        MiniGramerScreenController ekran(&drill, &host, &ayarlar);
        LernpfadMiniGramerArgs args;
        args.odevId = odev;
        args.fiiller = {u"sein"_s};
        args.mod = u"toplam"_s;
        args.odevHedefSoru = 50;
        ekran.acilis(QVariant::fromValue(args));
        ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
        for (int i = 0; i < 3; ++i) {
            // The second answer is wrong, and the expected count of 3 shows that it is credited
            // like the others.
            cevapla(ekran, i == 1);
            ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
        }
        ASSERT_TRUE(waitUntil([&] { return sayilan(odev) == 3; }, 15000)) << sayilan(odev);
        EXPECT_EQ(sayilan(diger), 0);
        // Leaves the run in the way the screen does on its exit, before the controller is
        // destroyed at the end of the block. The shared drill lives on.
        ekran.ayrilirken();
    }
    // The drill's state holder outlives the screen: a free run afterwards names no homework.
    MiniGramerScreenController serbest(&drill, &host, &ayarlar);
    serbest.acilis(QVariant());
    serbest._grupSecildi(u"hilfsverben_pt"_s);
    serbest._hilfsFiilSecildi(u"haben"_s);
    ASSERT_TRUE(waitUntil([&] { return drill.soruVar(); }));
    cevapla(serbest);
    // Waits until the free answer is really stored. Without this, the unchanged counts below could
    // pass just because the answer had not arrived yet.
    ASSERT_TRUE(waitUntil([&] { return hucreToplami(uye.id, u"fiil_pt"_s) == 1; }, 15000));
    EXPECT_EQ(sayilan(odev), 3);
    EXPECT_EQ(sayilan(diger), 0);
}
