// The number drill on the real local backend: an answer's row in user_stat_sayi with its bonus
// point, the bounds of the procedure that writes it, a guest who writes nothing, the statistics
// read, and the screen's state holder run as a module of the daily tour, which closes itself at
// the tour's target.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "features/sayi_ogrenme_v2/data/sayi_v2_servisi.h"
#include "features/sayi_ogrenme_v2/presentation/sayi_v2_ekrani.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/prefs/preference_store.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <ctime>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using backend_test::kPassword;

QString satir(const QString &userId, int seviye)
{
    return backend_test::adminValue(
        uR"(select coalesce(string_agg(concat_ws('|', kategori, soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan,
                                       round(soru_ort::numeric, 2)), ';'), '')
            from user_stat_sayi where user_id = '%1' and seviye = %2)"_s.arg(userId).arg(seviye));
}

QString gunluk(const QString &userId, const QString &anahtar)
{
    return backend_test::adminValue(
        uR"(select coalesce(string_agg(concat_ws('|', calisma_sayi, toplam_puan), ';'), '')
            from user_daily_activity where user_id = '%1' and kelime_tur = '%2')"_s.arg(userId, anahtar));
}

/** The daily tour as the drill sees it: what was reported, in order. */
class KayitliTur : public GunlukTurKaydi
{
public:
    void cevapYaz(const QString &rota, int sayi) override { olaylar << u"cevap %1 %2"_s.arg(rota).arg(sayi); }
    bool adimTamamlandi(const QString &rota) override
    {
        olaylar << u"tamam "_s + rota;
        return false;
    }
    QCoro::Task<void> kaydet() override
    {
        olaylar << u"kaydet"_s;
        co_return;
    }
    QStringList olaylar;
};

class SayiBackend : public ::testing::Test
{
protected:
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

} // namespace

TEST_F(SayiBackend, AnswersAreCountedPerLevelWithTheBonusWhileTheAverageIsBelowTen)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"sayi-stat"_s, kPassword);
    SayiV2Servisi servis(uye.client.get(), nullptr);

    // The first answer of a level inserts its row and earns no bonus.
    EXPECT_EQ(await(servis.istatistikKaydet(true, u"cardinal"_s, 10, 3)), 0);
    EXPECT_EQ(satir(uye.id, 3), u"cardinal|1|1|0|10|10.00"_s);
    EXPECT_EQ(await(servis.istatistikKaydet(false, u"saat"_s, 0, 6)), 0);
    EXPECT_EQ(satir(uye.id, 6), u"saat|1|0|1|0|0.00"_s);

    // Average 9.5 over two answers: a correct answer earns the bonus (30 over 3), the next one not.
    backend_test::adminExec(
        u"update user_stat_sayi set soru_toplam = 2, soru_dogru = 2, soru_toplam_puan = 19, soru_ort = 9.5 "
        "where user_id = '%1' and seviye = 3"_s.arg(uye.id));
    EXPECT_EQ(await(servis.istatistikKaydet(true, u"cardinal"_s, 10, 3)), 1);
    EXPECT_EQ(satir(uye.id, 3), u"cardinal|3|3|0|30|10.00"_s);
    EXPECT_EQ(await(servis.istatistikKaydet(true, u"cardinal"_s, 10, 3)), 0);
    EXPECT_EQ(satir(uye.id, 3), u"cardinal|4|4|0|40|10.00"_s);
    // A wrong answer earns nothing, whatever points it claims.
    EXPECT_EQ(await(servis.istatistikKaydet(false, u"cardinal"_s, 10, 3)), 0);
    EXPECT_EQ(satir(uye.id, 3), u"cardinal|5|4|1|40|8.00"_s);

    // The read: levels 3 and 6; a row of a level outside 1..8 is passed over.
    backend_test::adminExec(u"insert into user_stat_sayi (user_id, seviye, kategori, soru_toplam) values ('%1', 9, 'x', 4), "
                            "('%1', 0, 'x', 4)"_s.arg(uye.id));
    const QMap<int, SayiSeviyeIstatistikV2> map = await(servis.istatistikleriYukle());
    EXPECT_EQ(map.keys(), (QList<int>{3, 6}));
    EXPECT_EQ(map.value(3), (SayiSeviyeIstatistikV2{5, 4, 8.0}));

    await(servis.gunlukIstatistikGuncelle(u"tarih"_s, 11));
    EXPECT_EQ(gunluk(uye.id, u"sayi_tarih"_s), u"1|11"_s);
}

