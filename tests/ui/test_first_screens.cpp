// The first screens as a user meets them, in the real root window: the keyboard alone,
// messages raised inside sheets, ways back, the pager, paused animations, the theme toggle,
// the language sheet in both script directions and the placeholder home page.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/keyboard_navigation.h"
#include "core/services/messenger.h"
#include "core/theme/color_contrast.h"
#include "shared/data/repositories/auth_repository.h"
#include "features/auth/presentation/auth_sheet.h"
#include "features/auth/presentation/screens/login_screen.h"
#include "features/auth/presentation/screens/onboarding_screen.h"
#include "features/auth/presentation/screens/signup_screen.h"
#include "features/auth/presentation/screens/welcome_screen.h"
#include "l10n/app_localizations_lookup.h"
#include "platform/backend/auth_client.h"

#include <QContextMenuEvent>
#include <QFont>
#include <algorithm>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

// SCREENSHOT_DIR is joined to the slash by the compiler, so the build has to define it as a string
// literal.
QString screenShotPath(const QString &name)
{
    return QStringLiteral(SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
}

// Sends the key to the window, which hands it to whichever item has the focus. The short pause
// lets the event's direct effects happen; slower results still need waitUntil.
void press(AppRun &run, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(run.window(), key, modifiers);
    QTest::qWait(30);
}

// Takes Latin-1 text only, since toLatin1 turns any other character into 0. That is enough for the
// addresses and passwords typed here.
void typeText(AppRun &run, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(run.window(), c.toLatin1());
}

QQuickItem *focused(AppRun &run)
{
    return run.window()->activeFocusItem();
}

/** The focus ring drawn for \a control, if any. */
QQuickItem *ringOf(QQuickItem *control)
{
    // Searches the object tree, not the visual one. The class is matched by its beginning because
    // QML adds a generated ending to the names of its types.
    const QList<QQuickItem *> all = control->findChildren<QQuickItem *>();
    for (QQuickItem *item : all)
        if (QByteArray(item->metaObject()->className()).startsWith("FocusRing"))
            return item;
    return nullptr;
}

/** Whether an item below \a root (in the visual tree) shows the text \a text. */
bool showsText(QQuickItem *root, const QString &text)
{
    // Accepts null, so the current page can be passed without a check.
    if (!root)
        return false;
    // The whole text must match, and visibility includes that of the parents. An item without a
    // text property gives an empty string, so the wanted text must not be empty.
    if (root->isVisible() && root->property("text").toString() == text)
        return true;
    for (QQuickItem *child : root->childItems())
        if (showsText(child, text))
            return true;
    return false;
}

// Gives null when there is no page or when the current page is not the welcome screen; callers
// assert on the result before using it.
QObject *welcomeController(AppRun &run)
{
    QQuickItem *page = run.currentPage();
    return page ? page->findChild<WelcomeScreenController *>() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// The keyboard alone.

TEST(FirstScreens, WelcomeLanguageSheetAndOnboardingByKeyboardAlone)
{
    QTemporaryDir profile;
    testing_support::LogCapture log;
    AppRun run(profile.path(), /*offline=*/true);
    run.open();
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    // The sheet later starts on the card of the language in use, so a language has to be settled
    // first.
    ASSERT_TRUE(waitUntil([&] { return run.state().localeProvider()->hasLocale(); }));
    QTest::qWait(1300); // the entrance has played

    // Its pictures (two corner glows, the logo, the eight flags) were all read.
    int pictures = 0;
    // Walks the visual tree, so items made by repeaters are visited too. It is a std::function
    // because a lambda needs a name of its own to call itself.
    std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
        if (item->inherits("RasterImage")) {
            ++pictures;
            EXPECT_TRUE(item->property("ready").toBool()) << item->property("source").toUrl().toString().toStdString();
        }
        for (QQuickItem *child : item->childItems())
            look(child);
    };
    look(run.currentPage());
    // 2 glows + 1 logo + 8 flags = 11. Without the count, a walk that found no picture at all
    // would pass.
    EXPECT_EQ(pictures, 11);

    // The main action has the focus from the start; a ring shows once the keyboard is used.
    EXPECT_TRUE(focusedWithin(run, QStringLiteral("continueButton")));
    // The last argument walks backwards: the language button comes before Continue in the tab
    // order. The 20 limits the number of steps, so a lost focus fails the test and does not hang
    // it.
    ASSERT_TRUE(tabToItem(run, QStringLiteral("languageButton"), 20, true));
    QQuickItem *languageButton = run.item(QStringLiteral("languageButton"));
    ASSERT_NE(ringOf(languageButton), nullptr);
    EXPECT_TRUE(ringOf(languageButton)->isVisible()) << "the focused control is marked";

    // Enter opens the sheet, its keyboard starting on the language in use.
    press(run, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 1; }));
    // A fresh profile starts in Turkish, so the focus is expected on the Turkish card.
    ASSERT_TRUE(waitUntil([&] { return focusedWithin(run, QStringLiteral("interfaceCard_tr")); }));
    ASSERT_TRUE(tabToItem(run, QStringLiteral("interfaceCard_ar"), 20));
    EXPECT_TRUE(ringOf(run.item(QStringLiteral("interfaceCard_ar")))->isVisible());
    // Space chooses here while Return opened the sheet, so both activation keys are covered.
    press(run, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return run.state().localeProvider()->languageCode() == QLatin1String("ar"); }));
    EXPECT_EQ(run.state().popups()->openCount(), 1) << "choosing does not close the sheet";

    // Escape closes the sheet; the focus comes back to the page.
    press(run, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));
    EXPECT_EQ(run.currentPage()->objectName(), QStringLiteral("welcomeScreen")) << "Escape closed only the sheet";
    ASSERT_TRUE(tabToItem(run, QStringLiteral("continueButton"), 20));
    // Key_Enter is the key on the number pad and Key_Return the main one; each has to work on a
    // button.
    press(run, Qt::Key_Enter);
    ASSERT_TRUE(run.waitForPage(QStringLiteral("onboardingScreen")));
    EXPECT_EQ(run.item(QStringLiteral("mainButton"))->property("text").toString(), texts(run).onbNext())
        << "onboarding speaks Arabic";
    EXPECT_TRUE(focusedWithin(run, QStringLiteral("mainButton")));

    // Enter on the main button moves on; Escape goes back to the welcome screen.
    press(run, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return run.item(QStringLiteral("dot_1"))->width() > 20; }));
    // Onboarding stands on its second page here, and Escape still leaves the whole screen rather
    // than turning back one page.
    press(run, Qt::Key_Escape);
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    EXPECT_FALSE(run.state().navigator()->canPop());
    EXPECT_TRUE(focusedWithin(run, QStringLiteral("continueButton"))) << "the control that had the focus has it again";
    // Leaving onboarding half-way is not finishing it, so it has to come again next time.
    EXPECT_FALSE(run.prefs().contains(QStringLiteral("onboarding_goruldu")));
    EXPECT_TRUE(log.warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive).isEmpty())
        << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(FirstScreens, OnboardingHasEveryWayBack)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.open();
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    // Each way is a name for the failure message and an action that must close onboarding. The
    // actions capture run by reference and are called only in the loop below.
    const struct
    {
        const char *name;
        std::function<void()> back;
    } ways[] = {
        {"the back button", [&] { run.click(run.waitForItem(QStringLiteral("backButton"))); }},
        {"Escape", [&] { press(run, Qt::Key_Escape); }},
        {"Alt+Left", [&] { press(run, Qt::Key_Left, Qt::AltModifier); }},
        {"the Back key", [&] { press(run, Qt::Key_Back); }},
        {"the mouse's back button",
         [&] {
             // The click lands in the middle of the window, away from the back button, so it is
             // the mouse button itself that has to lead back.
             QTest::mouseClick(run.window(), Qt::BackButton, Qt::NoModifier,
                               QPoint(run.window()->width() / 2, run.window()->height() / 2));
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        // Every round pushes the screen anew, because the way tried before has just closed it.
        run.state().navigator()->pushPage(QStringLiteral("OnboardingScreen.qml"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("onboardingScreen")));
        way.back();
        ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    }
    // On the first route nothing is closed by Back.
    press(run, Qt::Key_Escape);
    // That nothing happens cannot be waited for, so a fixed pause gives a wrong pop time to show.
    QTest::qWait(200);
    EXPECT_EQ(run.currentPage()->objectName(), QStringLiteral("welcomeScreen"));
}

TEST(FirstScreens, KeysThatEditTextNeverGoBack)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    // Login is pushed on top of home so that there is a route to go back to. As the only route it
    // could not be closed, and the test would prove nothing.
    run.openOn(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
    run.state().navigator()->pushNamed(QStringLiteral("/login"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));
    ASSERT_TRUE(waitUntil([&] { return focusedWithin(run, QStringLiteral("loginEmail")); }));
    typeText(run, QStringLiteral("abc"));
    // Traced through: "abc" becomes "ab" with Backspace, Left puts the cursor between a and b, and
    // Delete removes the b, which leaves "a". Had one of the keys been taken for navigation, the
    // text or the page would differ.
    press(run, Qt::Key_Backspace);
    press(run, Qt::Key_Left);
    press(run, Qt::Key_Delete);
    QTest::qWait(200);
    EXPECT_EQ(run.item(QStringLiteral("loginEmailInput"))->property("text").toString(), QStringLiteral("a"));
    EXPECT_EQ(run.currentPage()->objectName(), QStringLiteral("loginScreen"));
}

TEST(FirstScreens, LoginFormFilledAndSentWithTabAndEnter)
{
    REQUIRE_TEST_DATABASE();
    // The account is made with the password kPassword, which is typed further down.
    const QString email = makeAccount(QStringLiteral("keyboard"));
    QTemporaryDir profile;
    AppRun run(profile.path());
    // Declared after the app, so it is destroyed before it at the end of the test, while the
    // client still exists.
    const WritesSettled settled;
    run.openOn(QStringLiteral("/login"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));

    // The address field has the focus when the screen opens.
    ASSERT_TRUE(waitUntil([&] { return focusedWithin(run, QStringLiteral("loginEmail")); }));
    // Enter on an empty form says what is missing and keeps the focus where it is needed.
    press(run, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return focusedWithin(run, QStringLiteral("loginPassword")); }))
        << "Enter in the address field moves on";
    // Return in the password field sends the form. Both fields are empty, so the focus goes back
    // to the address, the first of the two.
    press(run, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return focusedWithin(run, QStringLiteral("loginEmail")); }))
        << "the first invalid field takes the focus";
    EXPECT_EQ(run.item(QStringLiteral("loginEmailError"))->property("text").toString(), texts(run).emailRequired());

    // The failed attempt has left the focus in the address field, so typing can start without a
    // click.
    typeText(run, email);
    press(run, Qt::Key_Tab);
    ASSERT_TRUE(focusedWithin(run, QStringLiteral("loginPassword")));
    typeText(run, kPassword);
    // Space on the check box after the password ticks it; Shift+Tab goes back.
    ASSERT_TRUE(tabToItem(run, QStringLiteral("rememberMe"), 20));
    press(run, Qt::Key_Space);
    EXPECT_TRUE(run.item(QStringLiteral("rememberMe"))->property("ticked").toBool());
    // Walks backwards from the check box, then sends the form from the password field as before.
    ASSERT_TRUE(tabToItem(run, QStringLiteral("loginPassword"), 20, true));
    press(run, Qt::Key_Return);
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage"), 15000));
    // A repository made on the spot reads the session from the same client. The assertion guards
    // the access to the user below it.
    ASSERT_TRUE(AuthRepository(&run.client()).currentUser().has_value());
    EXPECT_EQ(AuthRepository(&run.client()).currentUser()->email, email);
    // The preference may be stored a little after the home page appears, so it is waited for.
    EXPECT_TRUE(waitUntil([&] { return run.prefs().getBool(QStringLiteral("rememberMe")) == true; }));
}

