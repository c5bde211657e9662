// The shared exercise mechanisms: settings kept locally and in the profile, and the countdown of
// result sheets (the gate of guided stages has its tests in tests/shared).

#include "support/test_support.h"

#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/egzersiz_ayarlari.h"
#include "shared/presentation/result_sheet/sonuc_geri_sayimi.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// The table most of these tests run on, with one row for each rule they check: an enum with a
// default name, a bool, an int kept within 4..6, a double, an int without a range, and a bool
// whose stored null counts as false. The first name of a row is its key in the local store, the
// second its name in a profile.
EgzersizAyarlari tablo()
{
    return EgzersizAyarlari({
        EgzersizAyari::enum_(u"x_gorunum"_s, u"gorunum"_s, {u"klasik"_s, u"quizGame"_s, u"immersion"_s}, u"klasik"_s),
        EgzersizAyari::bool_(u"x_coktan"_s, u"coktan"_s),
        EgzersizAyari::int_(u"x_sik"_s, u"sik"_s, 4, 6),
        EgzersizAyari::double_(u"x_yazi"_s, u"yazi"_s),
        EgzersizAyari::int_(u"x_bekleme"_s, u"bekleme"_s),
        EgzersizAyari::bool_(u"x_baslatildi"_s, u"baslatildi"_s, true),
    });
}

/** A row as text: local key, profile name, kind with its range or names, and the null rule. */
QString satir(const EgzersizAyari &a)
{
    QString tur;
    switch (a.tur) {
    case EgzersizAyari::Tur::Bool:
        // The null rule is written out so that two bool rows differing only in it do not compare
        // equal.
        tur = a.nullYanlis ? u"bool null=false"_s : u"bool"_s;
        break;
    case EgzersizAyari::Tur::Int:
        tur = u"int"_s;
        // One bound is enough to print a range. The missing one then shows as -1, so a row with
        // only an upper bound of 6 would read "int -1..6".
        if (a.enAz || a.enCok)
            tur += u" %1..%2"_s.arg(a.enAz.value_or(-1)).arg(a.enCok.value_or(-1));
        break;
    case EgzersizAyari::Tur::Double:
        tur = u"double"_s;
        break;
    case EgzersizAyari::Tur::Enum:
        tur = u"enum "_s + a.adlar.join(u',') + u" default "_s + a.varsayilanAd;
        break;
    }
    return a.yerelAnahtar + u" "_s + a.profilAnahtari + u" "_s + tur;
}

// Keeps the table's own order, so comparing the result with a list checks the order of the rows as
// well as their content.
QStringList satirlar(const EgzersizAyarlari &t)
{
    QStringList out;
    for (const EgzersizAyari &a : t.ayarlar())
        out << satir(a);
    return out;
}

// Gives each test a store on a file in its own temporary directory, so no value passes from one
// test to the next. The store is declared after the directory and is therefore destroyed before
// the directory is removed.
class EgzersizAyarlariTest : public ::testing::Test
{
protected:
    void SetUp() override { store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s)); }

    // Reads the store afresh through the table at each call, so a test can change a key and call
    // it again. Results are keyed by profile name, not by local key, and a setting the read passes
    // over has no entry at all.
    QJsonObject okunan() const
    {
        QJsonObject result;
        for (const auto &[key, value] : tablo().yereldenOku(*store))
            result.insert(key, value);
        return result;
    }

    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
};

} // namespace