TEST_F(SayiBackend, TheDailyPointsCountForTheLearnersCalendarDay)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"sayi-gun"_s, kPassword);
    SayiV2Servisi servis(uye.client.get(), nullptr);
    // A learner far from the server: of these two zones, 26 hours apart, one is always on another
    // day than the server (and within a day of UTC, as the server asks of a local date).
    const QDate sunucuGunu = QDate::fromString(backend_test::adminValue(u"select current_date::text"_s), Qt::ISODate);
    const QDateTime simdi = QDateTime::currentDateTimeUtc();
    QByteArray bolge = "Pacific/Kiritimati";
    if (simdi.toTimeZone(QTimeZone(bolge)).date() == sunucuGunu)
        bolge = "Etc/GMT+12";
    const QDate yerelGun = simdi.toTimeZone(QTimeZone(bolge)).date();
    ASSERT_NE(yerelGun, sunucuGunu);
    const QByteArray eskiTz = qgetenv("TZ");
    const bool tzVardi = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", bolge);
    tzset();
    const QDate cihazGunu = QDate::currentDate();
    await(servis.gunlukIstatistikGuncelle(u"saat"_s, 10));
    if (tzVardi)
        qputenv("TZ", eskiTz);
    else
        qunsetenv("TZ");
    tzset();
    ASSERT_EQ(cihazGunu, yerelGun) << "the device's day did not follow TZ";

    EXPECT_EQ(backend_test::adminValue(u"select coalesce(string_agg(tarih::text, ','), '') from user_daily_activity "
                                       "where user_id = '%1' and kelime_tur = 'sayi_saat'"_s.arg(uye.id)),
              yerelGun.toString(Qt::ISODate));
}

TEST_F(SayiBackend, TheProcedureBoundsWhatOneAnswerWrites)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"sayi-sinir"_s, kPassword);
    BackendClient &c = *uye.client;
    // Points are those of one answer: at most 10, and none for a wrong one; the category is the level's.
    await(c.rpc(u"sayi_stat_kaydet"_s, QJsonObject{{u"p_seviye"_s, 8}, {u"p_dogru"_s, true}, {u"p_puan"_s, 100000}}));
    await(c.rpc(u"sayi_stat_kaydet"_s, QJsonObject{{u"p_seviye"_s, 8}, {u"p_dogru"_s, false}, {u"p_puan"_s, 10}}));
    EXPECT_EQ(satir(uye.id, 8), u"fiyat|2|1|1|10|5.00"_s);
    for (int seviye : {0, 9, -1}) {
        const auto hata = backend_test::refusal(
            c.rpc(u"sayi_stat_kaydet"_s, QJsonObject{{u"p_seviye"_s, seviye}, {u"p_dogru"_s, true}, {u"p_puan"_s, 10}}));
        ASSERT_TRUE(hata.has_value()) << seviye;
        EXPECT_EQ(hata->code(), u"22023"_s);
    }
    // The table itself takes no write from a learner.
    const auto dogrudan = backend_test::refusal(
        c.from(u"user_stat_sayi"_s).insert(QJsonObject{{u"user_id"_s, uye.id}, {u"seviye"_s, 2}, {u"kategori"_s, u"cardinal"_s}}).execute());
    ASSERT_TRUE(dogrudan.has_value());
    EXPECT_EQ(dogrudan->code(), u"42501"_s);
}

