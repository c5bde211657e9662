// The statistics dashboard, its activity calendar and the mini-grammar hub in a window:
// opened from the home screen, clicked through by mouse and keyboard, closed with Back,
// and photographed in light and dark, Turkish and Arabic. No QML warning anywhere.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "app/route_table.h"
#include "shared/data/repositories/auth_repository.h"
#include "shared/domain/mini_gramer_hizli_args.h"
#include "platform/audio/audio_player.h"
#include "shared/providers/locale_provider.h"
#include "core/theme/theme_provider.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui_test;
using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using ui_test::shotPath;

// Sends the key to the window, so the item that holds focus receives it. The short wait runs the
// event loop, letting handlers and focus changes finish before the caller sends another key or
// checks a result.
void press(AppRun &run, Qt::Key key)
{
    QTest::keyClick(run.window(), key);
    QTest::qWait(30);
}

/** A member (an administrator when \a admin) with a few days of activity and a weak tense. */
QString signInLearner(AppRun &run, const QString &tag, bool admin = false)
{
    // Sets the role before signing in, so a session started here begins with it already stored.
    // EXPECT is used for the sign-in because GoogleTest's ASSERT macros need a function returning
    // void, and this one returns the user id.
    const QString email = makeAccount(tag);
    backend_test::adminExec(u"update kullanicilar set app_role = '%1' where email = '%2'"_s
                                .arg(admin ? u"admin"_s : u"user"_s, email));
    EXPECT_TRUE(await(AuthRepository(&run.client()).signIn(email, kPassword)).isSuccess);
    const QString id = run.client().auth()->currentUser()->id;
    // The checks below depend on these figures. Activity counts are 6 + 4 + 2 + 9 = 21, the same
    // total as the sentence row, whose 15 correct of 21 make 71 percent. Days 1, 3 and 40 back
    // have rows and day 2 has none. The days come from the database's current_date while the tests
    // count from QDate::currentDate(), so both must agree on today. arg(id) fills every %1 at
    // once.
    backend_test::adminExec(uR"(insert into user_daily_activity (user_id, tarih, kelime_tur, calisma_sayi, toplam_puan,
                                calisma_oran) values
                                ('%1', current_date - 1, 'NOUN', 6, 50, 0.83), ('%1', current_date - 1, 'mg_fiil', 4, 30, 0.75),
                                ('%1', current_date - 3, 'artikel', 2, 20, 1.0), ('%1', current_date - 40, 'VERB', 9, 72, 0.8);
                              insert into user_stat_tempus (user_id, tempus, soru_toplam, soru_dogru, soru_yanlis,
                                soru_toplam_puan, soru_ort) values ('%1', 'Pe', 4, 1, 3, 12, 3.0);
                              insert into user_stat_cumle (user_id, seviye, mod, soru_toplam, soru_dogru, soru_yanlis,
                                soru_toplam_puan, soru_ort) values ('%1', 'A1', 'tam', 21, 15, 6, 150, 7.14))"_s.arg(id));
    return id;
}

// A missing item gives an empty string instead of a crash, so the comparison in the caller fails
// and shows the expected text.
QString text(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

/** Clicks the heatmap's cell of the day \a daysAgo days before today. */
void clickDay(AppRun &run, int daysAgo)
{
    // Finds the cell by asking the heatmap's own model for its position, so the click follows the
    // layout of whichever period is loaded. Call it once loading has finished. The ASSERTs here
    // leave this helper without stopping the test that called it.
    QQuickItem *heatmap = run.waitForItem(u"activityHeatmap"_s);
    QQuickItem *grid = run.waitForItem(u"heatmapIzgara"_s);
    ASSERT_TRUE(heatmap && grid);
    QObject *model = heatmap->property("model").value<QObject *>();
    ASSERT_NE(model, nullptr);
    // The model is asked by QDateTime, so the day is passed as local midnight.
    const QDateTime day(QDate::currentDate().addDays(-daysAgo), QTime(0, 0));
    QPointF at;
    QMetaObject::invokeMethod(model, "konum", Q_RETURN_ARG(QPointF, at), Q_ARG(QDateTime, day));
    const double step = model->property("adim").toDouble();
    // Half a step in both directions moves the point from the cell's corner into the cell.
    // mapToScene then turns grid coordinates into the window coordinates that mouseClick expects.
    const QPointF scene = grid->mapToScene(at + QPointF(step / 2, step / 2));
    QTest::mouseClick(run.window(), Qt::LeftButton, Qt::NoModifier, scene.toPoint());
    QTest::qWait(50);
}

// Joins the captured warnings one per line, for the failure message at the end of each test.
QString warnings(const testing_support::LogCapture &log)
{
    return log.warnings().join(QLatin1Char('\n'));
}

} // namespace

