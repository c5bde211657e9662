// The word-list chooser clicked through on the local backend with the seed lists: from home, the
// cards with their rings, the category chips and the search, the choice of exercise and the
// vocabulary exercise opened with the list, the reload on the way back; a guest's lists without
// rings and the sign-up sheet; screenshots in Turkish and Arabic, light and dark.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "core/theme/theme_provider.h"
#include "features/kelime_listeleri/domain/providers/kelime_listesi_provider.h"
#include "shared/domain/lernpfad_args.h"
#include "l10n/app_localizations.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/locale_provider.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using ui_test::AppRun;

namespace {

using ui_test::shotPath;

void gorunenler(QQuickItem *root, const QString &prefix, QList<QQuickItem *> &out)
{
    if (!root || !root->isVisible())
        return;
    if (root->objectName().startsWith(prefix))
        out.append(root);
    for (QQuickItem *child : root->childItems())
        gorunenler(child, prefix, out);
}

QList<QQuickItem *> gorunenler(AppRun &run, const QString &prefix)
{
    QList<QQuickItem *> out;
    gorunenler(run.currentPage(), prefix, out);
    return out;
}

int kartSayisi(AppRun &run)
{
    return int(gorunenler(run, u"listeKarti_"_s).size());
}

/** The chooser opened from home the way a learner goes: the word-practice category, then its card. */
void evdenAc(AppRun &run)
{
    run.openOn(u"/homepage"_s);
    ASSERT_TRUE(run.waitForPage(u"homepage"_s));
    run.click(run.waitForItem(u"kategoriKarti_kelime"_s, 10000));
    ASSERT_TRUE(run.waitForPage(u"kategoriSayfasi"_s));
    run.click(run.waitForItem(u"modulKarti_/kelime_listeleriyle_calisma"_s, 10000));
    ASSERT_TRUE(run.waitForPage(u"listeSecimScreen"_s, 30000));
}

} // namespace

