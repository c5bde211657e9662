// An account change in one run of the application, on the real test backend: a guest who signs up
// (and keeps the same user id), a sign-out and a sign-in as another account. One notifier tells every
// account-scoped holder; the word exercises record a converted guest's next answers under the account,
// another account finds its own defaults, an exercise page open at the change opens again for the
// new account and the library follows the change while it stays open.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "features/artikel_calisma/presentation/screens/artikel_calisma_quiz.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/mini_gramer_6/domain/providers/derece_provider.h"
#include "features/kelime_ogrenme_v2/presentation/question_view/question_view_widget_state.h"
#include "platform/backend/auth_client.h"
#include "shared/data/repositories/auth_repository.h"
#include "shared/data/repositories/tts_repository.h"
#include "shared/data/services/sfx_service.h"
#include "shared/domain/gunluk_tur_raporu.h"
#include "shared/domain/hesap_degisimi.h"
#include "shared/domain/kelime_kaynagi.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/sayi_ogrenme_v2/presentation/sayi_v2_ekrani.h"
#include "features/konjugasyon/domain/konjugasyon_provider.h"
#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"
#include "features/kelime_yazma/presentation/screens/kelime_yazma_ayar_screen.h"
#include "core/services/popup_host.h"
#include "features/mini_gramer/domain/providers/mini_gramer_provider.h"
#include "features/mini_gramer_10/domain/providers/mg_artikel_provider.h"
#include "features/mini_gramer_11/domain/providers/possesiv_provider.h"
#include "features/mini_gramer_2/domain/providers/mini_gramer_sifat_provider.h"
#include "features/mini_gramer_3/domain/providers/cogul_provider.h"
#include "features/mini_gramer_4/domain/providers/fiil_cekim_provider.h"
#include "features/mini_gramer_5/domain/providers/cumle_sein_provider.h"
#include "features/mini_gramer_8/domain/providers/modal_provider.h"
#include "features/mini_gramer_9/domain/providers/modal_cekim_provider.h"
#include "features/mini_gramer_hal/domain/providers/hal_provider.h"
#include "shared/domain/mini_gramer_fiil.h"
#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "features/hoeren_lesen/presentation/hoeren_quiz_ekrani.h"
#include "features/hoeren_lesen/presentation/lesen_ekranlari.h"
#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"
#include "features/kelime_eslestirme/presentation/screens/kelime_eslestirme_ayar_screen.h"
#include "features/auth/presentation/screens/mini_gramer_hub_screen.h"
#include "features/entitlement/entitlement_provider.h"
#include "shared/providers/profile_provider.h"
#include "platform/backend/backend_error.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <algorithm>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

/** The rows a learner's answers left: in an exercise's statistics table and in the daily activity. */
struct Satirlar
{
    int istatistik = 0;
    int gunluk = 0;
};

/** One word exercise as a learner drives it: answering as a guest, and answering \a n times as a member. */
struct Egzersiz
{
    const char *ad;
    /** The sum of answers the exercise's statistics table holds for a user (%1). */
    QString istatistikSql;
    /** The daily-activity kind the exercise writes (several separated by commas). */
    QString gunlukTur;
    std::function<void(ui_test::AppRun &)> misafirCevaplar;
    std::function<void(ui_test::AppRun &, int n)> uyeCevaplar;
    /** The answers of the running session, as its strip counts them. */
    std::function<int(ui_test::AppRun &)> oturumSayaci;
    /** A guest's answers are kept (the drills keep a guest's cells, which become the account's). */
    bool misafirKaydeder = false;
    /** After another account signs in: the holder shows that account's own defaults (no choices, no counters). */
    std::function<void(ui_test::AppRun &)> varsayilanlar = {};
    /** The daily-activity count that \a n answers add, where it is not one per answer. */
    std::function<int(int n)> gunlukArtisi = {};
};

Satirlar satirlar(const Egzersiz &e, const QString &userId)
{
    return {backend_test::adminValue(e.istatistikSql.arg(userId)).toInt(),
            backend_test::adminValue(u"select coalesce(sum(calisma_sayi), 0) from user_daily_activity "
                                     "where user_id = '%1' and kelime_tur = any(string_to_array('%2', ','))"_s.arg(userId, e.gunlukTur))
                .toInt()};
}

// The vocabulary: the question view over the app-wide holder, as the screen makes it.
std::unique_ptr<QuestionViewWidgetState> soruGorunumu(ui_test::AppRun &run)
{
    auto view = std::make_unique<QuestionViewWidgetState>(&run.state(), run.state().get<KelimeOgrenmeV2Provider>(),
                                                          &run.client(), new SfxService, new TtsService, nullptr);
    view->setAltCevapSecici([](QString, QList<SubAnswerOption> options) -> QCoro::Task<std::optional<SubAnswerOption>> {
        co_return options.first();
    });
    view->setSonucSayfasi([](QVariantMap) -> QCoro::Task<void> { co_return; });
    return view;
}

void kelimeCevapla(QuestionViewWidgetState &view, int n)
{
    view.start();
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(waitUntil([&] { return !view.isLoading() && !view.tokens().isEmpty() && !view.hasResult(); }, 20000));
        QJsonObject secenek;
        for (const QJsonObject &o : view.options()) {
            if (o.value(u"id"_s).toInteger() == view.word().value(u"id"_s).toInteger())
                secenek = o;
        }
        ASSERT_FALSE(secenek.isEmpty());
        await(view._anaCevapSecildi(secenek));
    }
}

KelimeOgrenmeV2Provider *kelime(ui_test::AppRun &run)
{
    auto *p = run.state().get<KelimeOgrenmeV2Provider>();
    p->updateOtomatikSeslendirme(false);
    p->updateOtomatikCeviriSeslendirme(false);
    return p;
}

// Word from meaning: the app-wide holder, answered right.
void anlamCevapla(AnlamdanKelimeProvider &p, int n)
{
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(p.mevcutSoru().has_value()) << i;
        p.cevapKontrol(p.mevcutSoru()->dogruIndex);
        await(p.yazmalarinBitmesi());
        await(p.sonrakiSoru());
    }
}

// Articles: the quiz over the app-wide holder, answered with the noun's article.
void artikelCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<artikel_calisma::ArtikelProvider>();
    SfxService sessiz;
    sessiz.setEnabled(false);
    p->updateSesEfekti(false);
    p->updateOtomatikSeslendirme(false);
    artikel_calisma::ArtikelCalismaQuizController quiz;
    quiz.setProvider(p);
    quiz.setServisler(nullptr, &sessiz);
    quiz.setSesBekle(false);
    for (int i = 0; i < n; ++i) {
        await(quiz._yeniSoruGetir());
        ASSERT_TRUE(p->mevcutKelime().has_value()) << i;
        await(quiz._artikelSec(artikel_calisma::artikelMetniOf(*p->mevcutKelime()).split(u' ').first()));
    }
    await(p->yazmalarinBitmesi());
}

// Sentence exercises and recognition drills
// Sentence building: the app-wide holder, each sentence's words placed in their stored order.
void cumleCevapla(ui_test::AppRun &run, int n, bool misafir)
{
    auto *p = run.state().get<CumleOlusturmaProvider>();
    if (misafir) {
        p->misafirOturumuBaslat();
    } else {
        p->seciliSeviyeDegistir(u"A1"_s);
        p->zorlukDegistir(u"kolay"_s);
    }
    await(p->oturumuBaslat(misafir));
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(p->soru().has_value()) << i;
        for (const KelimeToken &t : p->soru()->karistirilabilirKelimeler())
            p->kelimeEkle(t);
        ASSERT_TRUE(p->kelimeBankasi().isEmpty()) << i;
        await(p->cevapKontrol());
        ASSERT_EQ(p->sonPuan(), 10) << i;
        await(p->sonrakiSoru());
    }
}

// Tense recognition: the app-wide holder with the present tense chosen, each tense named right.
void tempusCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<TempusBelirlemeProvider>();
    await(p->updateSesEfekti(false));
    await(p->updateOtomatikSeslendirme(false));
    await(p->updateSeviye(u"A1"_s));
    // The wizard's own choice of tenses.
    p->updatePreset(TempusPreset::serbest);
    p->updateSeciliTempuslar({0});
    await(p->oturumuBaslat());
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(p->soru().has_value()) << i;
        await(p->cevapKontrol(p->soru()->dogruIndex));
        ASSERT_TRUE(p->sonDogru()) << i;
        await(p->sonrakiSoru());
    }
}

// Sentence elements: the app-wide holder on its first preset, each element marked whole.
void satzgliedCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<CumleOgesiBelirlemeProvider>();
    await(p->updateSesEfekti(false));
    await(p->updateOtomatikSeslendirme(false));
    await(p->updateSeviye(u"A1"_s));
    await(p->oturumuBaslat());
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(p->soru().has_value()) << i;
        for (qint64 grup : p->soru()->dogruGruplar)
            p->toggleToken(grup);
        await(p->cevapKontrol());
        ASSERT_TRUE(p->sonDogru()) << i;
        await(p->sonrakiSoru());
    }
}

// The number drill, conjugation and word writing keep their state with their page, as a learner
// meets them: the window opens once on the home screen, the page is pushed unless it is on top,
// and the state is the one of the navigator's entry (an account change closes it or opens it anew).
/** The topmost entry of \a rota in the navigator's stack; none when no such page is open. */
RouteEntry *acikSayfa(ui_test::AppRun &run, const QString &rota)
{
    const QList<RouteEntry *> &yigin = run.state().navigator()->stack();
    for (auto it = yigin.crbegin(); it != yigin.crend(); ++it) {
        if ((*it)->name() == rota)
            return *it;
    }
    return nullptr;
}

