// The modal-verb drills on the local backend: drill 8's answers stored under its three kinds of
// key and in the day's activity and read back by the next session (malformed and foreign keys
// left aside); a session started again while its cells load keeps the verb chosen last meanwhile and
// the answers given before; a path step limited to one type reaches its six-verb goal whatever the
// other types' cells say; and a homework of the forms drill that ends once every verb has its
// right answer, with its cells stored beside drill 1's auxiliary verbs.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "core/services/app_services.h"
#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"
#include "features/mini_gramer_8/domain/providers/modal_provider.h"
#include "features/mini_gramer_8/presentation/screens/modal_screen.h"
#include "features/mini_gramer_9/domain/providers/modal_cekim_provider.h"
#include "features/mini_gramer_9/presentation/screens/modal_cekim_screen.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/domain/mini_gramer_fiil.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;
using backend_test::adminValue;
using backend_test::yeniId;

/** Stores a cell for \a userId as an earlier session would have left it. */
void hucreYaz(const QString &userId, const QString &modul, const QString &anahtar, int toplam, int dogru)
{
    // The wrong count is derived as total minus right, so the three counts agree: 4 asked and 1
    // right stores 3 wrong. The three-argument call fills %1 to %3 in one pass, and the single
    // calls after it each take the lowest marker left.
    backend_test::adminExec(u"insert into user_stat_mini_gramer (user_id, modul, anahtar, soru_toplam, soru_dogru, "
                            "soru_yanlis) values ('%1', '%2', '%3', %4, %5, %6)"_s
                                .arg(userId, modul, anahtar)
                                .arg(toplam)
                                .arg(dogru)
                                .arg(toplam - dogru));
}

// Answers the current question right through the one argument its type reads: the token list for
// word order, an option index for meaning and conjugation. There must be a current question, since
// the optional is dereferenced unchecked.
void modalDogruCevapla(ModalProvider &d)
{
    const ModalSoru s = *d.mevcutSoru();
    if (s.tip == ModalSoruTipu::sira)
        d.cevapVer(s.dogruDizilim, std::nullopt);
    else
        d.cevapVer(std::nullopt, s.tip == ModalSoruTipu::anlam ? s.anlamDogruIndeks : s.cekimDogruIndeks);
}

// Answers wrong without leaving the valid range. A word order goes in backwards, infinitive first
// and subject last. For the others the option after the right one is taken modulo 4, so a right
// index of 3 gives 0.
void yanlisCevapla(ModalProvider &d)
{
    const ModalSoru s = *d.mevcutSoru();
    if (s.tip == ModalSoruTipu::sira)
        d.cevapVer(QStringList{s.dogruDizilim.at(2), s.dogruDizilim.at(1), s.dogruDizilim.at(0)}, std::nullopt);
    else
        d.cevapVer(std::nullopt, ((s.tip == ModalSoruTipu::anlam ? s.anlamDogruIndeks : s.cekimDogruIndeks) + 1) % 4);
}

} // namespace

class ModalBackend : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

