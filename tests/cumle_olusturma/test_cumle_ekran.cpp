// The sentence-building page in the real root window on the local backend: a member's free work
// by mouse and keyboard, the daily tour that runs vocabulary, word-from-meaning and sentence
// building in turn, a learning-path step up to its completion dialog, a guest's session up to the
// allowance panel and the guest's exit gate, and screenshots in both themes and script directions.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "core/theme/theme_provider.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/cumle_olusturma/presentation/cumle_gorunum.h"
#include "features/cumle_olusturma/presentation/cumle_olusturma_screen.h"
#include "shared/domain/gunluk_calisma_args.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "features/gunluk_calisma/presentation/gunluk_calisma_acici.h"
#include "shared/domain/lernpfad_args.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/locale_provider.h"

#include <QDateTime>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

const QString kRoute = u"/cumle_siralama_calisma"_s;

QString klasorShotPath(const QString &name)
{
    return ui_test::shotPath(u"cumle_ekran/"_s + name);
}

CumleOlusturmaProvider *holder(AppRun &run)
{
    return run.state().get<CumleOlusturmaProvider>();
}

/** A new member with A1 sentences selected for free work, no read-aloud. */
QString uyeOl(AppRun &run, const QString &tag)
{
    await(run.client().auth()->signUp(backend_test::uniqueEmail(tag), kPassword));
    CumleOlusturmaProvider *p = holder(run);
    p->updateOtomatikSeslendirme(false);
    p->updateGorunumTuru(u"klasik"_s);
    p->updateSeciliMod(u"serbest"_s);
    if (!p->seciliSeviyeler().contains(u"A1"_s))
        p->seciliSeviyeDegistir(u"A1"_s);
    return run.client().auth()->currentUser()->id;
}

QQuickItem *gorunur(AppRun &run, const QString &name)
{
    QQuickItem *item = run.waitForItem(name);
    EXPECT_NE(item, nullptr) << name.toStdString();
    return item;
}

bool gizli(AppRun &run, const QString &name)
{
    return waitUntil([&] {
        QQuickItem *item = run.item(name);
        return !item || !item->isVisible();
    });
}

CumleOlusturmaScreenState *ekran(AppRun &run)
{
    QQuickItem *page = run.currentPage();
    return page ? page->findChild<CumleOlusturmaScreenState *>() : nullptr;
}

/** Whether the keyboard is in the item named \a name (on it or on something inside it). */
bool odakta(AppRun &run, const QString &name)
{
    for (QQuickItem *item = run.window()->activeFocusItem(); item; item = item->parentItem()) {
        if (item->objectName() == name)
            return true;
    }
    return false;
}

bool soruHazir(CumleOlusturmaProvider *p)
{
    return p->oturumAktif() && p->soru().has_value() && !p->yukleniyor() && !p->cevaplandi();
}

/** The words of the question on screen in the right order. */
QStringList dogruSira(CumleOlusturmaProvider *p)
{
    QStringList out;
    for (const KelimeToken &t : p->soru()->karistirilabilirKelimeler())
        out << t.metin.trimmed();
    return out;
}

/**
 * Builds the sentence on screen in the right order, by clicks or by number keys (a word past the
 * ninth is clicked), and checks it with the button or with Enter.
 */