TEST(FirstScreens, EnterActivatesTheFocusedButtonAndTheFocusStaysInView)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.openOn(QStringLiteral("/signup"));
    // The window is made too small for the form, so that reaching the last link needs scrolling.
    run.window()->resize(420, 560);
    ASSERT_TRUE(run.waitForPage(QStringLiteral("signupScreen")));
    QTest::qWait(300);

    // Tab down to the last link: every control on the way is scrolled into view.
    ASSERT_TRUE(tabToItem(run, QStringLiteral("alreadyHaveAccountLink"), 40));
    QQuickItem *link = run.item(QStringLiteral("alreadyHaveAccountLink"));
    // Scene coordinates start at the top left of the window's content, so the edges can be
    // compared with 0 and the window's height.
    const QRectF inWindow = link->mapRectToScene(QRectF(0, 0, link->width(), link->height()));
    EXPECT_GE(inWindow.top(), 0);
    EXPECT_LE(inWindow.bottom(), run.window()->height()) << "the focused control was scrolled into view";

    // Enter on the consent row ticks it, as Space does.
    ASSERT_TRUE(tabToItem(run, QStringLiteral("consentRow"), 40, true));
    // The consent is read from the state holder, which shows that the key changed the value and
    // not just the look.
    auto *ctrl = run.currentPage()->findChild<SignupScreenController *>();
    ASSERT_NE(ctrl, nullptr);
    press(run, Qt::Key_Return);
    EXPECT_TRUE(ctrl->consent());
    // The second key takes the tick away again, so each of the two keys is seen to switch the
    // value.
    press(run, Qt::Key_Space);
    EXPECT_FALSE(ctrl->consent());
}

