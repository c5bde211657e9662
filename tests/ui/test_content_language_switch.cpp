// The content language follows a switch of the interface language: in every exercise whose
// questions show meanings or translations, a session started in one language asks its next
// question (after Skip, also after leaving and reopening the exercise) in the language the learner
// switched to in the settings, as the content holds it.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_ogesi_belirleme/presentation/screens/cumle_ogesi_belirleme_screen.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/cumle_olusturma/presentation/cumle_olusturma_screen.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "features/hoeren_lesen/presentation/lesen_ekranlari.h"
#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"
#include "features/kelime_eslestirme/presentation/screens/kelime_eslestirme_ayar_screen.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/presentation/question_view/question_view_widget_state.h"
#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"
#include "features/kelime_yazma/presentation/screens/kelime_yazma_ayar_screen.h"
#include "features/mini_gramer_10/domain/providers/mg_artikel_provider.h"
#include "features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h"
#include "features/mini_gramer_3/domain/providers/cogul_provider.h"
#include "features/mini_gramer_4/domain/providers/fiil_cekim_provider.h"
#include "features/mini_gramer_5/domain/providers/cumle_sein_provider.h"
#include "features/mini_gramer_6/domain/providers/derece_provider.h"
#include "features/mini_gramer_hal/domain/providers/hal_provider.h"
#include "platform/backend/auth_client.h"
#include "shared/data/repositories/tts_repository.h"
#include "shared/data/services/sfx_service.h"
#include "shared/domain/icerik_erisim.h"
#include "shared/domain/mini_gramer_fiil.h"
#include "shared/providers/locale_provider.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

/** Where the content keeps a word's meanings: the words' own, or the grammar drills' tables of nouns and adjectives. */
enum class Kaynak { kelime, mgIsim, mgHalIsim, mgSifat, okumaMetni };

/** What a question shows in the content language, and what the content holds it for. */
struct Gosterilen
{
    QString anlam;
    /** The German word whose meaning is shown (a word's meaning); an article before it is left out. */
    QString almanca;
    /** The sentence (or reading text) whose translation is shown; 0 for a word. */
    qint64 cumleId = 0;
    Kaynak kaynak = Kaynak::kelime;
};

/** A text quoted for SQL as the fixtures are (the content holds no "$q$"). */
QString sql(const QString &metin)
{
    return u"$q$"_s + metin + u"$q$"_s;
}

/** The shown text is the content's meaning (or translation) of its word (or sentence) in \a dil. */
bool icerikteVar(const Gosterilen &g, const QString &dil)
{
    if (g.anlam.trimmed().isEmpty())
        return false;
    if (g.kaynak == Kaynak::okumaMetni)
        return backend_test::adminValue(u"select count(*) from lesen_cevirileri where baslik_id = %1 and dil = '%2' and ceviri = %3"_s.arg(
                                            QString::number(g.cumleId), dil, sql(g.anlam)))
                   .toInt()
               > 0;
    if (g.cumleId != 0)
        return backend_test::adminValue(u"select count(*) from translatetablo_%1 where sid = %2 and translate = %3"_s.arg(
                                            dil, QString::number(g.cumleId), sql(g.anlam)))
                   .toInt()
               > 0;
    QString tablo;
    switch (g.kaynak) {
    case Kaynak::kelime:
        tablo = uR"(kelime_anlamlari a join "AlmancaKelimelerTablo" k on k.id = a.kelime_id and k."AlmancaKelime")"_s;
        break;
    case Kaynak::mgIsim: tablo = u"mg_isim_anlamlari a join mg_isimler k on k.id = a.isim_id and k.kelime"_s; break;
    case Kaynak::mgHalIsim: tablo = u"mg_hal_isim_anlamlari a join mg_hal_isimleri k on k.id = a.isim_id and k.kelime"_s; break;
    case Kaynak::mgSifat: tablo = u"mg_sifat_anlamlari a join mg_sifatlar k on k.id = a.sifat_id and k.pozitiv"_s; break;
    case Kaynak::okumaMetni: break;
    }
    const QString almanca = g.almanca.trimmed().remove(QRegularExpression(u"^(der|die|das) "_s, QRegularExpression::CaseInsensitiveOption));
    // A drill or a game may show one sense of a meaning that lists several.
    return backend_test::adminValue(u"select count(*) from %1 = %2 where a.dil = '%3' and position(%4 in a.anlam) > 0"_s.arg(
                                        tablo, sql(almanca), dil, sql(g.anlam.trimmed())))
               .toInt()
           > 0;
}

