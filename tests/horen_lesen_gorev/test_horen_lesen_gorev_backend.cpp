// The listen-or-read task's state holder and the statistics screen's controller on the local
// backend with the seeded learning path: a perfect set completes the step, a partial one keeps the
// best count and the step open, a step done before is never written again; the reading task has
// no audio; the audio's end shows the play control again; the chart shows the learner's days with
// labels from their dates; a failed first statistics load shows its error and the retry recovers.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/hoeren_lesen/domain/providers/horen_lesen_gorev_provider.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "features/hoeren_lesen/presentation/calisma_istatistik_ekrani.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/auth_client.h"
#include "platform/prefs/preference_store.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::waitUntil;
using namespace Qt::StringLiterals;

namespace {

const QString kGorevSifre = u"gizli-sifre-123"_s;

/** The seeded listen-or-read step of type \a tip placed first. */
LernpfadHorenLesenArgs gorevAdimi(const QString &tip)
{
    const QList<QStringList> rows = backend_test::adminRows(
        u"select id, (parametre->>'kategori_sira')::int from lernpfad_adim "
        "where adim_tipi = '%1' and parametre ? 'kategori_sira' order by sira limit 1"_s.arg(tip));
    if (rows.isEmpty())
        return {};
    return LernpfadHorenLesenArgs{rows.at(0).at(0), tip, rows.at(0).at(1).toInt()};
}

QString gorevIlerlemesi(const QString &userId, const QString &adimId)
{
    return backend_test::adminValue(u"select coalesce((select durum || ':' || sayac from user_lernpfad_ilerleme "
                                     "where user_id = '%1' and adim_id = '%2'), 'yok')"_s.arg(userId, adimId));
}

/** Answers every question of the loaded task, right except those in \a yanlislar. */
bool gorevCoz(HorenLesenGorevProvider &gorev, const QSet<int> &yanlislar = {})
{
    const QList<HorenLesenSoru> sorular = gorev.icerik()->sorular;
    bool gecti = false;
    for (int i = 0; i < sorular.size(); ++i) {
        const HorenLesenSoru &s = sorular.at(i);
        QString deger = s.dogru;
        if (yanlislar.contains(i))
            for (const QString &d : s.degerler())
                if (d != s.dogru) {
                    deger = d;
                    break;
                }
        gecti = await(gorev.cevapla(i, deger));
    }
    return gecti;
}

class HorenLesenGorevBackend : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(audio_backend::initialize(u"null"_s)); }
    void SetUp() override { REQUIRE_TEST_DATABASE(); }

    static void yukle(HorenLesenGorevProvider &gorev, const LernpfadHorenLesenArgs &args)
    {
        await(gorev.baslat(QVariant::fromValue(args)));
        ASSERT_FALSE(gorev.yukleniyor());
        ASSERT_TRUE(gorev.icerikGecerli());
    }
};

} // namespace

TEST_F(HorenLesenGorevBackend, APerfectSetCompletesTheStepAPartialOneKeepsTheBest)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"horen-gorev"_s, kGorevSifre);
    const LernpfadHorenLesenArgs args = gorevAdimi(u"horen"_s);
    ASSERT_FALSE(args.adimId.isEmpty()) << "the seed has a listening task step";
    {
        HorenLesenGorevProvider gorev(uye.client.get());
        yukle(gorev, args);
        EXPECT_TRUE(gorev.dinlemeMi());
        EXPECT_TRUE(gorev.sesVar()) << "the task's audio comes from the bucket";
        EXPECT_FALSE(gorev.icerik()->transkript.value_or(QString()).isEmpty());
        const int n = int(gorev.icerik()->sorular.size());
        ASSERT_GE(n, 3);

        // Two wrong: the step stays open with the right ones as its counter.
        EXPECT_FALSE(gorevCoz(gorev, {0, 1}));
        EXPECT_TRUE(gorev.tumuCevaplandi());
        EXPECT_EQ(gorev.dogruSayisi(), n - 2);
        EXPECT_EQ(gorevIlerlemesi(uye.id, args.adimId), u"acik:%1"_s.arg(n - 2));
        // A second answer to an answered question changes nothing.
        EXPECT_FALSE(await(gorev.cevapla(0, gorev.icerik()->sorular.at(0).dogru)));
        EXPECT_EQ(gorev.dogruSayisi(), n - 2);

        // Worse after a retry: the best count stays.
        gorev.tekrarDene();
        EXPECT_EQ(gorev.cevapSayisi(), 0);
        EXPECT_FALSE(gorevCoz(gorev, {0, 1, 2}));
        EXPECT_EQ(gorevIlerlemesi(uye.id, args.adimId), u"acik:%1"_s.arg(n - 2));

        // All right: done, with the question count.
        gorev.tekrarDene();
        EXPECT_TRUE(gorevCoz(gorev));
        EXPECT_EQ(gorevIlerlemesi(uye.id, args.adimId), u"tamam:%1"_s.arg(n));
    }
    // Opened again: done at the start, a perfect set writes nothing.
    const QString zaman = u"select guncelleme::text from user_lernpfad_ilerleme where user_id = '%1' and adim_id = '%2'"_s
                              .arg(uye.id, args.adimId);
    const QString once = backend_test::adminValue(zaman);
    HorenLesenGorevProvider tekrar(uye.client.get());
    yukle(tekrar, args);
    EXPECT_TRUE(tekrar.baslangictaTamam());
    EXPECT_TRUE(gorevCoz(tekrar, {0}) == false);
    tekrar.tekrarDene();
    EXPECT_TRUE(gorevCoz(tekrar));
    EXPECT_EQ(backend_test::adminValue(zaman), once);
}

