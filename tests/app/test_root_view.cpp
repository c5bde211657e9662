/*
 * Drives the application's root window and checks that what QML shows follows the C++ state behind
 * it: routes, popups, messages, language and theme. The fixture builds a preference store, the
 * application state on top of it and then the engine, in that order, because the first page and
 * any waiting message must be settled before Main.qml loads. Tests change the state or send input
 * to the window, wait until the view has caught up, and look items up by object name. Teardown
 * takes the engine down before the state and fails the test if a warning was logged on the way.
 */
#include "app/app_state.h"
#include "core/services/messenger.h"
#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "app/qml_engine_setup.h"
#include "platform/prefs/preference_store.h"
#include "shared/providers/locale_provider.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::await;

namespace {

// TEST_QML_DIR is a string literal, so the compiler joins it with the slash, and the result is
// turned into a file URL. The name goes through QLatin1String, so it has to stay within Latin-1.
QString testPage(const char *file)
{
    return QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/") + QLatin1String(file)).toString();
}

/** The root window on the test route set, offscreen. */
class RootViewTest : public ::testing::Test
{
protected:
    // Covers the usual case. Tests that must act between the two steps, such as raising a message
    // before a window exists, call prepare() and load() themselves.
    void start(const QString &initialRoute)
    {
        prepare(initialRoute);
        load();
    }
    /** The application's state on the test routes, without a window yet. */
    void prepare(const QString &initialRoute)
    {
        // The file lies in this test's own temporary directory, so a test begins without stored
        // preferences. A second prepare() within one test opens the same path again.
        prefs = std::make_unique<PreferenceStore>(dir.filePath(QStringLiteral("p.json")));
        app = std::make_unique<AppState>(*prefs);
        app->routes().add(QStringLiteral("/"), {testPage("PageA.qml"), {}, {}, {}});
        // The third member holds properties for the page: ViewFollowsTheNavigator reads "mode"
        // back from page B as "fixed".
        app->routes().add(QStringLiteral("/b"), {testPage("PageB.qml"), {}, {{QStringLiteral("mode"), QStringLiteral("fixed")}}, {}});
        app->routes().add(QStringLiteral("/held"), {testPage("PageHeld.qml"), {}, {}, {}});
        // Set before load(), so the root window comes up with this route as its first page instead
        // of moving to it later.
        app->navigator()->setInitialRoute(initialRoute);
    }
    /** The root window over the prepared state. */
    void load()
    {
        engine = std::make_unique<QQmlApplicationEngine>();
        quillavar::prepareEngine(*engine);
        // A qrc URL is loaded synchronously, so the root objects can be counted on the next line.
        // If the QML has an error the list stays empty and the size check fails. The ASSERT macros
        // return from the function they stand in, which is why load() returns void.
        engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/Main.qml")));
        ASSERT_EQ(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        ASSERT_NE(window, nullptr);
    }

    // Looked up on each call instead of being cached, so it follows the current engine. depth()
    // and currentPage() dereference the result, so they need a loaded window.
    QObject *stack() const { return window->findChild<QObject *>(QStringLiteral("routeStack")); }
    // The depth of the stack in QML, not the navigator's. The view catches up with the navigator
    // later, so tests wait on this one and then compare it with the other.
    int depth() const { return stack()->property("depth").toInt(); }
    QQuickItem *currentPage() const { return stack()->property("currentItem").value<QQuickItem *>(); }

    void TearDown() override
    {
        // The QML objects go before the state they are bound to; the other way round, bindings
        // could be evaluated against objects that no longer exist. Resetting a pointer that a test
        // has already emptied does nothing.
        engine.reset();
        app.reset();
        // Checked after both resets, so warnings logged while the window and the state are torn
        // down count as well.
        EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
    }

    // Members are destroyed in reverse order, so the log capture outlives all the others and the
    // directory outlives the store that has its file there.
    testing_support::LogCapture log;
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<AppState> app;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // Owned by the engine and not by the fixture: it dangles as soon as the engine is reset.
    QQuickWindow *window = nullptr;
};

} // namespace

TEST_F(RootViewTest, InitialRouteIsTheOnlyPage)
{
    start(QStringLiteral("/"));
    EXPECT_EQ(window->title(), QStringLiteral("Quillavar"));
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("pageA"));
    auto *label = currentPage()->findChild<QObject *>(QStringLiteral("routeName"));
    // The label shows the route's name, so the page was told which route it stands for.
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("/"));
}

