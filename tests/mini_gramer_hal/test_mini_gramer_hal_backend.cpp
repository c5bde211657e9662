// The case drills on the local backend: the three pools (levels, order, weak nouns, dative
// plurals, genitives, both genders of See, meanings, refusals, guests), each drill's answers in
// its own cells and daily activity and read back by the next session, answers given together all
// counted, and the runs: a learning-path step of each drill that completes at its goal and a
// "toplam" homework of each drill that counts earlier answers, each ending with the done dialog.

#include "backend_test_support.h"
#include "mini_gramer/mini_gramer_test_support.h"
#include "support/test_support.h"

#include "core/services/app_services.h"
#include "core/services/popup_host.h"
#include "shared/domain/lernpfad_args.h"
#include "features/lernpfad/domain/lernpfad_adim_ilerlemesi.h"
#include "features/mini_gramer_hal/data/hal_havuz_repo.h"
#include "features/mini_gramer_hal/domain/providers/hal_provider.h"
#include "features/mini_gramer_hal/presentation/screens/hal_screen.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/data/repositories/odev_repository.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/domain/mg_kosu.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;
// The tests that treat the drills alike loop over this list, so a drill added here is checked by
// them as well.
const HalTuru kHaller[] = {HalTuru::akkusativ, HalTuru::dativ, HalTuru::genitiv};

using backend_test::adminValue;
using mini_gramer_test::hucreToplami;

// The day's figures as one text, answers before the slash and points after it: six answers with
// four right ones read "6/40". The query has no date, so it expects a member with a single day of
// activity.
QString gunluk(const QString &userId, const QString &tur)
{
    return adminValue(u"select calisma_sayi || '/' || toplam_puan from user_daily_activity "
                 "where user_id = '%1' and kelime_tur = '%2'"_s
                     .arg(userId, tur));
}

using backend_test::yeniId;

/** The pool's nouns by their key ("der see"). */
QHash<QString, HalNomen> anahtaraGore(const QList<HalNomen> &havuz)
{
    // The key includes the article, which keeps der See and die See apart. Where two nouns share a
    // key, the later one replaces the earlier. Reading an absent key with value() gives an empty
    // noun, so a noun the pool lacks fails as an empty form and not as a crash.
    QHash<QString, HalNomen> sonuc;
    for (const HalNomen &n : havuz)
        sonuc.insert(n.anahtar(), n);
    return sonuc;
}

} // namespace

class HalBackend : public ::testing::Test
{
protected:
    // The check stands in SetUp because a test skipped here never reaches its body, so the tests
    // themselves can assume a database.
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

TEST_F(HalBackend, ThePoolsGiveALevelsNounsWithTheirCaseFormsAndMeanings)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg-hal-havuz"_s, kPassword);

    // The repository is a temporary. It lives until the end of the full expression, which is after
    // await has returned, so the running request never outlives it.
    const QList<HalNomen> a1 = await(HalHavuzRepo(HalTuru::akkusativ, uye.client.get()).havuzuGetir(u"en"_s, u"A1"_s));
    // A fatal check, because first() on an empty list would be undefined.
    ASSERT_GE(a1.size(), 20);
    EXPECT_EQ(a1.first().kelime, u"Hund"_s); // the order of practice
    EXPECT_EQ(a1.first().anlam, u"dog"_s);
    const QHash<QString, HalNomen> akk = anahtaraGore(a1);
    EXPECT_FALSE(akk.contains(u"der see"_s)); // an A2 noun
    // Student and Herr take an ending in the accusative, Hund does not. The check on Hund shows
    // that the ending comes from the noun and is not added to every masculine.
    EXPECT_EQ(akk.value(u"der student"_s).akkYuzey(), u"Studenten"_s);
    EXPECT_EQ(akk.value(u"der herr"_s).akkYuzey(), u"Herrn"_s);
    EXPECT_EQ(akk.value(u"der hund"_s).akkYuzey(), u"Hund"_s);