// Seeds three odd rows, answers questions on one verb until all three types have come, and
// compares the stored cells with the provider's own counts. A second provider then has to read the
// same figures back.
TEST_F(ModalBackend, AnswersAreStoredUnderTheThreeKindsOfKeyAndReadBackByTheNextSession)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg8-hucre"_s, kPassword);
    hucreYaz(uye.id, u"modal"_s, u"cekim:können"_s, 2, 1);  // two parts: a cell no question asks
    hucreYaz(uye.id, u"modal"_s, u"anlam:lernen"_s, 4, 4);  // not a modal verb
    hucreYaz(uye.id, u"modal"_s, u"sira:können:x:y"_s, 1, 1); // too many parts

    ModalProvider drill(uye.client.get());
    // Set before the session starts, so that the draw of questions is the same in each run.
    drill.setSeed(4);
    await(drill.oturumuBaslat());
    drill.fiilSec(u"können"_s);
    QSet<QString> tipler;
    int dogru = 0;
    // At least six questions, then on until all three types have been seen. The cap of 40 turns a
    // type that stays away into a failed assertion below instead of an endless loop.
    for (int i = 0; i < 40 && (tipler.size() < 3 || i < 6); ++i) {
        tipler.insert(drill.soruTipi());
        // Every fourth answer is wrong (i = 3, 7, ...), so both right and wrong counts reach the
        // store.
        if (i % 4 == 3)
            yanlisCevapla(drill);
        else
            modalDogruCevapla(drill);
        dogru += drill.sonDogru() ? 1 : 0;
        drill.sonrakiSoru();
    }
    const int cevap = drill.cekirdek()->soruToplami();
    ASSERT_EQ(tipler.size(), 3);
    // Writing goes on after the answer returns, so the sum is polled. The pattern admits the eight
    // keys a question on this verb can have and shuts out the seeded rows: "cekim:können" lacks a
    // person and "sira:können:x:y" has too many parts. The coalesce gives 0 while no row exists.
    ASSERT_TRUE(waitUntil(
        [&] {
            return adminValue(u"select coalesce(sum(soru_toplam), 0) from user_stat_mini_gramer where user_id = '%1' and "
                         "modul = 'modal' and anahtar ~ '^(cekim:können:(ich|du|er/sie/es|wir|ihr|sie/Sie)|"
                         "anlam:können|sira:können)$'"_s.arg(uye.id))
                       .toInt()
                   == cevap;
        },
        15000));
    // The day's row counts each answer once and ten points for each right one: six answers with
    // one wrong read "6/50".
    EXPECT_EQ(adminValue(u"select calisma_sayi || '/' || toplam_puan from user_daily_activity where user_id = '%1' and "
                    "kelime_tur = 'mg_modal'"_s.arg(uye.id)),
              u"%1/%2"_s.arg(cevap).arg(10 * dogru));

    // The next session reads every cell back, the odd rows as they are.
    ModalProvider ikinci(uye.client.get());
    await(ikinci.oturumuBaslat());
    for (const QString &hucre : ikinci.etkinHucreler())
        EXPECT_EQ(ikinci.fiilStat(u"können"_s, hucre), drill.fiilStat(u"können"_s, hucre)) << hucre.toStdString();
    // The two-part key was split into verb and the cell "cekim", which no question asks but which
    // keeps its counts.
    EXPECT_EQ(ikinci.fiilStat(u"können"_s, u"cekim"_s).soruToplam, 2);
    // The verb's sum takes in that odd cell, hence 2 more than this session's answers: six answers
    // give 8. A 9 would mean the four-part row had been counted as well.
    EXPECT_EQ(ikinci.fiilSoruToplami(u"können"_s), cevap + 2);
    EXPECT_EQ(ikinci.fiilSoruToplami(u"müssen"_s), 0);
}

// Overlaps two starts and checks that neither the pending choice of verb nor an answer given just
// before a third start is lost. The seeded cell, 1 right of 3, makes a finished read recognisable.
TEST_F(ModalBackend, ASessionStartedAgainWhileLoadingKeepsTheChosenVerbAndEarlierAnswers)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg8-yukleme"_s, kPassword);
    hucreYaz(uye.id, u"modal"_s, u"anlam:wollen"_s, 3, 1);
    ModalProvider drill(uye.client.get());

    // Two starts in a row; a verb chosen while they load is taken once the cells are in.
    auto birinci = drill.oturumuBaslat({u"anlam"_s});
    drill.fiilSec(u"wollen"_s);
    // The choice is held back while the cells load, because the next question is picked from them.
    EXPECT_FALSE(drill.soruVar());
    auto ikinci = drill.oturumuBaslat({u"anlam"_s});
    EXPECT_TRUE(drill.yukleniyor());
    // Of two verbs chosen while it loads, the later one is taken.
    drill.fiilSec(u"müssen"_s);
    // The capital letter is deliberate: the look-up ignores case, and the chosen verb is later
    // reported in the table's spelling, "wollen".
    drill.fiilSec(u"Wollen"_s);
    // Both starts are awaited, the overtaken one too, so that no load is still running when the
    // state is checked.
    await(std::move(birinci));
    await(std::move(ikinci));
    EXPECT_FALSE(drill.yukleniyor());
    ASSERT_TRUE(drill.soruVar());
    EXPECT_EQ(drill.seciliMastar(), u"wollen"_s);
    EXPECT_EQ(drill.fiilStat(u"wollen"_s, u"anlam"_s).soruToplam, 3);

    // An answer given just before the next start is not lost to that start's read.
    modalDogruCevapla(drill);
    await(drill.oturumuBaslat({u"anlam"_s}));
    // Three seeded answers plus the one just given make 4. Whether the new read saw the answer's
    // row or came before it, the total must not fall back to 3.
    EXPECT_TRUE(waitUntil([&] { return drill.fiilStat(u"wollen"_s, u"anlam"_s).soruToplam == 4; }, 10000));
    // One right of three is a weak cell, so the right answer earned a make-up point, and that has
    // to survive the reload along with the count.
    EXPECT_EQ(drill.fiilStat(u"wollen"_s, u"anlam"_s).bonusToplam, 1);
}