TEST_F(RootViewTest, ViewFollowsTheNavigator)
{
    start(QStringLiteral("/"));
    app->navigator()->pushNamed(QStringLiteral("/b"));
    // The stack stays busy while a transition runs. Waiting for that to end as well as for the
    // depth means the current page is read from a settled stack.
    ASSERT_TRUE(testing_support::waitUntil([&] { return depth() == 2 && !stack()->property("busy").toBool(); }));
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("pageB"));
    EXPECT_EQ(currentPage()->property("mode").toString(), QStringLiteral("fixed"));

    // Without a condition to stop at, the old routes all go: "/" and "/b" are replaced by a single
    // new "/", so the depth falls from 2 to 1 and does not rise to 3.
    app->navigator()->pushNamedAndRemoveUntil(QStringLiteral("/"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return depth() == 1 && !stack()->property("busy").toBool(); }));
    EXPECT_EQ(currentPage()->objectName(), QStringLiteral("pageA"));
    EXPECT_EQ(app->navigator()->depth(), 1);
}

TEST_F(RootViewTest, APageThatHoldsBackIsAskedWhereverBackComesFrom)
{
    start(QStringLiteral("/"));
    app->navigator()->pushNamed(QStringLiteral("/held"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return depth() == 2 && !stack()->property("busy").toBool(); }));
    QQuickItem *page = currentPage();
    ASSERT_EQ(page->objectName(), QStringLiteral("pageHeld"));
    // Keys are sent to the window and not to an item, so they take the same way through focus and
    // shortcuts as a real key press.
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(window, k, m); };
    // The first four ways arrive as window input and the last one calls the navigator directly;
    // all of them have to end at the same question to the page.
    const std::pair<const char *, std::function<void()>> ways[] = {
        {"Escape", [&] { key(Qt::Key_Escape); }},
        {"the Back key", [&] { key(Qt::Key_Back); }},
        {"Alt+Left", [&] { key(Qt::Key_Left, Qt::AltModifier); }},
        {"the mouse's back button",
         [&] { QTest::mouseClick(window, Qt::BackButton, Qt::NoModifier, QPoint(window->width() / 2, 40)); }},
        {"the navigator's back", [&] { EXPECT_TRUE(app->navigator()->back()); }},
    };
    int asked = 0;
    for (const auto &[name, back] : ways) {
        SCOPED_TRACE(name);
        back();
        // The expected count goes up by one per way, from 1 to 5. A way that does not reach the
        // page, or asks it twice, fails under its own name from SCOPED_TRACE.
        EXPECT_EQ(page->property("backRequests").toInt(), ++asked);
        EXPECT_EQ(app->navigator()->depth(), 2) << "the route stays";
    }

    // A sheet over the page takes Escape for itself: the page is not asked.
    auto sheet = testing_support::start(app->popups()->showSheet(testPage("TestSheet.qml"), {}));
    // The sheet's content must exist before Escape is sent, because a key sent too early could
    // still reach the page and raise its count.
    ASSERT_TRUE(testing_support::waitUntil([&] { return window->findChild<QObject *>(QStringLiteral("sheetChoice")); }));
    key(Qt::Key_Escape);
    ASSERT_TRUE(testing_support::waitUntil([&] { return sheet->done; }));
    EXPECT_EQ(page->property("backRequests").toInt(), asked);

    // Once the page lets go, Back closes the route again.
    page->setProperty("holding", false);
    key(Qt::Key_Escape);
    // Closing the route can destroy the held page, so the pointer to it is not used from here on.
    ASSERT_TRUE(testing_support::waitUntil([&] { return depth() == 1 && !stack()->property("busy").toBool(); }));
    EXPECT_EQ(app->navigator()->depth(), 1);
}

TEST_F(RootViewTest, SheetClosesWithTheResultItsContentGives)
{
    start(QStringLiteral("/"));
    // The namespace has to be written out, since a plain start would find the fixture's own
    // method. The call returns while the sheet is still open; the record it gives back gets its
    // done flag and value when the sheet closes.
    auto pending = testing_support::start(app->popups()->showSheet(
        testPage("TestSheet.qml"), {{QStringLiteral("title"), QStringLiteral("de")}}));
    QObject *choice = nullptr;
    ASSERT_TRUE(testing_support::waitUntil([&] {
        // The content appears some time after the call, so the search is repeated until it finds
        // the item.
        choice = window->findChild<QObject *>(QStringLiteral("sheetChoice"));
        return choice != nullptr;
    }));
    // Emits the button's signal by name, so the test depends neither on the button's position nor
    // on the sheet's opening animation.
    QMetaObject::invokeMethod(choice, "clicked");
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
    // The test sheet answers with "chosen:" and its title, so "de" coming back shows that the
    // property went in and the result came out.
    EXPECT_EQ(pending->value->toString(), QStringLiteral("chosen:de"));
    EXPECT_EQ(app->popups()->openCount(), 0);
}