// Reading locally never fails on a bad value: depending on the row it is replaced, clamped or left
// out.
TEST_F(EgzersizAyarlariTest, LocalValuesFollowTheirRules)
{
    await(store->setString(u"x_gorunum"_s, u"oyun"_s));        // names no value
    await(store->setInt(u"x_sik"_s, 3));                        // below the range
    await(store->setDouble(u"x_yazi"_s, 2.4));                  // taken as stored
    await(store->setInt(u"x_bekleme"_s, 45));                   // no range
    await(store->setValue(u"x_baslatildi"_s, QJsonValue::Null)); // a null that reads as false
    await(store->setString(u"x_coktan"_s, u"true"_s));         // wrong type: passed over
    const QJsonObject values = okunan();
    // An unknown enum name gives the default of the row.
    EXPECT_EQ(values.value(u"gorunum"_s), QJsonValue(u"klasik"_s));
    // The stored 3 is raised to the lower bound of 4.
    EXPECT_EQ(values.value(u"sik"_s), QJsonValue(4));
    EXPECT_EQ(values.value(u"yazi"_s), QJsonValue(2.4));
    EXPECT_EQ(values.value(u"bekleme"_s), QJsonValue(45));
    EXPECT_EQ(values.value(u"baslatildi"_s), QJsonValue(false));
    // Leaving the entry out differs from reporting false: a caller can tell that there was no
    // usable value.
    EXPECT_FALSE(values.contains(u"coktan"_s));

    await(store->setInt(u"x_sik"_s, 9));
    await(store->setString(u"x_gorunum"_s, u"immersion"_s));
    // The upper bound works the same way: 9 comes back as 6.
    EXPECT_EQ(okunan().value(u"sik"_s), QJsonValue(6));
    EXPECT_EQ(okunan().value(u"gorunum"_s), QJsonValue(u"immersion"_s));
}

// Profile values are judged more strictly than local ones: a value of the wrong type throws
// instead of being passed over. Numbers outside the range are still clamped, and an enum falls
// back to its default.
TEST_F(EgzersizAyarlariTest, ProfileValuesOfTheWrongTypeThrow)
{
    const EgzersizAyarlari t = tablo();
    // The row is used by reference over several checks, so the table it is looked up in is held in
    // a local for the whole test.
    const EgzersizAyari &sik = *t.profilAyari(u"sik"_s);
    // A fractional number is accepted for an int row and cut, not rounded: 5.9 gives 5, which lies
    // within 4..6.
    EXPECT_EQ(EgzersizAyarlari::profilDegeri(sik, 5.9), QJsonValue(5));
    EXPECT_EQ(EgzersizAyarlari::profilDegeri(sik, 12), QJsonValue(6));
    // Text is not parsed, even when it spells a valid number.
    EXPECT_THROW(EgzersizAyarlari::profilDegeri(sik, u"5"_s), AyarTuruHatasi);
    // A number does not stand in for a bool either; 1 is not read as true.
    EXPECT_THROW(EgzersizAyarlari::profilDegeri(*t.profilAyari(u"coktan"_s), 1), AyarTuruHatasi);
    // The enum row is the exception to the throwing: a number names no value, so the default is
    // taken.
    EXPECT_EQ(EgzersizAyarlari::profilDegeri(*t.profilAyari(u"gorunum"_s), 3), QJsonValue(u"klasik"_s));
    EXPECT_EQ(EgzersizAyarlari::profilDegeri(*t.profilAyari(u"gorunum"_s), u"quizGame"_s), QJsonValue(u"quizGame"_s));
}

TEST_F(EgzersizAyarlariTest, WritesEveryValueWithItsOwnType)
{
    // The object is keyed by profile name, while the values must end up under the local keys of
    // the same rows.
    await(tablo().yereleYaz(store.get(), QJsonObject{{u"gorunum"_s, u"quizGame"_s}, {u"sik"_s, 6}, {u"yazi"_s, 1.3},
                                                     {u"coktan"_s, false}}));
    // A second store on the same file, so the checks do not rest on what the first object holds in
    // memory.
    PreferenceStore reopened(dir.filePath(u"prefs.json"_s));
    EXPECT_EQ(reopened.getString(u"x_gorunum"_s), u"quizGame"_s);
    EXPECT_EQ(reopened.getInt(u"x_sik"_s), 6);
    EXPECT_EQ(reopened.getDouble(u"x_yazi"_s), 1.3);
    EXPECT_EQ(reopened.getBool(u"x_coktan"_s), false);
    // Settings missing from the object are not written, not even with a default.
    EXPECT_FALSE(reopened.contains(u"x_bekleme"_s));
}