    const QList<HalNomen> a2 = await(HalHavuzRepo(HalTuru::dativ, uye.client.get()).havuzuGetir(u"tr"_s, u"A2"_s));
    const QHash<QString, HalNomen> dat = anahtaraGore(a2);
    // Contained keys are checked first, since an absent noun would only appear below as a puzzling
    // empty meaning.
    ASSERT_TRUE(dat.contains(u"der see"_s) && dat.contains(u"die see"_s) && dat.contains(u"das kind"_s));
    EXPECT_EQ(dat.value(u"der see"_s).anlam, u"göl"_s);
    EXPECT_EQ(dat.value(u"die see"_s).anlam, u"deniz"_s);
    // The dative plural adds -n to Kinder and Äpfel but leaves plurals in -s alone, hence Autos.
    EXPECT_EQ(dat.value(u"das kind"_s).datYuzeyCogul(), u"Kindern"_s);
    EXPECT_EQ(dat.value(u"der apfel"_s).datYuzeyCogul(), u"Äpfeln"_s);
    EXPECT_EQ(dat.value(u"das auto"_s).datYuzeyCogul(), u"Autos"_s);
    EXPECT_EQ(dat.value(u"der nachbar"_s).datYuzeyTekil(), u"Nachbarn"_s);
    EXPECT_FALSE(dat.contains(u"das herz"_s)); // a B1 noun

    const QList<HalNomen> b1 = await(HalHavuzRepo(HalTuru::genitiv, uye.client.get()).havuzuGetir(u"ar"_s, u"b1"_s));
    const QHash<QString, HalNomen> gen = anahtaraGore(b1);
    // The levels build on each other: the B1 pool holds the A2 nouns and seven more. Adding or
    // moving a B1 noun in the stored list changes this number. The level is given in lower case
    // here and is accepted all the same.
    EXPECT_EQ(b1.size(), a2.size() + 7);
    // Name and Herz take -ns or -ens in the genitive, and feminine nouns stay unchanged. For See
    // this depends on the article: der See gives Sees, die See stays See.
    EXPECT_EQ(gen.value(u"der name"_s).genYuzeyTekil(), u"Namens"_s);
    EXPECT_EQ(gen.value(u"das herz"_s).genYuzeyTekil(), u"Herzens"_s);
    EXPECT_EQ(gen.value(u"das herz"_s).datYuzeyTekil(), u"Herzen"_s);
    EXPECT_EQ(gen.value(u"der see"_s).genYuzeyTekil(), u"Sees"_s);
    EXPECT_EQ(gen.value(u"die see"_s).genYuzeyTekil(), u"See"_s);
    EXPECT_EQ(gen.value(u"die frau"_s).genYuzeyTekil(), u"Frau"_s);
    EXPECT_EQ(gen.value(u"das herz"_s).anlam, u"قلب"_s);
    EXPECT_EQ(gen.value(u"die see"_s).anlam, u"بحر"_s);
    // Every noun has a meaning of its own in every interface language: none falls back to English.
    const QList<QStringList> fehlend = backend_test::adminRows(
        u"select i.id::text, d.dil from mg_hal_isimleri i "
        "cross join unnest(array['tr', 'en', 'ar', 'de', 'pl', 'ro', 'ru', 'uk']) as d (dil) "
        "where not exists (select 1 from mg_hal_isim_anlamlari a where a.isim_id = i.id and a.dil = d.dil) "
        "or (d.dil <> 'en' and (select a.anlam from mg_hal_isim_anlamlari a where a.isim_id = i.id and a.dil = d.dil) "
        "= (select a.anlam from mg_hal_isim_anlamlari a where a.isim_id = i.id and a.dil = 'en') "
        "and d.dil in ('ar', 'ru', 'uk'))"_s);
    // The query lists a noun and language where no meaning is stored and, for ar, ru and uk, also
    // where the meaning equals the English one. In languages written in Latin letters an equal
    // spelling can be right, so for those only the presence of a meaning is checked.
    EXPECT_TRUE(fehlend.isEmpty()) << fehlend.size();

    // Every noun has its paradigm with all four singular cases and the dative plural.
    for (const HalNomen &n : b1) {
        // The first argument is the number (0 singular, 1 plural) and the second the case from 0
        // to 3, so (1, 2) below is the dative plural.
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(n.paradigmaFormu(0, c).has_value()) << n.kelime.toStdString() << " " << c;
        EXPECT_TRUE(n.paradigmaFormu(1, 2).has_value()) << n.kelime.toStdString();
        EXPECT_FALSE(n.plural.isEmpty());
    }