// The screens' runs, with a popup host of their own whose sheets the test closes.
class ModalKosu : public ModalBackend
{
protected:
    void SetUp() override
    {
        ModalBackend::SetUp();
        // A skip in the base SetUp leaves only that function, so this one has to stop by itself
        // before it signs up a member.
        if (IsSkipped())
            return;
        uye = backend_test::signedUpMember(u"mg89-kosu"_s, kPassword);
        // The drills in these tests are built without a client of their own, so the member's
        // client stands in for the application's while the test runs. The former one is kept for
        // TearDown.
        onceki = appServices().backend;
        appServices().backend = uye.client.get();
        // With automatic advance off, the result sheet stays open until sonucuKapat closes it.
        ayarlar.updateOtomatikIlerleme(false);
    }
    // Runs before the fixture's members are destroyed, so the application's client is put back
    // while the member's client still exists.
    void TearDown() override { appServices().backend = onceki; }

    // Waits for the sheet that follows an answer, checks that it is the result sheet with the
    // expected verdict, and closes it so that the run can go on. A failed ASSERT leaves this
    // helper, not the calling test.
    void sonucuKapat(bool dogru)
    {
        ASSERT_TRUE(waitUntil([&] { return !host.openRequests().isEmpty(); }));
        PopupRequest *sheet = host.openRequests().first();
        ASSERT_EQ(sheet->url().fileName(), u"MiniGramerSonucSheet.qml"_s);
        EXPECT_EQ(sheet->properties().value(u"dogru"_s).toBool(), dogru);
        sheet->close();
    }

    backend_test::SignedUpMember uye;
    // A QPointer turns null if the client it points to is destroyed in the meantime.
    QPointer<BackendClient> onceki;
    PopupHost host;
    MgAyarlar ayarlar{nullptr};
};

// Runs a path step limited to meaning questions, one verb after another. After each answer it
// compares the goal label with the stored counter, then follows the step through its closing
// dialog to the end of the session.
TEST_F(ModalKosu, AMeaningStepReachesItsSixVerbGoalWhateverTheConjugationCellsSay)
{
    // Weak conjugation cells of every verb from an earlier session: they are not this step's.
    for (const MiniGramerFiil &f : mini_gramer_fiiller::modalFiiller())
        hucreYaz(uye.id, u"modal"_s, u"cekim:"_s + f.mastar + u":ich"_s, 4, 0);
    const QString yol = yeniId();
    const QString adim = yeniId();
    backend_test::adminExec(u"insert into lernpfad (id, kaynak, baslik) values ('%1', 'test', 'mg');"
                            "insert into lernpfad_adim (id, pfad_id, sira, adim_tipi, parametre) values "
                            "('%2', '%1', 1, 'minigramer8', '{\"motor\": \"minigramer8\"}')"_s
                                .arg(yol, adim));

    ModalProvider drill;
    ModalScreenController ekran(&drill, &host, &ayarlar);
    // Installed before acilis, so that the run writes the step's progress with the member's
    // client.
    ekran.kosu()->setAdimFabrikasi(
        [this] { return std::make_unique<LernpfadAdimIlerlemesi>(uye.client.get(), u"[MiniGramer8] "_s); });
    QSignalSpy kapat(&ekran, &ModalScreenController::kapatIstendi);
    LernpfadMiniGramer8Args args;
    args.adimId = adim;
    args.tipler = {u"anlam"_s};
    // One right answer per verb over six verbs makes the goal of 6 that the label and the dialog
    // show.
    args.elemanMinDogru = 1;
    args.gecisYuzde = 60;
    ekran.acilis(QVariant::fromValue(args));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_EQ(drill.seciliMastar(), u"können"_s); // a run starts on the first verb
    // The 24 wrong conjugation answers seeded above leave the count at 0 of 6, since this step
    // asks for meaning cells.
    EXPECT_EQ(ekran.hedefEtiketi(), u"0/6 doğru"_s);
    EXPECT_FALSE(ekran.yeniSecimVar());

    const QList<MiniGramerFiil> fiiller = mini_gramer_fiiller::modalFiiller();
    for (int i = 0; i < fiiller.size(); ++i) {
        // The run already stands on the first verb, so choosing starts with the second.
        if (i > 0) {
            ekran._fiilSec(fiiller.at(i).mastar);
            ASSERT_EQ(drill.seciliMastar(), fiiller.at(i).mastar);
        }
        ASSERT_EQ(drill.mevcutSoru()->tip, ModalSoruTipu::anlam);
        ekran._cevaplaSecim(drill.anlamDogruIndeks());
        sonucuKapat(true);
        // After an ordinary answer the screen becomes idle again. After the sixth the closing
        // dialog opens instead, so either state ends the wait.
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul() || host.openRequests().size() == 1; }));
        // The sixth answer is left out here because it ends the step; its figures are read from
        // the dialog below.
        if (i + 1 < fiiller.size()) {
            EXPECT_EQ(ekran.hedefEtiketi(), u"%1/6 doğru"_s.arg(i + 1));
            EXPECT_EQ(adminValue(u"select sayac from user_lernpfad_ilerleme where adim_id = '%1' and user_id = '%2'"_s.arg(
                          adim, uye.id)),
                      QString::number(i + 1));
        }
    }
    ASSERT_TRUE(waitUntil([&] { return host.openRequests().size() == 1; }));
    PopupRequest *dialog = host.openRequests().first();
    EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
    EXPECT_EQ(dialog->properties().value(u"cozulen"_s).toInt(), 6);
    EXPECT_EQ(dialog->properties().value(u"hedef"_s).toInt(), 6);
    EXPECT_EQ(adminValue(u"select durum from user_lernpfad_ilerleme where adim_id = '%1' and user_id = '%2'"_s.arg(adim,
                                                                                                            uye.id)),
              u"tamam"_s);
    EXPECT_TRUE(drill.oturumAktif()) << "the dialog stands over the finished session";
    // Closing the dialog lets the screen ask to be closed and drop the session, together with the
    // verbs the path had allowed.
    dialog->close(true);
    ASSERT_TRUE(waitUntil([&] { return kapat.count() == 1; }));
    EXPECT_FALSE(drill.oturumAktif());
    EXPECT_TRUE(drill.ddIzinliFiiller().isEmpty());
}

