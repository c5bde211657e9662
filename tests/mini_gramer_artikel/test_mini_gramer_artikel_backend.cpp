// The ein-words and possessive drills on the local backend: the ein-words pool (nouns only, each
// with its article), a mein + Dativ session whose answers land in "artikel" cells mein:dat:* and the
// day's activity and are read back by the next session; a possessive session that writes
// "possesiv" rows; a possessive path step that is done at eight times the per-person minimum.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "core/services/app_services.h"
#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"
#include "features/mini_gramer_10/data/artikel_havuz_repo.h"
#include "features/mini_gramer_10/domain/providers/mg_artikel_provider.h"
#include "features/mini_gramer_10/presentation/screens/mini_gramer_artikel_screen.h"
#include "features/mini_gramer_11/domain/providers/possesiv_provider.h"
#include "features/mini_gramer_11/presentation/screens/possesiv_screen.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using mini_gramer_10::ArtikelProvider;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;
using backend_test::adminValue;
using backend_test::yeniId;

} // namespace

// Runs the two drills' screen controllers without a window: a controller opens its result sheets
// and dialogs as requests on the shared popup host, and the tests read their properties and close
// them in the learner's place. Every round keeps one order: answer, close the sheet, then wait
// until the controller is no longer busy. The stored rows are read back through an administrator's
// query, apart from the drill's own view of them.
class ArtikelBackend : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }

    /** Closes the result sheet an answer opened. */
    void sonucuKapat(bool dogru, bool cumleli)
    {
        // The sheet may open some time after the answer, so the helper waits for it before
        // touching the list.
        ASSERT_TRUE(waitUntil([&] { return !host.openRequests().isEmpty(); }));
        PopupRequest *sheet = host.openRequests().first();
        ASSERT_EQ(sheet->url().fileName(), u"MiniGramerSonucSheet.qml"_s);
        EXPECT_EQ(sheet->properties().value(u"dogru"_s).toBool(), dogru);
        // Only the ein-words drill passes true here; the possessive sheet is checked for its
        // result alone.
        if (cumleli) {
            // The ein-words sheet waits for its button and shows the filled-in prompt.
            EXPECT_FALSE(sheet->properties().value(u"otomatik"_s).toBool());
            const QString cumle = sheet->properties().value(u"cumle"_s).toString();
            // The prompt carries a gap of underscores; on the sheet it must be filled, so an empty
            // text or a leftover gap both fail.
            EXPECT_FALSE(cumle.isEmpty() || cumle.contains(u"___"_s)) << cumle.toStdString();
        }
        // Closing stands for the learner's tap and lets the controller go on; the callers wait for
        // mesgul() to clear only after this.
        sheet->close();
    }

    PopupHost host;
    MgAyarlar ayarlar{nullptr};
};

