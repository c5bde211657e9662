// The home screen's views in a window: the welcome sheet over a first visit, a category
// page opened by mouse and by keyboard and closed by Back, the way of a guest to login and
// sign-up, and screenshots in light and dark, Turkish and Arabic. No QML warning anywhere.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/messenger.h"
#include "core/services/popup_host.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/providers/istatistik_provider.h"
#include "shared/data/repositories/auth_repository.h"
#include "platform/backend/auth_client.h"
#include "platform/prefs/preference_store.h"
#include "shared/providers/locale_provider.h"

#include <QTemporaryDir>
#include <functional>
#include <tuple>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui_test;
using testing_support::await;
using testing_support::waitUntil;

namespace {

using ui_test::shotPath;

// Sends the key to the window and then runs the event loop for 30 ms, so what the key sets off at
// once is done when the caller looks. It is no wait for a page change or a closing popup: callers
// that expect one follow with waitForPage or waitUntil.
void press(AppRun &run, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(run.window(), key, modifiers);
    QTest::qWait(30);
}

// Puts the warnings one to a line for the failure message at the end of a test. The log itself is
// left as it was, so the emptiness check and this text speak of the same warnings.
QString qmlWarnings(const testing_support::LogCapture &log)
{
    return log.warnings().join(QLatin1Char('\n'));
}

} // namespace

// However the welcome sheet closes (Back, a tap on the dimmed page), its box is stored as its
// button stores it: ticked, the sheet does not come back at the next start; unticked, it does.
TEST(HomepageViews, TheWelcomeSheetKeepsItsBoxHoweverItCloses)
{
    REQUIRE_TEST_DATABASE();
    // Each row pairs a name for the failure trace with the action that closes the sheet; a further
    // way of closing needs only another row. The tap lands at half the window's width, 12 px below
    // its top edge, a point that must stay outside the sheet to count as a tap on the page.
    const struct
    {
        const char *way;
        std::function<void(AppRun &)> close;
    } ways[] = {
        {"Escape", [](AppRun &run) { press(run, Qt::Key_Escape); }},
        {"a tap on the dimmed page",
         [](AppRun &run) { QTest::mouseClick(run.window(), Qt::LeftButton, {}, QPoint(run.window()->width() / 2, 12)); }},
    };
    for (const auto &way : ways) {
        // Two ways times two states of the box make four rounds. Each round has its own log and
        // profile, so a choice stored in one cannot decide the next.
        for (const bool ticked : {true, false}) {
            SCOPED_TRACE(std::string(way.way) + (ticked ? ", ticked" : ", not ticked"));
            testing_support::LogCapture log;
            // Declared outside both inner blocks because it carries the stored choice from the
            // first start to the second. It also outlives both apps, as the folder is deleted when
            // this object goes.
            QTemporaryDir profile;
            {
                // The block ends this app before the next one is made on the same folder, so the
                // second start depends on what was stored and not on anything still in memory.
                AppRun run(profile.path(), false, /*welcomeSheet=*/true);
                signInAsGuest(run);
                run.openOn(QStringLiteral("/homepage"));
                ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
                ASSERT_NE(run.waitForItem(QStringLiteral("welcomeDialogSheet")), nullptr);
                // Gives the sheet time to finish opening before it is clicked or closed, so that
                // the click meets the row at its final place.
                QTest::qWait(400);
                // The other rounds leave the row alone and so rely on the box starting unticked.
                if (ticked)
                    run.click(run.waitForItem(QStringLiteral("welcomeDialogDontShowRow")));
                way.close(run);
                ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));
                // Compared as an optional: in an unticked round a preference that was never
                // written does not pass, since an empty optional differs from one holding false.
                // The wait allows for a store that comes shortly after the sheet has gone.
                EXPECT_TRUE(waitUntil([&] {
                    return run.prefs().getBool(QStringLiteral("homepageWelcomeShown")) == std::optional<bool>(ticked);
                }));
                EXPECT_EQ(run.state().navigator()->depth(), 1) << "the home screen stays";
                // Declared after run, so it is destroyed while the app still exists. Moving it
                // above run would turn that order round.
                WritesSettled settled;
            }
            {
                AppRun again(profile.path(), false, /*welcomeSheet=*/true);
                again.openOn(QStringLiteral("/homepage"));
                ASSERT_TRUE(again.waitForPage(QStringLiteral("homepage")));
                // That a sheet stays away cannot be waited for with a condition, only given time.
                // With no pause the ticked round could pass merely because the sheet had not
                // opened yet.
                QTest::qWait(800);
                EXPECT_EQ(again.state().popups()->openCount() > 0, !ticked) << "the sheet at the next start";
                WritesSettled settled;
            }
            // Read after both apps are gone, so a warning given while an app shuts down fails the
            // round as well.
            EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
        }
    }
}