TEST(KelimeListeleriViews, ALearnerFiltersOpensAListInTheVocabularyExerciseAndComesBackToFreshRings)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        await(run.client().auth()->signUp(backend_test::uniqueEmail(u"listeler"_s), ui_test::kPassword));
        evdenAc(run);
        if (HasFatalFailure())
            return;
        // The six seeded lists (other tests may add their own to the shared content meanwhile).
        ASSERT_TRUE(waitUntil([&] { return kartSayisi(run) >= 6; }, 30000)) << kartSayisi(run);
        const int hepsi = kartSayisi(run);
        EXPECT_FALSE(gorunenler(run, u"listeHalkaCumle"_s).isEmpty()) << "a learner sees the rings";
        EXPECT_FALSE(run.item(u"listeGirisDaveti"_s)->isVisible());
        for (const QString &dil : {u"tr"_s, u"ar"_s}) {
            await(run.state().localeProvider()->setLocale(AppLocale{dil, {}}));
            ASSERT_TRUE(waitUntil([&] { return kartSayisi(run) >= 6; }, 30000));
            // Each ring's percent in the language's order ("%0" in Turkish, "0%" in Arabic).
            QTest::qWait(100);
            const QList<QQuickItem *> yuzdeler = gorunenler(run, u"listeHalkaYuzde"_s);
            EXPECT_FALSE(yuzdeler.isEmpty());
            for (QQuickItem *yuzde : yuzdeler)
                EXPECT_EQ(yuzde->property("text").toString(),
                          ui_test::texts(run).percentValue(yuzde->parentItem()->property("yuzde").toInt()));
            for (const bool koyu : {false, true}) {
                await(run.state().themeProvider()->setThemeMode(koyu ? ThemeProvider::ThemeMode::Dark
                                                                     : ThemeProvider::ThemeMode::Light));
                QTest::qWait(300);
                EXPECT_TRUE(run.screenshot(shotPath(u"kelime_listeleri_"_s + dil + (koyu ? u"_dark"_s : u"_light"_s))));
            }
        }
        await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode::Light));
        await(run.state().localeProvider()->setLocale(AppLocale{u"tr"_s, {}}));
        ASSERT_TRUE(waitUntil([&] { return run.item(u"listeKartAdi"_s) && run.item(u"listeKartAdi"_s)->property("text")
                                                                            .toString() == u"Yiyecek ve İçecek"_s; }, 30000))
            << "the Turkish names";

        // The grammar chip keeps the one grammar list; the same chip again shows all.
        run.click(run.waitForItem(u"listeKategori_grammatik"_s, 15000));
        ASSERT_TRUE(waitUntil([&] { return kartSayisi(run) == 1; }));
        EXPECT_EQ(run.item(u"listeKartAdi"_s)->property("text").toString(), u"Edatlar"_s);
        run.click(run.waitForItem(u"listeKategori_grammatik"_s, 15000));
        ASSERT_TRUE(waitUntil([&] { return kartSayisi(run) >= hepsi; }));

        // The search looks into the descriptions too, whatever the case.
        QQuickItem *arama = run.item(u"listeArama"_s);
        ASSERT_NE(arama, nullptr);
        arama->setProperty("text", u"  BÜYÜK "_s);
        QMetaObject::invokeMethod(arama, "textEdited");
        ASSERT_TRUE(waitUntil([&] { return kartSayisi(run) == 1; })) << kartSayisi(run);
        arama->setProperty("text", u"zzzz"_s);
        QMetaObject::invokeMethod(arama, "textEdited");
        ASSERT_TRUE(waitUntil([&] { return run.item(u"listeBos"_s) && run.item(u"listeBos"_s)->isVisible(); }));
        arama->setProperty("text", QString());
        QMetaObject::invokeMethod(arama, "textEdited");
        ASSERT_TRUE(waitUntil([&] { return kartSayisi(run) >= hepsi; }));

        // A card opens the choice (a double tap opens it once); words in sentences opens the
        // vocabulary exercise with the list.
        QQuickItem *ilkKart = gorunenler(run, u"listeKarti_"_s).first();
        // Two taps before the sheet comes up.
        QMetaObject::invokeMethod(ilkKart, "clicked");
        QMetaObject::invokeMethod(ilkKart, "clicked");
        ASSERT_NE(run.waitForItem(u"listeCalismaSecimSheet"_s, 15000), nullptr);
        QTest::qWait(300);
        EXPECT_EQ(run.state().popups()->openCount(), 1) << "one sheet for a double tap";
        QTest::qWait(200);
        EXPECT_TRUE(run.screenshot(shotPath(u"kelime_listeleri_secim"_s)));
        run.click(run.waitForItem(u"listeSecimCumle"_s, 15000));
        ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->current()
                                           && run.state().navigator()->current()->name() == u"/cumlede_kelime_calisma"_s; },
                              30000));
        const auto args = KelimeListesiSayfaArgs::from(run.state().navigator()->current()->arguments());
        ASSERT_TRUE(args);
        EXPECT_EQ(args->liste.value(u"liste_adi"_s).toString(), u"Yiyecek ve İçecek"_s);
        EXPECT_FALSE(args->direktBasla);
        EXPECT_FALSE(args->zorunluSeviye.has_value());
        EXPECT_FALSE(args->modalFiiller);

        // Back on the chooser the lists load again for the new rings.
        KelimeListesiProvider *listeler = run.state().get<KelimeListesiProvider>();
        QSignalSpy yukleme(listeler, &KelimeListesiProvider::changed);
        run.state().navigator()->pop();
        ASSERT_TRUE(run.waitForPage(u"listeSecimScreen"_s, 30000));
        EXPECT_TRUE(waitUntil([&] { return yukleme.count() >= 2 && !listeler->yukleniyor(); }, 30000));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(KelimeListeleriViews, AGuestSeesTheListsWithoutRingsAndMeetsTheSignUpSheet)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path());
        ui_test::signInAsGuest(run);
        run.openOn(u"/kelime_listeleriyle_calisma"_s);
        ASSERT_TRUE(run.waitForPage(u"listeSecimScreen"_s, 30000));
        ASSERT_TRUE(waitUntil([&] { return kartSayisi(run) >= 6; }, 30000));
        EXPECT_TRUE(gorunenler(run, u"listeHalkaCumle"_s).isEmpty());
        run.click(gorunenler(run, u"listeKarti_"_s).first());
        ASSERT_NE(run.waitForItem(u"guestLockSheet"_s, 15000), nullptr);
        EXPECT_EQ(run.item(u"listeCalismaSecimSheet"_s), nullptr);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(KelimeListeleriViews, WithoutAnyUserTheScreenInvitesToLogIn)
{
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path(), /*offline=*/true);
        run.openOn(u"/kelime_listeleriyle_calisma"_s);
        ASSERT_TRUE(run.waitForPage(u"listeSecimScreen"_s, 30000));
        QQuickItem *davet = run.waitForItem(u"listeGirisDaveti"_s);
        ASSERT_NE(davet, nullptr);
        EXPECT_TRUE(davet->isVisible());
        run.click(run.item(u"listeGirisButonu"_s));
        EXPECT_TRUE(run.waitForPage(u"loginScreen"_s));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}
