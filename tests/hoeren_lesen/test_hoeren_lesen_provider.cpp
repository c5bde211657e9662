// The listening and reading state holders without a backend: sessions, remembered settings, the
// active-player slot, the guards of the translation requests, and failures that keep the state.

#include "support/test_support.h"

#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "features/hoeren_lesen/presentation/calisma_istatistik_ekrani.h"
#include "features/hoeren_lesen/presentation/calisma_kutuphane_ekrani.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "platform/prefs/preference_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;
using namespace Qt::StringLiterals;

namespace {

// Runs the two state holders with a null backend and a preference store on a temporary file, and
// observes them through their getters, their changed signal and the captured log. The later tests
// wrap a holder in a CalismaTuru and hand it to the screen controllers, whose bands, loading state
// and texts are then compared with what the holder went through. Asynchronous calls are awaited
// before their effects are checked. GoogleTest builds a new fixture for each test, so no setting
// or session carries over.
class HoerenLesenProvider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a directory that could not be made.
        ASSERT_TRUE(dir.isValid());
        prefs = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
    }

    // Declared before the store so that it is destroyed after it: members go in reverse order, and
    // the directory is removed once the store no longer exists.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
};

} // namespace

TEST_F(HoerenLesenProvider, SettingsDefaultOnAnEmptyStoreAndComeBackAfterARestart)
{
    {
        HoerenCalismaProvider hoeren(nullptr, prefs.get());
        // Loading from the still empty store comes first, so the checks below show that a load
        // without saved values leaves the defaults in place.
        await(hoeren.prefsYukle());
        EXPECT_TRUE(hoeren.renkliMetin());
        EXPECT_TRUE(hoeren.kelimeAnlamIpucu());
        EXPECT_TRUE(hoeren.altyaziListeModu());
        EXPECT_EQ(hoeren.oynatmaHizi(), 1.0);
        EXPECT_FALSE(hoeren.sonIcerikId().has_value());
        // Three of the four listening settings change here and kelimeAnlamIpucu is left alone, so
        // that the second half can tell a saved value from a default.
        await(hoeren.renkliMetinAyarla(false));
        await(hoeren.altyaziListeModuAyarla(false));
        await(hoeren.oynatmaHiziAyarla(0.75));

        LesenCalismaProvider lesen(nullptr, prefs.get());
        await(lesen.prefsYukle());
        EXPECT_TRUE(lesen.renkliMetin());
        EXPECT_TRUE(lesen.kelimeAnlamIpucu());
        await(lesen.anlamIpucuAyarla(false));
        // The first store stays open until the test ends, so its destruction cannot be what writes
        // the file. The flush has to finish before the second store reads the same path.
        await(prefs->flush());
    }
    PreferenceStore again(dir.filePath(u"prefs.json"_s));
    HoerenCalismaProvider hoeren(nullptr, &again);
    LesenCalismaProvider lesen(nullptr, &again);
    await(hoeren.prefsYukle());
    await(lesen.prefsYukle());
    // The two holders changed opposite settings: listening now has colour off and hints on,
    // reading has colour on and hints off. If they shared a key, one of these expectations would
    // fail.
    EXPECT_FALSE(hoeren.renkliMetin());
    EXPECT_TRUE(hoeren.kelimeAnlamIpucu());
    EXPECT_FALSE(hoeren.altyaziListeModu());
    EXPECT_EQ(hoeren.oynatmaHizi(), 0.75);
    EXPECT_TRUE(lesen.renkliMetin()) << "the two holders keep their settings apart";
    EXPECT_FALSE(lesen.kelimeAnlamIpucu());
}