    // Unknown levels and languages are refused: the drill gets an empty pool.
    for (const auto &[duzey, dil] : {std::pair{u"Z9"_s, u"tr"_s}, std::pair{u"A1"_s, u"xx"_s}}) {
        // Each pair has just one wrong value, so both the level and the language are shown to be
        // refused on their own. The direct call sees the refusal; the repository turns the same
        // refusal into an empty list.
        EXPECT_TRUE(backend_test::refusal(uye.client->rpc(u"mg_dativ_havuzu_getir"_s,
                                                          QJsonObject{{u"p_duzey"_s, duzey}, {u"p_dil"_s, dil}})));
        EXPECT_TRUE(await(HalHavuzRepo(HalTuru::genitiv, uye.client.get()).havuzuGetir(dil, duzey)).isEmpty());
    }
    // Guests read the pools; nobody writes them.
    std::unique_ptr<BackendClient> misafir = backend_test::localClient();
    // The client has to be initialised before it can sign in, even as a guest.
    await(misafir->initialize());
    await(misafir->auth()->signInAnonymously());
    EXPECT_EQ(await(HalHavuzRepo(HalTuru::akkusativ, misafir.get()).havuzuGetir(u"tr"_s, u"A1"_s)).size(), a1.size());
    EXPECT_TRUE(backend_test::refusal(
        misafir->from(u"mg_hal_isimleri"_s).update(QJsonObject{{u"kelime"_s, u"x"_s}}).eq(u"id"_s, 1).execute()));
    // Read with admin rights, so the check sees the stored row itself and does not depend on what
    // a guest may read.
    EXPECT_EQ(adminValue(u"select kelime from mg_hal_isimleri where id = 1"_s), u"Hund"_s);
}

TEST_F(HalBackend, EachDrillCountsItsAnswersInItsOwnCellsAndDailyActivity)
{
    // One member goes through all three drills, so answers written to the wrong drill's cells
    // would show up in the totals.
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg-hal-serbest"_s, kPassword);
    for (const HalTuru hal : kHaller) {
        const HalTanimi &tanim = HalTanimi::of(hal);
        HalProvider drill(hal, uye.client.get());
        drill.setSeed(3);
        drill.setDilFn([] { return u"tr"_s; });
        await(drill.oturumuBaslat());
        ASSERT_TRUE(drill.soruVar()) << tanim.modul.toStdString();
        int dogru = 0;
        for (int i = 0; i < 6; ++i) {
            // A copy, because the question is still needed for the checks while the drill moves
            // on.
            const HalSoru soru = *drill.soru();
            // Questions 2 and 5 are answered wrongly, which leaves four right ones out of six.
            const bool sag = i % 3 != 2;
            // The next option, wrapped by the number of options of this question, is a wrong one.
            // The number is read from the question because it is not the same constant everywhere.
            drill.cevapVer(sag ? soru.dogruIndex : (soru.dogruIndex + 1) % int(soru.secenekler.size()));
            EXPECT_EQ(drill.sonDogru(), sag);
            dogru += sag ? 1 : 0;
            drill.sonrakiSoru(); // the writes are not awaited
        }
        // The writes run in the background, so the total is polled until all six answers have
        // arrived. A lost write ends in the timeout.
        ASSERT_TRUE(waitUntil([&] { return hucreToplami(uye.id, tanim.modul) == 6; }, 15000)) << tanim.modul.toStdString();
        EXPECT_EQ(hucreToplami(uye.id, tanim.modul, u"soru_dogru"_s), dogru);
        // Ten points for each right answer and none for a wrong one, so four right ones out of six
        // give "6/40".
        EXPECT_EQ(gunluk(uye.id, u"mg_"_s + tanim.modul), u"6/%1"_s.arg(dogru * 10));
        // Counts the keys that do not have the form layer, colon, article, noun in lower case,
        // such as "cogul:die see". None may exist, since another spelling would split a noun's
        // figures over two cells.
        EXPECT_EQ(adminValue(u"select count(*) from user_stat_mini_gramer where user_id = '%1' and modul = '%2' and "
                        "anahtar !~ '^(belirli|belirsiz|cogul):(der|die|das) [a-zäöüß]+$'"_s
                            .arg(uye.id, tanim.modul)),
                  u"0"_s);

        // The next session of the drill reads what was stored.
        HalProvider ikinci(hal, uye.client.get());
        // A second provider with no state of its own, so whatever it shows must come from the
        // stored cells.
        await(ikinci.oturumuBaslat());
        int okunan = 0;
        QSet<QString> goruldu;
        for (const HalNomen &n : ikinci.ddHavuz()) {
            // The figures belong to the key, not to the entry in the pool. Without the set, two
            // entries with the same key would add the same answers twice and the total would
            // exceed six.
            if (!goruldu.contains(n.anahtar()))
                okunan += ikinci.nomenSoruToplami(n.anahtar());
            goruldu.insert(n.anahtar());
        }
        EXPECT_EQ(okunan, 6) << tanim.modul.toStdString();
    }
    // The three drills never read each other's cells: the accusative's 6 are its own.
    EXPECT_EQ(hucreToplami(uye.id, u"akkus"_s), 6);
}