TEST_F(ArtikelBackend, AMeinDativeRunWritesMeinDatCellsAndTheNextSessionReadsThem)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg10-serbest"_s, kPassword);
    // The pool: nouns only, each with an article the drill can decline for.
    const QList<NounHavuzKaydi> isimler = await(ArtikelHavuzRepo(uye.client.get()).isimleriGetir(u"en"_s));
    ASSERT_FALSE(isimler.isEmpty());
    for (const NounHavuzKaydi &i : isimler)
        EXPECT_TRUE(i.artikel == u"Der"_s || i.artikel == u"Die"_s || i.artikel == u"Das"_s);
    EXPECT_TRUE(std::any_of(isimler.begin(), isimler.end(),
                            [](const NounHavuzKaydi &i) { return i.kelime == u"Auto"_s && i.anlam == u"car"_s; }));

    ArtikelProvider drill(uye.client.get());
    // A fixed seed keeps the order of questions the same from run to run.
    drill.setSeed(7);
    drill.setDilFn([] { return u"tr"_s; });
    MiniGramerArtikelScreenController ekran(&drill, &host, &ayarlar);
    ekran.acilis(QVariant());
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"wizard"_s; }));
    // The choice of one word and one case is what allows every question below to be checked for
    // mein and dativ.
    ekran.wizardBasla({u"mein"_s}, {u"dativ"_s});
    ASSERT_EQ(ekran.sayfa(), u"soru"_s);
    // The label stays empty until there is an answer to give a percentage for.
    EXPECT_TRUE(ekran.hedefEtiketi().isEmpty());
    int dogru = 0;
    for (int i = 0; i < 6; ++i) {
        // A copy, since the drill replaces its current question while the round is still being
        // checked.
        const ArtikelSoru soru = *drill.soru();
        EXPECT_EQ(soru.hucre.kelime, ArtikelKelime::mein);
        EXPECT_EQ(soru.hucre.hal, MiniGramerSifatHal::dativ);
        // Rounds 1 and 4 are answered wrongly, which leaves four right answers out of six.
        const bool sag = i % 3 != 1;
        if (i == 3) {
            // Typing mode stays on after this round, yet rounds 4 and 5 still answer by option
            // index.
            ayarlar.updateYazmaModu(true);
            EXPECT_TRUE(ekran.yazmaModu());
            // The form is typed with a blank on either side and must still count as right, so
            // surrounding spaces are ignored.
            ekran._cevaplaYazma(u" "_s + soru.dogruForm + u" "_s);
        } else {
            ekran._cevapla(sag ? soru.dogruIndex : (soru.dogruIndex + 1) % 4);
        }
        sonucuKapat(sag, true);
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
        dogru += sag ? 1 : 0;
    }
    EXPECT_EQ(drill.soruSayisi(), 6);
    EXPECT_TRUE(ekran.hedefEtiketi().startsWith(u"mein · %"_s)) << ekran.hedefEtiketi().toStdString();
    // The save runs in the background, so the row total is polled for up to 15 seconds. The sum is
    // used because the six answers may spread over several cells.
    ASSERT_TRUE(waitUntil([&] {
        return adminValue(u"select coalesce(sum(soru_toplam), 0) from user_stat_mini_gramer where user_id = '%1' "
                     "and modul = 'artikel'"_s.arg(uye.id)) == u"6"_s;
    }, 15000));
    // Counts rows whose key is anything but mein:dat: with m, f, n or pl; zero means no answer
    // landed under another word or case.
    EXPECT_EQ(adminValue(u"select count(*) from user_stat_mini_gramer where user_id = '%1' and modul = 'artikel' and "
                    "anahtar !~ '^mein:dat:(m|f|n|pl)$'"_s.arg(uye.id)),
              u"0"_s);
    // Each right answer earns 10 points and a wrong one none, so this run stores 6/40.
    EXPECT_EQ(adminValue(u"select calisma_sayi || '/' || toplam_puan from user_daily_activity where user_id = '%1' "
                    "and kelime_tur = 'mg_artikel'"_s.arg(uye.id)),
              u"6/%1"_s.arg(dogru * 10));
    QuizStatsData d = ekran.istatistikVerisi();
    EXPECT_EQ(d.poolSize, 16);
    EXPECT_EQ(d.levelLabels, QStringList{u"Possessivartikel"_s});

    // The next opening starts afresh with the stored cells.
    ArtikelProvider ikinci(uye.client.get());
    // This drill shares no memory with the first one, so whatever it knows of the six answers has
    // come from the backend.
    ikinci.setDilFn([] { return u"tr"_s; });
    await(ikinci.oturumuBaslat());
    int okunan = 0;
    // Sums over the whole cell table, so an answer read back into a wrong cell wouldn't go missing
    // here; the percentages below check that it belongs to mein.
    for (const ArtikelHucre &h : artikel_cekim::kArtikelHucreler())
        okunan += ikinci.hucreStat(h.anahtar()).soruToplam;
    EXPECT_EQ(okunan, 6);
    EXPECT_EQ(ikinci.kelimeDogrulukYuzde(ArtikelKelime::mein), drill.kelimeDogrulukYuzde(ArtikelKelime::mein));
    // A word never asked has no percentage at all, which keeps it apart from one answered wrongly
    // every time at 0 %.
    EXPECT_FALSE(ikinci.kelimeDogrulukYuzde(ArtikelKelime::ein).has_value());
}