// One app carries the whole visit, and each step starts from the page where the last one ended. A
// step put in between must return to the home screen, or the lookups after it search the wrong
// page.
TEST(HomepageViews, AGuestsFirstVisitTheWelcomeSheetThenACategoryPageAndBack)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path(), false, /*welcomeSheet=*/true);
        signInAsGuest(run);
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));

        // The sheet opens after the first frame; ticking its row and confirming stores true.
        ASSERT_NE(run.waitForItem(QStringLiteral("welcomeDialogSheet")), nullptr);
        // The sheet is found before its opening has ended; the pause lets the screenshot show it
        // at rest and the click reach the row where it stays.
        QTest::qWait(400);
        run.screenshot(shotPath(QStringLiteral("home-welcome-tr-light")));
        run.click(run.waitForItem(QStringLiteral("welcomeDialogDontShowRow")));
        run.click(run.waitForItem(QStringLiteral("welcomeDialogGotIt")));
        ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));
        // Read without a wait, unlike in the test above: by the time the confirmed sheet has
        // closed, the choice must already be stored.
        EXPECT_EQ(run.prefs().getBool(QStringLiteral("homepageWelcomeShown")), std::optional<bool>(true));

        // A guest sees the banner and the guest pill, no figures.
        EXPECT_NE(run.waitForItem(QStringLiteral("homepageGuestBanner")), nullptr);
        EXPECT_NE(run.waitForItem(QStringLiteral("heroGuestPill")), nullptr);
        // The figure is expected to exist and be hidden, not to be missing, which is why the item
        // found is used directly.
        EXPECT_FALSE(run.item(QStringLiteral("heroStreak"))->isVisible());

        // Back on the home screen does nothing.
        press(run, Qt::Key_Escape);
        EXPECT_EQ(run.state().navigator()->depth(), 1);

        // The mouse opens Word practice; its cards list the six modules; Back closes it.
        run.click(run.waitForItem(QStringLiteral("kategoriKarti_kelime")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("kategoriSayfasi")));
        EXPECT_NE(run.waitForItem(QStringLiteral("modulKarti_/cumlede_kelime_calisma")), nullptr);
        press(run, Qt::Key_Escape);
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));

        // Integration by keyboard: Tab to its card, Enter; the announced guides are dimmed and dead.
        ASSERT_TRUE(tabToItem(run, QStringLiteral("kategoriKarti_entegrasyon"), 30));
        // Return goes to whatever has the focus, so this opens the right category only because the
        // line before has brought the focus to its card.
        press(run, Qt::Key_Return);
        ASSERT_TRUE(run.waitForPage(QStringLiteral("kategoriSayfasi")));
        QQuickItem *austria = run.waitForItem(QStringLiteral("modulKarti_/avusturya_rehberi"));
        ASSERT_NE(austria, nullptr);
        // Its icon and texts are dimmed; its coming-soon badge, which says why, is not.
        EXPECT_LT(austria->property("contentItem").value<QQuickItem *>()->opacity(), 0.7);
        const int depth = run.state().navigator()->depth();
        run.click(austria);
        // A page opened by mistake would need a moment to arrive; the pause gives it that moment
        // before the depth is compared with the one taken before the click.
        QTest::qWait(100);
        EXPECT_EQ(run.state().navigator()->depth(), depth);
        run.click(run.waitForItem(QStringLiteral("kategoriGeri")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));

        // A second visit does not show the sheet again.
        run.state().navigator()->pushNamedAndRemoveUntil(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        QTest::qWait(300);
        EXPECT_EQ(run.state().popups()->openCount(), 0);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

TEST(HomepageViews, TheGuestBannerLeadsToLoginAndSignUpAndTheMenuLogsOut)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    // The account is made before the app starts and is used only after the guest part; until then
    // the app knows nothing of it.
    const QString email = makeAccount(QStringLiteral("home-banner"));
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        // Placed directly after run, so even when a failing ASSERT leaves the test early it is
        // destroyed before the app is.
        const WritesSettled settled;
        const QString guestId = signInAsGuest(run);
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));

        run.click(run.waitForItem(QStringLiteral("misafirBannerLogin")));
        ASSERT_NE(run.waitForItem(QStringLiteral("authSheet")), nullptr);
        EXPECT_NE(run.waitForItem(QStringLiteral("loginTab")), nullptr);
        EXPECT_NE(run.waitForItem(QStringLiteral("signupTab")), nullptr);
        // constFirst needs a list that is not empty, and the assertion on the sheet's item above
        // guards that. Closing the request itself takes no key and no button, so this step does
        // not depend on how the sheet is laid out.
        run.state().popups()->openRequests().constFirst()->close();
        ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));

        // A member signed in elsewhere: the menu's logout gives a new guest session and says so.
        await(AuthRepository(&run.client()).signIn(email, kPassword));
        ASSERT_FALSE(run.client().auth()->currentUser()->isAnonymous);
        run.click(run.waitForItem(QStringLiteral("homepageMore")));
        QQuickItem *logout = run.waitForItem(QStringLiteral("homepageMenu_logout"));
        ASSERT_NE(logout, nullptr);
        // Looked up after the logout entry has been found, so the menu is already built and a null
        // result means that a plain member has no such entry.
        EXPECT_EQ(run.item(QStringLiteral("homepageMenu_ui_gallery")), nullptr);
        run.click(logout);
        // All the conditions must hold in the same look. There may be no user for a moment between
        // two sessions, hence the null check first; comparing with guestId makes sure the session
        // is a new one and not the guest from the start of the test. The 15 seconds leave room for
        // the backend.
        ASSERT_TRUE(waitUntil([&] {
            const auto user = run.client().auth()->currentUser();
            return user && user->isAnonymous && user->id != guestId
                && run.state().messenger()->text() == texts(run).guestLogoutDone();
        }, 15000));
        EXPECT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        EXPECT_NE(run.waitForItem(QStringLiteral("homepageGuestBanner")), nullptr);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