TEST_F(SayiBackend, AGuestWritesNothingAndReadsNothing)
{
    std::unique_ptr<BackendClient> client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    const QString id = client->auth()->currentUser()->id;
    SayiV2Servisi servis(client.get(), nullptr);
    EXPECT_EQ(await(servis.istatistikKaydet(true, u"cardinal"_s, 10, 1)), 0);
    await(servis.gunlukIstatistikGuncelle(u"cardinal"_s, 10));
    EXPECT_TRUE(await(servis.istatistikleriYukle()).isEmpty());
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from user_stat_sayi where user_id = '%1'"_s.arg(id)), u"0"_s);
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from user_daily_activity where user_id = '%1'"_s.arg(id)), u"0"_s);
    // Even asked directly, the server refuses a guest.
    const auto hata = backend_test::refusal(
        client->rpc(u"sayi_stat_kaydet"_s, QJsonObject{{u"p_seviye"_s, 1}, {u"p_dogru"_s, true}, {u"p_puan"_s, 10}}));
    ASSERT_TRUE(hata.has_value());
    EXPECT_EQ(hata->code(), u"42501"_s);
}

TEST_F(SayiBackend, FromTheDailyTourTheDrillClosesItselfAtTheTarget)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"sayi-tur"_s, kPassword);
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(u"prefs.json"_s));
    KayitliTur tur;
    SayiV2EkraniController ctl;
    ctl.setBaglam(uye.client.get(), &prefs, {}, &tur);
    QSignalSpy kapat(&ctl, &SayiV2EkraniController::kapatIstegi);
    QSignalSpy sonuc(&ctl, &SayiV2EkraniController::sonucGoster);

    GunlukCalismaArgs args;
    args.hedefSoru = 10;
    args.cozulen = 7;
    ctl.acilis(QVariant::fromValue(args));
    EXPECT_TRUE(ctl.gunlukCalisma());
    EXPECT_FALSE(ctl.misafir());
    ctl.seviyeDokun(1);
    ctl.ileri();
    ASSERT_EQ(ctl.adim(), 1);
    ctl.ileri(); // start
    ASSERT_TRUE(ctl.oturumAktif());
    ASSERT_TRUE(ctl.soruVar());

    // An empty answer is refused; a right one, then a wrong one, then a right one in another form.
    EXPECT_FALSE(ctl.cevapGonder(u"   "_s));
    ASSERT_TRUE(ctl.cevapGonder(ctl.soru()->cevap));
    EXPECT_FALSE(ctl.cevapGonder(ctl.soru()->cevap)) << "a second answer while the sheet is open";
    EXPECT_EQ(ctl.gcCozulen(), 8);
    ctl.sheetKapandi();
    ASSERT_TRUE(ctl.cevapGonder(u"x"_s));
    ctl.sheetKapandi();
    EXPECT_EQ(kapat.count(), 0);
    ASSERT_TRUE(ctl.cevapGonder(u" "_s + ctl.soru()->cevap + u" "_s));
    EXPECT_EQ(ctl.puan(), 10);
    EXPECT_EQ(kapat.count(), 0) << "the sheet of the last answer is still open";
    ctl.sheetKapandi();
    EXPECT_EQ(kapat.count(), 1);
    EXPECT_EQ(sonuc.count(), 3);
    EXPECT_EQ(ctl.dogru(), 2);
    EXPECT_EQ(ctl.yanlis(), 1);
    EXPECT_EQ(tur.olaylar, (QStringList{u"cevap /sayilarla_pratik 8"_s, u"cevap /sayilarla_pratik 9"_s,
                                        u"cevap /sayilarla_pratik 10"_s, u"cevap /sayilarla_pratik 10"_s,
                                        u"tamam /sayilarla_pratik"_s}));
    // Leaving after the target reports nothing more.
    ctl.ayrilirken();
    EXPECT_EQ(tur.olaylar.size(), 5);

    // The three answers reached the server: level 1's row and the day's activity.
    ASSERT_TRUE(waitUntil([&] { return satir(uye.id, 1).startsWith(u"cardinal|3|"_s); }, 10000)) << satir(uye.id, 1).toStdString();
    // The third answer (right, with an average of 5 stored) earns the server's bonus point.
    EXPECT_EQ(satir(uye.id, 1), u"cardinal|3|2|1|21|7.00"_s);
    ASSERT_TRUE(waitUntil([&] { return gunluk(uye.id, u"sayi_cardinal"_s).startsWith(u"3|"_s); }, 10000));
    EXPECT_EQ(gunluk(uye.id, u"sayi_cardinal"_s), u"3|20"_s);
}