std::string ne(const Gosterilen &g)
{
    return (g.anlam + u" ("_s + (g.cumleId ? QString::number(g.cumleId) : g.almanca) + u")"_s).toStdString();
}

/** What a row keeps between its steps: the views the exercise's page makes, made anew on a reopening. */
struct Baglam
{
    ui_test::AppRun &run;
    std::unique_ptr<QuestionViewWidgetState> kelimeGorunumu;
    std::unique_ptr<CumleOlusturmaScreenState> cumleEkrani;
    std::unique_ptr<CumleOgesiBelirlemeScreenState> satzgliedEkrani;
    QObject *oyun = nullptr;
};

/** One exercise that shows meanings, driven as a learner drives it. */
struct Satir
{
    const char *ad;
    /** Starts a session as its screen does, a question on screen. */
    std::function<void(Baglam &)> baslat;
    /** The question on screen's meaning; none without a question. */
    std::function<std::optional<Gosterilen>(Baglam &)> gosterilen;
    /** Skip: the next question, on screen. */
    std::function<void(Baglam &)> atla;
    /** Leaves the exercise and opens it again (its page and views anew; the app-wide state stays). */
    std::function<void(Baglam &)> yenidenAc = {};
    bool misafir = false;
};

// The word exercises and the sentence exercises ---------------------------------------------------

AnlamdanKelimeProvider *anlamdan(Baglam &b)
{
    auto *p = b.run.state().get<AnlamdanKelimeProvider>();
    p->updateSesEfekti(false);
    p->updateCevapSonrasiSeslendirme(false);
    return p;
}

std::optional<Gosterilen> anlamdanSorusu(Baglam &b)
{
    const std::optional<AnlamdanKelimeSorusu> &q = b.run.state().get<AnlamdanKelimeProvider>()->mevcutSoru();
    if (!q)
        return std::nullopt;
    return Gosterilen{q->ceviri, q->govde};
}

void anlamdanAtla(Baglam &b)
{
    await(b.run.state().get<AnlamdanKelimeProvider>()->sonrakiSoru());
}

/** The question view of the vocabulary page, made as the page makes it. */
void kelimeGorunumuAc(Baglam &b)
{
    auto *p = b.run.state().get<KelimeOgrenmeV2Provider>();
    b.kelimeGorunumu = std::make_unique<QuestionViewWidgetState>(&b.run.state(), p, &b.run.client(), new SfxService,
                                                                 new TtsService, nullptr);
    b.kelimeGorunumu->start();
}

bool kelimeSorusuHazir(Baglam &b)
{
    QuestionViewWidgetState &v = *b.kelimeGorunumu;
    return waitUntil([&] { return !v.isLoading() && !v.tokens().isEmpty() && !v.translation().isEmpty(); }, 20000);
}

void cumleEkraniAc(Baglam &b)
{
    b.cumleEkrani.reset();
    b.cumleEkrani = std::make_unique<CumleOlusturmaScreenState>();
}

void satzgliedEkraniAc(Baglam &b)
{
    b.satzgliedEkrani.reset();
    b.satzgliedEkrani = std::make_unique<CumleOgesiBelirlemeScreenState>();
}

bool satzgliedCevirisiGeldi(Baglam &b)
{
    auto *p = b.run.state().get<CumleOgesiBelirlemeProvider>();
    return waitUntil([&] { return p->soru().has_value() && p->ceviri().has_value(); }, 10000);
}

/** The reading text's translation page, opened as the reader opens it (it asks for the translation). */
void okumaCevirisiAc(Baglam &b)
{
    auto *p = b.run.state().get<LesenCalismaProvider>();
    LesenCeviriController ceviri;
    ceviri.getir();
    waitUntil([&] { return !p->ceviriYukleniyor() && p->ceviri().has_value(); }, 10000);
}