TEST(IstatistikViews, TheDashboardFromTheHomeScreenItsLevelsTheCalendarAndBack)
{
    REQUIRE_TEST_DATABASE();
    // Declared outside the block that holds the application, so warnings raised while it shuts
    // down are captured too before the final check. The profile directory outlives the run in the
    // same way.
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        // Declared after the run, so it is destroyed first, while the application still exists.
        const WritesSettled settled;
        signInLearner(run, u"stats-views"_s);
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));

        // Home → Settings → Statistics.
        run.click(run.waitForItem(u"kategoriKarti_ayarlar"_s));
        ASSERT_TRUE(run.waitForPage(u"kategoriSayfasi"_s));
        QQuickItem *module = run.waitForItem(u"modulKarti_/istatistikler"_s);
        ASSERT_NE(module, nullptr);
        EXPECT_GT(module->opacity(), 0.9);
        run.click(module);
        ASSERT_TRUE(run.waitForPage(u"istatistikDashboard"_s));
        // The page can appear before its figures have loaded, so the checks wait up to 15 seconds
        // for the provider rather than reading the cards at once.
        ASSERT_TRUE(waitUntil([&] { return run.state().istatistikProvider()->yuklendi(); }, 15000));

        // Six CEFR rows, the weak tense, the four cards and the module cards.
        for (const char *level : {"A1", "A2", "B1", "B2", "C1", "C2"})
            EXPECT_NE(run.waitForItem(u"cefrSatiri_"_s + QLatin1String(level)), nullptr) << level;
        EXPECT_EQ(text(run.waitForItem(u"aktiviteKarti_1Deger"_s)), u"21"_s);
        // 71 is 15 correct out of 21, or 71.4 percent, from the sentence row alone. Counting the
        // tense row as well would give 16 of 25, which is 64.
        EXPECT_EQ(text(run.waitForItem(u"aktiviteKarti_2Deger"_s)), texts(run).percentValue(71));
        QQuickItem *weak = run.waitForItem(u"zayifSatiri_0"_s);
        ASSERT_NE(weak, nullptr);
        EXPECT_FALSE(run.item(u"zayifYok"_s)->isVisible());
        EXPECT_NE(run.waitForItem(u"modulIstatistik_kelime_ogrenme"_s), nullptr);

        // A weak spot opens the exercise behind it by its route, once the build has it.
        run.click(weak);
        if (run.state().routes().contains(u"/tempus_belirleme_calisma"_s)) {
            ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 4; }));
            press(run, Qt::Key_Escape);
            ASSERT_TRUE(run.waitForPage(u"istatistikDashboard"_s));
        } else {
            QTest::qWait(100);
            EXPECT_EQ(run.state().navigator()->depth(), 3);
        }

        // A level row opens its word types and closes them again; the state is the provider's.
        QQuickItem *a1 = run.waitForItem(u"seviyeSatiri_kelime_ogrenme_A1"_s);
        ASSERT_NE(a1, nullptr);
        run.click(a1);
        ASSERT_TRUE(waitUntil([&] { return run.state().istatistikProvider()->acikSeviyeler().contains(u"A1"_s); }));
        // Looks the item up again on each call, so polling doesn't hold a pointer to a row that
        // may have been rebuilt. Both height checks poll because the height need not change in the
        // same step as the provider's state.
        const auto detay = [&] { return run.item(u"seviyeDetay_A1"_s)->implicitHeight(); };
        ASSERT_TRUE(waitUntil([&] { return detay() > 40; }));
        run.click(a1);
        ASSERT_TRUE(waitUntil([&] { return detay() == 0; }));
        EXPECT_TRUE(run.state().istatistikProvider()->acikSeviyeler().isEmpty());

        // The keyboard reaches the calendar button; Enter opens the calendar.
        ASSERT_TRUE(tabToItem(run, u"takvimButonu"_s, 80));
        press(run, Qt::Key_Return);
        ASSERT_TRUE(run.waitForPage(u"istatistikHeatmap"_s));
        ASSERT_TRUE(waitUntil([&] { return !run.state().istatistikProvider()->yukleniyor(); }, 15000));
        QTest::qWait(100);

        // Yesterday lists its two rows; a second tap clears the selection.
        clickDay(run, 1);
        ASSERT_NE(run.waitForItem(u"seciliGunBolumu"_s), nullptr);
        // The heading has no leading zeros: 5 March 2024 would read 5.3.2024.
        const QDate yesterday = QDate::currentDate().addDays(-1);
        EXPECT_EQ(text(run.item(u"seciliGunBasligi"_s)),
                  u"%1.%2.%3"_s.arg(yesterday.day()).arg(yesterday.month()).arg(yesterday.year()));
        ASSERT_NE(run.waitForItem(u"gunSatiri_1"_s), nullptr);
        const AppLocalizations &t = texts(run);
        // Both rows belong to the same day and their order isn't part of the check, so found and
        // expected labels are sorted before comparing. NOUN has to show as noun() and mg_fiil as
        // cardMg1().
        QStringList labels;
        for (QQuickItem *row : {run.item(u"gunSatiri_0"_s), run.item(u"gunSatiri_1"_s)})
            labels << text(row->findChild<QQuickItem *>(u"gunSatiriEtiket"_s));
        labels.sort();
        QStringList expected{t.noun(), t.cardMg1()};
        expected.sort();
        EXPECT_EQ(labels, expected);
        // The weekday labels stand beside the rows they name: Monday's beside the first row.
        {
            QQuickItem *days = run.waitForItem(u"heatmapGunler"_s);
            QQuickItem *grid = run.waitForItem(u"heatmapIzgara"_s);
            ASSERT_TRUE(days && grid);
            // The two items are compared in scene coordinates because their own y values may refer
            // to different parents. Half a pixel is allowed for rounding.
            EXPECT_NEAR(days->mapToScene(QPointF(0, 0)).y(), grid->mapToScene(QPointF(0, 0)).y(), 0.5);
        }
        // The section stays in the item tree after the selection is cleared, so the check looks at
        // visibility and not at whether the item exists.
        clickDay(run, 1);
        ASSERT_TRUE(waitUntil([&] { return !run.item(u"seciliGunBolumu"_s)->isVisible(); }));

        // A quiet day shows that it had no activity.
        clickDay(run, 2);
        EXPECT_NE(run.waitForItem(u"gunAktiviteYok"_s), nullptr);

        // The period: three months by mouse; the keyboard cursor picks a day with Enter.
        run.click(run.waitForItem(u"donem_3"_s));
        ASSERT_TRUE(waitUntil([&] { return run.item(u"donem_3"_s)->property("selected").toBool(); }));
        ASSERT_TRUE(waitUntil([&] { return !run.state().istatistikProvider()->yukleniyor(); }, 15000));
        ASSERT_TRUE(tabToItem(run, u"heatmapIzgara"_s, 40));
        // Three presses must end three days before today, one day per press counted from today.
        // Counting from day 2, which was clicked before the period changed, would end on day 5.
        press(run, Qt::Key_Up);
        press(run, Qt::Key_Up);
        press(run, Qt::Key_Up);
        press(run, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] {
            return run.state().istatistikProvider()->seciliGun()
                && run.state().istatistikProvider()->seciliGun()->date() == QDate::currentDate().addDays(-3);
        }));
        ASSERT_NE(run.waitForItem(u"gunSatiri_0"_s), nullptr);
        // The row seeded three days back has a count of 2, which is the number the suffix text
        // must carry.
        EXPECT_EQ(text(run.item(u"gunSatiri_0"_s)->findChild<QQuickItem *>(u"gunSatiriSoru"_s)),
                  t.questionsSuffix(u"2"_s));

        // Back closes the calendar, then the dashboard.
        press(run, Qt::Key_Escape);
        ASSERT_TRUE(run.waitForPage(u"istatistikDashboard"_s));
        press(run, Qt::Key_Escape);
        ASSERT_TRUE(run.waitForPage(u"kategoriSayfasi"_s));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << "warnings:\n" << warnings(log).toStdString();
}