// Popups of one file are made from one compiled component, each with its own properties (the
// required ones too), filling its frame; a new popup of the file never shows the last one's values.
TEST_F(RootViewTest, EveryPopupOfAFileHasItsOwnPropertiesAndFillsItsFrame)
{
    start(QStringLiteral("/"));
    // The second and third rounds are the ones that can show a leftover: a sheet still carrying
    // "bir" in the round for "iki" never meets the wait below.
    for (const QString &title : {QStringLiteral("bir"), QStringLiteral("iki"), QStringLiteral("üç")}) {
        SCOPED_TRACE(title.toStdString());
        auto pending = testing_support::start(
            app->popups()->showSheet(testPage("TestRequiredSheet.qml"), {{QStringLiteral("title"), title}}));
        QQuickItem *choice = nullptr;
        ASSERT_TRUE(testing_support::waitUntil([&] {
            choice = window->findChild<QQuickItem *>(QStringLiteral("requiredSheetChoice"));
            return choice && choice->property("text").toString() == title;
        }));
        // parentItem() is the visual parent: the button sits directly in the sheet's root item,
        // and that item sits in the popup's frame.
        QQuickItem *content = choice->parentItem();
        QQuickItem *frame = content->parentItem();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(content->width(), frame->width());
        EXPECT_EQ(content->height(), 120.0);
        QMetaObject::invokeMethod(choice, "clicked");
        ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
        EXPECT_EQ(pending->value->toString(), QStringLiteral("chosen:") + title);
        // The next round searches for the same object name, so the closed sheet's button has to be
        // gone first, or the search could return the old one.
        ASSERT_TRUE(testing_support::waitUntil([&] {
            return app->popups()->openCount() == 0 && !window->findChild<QQuickItem *>(QStringLiteral("requiredSheetChoice"));
        }));
    }
}

TEST_F(RootViewTest, SnackBarShowsTheMessengersText)
{
    start(QStringLiteral("/"));
    // A minute is far longer than the test runs, so the bar can only disappear through the hide()
    // below.
    app->messenger()->show(QStringLiteral("Kaydedildi"), Messenger::Success, 60000);
    // Found without waiting: show() has to make the bar before it returns. The check after hide()
    // relies on the same immediacy.
    auto *bar = window->findChild<QQuickItem *>(QStringLiteral("snackBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(window->findChild<QObject *>(QStringLiteral("snackBarText"))->property("text").toString(),
              QStringLiteral("Kaydedildi"));
    app->messenger()->hide();
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(RootViewTest, AMessageRaisedBeforeTheWindowIsShownWithIt)
{
    // As start(), with the message raised before the root window loads.
    prefs = std::make_unique<PreferenceStore>(dir.filePath(QStringLiteral("p.json")));
    app = std::make_unique<AppState>(*prefs);
    app->routes().add(QStringLiteral("/"), {testPage("PageA.qml"), {}, {}, {}});
    app->navigator()->setInitialRoute(QStringLiteral("/"));
    // No window is there to receive this message, so the messenger has to keep it until the root
    // window asks for it.
    app->messenger()->show(QStringLiteral("Erken"), Messenger::Info, 60000);
    engine = std::make_unique<QQmlApplicationEngine>();
    quillavar::prepareEngine(*engine);
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/Main.qml")));
    ASSERT_EQ(engine->rootObjects().size(), 1);
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    // The bar may be made only after loading has finished, so it is searched for anew on each try.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        auto *bar = window->findChild<QQuickItem *>(QStringLiteral("snackBar"));
        return bar && bar->isVisible();
    }));
    EXPECT_EQ(window->findChild<QObject *>(QStringLiteral("snackBarText"))->property("text").toString(),
              QStringLiteral("Erken"));
}