TEST_F(HorenLesenGorevBackend, TheReadingTaskShowsItsTextWithoutAudio)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"lesen-gorev"_s, kGorevSifre);
    const LernpfadHorenLesenArgs args = gorevAdimi(u"lesen"_s);
    ASSERT_FALSE(args.adimId.isEmpty()) << "the seed has a reading task step";
    HorenLesenGorevProvider gorev(uye.client.get());
    yukle(gorev, args);
    EXPECT_FALSE(gorev.dinlemeMi());
    EXPECT_FALSE(gorev.sesVar());
    EXPECT_FALSE(gorev.icerik()->metin.value_or(QString()).isEmpty());
    EXPECT_TRUE(gorevCoz(gorev));
    EXPECT_EQ(gorevIlerlemesi(uye.id, args.adimId), u"tamam:%1"_s.arg(gorev.icerik()->sorular.size()));
}

TEST_F(HorenLesenGorevBackend, MissingArgumentsAndContentsEndTheLoadWithoutATask)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"horen-gorev-yok"_s, kGorevSifre);
    HorenLesenGorevProvider argumansiz(uye.client.get());
    await(argumansiz.baslat(QVariant()));
    EXPECT_FALSE(argumansiz.yukleniyor());
    EXPECT_TRUE(argumansiz.argumanEksik());
    EXPECT_TRUE(argumansiz.dinlemeMi()) << "without an argument the task counts as listening";

    HorenLesenGorevProvider icerikYok(uye.client.get());
    await(icerikYok.baslat(QVariant::fromValue(LernpfadHorenLesenArgs{u"x"_s, u"lesen"_s, 99})));
    EXPECT_FALSE(icerikYok.argumanEksik());
    EXPECT_FALSE(icerikYok.icerikGecerli());
    EXPECT_FALSE(await(icerikYok.cevapla(0, u"d"_s)));

    // Without a session the procedure refuses: logged, and no content.
    testing_support::LogCapture log;
    std::unique_ptr<BackendClient> oturumsuz = backend_test::localClient();
    await(oturumsuz->initialize());
    HorenLesenGorevProvider reddedilen(oturumsuz.get());
    await(reddedilen.baslat(QVariant::fromValue(gorevAdimi(u"horen"_s))));
    EXPECT_FALSE(reddedilen.icerikGecerli());
    EXPECT_TRUE(log.contains(u"[HorenLesen] içerik RPC hatası: "_s));
}

TEST_F(HorenLesenGorevBackend, ThePlayControlRestartsAndShowsPlayAgainAtTheEnd)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"horen-gorev-ses"_s, kGorevSifre);
    HorenLesenGorevProvider gorev(uye.client.get());
    yukle(gorev, gorevAdimi(u"horen"_s));
    ASSERT_TRUE(gorev.sesVar());
    gorev.oynatDurdur();
    EXPECT_TRUE(gorev.caliyor());
    gorev.oynatDurdur();
    EXPECT_FALSE(gorev.caliyor());
    gorev.oynatDurdur();
    ASSERT_TRUE(gorev.caliyor());
    AudioPlayer *oynatici = gorev.findChild<AudioPlayer *>();
    ASSERT_NE(oynatici, nullptr);
    Q_EMIT oynatici->completed();
    EXPECT_FALSE(gorev.caliyor()) << "after the audio's end the control offers play";
}