TEST_F(HalBackend, AnswersGivenTogetherAreAllCountedInTheirCells)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"mg-hal-sira"_s, kPassword);
    HalProvider drill(HalTuru::dativ, uye.client.get());
    drill.setSeed(9);
    // The noun is made by hand and handed straight to the drill, without loading a pool. With only
    // one noun, twelve answers fall on at most three cells, so several writes to the same cell are
    // under way together. The article is written "Die" while the key has to come out as "die see".
    HalNomen see;
    see.id = 23;
    see.kelime = u"See"_s;
    see.artikel = u"Die"_s;
    see.plural = u"Seen"_s;
    drill._havuzuKullan({see});
    QHash<QString, int> katmanda;
    for (int i = 0; i < 12; ++i) {
        const HalSoru soru = *drill.soru();
        drill.cevapVer(soru.dogruIndex);
        ++katmanda[halKatmanAdi(soru.katman)];
        drill.sonrakiSoru();
    }
    // If two writes to a cell overwrote each other, the total would stay below twelve and this
    // would time out.
    ASSERT_TRUE(waitUntil([&] { return hucreToplami(uye.id, u"dativ"_s) == 12; }, 15000));
    for (auto it = katmanda.constBegin(); it != katmanda.constEnd(); ++it) {
        // Each answer was right, so the stored number of right answers per layer must equal the
        // number of questions counted for it.
        EXPECT_EQ(adminValue(u"select soru_dogru from user_stat_mini_gramer where user_id = '%1' and modul = 'dativ' and "
                        "anahtar = '%2:die see'"_s
                            .arg(uye.id, it.key())),
                  QString::number(it.value()));
        // The cell in memory ends as stored.
        EXPECT_EQ(drill.nomenStat(u"die see"_s, it.key() == u"belirli"_s    ? HalKatman::belirli
                                                : it.key() == u"belirsiz"_s ? HalKatman::belirsiz
                                                                             : HalKatman::cogul)
                      .soruToplam,
                  it.value());
    }
}

// The screens' runs, with a popup host of their own whose sheets the test closes.
class HalKosu : public HalBackend
{
protected:
    void SetUp() override
    {
        HalBackend::SetUp();
        // After a skip in the base class the function still goes on, so it has to leave here;
        // signing up a member would need the database.
        if (IsSkipped())
            return;
        uye = backend_test::signedUpMember(u"mg-hal-kosu"_s, kPassword);
        // The backend in appServices() is shared by the whole process, so the previous one is kept
        // for TearDown. TearDown runs before the fixture's members are destroyed, so the global
        // pointer is put back while the member's client still exists.
        onceki = appServices().backend;
        appServices().backend = uye.client.get();
        ayarlar.updateOtomatikIlerleme(false);
    }
    void TearDown() override { appServices().backend = onceki; }