TEST(IstatistikViews, AGuestSeesTheNoticeAndEmptyFigures)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        signInAsGuest(run);
        run.openOn(u"/istatistikler"_s);
        ASSERT_TRUE(run.waitForPage(u"istatistikDashboard"_s));
        ASSERT_TRUE(waitUntil([&] { return run.state().istatistikProvider()->yuklendi(); }, 15000));
        EXPECT_NE(run.waitForItem(u"istatistikMisafir"_s), nullptr);
        EXPECT_NE(run.waitForItem(u"zayifYok"_s), nullptr);
        EXPECT_NE(run.waitForItem(u"trendCubuk_7"_s), nullptr);
        // Card 2 is left out because it shows a percentage, so its zero is checked below through
        // the localized percent format.
        for (int i : {0, 1, 3})
            EXPECT_EQ(text(run.waitForItem(u"aktiviteKarti_%1Deger"_s.arg(i))), u"0"_s) << i;
        EXPECT_EQ(text(run.waitForItem(u"aktiviteKarti_2Deger"_s)), texts(run).percentValue(0));
        // The refresh button reloads.
        run.click(run.waitForItem(u"istatistikYenile"_s));
        ASSERT_TRUE(waitUntil([&] { return run.state().istatistikProvider()->yuklendi(); }, 15000));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << "warnings:\n" << warnings(log).toStdString();
}