// ---------------------------------------------------------------------------
// Messages over sheets.

TEST(FirstScreens, AMessageRaisedInTheAuthenticationSheetIsSeenAboveIt)
{
    // The rejection of the password has to come from a real backend; offline, a different message
    // would appear.
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("sheetmsg"));
    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    // The sheet is opened over the home page of a guest, so the session is made before the app
    // opens there.
    signInAsGuest(run);
    run.openOn(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
    run.state().popups()->open(AuthSheet::component());
    ASSERT_NE(run.waitForItem(QStringLiteral("authSheet")), nullptr);
    // Lets the sheet finish opening before keys are sent to it.
    QTest::qWait(400);

    // The keyboard starts in the sheet's address field; a wrong password is sent with Enter.
    ASSERT_TRUE(waitUntil([&] { return focusedWithin(run, QStringLiteral("loginEmail")); }));
    typeText(run, email);
    press(run, Qt::Key_Tab);
    typeText(run, QStringLiteral("wrong-password"));
    press(run, Qt::Key_Return);
    // Taken from the texts in use, so a general error or a message left from earlier does not
    // count as the expected one.
    const QString expected = texts(run).authErrorInvalidCredentials();
    ASSERT_TRUE(waitUntil([&] { return run.state().messenger()->text() == expected; }, 15000));
    QQuickItem *bar = run.waitForItem(QStringLiteral("snackBar"));
    ASSERT_NE(bar, nullptr);
    // The bar is measured below, so its entrance must be over; a rectangle taken on the way would
    // be wrong.
    QTest::qWait(300);

    // The message lies above the sheet in the stacking order and is drawn where it is.
    QQuickItem *sheet = run.item(QStringLiteral("authSheet"));
    // Climbs from an item to the ancestor that lies directly in the overlay. The z value only
    // orders siblings, so comparing the bar with the sheet's inner item would say nothing about
    // which popup is on top. Without an overlay above, the climb ends at the root.
    auto popupItemOf = [](QQuickItem *item) {
        while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
            item = item->parentItem();
        return item;
    };
    QQuickItem *barPopup = popupItemOf(bar);
    QQuickItem *sheetPopup = popupItemOf(sheet);
    ASSERT_TRUE(barPopup && sheetPopup);
    // If both climbs ended at the same item, the values would be equal and this strict comparison
    // would fail.
    EXPECT_GT(barPopup->z(), sheetPopup->z());
    const QRectF barRect = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    const QImage frame = run.window()->grabWindow();
    // The bar's rectangle is cut to the frame first, so the point read belongs to both. It lies 4
    // pixels in from the corner, off the bar's outer edge.
    const QColor drawn = frame.pixelColor(frame.rect().intersected(barRect.toRect()).topLeft() + QPoint(4, 4));
    // The stacking order alone does not prove that the bar is painted, so a pixel of the grabbed
    // window is compared with the theme's error colour. Transparency is left out by rgb().
    EXPECT_EQ(drawn.rgb(), run.state().themeController()->current().semantic.error.rgb())
        << "the message's colour is what the window shows there";
    EXPECT_TRUE(run.screenshot(screenShotPath(QStringLiteral("authsheet_message_tr"))));

    // It leaves the field the user needs next (the password, which keeps the focus) free.
    ASSERT_TRUE(focusedWithin(run, QStringLiteral("loginPassword")));
    QQuickItem *password = run.item(QStringLiteral("loginPassword"));
    const QRectF passwordRect = password->mapRectToScene(QRectF(0, 0, password->width(), password->height()));
    // The two rectangles are both in scene coordinates, so they can be compared although their
    // items have different parents.
    EXPECT_FALSE(barRect.intersects(passwordRect));
    QQuickItem *loginButton = run.item(QStringLiteral("loginButton"));
    EXPECT_FALSE(barRect.intersects(loginButton->mapRectToScene(QRectF(0, 0, loginButton->width(), loginButton->height()))));
}