/** The reading text opened from the library (again). */
void okumaMetniAc(Baglam &b)
{
    auto *p = b.run.state().get<LesenCalismaProvider>();
    const int id = backend_test::adminValue(u"select min(baslik_id) from lesen_cevirileri"_s).toInt();
    ASSERT_TRUE(await(p->metinAc(id, IcerikErisim::full))) << p->metinHata().value_or(QString()).toStdString();
}

// Grammar drills: their app-wide state holders, started as their screens start them -------------

template<typename P>
void drilAtla(Baglam &b)
{
    auto *p = b.run.state().get<P>();
    p->sonrakiSoru();
    waitUntil([&] { return !p->yukleniyor() && p->soruVar(); }, 10000);
}

template<typename P>
void drilBekle(P *p)
{
    waitUntil([&] { return !p->yukleniyor() && p->soruVar(); }, 10000);
}

template<typename P>
Satir halSatiri(const char *ad)
{
    return {ad,
            [](Baglam &b) {
                auto *p = b.run.state().get<P>();
                await(p->oturumuBaslat());
                drilBekle(p);
            },
            [](Baglam &b) -> std::optional<Gosterilen> {
                const auto &q = b.run.state().get<P>()->soru();
                return q ? std::optional(Gosterilen{q->nomen.anlam, q->nomen.kelime, 0, Kaynak::mgHalIsim}) : std::nullopt;
            },
            &drilAtla<P>};
}

// The word games: each game is made by its set-up wizard, on a page of its own ------------------

template<class Ayar, class Oyun>
Oyun *oyunAc(Baglam &b, const QString &rota)
{
    Navigator *nav = b.run.state().navigator();
    if (nav->depth() == 0)
        EXPECT_TRUE(nav->setInitialRoute(u"/oyunlar"_s));
    else
        nav->popUntil(u"/oyunlar"_s);
    EXPECT_TRUE(nav->pushNamed(rota));
    Ayar ayar;
    ayar.presetSec(u"easy"_s);
    ayar.seviyeSec(u"A1"_s);
    ayar.turSec(u"NOUN"_s);
    ayar._baslat();
    Oyun *oyun = ayar.sonOyun();
    EXPECT_NE(oyun, nullptr);
    if (!oyun)
        return nullptr;
    if (!waitUntil([&] { return oyun->playing(); }, 3000))
        await(oyun->oyunuBaslatAsync());
    EXPECT_TRUE(oyun->playing()) << oyun->errorText().toStdString();
    b.oyun = oyun;
    return oyun;
}