TEST_F(SayiBackend, LeavingTheTourEarlyReportsTheAnswersAndSaves)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"sayi-erken"_s, kPassword);
    KayitliTur tur;
    SayiV2EkraniController ctl;
    ctl.setBaglam(uye.client.get(), nullptr, {}, &tur);
    GunlukCalismaArgs args;
    args.hedefSoru = 10;
    args.cozulen = 7;
    ctl.acilis(QVariant::fromValue(args));
    ctl.seviyeDokun(6);
    ctl._oturumuBaslat();
    ASSERT_TRUE(ctl.cevapGonder(ctl.soru()->cevap));
    ctl.sheetKapandi();
    ctl.ayrilirken();
    EXPECT_EQ(tur.olaylar, (QStringList{u"cevap /sayilarla_pratik 8"_s, u"cevap /sayilarla_pratik 8"_s, u"kaydet"_s}));
}

TEST_F(SayiBackend, AGuestKeepsTheFirstTwoLevelsAndIsAskedOnceToSignUpAfterTenAnswers)
{
    std::unique_ptr<BackendClient> client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    SayiV2EkraniController ctl;
    ctl.setBaglam(client.get(), nullptr, {}, nullptr);
    // Level 5 chosen before the guest mode was known stays in the selection until the start.
    ctl.seviyeDokun(5);
    ctl.seviyeDokun(2);
    ctl.acilis({});
    ASSERT_TRUE(ctl.misafir());
    EXPECT_TRUE(ctl.seviyeDokun(4)) << "a locked level";
    EXPECT_EQ(ctl.secili(), (QList<int>{5, 2}));
    ctl._oturumuBaslat();
    EXPECT_EQ(ctl.secili(), (QList<int>{2}));
    ASSERT_TRUE(ctl.oturumAktif());
    EXPECT_TRUE(ctl.geriTutuluyor());
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(ctl.cevapGonder(ctl.soru()->cevap));
        EXPECT_EQ(ctl.soru()->seviye, 2);
        ctl.sheetKapandi();
    }
    EXPECT_FALSE(ctl.misafirGeriIstegi()) << "nine answers: the screen closes at once";
    ASSERT_TRUE(ctl.cevapGonder(ctl.soru()->cevap));
    ctl.sheetKapandi();
    EXPECT_TRUE(ctl.misafirGeriIstegi());
    EXPECT_FALSE(ctl.misafirGeriIstegi()) << "the prompt is shown once";
}

TEST_F(SayiBackend, DrawsAvoidTheLastFiveQuestionsWithinTenTries)
{
    std::unique_ptr<BackendClient> client = backend_test::localClient();
    SayiV2EkraniController ctl;
    // Level 1 only: the number drawn is 0, 1, 2, 3, 4, then 0 again ten times, then 5.
    QList<int> zarlar;
    auto ekle = [&zarlar](int sayi) { zarlar << 0 << sayi; }; // the level pick, then the number
    for (int n : {0, 1, 2, 3, 4})
        ekle(n);
    for (int i = 0; i < 10; ++i)
        ekle(0);
    auto kalan = std::make_shared<QList<int>>(zarlar);
    ctl.setBaglam(client.get(), nullptr, [kalan](int n) { return std::min(kalan->isEmpty() ? 0 : kalan->takeFirst(), n - 1); },
                  nullptr);
    ctl.seviyeDokun(1);
    ctl._oturumuBaslat();
    QStringList cevaplar{ctl.soru()->cevap};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(ctl.cevapGonder(u"x"_s));
        ctl.sheetKapandi();
        cevaplar << ctl.soru()->cevap;
    }
    // After 0..4 every one of ten draws repeats a recent question: the tenth is used.
    EXPECT_EQ(cevaplar, (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"0"_s}));
    EXPECT_TRUE(kalan->isEmpty());
    EXPECT_EQ(ctl.sonAnahtarlar().size(), 5);
}