/** The controller of type \a T in the page shown for \a sayfa (a page below the top one included). */
template<typename T>
T *sayfaKontrolu(ui_test::AppRun &run, RouteEntry *sayfa)
{
    if (!run.window() || !sayfa)
        return nullptr;
    std::function<QQuickItem *(QQuickItem *)> bul = [&](QQuickItem *oge) -> QQuickItem * {
        if (oge->property("routeEntry").value<QObject *>() == sayfa)
            return oge;
        for (QQuickItem *alt : oge->childItems()) {
            if (QQuickItem *bulunan = bul(alt))
                return bulunan;
        }
        return nullptr;
    };
    QQuickItem *oge = bul(run.window()->contentItem());
    return oge ? oge->findChild<T *>() : nullptr;
}

SayiV2EkraniController *sayiKontrolu(ui_test::AppRun &run, RouteEntry *sayfa)
{
    return sayfaKontrolu<SayiV2EkraniController>(run, sayfa);
}

/** The answers of the number drill's open page; none without one (an account change closed it or opened it anew). */
int sayiSayaci(ui_test::AppRun &run)
{
    RouteEntry *sayfa = acikSayfa(run, SayiV2EkraniController::kRota);
    if (!sayfa)
        return 0;
    SayiV2EkraniController *ctl = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (ctl = sayiKontrolu(run, sayfa)) != nullptr; }, 8000)) << "the drill's page is shown";
    return ctl ? ctl->cevaplanan() : -1;
}

/** The entry of \a rota on top, pushed unless it is there already; the window opens first on the home screen. */
RouteEntry *sayfaAc(ui_test::AppRun &run, const QString &rota)
{
    if (!run.window()) {
        run.openOn(u"/homepage"_s);
        EXPECT_TRUE(run.waitForPage(u"homepage"_s));
    }
    Navigator *nav = run.state().navigator();
    if (nav->current()->name() != rota)
        EXPECT_TRUE(nav->pushNamed(rota));
    return nav->current();
}

void sayiCevapla(ui_test::AppRun &run, int n)
{
    RouteEntry *sayfa = sayfaAc(run, SayiV2EkraniController::kRota);
    SayiV2EkraniController *ctl = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (ctl = sayiKontrolu(run, sayfa)) != nullptr; }, 8000));
    ASSERT_TRUE(run.waitForPage(u"sayiV2Ekrani"_s));
    if (!ctl->oturumAktif()) {
        // The set-up: level 1 (the cardinal numbers), then the settings, then the start.
        ctl->seviyeDokun(1);
        ctl->ileri();
        ctl->ileri();
    }
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(waitUntil([&] { return ctl->soruVar() && !ctl->cevaplandi(); })) << i;
        ASSERT_TRUE(ctl->cevapGonder(ctl->soru()->cevap)) << i;
        ASSERT_EQ(ctl->puan(), 10) << i;
        run.click(run.waitForItem(u"sayiDevam"_s));
        ASSERT_TRUE(waitUntil([&] { return !ctl->cevaplandi() && run.state().popups()->openCount() == 0; })) << i;
    }
}

// Conjugation: the route's entry holds the drill; level A2 (all three tenses), each form given
// right as the question asks it (chosen or typed).
KonjugasyonProvider *konjugasyon(ui_test::AppRun &run)
{
    RouteEntry *sayfa = acikSayfa(run, u"/konjugasyon_calisma"_s);
    return sayfa ? qobject_cast<KonjugasyonProvider *>(sayfa->holder()) : nullptr;
}

void konjugasyonCevapla(ui_test::AppRun &run, int n)
{
    RouteEntry *sayfa = sayfaAc(run, u"/konjugasyon_calisma"_s);
    auto *p = qobject_cast<KonjugasyonProvider *>(sayfa->holder());
    ASSERT_NE(p, nullptr);
    if (p->durum() == KonjugasyonDurum::secim) {
        p->seviyeSec(u"A2"_s);
        await(p->basla());
    }
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(p->durum(), KonjugasyonDurum::hazir) << p->hataMetni().toStdString();
        ASSERT_TRUE(p->soruVar()) << i;
        if (p->soru()->coktanSecmeli())
            await(p->sikSec(p->cevap()));
        else
            await(p->yaziliVer(p->cevap()));
        ASSERT_EQ(p->puanDegeri(), 10) << i;
        await(p->devam());
    }
}

// Word writing: a game of the set-up wizard (A1 nouns, the medium preset), each word typed right,
// and the game ended after the answers as the screen's end does. Its state holder lives with the
// game's page, which the wizard's page opens over itself.
KelimeYazmaAyarController *yazmaAyari(ui_test::AppRun &run)
{
    RouteEntry *sayfa = acikSayfa(run, u"/kelime_yazma_oyunu"_s);
    if (!run.window() || !sayfa)
        return nullptr;
    KelimeYazmaAyarController *bulunan = nullptr;
    waitUntil([&] { return (bulunan = sayfaKontrolu<KelimeYazmaAyarController>(run, sayfa)) != nullptr; }, 8000);
    return bulunan;
}

void yazmaCevapla(ui_test::AppRun &run, int n)
{
    // Back from a game's result to its wizard, else the wizard opened.
    if (acikSayfa(run, u"/kelime_yazma_oyunu"_s))
        run.state().navigator()->popUntil(u"/kelime_yazma_oyunu"_s);
    sayfaAc(run, u"/kelime_yazma_oyunu"_s);
    ASSERT_TRUE(run.waitForPage(u"kelimeYazmaAyarScreen"_s));
    KelimeYazmaAyarController *ayar = yazmaAyari(run);
    ASSERT_NE(ayar, nullptr);
    // The wizard's steps: the preset (medium), level and word type, the numbers, the start.
    ayar->ileri();
    ayar->seviyeSec(u"A1"_s);
    ayar->turSec(u"NOUN"_s);
    ayar->ileri();
    ayar->ileri();
    KelimeYazmaProvider *oyun = ayar->sonOyun();
    ASSERT_NE(oyun, nullptr);
    ASSERT_TRUE(waitUntil([&] { return oyun->playing() && oyun->hasQuestion(); }, 20000)) << oyun->errorText().toStdString();
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(waitUntil([&] { return oyun->currentIndex() == i && oyun->lastResult() == KySonuc::none && !oyun->answerLocked(); }, 5000)) << i;
        oyun->cevapGonder(oyun->currentQuestion()->dogruCevap());
        ASSERT_EQ(oyun->lastResult(), KySonuc::correct) << i;
    }
    ASSERT_TRUE(waitUntil([&] { return oyun->currentIndex() == n && !oyun->answerLocked(); }, 5000));
    QSignalSpy kayit(oyun, &KelimeOyunuTemeli::kayitTamamlandi);
    oyun->_oyunuBitir();
    ASSERT_TRUE(kayit.count() > 0 || kayit.wait(10000)) << "the game's result is stored";
}

// Grammar drills

/**
 * The answers a drill keeps: its cells of module \a modul (the ones whose item \a kosul admits, where
 * two drills share a module) in the drills' one statistics table.
 */
QString drilIstatistigi(const QString &modul, const QString &kosul = {})
{
    return u"select coalesce(sum(soru_toplam), 0) from user_stat_mini_gramer where user_id = '%1' and modul = '"_s
           + modul + u"'"_s + (kosul.isEmpty() ? QString() : u" and "_s + kosul);
}

/** The auxiliary verbs' items in module "fiil", which the modal verb forms drill shares. */
const QString kYardimciFiiller = u"split_part(anahtar, ':', 1) in ('sein', 'haben', 'werden')"_s;

/** Answers \a n questions of a started drill right (\a dogru gives the answer), each followed by the next one. */
template<typename P, typename F>
void drilCevapla(P *p, int n, F dogru)
{
    ASSERT_NE(p, nullptr);
    // A drill's page shown in the window may still be loading its own start.
    ASSERT_TRUE(waitUntil([&] { return !p->yukleniyor(); }, 10000));
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(p->soruVar()) << i;
        dogru(*p);
        ASSERT_TRUE(p->cevaplandi()) << i;
        EXPECT_TRUE(p->sonDogru()) << i;
        p->sonrakiSoru();
    }
}

/**
 * The state holder of a drill whose holder lives with its route: the one of its open page, or of
 * the page opened over the home page as the hub opens it.
 */
template<typename P>
P *sayfaTutucusu(ui_test::AppRun &run, const QString &rota)
{
    Navigator *nav = run.state().navigator();
    if (nav->depth() == 0)
        nav->setInitialRoute(u"/homepage"_s);
    for (RouteEntry *sayfa : nav->stack()) {
        if (sayfa->name() == rota)
            return qobject_cast<P *>(sayfa->holder());
    }
    nav->pushNamed(rota);
    return qobject_cast<P *>(nav->current()->holder());
}

/** What another account finds in any drill: no session, no question, no history, none of the previous account's cells. */
void drilBos(MgSaglayici *p)
{
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->oturumAktif());
    EXPECT_FALSE(p->yukleniyor());
    EXPECT_FALSE(p->soruVar());
    EXPECT_TRUE(p->ddCevapGecmisi().isEmpty());
    EXPECT_TRUE(p->cekirdek()->statlar().isEmpty()) << "the previous account's cells are forgotten";
}

/**
 * A drill's row: its answers go to module \a modul (\a kosul: see drilIstatistigi) and to the daily
 * activity "mg_" and the module, a guest's too; \a cevapla starts a session as the screen does and
 * answers right; \a secimler checks the drill's own choices of a new holder.
 */