TEST(IstatistikViews, TheHubFromTheHomeScreenOpensItsDrillsAndTheModalVerbs)
{
    REQUIRE_TEST_DATABASE();
    // The vocabulary exercise plays sounds; the application sets the back end up at start.
    if (!audio_backend::isInitialized())
        audio_backend::initialize(u"null"_s);
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        signInLearner(run, u"hub-views"_s, /*admin=*/true);
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));
        // The administrator role reaches the entitlement provider asynchronously. Waiting here
        // means the hub and its cards are opened with the role already in effect.
        ASSERT_TRUE(waitUntil([&] { return run.state().entitlementProvider()->isAdmin(); }, 15000));

        run.click(run.waitForItem(u"kategoriKarti_ogren"_s));
        ASSERT_TRUE(run.waitForPage(u"kategoriSayfasi"_s));
        run.click(run.waitForItem(u"modulKarti_/mini_gramer_hub"_s));
        ASSERT_TRUE(run.waitForPage(u"miniGramerHub"_s));
        ASSERT_NE(run.waitForItem(u"featureCard_21"_s), nullptr);
        // The limits are exclusive: a window 900 wide gets 3 columns and 901 gets 4, while 600
        // gets 2.
        EXPECT_EQ(run.item(u"miniGramerGrid"_s)->property("columns").toInt(),
                  run.window()->width() > 900 ? 4 : run.window()->width() > 600 ? 3 : 2);

        // A drill card hands its quick-start record to the drill's route when the route exists.
        const bool drill = run.state().routes().contains(u"/lernpfad_miniGramer_1"_s);
        QQuickItem *sein = run.waitForItem(u"featureCard_4"_s);
        EXPECT_EQ(sein->property("available").toBool(), drill);
        run.click(sein);
        if (drill) {
            ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 4; }));
            const auto args = MiniGramerHizliArgs::from(run.state().navigator()->current()->arguments());
            ASSERT_TRUE(args.has_value());
            // Comparing with a filled optional makes an unset field fail the check without being
            // dereferenced.
            EXPECT_EQ(args->fiil, std::optional<QString>(u"sein"_s));
            EXPECT_EQ(args->zaman, std::optional<QString>(u"prateritum"_s));
            press(run, Qt::Key_Escape);
            ASSERT_TRUE(run.waitForPage(u"miniGramerHub"_s));
        } else {
            QTest::qWait(100);
            EXPECT_EQ(run.state().navigator()->depth(), 3);
        }

        // The last card by keyboard: the vocabulary exercise in its modal-verb mode.
        ASSERT_TRUE(tabToItem(run, u"featureCard_21"_s, 60));
        press(run, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 4; }));
        // The depth can reach 4 before the page is ready, so the condition tolerates a null page
        // and keeps polling until the modal property is true.
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *page = run.currentPage();
            return page && page->property("modal").toBool();
        }));
        // Pops through the navigator, so leaving the exercise doesn't depend on how that page
        // handles Escape.
        run.state().navigator()->pop();
        ASSERT_TRUE(run.waitForPage(u"miniGramerHub"_s));
        press(run, Qt::Key_Escape);
        ASSERT_TRUE(run.waitForPage(u"kategoriSayfasi"_s));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << "warnings:\n" << warnings(log).toStdString();
}