    // The controller works with the drill, host and settings through plain pointers. In the tests
    // the drill is declared before the controller and is therefore destroyed after it.
    std::unique_ptr<HalScreenController> ekranKur(HalTuru hal, HalProvider *drill)
    {
        switch (hal) {
        case HalTuru::akkusativ: return std::make_unique<AkkusativScreenController>(drill, &host, &ayarlar);
        case HalTuru::dativ: return std::make_unique<DativScreenController>(drill, &host, &ayarlar);
        case HalTuru::genitiv: return std::make_unique<GenitivScreenController>(drill, &host, &ayarlar);
        }
        return nullptr;
    }

    /** Closes the result sheet an answer opened; \a dogru: what it should say. */
    void sonucuKapat(bool dogru)
    {
        // A fatal check inside a helper leaves only the helper; the calling test goes on and fails
        // at its own next check.
        ASSERT_TRUE(waitUntil([&] { return !host.openRequests().isEmpty(); }));
        PopupRequest *sheet = host.openRequests().first();
        ASSERT_EQ(sheet->url().fileName(), u"MiniGramerSonucSheet.qml"_s);
        EXPECT_EQ(sheet->properties().value(u"dogru"_s).toBool(), dogru);
        sheet->close();
    }

    QString adimOlustur(const QString &motor)
    {
        // The path has to be inserted before the step, which refers to it by its id. The engine
        // name goes in twice, as the type of the step and in its parameter.
        const QString yol = yeniId();
        const QString adim = yeniId();
        backend_test::adminExec(u"insert into lernpfad (id, kaynak, baslik) values ('%1', 'test', 'mg');"
                                "insert into lernpfad_adim (id, pfad_id, sira, adim_tipi, parametre) values "
                                "('%2', '%1', 1, '%3', '{\"motor\": \"%3\"}')"_s
                                    .arg(yol, adim, motor));
        return adim;
    }

    backend_test::SignedUpMember uye;
    QPointer<BackendClient> onceki;
    PopupHost host;
    MgAyarlar ayarlar{nullptr};
};