Egzersiz drilSatiri(const char *ad, const QString &modul, const QString &kosul,
                    std::function<MgSaglayici *(ui_test::AppRun &)> tutucu,
                    std::function<void(ui_test::AppRun &, int)> cevapla,
                    std::function<void(ui_test::AppRun &)> secimler = {})
{
    return {ad,
            drilIstatistigi(modul, kosul),
            u"mg_"_s + modul,
            [cevapla](ui_test::AppRun &run) { cevapla(run, 2); },
            cevapla,
            [tutucu](ui_test::AppRun &run) { return tutucu(run)->soruSayisi(); },
            true,
            [tutucu, secimler](ui_test::AppRun &run) {
                drilBos(tutucu(run));
                if (secimler)
                    secimler(run);
            }};
}

template<typename P>
std::function<MgSaglayici *(ui_test::AppRun &)> uygulamaDrili()
{
    return [](ui_test::AppRun &run) -> MgSaglayici * { return run.state().get<P>(); };
}

template<typename P>
std::function<MgSaglayici *(ui_test::AppRun &)> sayfaDrili(const QString &rota)
{
    return [rota](ui_test::AppRun &run) -> MgSaglayici * { return sayfaTutucusu<P>(run, rota); };
}

// The auxiliary verbs: the group chooser, then the card of "sein".
void yardimciFiilCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<MiniGramerProvider>();
    await(p->oturumuBaslat({u"sein"_s}, u"prasent"_s, u"hilfsverben"_s));
    drilCevapla(p, n, [](MiniGramerProvider &d) { d.cevapVer(d.soruDogruIndex()); });
}

// Adjective endings: the wizard's choice of one type and one case.
void sifatCevapla(ui_test::AppRun &run, int n)
{
    using namespace mini_gramer_sifatlar;
    auto *p = run.state().get<MiniGramerSifatProvider>();
    await(p->oturumuBaslat());
    p->halKumesiGuncelle(halKumesi({halAdi(MiniGramerSifatHal::akkusativ)}));
    p->tipKumesiSec({tipAdi(MiniGramerSifatTipi::schwach)});
    drilCevapla(p, n, [](MiniGramerSifatProvider &d) { d.cevapVer(d.dogruIndex()); });
}

// Plurals: the A1 nouns, each plural typed.
void cogulCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<CogulProvider>();
    await(p->oturumuBaslat());
    drilCevapla(p, n, [](CogulProvider &d) { d.cevapVer(d.soru()->kelime.plural); });
}

// Verb conjugation: the separable verbs in the simple past, as the hub's tense and the class chooser give them.
void fiilCekimCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<FiilCekimProvider>();
    await(p->oturumuBaslat(fiil_ayrim::trennbar, u"prateritum"_s, u"A1"_s, 1000));
    drilCevapla(p, n, [](FiilCekimProvider &d) { d.cevapVer(d.dogruIndex()); });
}

// "sein" with an adjective: choice questions in the simple past, as the hub's quick start opens it.
void seinCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<CumleSeinProvider>();
    await(p->oturumuBaslat(u"secmeli"_s, u"prateritum"_s));
    drilCevapla(p, n, [](CumleSeinProvider &d) { d.cevapVer(d.dogruIndex()); });
}

// Comparison: the superlative (not the form a new holder starts on), each answer typed right.
void dereceCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<DereceProvider>();
    await(p->oturumuBaslat(u"A1"_s, DereceFormu::superlativ, 50));
    ASSERT_EQ(p->form(), DereceFormu::superlativ);
    drilCevapla(p, n, [](DereceProvider &d) { d.cevapVerYaz(d.soru()->beklenen); });
}

// Modal verbs: free practice over the three question types, the verb chooser's "können".
void modalCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<ModalProvider>();
    await(p->oturumuBaslat());
    p->fiilSec(u"können"_s);
    drilCevapla(p, n, [](ModalProvider &d) {
        const ModalSoru &soru = *d.mevcutSoru();
        switch (soru.tip) {
        case ModalSoruTipu::cekim: d.cevapVer(std::nullopt, soru.cekimDogruIndeks); break;
        case ModalSoruTipu::anlam: d.cevapVer(std::nullopt, soru.anlamDogruIndeks); break;
        case ModalSoruTipu::sira: d.cevapVer(soru.dogruDizilim, std::nullopt); break;
        }
    });
}

const QString kModalCekimRotasi = u"/lernpfad_miniGramer_9"_s;
const QString kPossesivRotasi = u"/lernpfad_miniGramer_11"_s;

// Modal verb forms: the holder of its page.
void modalCekimCevapla(ui_test::AppRun &run, int n)
{
    auto *p = sayfaTutucusu<ModalCekimProvider>(run, kModalCekimRotasi);
    ASSERT_NE(p, nullptr);
    await(p->oturumuBaslat());
    drilCevapla(p, n, [](ModalCekimProvider &d) { d.cevapVer(d.soruDogruIndex()); });
}

// Ein-words: the wizard's choice of "mein" in the dative.
void artikelKelimeCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<mini_gramer_10::ArtikelProvider>();
    await(p->oturumuBaslat());
    p->halKumesiGuncelle(mini_gramer_sifatlar::halKumesi({mini_gramer_sifatlar::halAdi(MiniGramerSifatHal::dativ)}));
    p->kelimeKumesiSec({artikel_cekim::kok(ArtikelKelime::mein)});
    drilCevapla(p, n, [](mini_gramer_10::ArtikelProvider &d) { d.cevapVer(d.dogruIndex()); });
}

// Possessives: the holder of its page.
void possesivCevapla(ui_test::AppRun &run, int n)
{
    auto *p = sayfaTutucusu<PossesivProvider>(run, kPossesivRotasi);
    ASSERT_NE(p, nullptr);
    await(p->oturumuBaslat());
    drilCevapla(p, n, [](PossesivProvider &d) { d.cevapVer(d.dogruIndex()); });
}

// The case drills: the nouns of the drill's level.
template<typename P>
void halCevapla(ui_test::AppRun &run, int n)
{
    auto *p = run.state().get<P>();
    await(p->oturumuBaslat());
    drilCevapla(p, n, [](P &d) { d.cevapVer(d.dogruIndex()); });
}

template<typename P>
Egzersiz halSatiri(const char *ad, HalTuru hal)
{
    return drilSatiri(ad, HalTanimi::of(hal).modul, {}, uygulamaDrili<P>(), &halCevapla<P>,
                      [](ui_test::AppRun &run) {
                          auto *p = run.state().get<P>();
                          EXPECT_TRUE(p->ddHavuz().isEmpty());
                          EXPECT_FALSE(p->soruKurulamadi());
                      });
}

// Listening and reading; the word games
//
// Listening and reading keep a finished quiz per text, not each answer: in their rows an "answer" is
// a text opened and its quiz answered right to the end. Their statistics are the finished quizzes,
// their day is the first opening of each text that day (every quiz answer also counts under
// "<kind>_quiz"), and their strip counts quiz answers, read here in quizzes of the open text's size.

/** \a n texts of a kind (`hoeren_basliklari` or `lesen_metinleri`) whose quiz has as many questions as the guest's text, that one first. */
QList<int> esitSorulu(const QString &tur, const QString &tablo, const QString &soruSayisi, int n)
{
    const QString misafirin = u"ic.hoeren_lesen_misafir_basligi('%1')"_s.arg(tur);
    const QString sql = u"select b.id from %1 b, (select %2 as k from %1 where id = %3) g "
                        "where (select %2 from %1 c where c.id = b.id) = g.k order by b.id = %3 desc, b.id limit %4"_s
                            .arg(tablo, soruSayisi, misafirin)
                            .arg(n);
    QList<int> out;
    for (const QStringList &satir : backend_test::adminRows(sql))
        out << satir.at(0).toInt();
    return out;
}

QList<int> dinlenecekler(int n)
{
    return esitSorulu(u"hoeren"_s, u"hoeren_basliklari"_s,
                      u"jsonb_array_length(quiz_lueckentext) + jsonb_array_length(quiz_rf) + jsonb_array_length(quiz_mc)"_s, n);
}

QList<int> okunacaklar(int n)
{
    return esitSorulu(u"lesen"_s, u"lesen_metinleri"_s, u"jsonb_array_length(quiz_ja_nein) + jsonb_array_length(quiz_mc)"_s, n);
}

/** Answers the quiz screen \a quiz over \a sorular right, one question after the other, to its end. */
template <class Quiz>
void quizCoz(Quiz &quiz, const QList<SecmeliSoru> &sorular)
{
    ASSERT_FALSE(sorular.isEmpty());
    for (const SecmeliSoru &s : sorular) {
        ASSERT_FALSE(quiz.bitti());
        quiz.cevapla(s.dogruDeger);
        ASSERT_TRUE(quiz.cevaplandi());
        ASSERT_TRUE(quiz.sonDogru()) << s.frage.toStdString();
        quiz.devam();
    }
    ASSERT_TRUE(quiz.bitti());
}

// Listening: each content opened from the library's list (a guest's with its access) and its quiz done.
void hoerenDinle(ui_test::AppRun &run, const QList<int> &basliklar)
{
    auto *p = run.state().get<HoerenCalismaProvider>();
    const IcerikErisim erisim = p->misafirMi() ? IcerikErisim::misafir : IcerikErisim::full;
    for (int id : basliklar) {
        ASSERT_TRUE(await(p->icerikAc(id, u"tr"_s, erisim))) << id << ' ' << p->icerikHata().value_or(QString()).toStdString();
        HoerenQuizController quiz;
        quizCoz(quiz, hoerenQuizSorulari(*p->icerik()));
    }
}