// Covers the outcomes of one move: the new key already exists, the value is moved, its kind is not
// supported, or there is nothing to move.
TEST_F(EgzersizAyarlariTest, LegacyKeysMoveOnceAndNeverOverwrite)
{
    // Both keys of this pair exist with different values, so the check below can tell which one
    // won.
    await(store->setInt(u"eski_sik"_s, 6));
    await(store->setInt(u"yeni_sik"_s, 4));
    await(store->setBool(u"eski_ses"_s, false));
    await(store->setDouble(u"eski_yazi"_s, 1.2));
    await(store->setString(u"eski_gorunum"_s, u"immersion"_s));
    await(store->setValue(u"eski_liste"_s, QJsonArray{1, 2}));
    await(EgzersizAyarlari::eskiAnahtarlariTasi(store.get(), {{u"eski_sik"_s, u"yeni_sik"_s},
                                                              {u"eski_ses"_s, u"yeni_ses"_s},
                                                              {u"eski_yazi"_s, u"yeni_yazi"_s},
                                                              {u"eski_gorunum"_s, u"yeni_gorunum"_s},
                                                              {u"eski_liste"_s, u"yeni_liste"_s},
                                                              {u"eski_yok"_s, u"yeni_yok"_s}}));
    // The new key wins and the legacy key stays.
    EXPECT_EQ(store->getInt(u"yeni_sik"_s), 4);
    // A legacy key is removed only when its pair was dealt with; here the move was skipped because
    // the new key was taken.
    EXPECT_TRUE(store->contains(u"eski_sik"_s));
    // Moved with their own types.
    EXPECT_EQ(store->getBool(u"yeni_ses"_s), false);
    EXPECT_EQ(store->getDouble(u"yeni_yazi"_s), 1.2);
    EXPECT_EQ(store->getString(u"yeni_gorunum"_s), u"immersion"_s);
    for (const QString &gone : {u"eski_ses"_s, u"eski_yazi"_s, u"eski_gorunum"_s, u"eski_liste"_s})
        EXPECT_FALSE(store->contains(gone)) << gone.toStdString();
    // A value of another kind is not copied, but its legacy key goes.
    EXPECT_FALSE(store->contains(u"yeni_liste"_s));
    // A pair without a legacy value creates no new key.
    EXPECT_FALSE(store->contains(u"yeni_yok"_s));
}