void dogruCevapla(AppRun &run, bool klavye)
{
    CumleOlusturmaProvider *p = holder(run);
    ASSERT_TRUE(waitUntil([&] { return soruHazir(p); }, 20000));
    CumleGorunum *g = ekran(run)->gorunum();
    const int once = p->cevaplanan();
    if (klavye) {
        ASSERT_TRUE(waitUntil([&] { return odakta(run, u"cumleSoruAlani"_s); }));
    }
    for (const QString &kelime : dogruSira(p)) {
        const int n = int(g->cumleAlani().size());
        const int i = int(g->kelimeBankasi().indexOf(kelime));
        ASSERT_GE(i, 0) << kelime.toStdString();
        if (klavye && i < 9)
            QTest::keyClick(run.window(), Qt::Key(Qt::Key_1 + i));
        else
            run.click(gorunur(run, u"cumleBanka_%1"_s.arg(i)));
        ASSERT_TRUE(waitUntil([&] { return g->cumleAlani().size() == n + 1; })) << kelime.toStdString();
    }
    if (klavye)
        QTest::keyClick(run.window(), Qt::Key_Return);
    else
        run.click(gorunur(run, u"cumleKontrol"_s));
    ASSERT_TRUE(waitUntil([&] { return p->cevaplanan() == once + 1 && p->cevaplandi(); }));
    EXPECT_EQ(p->sonPuan(), 10);
    // The result takes the keyboard (Enter goes on).
    ASSERT_TRUE(waitUntil([&] { return odakta(run, u"cumleSonucGorunumu"_s); }));
}

void sonraki(AppRun &run)
{
    QQuickItem *next = gorunur(run, u"cumleSonraki"_s);
    ASSERT_TRUE(waitUntil([&] { return next->isVisible() && next->isEnabled(); }));
    run.click(next);
}

/** Scores \a n sentences of the running session through the state holder (no view in between). */
void puanla(CumleOlusturmaProvider *p, int n)
{
    for (int k = 0; k < n; ++k) {
        ASSERT_TRUE(waitUntil([&] { return soruHazir(p); }, 20000));
        for (const QString &kelime : dogruSira(p)) {
            const QList<KelimeToken> banka = p->kelimeBankasi();
            for (int i = 0; i < banka.size(); ++i) {
                if (banka.at(i).metin.trimmed() == kelime) {
                    p->kelimeEkleIndex(i);
                    break;
                }
            }
        }
        await(p->cevapKontrol());
        if (k + 1 < n)
            await(p->sonrakiSoru());
    }
}

QString bugun()
{
    return QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
}

} // namespace