TEST(HomepageViews, CardsOfModulesNotBuiltYetAnswerAClickOrEnterWithAMessage)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        signInAsGuest(run);
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        // Each card here gives the same text, so the text alone cannot prove an answer: it may
        // still stand there from the click before. The serial is therefore noted before each
        // action and must have grown after it.
        Messenger *messenger = run.state().messenger();
        const QString message = texts(run).comingSoonMessage();
        const int depth = run.state().navigator()->depth();
        // Takes the serial from before the action and also asks that no page was opened. It
        // compares with the home screen's depth, so it fits only this page; the checks on the
        // category page and the hub are written out with their own depths.
        auto answered = [&](int serialBefore) {
            return waitUntil([&] { return messenger->serial() > serialBefore && messenger->text() == message; })
                && run.state().navigator()->depth() == depth;
        };

        // A category without its screen: badge, a click and Enter each give the message.
        if (!run.state().routes().contains(QStringLiteral("/lesen_calisma"))) {
            EXPECT_NE(run.waitForItem(QStringLiteral("kategoriYakinda_lesen")), nullptr);
            int serial = messenger->serial();
            run.click(run.waitForItem(QStringLiteral("kategoriKarti_lesen")));
            EXPECT_TRUE(answered(serial)) << "click";
            ASSERT_TRUE(tabToItem(run, QStringLiteral("kategoriKarti_lesen"), 30));
            // Taken again after the focus has moved, so the message from the click above cannot
            // pass for the answer to Return.
            serial = messenger->serial();
            press(run, Qt::Key_Return);
            EXPECT_TRUE(answered(serial)) << "Enter";
        }

        // An announced module on a category page.
        run.click(run.waitForItem(QStringLiteral("kategoriKarti_entegrasyon")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("kategoriSayfasi")));
        QQuickItem *austria = run.waitForItem(QStringLiteral("modulKarti_/avusturya_rehberi"));
        ASSERT_NE(austria, nullptr);
        QTest::qWait(800);
        bool badge = false;
        // An item of this name may be there and hidden, so finding one proves nothing. It is
        // enough that one is visible, and isVisible() is true only when the parents are visible
        // too.
        for (QQuickItem *child : austria->findChildren<QQuickItem *>(QStringLiteral("modulYakinda")))
            badge = badge || child->isVisible();
        EXPECT_TRUE(badge);
        const int pageDepth = run.state().navigator()->depth();
        int serial = messenger->serial();
        run.click(austria);
        EXPECT_TRUE(waitUntil([&] { return messenger->serial() > serial && messenger->text() == message; }));
        EXPECT_EQ(run.state().navigator()->depth(), pageDepth);
        // Puts the focus straight on the card as if Tab had brought it, without walking through
        // the page. The press that follows then goes to this card and not to whatever the click
        // left focused.
        austria->forceActiveFocus(Qt::TabFocusReason);
        serial = messenger->serial();
        press(run, Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return messenger->serial() > serial && messenger->text() == message; })) << "Enter";
        EXPECT_EQ(run.state().navigator()->depth(), pageDepth);

        // The mini-grammar hub: a drill without its screen carries the badge and answers too.
        run.state().navigator()->pushNamed(QStringLiteral("/mini_gramer_hub"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("miniGramerHub")));
        QQuickItem *card = run.waitForItem(QStringLiteral("featureCard_6"));
        ASSERT_NE(card, nullptr);
        // As with the category above, the checks apply only while the drill reports itself
        // unavailable; a drill that has its screen skips them.
        if (!card->property("available").toBool()) {
            bool hubBadge = false;
            for (QQuickItem *child : card->findChildren<QQuickItem *>(QStringLiteral("featureCardYakinda")))
                hubBadge = hubBadge || child->isVisible();
            EXPECT_TRUE(hubBadge);
            const int hubDepth = run.state().navigator()->depth();
            serial = messenger->serial();
            run.click(card);
            EXPECT_TRUE(waitUntil([&] { return messenger->serial() > serial && messenger->text() == message; }));
            card->forceActiveFocus(Qt::TabFocusReason);
            serial = messenger->serial();
            // Key_Enter is the key on the number pad, while the cards above were pressed with
            // Key_Return. A card has to answer both.
            press(run, Qt::Key_Enter);
            EXPECT_TRUE(waitUntil([&] { return messenger->serial() > serial && messenger->text() == message; })) << "Enter";
            EXPECT_EQ(run.state().navigator()->depth(), hubDepth);
            run.screenshot(shotPath(QStringLiteral("hub-coming-soon")));
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

TEST(HomepageViews, BackFromASessionTheHeroShowsTheNewFiguresWithoutFlashingDashes)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        const QString email = makeAccount(QStringLiteral("home-back"));
        await(AuthRepository(&run.client()).signIn(email, kPassword));
        const QString id = run.client().auth()->currentUser()->id;
        // Writes straight to the database, one row for each user, day and kind of word. A second
        // call for the same kind replaces the count instead of adding to it: NOUN with 4 and later
        // with 6 leaves 6, not 10. The points stay as first inserted, 4 * 8 = 32, because the
        // update sets the count alone.
        auto answered = [&](const char *tur, int sayi) {
            backend_test::adminExec(QStringLiteral("insert into user_daily_activity (user_id, kelime_tur, calisma_sayi, "
                                                   "toplam_puan, calisma_oran) values ('%1', '%2', %3, %3 * 8, 0.8) "
                                                   "on conflict (user_id, tarih, kelime_tur) do update set "
                                                   "calisma_sayi = excluded.calisma_sayi").arg(id, QLatin1String(tur)).arg(sayi));
        };
        // Written before the home page opens, so its first reading already finds 4 and there is an
        // old figure to keep on show later.
        answered("NOUN", 4);
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        IstatistikProvider *stats = run.state().istatistikProvider();
        QQuickItem *today = run.waitForItem(QStringLiteral("heroToday"));
        ASSERT_NE(today, nullptr);
        ASSERT_TRUE(waitUntil([&] { return stats->yuklendi() && today->property("value").toString() == "4"; }, 15000));

        // A session elsewhere answers more questions, in the word-from-meaning exercise too.
        run.click(run.waitForItem(QStringLiteral("kategoriKarti_kelime")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("kategoriSayfasi")));
        // The app is not told of these rows, so the home page can learn of them only by reading
        // again. The day's sum becomes 6 + 3 = 9.
        answered("NOUN", 6);
        answered("kelime_bulma", 3);

        // Back on home the figures are read again; the old ones stay until the new ones come.
        QStringList shown;
        // Notes what the hero shows at each change the provider reports, so a dash that lasts only
        // an instant is caught, which looking now and then could miss. It has to be connected
        // before Back is pressed, since the reading starts from there. With today as context the
        // connection also ends if that item is destroyed.
        QMetaObject::Connection watch = QObject::connect(stats, &IstatistikProvider::changed, today, [&] {
            shown.append(today->property("value").toString());
        });
        press(run, Qt::Key_Escape);
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        ASSERT_TRUE(waitUntil([&] { return today->property("value").toString() == "9"; }, 15000))
            << today->property("value").toString().toStdString();
        // The lambda writes to a local list that is destroyed before the app is. Without the
        // disconnect a late signal, such as one during shutdown, would write to a list that no
        // longer exists.
        QObject::disconnect(watch);
        EXPECT_FALSE(shown.contains(QStringLiteral("–"))) << shown.join(u' ').toStdString();
        // The figure can be right while the reading is still under way; the category page is
        // opened only when it has ended, so its marks have the new rows to go by.
        EXPECT_TRUE(waitUntil([&] { return !stats->yukleniyor(); }));

        // The practised-today marks follow: the word-from-meaning card now has its mark.
        run.click(run.waitForItem(QStringLiteral("kategoriKarti_kelime")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("kategoriSayfasi")));
        QQuickItem *meaning = run.waitForItem(QStringLiteral("modulKarti_/anlamdan_kelimeye_calisma"));
        ASSERT_NE(meaning, nullptr);
        bool marked = false;
        for (QQuickItem *child : meaning->findChildren<QQuickItem *>(QStringLiteral("modulBugun")))
            marked = marked || child->isVisible();
        EXPECT_TRUE(marked);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

TEST(HomepageViews, TheAdministratorMenuShowsEachEntryWhole)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        const QString email = makeAccount(QStringLiteral("home-admin-menu"));
        // The role is set before the sign-in, so the account is an administrator from the first
        // moment the app knows it.
        backend_test::adminExec(QStringLiteral("update kullanicilar set app_role = 'admin' where email = '%1'").arg(email));
        await(AuthRepository(&run.client()).signIn(email, kPassword));
        // Loaded here and awaited, so the role is known before the menu is opened. A menu opened
        // earlier could be built without the administrator's entries.
        await(run.state().entitlementProvider()->load());
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        run.click(run.waitForItem(QStringLiteral("homepageMore")));
        QQuickItem *entry = run.waitForItem(QStringLiteral("homepageMenu_mobile_size"));
        ASSERT_NE(entry, nullptr);
        QTest::qWait(300);
        int labels = 0;
        for (const char *value : {"ui_gallery", "user_management", "mobile_size", "logout"}) {
            QQuickItem *item = run.item(QStringLiteral("homepageMenu_") + QLatin1String(value));
            ASSERT_NE(item, nullptr) << value;
            for (QQuickItem *text : item->findChildren<QQuickItem *>(QStringLiteral("homepageMenuText"))) {
                ++labels;
                EXPECT_FALSE(text->property("truncated").toBool()) << value;
                // Two ways of being cut off are covered: truncated tells of a text shortened by
                // its own item, this edge of one that runs out of the window. The edge is taken in
                // scene coordinates, with half a pixel allowed for rounding.
                EXPECT_LE(text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).right(),
                          run.window()->width() + 0.5) << value;
            }
        }
        // Guards the inner loop: were the labels renamed, it would find nothing, check nothing and
        // still pass. Four entries with one label each must add up to four.
        EXPECT_EQ(labels, 4);
        run.screenshot(shotPath(QStringLiteral("home-admin-menu")));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