int hoerenQuizleri(ui_test::AppRun &run)
{
    auto *p = run.state().get<HoerenCalismaProvider>();
    const int soru = p->icerik() ? int(hoerenQuizSorulari(*p->icerik()).size()) : 1;
    return p->hariciSayac() / soru;
}

// Reading: each text opened from the library's list and its quiz done.
void lesenOku(ui_test::AppRun &run, const QList<int> &basliklar)
{
    auto *p = run.state().get<LesenCalismaProvider>();
    const IcerikErisim erisim = p->misafirMi() ? IcerikErisim::misafir : IcerikErisim::full;
    for (int id : basliklar) {
        ASSERT_TRUE(await(p->metinAc(id, erisim))) << id << ' ' << p->metinHata().value_or(QString()).toStdString();
        LesenQuizController quiz;
        quizCoz(quiz, LesenQuizOturumu::sorular(*p->metin()));
    }
}

int lesenQuizleri(ui_test::AppRun &run)
{
    auto *p = run.state().get<LesenCalismaProvider>();
    const int soru = p->metin() ? int(LesenQuizOturumu::sorular(*p->metin()).size()) : 1;
    return p->hariciSayac() / soru;
}

// The word games have no holder for the whole run: the set-up wizard makes one per game, which lives
// with the game's page. A game's row finds it on the route stack, as its screen has it; the strip
// counts the words solved. A game keeps one score row per finished game (a guest's too) and counts a
// finished game once in the day.

/** The game on the topmost page of the route stack that holds one of type \a Oyun; none without such a page. */
template <class Oyun>
Oyun *acikOyun(ui_test::AppRun &run)
{
    const QList<RouteEntry *> &yigin = run.state().navigator()->stack();
    for (auto it = yigin.crbegin(); it != yigin.crend(); ++it) {
        if (auto *oyun = qobject_cast<Oyun *>((*it)->arguments().value<QObject *>()))
            return oyun;
    }
    return nullptr;
}

template <class Oyun>
int oyunSayaci(ui_test::AppRun &run)
{
    Oyun *oyun = acikOyun<Oyun>(run);
    return oyun ? oyun->solvedCount() : 0;
}

/** The games menu opens the set-up at \a rota; its wizard takes the easy preset, A1 nouns, and starts a game on its page. */
template <class Ayar, class Oyun>
void oyunAc(ui_test::AppRun &run, const QString &rota, Oyun *&oyun)
{
    Navigator *nav = run.state().navigator();
    // The window of a run opens on a first page, from which the pages follow the account; this run has no window.
    if (nav->depth() == 0)
        ASSERT_TRUE(nav->setInitialRoute(u"/oyunlar"_s));
    ASSERT_TRUE(nav->pushNamed(rota));
    Ayar ayar;
    ayar.presetSec(u"easy"_s);
    ayar.seviyeSec(u"A1"_s);
    ayar.turSec(u"NOUN"_s);
    ayar._baslat();
    oyun = ayar.sonOyun();
    ASSERT_NE(oyun, nullptr);
    ASSERT_EQ(acikOyun<Oyun>(run), oyun) << "the game is on the page the wizard opened";
    // Where an earlier row opened the window, the game's screen starts the game itself.
    if (!run.window() || !waitUntil([&] { return oyun->playing(); }, 5000))
        await(oyun->oyunuBaslatAsync());
    ASSERT_TRUE(oyun->playing()) << oyun->errorText().toStdString();
}

/** The end-game confirmation: the game ends and its result and day are written. */
void oyunuBitir(KelimeOyunuTemeli &oyun)
{
    QSignalSpy kayit(&oyun, &KelimeOyunuTemeli::kayitTamamlandi);
    oyun._oyunuBitir();
    ASSERT_TRUE(!kayit.isEmpty() || kayit.wait(10000));
}

/** Word matching: \a n pairs matched right, the game ended when \a bitir. */
void eslestir(ui_test::AppRun &run, int n, bool bitir)
{
    KelimeEslestirmeProvider *oyun = nullptr;
    oyunAc<KelimeEslestirmeAyarController>(run, u"/kelime_eslestirme_oyunu"_s, oyun);
    if (!oyun || ::testing::Test::HasFatalFailure())
        return;
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(oyun->playing()) << i;
        const QList<KelimeCifti> ciftler = oyun->turCiftleri();
        const auto cift = std::find_if(ciftler.cbegin(), ciftler.cend(), [](const KelimeCifti &c) { return !c.eslesti; });
        ASSERT_NE(cift, ciftler.cend()) << i;
        oyun->almancaSec(cift->almanca);
        oyun->ceviriSec(cift->ceviri);
        ASSERT_EQ(oyun->lastResult(), MatchResult::correct) << i;
    }
    if (bitir)
        oyunuBitir(*oyun);
}