// The word exercises' tables: the rows of the shared settings come from the frame, the exercise's
// own stand between them. The keys are stored data, and the order is the order in which a profile
// read applies values until one of the wrong type stops it.
TEST(KelimeEgzersizAyarTablosu, EachExerciseKeepsItsKeysRulesAndOrder)
{
    // A changed key would leave values already stored under the old one unread, so the texts are
    // spelled out here in full rather than built from a prefix.
    EXPECT_EQ(satirlar(AnlamdanKelimeProvider::ayarTablosu()),
              (QStringList{
                  u"anlamdan_kelime_gorunum_turu gorunumTuru enum klasik,quizGame,immersion default klasik"_s,
                  u"anlamdan_kelime_cevaplama_coktan_secme cevaplamaCoktanSecme bool"_s,
                  u"anlamdan_kelime_sik_sayisi sikSayisi int 4..6"_s,
                  u"anlamdan_kelime_otomatik_ilerleme otomatikIlerleme bool"_s,
                  u"anlamdan_kelime_yazi_boyutu yaziBoyutu double"_s,
                  u"anlamdan_kelime_bekleme_suresi beklemeSuresiSaniye int"_s,
                  u"anlamdan_kelime_cevap_sonrasi_seslendirme cevapSonrasiSeslendirme bool"_s,
                  u"anlamdan_kelime_sik_seslendirme sikSeslendirme bool"_s,
                  u"anlamdan_kelime_ses_efekti sesEfekti bool"_s,
                  u"anlamdan_kelime_calisma_modu calismaModu enum serbest,rehberli default serbest"_s,
                  u"anlamdan_kelime_aktif_asama aktifAsama int 0..7"_s,
                  u"anlamdan_kelime_rehberli_baslatildi rehberliBaslatildi bool null=false"_s,
              }));
    // This table differs in more than its names: the guided stage ends at 5 instead of 7, the last
    // bool has no null rule, and the local keys do not share one prefix ("artikel_gorunum_turu"
    // beside "artikel_calisma_ses_efekti").
    EXPECT_EQ(satirlar(artikel_calisma::ArtikelProvider::ayarTablosu()),
              (QStringList{
                  u"artikel_gorunum_turu gorunumTuru enum klasik,quizGame,immersion default klasik"_s,
                  u"artikel_calisma_otomatik_seslendirme otomatikSeslendirme bool"_s,
                  u"artikel_calisma_son_ek_ipucu sonEkIpucu bool"_s,
                  u"artikel_calisma_ses_efekti sesEfekti bool"_s,
                  u"artikel_calisma_cevap_sonrasi_seslendirme cevapSonrasiSeslendirme bool"_s,
                  u"artikel_calisma_yazi_boyutu yaziBoyutu double"_s,
                  u"artikel_coach_mark_gosterildi coachMarkGosterildi bool"_s,
                  u"artikel_calisma_modu calismaModu enum serbest,rehberli default serbest"_s,
                  u"artikel_aktif_asama aktifAsama int 0..5"_s,
                  u"artikel_rehberli_baslatildi rehberliBaslatildi bool"_s,
              }));
}

TEST(SonucGeriSayimi, ShowsAfterTheDelayCountsDownAndClosesOnce)
{
    // A tenth of the real timing: 170 ms before the line, 100 ms per second.
    SonucGeriSayimi sayac;
    sayac.setBekleme(2);
    sayac.setGecikmeMs(170);
    sayac.setTikMs(100);
    QSignalSpy kapat(&sayac, &SonucGeriSayimi::kapat);
    QList<int> shown;
    // Records the seconds only while the line is visible; a change reported before that would
    // otherwise add a value to the list.
    QObject::connect(&sayac, &SonucGeriSayimi::durumChanged, [&] {
        if (sayac.gosteriliyor())
            shown.append(sayac.kalanSaniye());
    });
    QElapsedTimer clock;
    clock.start();
    sayac.baslat();
    // Starting does not show the line at once; the delay has to pass first.
    EXPECT_FALSE(sayac.gosteriliyor());
    // Waiting runs the event loop that the timers need. The checks after it only make sense once
    // the countdown has closed, hence the assertion.
    ASSERT_TRUE(kapat.wait(2000));
    const qint64 elapsed = clock.elapsed();
    // The full run is 170 + 2 * 100 = 370 ms. The bound lies 10 ms lower to allow for timers that
    // fire slightly early, and there is no tight upper bound because a busy machine may be late.
    EXPECT_GE(elapsed, 360);
    // The starting value and the final 0 are both shown, so a wait of 2 seconds gives three
    // values.
    EXPECT_EQ(shown, (QList<int>{2, 1, 0}));
    EXPECT_FALSE(sayac.calisiyor());
    // Three more ticks' worth of time in which a timer left running would close a second time.
    EXPECT_FALSE(kapat.wait(300));
    EXPECT_EQ(kapat.count(), 1);
}

// Start and stop happen without the event loop running in between, so no timer can fire before the
// stop. The short timings make a countdown that was not stopped move on well within the wait that
// follows.
TEST(SonucGeriSayimi, StoppedBeforeTheEndNeverCloses)
{
    SonucGeriSayimi sayac;
    sayac.setGecikmeMs(20);
    sayac.setTikMs(20);
    QSignalSpy kapat(&sayac, &SonucGeriSayimi::kapat);
    sayac.baslat();
    sayac.durdur();
    EXPECT_FALSE(kapat.wait(200));
}