TEST(IstatistikViews, ScreenshotsInLightAndDarkTurkishAndArabic)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    // Two languages and two themes give four rounds with three pictures each. Every round has its
    // own profile, account and application, so no open level or selected day carries over.
    for (const char *language : {"tr", "ar"}) {
        for (const bool dark : {false, true}) {
            QTemporaryDir profile;
            AppRun run(profile.path());
            const WritesSettled settled;
            // Language and theme are awaited before openOn, so the first page is already built
            // with them.
            await(run.state().localeProvider()->setLocale(AppLocale{QString::fromLatin1(language), {}}));
            await(run.state().themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark
                                                                 : ThemeProvider::ThemeMode::Light));
            signInLearner(run, u"stats-shot"_s);
            run.openOn(u"/istatistikler"_s);
            ASSERT_TRUE(run.waitForPage(u"istatistikDashboard"_s));
            ASSERT_TRUE(waitUntil([&] { return run.state().istatistikProvider()->yuklendi(); }, 15000));
            // The tall window gives the long dashboard room in one picture. The level opened next
            // starts closed in this new run, so a single toggle opens it, and the wait lets the
            // layout settle.
            run.window()->resize(1000, 2300);
            run.state().istatistikProvider()->seviyeToggle(u"A1"_s);
            QTest::qWait(600);
            // Builds names such as stats-dashboard-ar-dark, so the rounds don't overwrite each
            // other's pictures.
            const QString suffix = QString::fromLatin1(language) + (dark ? u"-dark"_s : u"-light"_s);
            run.screenshot(shotPath(u"stats-dashboard-"_s + suffix));

            // Resized before the calendar opens, so clickDay works out its position in the final
            // layout. The hub picture keeps this width, and 1000 is above the 900 limit for four
            // columns.
            run.window()->resize(1000, 700);
            run.state().navigator()->pushPage(u"IstatistikHeatmapScreen.qml"_s);
            ASSERT_TRUE(run.waitForPage(u"istatistikHeatmap"_s));
            ASSERT_TRUE(waitUntil([&] { return !run.state().istatistikProvider()->yukleniyor(); }, 15000));
            QTest::qWait(300);
            clickDay(run, 1);
            QTest::qWait(300);
            run.screenshot(shotPath(u"stats-calendar-"_s + suffix));

            run.state().navigator()->pushNamedAndRemoveUntil(u"/mini_gramer_hub"_s);
            ASSERT_TRUE(run.waitForPage(u"miniGramerHub"_s));
            QTest::qWait(400);
            run.screenshot(shotPath(u"stats-hub-"_s + suffix));
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << "warnings:\n" << warnings(log).toStdString();
}