const QList<Egzersiz> &egzersizler()
{
    static const QList<Egzersiz> tablo{
        {"vocabulary",
         u"select coalesce(sum(soru_toplam), 0) from user_stat_kelime where user_id = '%1'"_s,
         // The vocabulary counts a day's answers by the word's type: every question here asks a noun.
         u"NOUN"_s,
         [](ui_test::AppRun &run) {
             kelime(run)->misafirOturumuBaslat();
             auto view = soruGorunumu(run);
             kelimeCevapla(*view, 2);
         },
         [](ui_test::AppRun &run, int n) {
             KelimeOgrenmeV2Provider *p = kelime(run);
             // A member's words come from the pool, never from the guest's source.
             EXPECT_NE(qobject_cast<HavuzKaynagi *>(p->kelimeKaynagi()), nullptr) << "the pool is the member's source";
             EXPECT_FALSE(p->misafirModu());
             // The screen opens again for the account: its wizard chooses afresh.
             p->updateSeciliKelimeTurleri({u"NOUN"_s});
             p->updateSeciliKelimeSeviyeleri({u"A1"_s});
             auto view = soruGorunumu(run);
             kelimeCevapla(*view, n);
         },
         [](ui_test::AppRun &run) { return run.state().get<KelimeOgrenmeV2Provider>()->oturumSoruSayisi(); },
         false,
         [](ui_test::AppRun &run) {
             KelimeOgrenmeV2Provider *v2 = run.state().get<KelimeOgrenmeV2Provider>();
             EXPECT_TRUE(v2->seciliKelimeSeviyeleri().isEmpty()) << "the wizard chooses afresh";
             EXPECT_TRUE(v2->seciliKelimeTurleri().isEmpty());
             EXPECT_EQ(v2->cevaplananSayisi(), 0);
             EXPECT_EQ(v2->ddSoruToplamKelimeSayisi(), 0);
             EXPECT_TRUE(v2->cevapGecmisi().isEmpty());
         }},
        {"word from meaning",
         u"select coalesce(sum(soru_toplam), 0) from user_stat_kelime_bulma where user_id = '%1'"_s,
         u"kelime_bulma"_s,
         [](ui_test::AppRun &run) {
             auto *p = run.state().get<AnlamdanKelimeProvider>();
             p->misafirOturumuBaslat();
             await(p->oturumuBaslat(true));
             anlamCevapla(*p, 2);
         },
         [](ui_test::AppRun &run, int n) {
             auto *p = run.state().get<AnlamdanKelimeProvider>();
             await(p->loadKelimeSayilari());
             p->turDegistir(u"NOUN"_s);
             p->seviyeDegistir(u"A1"_s);
             await(p->oturumuBaslat());
             anlamCevapla(*p, n);
         },
         [](ui_test::AppRun &run) { return run.state().get<AnlamdanKelimeProvider>()->oturumSoruSayisi(); },
         false,
         [](ui_test::AppRun &run) {
             auto *anlam = run.state().get<AnlamdanKelimeProvider>();
             EXPECT_TRUE(anlam->seciliTurler().isEmpty());
             EXPECT_TRUE(anlam->seciliSeviyeler().isEmpty());
             EXPECT_FALSE(anlam->oturumAktif());
             EXPECT_FALSE(anlam->mevcutSoru().has_value());
         }},
        {"articles",
         u"select coalesce(sum(soru_art_toplam), 0) from user_stat_kelime where user_id = '%1'"_s,
         u"artikel"_s,
         [](ui_test::AppRun &run) {
             run.state().get<artikel_calisma::ArtikelProvider>()->misafirOturumuBaslat();
             artikelCevapla(run, 2);
         },
         [](ui_test::AppRun &run, int n) {
             run.state().get<artikel_calisma::ArtikelProvider>()->updateSeciliSeviyeler({u"A1"_s});
             artikelCevapla(run, n);
         },
         [](ui_test::AppRun &run) { return run.state().get<artikel_calisma::ArtikelProvider>()->oturumSoruSayisi(); },
         false,
         [](ui_test::AppRun &run) {
             auto *artikel = run.state().get<artikel_calisma::ArtikelProvider>();
             EXPECT_TRUE(artikel->seciliSeviyeler().isEmpty());
             EXPECT_EQ(artikel->calismaModu(), CalismaModu::serbest);
             EXPECT_TRUE(artikel->cevapGecmisi().isEmpty());
         }},
        // The sentence exercises and recognition drills.
        {"sentence building",
         u"select coalesce(sum(soru_toplam), 0) from user_stat_cumle where user_id = '%1'"_s,
         u"cumle"_s,
         [](ui_test::AppRun &run) { cumleCevapla(run, 2, true); },
         [](ui_test::AppRun &run, int n) { cumleCevapla(run, n, false); },
         [](ui_test::AppRun &run) { return run.state().get<CumleOlusturmaProvider>()->cevaplanan(); },
         false,
         [](ui_test::AppRun &run) {
             auto *cumle = run.state().get<CumleOlusturmaProvider>();
             EXPECT_TRUE(cumle->seciliSeviyeler().isEmpty()) << "the wizard chooses afresh";
             EXPECT_FALSE(cumle->zorluk().has_value());
             EXPECT_FALSE(cumle->oturumAktif());
             EXPECT_FALSE(cumle->misafir());
             EXPECT_TRUE(cumle->sonCevaplar().isEmpty());
             EXPECT_TRUE(cumle->sonCidler().isEmpty());
         }},
        // The two recognition exercises have no guest mode: a guest's answers are counted under its
        // user like a member's (its daily activity is not: that is a member's).
        {"tense recognition",
         u"select coalesce(sum(soru_toplam), 0) from user_stat_tempus where user_id = '%1'"_s,
         u"TEMPUS"_s,
         [](ui_test::AppRun &run) { tempusCevapla(run, 2); },
         [](ui_test::AppRun &run, int n) { tempusCevapla(run, n); },
         [](ui_test::AppRun &run) { return run.state().get<TempusBelirlemeProvider>()->cevaplanan(); },
         true,
         [](ui_test::AppRun &run) {
             auto *tempus = run.state().get<TempusBelirlemeProvider>();
             EXPECT_FALSE(tempus->oturumAktif());
             EXPECT_TRUE(tempus->sesEfekti()) << "the previous account's switch is not B's";
             EXPECT_TRUE(tempus->cevapGecmisi().isEmpty());
             EXPECT_TRUE(tempus->sonCidler().isEmpty());
             EXPECT_EQ(tempus->toplamSoru(), 0);
             EXPECT_EQ(tempus->seciliPreset(), TempusPreset::baslangic);
         }},
        {"sentence elements",
         u"select coalesce(sum(soru_toplam), 0) from user_stat_satzglied where user_id = '%1'"_s,
         u"SATZGLIED"_s,
         [](ui_test::AppRun &run) { satzgliedCevapla(run, 2); },
         [](ui_test::AppRun &run, int n) { satzgliedCevapla(run, n); },
         [](ui_test::AppRun &run) { return run.state().get<CumleOgesiBelirlemeProvider>()->cevaplanan(); },
         true,
         [](ui_test::AppRun &run) {
             auto *satzglied = run.state().get<CumleOgesiBelirlemeProvider>();
             EXPECT_FALSE(satzglied->oturumAktif());
             EXPECT_TRUE(satzglied->sesEfekti()) << "the previous account's switch is not B's";
             EXPECT_TRUE(satzglied->cevapGecmisi().isEmpty());
             EXPECT_TRUE(satzglied->sonCidler().isEmpty());
             EXPECT_EQ(satzglied->toplamSoru(), 0);
             EXPECT_EQ(satzglied->seciliRoller(), (QStringList{u"sb"_s, u"fi"_s}));
         }},
        // The number drill: its level 1 asks cardinal numbers, counted for the day under "sayi_cardinal".
        {"number drill",
         u"select coalesce(sum(soru_toplam), 0) from user_stat_sayi where user_id = '%1'"_s,
         u"sayi_cardinal"_s,
         [](ui_test::AppRun &run) { sayiCevapla(run, 2); },
         [](ui_test::AppRun &run, int n) { sayiCevapla(run, n); },
         [](ui_test::AppRun &run) { return sayiSayaci(run); },
         false,
         [](ui_test::AppRun &run) {
             // The page opens again for B: its set-up from the start, B's (empty) statistics.
             RouteEntry *sayfa = acikSayfa(run, SayiV2EkraniController::kRota);
             ASSERT_NE(sayfa, nullptr);
             SayiV2EkraniController *ctl = sayiKontrolu(run, sayfa);
             ASSERT_NE(ctl, nullptr);
             EXPECT_FALSE(ctl->oturumAktif());
             EXPECT_TRUE(ctl->secili().isEmpty());
             EXPECT_TRUE(ctl->gecmis().isEmpty());
             EXPECT_TRUE(waitUntil([&] { return ctl->istatistikler().isEmpty(); }));
         }},
        // Conjugation: its answers go to the words' statistics, which the vocabulary fills too; the
        // level A2 tells its words from the vocabulary's A1 nouns. Each answer counts for the day
        // under its word's type.
        {"conjugation",
         uR"(select coalesce(sum(s.soru_toplam), 0) from user_stat_kelime s join "AlmancaKelimelerTablo" k on k.id = s.kelime_id
             where s.user_id = '%1' and k."Duzey" = 'A2')"_s,
         u"VERB,NOUN"_s,
         [](ui_test::AppRun &run) { konjugasyonCevapla(run, 2); },
         [](ui_test::AppRun &run, int n) { konjugasyonCevapla(run, n); },
         [](ui_test::AppRun &run) {
             // An account change closes the drill's page or opens it anew: no page, no answers.
             KonjugasyonProvider *p = konjugasyon(run);
             return p ? p->soruldu() : 0;
         },
         false,
         [](ui_test::AppRun &run) {
             if (KonjugasyonProvider *p = konjugasyon(run)) {
                 EXPECT_EQ(p->durum(), KonjugasyonDurum::secim);
                 EXPECT_EQ(p->seviye(), u"A1"_s);
             }
         }},
        // Word writing stores a game's result, not each answer: the words solved are summed over its
        // games, and each game counts once for the day. A guest's games are stored too.
        {"word writing",
         u"select coalesce(sum(cozulen_adet), 0) from user_score_yazma where user_id = '%1'"_s,
         u"kelime_yazma"_s,
         [](ui_test::AppRun &run) { yazmaCevapla(run, 2); },
         [](ui_test::AppRun &run, int n) { yazmaCevapla(run, n); },
         [](ui_test::AppRun &run) {
             KelimeYazmaAyarController *ayar = acikSayfa(run, u"/kelime_yazma_oyunu"_s) ? yazmaAyari(run) : nullptr;
             return ayar && ayar->sonOyun() ? ayar->sonOyun()->solvedCount() : 0;
         },
         true,
         [](ui_test::AppRun &run) {
             // The wizard opens anew (or not at all): no game of the previous account is left.
             if (KelimeYazmaAyarController *ayar = acikSayfa(run, u"/kelime_yazma_oyunu"_s) ? yazmaAyari(run) : nullptr) {
                 EXPECT_EQ(ayar->sonOyun(), nullptr);
                 EXPECT_TRUE(ayar->seviye().isEmpty());
             }
         },
         [](int) { return 1; }},
        drilSatiri("auxiliary verb drill", u"fiil"_s, kYardimciFiiller, uygulamaDrili<MiniGramerProvider>(),
                   &yardimciFiilCevapla,
                   [](ui_test::AppRun &run) {
                       auto *p = run.state().get<MiniGramerProvider>();
                       EXPECT_EQ(p->zaman(), u"tumu"_s);
                       EXPECT_EQ(p->grup(), u"tumu"_s);
                       EXPECT_FALSE(p->aktifFiil().has_value());
                       EXPECT_TRUE(p->havuz() == mini_gramer_fiiller::tumu());
                   }),
        drilSatiri("adjective endings drill", u"sifat"_s, {}, uygulamaDrili<MiniGramerSifatProvider>(), &sifatCevapla,
                   [](ui_test::AppRun &run) {
                       auto *p = run.state().get<MiniGramerSifatProvider>();
                       EXPECT_FALSE(p->aktifTip().has_value()) << "the wizard is due";
                       EXPECT_FALSE(p->halKumesi().has_value());
                       EXPECT_TRUE(p->ddIzinliTipler() == mini_gramer_sifatlar::tumTipler());
                   }),
        drilSatiri("plural drill", u"cogul"_s, {}, uygulamaDrili<CogulProvider>(), &cogulCevapla,
                   [](ui_test::AppRun &run) {
                       auto *p = run.state().get<CogulProvider>();
                       EXPECT_TRUE(p->ddIzinliKelimeler().isEmpty());
                       EXPECT_FALSE(p->hedefDuzenler().has_value());
                   }),
        drilSatiri("verb conjugation drill", u"fiilcek"_s, {}, uygulamaDrili<FiilCekimProvider>(), &fiilCekimCevapla,
                   [](ui_test::AppRun &run) {
                       auto *p = run.state().get<FiilCekimProvider>();
                       EXPECT_EQ(p->zaman(), u"prasent"_s);
                       EXPECT_EQ(p->ayrim(), fiil_ayrim::karisik);
                       EXPECT_FALSE(p->aktifFiil().has_value());
                       EXPECT_TRUE(p->ddIzinliFiiller().isEmpty());
                   }),
        drilSatiri("sein sentence drill", u"seinsifat"_s, {}, uygulamaDrili<CumleSeinProvider>(), &seinCevapla,
                   [](ui_test::AppRun &run) {
                       auto *p = run.state().get<CumleSeinProvider>();
                       EXPECT_EQ(p->zaman(), u"prasent"_s);
                       EXPECT_EQ(p->soruTipi(), u"karisik"_s);
                       EXPECT_TRUE(p->ddKombinasyonlar().isEmpty());
                   }),
        drilSatiri("comparison drill", u"derece"_s, {}, uygulamaDrili<DereceProvider>(), &dereceCevapla,
                   [](ui_test::AppRun &run) {
                       auto *p = run.state().get<DereceProvider>();
                       EXPECT_EQ(p->form(), DereceFormu::komparativ) << "A's superlative is not B's";
                       EXPECT_TRUE(p->ddHavuz().isEmpty());
                   }),
        drilSatiri("modal verb drill", u"modal"_s, {}, uygulamaDrili<ModalProvider>(), &modalCevapla,
                   [](ui_test::AppRun &run) {
                       auto *p = run.state().get<ModalProvider>();
                       EXPECT_TRUE(p->seciliMastar().isEmpty()) << "the verb chooser is due";
                       EXPECT_EQ(p->ddTipler().size(), 3);
                       EXPECT_TRUE(p->ddIzinliFiiller().isEmpty());
                   }),
        // Its holder lives with its page, which the account change makes again: the row drives the open page's.
        drilSatiri("modal verb forms drill", u"fiil"_s, u"not "_s + kYardimciFiiller,
                   sayfaDrili<ModalCekimProvider>(kModalCekimRotasi), &modalCekimCevapla),
        drilSatiri("ein-words drill", u"artikel"_s, {}, uygulamaDrili<mini_gramer_10::ArtikelProvider>(),
                   &artikelKelimeCevapla,
                   [](ui_test::AppRun &run) {
                       auto *p = run.state().get<mini_gramer_10::ArtikelProvider>();
                       EXPECT_FALSE(p->aktifKelime().has_value()) << "the wizard is due";
                       EXPECT_TRUE(p->seciliKelimeler() == artikel_cekim::tumKelimeler());
                       EXPECT_FALSE(p->seciliHaller().has_value());
                   }),
        // Its holder lives with its page too.
        drilSatiri("possessives drill", u"possesiv"_s, {}, sayfaDrili<PossesivProvider>(kPossesivRotasi),
                   &possesivCevapla),
        halSatiri<AkkusativProvider>("accusative drill", HalTuru::akkusativ),
        halSatiri<DativProvider>("dative drill", HalTuru::dativ),
        halSatiri<GenitivProvider>("genitive drill", HalTuru::genitiv),
        {"listening",
         // A finished quiz per content (see above); a guest's quizzes are not kept.
         u"select count(*) from user_hoeren_quiz where user_id = '%1'"_s,
         u"hoeren"_s,
         [](ui_test::AppRun &run) {
             const QList<int> misafirin = dinlenecekler(1);
             hoerenDinle(run, {misafirin.first(), misafirin.first()});
         },
         [](ui_test::AppRun &run, int n) { hoerenDinle(run, dinlenecekler(n)); },
         hoerenQuizleri,
         false,
         [](ui_test::AppRun &run) {
             auto *hoeren = run.state().get<HoerenCalismaProvider>();
             EXPECT_EQ(hoeren->hariciSayac(), 0);
             EXPECT_FALSE(hoeren->icerik().has_value()) << "the previous account's content is closed";
             EXPECT_FALSE(hoeren->sonIcerikId().has_value()) << "B has listened to nothing yet";
             EXPECT_FALSE(hoeren->sonIcerikBaslik().has_value());
             EXPECT_FALSE(hoeren->hariciOturumAktif());
             EXPECT_FALSE(hoeren->lpfOturumAktif());
         }},
        {"reading",
         // A finished quiz per text (see above); a guest's quizzes are not kept.
         u"select count(*) from user_lesen_quiz where user_id = '%1'"_s,
         u"lesen"_s,
         [](ui_test::AppRun &run) {
             const QList<int> misafirin = okunacaklar(1);
             lesenOku(run, {misafirin.first(), misafirin.first()});
         },
         [](ui_test::AppRun &run, int n) { lesenOku(run, okunacaklar(n)); },
         lesenQuizleri,
         false,
         [](ui_test::AppRun &run) {
             auto *lesen = run.state().get<LesenCalismaProvider>();
             EXPECT_EQ(lesen->hariciSayac(), 0);
             EXPECT_FALSE(lesen->metin().has_value()) << "the previous account's text is closed";
             EXPECT_FALSE(lesen->ceviri().has_value());
             EXPECT_FALSE(lesen->sonMetinId().has_value()) << "B has read nothing yet";
             EXPECT_FALSE(lesen->sonMetinBaslik().has_value());
             EXPECT_FALSE(lesen->hariciOturumAktif());
             EXPECT_FALSE(lesen->lpfOturumAktif());
         }},
        {"word matching",
         // The words solved in finished games; the day counts each finished game once.
         u"select coalesce(sum(cozulen_adet), 0) from user_score_eslestirme where user_id = '%1'"_s,
         u"kelime_eslestirme"_s,
         // The guest's game is still running at the sign-up: it closes with its page and keeps nothing.
         [](ui_test::AppRun &run) { eslestir(run, 2, false); },
         [](ui_test::AppRun &run, int n) { eslestir(run, n, true); },
         oyunSayaci<KelimeEslestirmeProvider>,
         // A guest's finished games are kept (and become the account's); this one is never finished.
         true,
         // Every game is made new by its wizard: nothing of the previous account's is open any more.
         [](ui_test::AppRun &run) { EXPECT_EQ(acikOyun<KelimeEslestirmeProvider>(run), nullptr); },
         [](int) { return 1; }},
    };
    return tablo;
}

class HesapDegisimiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        run = std::make_unique<ui_test::AppRun>(profile.path());
    }
    void TearDown() override
    {
        {
            ui_test::WritesSettled settled;
        }
        run.reset();
    }

    /** The guest signs up with an e-mail and a password, as the sign-up tab does. */
    void uyeOl()
    {
        const AuthResult sonuc = await(
            AuthRepository(&run->client()).convertWithEmail(backend_test::uniqueEmail(u"donusum"_s), ui_test::kPassword, u"Deniz"_s));
        ASSERT_TRUE(sonuc.isSuccess) << sonuc.rawMessage.value_or(QString()).toStdString();
        ASSERT_FALSE(run->client().auth()->currentUser()->isAnonymous);
    }
    void girisYap(const QString &email)
    {
        if (run->client().auth()->currentUser())
            await(run->client().auth()->signOut());
        ASSERT_TRUE(await(run->client().auth()->signInWithPassword(email, ui_test::kPassword)).user.has_value());
    }

    QTemporaryDir profile;
    std::unique_ptr<ui_test::AppRun> run;
};

/** A holder that counts the account changes it is told of. */
struct Sayac : HesabaBagli
{
    explicit Sayac(BackendClient *client)
        : HesabaBagli(client)
    {
    }
    void hesapDegisti() override { ++kez; }
    int kez = 0;
};

} // namespace

TEST_F(HesapDegisimiTest, EveryChangeOfAccountIsToldOnceAndARenewalIsNot)
{
    const QString baska = ui_test::makeAccount(u"degisim-baska"_s);
    const QString misafir = ui_test::signInAsGuest(*run);
    Sayac sayac(&run->client());
    QSignalSpy degisti(HesapDegisimi::of(&run->client()), &HesapDegisimi::degisti);

    await(run->client().auth()->refreshSession());
    EXPECT_EQ(sayac.kez, 0) << "a renewed token is the same account";
    uyeOl();
    EXPECT_EQ(run->client().auth()->currentUser()->id, misafir);
    EXPECT_EQ(sayac.kez, 1) << "a guest who signs up keeps its id and is still another account";
    await(run->client().auth()->signOut());
    EXPECT_EQ(sayac.kez, 2);
    {
        Sayac gecici(&run->client());
        girisYap(baska);
        EXPECT_EQ(gecici.kez, 1);
    }
    EXPECT_EQ(sayac.kez, 3);
    ui_test::signInAsGuest(*run);
    EXPECT_EQ(sayac.kez, 4) << "a holder gone is not told any more, the others are";
    EXPECT_EQ(degisti.count(), 4);
}

TEST_F(HesapDegisimiTest, AGuestWhoSignsUpIsRecordedFromTheNextAnswerInTheWordExercisesAndADrill)
{
    for (const Egzersiz &e : egzersizler()) {
        SCOPED_TRACE(e.ad);
        // A run of its own for each exercise (the one before has gone first: it takes the process's services with it).
        run.reset();
        run = std::make_unique<ui_test::AppRun>(profile.path());
        const QString id = ui_test::signInAsGuest(*run);
        e.misafirCevaplar(*run);
        if (!e.misafirKaydeder)
            EXPECT_EQ(satirlar(e, id).istatistik, 0) << "a guest keeps no statistics";
        // What the guest left (its writes run in the background) before the account answers.
        QTest::qWait(300);
        const Satirlar once = satirlar(e, id);

        ASSERT_EQ(e.oturumSayaci(*run), 2);
        uyeOl();
        EXPECT_EQ(e.oturumSayaci(*run), 0) << "the guest's session ends with the sign-up";
        e.uyeCevaplar(*run, 3);
        EXPECT_TRUE(waitUntil([&] { return satirlar(e, id).istatistik == once.istatistik + 3; }, 10000))
            << "statistics after sign-up: " << satirlar(e, id).istatistik << " after " << once.istatistik;
        const int gunlukArtisi = e.gunlukArtisi ? e.gunlukArtisi(3) : 3;
        EXPECT_TRUE(waitUntil([&] { return satirlar(e, id).gunluk == once.gunluk + gunlukArtisi; }, 10000))
            << "daily activity after sign-up: " << satirlar(e, id).gunluk << " after " << once.gunluk;
        {
            ui_test::WritesSettled settled;
        }
    }
}