const QList<Satir> &satirlar()
{
    static const QList<Satir> tablo{
        {"word from meaning",
         [](Baglam &b) {
             AnlamdanKelimeProvider *p = anlamdan(b);
             await(p->loadKelimeSayilari());
             p->turDegistir(u"NOUN"_s);
             p->seviyeDegistir(u"A1"_s);
             await(p->oturumuBaslat());
         },
         anlamdanSorusu, anlamdanAtla},
        {"word from meaning, guided",
         [](Baglam &b) {
             AnlamdanKelimeProvider *p = anlamdan(b);
             await(p->loadKelimeSayilari());
             await(p->rehberliModuBaslat());
         },
         anlamdanSorusu, anlamdanAtla},
        {"word from meaning, a guest",
         [](Baglam &b) {
             AnlamdanKelimeProvider *p = anlamdan(b);
             p->misafirOturumuBaslat();
             await(p->oturumuBaslat(true));
         },
         anlamdanSorusu, anlamdanAtla, {}, true},
        {"word from meaning, a word list",
         [](Baglam &b) {
             AnlamdanKelimeProvider *p = anlamdan(b);
             const QString id = backend_test::adminValue(u"select min(id) from kelime_listeleri"_s);
             ASSERT_FALSE(id.isEmpty()) << "the content has a word list";
             await(p->listeModunaGir(QJsonObject{{u"id"_s, id.toInt()}, {u"liste_adi"_s, u"Liste"_s}}));
             ASSERT_TRUE(p->listeModu());
             await(p->oturumuBaslat());
         },
         anlamdanSorusu,
         [](Baglam &b) {
             anlamdanAtla(b);
             // A list's words are few: the next one may be the same word, asked in the new language all the same.
         }},
        {"vocabulary",
         [](Baglam &b) {
             auto *p = b.run.state().get<KelimeOgrenmeV2Provider>();
             p->updateOtomatikSeslendirme(false);
             p->updateOtomatikCeviriSeslendirme(false);
             p->updateSeciliKelimeTurleri({u"NOUN"_s});
             p->updateSeciliKelimeSeviyeleri({u"A1"_s});
             kelimeGorunumuAc(b);
             ASSERT_TRUE(kelimeSorusuHazir(b));
         },
         [](Baglam &b) -> std::optional<Gosterilen> {
             if (!b.kelimeGorunumu || b.kelimeGorunumu->translation().isEmpty())
                 return std::nullopt;
             return Gosterilen{b.kelimeGorunumu->translation(), {}, b.kelimeGorunumu->sentenceId()};
         },
         [](Baglam &b) {
             b.kelimeGorunumu->yeniSoruGetir();
             kelimeSorusuHazir(b);
         },
         [](Baglam &b) {
             b.kelimeGorunumu->dispose();
             b.kelimeGorunumu.reset();
             kelimeGorunumuAc(b);
             kelimeSorusuHazir(b);
         }},
        {"sentence building",
         [](Baglam &b) {
             cumleEkraniAc(b);
             auto *p = b.run.state().get<CumleOlusturmaProvider>();
             p->seciliSeviyeDegistir(u"A1"_s);
             p->zorlukDegistir(u"kolay"_s);
             await(p->oturumuBaslat(false));
         },
         [](Baglam &b) -> std::optional<Gosterilen> {
             auto *p = b.run.state().get<CumleOlusturmaProvider>();
             if (!p->soru())
                 return std::nullopt;
             return Gosterilen{p->ddCeviri(), {}, p->soru()->id};
         },
         [](Baglam &b) { await(b.run.state().get<CumleOlusturmaProvider>()->sonrakiSoru()); }, &cumleEkraniAc},
        {"sentence elements",
         [](Baglam &b) {
             satzgliedEkraniAc(b);
             auto *p = b.run.state().get<CumleOgesiBelirlemeProvider>();
             await(p->updateSesEfekti(false));
             await(p->updateOtomatikSeslendirme(false));
             await(p->updateCeviriGoster(true));
             await(p->updateSeviye(u"A1"_s));
             await(p->oturumuBaslat());
             ASSERT_TRUE(satzgliedCevirisiGeldi(b));
         },
         [](Baglam &b) -> std::optional<Gosterilen> {
             auto *p = b.run.state().get<CumleOgesiBelirlemeProvider>();
             if (!p->soru() || !p->ceviri())
                 return std::nullopt;
             return Gosterilen{*p->ceviri(), {}, p->soru()->id};
         },
         [](Baglam &b) {
             await(b.run.state().get<CumleOgesiBelirlemeProvider>()->sonrakiSoru());
             satzgliedCevirisiGeldi(b);
         },
         &satzgliedEkraniAc},
        {"reading, a text's translation",
         [](Baglam &b) {
             okumaMetniAc(b);
             okumaCevirisiAc(b);
         },
         [](Baglam &b) -> std::optional<Gosterilen> {
             auto *p = b.run.state().get<LesenCalismaProvider>();
             if (!p->metin() || !p->ceviri())
                 return std::nullopt;
             return Gosterilen{*p->ceviri(), {}, p->metin()->baslikId, Kaynak::okumaMetni};
         },
         // The reader's next look at the translation.
         &okumaCevirisiAc, &okumaMetniAc},
        {"adjective endings drill",
         [](Baglam &b) {
             using namespace mini_gramer_sifatlar;
             auto *p = b.run.state().get<MiniGramerSifatProvider>();
             await(p->oturumuBaslat());
             p->halKumesiGuncelle(halKumesi({halAdi(MiniGramerSifatHal::akkusativ)}));
             p->tipKumesiSec({tipAdi(MiniGramerSifatTipi::schwach)});
             drilBekle(p);
         },
         [](Baglam &b) -> std::optional<Gosterilen> {
             const auto &q = b.run.state().get<MiniGramerSifatProvider>()->soru();
             return q ? std::optional(Gosterilen{q->isim.anlam, q->isim.kelime, 0, Kaynak::mgIsim}) : std::nullopt;
         },
         &drilAtla<MiniGramerSifatProvider>},
        {"plurals drill",
         [](Baglam &b) {
             auto *p = b.run.state().get<CogulProvider>();
             await(p->oturumuBaslat());
             drilBekle(p);
         },
         [](Baglam &b) -> std::optional<Gosterilen> {
             const auto &q = b.run.state().get<CogulProvider>()->soru();
             return q ? std::optional(Gosterilen{q->kelime.anlam, q->kelime.kelime}) : std::nullopt;
         },
         &drilAtla<CogulProvider>},
        {"verb conjugation drill",
         [](Baglam &b) {
             auto *p = b.run.state().get<FiilCekimProvider>();
             await(p->oturumuBaslat(fiil_ayrim::trennbar, u"prateritum"_s, u"A1"_s, 1000));
             drilBekle(p);
         },
         [](Baglam &b) -> std::optional<Gosterilen> {
             const auto &q = b.run.state().get<FiilCekimProvider>()->soru();
             return q ? std::optional(Gosterilen{q->fiil.anlam, q->fiil.kelime}) : std::nullopt;
         },
         &drilAtla<FiilCekimProvider>},
        {"sein with adjectives drill",
         [](Baglam &b) {
             auto *p = b.run.state().get<CumleSeinProvider>();
             await(p->oturumuBaslat(u"secmeli"_s, u"prateritum"_s));
             drilBekle(p);
         },
         [](Baglam &b) -> std::optional<Gosterilen> {
             const auto &q = b.run.state().get<CumleSeinProvider>()->soru();
             if (!q)
                 return std::nullopt;
             const SeinSifat &s = q->kombinasyon.sifat;
             return Gosterilen{s.anlam.value_or(QString()), s.sifat, 0, Kaynak::mgSifat};
         },
         &drilAtla<CumleSeinProvider>},
        {"comparison drill",
         [](Baglam &b) {
             auto *p = b.run.state().get<DereceProvider>();
             await(p->oturumuBaslat(u"A1"_s, DereceFormu::komparativ, 50));
             drilBekle(p);
         },
         [](Baglam &b) -> std::optional<Gosterilen> {
             const auto &q = b.run.state().get<DereceProvider>()->soru();
             return q ? std::optional(Gosterilen{q->sifat.anlam.value_or(QString()), q->sifat.pozitiv, 0, Kaynak::mgSifat})
                      : std::nullopt;
         },
         &drilAtla<DereceProvider>},
        {"ein-words drill",
         [](Baglam &b) {
             auto *p = b.run.state().get<mini_gramer_10::ArtikelProvider>();
             await(p->oturumuBaslat());
             p->halKumesiGuncelle(mini_gramer_sifatlar::halKumesi({mini_gramer_sifatlar::halAdi(MiniGramerSifatHal::dativ)}));
             p->kelimeKumesiSec({artikel_cekim::kok(ArtikelKelime::mein)});
             drilBekle(p);
         },
         [](Baglam &b) -> std::optional<Gosterilen> {
             const auto &q = b.run.state().get<mini_gramer_10::ArtikelProvider>()->soru();
             return q ? std::optional(Gosterilen{q->isim.anlam, q->isim.kelime, 0, Kaynak::mgIsim}) : std::nullopt;
         },
         &drilAtla<mini_gramer_10::ArtikelProvider>},
        halSatiri<AkkusativProvider>("accusative drill"),
        halSatiri<DativProvider>("dative drill"),
        halSatiri<GenitivProvider>("genitive drill"),
        {"word writing",
         [](Baglam &b) { oyunAc<KelimeYazmaAyarController, KelimeYazmaProvider>(b, u"/kelime_yazma_oyunu"_s); },
         [](Baglam &b) -> std::optional<Gosterilen> {
             auto *oyun = qobject_cast<KelimeYazmaProvider *>(b.oyun);
             if (!oyun || !oyun->currentQuestion())
                 return std::nullopt;
             return Gosterilen{oyun->currentQuestion()->ceviri, oyun->currentQuestion()->almanca.trimmed()};
         },
         // A game comes with its words: the settings are reached only between games, and the next
         // word after a switch is the first of the next game the learner starts.
         [](Baglam &b) { oyunAc<KelimeYazmaAyarController, KelimeYazmaProvider>(b, u"/kelime_yazma_oyunu"_s); }},
        {"word matching",
         [](Baglam &b) { oyunAc<KelimeEslestirmeAyarController, KelimeEslestirmeProvider>(b, u"/kelime_eslestirme_oyunu"_s); },
         [](Baglam &b) -> std::optional<Gosterilen> {
             auto *oyun = qobject_cast<KelimeEslestirmeProvider *>(b.oyun);
             if (!oyun || oyun->turCiftleri().isEmpty())
                 return std::nullopt;
             const KelimeCifti &c = oyun->turCiftleri().first();
             return Gosterilen{c.ceviri, c.almanca.trimmed()};
         },
         [](Baglam &b) { oyunAc<KelimeEslestirmeAyarController, KelimeEslestirmeProvider>(b, u"/kelime_eslestirme_oyunu"_s); }},
    };
    return tablo;
}