TEST_F(HoerenLesenProvider, OneSessionAtATimeAndAnswersCountWithoutOne)
{
    HoerenCalismaProvider hoeren(nullptr, prefs.get());
    testing_support::LogCapture log;
    hoeren.quizCevapSayildi(true);
    EXPECT_EQ(hoeren.hariciSayac(), 1) << "counted without a session";

    // Opening a session sets the counter back from 1 to 0. The start value 3 is kept separately
    // and is not added to the count.
    hoeren.hariciOturumKur(3, 10);
    EXPECT_TRUE(hoeren.hariciOturumAktif());
    EXPECT_EQ(hoeren.hariciSayac(), 0);
    EXPECT_EQ(hoeren.hariciBaslangic(), 3);
    EXPECT_TRUE(log.contains(u"[Hoeren] harici oturum kuruldu: hedef=10, baslangic=3"_s));

    hoeren.lpfOturumKur(u"adim-7"_s, true, u"A2"_s, true);
    EXPECT_FALSE(hoeren.hariciOturumAktif()) << "a learning-path session ends the daily-practice one";
    // The target must lose its value as well, not just the active flag, or the ended session would
    // leave its goal behind.
    EXPECT_FALSE(hoeren.hariciHedef().has_value());
    EXPECT_TRUE(hoeren.lpfOturumAktif());
    EXPECT_EQ(hoeren.lpfSeviye(), u"A2"_s);
    EXPECT_TRUE(log.contains(u"[Hoeren] lpf oturum kuruldu: adim=adim-7, seviye=A2, guc=true, kilit=true"_s));

    // The learning-path session is never closed explicitly. Opening the other kind has to clear
    // its step and its level lock too.
    hoeren.hariciOturumKur(0, 5);
    EXPECT_FALSE(hoeren.lpfOturumAktif()) << "and the other way round";
    EXPECT_FALSE(hoeren.lpfAdimId().has_value());
    EXPECT_FALSE(hoeren.lpfSeviyeKilit());
    hoeren.hariciOturumuKapat();
    EXPECT_FALSE(hoeren.hariciOturumAktif());

    LesenCalismaProvider lesen(nullptr, prefs.get());
    lesen.lpfOturumKur(u"adim-8"_s, false, std::nullopt, false);
    EXPECT_FALSE(log.contains(u"[Lesen] lpf oturum kuruldu"_s)) << "reading logs no learning-path session";
    lesen.lpfOturumuKapat();
    EXPECT_FALSE(lesen.lpfOturumAktif());
}

TEST_F(HoerenLesenProvider, ThePlayerSlotRunsTheHookOnceAndKeepsANewerOne)
{
    HoerenCalismaProvider hoeren(nullptr, prefs.get());
    int kapanan = 0;
    // The hooks are held by shared pointer because the slot compares identity, and std::function
    // objects cannot be compared with each other. These locals also keep the lambdas alive while
    // their coroutines run, since a coroutine lambda's captures live in the lambda object and not
    // in the coroutine frame.
    auto eski = std::make_shared<std::function<QCoro::Task<void>()>>([&]() -> QCoro::Task<void> {
        ++kapanan;
        co_return;
    });
    auto yeni = std::make_shared<std::function<QCoro::Task<void>()>>([&]() -> QCoro::Task<void> {
        // Adding 10 here and 1 in the older hook lets the total tell which one ran: 10 means this
        // one once, 11 both, 20 this one twice.
        kapanan += 10;
        throw std::runtime_error("the player was already gone");
        // Never reached, but needed: this co_return makes the lambda a coroutine, so the exception
        // travels through the task. Without it the throw would leave the plain call before any
        // task existed.
        co_return;
    });
    hoeren.setAktifOynaticiKancasi(eski);
    hoeren.setAktifOynaticiKancasi(yeni);
    hoeren.oynaticiKaydiSil(eski);
    EXPECT_EQ(hoeren.aktifOynaticiKancasi(), yeni) << "an older player's disposal leaves the newer hook";
    await(hoeren.aktifOynaticiyiDurdur());
    EXPECT_EQ(kapanan, 10) << "the hook ran once; its failure is swallowed";
    EXPECT_EQ(hoeren.aktifOynaticiKancasi(), nullptr);
    // The first stop emptied the slot, so a second one finds no hook and the total stays at 10.
    await(hoeren.aktifOynaticiyiDurdur());
    EXPECT_EQ(kapanan, 10);
}