TEST_F(HesapDegisimiTest, AnotherAccountFindsItsOwnDefaultChoicesAndCounters)
{
    const QString a = ui_test::makeAccount(u"degisim-a"_s);
    const QString b = ui_test::makeAccount(u"degisim-b"_s);
    girisYap(a);
    for (const Egzersiz &e : egzersizler())
        e.uyeCevaplar(*run, 2);
    for (const Egzersiz &e : egzersizler()) {
        SCOPED_TRACE(e.ad);
        ASSERT_EQ(e.oturumSayaci(*run), 2);
    }

    girisYap(b);
    for (const Egzersiz &e : egzersizler()) {
        SCOPED_TRACE(e.ad);
        EXPECT_EQ(e.oturumSayaci(*run), 0) << "B's session counter starts at zero";
        if (e.varsayilanlar)
            e.varsayilanlar(*run);
    }

    // B's answers are B's, and A's statistics stay A's.
    const QString bId = run->client().auth()->currentUser()->id;
    for (const Egzersiz &e : egzersizler()) {
        SCOPED_TRACE(e.ad);
        e.uyeCevaplar(*run, 1);
        EXPECT_TRUE(waitUntil([&] { return satirlar(e, bId).istatistik == 1; }, 10000));
    }
}

TEST_F(HesapDegisimiTest, AnExercisePageOpensAgainForTheNewAccountAndTheLibraryStaysAndFollowsIt)
{
    ui_test::signInAsGuest(*run);
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    Navigator *nav = run->state().navigator();

    // The listening library of a guest: its banner, no statistics button.
    nav->pushNamed(u"/hoeren_calisma"_s);
    ASSERT_TRUE(run->waitForPage(u"calismaKutuphaneScreen"_s));
    ASSERT_NE(run->waitForItem(u"kutuphaneMisafirBanner"_s), nullptr);
    RouteEntry *kutuphane = nav->current();
    uyeOl();
    EXPECT_EQ(nav->current(), kutuphane) << "the library stays open";
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *banner = run->item(u"kutuphaneMisafirBanner"_s);
        QQuickItem *istatistik = run->item(u"kutuphaneIstatistik"_s);
        return banner && !banner->isVisible() && istatistik && istatistik->isVisible();
    })) << "the member's library shows no guest banner and its statistics button";
    EXPECT_NE(run->waitForItem(u"kategoriKarti_0"_s, 10000), nullptr) << "its library is loaded again";

    // The vocabulary open in guest mode: another account opens it again, as a member's.
    ui_test::signInAsGuest(*run);
    nav->pushNamed(u"/cumlede_kelime_calisma"_s);
    ASSERT_TRUE(run->waitForPage(u"kelimeOgrenmeV2Screen"_s));
    RouteEntry *egzersiz = nav->current();
    const int derinlik = nav->depth();
    kelime(*run)->misafirOturumuBaslat();
    ASSERT_TRUE(kelime(*run)->misafirModu());
    uyeOl();
    EXPECT_NE(nav->current(), egzersiz) << "the exercise page is made again";
    EXPECT_EQ(nav->depth(), derinlik);
    EXPECT_EQ(nav->current()->name(), u"/cumlede_kelime_calisma"_s);
    EXPECT_TRUE(run->waitForPage(u"kelimeOgrenmeV2Screen"_s));
    EXPECT_FALSE(kelime(*run)->misafirModu());
    EXPECT_EQ(qobject_cast<HavuzKaynagi *>(kelime(*run)->kelimeKaynagi()) != nullptr, true)
        << "the words come from the pool again";
}