TEST(HomepageViews, ScreenshotsInLightAndDarkTurkishAndArabic)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    // Two languages times two themes give four rounds with four pictures each. The suffix keeps
    // their names apart, as in home-open-ar-dark and home-open-tr-light.
    for (const char *language : {"tr", "ar"}) {
        for (const bool dark : {false, true}) {
            QTemporaryDir profile;
            AppRun run(profile.path());
            // Language and theme are set before the page opens, so it is built in them and no
            // picture shows a change half done.
            await(run.state().localeProvider()->setLocale(AppLocale{QString::fromLatin1(language), {}}));
            await(run.state().themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark : ThemeProvider::ThemeMode::Light));
            const QString email = makeAccount(QStringLiteral("home-shot"));
            backend_test::adminExec(QStringLiteral("update kullanicilar set full_name = 'Zeynep Kaya', current_level = 'A2', "
                                                   "app_role = 'admin' where email = '%1'").arg(email));
            await(AuthRepository(&run.client()).signIn(email, kPassword));
            const QString id = run.client().auth()->currentUser()->id;
            backend_test::adminExec(QStringLiteral("insert into user_daily_activity (user_id, kelime_tur, calisma_sayi, "
                                                   "toplam_puan, calisma_oran) values ('%1', 'NOUN', 6, 50, 0.83)").arg(id));
            run.openOn(QStringLiteral("/homepage"));
            ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
            // Waits for the figures themselves, so the picture does not depend on how fast the
            // backend answers; the fixed pause after it is for the page's entrance.
            ASSERT_TRUE(waitUntil([&] { return run.state().istatistikProvider()->yuklendi(); }, 15000));
            QTest::qWait(1100);
            const QString suffix = QString::fromLatin1(language) + (dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
            run.screenshot(shotPath(QStringLiteral("home-") + suffix));
            run.click(run.waitForItem(QStringLiteral("bugunKartiBaslik")));
            QTest::qWait(400);
            run.screenshot(shotPath(QStringLiteral("home-open-") + suffix));
            run.click(run.waitForItem(QStringLiteral("kategoriKarti_ogren")));
            ASSERT_TRUE(run.waitForPage(QStringLiteral("kategoriSayfasi")));
            QTest::qWait(800);
            run.screenshot(shotPath(QStringLiteral("home-ogren-") + suffix));
            // Made narrow while the category page is on top, so Back also shows the home page laid
            // out anew at 800 by 900. It comes last because the window stays narrow; the next
            // round gets a window of its own.
            run.window()->resize(800, 900);
            press(run, Qt::Key_Escape);
            ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
            QTest::qWait(300);
            run.screenshot(shotPath(QStringLiteral("home-narrow-") + suffix));
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

TEST(HomepageViews, AGoalSetInTheSettingsShowsOnHomeAndFollowsTheAccount)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
        // Taken after the locale is set, since the expected texts must come from the language on
        // show. Building them from the catalogue keeps the wording out of the test: it fails over
        // wrong numbers, not over a new phrase.
        const AppLocalizations *t = run.state().catalogue()->current();
        const QString email = makeAccount(QStringLiteral("home-goal-a"));
        await(AuthRepository(&run.client()).signIn(email, kPassword));
        const QString id = run.client().auth()->currentUser()->id;
        backend_test::adminExec(QStringLiteral("insert into user_daily_activity (user_id, kelime_tur, calisma_sayi, "
                                               "toplam_puan, calisma_oran) values ('%1', 'NOUN', 4, 32, 0.8)")
                                    .arg(id));
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        QQuickItem *line = run.waitForItem(QStringLiteral("bugunKartiMetin"));
        ASSERT_NE(line, nullptr);
        // Compares the whole line and waits up to 15 seconds. The item is looked up once and used
        // to the end of the test, so the home page has to live on beneath the settings and through
        // the change of account.
        const auto shows = [&](const QString &text) {
            return waitUntil([&] { return line->property("text").toString() == text; }, 15000);
        };

        // Active, no goal: the flag asks for one and opens the settings at the goal band.
        QQuickItem *flag = run.waitForItem(QStringLiteral("bugunKartiHedefAyarla"));
        // Finding the flag is not enough, as it may be there and hidden until the figures and the
        // goal are known; a click before that would open nothing.
        ASSERT_TRUE(waitUntil([&] { return flag->isVisible(); }, 15000));
        run.click(flag);
        ASSERT_TRUE(run.waitForPage(QStringLiteral("settingsScreen")));
        QQuickItem *band = run.waitForItem(QStringLiteral("gunlukHedefBandi"));
        QQuickItem *list = run.waitForItem(QStringLiteral("settingsList"));
        ASSERT_TRUE(waitUntil([&] { return band->hasActiveFocus(); }));
        QTest::qWait(300); // the sections above it settle
        // The position is relative to the list's own frame, not to its scrolled content. Hence 0
        // is the upper edge of the view, and a band whose top plus height stays within the list's
        // height is wholly in sight.
        const double top = band->mapToItem(list, QPointF(0, 0)).y();
        EXPECT_GT(list->property("contentY").toDouble(), 0.0) << "the list was scrolled to the band";
        EXPECT_GE(top, 0.0);
        EXPECT_LE(top + band->height(), list->height()) << "the band is in view";
        EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("settings_goal_band_tr"))));

        // A goal of 30, saved in the sheet, is the card's at once.
        run.click(band);
        ASSERT_NE(run.waitForItem(QStringLiteral("gunlukHedefSheet")), nullptr);
        run.click(run.waitForItem(QStringLiteral("segment_30")));
        run.click(run.waitForItem(QStringLiteral("tzSave")));
        ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }, 15000));
        press(run, Qt::Key_Escape);
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        // The 4 comes from the row inserted above, the 30 from the segment just saved.
        EXPECT_TRUE(shows(t->tzProgress(4, 30))) << line->property("text").toString().toStdString();

        // Another account with a goal of its own: the card shows that one, not the last account's.
        const QString other = makeAccount(QStringLiteral("home-goal-b"));
        backend_test::adminExec(QStringLiteral("update kullanici_profilleri set preferences = "
                                               "'{\"gunluk_hedef\": {\"aktif\": true, \"soru\": 50}}' "
                                               "where id = (select id from auth.users where email = '%1')")
                                    .arg(other));
        await(AuthRepository(&run.client()).signOut());
        await(AuthRepository(&run.client()).signIn(other, kPassword));
        // Asked for and awaited here, so the figures belong to the new account before the line is
        // compared.
        await(run.state().istatistikProvider()->loadDashboard());
        EXPECT_TRUE(shows(t->tzProgress(0, 50))) << line->property("text").toString().toStdString();
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