/** Switches the interface language as the settings screen does, and waits for its notice. */
void diliDegistir(ui_test::AppRun &run, const QString &dil)
{
    LocaleProvider *locale = run.state().localeProvider();
    QSignalSpy spy(locale, &LocaleProvider::changed);
    locale->changeLocale(dil);
    ASSERT_TRUE(!spy.isEmpty() || spy.wait(5000));
    ASSERT_EQ(locale->contentLanguage(), dil);
}

} // namespace

TEST(IcerikDiliGecisi, EveryExerciseThatShowsMeaningsAsksItsNextQuestionInTheLanguageSwitchedTo)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    ui_test::AppRun run(profile.path());
    const QString email = ui_test::makeAccount(u"icerik-dili"_s);
    for (const Satir &satir : satirlar()) {
        SCOPED_TRACE(satir.ad);
        // The learner's account (or a guest), with Arabic as the interface language.
        if (run.client().auth()->currentUser())
            await(run.client().auth()->signOut());
        if (satir.misafir)
            ui_test::signInAsGuest(run);
        else
            ASSERT_TRUE(await(run.client().auth()->signInWithPassword(email, ui_test::kPassword)).user.has_value());
        diliDegistir(run, u"ar"_s);
        Baglam b{run, {}, {}, {}, nullptr};
        satir.baslat(b);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        std::optional<Gosterilen> once = satir.gosterilen(b);
        ASSERT_TRUE(once.has_value()) << "a question on screen";
        EXPECT_TRUE(icerikteVar(*once, u"ar"_s)) << "the question shows its Arabic meaning: " << ne(*once);

        // Settings: Русский, then English.
        diliDegistir(run, u"ru"_s);
        diliDegistir(run, u"en"_s);

        // Skip: the next question asks in English.
        satir.atla(b);
        std::optional<Gosterilen> sonra = satir.gosterilen(b);
        ASSERT_TRUE(sonra.has_value()) << "a next question";
        EXPECT_TRUE(icerikteVar(*sonra, u"en"_s)) << "after Skip in English: " << ne(*sonra);

        // Leaving and opening the exercise again: its next question asks in Polish.
        diliDegistir(run, u"pl"_s);
        if (satir.yenidenAc)
            satir.yenidenAc(b);
        satir.atla(b);
        sonra = satir.gosterilen(b);
        ASSERT_TRUE(sonra.has_value()) << "a question after reopening";
        EXPECT_TRUE(icerikteVar(*sonra, u"pl"_s)) << "after reopening in Polish: " << ne(*sonra);

        if (b.kelimeGorunumu)
            b.kelimeGorunumu->dispose();
    }
    ui_test::WritesSettled settled;
}