TEST_F(HorenLesenGorevBackend, TheChartShowsTheLearnersDaysLabelledByTheirDates)
{
    backend_test::SignedUpMember uye = backend_test::signedUpMember(u"hoeren-istatistik-grafik"_s, kGorevSifre);
    // Two titles listened to two days ago, one today; a quiz five days ago and one today.
    backend_test::adminExec(
        u"insert into user_hoeren_ilerleme (user_id, baslik_id, en_uzun_saniye, tamamlandi, tamamlanma) values "
        "('%1', 1, 60, true, now() - interval '2 days'), ('%1', 3, 30, true, now() - interval '2 days'), "
        "('%1', 5, 0, true, now());"
        "insert into user_hoeren_quiz (user_id, baslik_id, puan, toplam, zaman) values "
        "('%1', 1, 3, 4, now() - interval '5 days'), ('%1', 5, 4, 4, now())"_s.arg(uye.id));
    const QDate bugun = QDate::fromString(backend_test::adminValue(u"select current_date::text"_s), Qt::ISODate);
    ASSERT_TRUE(bugun.isValid());

    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(u"prefs.json"_s));
    HoerenCalismaProvider hoeren(uye.client.get(), &prefs);
    CalismaIstatistikController ekran;
    ekran.setTurNesnesi(CalismaTuru::hoeren(&hoeren));
    ekran.acilis();
    ASSERT_TRUE(waitUntil([&] { return ekran.yukleme().durum == u"liste"_s; }, 8000));

    const QStringList etiketler{u"Pt"_s, u"Sa"_s, u"Ça"_s, u"Pe"_s, u"Cu"_s, u"Ct"_s, u"Pz"_s};
    const QVariantList sutunlar = ekran.sutunlar();
    ASSERT_EQ(sutunlar.size(), 7);
    for (int i = 0; i < 7; ++i) {
        const QVariantMap s = sutunlar.at(i).toMap();
        const int geri = 6 - i;
        SCOPED_TRACE(geri);
        EXPECT_EQ(s.value(u"gun"_s).toString(), etiketler.at(bugun.addDays(-geri).dayOfWeek() - 1));
        EXPECT_EQ(s.value(u"sayi"_s).toInt(), geri == 2 ? 2 : geri == 0 ? 1 : 0);
        EXPECT_EQ(s.value(u"quiz"_s).toInt(), geri == 5 || geri == 0 ? 1 : 0);
    }
    // The largest daily sum is 2: two titles fill the bar, a quiz alone reaches half of it.
    EXPECT_DOUBLE_EQ(sutunlar.at(4).toMap().value(u"sayiYukseklik"_s).toDouble(), 80.0);
    EXPECT_DOUBLE_EQ(sutunlar.at(1).toMap().value(u"quizYukseklik"_s).toDouble(), 44.0);
    EXPECT_EQ(ekran.ozetMetni().section(u" / "_s, 0, 0), u"3"_s);
    // The level and the topic sections each count the three titles once, under their own heading.
    const QVariantList bolumler = ekran.ilerlemeBolumleri();
    ASSERT_EQ(bolumler.size(), 2);
    QStringList basliklar;
    for (const QVariant &b : bolumler) {
        const QVariantMap bolum = b.toMap();
        basliklar << bolum.value(u"baslik"_s).toString();
        int biten = 0;
        for (const QVariant &satir : bolum.value(u"satirlar"_s).toList())
            biten += satir.toMap().value(u"sayi"_s).toString().section(u'/', 0, 0).toInt();
        EXPECT_EQ(biten, 3) << basliklar.last().toStdString();
    }
    EXPECT_NE(basliklar.at(0), basliklar.at(1));
    EXPECT_FALSE(basliklar.contains(QString()));
    const QVariantList figurler = ekran.figurler();
    ASSERT_EQ(figurler.size(), 3);
    EXPECT_EQ(figurler.at(0).toMap().value(u"deger"_s).toString(), u"%88"_s) << "(0.75 + 1) / 2";
    EXPECT_EQ(figurler.at(1).toMap().value(u"deger"_s).toString(), u"8"_s);
    EXPECT_EQ(figurler.at(2).toMap().value(u"deger"_s).toString(), u"~2 dk"_s) << "90 seconds, no catalogue";
}

TEST_F(HorenLesenGorevBackend, AFailedFirstStatisticsLoadShowsItsErrorAndTheRetryRecovers)
{
    std::unique_ptr<BackendClient> client = backend_test::localClient();
    await(client->initialize());
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(u"prefs.json"_s));
    LesenCalismaProvider lesen(client.get(), &prefs);
    CalismaIstatistikController ekran;
    ekran.setTurNesnesi(CalismaTuru::lesen(&lesen));
    EXPECT_EQ(ekran.yukleme().durum, u"yukleniyor"_s) << "before the first load";

    testing_support::LogCapture log;
    ekran.acilis(); // no session: the procedure refuses
    ASSERT_TRUE(waitUntil([&] { return !lesen.istatistikYukleniyor(); }, 8000));
    EXPECT_EQ(ekran.yukleme().durum, u"hata"_s);
    EXPECT_FALSE(ekran.yukleme().hataMetni.isEmpty());
    EXPECT_TRUE(log.contains(u"[Lesen] istatistik hatası: "_s));

    await(client->auth()->signUp(backend_test::uniqueEmail(u"lesen-istatistik-tekrar"_s), kGorevSifre));
    ekran.tekrarDene();
    ASSERT_TRUE(waitUntil([&] { return ekran.yukleme().durum == u"liste"_s; }, 8000));
    EXPECT_FALSE(lesen.istatistikHata().has_value());
    EXPECT_EQ(ekran.sutunlar().size(), 7);

    // A later failure keeps the figures on screen: the request's token is refused while the session
    // lives on (a session that ended would be another account, no one's, whose screen starts empty).
    backend_test::adminExec(u"update auth.sessions set access_token_hash = '\\x00'::bytea where user_id = '%1'"_s.arg(
        client->auth()->currentUser()->id));
    ekran.tekrarDene();
    ASSERT_TRUE(waitUntil([&] { return !lesen.istatistikYukleniyor(); }, 8000));
    EXPECT_TRUE(lesen.istatistikHata().has_value());
    EXPECT_EQ(ekran.yukleme().durum, u"liste"_s);
}