// The bar is made with the first message of a run; that message hides after its duration like
// every later one, whether it was raised before the window existed or after. One raised before
// gets its whole duration from when the bar is made, so that it is seen at all.
TEST_F(RootViewTest, TheFirstMessageOfARunHidesAfterItsDuration)
{
    constexpr int durationMs = 700;
    // Both orders run in one test. Each round builds its own state and window, so the message is
    // the first of its run both times.
    for (const bool beforeWindow : {true, false}) {
        SCOPED_TRACE(beforeWindow ? "raised before the window" : "raised once the window is there");
        prepare(QStringLiteral("/"));
        if (beforeWindow) {
            app->messenger()->show(QStringLiteral("Erste"), Messenger::Warning, durationMs);
            // Waits 900 ms for a 700 ms message: had the time been counted from show(), the
            // message would already be gone.
            QTest::qWait(durationMs + 200);
            EXPECT_TRUE(app->messenger()->isVisible()) << "no time runs out before there is a bar";
        }
        load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        if (!beforeWindow)
            app->messenger()->show(QStringLiteral("Erste"), Messenger::Warning, durationMs);
        QElapsedTimer shown;
        shown.start();
        QQuickItem *bar = nullptr;
        ASSERT_TRUE(testing_support::waitUntil([&] {
            bar = window->findChild<QQuickItem *>(QStringLiteral("snackBar"));
            return bar && bar->isVisible();
        }));
        EXPECT_EQ(window->findChild<QObject *>(QStringLiteral("snackBarText"))->property("text").toString(),
                  QStringLiteral("Erste"));
        // The bar gets up to 7000 ms to hide, which leaves room for a slow machine, while the
        // check below wants at least 630 of the 700 ms to have passed.
        EXPECT_TRUE(testing_support::waitUntil([&] { return !bar->isVisible(); }, 10 * durationMs));
        // Timers may fire up to 5 % early.
        EXPECT_GE(shown.elapsed(), durationMs * 9 / 10);
        EXPECT_FALSE(app->messenger()->isVisible());

        // The next message of the run hides after its own duration too.
        app->messenger()->show(QStringLiteral("Zweite"), Messenger::Info, durationMs);
        // The bar exists since the first message, so it has to be visible again at once, without a
        // wait.
        EXPECT_TRUE(bar->isVisible());
        EXPECT_TRUE(testing_support::waitUntil([&] { return !bar->isVisible(); }, 10 * durationMs));
        // Same order as in TearDown(), and done before prepare() replaces the store for the next
        // round. The bar found in this round dies with the engine.
        engine.reset();
        app.reset();
    }
}

TEST_F(RootViewTest, ArabicInterfaceMirrorsTheLayout)
{
    start(QStringLiteral("/b"));
    auto *root = window->findChild<QQuickItem *>(QStringLiteral("appRoot"));
    auto *row = currentPage()->findChild<QQuickItem *>(QStringLiteral("row"));
    auto *first = currentPage()->findChild<QQuickItem *>(QStringLiteral("first"));
    auto *second = currentPage()->findChild<QQuickItem *>(QStringLiteral("second"));
    ASSERT_TRUE(root && row && first && second);
    // Lets pending layout work run, so that the positions compared below are the final ones.
    QCoreApplication::processEvents();
    EXPECT_LT(first->x(), second->x());

    // The items found above are used again after the change, so the page has to be mirrored in
    // place and not built anew.
    await(app->localeProvider()->setLocale(AppLocale{QStringLiteral("ar"), {}}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(app->localeProvider()->rightToLeft());
    EXPECT_GT(first->x(), second->x()) << "a Row lays out right to left under a mirrored root";

    // Going back to a left-to-right language has to undo the mirroring, too.
    await(app->localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
    QCoreApplication::processEvents();
    EXPECT_LT(first->x(), second->x());
}

TEST_F(RootViewTest, RootFollowsTheThemeMode)
{
    start(QStringLiteral("/"));
    ThemeProvider *themes = app->themeProvider();
    // Light is set first, so the step to dark is a real change whatever mode the window began in.
    // The colours are compared exactly, so a shade halfway through the fade does not end the wait.
    await(themes->setThemeMode(ThemeProvider::ThemeMode::Light));
    ASSERT_TRUE(testing_support::waitUntil([&] { return window->color() == QColor(0xFFFAFAFA); }));
    await(themes->setThemeMode(ThemeProvider::ThemeMode::Dark));
    // The switch cross-fades over 200 ms and ends on the dark background.
    ASSERT_TRUE(testing_support::waitUntil([&] { return window->color() == QColor(0xFF121212); }, 3000));
    // The chosen mode is stored as a number, 2 for dark. The setter was awaited, so the value can
    // be read right away.
    EXPECT_EQ(prefs->getInt(QStringLiteral("themeMode")), 2);
}

TEST_F(RootViewTest, LanguageAndThemeChangesKeepTheRouteStack)
{
    start(QStringLiteral("/"));
    app->navigator()->pushNamed(QStringLiteral("/b"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return depth() == 2 && !stack()->property("busy").toBool(); }));
    // Kept to compare by address later: a page built anew would look the same but be a different
    // object.
    QQuickItem *pageBefore = currentPage();
    ASSERT_EQ(app->catalogue()->languageCode(), QStringLiteral("tr")) << "Turkish until a stored locale is read";

    await(app->localeProvider()->setLocale(AppLocale{QStringLiteral("uk"), {}}));
    await(app->themeProvider()->setThemeMode(ThemeProvider::ThemeMode::Dark));
    // Gives a rebuild that was only queued the chance to happen before the stack is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(app->catalogue()->languageCode(), QStringLiteral("uk"));
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(currentPage(), pageBefore) << "the page and its state survive";
    EXPECT_EQ(app->navigator()->routeNames(), (QStringList{QStringLiteral("/"), QStringLiteral("/b")}));
}