TEST(HomepageViews, ACategoryCardFliesIntoItsPagesHeader)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    for (const char *language : {"tr", "ar"}) {
        SCOPED_TRACE(language);
        QTemporaryDir profile;
        AppRun run(profile.path());
        signInAsGuest(run);
        await(run.state().localeProvider()->setLocale(AppLocale{QString::fromLatin1(language), {}}));
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        QQuickItem *kart = run.waitForItem(QStringLiteral("kategoriKarti_ogren"));
        ASSERT_NE(kart, nullptr);
        QTest::qWait(1100); // the home screen's entrance

        // The tap opens the page at once (the flight is under way before any wait): the card
        // leaves its place, its copy flies, the header waits for it.
        run.click(kart);
        // From the click to the wait for the landing there must be no pause: these checks describe
        // the flight while it is under way, and a wait put in between could let it end first.
        const QRectF kartYeri = kart->mapRectToScene(QRectF(0, 0, kart->width(), kart->height()));
        // Exactly 0 and not merely small: the card has to be gone at once, not fading out, or it
        // would be seen twice beside its flying copy.
        EXPECT_EQ(kart->opacity(), 0.0);
        QQuickItem *sayfa = run.currentPage();
        ASSERT_NE(sayfa, nullptr);
        ASSERT_EQ(sayfa->objectName(), QStringLiteral("kategoriSayfasi"));
        QObject *yol = sayfa->findChild<QObject *>(QStringLiteral("gecisUcusuYolu"));
        ASSERT_NE(yol, nullptr);
        EXPECT_TRUE(yol->property("ucuyor").toBool());
        QQuickItem *ucan = run.item(QStringLiteral("gecisUcusu"));
        ASSERT_NE(ucan, nullptr);
        EXPECT_TRUE(ucan->isVisible());
        // The copy reads as the card: in Arabic its icon leads from the right, its title right-aligned.
        const bool sagdan = QString::fromLatin1(language) == QStringLiteral("ar");
        QQuickItem *simge = run.item(QStringLiteral("gecisUcusuSimge"));
        ASSERT_NE(simge, nullptr);
        // The icon's middle is measured within the copy and compared with half the copy's width.
        // In a copy 300 wide, a middle at 40 suits Turkish and one at 260 suits Arabic.
        const double simgeOrtasi = simge->mapToItem(ucan, QPointF(simge->width() / 2, 0)).x();
        EXPECT_EQ(simgeOrtasi > ucan->width() / 2, sagdan) << simgeOrtasi << " of " << ucan->width();
        // The effective alignment is the one left after mirroring; the plain property would keep
        // its set value in both languages. The text item numbers its alignments as Qt does, so the
        // two can be compared as integers.
        EXPECT_EQ(run.item(QStringLiteral("gecisUcusuBaslik"))->property("effectiveHorizontalAlignment").toInt(),
                  int(sagdan ? Qt::AlignRight : Qt::AlignLeft));
        QQuickItem *baslik = run.item(QStringLiteral("kategoriBaslik"));
        ASSERT_NE(baslik, nullptr);
        EXPECT_EQ(baslik->opacity(), 0.0) << "the header waits for the card";
        const QRectF kaynak = yol->property("kaynak").toRectF();
        // The home page slides sideways meanwhile: the card's height and size are where it left.
        EXPECT_NEAR(kaynak.y(), kartYeri.y(), 1);
        EXPECT_NEAR(kaynak.width(), kartYeri.width(), 1);
        EXPECT_NEAR(kaynak.height(), kartYeri.height(), 1);

        // It lands on the header, which then shows.
        ASSERT_TRUE(waitUntil([&] { return !yol->property("ucuyor").toBool(); }, 3000));
        EXPECT_FALSE(ucan->isVisible());
        EXPECT_EQ(baslik->opacity(), 1.0);
        QQuickItem *kutu = run.waitForItem(QStringLiteral("kategoriBaslikKutusu"));
        const QRectF yerinde = kutu->mapRectToScene(QRectF(0, 0, kutu->width(), kutu->height()));
        // The copy is hidden by now but keeps its last geometry, which is where it landed. Its x
        // and y are set against scene coordinates, so the comparison holds as long as the copy's
        // parent sits at the scene's origin.
        const QRectF indigi(ucan->x(), ucan->y(), ucan->width(), ucan->height());
        EXPECT_NEAR(indigi.x(), yerinde.x(), 1);
        EXPECT_NEAR(indigi.y(), yerinde.y(), 1);
        EXPECT_NEAR(indigi.width(), yerinde.width(), 1);
        EXPECT_NEAR(indigi.height(), yerinde.height(), 1);

        // Back home, the card is in its place again.
        press(run, Qt::Key_Escape);
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        // The card's return may lag behind the page's, hence a wait; full opacity shows that it is
        // not left hidden or half faded.
        EXPECT_TRUE(waitUntil([&] { return kart->opacity() == 1.0; }, 2000));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

// Reaching the goal sets off one burst of confetti over the whole window, with nothing in the log.
TEST(HomepageViews, ReachingTheGoalShowsTheConfettiOverTheWindow)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        await(AuthRepository(&run.client()).signIn(makeAccount(QStringLiteral("home-confetti")), kPassword));
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        QQuickItem *card = run.waitForItem(QStringLiteral("homepageBugunKarti"));
        ASSERT_NE(card, nullptr);
        QObject *durum = card->property("durum").value<QObject *>();
        ASSERT_NE(durum, nullptr);
        // Asks for the burst directly instead of answering questions up to a goal, so what is
        // tested is the drawing and not the counting. The method is called by name, and the call
        // returns false if there is none, which stops the test here.
        ASSERT_TRUE(QMetaObject::invokeMethod(durum, "konfetiIste"));
        // Searched for anew at each call. The burst removes itself, so a pointer kept from the
        // first find would soon point to a deleted item.
        const auto confetti = [&] {
            return run.window()->contentItem()->findChild<QQuickItem *>(QStringLiteral("konfetiAglari"));
        };
        ASSERT_TRUE(waitUntil([&] { return confetti() != nullptr; }, 3000)) << qmlWarnings(log).toStdString();
        // No events run between the wait above and this line, so the burst just found cannot have
        // gone yet. Its size must be the window's: one drawn inside the card alone would be
        // smaller.
        EXPECT_EQ(confetti()->size(), QSizeF(run.window()->size()));
        EXPECT_TRUE(waitUntil([&] { return confetti() == nullptr; }, 5000)) << "the burst removes itself";
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

namespace {

/** The focus ring drawn for \a control below \a root (shown or not); else null. */
QQuickItem *ringOf(QQuickItem *root, QQuickItem *control)
{
    if (!root)
        return nullptr;
    // A type written in QML carries a generated ending in its class name, so only the beginning is
    // compared. The control is checked as well, because a ring further down may belong to a
    // control inside this one.
    if (QByteArray(root->metaObject()->className()).startsWith("FocusRing")
        && root->property("control").value<QQuickItem *>() == control)
        return root;
    // Goes down the visual tree, depth first, and gives back the first match. childItems follows
    // what is drawn inside what, which can differ from the ownership that findChild follows.
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = ringOf(child, control))
            return found;
    }
    return nullptr;
}

} // namespace