TEST(CumleEkran, AMemberChoosesFreeWorkAndBuildsSentencesByMouseAndKeyboard)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        uyeOl(run, u"cumle-ekran"_s);
        run.openOn(u"/homepage"_s);
        run.state().navigator()->pushNamed(kRoute);
        ASSERT_TRUE(run.waitForPage(u"cumleOlusturmaScreen"_s));
        CumleOlusturmaProvider *p = holder(run);

        // Without an argument a member meets the mode choice, then the wizard.
        ASSERT_NE(gorunur(run, u"cumleModSecimWidget"_s), nullptr);
        CumleOlusturmaScreenState *s = ekran(run);
        EXPECT_FALSE(s->yeniSecimVar());
        EXPECT_FALSE(s->istatistikVar());
        run.click(gorunur(run, u"modCard_serbest"_s));
        run.click(gorunur(run, u"modContinueButton"_s));
        ASSERT_NE(gorunur(run, u"cumleWizardWidget"_s), nullptr);
        run.click(gorunur(run, u"wizardNext"_s));
        run.click(gorunur(run, u"wizardNext"_s));
        ASSERT_TRUE(waitUntil([&] { return p->oturumAktif(); }));

        // The session takes the keyboard at once: number keys place, Backspace takes back.
        ASSERT_TRUE(waitUntil([&] { return soruHazir(p); }, 20000));
        EXPECT_TRUE(s->yeniSecimVar());
        EXPECT_TRUE(s->istatistikVar());
        CumleGorunum *g = s->gorunum();
        const QString ilk = g->kelimeBankasi().constFirst();
        ASSERT_TRUE(waitUntil([&] { return odakta(run, u"cumleSoruAlani"_s); }));
        QTest::keyClick(run.window(), Qt::Key_1);
        ASSERT_TRUE(waitUntil([&] { return g->cumleAlani() == QStringList{ilk}; }));
        QTest::keyClick(run.window(), Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return g->cumleAlani().isEmpty(); }));

        dogruCevapla(run, true);
        // Enter on the result goes on to a new sentence of the same session.
        QTest::keyClick(run.window(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return soruHazir(p); }, 20000));
        dogruCevapla(run, false);
        sonraki(run);
        ASSERT_TRUE(waitUntil([&] { return soruHazir(p); }, 20000));
        EXPECT_EQ(p->cevaplanan(), 2);

        // The new selection ends the session and brings the mode choice back.
        s->_onTune();
        ASSERT_NE(gorunur(run, u"cumleModSecimWidget"_s), nullptr);
        EXPECT_FALSE(p->oturumAktif());
        run.state().navigator()->pop();
        ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(CumleEkran, TheLightDailyTourRunsItsThreeModulesAndSentenceBuildingClosesAtItsTarget)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        const QString userId = uyeOl(run, u"cumle-tur"_s);
        run.openOn(u"/homepage"_s);
        GunlukCalismaProvider *tur = run.state().get<GunlukCalismaProvider>();
        ASSERT_TRUE(waitUntil([&] { return !tur->yukleniyor(); }));
        await(tur->presetSec(GcPreset::hafif));
        QStringList rotalar;
        for (const GcAdim &adim : tur->adimlar())
            rotalar << adim.rota;
        ASSERT_EQ(rotalar, QStringList({u"/cumlede_kelime_calisma"_s, u"/anlamdan_kelimeye_calisma"_s, kRoute}));

        QObject baglam;
        auto akis = testing_support::start(gunlukCalismaTurunuAc(&run.state(), &baglam));

        // The first two modules open their own screens with the tour's record; their answers are
        // stood in for through the tour, and the module-done dialog leads on.
        const QList<std::pair<QString, QString>> ilkIki{{u"/cumlede_kelime_calisma"_s, u"kelimeOgrenmeV2Screen"_s},
                                                        {u"/anlamdan_kelimeye_calisma"_s, u"anlamdanKelimeScreen"_s}};
        for (const auto &[rota, sayfa] : ilkIki) {
            SCOPED_TRACE(rota.toStdString());
            ASSERT_TRUE(run.waitForPage(sayfa, 15000));
            ASSERT_TRUE(GunlukCalismaArgs::from(run.state().navigator()->current()->arguments()).has_value());
            tur->adimTamamlandi(rota);
            if (rota == u"/anlamdan_kelimeye_calisma"_s) {
                // Sentence building has two questions left of its target.
                for (const GcAdim &adim : tur->adimlar()) {
                    if (adim.rota == kRoute)
                        tur->cevapYaz(kRoute, adim.hedefSoru - 2);
                }
            }
            run.state().navigator()->pop();
            ASSERT_NE(gorunur(run, u"gcModulSonuDialog"_s), nullptr);
            run.click(gorunur(run, u"gcNextModule"_s));
        }

        // The third module is this page, straight in a session with the rest of the target.
        ASSERT_TRUE(run.waitForPage(u"cumleOlusturmaScreen"_s, 15000));
        CumleOlusturmaProvider *p = holder(run);
        const GunlukCalismaArgs args = *GunlukCalismaArgs::from(run.state().navigator()->current()->arguments());
        EXPECT_EQ(args.cozulen, args.hedefSoru - 2);
        ASSERT_TRUE(waitUntil([&] { return soruHazir(p) && p->hariciOturum(); }, 20000));
        EXPECT_EQ(p->hedefSoruSayisi(), 2);
        EXPECT_TRUE(gizli(run, u"cumleModSecimWidget"_s));
        CumleOlusturmaScreenState *s = ekran(run);
        EXPECT_FALSE(s->yeniSecimVar()) << "no new selection on a tour page";
        EXPECT_EQ(s->gcCozulen(), args.hedefSoru - 2);

        dogruCevapla(run, false);
        EXPECT_EQ(s->gcCozulen(), args.hedefSoru - 1);
        sonraki(run);
        dogruCevapla(run, true);
        // The target is reached: the next button completes the module and leaves the page.
        sonraki(run);
        ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
        // The page has gone: its external session is closed, nothing of it left.
        ASSERT_TRUE(waitUntil([&] { return !p->hariciOturum(); }));
        EXPECT_FALSE(p->oturumAktif());
        EXPECT_EQ(p->cevaplanan(), 0);
        ASSERT_NE(gorunur(run, u"gcTurTamamDialog"_s), nullptr);
        for (const GcAdim &adim : tur->adimlar())
            EXPECT_TRUE(adim.tamam) << adim.rota.toStdString();

        // The stored tour has sentence building done.
        ASSERT_TRUE(waitUntil([&] {
            const QString kayit = backend_test::adminValue(
                u"select (preferences -> 'gunluk_calisma')::text from kullanici_profilleri where id = '%1'"_s.arg(userId));
            return kayit.contains(u"\"rota\": \"/cumle_siralama_calisma\""_s)
                   && kayit.section(u"/cumle_siralama_calisma"_s, 1).section(u'}', 0, 0).contains(u"tamam"_s);
        }, 10000));
        run.click(gorunur(run, u"gcFinishTour"_s));
        ASSERT_TRUE(waitUntil([&] { return akis->done; }));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(CumleEkran, ALearningPathStepEndsWithItsDialogAtTheStepTarget)
{
    REQUIRE_TEST_DATABASE();
    const QString adimId = backend_test::adminValue(u"select id from lernpfad_adim order by sira limit 1"_s);
    ASSERT_FALSE(adimId.isEmpty());
    struct Durum
    {
        const char *ad;
        const char *onceki; // the stored progress at the start
        int cevap;          // answers up to the target
        const char *sonra;  // the stored progress afterwards
    };
    for (const Durum &d : {Durum{"open, 15 of 20", "acik", 5, "tamam 20"}, Durum{"already done", "tamam", 5, "tamam 15"}}) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        const QString userId = uyeOl(run, u"cumle-lp"_s);
        backend_test::adminExec(u"insert into user_lernpfad_ilerleme (user_id, adim_id, sayac, durum) values ('%1', '%2', 15, '%3')"_s
                                    .arg(userId, adimId, QLatin1String(d.onceki)));
        run.openOn(u"/homepage"_s);
        run.state().navigator()->pushNamed(kRoute, QVariant::fromValue(LernpfadYanMotorArgs{adimId, 1, 20}));
        ASSERT_TRUE(run.waitForPage(u"cumleOlusturmaScreen"_s));
        CumleOlusturmaProvider *p = holder(run);
        ASSERT_TRUE(waitUntil([&] { return soruHazir(p) && p->hariciOturum(); }, 20000));
        EXPECT_FALSE(ekran(run)->yeniSecimVar());

        for (int i = 0; i < d.cevap; ++i) {
            puanla(p, 1);
            if (i + 1 < d.cevap)
                ekran(run)->_sonrakiSoru();
        }
        ASSERT_EQ(p->cevaplanan(), d.cevap);
        QQuickItem *next = gorunur(run, u"cumleSonraki"_s);
        ASSERT_TRUE(waitUntil([&] { return next->isVisible(); }));
        run.click(next);
        ASSERT_NE(gorunur(run, u"stepDoneDialog"_s), nullptr);
        EXPECT_EQ(gorunur(run, u"stepDoneBody"_s)->property("text").toString(),
                  texts(run).odevDoneBody(d.cevap, 20));
        // The dialog shows over the finished session, not over the mode choice or the wizard.
        EXPECT_EQ(gorunur(run, u"cumleGovde"_s)->property("sayfa").toString(), u"soru_modu"_s);
        // A tap outside does not close it; its button closes it and the page, and with the page
        // the step's external session.
        EXPECT_EQ(run.state().navigator()->depth(), 2);
        run.click(gorunur(run, u"stepDoneFinish"_s));
        ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
        ASSERT_TRUE(waitUntil([&] { return !p->hariciOturum(); }));
        EXPECT_FALSE(p->oturumAktif());
        EXPECT_TRUE(waitUntil([&] {
            return backend_test::adminValue(u"select durum || ' ' || sayac from user_lernpfad_ilerleme where user_id = '%1' and adim_id = '%2'"_s
                                                .arg(userId, adimId))
                   == QLatin1String(d.sonra);
        })) << backend_test::adminValue(u"select durum || ' ' || sayac from user_lernpfad_ilerleme where user_id = '%1'"_s.arg(userId)).toStdString();
    }
}