// A message that arrives while the focused control sits where the bar would lie moves the bar
// to the top, leaving the control free, and its placement settles without going round in a loop.
TEST(FirstScreens, AMessageOverTheFocusedControlGoesToTheTopWithoutABindingLoop)
{
    // Capturing starts before the app exists, so loops reported while the screens load are found
    // as well.
    testing_support::LogCapture log;
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.openOn(QStringLiteral("/"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    // At this size the Continue button lies near the lower edge, where the bar would normally go.
    run.window()->resize(400, 520);
    QQuickItem *button = run.waitForItem(QStringLiteral("continueButton"));
    ASSERT_NE(button, nullptr);
    // Gives the button the focus as Tab would. The bar makes way for the focused control, so
    // without this there would be no conflict.
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::qWait(300);
    const QRectF buttonRect = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    // Guards the setup: with a height of 520 the button must reach below 380. If a new layout
    // moved it up, the bar could miss it without moving, and the checks below would pass for
    // nothing.
    ASSERT_GT(buttonRect.bottom(), run.window()->height() - 140.0) << "the button is where the bar would lie";

    run.state().messenger()->show(QStringLiteral("Ses çıkışı yok — sesler ve seslendirme duyulmayacak."),
                                  Messenger::Warning, 60000);
    QQuickItem *bar = run.waitForItem(QStringLiteral("snackBar"));
    ASSERT_NE(bar, nullptr);
    QTest::qWait(300);
    const QRectF barRect = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    EXPECT_FALSE(barRect.intersects(buttonRect)) << "the bar leaves the focused control free";
    // For a window 520 high, the bar has to begin above 260. Not touching the button would not be
    // enough, as the bar could also sit just above it.
    EXPECT_LT(barRect.top(), run.window()->height() / 2.0) << "at the top";
    QStringList loops = log.warnings();
    // Drops every line except the engine's loop reports, so unrelated warnings do not fail this
    // test.
    loops.removeIf([](const QString &line) { return !line.contains(QStringLiteral("Binding loop")); });
    EXPECT_TRUE(loops.isEmpty()) << loops.join(QLatin1Char('\n')).toStdString();
}

TEST(FirstScreens, SnackBarsReadInEveryKindAndTheme)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.openOn(QStringLiteral("/"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    // 1 is the light theme and 2 the dark one.
    for (const int mode : {1, 2}) {
        await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode(mode)));
        // Gives the colours time to settle in the new theme before they are read.
        QTest::qWait(300);
        for (const Messenger::Kind kind : {Messenger::Info, Messenger::Success, Messenger::Error, Messenger::Warning}) {
            SCOPED_TRACE(testing::Message() << "theme mode " << mode << ", kind " << int(kind));
            run.state().messenger()->show(QStringLiteral("Kaydedildi"), kind, 60000);
            // The bar and its text are looked up again for each message, so no pointer from the
            // one before is used.
            QQuickItem *bar = run.waitForItem(QStringLiteral("snackBar"));
            QQuickItem *text = run.item(QStringLiteral("snackBarText"));
            ASSERT_TRUE(bar && text);
            QTest::qWait(50);
            const QColor background = bar->property("color").value<QColor>();
            const QColor foreground = text->property("color").value<QColor>();
            // The colours are read from the items themselves, so a pair that is fine in the theme
            // but wired wrongly in the bar would be found.
            EXPECT_GE(color_contrast::ratio(foreground, background), color_contrast::kText);
            // Only information is tied to an exact colour here; for the other kinds the contrast
            // alone is checked.
            if (kind == Messenger::Info) {
                EXPECT_EQ(background, run.state().themeController()->current().scheme.inverseSurface)
                    << "information uses the default snack bar look";
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The welcome screen and its sheet.

TEST(FirstScreens, TheThemeToggleTakesItsClick)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    // Starts from a known theme, so that the first click has to lead to dark and the second back
    // to light.
    await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode::Light));
    run.openOn(QStringLiteral("/"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    QQuickItem *toggle = run.waitForItem(QStringLiteral("themeToggle"));
    ASSERT_NE(toggle, nullptr);
    // A real click at the toggle's place, as a user would make it.
    const QPointF centre = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
    QTest::mouseClick(run.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    EXPECT_TRUE(waitUntil([&] { return run.state().themeProvider()->themeMode() == ThemeProvider::ThemeMode::Dark; }));
    QTest::mouseClick(run.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    EXPECT_TRUE(waitUntil([&] { return run.state().themeProvider()->themeMode() == ThemeProvider::ThemeMode::Light; }));
}

TEST(FirstScreens, LabelsAreCapitalisedByTheirLanguage)
{
    // Turkish has two letters i: the dotted one keeps its dot, so "dili" becomes "DİLİ", while
    // English turns the same letter into a plain I, as in "INTERFACE". The language therefore has
    // to be passed along with the text.
    const struct
    {
        const char *text;
        const char *language;
        const char *expected;
    } cases[] = {
        {"Arayüz dili", "tr", "ARAYÜZ DİLİ"},
        {"İçerik dili", "tr", "İÇERİK DİLİ"},
        {"Interface language", "en", "INTERFACE LANGUAGE"},
        {"Inhaltssprache", "de", "INHALTSSPRACHE"},
        {"Мова інтерфейсу", "uk", "МОВА ІНТЕРФЕЙСУ"},
    };
    // Capitalising needs neither of the two services, so the controller works here without them.
    WelcomeScreenController ctrl(nullptr, nullptr);
    for (const auto &c : cases)
        EXPECT_EQ(ctrl.upper(QString::fromUtf8(c.text), QString::fromLatin1(c.language)), QString::fromUtf8(c.expected))
            << c.text;

    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.openOn(QStringLiteral("/"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    // The label is checked in the interface language, which must be loaded first.
    ASSERT_TRUE(waitUntil([&] { return run.state().localeProvider()->hasLocale(); }));
    // The label above the language button, in the Turkish interface.
    EXPECT_TRUE(showsText(run.currentPage(), QStringLiteral("ARAYÜZ DİLİ")));
}

// Measures the distance between the flag and the letters as drawn, not the text's box. A box can
// touch the flag while a short name is drawn at its far end.
TEST(FirstScreens, LanguageNamesStayBesideTheirFlagsInBothDirections)
{
    // One interface language for each direction.
    for (const char *language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        QTemporaryDir profile;
        AppRun run(profile.path(), /*offline=*/true);
        await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(language), {}}));
        run.openOn(QStringLiteral("/"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
        run.click(run.waitForItem(QStringLiteral("languageButton")));
        QTest::qWait(1500); // the cards have staggered in
        // The names are written in scripts of both directions. An Arabic name in the English
        // interface, and a Latin or Cyrillic one in the Arabic interface, are the cases where the
        // text's own direction could pull it away from its flag.
        for (const char *code : {"tr", "en", "ar", "uk"}) {
            QQuickItem *card = run.waitForItem(QStringLiteral("interfaceCard_") + QLatin1String(code));
            ASSERT_NE(card, nullptr) << code;
            QQuickItem *flag = nullptr;
            QQuickItem *name = nullptr;
            // The flag is the image. The name is the text that is cut off at its right end when
            // too long, which tells it from other texts on the card.
            for (QQuickItem *item : card->findChildren<QQuickItem *>()) {
                if (item->inherits("QQuickImage"))
                    flag = item;
                else if (item->inherits("QQuickText") && item->property("elide").toInt() == Qt::ElideRight)
                    name = item;
            }
            ASSERT_TRUE(flag && name) << code;
            // Both rectangles are taken in the card's own coordinates, so scrolling and the
            // sheet's position play no part.
            const QRectF flagRect = flag->mapRectToItem(card, QRectF(0, 0, flag->width(), flag->height()));
            const QRectF nameBox = name->mapRectToItem(card, QRectF(0, 0, name->width(), name->height()));
            // The width of the written name, which can be much smaller than the width of its box.
            const qreal written = name->property("contentWidth").toReal();
            const bool rtl = QLatin1String(language) == QLatin1String("ar");
            // Where the name's letters are drawn, from the alignment the text ends up with.
            const int align = name->property("effectiveHorizontalAlignment").toInt();
            // Example with a box from 40 to 200 and a name 60 wide: aligned right, the letters
            // begin at 140, aligned left at 40. With a flag ending at 32 the gap is 108 or 8, and
            // only the second passes.
            const qreal left = align == Qt::AlignRight ? nameBox.right() - written : nameBox.left();
            // From right to left the flag stands on the right, so the gap runs from the end of the
            // letters to the flag's left edge.
            const qreal gap = rtl ? flagRect.left() - (left + written) : left - flagRect.right();
            // A negative gap would mean that the name is drawn over the flag.
            EXPECT_GE(gap, 0) << code;
            EXPECT_LT(gap, 24) << code << ": the name sits beside its flag";
        }
    }
}

/** The visible texts below \a root written in Arabic whose letters are spaced apart (the joins break). */
static QStringList spacedArabic(QQuickItem *root)
{
    QStringList found;
    // A hidden item ends the walk here, since nothing below it can be visible either.
    if (!root->isVisible())
        return found;
    if (root->inherits("QQuickText")) {
        const QString text = root->property("text").toString();
        // One Arabic letter is enough, so mixed texts with digits or Latin words count too. Added
        // space between letters pulls apart the joins that Arabic writing needs.
        const bool arabic = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
        if (arabic && root->property("font").value<QFont>().letterSpacing() > 0)
            found << text;
    }
    // Goes down the visual tree, so texts inside repeated items are reached as well.
    for (QQuickItem *child : root->childItems())
        found << spacedArabic(child);
    return found;
}

TEST(FirstScreens, ArabicLabelsKeepTheirLettersJoined)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("ar"), {}}));
    run.openOn(QStringLiteral("/"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    QTest::qWait(300);
    // Compared with an empty list rather than by a count, so that a failure prints the texts
    // concerned.
    EXPECT_EQ(spacedArabic(run.window()->contentItem()), QStringList()) << "the welcome screen";
    // The sheet opened in Arabic labels its lists in Arabic.
    run.click(run.waitForItem(QStringLiteral("languageButton")));
    ASSERT_NE(run.waitForItem(QStringLiteral("languageSheet")), nullptr);
    QTest::qWait(500);
    // The walk starts at the window's content item and not at the page, because a sheet lies in
    // the overlay outside the page.
    EXPECT_EQ(spacedArabic(run.window()->contentItem()), QStringList()) << "the language sheet";
    // The sign-in form with its "or continue with" divider.
    run.state().popups()->openRequests().constLast()->close();
    run.state().navigator()->pushNamedAndRemoveUntil(QStringLiteral("/login"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));
    QTest::qWait(500);
    EXPECT_EQ(spacedArabic(run.window()->contentItem()), QStringList()) << "the sign-in form";
}

TEST(FirstScreens, AnimationsPauseWhileTheScreenIsNotSeen)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.openOn(QStringLiteral("/"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    // The helper searches for exactly this type, so the cast back is sound; a null result stays
    // null and is caught by the assertion.
    auto *ctrl = static_cast<WelcomeScreenController *>(welcomeController(run));
    ASSERT_NE(ctrl, nullptr);
    auto breathes = [&] { return ctrl->breathing(); };
    auto turns = [&] { return ctrl->taglineTurning(); };
    // Breathing begins only once the entrance has ended, which is why this wait comes before any
    // case.
    ASSERT_TRUE(waitUntil(breathes, 3000)) << "the logo breathes after the entrance";
    EXPECT_TRUE(turns());

    // Each case hides the screen in one way and undoes exactly that, because the next case starts
    // from a visible, moving screen.
    const struct
    {
        const char *name;
        std::function<void()> cover;
        std::function<void()> uncover;
    } cases[] = {
        {"another route on top", [&] { run.state().navigator()->pushPage(QStringLiteral("OnboardingScreen.qml")); },
         [&] { run.state().navigator()->pop(); }},
        {"the language sheet", [&] { run.click(run.waitForItem(QStringLiteral("languageButton"))); },
         [&] { run.state().popups()->openRequests().constFirst()->close(); }},
        {"a minimised window", [&] { run.window()->showMinimized(); }, [&] { run.window()->showNormal(); }},
        {"a hidden window", [&] { run.window()->hide(); }, [&] { run.window()->show(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.cover();
        // Both animations have to stop: the breathing of the logo and the turning of the tagline
        // run separately.
        EXPECT_TRUE(waitUntil([&] { return !breathes() && !turns(); }));
        // Nothing moves while it is not seen.
        const qreal breath = ctrl->breath();
        const int tagline = ctrl->taglineIndex();
        // Waits longer than a full tagline interval, so a timer left running would have turned the
        // tagline at least once.
        QTest::qWait(WelcomeScreenController::kTaglineIntervalMs + 200);
        EXPECT_EQ(ctrl->breath(), breath);
        EXPECT_EQ(ctrl->taglineIndex(), tagline);
        c.uncover();
        // Stopping is only half of it: both must start again by themselves when the screen is
        // seen.
        EXPECT_TRUE(waitUntil([&] { return breathes() && turns(); }));
    }
}

TEST(FirstScreens, AnIdleWelcomeScreenRestsAfterOneRoundAndTheLearnerSetsItGoing)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.openOn(QStringLiteral("/"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    auto *ctrl = static_cast<WelcomeScreenController *>(welcomeController(run));
    ASSERT_NE(ctrl, nullptr);
    ASSERT_TRUE(waitUntil([&] { return ctrl->breathing(); }, 3000));
    // A short interval lets a whole round pass within the time limit below.
    ctrl->setTaglineIntervalMs(40);
    ctrl->wake();
    // Read after waking the screen, so the round is measured from the tagline it really starts
    // with.
    const int first = ctrl->taglineIndex();
    QSet<int> shown;
    // Collects every tagline shown from now on. The set ignores repeats, so its size is the number
    // of different ones.
    QObject::connect(ctrl, &WelcomeScreenController::taglineChanged, ctrl, [&] { shown.insert(ctrl->taglineIndex()); });
    ASSERT_TRUE(waitUntil([&] { return ctrl->resting(); }, 3000));
    // With three taglines starting at 0, the changes are 1, 2 and 0: three different values,
    // ending on the first. The starting one is counted only when the round comes back to it.
    EXPECT_EQ(shown.size(), ctrl->taglines().size()) << "every language was shown once before the rest";
    EXPECT_EQ(ctrl->taglineIndex(), first);
    EXPECT_FALSE(ctrl->taglineTurning());
    EXPECT_FALSE(ctrl->breathing());
    const qreal breath = ctrl->breath();
    // Several intervals of 40 fit into this pause, so a tagline still turning would be noticed.
    QTest::qWait(300);
    EXPECT_EQ(ctrl->taglineIndex(), first) << "nothing moves while the screen rests";
    EXPECT_EQ(ctrl->breath(), breath);

    // Two different points, so at least one of the moves changes the position, wherever the
    // pointer was before.
    QTest::mouseMove(run.window(), QPoint(200, 200));
    QTest::mouseMove(run.window(), QPoint(220, 210));
    EXPECT_TRUE(waitUntil([&] { return ctrl->taglineTurning() && ctrl->breathing(); }))
        << "the pointer moved over the screen: it goes on";
    // The flags above only say that the animations are on; this waits for an actual turn.
    EXPECT_TRUE(waitUntil([&] { return ctrl->taglineIndex() != first; }));
}

TEST(FirstScreens, TheLogoBreathesFromRestToFullAndBack)
{
    // One breath takes 10000 ms, half of it out and half back. The movement is eased: a quarter of
    // the way out (1250) gives 0.125 and not 0.25, as 2 x 0.25 x 0.25, and 3750 mirrors it with
    // 0.875. 12500 is 2500 into the second breath, so it gives 0.5 again.
    const struct
    {
        qint64 ms;
        qreal breath;
    } cases[] = {
        {0, 0.0}, {1250, 0.125}, {2500, 0.5}, {3750, 0.875}, {5000, 1.0}, {7500, 0.5}, {10000, 0.0}, {12500, 0.5},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(WelcomeScreenController::breathAt(c.ms), c.breath, 1e-9) << c.ms;
}

TEST(FirstScreens, ThePagerAgreesWithItselfAfterStrayInput)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.open();
    ASSERT_TRUE(run.waitForPage(QStringLiteral("welcomeScreen")));
    run.state().navigator()->pushPage(QStringLiteral("OnboardingScreen.qml"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("onboardingScreen")));
    QQuickItem *pages = run.waitForItem(QStringLiteral("pages"));
    QQuickItem *mainButton = run.item(QStringLiteral("mainButton"));
    auto *ctrl = run.currentPage()->findChild<OnboardingScreenController *>();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_TRUE(pages && mainButton);
    // The pages lie in an inner view that scrolls sideways; its offset tells what is really in
    // view, whatever the index says.
    auto *view = pages->property("contentItem").value<QQuickItem *>();
    ASSERT_NE(view, nullptr);
    // In window coordinates, as the mouse and wheel events below need them.
    const QPoint middle = pages->mapToScene(QPointF(pages->width() / 2, pages->height() / 2)).toPoint();

    // What the user sees must agree: the page in view, the wide dot, the button's text.
    auto consistent = [&](int expected) {
        QTest::qWait(600); // any slide has ended
        // The offset divided by the page width, rounded: 800 / 400 is page 2. Rounding takes up
        // small fractions.
        const int shown = qRound(view->property("contentX").toReal() / pages->width());
        // Stays at -1 when no dot is wide, which never equals an expected page.
        int wideDot = -1;
        for (int i = 0; i < 3; ++i)
            if (run.item(QStringLiteral("dot_%1").arg(i))->width() > 20)
                wideDot = i;
        const QString label = mainButton->property("text").toString();
        // The last page, index 2, offers to start; the two before it offer to go on.
        const QString wanted = expected == 2 ? texts(run).onbStart() : texts(run).onbNext();
        return shown == expected && wideDot == expected && pages->property("currentIndex").toInt() == expected
            && label == wanted;
    };
    ASSERT_TRUE(consistent(0));

    // The steps run in this order on one screen, each from the page where the one before ended: 0,
    // 1, 2, 2, 0, 0, 0, 1, 2, 1, 2. Adding, removing or moving a step changes what the later ones
    // must expect.
    const struct
    {
        const char *name;
        std::function<void()> input;
        int expected;
    } steps[] = {
        {"a right-click on the page",
         [&] {
             // The pointer is brought over the page first, so the press does not come out of
             // nowhere.
             QTest::mouseMove(run.window(), middle);
             QTest::mousePress(run.window(), Qt::RightButton, Qt::NoModifier, middle);
             // The window system follows a right press with a request for a context menu.
             QContextMenuEvent menu(QContextMenuEvent::Mouse, middle, run.window()->mapToGlobal(middle));
             // Delivered between press and release, and handled before the call returns. The
             // test's mouse functions do not make this event themselves.
             QCoreApplication::sendEvent(run.window(), &menu);
             QTest::qWait(50);
             QTest::mouseRelease(run.window(), Qt::RightButton, Qt::NoModifier, middle);
         },
         0},
        {"the main button after it", [&] { run.click(mainButton); }, 1},
        {"the main button again", [&] { run.click(mainButton); }, 2},
        {"a middle click", [&] { QTest::mouseClick(run.window(), Qt::MiddleButton, Qt::NoModifier, middle); }, 2},
        {"the state holder going back to the first page", [&] { ctrl->setPageIndex(0); }, 0},
        {"a right-button drag",
         [&] {
             QTest::mousePress(run.window(), Qt::RightButton, Qt::NoModifier, middle);
             // Eleven moves of 30 pixels to the left, the gesture that would pull in the next page
             // with the left button. With the right button the pages have to stay.
             for (int dx = 0; dx <= 300; dx += 30)
                 QTest::mouseMove(run.window(), middle - QPoint(dx, 0), 10);
             QTest::mouseRelease(run.window(), Qt::RightButton, Qt::NoModifier, middle - QPoint(300, 0));
         },
         0},
        {"the wheel over the pages",
         [&] {
             // An angle of 120 is one notch of a common mouse wheel; the minus sign turns it down.
             // The pages must not follow it.
             QWheelEvent wheel(QPointF(middle), QPointF(run.window()->mapToGlobal(middle)), QPoint(0, -120), QPoint(0, -120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(run.window(), &wheel);
         },
         0},
        {"the main button", [&] { run.click(mainButton); }, 1},
        {"a right-click on the page while it slides",
         [&] {
             run.click(mainButton);
             // Short enough that the slide is still under way. The click must neither stop the
             // pages half-way nor send them back.
             QTest::qWait(80);
             QTest::mouseClick(run.window(), Qt::RightButton, Qt::NoModifier, middle);
         },
         2},
        {"a wheel turn while it slides back",
         [&] {
             // Back to the middle page: the pages are flicked, then the wheel turns mid-way.
             QTest::mousePress(run.window(), Qt::LeftButton, Qt::NoModifier, middle);
             // Pulling the pages to the right brings back the one before, here from page 2 to page
             // 1.
             for (int dx = 0; dx <= 200; dx += 20)
                 QTest::mouseMove(run.window(), middle + QPoint(dx, 0), 10);
             QTest::mouseRelease(run.window(), Qt::LeftButton, Qt::NoModifier, middle + QPoint(200, 0));
             QTest::qWait(60);
             // The wheel turns while the released pages are still moving, the moment when the view
             // and the index could come apart.
             QWheelEvent wheel(QPointF(middle), QPointF(run.window()->mapToGlobal(middle)), QPoint(0, 120), QPoint(0, 120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(run.window(), &wheel);
         },
         1},
        {"a left click on the page while it slides",
         [&] {
             run.click(mainButton);
             QTest::qWait(80);
             QTest::mouseClick(run.window(), Qt::LeftButton, Qt::NoModifier, middle);
         },
         2},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        // Nothing is waited for here: consistent() first lets any slide end and then compares the
        // view, the index, the dot and the label together, since each could lag behind the others.
        step.input();
        EXPECT_TRUE(consistent(step.expected));
    }
}

// ---------------------------------------------------------------------------
// Texts that follow the language and match what happened.

TEST(FirstScreens, ValidationMessagesFollowALanguageChange)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
    run.openOn(QStringLiteral("/login"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));
    // The form is empty, and it is checked before anything is sent, so the test works without a
    // backend.
    run.click(run.waitForItem(QStringLiteral("loginButton")));
    QQuickItem *emailError = run.waitForItem(QStringLiteral("loginEmailError"));
    ASSERT_NE(emailError, nullptr);
    // The expected text comes straight from the lookup and not from the running app, so an app
    // stuck in another language would be caught.
    EXPECT_EQ(emailError->property("text").toString(), lookupAppLocalizations(u"tr")->emailRequired());

    // The form is not sent again in this loop. The same error item has to change its text, so the
    // error must be kept as a kind of mistake and not as a finished sentence.
    for (const char *language : {"de", "ar", "uk"}) {
        await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(language), {}}));
        const auto t = lookupAppLocalizations(QString::fromLatin1(language));
        // The new texts may arrive after the language is set, so the first one is waited for and
        // the second then read directly.
        EXPECT_TRUE(waitUntil([&] { return emailError->property("text").toString() == t->emailRequired(); })) << language;
        EXPECT_EQ(run.item(QStringLiteral("loginPasswordError"))->property("text").toString(), t->passwordRequired());
    }
}

TEST(FirstScreens, ForgotPasswordChecksTheAddressBeforeSending)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.openOn(QStringLiteral("/login"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("loginScreen")));
    auto *ctrl = run.currentPage()->findChild<LoginScreenController *>();
    ASSERT_NE(ctrl, nullptr);
    const struct
    {
        const char *address;
        bool sent;
        QString message;
    } cases[] = {
        {"", false, texts(run).emailRequired()},
        {"   ", false, texts(run).emailRequired()},
        {"ada@example", false, texts(run).emailInvalid()},
        {"ada örnek@example.com", false, texts(run).emailInvalid()},
        {" ada@example.com ", true, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        // The result says that the address was accepted for sending, not that a mail went out; it
        // is true here although the app is offline.
        EXPECT_EQ(ctrl->submitForgotPassword(QString::fromUtf8(c.address)), c.sent);
        // The accepted address comes last, after four refused ones, so this also shows that the
        // old error is cleared.
        EXPECT_EQ(ctrl->forgotPasswordError(), c.message);
    }
}

TEST(FirstScreens, SignUpSuccessSaysWhatHappened)
{
    const auto t = lookupAppLocalizations(u"en");
    // Without a language service the controller answers in Turkish, which is why the Turkish texts
    // are expected below.
    SignupScreenController ctrl(nullptr, nullptr);
    // Builds a session user. An address counts as confirmed when it has a confirmation time, so
    // the time is set only on request.
    auto user = [](bool anonymous, const char *email, bool confirmed) {
        AuthUser u;
        u.id = QStringLiteral("u1");
        u.isAnonymous = anonymous;
        u.email = QString::fromLatin1(email);
        if (confirmed)
            u.emailConfirmedAt = QDateTime::currentDateTimeUtc();
        return std::optional<AuthUser>(u);
    };
    // Signed in means a session that belongs to a full account, with the address just entered, and
    // confirmed. Each refused case breaks at least one of these conditions.
    const struct
    {
        const char *name;
        std::optional<AuthUser> session;
        bool signedIn;
    } cases[] = {
        {"signed in with the confirmed address", user(false, "ada@example.com", true), true},
        {"the address differs only in case", user(false, "Ada@Example.com", true), true},
        {"the address waits for confirmation", user(false, "ada@example.com", false), false},
        {"still a guest (the change waits for confirmation)", user(true, "", false), false},
        {"another account", user(false, "bob@example.com", true), false},
        {"no session", std::nullopt, false},
    };
    const auto tr = lookupAppLocalizations(u"tr");
    // The address is passed with a leading blank, as a user might type it, and must still match
    // the one in the session.
    for (const auto &c : cases)
        EXPECT_EQ(ctrl.successText(c.session, QStringLiteral(" ada@example.com")),
                  c.signedIn ? tr->signupSuccessSignedIn() : tr->signupSuccessConfirm())
            << c.name;
    // If both texts were the same, the user could not tell whether the address still has to be
    // confirmed.
    EXPECT_NE(t->signupSuccessSignedIn(), t->signupSuccessConfirm());
}

// ---------------------------------------------------------------------------
// Screenshots of the changed screens, to be looked at.

TEST(FirstScreens, Screenshots)
{
    // A picture is made from a name, a language, a theme and a function that opens the app and
    // brings the screen into the wanted state.
    struct Shot
    {
        const char *name;
        const char *language;
        int themeMode;
        std::function<void(AppRun &)> show;
    };
    auto welcomeFocused = [](AppRun &run) {
        run.openOn(QStringLiteral("/"));
        run.waitForPage(QStringLiteral("welcomeScreen"));
        QTest::qWait(1400);
        // Shift+Tab arrives in Qt as Backtab with the Shift modifier. A step by keyboard is needed
        // because the focus ring shows only then.
        press(run, Qt::Key_Backtab, Qt::ShiftModifier);
    };
    auto sheet = [](AppRun &run) {
        run.openOn(QStringLiteral("/"));
        run.waitForPage(QStringLiteral("welcomeScreen"));
        QTest::qWait(1300);
        // One step back from Continue reaches the language button, and Return opens its sheet.
        press(run, Qt::Key_Backtab, Qt::ShiftModifier);
        press(run, Qt::Key_Return);
        QTest::qWait(1500);
        // Moves the focus within the sheet, so that the picture shows a ring there too.
        press(run, Qt::Key_Tab);
    };
    auto onboarding = [](AppRun &run) {
        run.openOn(QStringLiteral("/"));
        run.waitForPage(QStringLiteral("welcomeScreen"));
        run.state().navigator()->pushPage(QStringLiteral("OnboardingScreen.qml"));
        run.waitForPage(QStringLiteral("onboardingScreen"));
        // One step forward and one back: the focus ends where it began, but now by keyboard, so
        // its ring is drawn.
        press(run, Qt::Key_Tab);
        press(run, Qt::Key_Backtab, Qt::ShiftModifier);
    };
    auto home = [](AppRun &run) {
        run.openOn(QStringLiteral("/homepage"));
        run.waitForPage(QStringLiteral("homepage"));
    };
    auto signupKeyboard = [](AppRun &run) {
        run.openOn(QStringLiteral("/signup"));
        run.waitForPage(QStringLiteral("signupScreen"));
        // The message is raised before the tabbing, so the picture shows how the bar and the
        // focused link share the screen.
        run.state().messenger()->show(texts(run).signupSuccessSignedIn(), Messenger::Success, 60000);
        tabToItem(run, QStringLiteral("legalPrivacyLink"), 40);
    };
    // 2 languages x 2 themes x 5 screens make 20 pictures.
    std::vector<Shot> shots;
    for (const char *language : {"tr", "ar"})
        for (const int mode : {1, 2}) {
            shots.push_back({"welcome_focus", language, mode, welcomeFocused});
            shots.push_back({"language_sheet", language, mode, sheet});
            shots.push_back({"onboarding", language, mode, onboarding});
            shots.push_back({"home_placeholder", language, mode, home});
            shots.push_back({"signup_keyboard", language, mode, signupKeyboard});
        }
    for (const Shot &shot : shots) {
        QTemporaryDir profile;
        AppRun run(profile.path(), /*offline=*/true);
        // Language and theme come before show(), because that is what opens the window.
        await(run.state().localeProvider()->setLocale(AppLocale{QLatin1String(shot.language), {}}));
        await(run.state().themeProvider()->setThemeMode(ThemeProvider::ThemeMode(shot.themeMode)));
        shot.show(run);
        // Lets the last movement of the screen end before the picture is taken.
        QTest::qWait(700);
        // Gives names such as language_sheet_ar_dark. Language and theme are both part of the
        // name, otherwise the pictures would overwrite each other.
        const QString name = QLatin1String(shot.name) + QLatin1Char('_') + QLatin1String(shot.language)
            + (shot.themeMode == 2 ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_TRUE(run.screenshot(screenShotPath(name))) << name.toStdString();
    }
}