TEST_F(HoerenLesenProvider, NoRequestWithoutAnOpenContentAndFailuresKeepTheState)
{
    HoerenCalismaProvider hoeren(nullptr, prefs.get());
    QSignalSpy spy(&hoeren, &HoerenCalismaProvider::changed);
    // Each of these three calls must return early because no content is open. The changed signal
    // stays silent, and the position 3.0 passed in does not reach sonKonum().
    await(hoeren.ceviriDiliGetir(u"tr"_s));
    await(hoeren.dinlemeKonumuYaz(3.0));
    await(hoeren.dinlemeSonaErdi());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(hoeren.sonKonum(), 0.0);
    hoeren.seviyeSec(u"A1"_s);
    EXPECT_FALSE(hoeren.listeYukleniyor()) << "no category, no load";

    // Without a backend every request fails: logged, flags cleared, nothing rethrown.
    testing_support::LogCapture log;
    EXPECT_FALSE(await(hoeren.icerikAc(1, u"tr"_s)));
    EXPECT_FALSE(hoeren.icerikYukleniyor());
    EXPECT_TRUE(hoeren.icerikHata().has_value());
    // A failed request sets the error text but not the lock: the two outcomes are kept apart.
    EXPECT_FALSE(hoeren.icerikKilitli());
    EXPECT_FALSE(hoeren.icerik().has_value());
    await(hoeren.kutuphaneYukle());
    EXPECT_TRUE(hoeren.kutuphaneHata().has_value());
    EXPECT_FALSE(hoeren.kutuphaneYukleniyor());
    await(hoeren.listeYukle(4, u"B1"_s));
    // The chosen category and level survive the failed load; only the list is empty.
    EXPECT_EQ(hoeren.seciliKategoriId(), 4);
    EXPECT_EQ(hoeren.seciliSeviye(), u"B1"_s);
    EXPECT_TRUE(hoeren.liste().isEmpty());
    EXPECT_TRUE(log.contains(u"[Hoeren] içerik hatası: "_s));
    EXPECT_TRUE(log.contains(u"[Hoeren] kütüphane hatası: "_s));
    EXPECT_TRUE(log.contains(u"[Hoeren] liste hatası: "_s));

    LesenCalismaProvider lesen(nullptr, prefs.get());
    await(lesen.ceviriGetir(u"tr"_s));
    EXPECT_FALSE(lesen.ceviriYukleniyor());
    EXPECT_FALSE(await(lesen.metinAc(1)));
    EXPECT_TRUE(log.contains(u"[Lesen] metin hatası: "_s));
    await(lesen.istatistikYukle());
    EXPECT_FALSE(lesen.istatistik().has_value());
    EXPECT_TRUE(log.contains(u"[Lesen] istatistik hatası: "_s));
}

TEST_F(HoerenLesenProvider, EachScreenFollowsOnlyTheKindItHoldsNow)
{
    HoerenCalismaProvider hoeren(nullptr, prefs.get());
    LesenCalismaProvider lesen(nullptr, prefs.get());
    CalismaKutuphaneController kutuphane;
    CalismaListeController liste;
    CalismaIstatistikController istatistik;
    // The element type is spelled out because the three pointers have different classes, and a
    // bare braced list would not deduce their common base.
    for (CalismaTuruEkrani *ekran : std::initializer_list<CalismaTuruEkrani *>{&kutuphane, &liste, &istatistik}) {
        const char *ad = ekran->metaObject()->className();
        ekran->setTurNesnesi(CalismaTuru::lesen(&lesen));
        // Created after the kind is set, so the spy counts only what the state holder causes.
        // Exactly one signal is expected, so a doubled connection would show up as 2.
        QSignalSpy spy(ekran, &CalismaTuruEkrani::changed);
        lesen.hariciOturumKur(0, 5);
        EXPECT_EQ(spy.size(), 1) << ad;

        // Once the kind is replaced, the previous state holder's changes no longer reach the screen.
        ekran->setTurNesnesi(CalismaTuru::hoeren(&hoeren));
        // Drops whatever signal the replacement itself caused; the check below is about the old
        // holder alone.
        spy.clear();
        lesen.hariciOturumuKapat();
        EXPECT_TRUE(spy.isEmpty()) << ad;
        hoeren.hariciOturumKur(0, 5);
        EXPECT_EQ(spy.size(), 1) << ad;
        // Ends the session so that the next controller in the loop again starts with both holders
        // idle.
        hoeren.hariciOturumuKapat();
    }
}