TEST(CumleEkran, APathStepWhoseStageIsMissingWarnsAndLeaves)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    WritesSettled settled;
    uyeOl(run, u"cumle-lp-yok"_s);
    run.openOn(u"/homepage"_s);
    run.state().navigator()->pushNamed(kRoute, QVariant::fromValue(LernpfadYanMotorArgs{u"x"_s, 999, 20}));
    ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }, 10000));
    EXPECT_FALSE(holder(run)->hariciOturum());
    EXPECT_FALSE(holder(run)->oturumAktif());
}

TEST(CumleEkran, AGuestLeavesAtOnceBeforeTenAnswersAndIsAskedOnceAfter)
{
    REQUIRE_TEST_DATABASE();
    for (const int cevap : {9, 10}) {
        SCOPED_TRACE(cevap);
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        signInAsGuest(run);
        holder(run)->updateOtomatikSeslendirme(false);
        run.openOn(u"/homepage"_s);
        run.state().navigator()->pushNamed(kRoute);
        ASSERT_TRUE(run.waitForPage(u"cumleOlusturmaScreen"_s));
        CumleOlusturmaProvider *p = holder(run);
        ASSERT_TRUE(waitUntil([&] { return soruHazir(p); }, 20000));
        EXPECT_TRUE(p->misafir());
        EXPECT_TRUE(gizli(run, u"cumleModSecimWidget"_s));
        EXPECT_FALSE(ekran(run)->istatistikVar()) << "no statistics on a guest page";
        puanla(p, cevap);
        ASSERT_EQ(p->cevaplanan(), cevap);

        QTest::keyClick(run.window(), Qt::Key_Escape);
        if (cevap < 10) {
            ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
            EXPECT_EQ(run.state().popups()->openCount(), 0);
            continue;
        }
        ASSERT_NE(gorunur(run, u"guestLockSheet"_s), nullptr);
        EXPECT_EQ(run.state().navigator()->depth(), 2) << "the page waits for the prompt";
        // The sheet has the keyboard, and the page's pending hand-over to its result view does not
        // pull it back behind the sheet.
        ASSERT_TRUE(waitUntil([&] { return odakta(run, u"guestLockSheet"_s); }));
        QCoreApplication::processEvents();
        ASSERT_TRUE(odakta(run, u"guestLockSheet"_s));
        // Closing the prompt, however, closes the page.
        QTest::keyClick(run.window(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
    }
}

TEST(CumleEkran, AGuestReachesTheAllowancePanelAndItsCancelLeaves)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        const QString guestId = signInAsGuest(run);
        holder(run)->updateOtomatikSeslendirme(false);
        // The guest has one sentence of the day left.
        backend_test::adminExec(u"insert into ic.misafir_cumle_hakki (user_id, gun, sayi) values ('%1', '%2', 29)"_s
                                    .arg(guestId, bugun()));
        run.openOn(u"/homepage"_s);
        run.state().navigator()->pushNamed(kRoute);
        ASSERT_TRUE(run.waitForPage(u"cumleOlusturmaScreen"_s));
        CumleOlusturmaProvider *p = holder(run);
        dogruCevapla(run, false);
        sonraki(run);
        ASSERT_TRUE(waitUntil([&] { return p->misafirLimitDoldu(); }, 20000));
        ASSERT_NE(gorunur(run, u"cumleMisafirLimit"_s), nullptr);
        QQuickItem *panel = gorunur(run, u"guestLockSheet"_s);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        run.click(gorunur(run, u"guestLockCancel"_s));
        ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// Every face of the page in Turkish and Arabic, light and dark; the pictures are for the eye.
TEST(CumleEkran, Screenshots)
{
    REQUIRE_TEST_DATABASE();
    for (const char *language : {"tr", "ar"}) {
        for (const int mode : {1, 2}) {
            QTemporaryDir profile;
            AppRun run(profile.path());
            WritesSettled settled;
            uyeOl(run, u"cumle-foto"_s);
            await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(language), {}}));
            await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode(mode)));
            const QString suffix = u"_"_s + QLatin1String(language) + (mode == 2 ? u"_dark"_s : u"_light"_s);
            const auto shot = [&](const QString &name) {
                QTest::qWait(450);
                EXPECT_TRUE(run.screenshot(klasorShotPath(name + suffix)));
            };
            run.openOn(u"/homepage"_s);
            run.state().navigator()->pushNamed(kRoute);
            ASSERT_TRUE(run.waitForPage(u"cumleOlusturmaScreen"_s));
            CumleOlusturmaProvider *p = holder(run);
            gorunur(run, u"cumleModSecimWidget"_s);
            shot(u"mod_secim"_s);
            run.click(gorunur(run, u"modCard_serbest"_s));
            run.click(gorunur(run, u"modContinueButton"_s));
            gorunur(run, u"cumleWizardWidget"_s);
            shot(u"wizard"_s);
            run.click(gorunur(run, u"wizardNext"_s));
            run.click(gorunur(run, u"wizardNext"_s));
            ASSERT_TRUE(waitUntil([&] { return soruHazir(p); }, 20000));
            QTest::keyClick(run.window(), Qt::Key_1);
            shot(u"soru"_s);
            QTest::keyClick(run.window(), Qt::Key_Backspace);
            dogruCevapla(run, false);
            QTest::qWait(300);
            shot(u"sonuc"_s);
            // The next arrow points the way the line reads.
            EXPECT_EQ(ui_test::drawnDirection(ui_test::directionalGlyph(gorunur(run, u"cumleSonraki"_s))),
                      QLatin1String(language) == u"ar"_s ? -1 : 1);
            run.state().navigator()->pop();
            ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));

            // A daily-tour visit shows the tour indicator over the session.
            run.state().navigator()->pushNamed(kRoute, QVariant::fromValue(GunlukCalismaArgs{10, 4}));
            ASSERT_TRUE(run.waitForPage(u"cumleOlusturmaScreen"_s));
            ASSERT_TRUE(waitUntil([&] { return soruHazir(p) && p->hariciOturum(); }, 20000));
            shot(u"gunluk"_s);
            run.state().navigator()->pop();
            ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
        }
    }
    // A guest who has used the day's sentences, in both directions.
    for (const char *language : {"tr", "ar"}) {
        QTemporaryDir profile;
        AppRun run(profile.path());
        WritesSettled settled;
        signInAsGuest(run);
        await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(language), {}}));
        backend_test::adminExec(u"insert into ic.misafir_cumle_hakki (user_id, gun, sayi) values ('%1', '%2', 30)"_s
                                    .arg(run.client().auth()->currentUser()->id, bugun()));
        run.openOn(u"/homepage"_s);
        run.state().navigator()->pushNamed(kRoute);
        ASSERT_TRUE(run.waitForPage(u"cumleOlusturmaScreen"_s));
        ASSERT_TRUE(waitUntil([&] { return holder(run)->misafirLimitDoldu(); }, 20000));
        gorunur(run, u"cumleMisafirLimit"_s);
        QTest::qWait(450);
        EXPECT_TRUE(run.screenshot(klasorShotPath(u"misafir_limit_"_s + QLatin1String(language))));
    }
}