// Here the drill picks the verbs itself, so the test answers until the closing dialog appears and
// then checks the homework's status and the keys of the stored cells.
TEST_F(ModalKosu, AFormsHomeworkEndsOnceEveryVerbHasItsRightAnswer)
{
    const QString kurs = yeniId();
    const QString odev = yeniId();
    backend_test::adminExec(u"insert into kurs (id, name) values ('%1', 'Kurs');"
                            "insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2');"
                            "insert into hausaufgabe (id, kurs_id, adim_tipi) values ('%3', '%1', 'minigramer9')"_s
                                .arg(kurs, uye.id, odev));
    ModalCekimProvider drill;
    drill.setSeed(9);
    ModalCekimScreenController ekran(&drill, &host, &ayarlar);
    LernpfadMiniGramer9Args args;
    // The homework's id is given in place of a path step's, so the result is looked up in the
    // homework's submission table.
    args.odevId = odev;
    args.elemanMinDogru = 1;
    args.gecisYuzde = 50;
    ekran.acilis(QVariant::fromValue(args));
    ASSERT_TRUE(waitUntil([&] { return ekran.sayfa() == u"soru"_s && drill.soruVar(); }));
    EXPECT_EQ(ekran.hedefEtiketi(), u"0/6 doğru"_s);

    ekran._cevapla((drill.soru()->dogruIndex + 1) % 4); // a wrong answer first
    sonucuKapat(false);
    // How many questions it takes depends on the order in which verbs come up. The loop ends with
    // the dialog, and the cap of 80 keeps a goal that is not reached from running on for ever.
    for (int i = 0; i < 80 && host.openRequests().isEmpty(); ++i) {
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul() || !host.openRequests().isEmpty(); }));
        // The wait above also ends when the dialog opens, and then there is no further question to
        // answer.
        if (!host.openRequests().isEmpty())
            break;
        ekran._cevapla(drill.soru()->dogruIndex);
        sonucuKapat(true);
        ASSERT_TRUE(waitUntil([&] { return !ekran.mesgul() || host.openRequests().size() == 1; }));
    }
    ASSERT_EQ(host.openRequests().size(), 1);
    PopupRequest *dialog = host.openRequests().first();
    EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
    EXPECT_EQ(dialog->properties().value(u"hedef"_s).toInt(), 6);
    // A verb may come up again before the last one has had its turn, so the number solved can
    // exceed the goal of 6.
    EXPECT_GE(dialog->properties().value(u"cozulen"_s).toInt(), 6);
    EXPECT_EQ(adminValue(u"select status from hausaufgabe_abgabe where hausaufgabe_id = '%1' and schueler_id = '%2'"_s.arg(
                  odev, uye.id)),
              u"erledigt"_s);
    // The forms drill's cells: item and person, under "fiil".
    EXPECT_EQ(adminValue(u"select count(*) from user_stat_mini_gramer where user_id = '%1' and modul = 'fiil' and anahtar "
                    "!~ '^(können|müssen|wollen|dürfen|sollen|möchten):(ich|du|er/sie/es|wir|ihr|sie/Sie)$'"_s.arg(
                        uye.id)),
              u"0"_s);
    // The part before the colon is the verb, so six distinct values show that every modal verb has
    // a stored cell.
    EXPECT_EQ(adminValue(u"select count(distinct split_part(anahtar, ':', 1)) from user_stat_mini_gramer where user_id = "
                    "'%1' and modul = 'fiil'"_s.arg(uye.id)),
              u"6"_s);
    EXPECT_TRUE(drill.oturumAktif()) << "the dialog stands over the finished session";
    dialog->close(true);
    ASSERT_TRUE(waitUntil([&] { return !drill.oturumAktif(); }));
    EXPECT_FALSE(drill.oturumAktif());
}