TEST_F(HoerenLesenProvider, TheLibraryShowsTheSpinnerBeforeItsFirstLoadAndItsErrorWhileNoneIsHeld)
{
    HoerenCalismaProvider hoeren(nullptr, prefs.get());
    CalismaKutuphaneController kutuphane;
    kutuphane.setTurNesnesi(CalismaTuru::hoeren(&hoeren));
    // The first frame comes before the load starts: a spinner, not the empty library's text.
    EXPECT_EQ(kutuphane.yukleme().durum, u"yukleniyor"_s);

    testing_support::LogCapture log; // without a backend the load fails
    await(hoeren.kutuphaneYukle());
    const YuklemeDurumu d = kutuphane.yukleme();
    EXPECT_EQ(d.durum, u"hata"_s);
    // The screen passes on the holder's stored error text unchanged.
    EXPECT_EQ(d.hataMetni, *hoeren.kutuphaneHata());
    EXPECT_EQ(d.tekrarDeneMetni, u"Tekrar dene"_s);
}

TEST_F(HoerenLesenProvider, TheLibraryBandsFollowTheRunningSession)
{
    LesenCalismaProvider lesen(nullptr, prefs.get());
    CalismaKutuphaneController kutuphane;
    kutuphane.setTurNesnesi(CalismaTuru::lesen(&lesen));
    // The bands are a copy taken at the time of the call. They do not follow the session, which is
    // why the test asks again after each change.
    KutuphaneBantlari b = kutuphane.bantlar();
    EXPECT_FALSE(b.gcAktif);
    EXPECT_FALSE(b.lpfAktif);
    // A target of 1 with nothing solved is a valid fraction of zero, where a target of 0 would
    // leave it undefined.
    EXPECT_EQ(b.gcHedef, 1) << "an empty bar without a session";

    lesen.hariciOturumKur(5, 20);
    b = kutuphane.bantlar();
    EXPECT_TRUE(b.gcAktif);
    EXPECT_FALSE(b.lpfAktif);
    // No answer has been counted yet, so the 5 is the session's start value.
    EXPECT_EQ(b.gcCozulen, 5);
    EXPECT_EQ(b.gcHedef, 20);

    lesen.lpfOturumKur(u"adim"_s, true, u"A2"_s, false);
    b = kutuphane.bantlar();
    EXPECT_FALSE(b.gcAktif) << "a path session ends the daily one";
    EXPECT_TRUE(b.lpfAktif);
    EXPECT_TRUE(b.lpfGuclendirme);
    EXPECT_EQ(b.bantIkonu, u"verified_user"_s);
    const QString guclendirmeMetni = b.bantMetni;

    // The step, the level and the lock equal those of the call above and only the second argument
    // differs, so the new icon and text can only come from it.
    lesen.lpfOturumKur(u"adim"_s, false, u"A2"_s, false);
    b = kutuphane.bantlar();
    EXPECT_FALSE(b.lpfGuclendirme);
    EXPECT_NE(b.bantIkonu, u"verified_user"_s);
    EXPECT_FALSE(b.bantIkonu.isEmpty());
    EXPECT_NE(b.bantMetni, guclendirmeMetni);
    EXPECT_FALSE(b.bantMetni.isEmpty());
}