// The ⋮ menu reads the way the page does: in Arabic its icons stand on the right of their texts,
// which start on the right; in Turkish the other way round.
TEST(HomepageViews, TheMenuReadsTheWayThePageDoes)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        await(AuthRepository(&run.client()).signIn(makeAccount(QStringLiteral("home-menu-rtl")), kPassword));
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        // The same app goes through both languages, so the menu has to turn round after a change
        // made while the page is open, not only at a fresh start.
        for (const char *language : {"tr", "ar"}) {
            SCOPED_TRACE(language);
            const bool rtl = QLatin1String(language) == QLatin1String("ar");
            await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(language), {}}));
            run.click(run.waitForItem(QStringLiteral("homepageMore")));
            QQuickItem *entry = run.waitForItem(QStringLiteral("homepageMenu_logout"));
            ASSERT_NE(entry, nullptr);
            QTest::qWait(300);
            // value(0) gives null for an empty list, where first() would not be allowed. A renamed
            // icon or text then ends in the assertion below and not in a crash.
            QQuickItem *icon = entry->findChildren<QQuickItem *>(QStringLiteral("homepageMenuIcon")).value(0);
            QQuickItem *text = entry->findChildren<QQuickItem *>(QStringLiteral("homepageMenuText")).value(0);
            ASSERT_TRUE(icon && text);
            EXPECT_EQ(sceneRect(icon).center().x() > sceneRect(text).center().x(), rtl);
            EXPECT_EQ(text->property("effectiveHorizontalAlignment").toInt(), int(rtl ? Qt::AlignRight : Qt::AlignLeft));
            if (rtl)
                run.screenshot(shotPath(QStringLiteral("home_menu_ar")));
            // The menu must be closed before the next round, which changes the language and clicks
            // the button again; left open, it would stand over the page.
            press(run, Qt::Key_Escape);
            EXPECT_TRUE(waitUntil([&] { return !entry->isVisible(); }, 2000));
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