TEST_F(HalKosu, AStepOfEachDrillMovesItsCounterAndCompletesAtItsGoal)
{
    const std::pair<HalTuru, QString> adimlar[] = {
        {HalTuru::akkusativ, u"minigramer7"_s}, {HalTuru::dativ, u"minigramer12"_s}, {HalTuru::genitiv, u"minigramer13"_s}};
    for (const auto &[hal, motor] : adimlar) {
        const QString adim = adimOlustur(motor);
        HalProvider drill(hal);
        drill.setDilFn([] { return u"tr"_s; });
        std::unique_ptr<HalScreenController> ekran = ekranKur(hal, &drill);
        // Without a progress object that writes through the member's client, the step's rows read
        // below would not belong to this member. The object is made anew whenever the run asks for
        // one.
        ekran->kosu()->setAdimFabrikasi([this, hal] {
            return std::make_unique<LernpfadAdimIlerlemesi>(uye.client.get(), HalTanimi::of(hal).etiket);
        });
        // The spy is set up before the screen opens, so no close request can be missed.
        QSignalSpy kapat(ekran.get(), &HalScreenController::kapatIstendi);
        QVariant kayit;
        // The three argument types share these field names but no conversion, so a generic lambda
        // fills whichever it gets. The QVariant keeps the exact type, one per drill.
        auto doldur = [&adim](auto a) {
            a.adimId = adim;
            a.duzey = u"A1"_s;
            a.hedefEleman = 2;
            a.gecisYuzde = 60;
            return QVariant::fromValue(a);
        };
        kayit = hal == HalTuru::akkusativ ? doldur(LernpfadMiniGramer7Args{})
                : hal == HalTuru::dativ   ? doldur(LernpfadMiniGramer12Args{})
                                          : doldur(LernpfadMiniGramer13Args{});
        ekran->acilis(kayit);
        ASSERT_TRUE(waitUntil([&] { return ekran->sayfa() == u"soru"_s && drill.soruVar(); }));
        EXPECT_EQ(ekran->hedefEtiketi(), u"0/2 doğru"_s);
        EXPECT_EQ(ekran->duzey(), u"A1"_s);

        // Right answers until two nouns are learnt.
        bool bitti = false;
        int sayac = 0;
        // The limit of 120 keeps a drill that never reaches its goal from looping forever; the
        // check after the loop then reports it.
        for (int i = 0; i < 120 && !bitti; ++i) {
            ekran->_cevapla(drill.soru()->dogruIndex);
            sonucuKapat(true);
            // After an answer either the screen becomes free for the next question or the done
            // dialog opens. Waiting for just one of the two would hang in the other case.
            ASSERT_TRUE(waitUntil([&] { return !ekran->mesgul() || host.openRequests().size() == 1; }));
            bitti = !host.openRequests().isEmpty();
            // Looked at once, while exactly one noun is learnt. The write comes some time after
            // the answer, hence the wait. The later check of sayac makes sure this stage was
            // really passed and the counter did not jump to 2.
            if (!bitti && drill.ddSayilanNomen() == 1 && sayac == 0) {
                // The first learnt noun has moved the step's counter.
                ASSERT_TRUE(waitUntil([&] {
                    return adminValue(u"select sayac from user_lernpfad_ilerleme where adim_id = '%1'"_s.arg(adim)) == u"1"_s;
                }));
                sayac = 1;
            }
        }
        ASSERT_TRUE(bitti) << motor.toStdString();
        EXPECT_EQ(sayac, 1);
        PopupRequest *dialog = host.openRequests().first();
        EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
        EXPECT_EQ(dialog->properties().value(u"hedef"_s).toInt(), 2);
        // value(0) gives an empty list when there is no row, so an absent entry fails the
        // comparison instead of stopping the program.
        EXPECT_EQ(backend_test::adminRows(u"select durum, sayac from user_lernpfad_ilerleme where adim_id = '%1' and "
                                          "user_id = '%2'"_s
                                              .arg(adim, uye.id))
                      .value(0),
                  (QStringList{u"tamam"_s, u"2"_s}));
        EXPECT_TRUE(drill.oturumAktif()) << "the dialog stands over the finished session";
        dialog->close(true);
        // The session ends only when the dialog is closed: first the screen asks to be closed,
        // then the drill must be inactive with its pool gone.
        ASSERT_TRUE(waitUntil([&] { return kapat.count() == 1; }));
        EXPECT_FALSE(drill.oturumAktif());
        EXPECT_TRUE(drill.ddHavuz().isEmpty());
        EXPECT_GT(gunluk(uye.id, u"mg_"_s + HalTanimi::of(hal).modul).section(u'/', 0, 0).toInt(), 0);
    }
}