TEST_F(HesapDegisimiTest, EveryPageOfAnAccountsWorkOpensAgainForTheNextAccount)
{
    // Two accounts take turns (a guest per page would meet the limit of guest sign-ins); the sign-up of
    // a guest is the same change to the navigator, tried on the vocabulary above.
    const QString hesaplar[] = {ui_test::makeAccount(u"sayfa-a"_s), ui_test::makeAccount(u"sayfa-b"_s)};
    testing_support::LogCapture log;
    girisYap(hesaplar[0]);
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    Navigator *nav = run->state().navigator();
    const RouteTable &rotalar = run->state().routes();
    int acilan = 0;
    for (const QString &rota : rotalar.names()) {
        if (rotalar.hesapDegisinceKalir(rota) || rota.startsWith(u"/admin"_s))
            continue;
        SCOPED_TRACE(rota.toStdString());
        ASSERT_EQ(nav->depth(), 1);
        ASSERT_TRUE(nav->pushNamed(rota));
        RouteEntry *sayfa = nav->current();
        QTest::qWait(300);
        ++acilan;
        const AuthResponse giris =
            await(run->client().auth()->signInWithPassword(hesaplar[acilan % 2], ui_test::kPassword));
        ASSERT_TRUE(giris.user.has_value());
        ASSERT_EQ(nav->depth(), 2);
        EXPECT_NE(nav->current(), sayfa) << "the page is made again for the next account";
        EXPECT_EQ(nav->current()->name(), rota);
        QTest::qWait(300);
        nav->pop();
        ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    }
    EXPECT_GE(acilan, 20);
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST_F(HesapDegisimiTest, ADailyTourVisitReportsNothingToTheNextAccount)
{
    // A tour visit's page closes after the change: what it still reports would land in the new account's tour.
    struct Tur : GunlukTurKaydi
    {
        void cevapYaz(const QString &, int sayi) override { yazilan << sayi; }
        bool adimTamamlandi(const QString &) override { return tamam = true; }
        QCoro::Task<void> kaydet() override
        {
            ++kayit;
            co_return;
        }
        QList<int> yazilan;
        bool tamam = false;
        int kayit = 0;
    } tur;
    ui_test::signInAsGuest(*run);
    GunlukTurRaporu rapor(&tur, u"/artikel_calisma"_s, GunlukCalismaArgs{});
    rapor.cevapYaz();
    ASSERT_EQ(tur.yazilan.size(), 1);

    uyeOl();
    rapor.cevapSayildi();
    await(rapor.ayrilirken());
    EXPECT_EQ(tur.yazilan.size(), 1);
    EXPECT_FALSE(tur.tamam);
    EXPECT_EQ(tur.kayit, 0);
}

namespace {

/** What the app meets once the backend has ended a session. */
enum class Ardindan
{
    /** A guest session opens and the guest's home loads. */
    misafirEvi,
    /** A guest session opens, but what the guest's home reads of the user table fails (the role). */
    misafirOkuyamaz,
    /** No guest session can be opened: the welcome screen offers the way on. */
    misafirYok,
};

/** How the backend ends a session while the app runs. */
struct OturumSonu
{
    const char *ad;
    /** Ends the session of \a email on the backend, then lets the app find out as it would. */
    std::function<void(ui_test::AppRun &, const QString &email)> bitir;
    /** The session is a guest's (a member's otherwise; a member is an administrator). */
    bool misafir = false;
    Ardindan ardindan = Ardindan::misafirEvi;
};

// Signed out everywhere from another device: the app's next request is refused.
void baskaCihazdanCikis(ui_test::AppRun &run, const QString &email)
{
    auto baska = backend_test::localClient();
    await(baska->initialize());
    ASSERT_TRUE(await(baska->auth()->signInWithPassword(email, ui_test::kPassword)).user.has_value());
    await(baska->auth()->signOut(SignOutScope::Global));
    EXPECT_THROW(await(run.client().from(u"kullanicilar"_s).select().execute()), BackendError);
}

const QList<OturumSonu> &oturumSonlari()
{
    static const QList<OturumSonu> tablo{
        {"signed out elsewhere", baskaCihazdanCikis},
        // The refresh token was used by someone else: the app's own renewal is refused.
        {"refresh token used twice",
         [](ui_test::AppRun &run, const QString &) {
             const QString id = run.client().auth()->currentUser()->id;
             backend_test::adminExec(u"update auth.refresh_tokens set revoked = true, revoked_at = now() - interval '1 day' "
                                     "where session_id in (select id from auth.sessions where user_id = '%1')"_s.arg(id));
             EXPECT_THROW(await(run.client().auth()->refreshSession()), BackendError);
         }},
        // A guest's session, all of its sessions removed on the backend: its next request is refused.
        {"a guest's session removed",
         [](ui_test::AppRun &run, const QString &) {
             backend_test::adminExec(u"delete from auth.sessions where user_id = '%1'"_s.arg(run.client().auth()->currentUser()->id));
             EXPECT_THROW(await(run.client().from(u"kullanicilar"_s).select().execute()), BackendError);
         },
         true},
        {"signed out elsewhere, the guest's role cannot be read", baskaCihazdanCikis, false, Ardindan::misafirOkuyamaz},
        {"signed out elsewhere, no guest session can be opened", baskaCihazdanCikis, false, Ardindan::misafirYok},
    };
    return tablo;
}

/** The name the backend counts this app's requests under (its limits per client): found from a failed sign-in. */
QString istemciKimligi(ui_test::AppRun &run)
{
    const QString adres = backend_test::uniqueEmail(u"istemci"_s).toLower();
    try {
        await(run.client().auth()->signInWithPassword(adres, u"yanlis-parola-1"_s));
    } catch (const std::exception &) {
    }
    return backend_test::adminValue(u"select client from auth.failed_sign_ins where email = '%1'"_s.arg(adres));
}

/**
 * Makes what \a ardindan names happen to this app's client alone (other test programs share the
 * backend): its reads of the user table fail, or its guest sign-ins are used up for the hour.
 * Undone when it goes.
 */
class IstemciEngeli
{
public:
    IstemciEngeli(Ardindan ardindan, const QString &istemci)
        : m_ardindan(ardindan)
        , m_istemci(istemci)
    {
        if (m_ardindan == Ardindan::misafirOkuyamaz) {
            // The guest this client signs in gets a user row, and the client's reads of that table
            // fail (a row-less read would check no condition).
            backend_test::adminExec(u"create or replace function ic.hesap_testi_misafir_satiri() returns trigger "
                                    "language plpgsql security definer set search_path = pg_catalog as $$ begin "
                                    "if new.is_anonymous and current_setting('request.client', true) = '%1' then "
                                    "insert into public.kullanicilar (id) values (new.id); end if; return null; end $$; "
                                    "create trigger hesap_testi_misafir_satiri after insert on auth.users "
                                    "for each row execute function ic.hesap_testi_misafir_satiri()"_s
                                        .arg(m_istemci));
            backend_test::adminExec(u"create policy hesap_testi_okuma_engeli on public.kullanicilar as restrictive "
                                    "for select to authenticated using "
                                    "(id is null or (1 / (case when current_setting('request.client', true) = '%1' then 0 else 1 end)) = 1)"_s
                                        .arg(m_istemci));
        } else if (m_ardindan == Ardindan::misafirYok) {
            backend_test::adminExec(u"insert into auth.rate_events (kind, key) select 'anonymous', '%1' "
                                    "from generate_series(1, (select anonymous_sign_ins_per_client_per_hour from auth.settings))"_s
                                        .arg(m_istemci));
        }
    }
    ~IstemciEngeli()
    {
        if (m_ardindan == Ardindan::misafirOkuyamaz) {
            backend_test::adminExec(u"drop policy if exists hesap_testi_okuma_engeli on public.kullanicilar; "
                                    "drop trigger if exists hesap_testi_misafir_satiri on auth.users; "
                                    "drop function if exists ic.hesap_testi_misafir_satiri()"_s);
        }
        else if (m_ardindan == Ardindan::misafirYok)
            backend_test::adminExec(u"delete from auth.rate_events where key = '%1'"_s.arg(m_istemci));
    }
    IstemciEngeli(const IstemciEngeli &) = delete;
    IstemciEngeli &operator=(const IstemciEngeli &) = delete;

private:
    Ardindan m_ardindan;
    QString m_istemci;
};

} // namespace

TEST_F(HesapDegisimiTest, ASessionTheBackendEndsIsToldOnceAndTheAppGoesOnAsAGuestFromHome)
{
    for (const OturumSonu &sonu : oturumSonlari()) {
        SCOPED_TRACE(sonu.ad);
        // Each ending on a computer of its own, whose welcome sheet the learner has not seen yet.
        run.reset();
        QTemporaryDir cihaz;
        run = std::make_unique<ui_test::AppRun>(cihaz.path(), false, /*welcomeSheet=*/true);
        const QString istemci = sonu.ardindan == Ardindan::misafirEvi ? QString() : istemciKimligi(*run);
        ASSERT_EQ(istemci.isEmpty(), sonu.ardindan == Ardindan::misafirEvi);
        QString email;
        if (sonu.misafir) {
            ui_test::signInAsGuest(*run);
        } else {
            email = ui_test::makeAccount(u"oturum-sonu"_s);
            girisYap(email);
        }
        const QString uye = run->client().auth()->currentUser()->id;
        EntitlementProvider *rol = run->state().entitlementProvider();
        if (!sonu.misafir)
            backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(uye));
        run->openOn(u"/homepage"_s);
        ASSERT_TRUE(run->waitForPage(u"homepage"_s));
        // "Hoş Geldin!": "Bir daha gösterme" ticked, then "Anladım".
        ASSERT_NE(run->waitForItem(u"welcomeDialogSheet"_s), nullptr);
        QTest::qWait(400);
        run->click(run->waitForItem(u"welcomeDialogDontShowRow"_s));
        run->click(run->waitForItem(u"welcomeDialogGotIt"_s));
        ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() == 0; }));
        if (!sonu.misafir) {
            ASSERT_TRUE(waitUntil([&] { return !rol->isLoading() && rol->isAdmin(); })) << "the member's role";
            backend_test::adminExec(u"update kullanicilar set full_name = 'Ayla Sonbahar' where id = '%1'"_s.arg(uye));
            await(run->state().get<ProfileProvider>()->loadProfile());
            QQuickItem *ad = run->waitForItem(u"heroName"_s);
            ASSERT_NE(ad, nullptr);
            ASSERT_TRUE(waitUntil([&] { return ad->property("text").toString() == u"Ayla Sonbahar"_s; }));
        }

        // Article practice is open when the backend ends the session.
        Navigator *nav = run->state().navigator();
        nav->pushNamed(u"/artikel_calisma"_s);
        ASSERT_TRUE(run->waitForPage(u"artikelCalismaScreen"_s));
        QStringList acilanlar;
        QObject::connect(nav, &Navigator::entryPushed, nav, [&](RouteEntry *e) { acilanlar << e->name(); });
        // A member is asked to sign in again, also when no guest follows; a guest is told it goes on as a new guest.
        const QString mesaj = sonu.misafir ? ui_test::texts(*run).guestSessionEnded() : ui_test::texts(*run).sessionEnded();
        QSet<int> gosterilen;
        Messenger *messenger = run->state().messenger();
        QObject::connect(messenger, &Messenger::changed, messenger, [&] {
            if (messenger->isVisible() && messenger->text() == mesaj)
                gosterilen.insert(messenger->serial());
        });
        testing_support::LogCapture log;
        const IstemciEngeli engel(sonu.ardindan, istemci);

        sonu.bitir(*run, email);

        if (sonu.ardindan == Ardindan::misafirYok) {
            // No one is signed in: the welcome screen, where Continue tries again.
            ASSERT_TRUE(waitUntil([&] { return nav->routeNames() == QStringList{u"/"_s}; }, 10000))
                << nav->routeNames().join(u' ').toStdString();
            EXPECT_TRUE(run->waitForPage(u"welcomeScreen"_s));
            EXPECT_FALSE(run->client().auth()->currentUser().has_value());
            EXPECT_TRUE(log.contains(u"ensureGuestSession BAŞARISIZ"_s)) << "the guest sign-in was refused";
        } else {
            // The learner is told, and goes on as a new guest on a home made for the guest.
            ASSERT_TRUE(waitUntil([&] {
                const std::optional<AuthUser> kim = run->client().auth()->currentUser();
                return kim && kim->isAnonymous && kim->id != uye;
            }, 10000)) << "a guest session follows";
            ASSERT_TRUE(waitUntil([&] { return nav->routeNames() == QStringList{u"/homepage"_s}; }))
                << nav->routeNames().join(u' ').toStdString();
            ASSERT_TRUE(run->waitForPage(u"homepage"_s));
            EXPECT_NE(run->waitForItem(u"homepageGuestBanner"_s), nullptr) << "the guest's banner";
            QQuickItem *yeniAd = run->waitForItem(u"heroName"_s);
            ASSERT_NE(yeniAd, nullptr);
            EXPECT_TRUE(waitUntil([&] { return yeniAd->property("text").toString() == ui_test::texts(*run).heroGuest(); }))
                << "the previous account's name is gone: " << yeniAd->property("text").toString().toStdString();
            if (sonu.ardindan == Ardindan::misafirOkuyamaz) {
                EXPECT_TRUE(waitUntil([&] { return log.contains(u"EntitlementProvider.load hatası"_s); }))
                    << "the guest's role could not be read";
            }
            // The box ticked on this computer holds for the guest that follows.
            QTest::qWait(800);
            EXPECT_EQ(run->state().popups()->openCount(), 0) << "the welcome sheet is not shown again";
        }
        EXPECT_FALSE(acilanlar.contains(u"/artikel_calisma"_s)) << "no exercise page opens for no one";
        EXPECT_TRUE(waitUntil([&] { return !rol->isLoading(); }));
        EXPECT_FALSE(rol->isAdmin()) << "the previous account's role is gone";
        QTest::qWait(300);
        EXPECT_EQ(gosterilen.size(), 1) << "said once";
        EXPECT_TRUE(run->state().messenger()->text() == mesaj || !run->state().messenger()->isVisible());
        {
            ui_test::WritesSettled settled;
        }
        run.reset();
    }
}

TEST_F(HesapDegisimiTest, ADrillTheGrammarHubStartsOnOneFormOpensAgainForTheNextAccount)
{
    // Free practice all the same: the auxiliary verbs on one verb and tense, a tense or a degree.
    const QString hesaplar[] = {ui_test::makeAccount(u"hub-a"_s), ui_test::makeAccount(u"hub-b"_s)};
    girisYap(hesaplar[0]);
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    Navigator *nav = run->state().navigator();
    nav->pushNamed(u"/mini_gramer_hub"_s);
    ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));
    MiniGramerHubController hub(&run->state(), nullptr);
    const QList<MiniGramerKarti> kartlar = MiniGramerHubController::kartListesi(nullptr);
    int acilan = 0;
    for (int i = 0; i < kartlar.size(); ++i) {
        if (!kartlar[i].args)
            continue;
        SCOPED_TRACE(kartlar[i].baslik.toStdString());
        hub.kartAc(i);
        ASSERT_EQ(nav->depth(), 3);
        RouteEntry *sayfa = nav->current();
        ASSERT_EQ(sayfa->name(), kartlar[i].rota);
        QTest::qWait(300);
        ++acilan;
        ASSERT_TRUE(await(run->client().auth()->signInWithPassword(hesaplar[acilan % 2], ui_test::kPassword)).user.has_value());
        ASSERT_EQ(nav->depth(), 3) << "the drill is not closed";
        EXPECT_NE(nav->current(), sayfa) << "the drill is made again for the next account";
        EXPECT_EQ(nav->current()->name(), kartlar[i].rota);
        EXPECT_EQ(MiniGramerHizliArgs::from(nav->current()->arguments()), kartlar[i].args) << "on the same form";
        QTest::qWait(300);
        nav->pop();
        ASSERT_TRUE(run->waitForPage(u"miniGramerHub"_s));
    }
    EXPECT_GE(acilan, 9);
}