// The focus ring of every card of the home grid is drawn whole, also on the cards at the grid's
// edges, inside the scroll area that clips the grid.
TEST(HomepageViews, EveryCardsFocusRingIsWhole)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        await(AuthRepository(&run.client()).signIn(makeAccount(QStringLiteral("home-rings")), kPassword));
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        QQuickItem *scroll = run.waitForItem(QStringLiteral("homepageScroll"));
        ASSERT_NE(scroll, nullptr);
        QTest::qWait(1500); // the cards' entrance
        int rings = 0;
        for (const char *id : {"kelime", "lesen", "horen", "ogren", "entegrasyon", "oyun", "ayarlar"}) {
            SCOPED_TRACE(id);
            const QString name = QStringLiteral("kategoriKarti_") + QLatin1String(id);
            // The focus comes by Tab, as for someone at the keyboard, and the card is judged where
            // that leaves it. A card lower on the page must therefore have been brought into view
            // together with its ring.
            QQuickItem *card = tabToItem(run, name, 30);
            ASSERT_NE(card, nullptr);
            QTest::qWait(100);
            // The search starts at the card and asks for the card's own ring. Null means that no
            // such ring is drawn below the card, which is a different failure from a ring that is
            // hidden.
            QQuickItem *ring = ringOf(card, card);
            ASSERT_NE(ring, nullptr);
            ASSERT_TRUE(ring->isVisible());
            ++rings;
            // Widened by half a pixel on each side for rounding. With the scroll area's top at
            // 100, a ring starting at 99.6 still counts as whole, while one at 99.4 is cut.
            const QRectF shown = sceneRect(scroll).adjusted(-0.5, -0.5, 0.5, 0.5);
            EXPECT_TRUE(shown.contains(sceneRect(ring))) << "ring " << sceneRect(ring).left() << "," << sceneRect(ring).top()
                                                         << " " << sceneRect(ring).right() << "," << sceneRect(ring).bottom()
                                                         << " in " << shown.left() << "," << shown.top() << " "
                                                         << shown.right() << "," << shown.bottom();
        }
        EXPECT_EQ(rings, 7);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