TEST_F(HalKosu, AToplamHomeworkOfEachDrillCountsEarlierAnswersAndEndsAtItsTarget)
{
    // One course with the member enrolled serves all three homeworks; each drill gets a homework
    // of its own, so their counts cannot mix.
    const QString kurs = yeniId();
    backend_test::adminExec(u"insert into kurs (id, name) values ('%1', 'Kurs');"
                            "insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2')"_s
                                .arg(kurs, uye.id));
    const std::pair<HalTuru, QString> odevler[] = {
        {HalTuru::akkusativ, u"minigramer7"_s}, {HalTuru::dativ, u"minigramer12"_s}, {HalTuru::genitiv, u"minigramer13"_s}};
    for (const auto &[hal, motor] : odevler) {
        const QString odev = yeniId();
        backend_test::adminExec(u"insert into hausaufgabe (id, kurs_id, adim_tipi, mod, hedef_soru) values "
                                "('%1', '%2', '%3', 'toplam', 3)"_s
                                    .arg(odev, kurs, motor));
        backend_test::recordAnswers(uye.id, 1); // the earlier answer
        // The homework's stored progress starts at 1, which is why the label below opens with 1/3
        // instead of 0/3.
        await(OdevRepository(uye.client.get()).upsertFortschritt(odev, 1));

        HalProvider drill(hal);
        drill.setDilFn([] { return u"en"_s; });
        std::unique_ptr<HalScreenController> ekran = ekranKur(hal, &drill);
        // The level is left unset on purpose; the check below shows what the drill uses then.
        auto doldur = [&odev](auto a) {
            a.odevId = odev;
            a.mod = u"toplam"_s;
            a.odevHedefSoru = 3;
            return QVariant::fromValue(a);
        };
        const QVariant kayit = hal == HalTuru::akkusativ ? doldur(LernpfadMiniGramer7Args{})
                               : hal == HalTuru::dativ   ? doldur(LernpfadMiniGramer12Args{})
                                                         : doldur(LernpfadMiniGramer13Args{});
        ekran->acilis(kayit);
        ASSERT_TRUE(waitUntil([&] { return ekran->sayfa() == u"soru"_s && drill.soruVar(); }));
        // A record without a level runs on the drill's own.
        EXPECT_EQ(ekran->duzey(), HalTanimi::of(hal).varsayilanDuzey);
        EXPECT_EQ(ekran->hedefEtiketi(), u"1/3 cevap"_s);

        const HalSoru ilk = *drill.soru();
        // This run counts answers, not learnt nouns, so a wrong one moves the label from 1/3 to
        // 2/3.
        ekran->_cevapla((ilk.dogruIndex + 1) % int(ilk.secenekler.size())); // wrong answers count too
        sonucuKapat(false);
        ASSERT_TRUE(waitUntil([&] { return !ekran->mesgul(); }));
        EXPECT_EQ(ekran->hedefEtiketi(), u"2/3 cevap"_s);
        EXPECT_EQ(adminValue(u"select fragen_geloest from hausaufgabe_abgabe where hausaufgabe_id = '%1'"_s.arg(odev)),
                  u"2"_s);
        ekran->_cevapla(drill.soru()->dogruIndex);
        sonucuKapat(true);
        ASSERT_TRUE(waitUntil([&] { return host.openRequests().size() == 1; }));
        PopupRequest *dialog = host.openRequests().first();
        EXPECT_EQ(dialog->url().fileName(), u"StepDoneDialog.qml"_s);
        // One earlier answer and two given here make three.
        EXPECT_EQ(dialog->properties().value(u"cozulen"_s).toInt(), 3);
        EXPECT_EQ(dialog->properties().value(u"hedef"_s).toInt(), 3);
        EXPECT_EQ(backend_test::adminRows(u"select status, fragen_geloest from hausaufgabe_abgabe where "
                                          "hausaufgabe_id = '%1' and schueler_id = '%2'"_s
                                              .arg(odev, uye.id))
                      .value(0),
                  (QStringList{u"erledigt"_s, u"3"_s}));
        dialog->close(true);
        ASSERT_TRUE(waitUntil([&] { return host.openRequests().isEmpty(); }));
        // The cells hold only the two answers given in the drill; the earlier one counted for the
        // homework but belongs to no cell of this drill.
        EXPECT_EQ(hucreToplami(uye.id, HalTanimi::of(hal).modul), 2);
    }
}

TEST_F(HalKosu, AFreeRunStartsOnTheDrillsLevelAndLeavingKeepsItsSession)
{
    for (const HalTuru hal : kHaller) {
        HalProvider drill(hal);
        drill.setDilFn([] { return u"tr"_s; });
        std::unique_ptr<HalScreenController> ekran = ekranKur(hal, &drill);
        ekran->acilis(QVariant(u"bir şey"_s)); // any other argument: free practice
        ASSERT_TRUE(waitUntil([&] { return ekran->sayfa() == u"soru"_s && drill.soruVar(); }));
        EXPECT_FALSE(ekran->kosuAktif());
        // Free practice has a goal too, counted in right answers, although no run is active.
        EXPECT_EQ(ekran->hedefEtiketi(), u"0/60 doğru"_s);
        const QuizStatsData d = ekran->istatistikVerisi();
        EXPECT_EQ(d.levelLabels, QStringList{HalTanimi::of(hal).varsayilanDuzey});
        EXPECT_EQ(d.poolSize, drill.ddHavuz().size());
        EXPECT_EQ(d.title, HalTanimi::of(hal).baslikYedek);
        // Leaving the screen in free practice keeps the session, unlike a finished step, whose
        // session ends with its dialog.
        ekran->ayrilirken();
        EXPECT_TRUE(drill.oturumAktif());
    }
}