TEST_F(ArtikelBackend, APossessiveSessionWritesPossesivRowsForEachPerson)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg11-serbest"_s, kPassword);
    PossesivProvider drill(uye.client.get());
    drill.setSeed(3);
    PossesivScreenController ekran(&drill, &host, &ayarlar, false);
    ekran.acilis(QVariant());
    // There is no wizard to pass here: the controller goes straight to the questions, and both the
    // page and the first question must be ready before an answer is given.
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_EQ(ekran.hedefEtiketi(), ekran.baslik()); // nothing answered yet
    // A set, because five draws can ask the same person twice while the table holds one row per
    // person.
    QSet<QString> kisiler;
    for (int i = 0; i < 5; ++i) {
        // Read before answering, since the question may be replaced once its sheet is closed.
        kisiler.insert(drill.soru()->kisi.id);
        ekran._cevapla(drill.soru()->dogruIndex);
        sonucuKapat(true, false);
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul(); }));
    }
    EXPECT_EQ(ekran.hedefEtiketi(), u"Possesiv · %100"_s);
    ASSERT_TRUE(waitUntil([&] {
        return adminValue(u"select coalesce(sum(soru_toplam), 0) from user_stat_mini_gramer where user_id = '%1' "
                     "and modul = 'possesiv'"_s.arg(uye.id)) == u"5"_s;
    }, 15000));
    const QString anahtarlar = adminValue(u"select string_agg(anahtar, ',' order by anahtar) from user_stat_mini_gramer "
                                     "where user_id = '%1' and modul = 'possesiv'"_s.arg(uye.id));
    QStringList beklenen;
    for (const QString &id : kisiler)
        beklenen.append(u"possesiv:"_s + id);
    // The set has no fixed order, so the expected keys are sorted to line up with the query's
    // order by.
    std::sort(beklenen.begin(), beklenen.end());
    EXPECT_EQ(anahtarlar, beklenen.join(u','));
    // Five right answers at 10 points each.
    EXPECT_EQ(adminValue(u"select toplam_puan from user_daily_activity where user_id = '%1' and kelime_tur = "
                    "'mg_possesiv'"_s.arg(uye.id)),
              u"50"_s);
}

TEST_F(ArtikelBackend, APossessivePathStepIsDoneOnceEveryPersonHasItsMinimum)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg11-adim"_s, kPassword);
    // The service registry is global, so the backend found here is kept and put back at the end of
    // the test.
    QPointer<BackendClient> onceki = appServices().backend;
    appServices().backend = uye.client.get();
    const QString yol = yeniId();
    const QString adim = yeniId();
    // The path goes in first because the step row refers to it by id; new ids on each run keep the
    // rows from colliding with earlier ones.
    backend_test::adminExec(u"insert into lernpfad (id, kaynak, baslik) values ('%1', 'test', 'mg11');"
                            "insert into lernpfad_adim (id, pfad_id, sira, adim_tipi, parametre) values "
                            "('%2', '%1', 1, 'minigramer11', '{\"motor\": \"minigramer11\"}')"_s
                                .arg(yol, adim));
    PossesivProvider drill(uye.client.get());
    drill.setSeed(6);
    PossesivScreenController ekran(&drill, &host, &ayarlar, false);
    // Has to be set before acilis(), which starts the run, so that progress is written through
    // this member's client.
    ekran.kosu()->setAdimFabrikasi(
        [&uye] { return std::make_unique<LernpfadAdimIlerlemesi>(uye.client.get(), u"[Possesiv] "_s); });
    // The spy is attached before the screen opens, so no close request can slip past it.
    QSignalSpy kapat(&ekran, &PossesivScreenController::kapatIstendi);
    LernpfadMiniGramer11Args args;
    args.adimId = adim;
    // One right answer per person is the minimum, which makes the target 8 × 1 = 8; a larger value
    // would multiply it.
    args.elemanMinDogru = 1;
    args.gecisYuzde = 50;
    ekran.acilis(QVariant::fromValue(args));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_EQ(ekran.hedefEtiketi(), u"0/8 doğru"_s); // eight persons × 1

    // The result sheet is closed within each round, so a request still open at the loop's head is
    // the completion dialog. Persons can repeat, so eight answers may not be enough; the limit of
    // 200 stops a run that never completes.
    for (int i = 0; i < 200 && host.openRequests().isEmpty(); ++i) {
        ekran._cevapla(drill.soru()->dogruIndex);
        sonucuKapat(true, false);
        // Either the next question is ready or the completion dialog has opened; waiting for the
        // first alone could time out on the last round.
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul() || host.openRequests().size() == 1; }));
    }
    ASSERT_EQ(host.openRequests().size(), 1);
    PopupRequest *dialog = host.openRequests().first();
    EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
    // At least eight, not exactly eight, because repeated persons add answers without bringing a
    // missing one closer.
    EXPECT_GE(dialog->properties().value(u"cozulen"_s).toInt(), 8);
    // value(0) yields an empty entry when there is no row, so a missing record shows up as a
    // failed comparison instead of an out-of-range access.
    EXPECT_EQ(backend_test::adminRows(
                  u"select durum from user_lernpfad_ilerleme where adim_id = '%1' and user_id = '%2'"_s.arg(adim, uye.id))
                  .value(0)
                  .value(0),
              u"tamam"_s);
    EXPECT_TRUE(drill.oturumAktif()) << "the dialog stands over the finished session";
    // Confirming the dialog is what ends the session and asks for the screen to be closed, once.
    dialog->close(true);
    ASSERT_TRUE(waitUntil([&] { return kapat.count() == 1; }));
    EXPECT_FALSE(drill.oturumAktif());
    appServices().backend = onceki;
}