// An administrator's Games page: the writing game below the matching game at the gap of any two
// cards (the heading of its administrator section has no text and takes no room), as on Learn.
TEST(HomepageViews, AnAdministratorsCategoryPageKeepsOneGapBetweenItsCards)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        const QString email = makeAccount(QStringLiteral("home-admin-gap"));
        backend_test::adminExec(QStringLiteral("update kullanicilar set app_role = 'admin' where email = '%1'").arg(email));
        await(AuthRepository(&run.client()).signIn(email, kPassword));
        await(run.state().entitlementProvider()->load());
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        // Measures from the bottom of the upper card to the top of the lower one: a bottom at 300
        // and a top at 310 give 10. A missing card gives -1, far enough from the expected 10 to
        // fail the check without touching a null item. A heading that took room between the cards
        // would show as a larger gap.
        const auto gap = [&](const QString &upper, const QString &lower) {
            QQuickItem *a = run.waitForItem(upper);
            QQuickItem *b = run.waitForItem(lower);
            if (!a || !b)
                return -1.0;
            QTest::qWait(900); // the cards' entrance
            return b->mapToScene(QPointF(0, 0)).y() - a->mapToScene(QPointF(0, a->height())).y();
        };
        for (const auto &[category, upper, lower] :
             {std::tuple{"ogren", "modulKarti_/gramer_dersleri", "modulKarti_/diyalog_dersleri"},
              std::tuple{"oyun", "modulKarti_/kelime_eslestirme_oyunu", "modulKarti_/kelime_yazma_oyunu"}}) {
            SCOPED_TRACE(category);
            run.click(run.waitForItem(QStringLiteral("kategoriKarti_") + QLatin1String(category)));
            ASSERT_TRUE(run.waitForPage(QStringLiteral("kategoriSayfasi")));
            EXPECT_NEAR(gap(QLatin1String(upper), QLatin1String(lower)), 10.0, 0.5);
            run.screenshot(shotPath(QStringLiteral("home-admin-category-") + QLatin1String(category)));
            // Returns to the home page, where the next round looks for its category card.
            run.click(run.waitForItem(QStringLiteral("kategoriGeri")));
            ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}

// Back from a module opened far down the administrator's Learn page, the list stands where it
// stood: the row that was clicked is where it was (a click where it was opens it again, not its
// neighbour).
TEST(HomepageViews, BackFromAModuleTheCategoryPageKeepsItsScroll)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        const WritesSettled settled;
        const QString email = makeAccount(QStringLiteral("home-admin-scroll"));
        backend_test::adminExec(QStringLiteral("update kullanicilar set app_role = 'admin' where email = '%1'").arg(email));
        await(AuthRepository(&run.client()).signIn(email, kPassword));
        await(run.state().entitlementProvider()->load());
        run.openOn(QStringLiteral("/homepage"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        // Made low before the category page opens, so that the Learn page is longer than its view;
        // the check on the end of the list confirms it.
        run.window()->resize(1100, 600);
        run.click(run.waitForItem(QStringLiteral("kategoriKarti_ogren")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("kategoriSayfasi")));
        QQuickItem *list = run.waitForItem(QStringLiteral("kategoriModulleri"));
        ASSERT_NE(list, nullptr);
        QTest::qWait(900); // the cards' entrance
        // The furthest the list can scroll: the content's end plus the margin, less one view. A
        // content of 1500 from origin 0 with a margin of 20 in a view of 500 gives 1020. The
        // origin is added because a list view may place its content's start elsewhere than at 0.
        const qreal end = list->property("contentHeight").toReal() + list->property("originY").toReal()
            + list->property("bottomMargin").toReal() - list->height();
        ASSERT_GT(end, 100.0) << "the page scrolls";
        for (const char *route : {"/tempus_belirleme_calisma", "/mini_gramer_hub"}) {
            SCOPED_TRACE(route);
            list->setProperty("contentY", end);
            // The end was worked out once, before the rows down there were on show, and a list may
            // correct its length as rows are made. This brings a position that has gone too far
            // back to the real end.
            QMetaObject::invokeMethod(list, "returnToBounds");
            QTest::qWait(600);
            QQuickItem *card = run.waitForItem(QStringLiteral("modulKarti_") + QLatin1String(route));
            ASSERT_NE(card, nullptr);
            // Read after the list has settled, so the position to return to is the one it really
            // took and not the one asked for.
            const qreal before = list->property("contentY").toReal();
            const QPointF where = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
            // The raw mouse click below goes to a point in the window, whatever lies there. The
            // card's middle must therefore be inside the list's view, or the click would hit
            // something else.
            ASSERT_GT(where.y(), list->mapToScene(QPointF(0, 0)).y());
            ASSERT_LT(where.y(), list->mapToScene(QPointF(0, list->height())).y());
            // Clicked where it is, as a learner's mouse does (the list is not scrolled to it first).
            QTest::mouseClick(run.window(), Qt::LeftButton, Qt::NoModifier, where.toPoint());
            // Waits for any other page, since the two routes lead to different ones and their
            // names do not matter here.
            ASSERT_TRUE(waitUntil([&] { return run.currentPage()->objectName() != QLatin1String("kategoriSayfasi"); }, 10000));
            QTest::qWait(600);
            // Goes back through the navigator and not by key, so the way a module handles the key
            // plays no part.
            run.state().navigator()->pop();
            ASSERT_TRUE(run.waitForPage(QStringLiteral("kategoriSayfasi")));
            QTest::qWait(900);
            EXPECT_NEAR(list->property("contentY").toReal(), before, 0.5);
            // Looked up again, because the list may have made its rows anew in the meantime and
            // the earlier pointer may be out of date.
            QQuickItem *again = run.item(QStringLiteral("modulKarti_") + QLatin1String(route));
            ASSERT_NE(again, nullptr);
            // The scroll position alone would not do: if a row above had changed its height,
            // contentY could be the same and the card elsewhere. Only the height on the page is
            // compared, as the list scrolls up and down.
            EXPECT_NEAR(again->mapToScene(QPointF(again->width() / 2, again->height() / 2)).y(), where.y(), 0.5);
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << qmlWarnings(log).toStdString();
}