TEST_F(HoerenLesenProvider, EveryLibraryAndStatisticsTextOfBothKindsIsInTheCatalogue)
{
    HoerenCalismaProvider hoeren(nullptr, prefs.get());
    LesenCalismaProvider lesen(nullptr, prefs.get());
    // Fatal when missing, because the loop and the comparisons below dereference the catalogue.
    const auto en = lookupAppLocalizations(u"en");
    ASSERT_TRUE(en);
    const std::unique_ptr<CalismaTuru> turler[] = {CalismaTuru::lesen(&lesen), CalismaTuru::hoeren(&hoeren)};
    for (const std::unique_ptr<CalismaTuru> &tur : turler) {
        const KutuphaneMetinleri k = tur->kutuphaneMetinleri();
        const IstatistikMetinleri i = tur->istatistikMetinleri();
        // Each text pairs a catalogue key with a fallback, and both must exist for both kinds. The
        // list is written out by hand, so a text added to either structure is checked only once it
        // is added here.
        for (const KatalogMetni &m : {k.baslik, k.tekrarDene, k.bosKutuphane, k.devamBaslik, k.tumu, k.bosListe, i.baslik,
                                      i.ozet, i.seviye, i.tema, i.sonYediGun, i.quizOrtalamasi, i.cozulenSoru, i.ucuncu}) {
            EXPECT_TRUE(en->text(m.anahtar).has_value()) << tur->rota().toStdString() << " " << m.anahtar.toStdString();
            EXPECT_FALSE(m.yedek.isEmpty()) << m.anahtar.toStdString();
        }
    }
    // The kinds' own counts: the catalogue's where there is one, the fallback's unit without.
    const std::unique_ptr<CalismaTuru> okuma = CalismaTuru::lesen(&lesen);
    const std::unique_ptr<CalismaTuru> dinleme = CalismaTuru::hoeren(&hoeren);
    // The expected values come from the catalogue's own functions, so a changed wording does not
    // break the test, but a kind that calls the other kind's function does wherever the two texts
    // differ.
    EXPECT_EQ(okuma->sayiMetni(en.get(), 3), en->lesenMetinSayisi(3));
    EXPECT_EQ(dinleme->sayiMetni(en.get(), 3), en->hoerenIcerikSayisi(3));
    EXPECT_EQ(okuma->kelimeSayisiMetni(en.get(), 40), en->lesenKelimeSayisi(40));
    EXPECT_EQ(dinleme->kelimeSayisiMetni(en.get(), 40), en->hoerenKelimeSayisi(40));
    EXPECT_EQ(okuma->quizSkorMetni(en.get(), 4, 5), en->lesenQuizSkor(4, 5));
    EXPECT_EQ(dinleme->quizSkorMetni(en.get(), 4, 5), en->hoerenQuizSkor(4, 5));
    // A null catalogue is a supported input: the count is then followed by the kind's own Turkish
    // unit.
    EXPECT_EQ(okuma->sayiMetni(nullptr, 2), u"2 metin"_s);
    EXPECT_EQ(dinleme->sayiMetni(nullptr, 2), u"2 içerik"_s);
    // The kinds' own wording where they differ.
    EXPECT_EQ(CalismaTuru::lesen(&lesen)->kutuphaneMetinleri().bosListe(nullptr), u"Bu seviyede metin yok"_s);
    EXPECT_EQ(CalismaTuru::hoeren(&hoeren)->kutuphaneMetinleri().bosListe(nullptr), u"Bu seviyede içerik yok"_s);
    EXPECT_EQ(CalismaTuru::hoeren(&hoeren)->istatistikMetinleri().gunAnahtari, u"dinleme"_s);
    EXPECT_EQ(CalismaTuru::lesen(&lesen)->istatistikMetinleri().bitenAnahtari, u"okunan"_s);
}
