/*
 * Checks the page stack of the app, the state holders tied to it and the popups beside it, without
 * loading a page. A route is looked up by name in the table and becomes an entry on the stack,
 * which carries its arguments, page address and holder. A push can be awaited: it completes when
 * its entry leaves the stack, with the result given to pop or with an invalid value. Holders are
 * made on first use, either once for the app or once for each entry. The last test covers what
 * stays open when the account changes.
 */
#include "app/app_state.h"
#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "platform/prefs/preference_store.h"
#include "support/test_support.h"
#include "test_args.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;

// A stand-in that holds nothing of an account.
template<>
inline constexpr bool hesaptanBagimsiz<TestSharedHolder> = true;

namespace {

// Each test gets a fresh app with four routes. The app is built on the preferences and these on
// the directory, so the members are declared in that order and destroyed in reverse.
class NavigatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        prefs = std::make_unique<PreferenceStore>(dir.filePath(QStringLiteral("p.json")));
        app = std::make_unique<AppState>(*prefs);
        app->registerHolder<TestSharedHolder>([](AppState &) { return new TestSharedHolder; });
        RouteTable &routes = app->routes();
        // A route entry consists of its page, an optional function choosing another page by the
        // argument, fixed properties and an optional maker of its holder.
        routes.add(QStringLiteral("/"), {QStringLiteral("A.qml"), {}, {}, {}});
        routes.add(QStringLiteral("/home"), {QStringLiteral("B.qml"), {}, {}, {}});
        routes.add(QStringLiteral("/detail"),
                   {QStringLiteral("List.qml"),
                    [](const QVariant &args) {
                        // An empty text means no choice of its own, and the route's default page
                        // List.qml is used. The type must match exactly; another record type does
                        // not count.
                        return args.metaType() == QMetaType::fromType<TestCountArgs>() ? QStringLiteral("Detail.qml")
                                                                                        : QString();
                    },
                    {},
                    {}});
        routes.add(QStringLiteral("/owned"),
                   {QStringLiteral("Owned.qml"), {}, {{QStringLiteral("mode"), QStringLiteral("fixed")}},
                    [](AppState &, const QVariant &args) -> QObject * {
                        // Without a TestCountArgs argument, value() yields a default record, so
                        // the target would be 0.
                        return new TestRouteHolder(args.value<TestCountArgs>().target);
                    }});
    }

    Navigator &nav() { return *app->navigator(); }

    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<AppState> app;
};

} // namespace

// The last entry cannot be popped; the call reports false and leaves the stack as it was.
TEST_F(NavigatorTest, InitialRouteStandsAlone)
{
    ASSERT_TRUE(nav().setInitialRoute(QStringLiteral("/home")));
    EXPECT_EQ(nav().routeNames(), QStringList{QStringLiteral("/home")});
    EXPECT_FALSE(nav().canPop());
    EXPECT_FALSE(nav().pop());
    EXPECT_EQ(nav().depth(), 1);
}

TEST_F(NavigatorTest, PushedRouteCarriesItsTypedArgumentsAndHandsBackTheResult)
{
    nav().setInitialRoute(QStringLiteral("/"));
    TestCountArgs args;
    args.target = 12;
    args.label = QStringLiteral("daily");

    // Started without waiting for it: the push finishes only when the route is left, so awaiting
    // it here would never get to the pop.
    auto pending = testing_support::start(nav().push(QStringLiteral("/detail"), QVariant::fromValue(args)));

    RouteEntry *top = nav().current();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), QStringLiteral("/detail"));
    ASSERT_EQ(top->arguments().metaType(), QMetaType::fromType<TestCountArgs>());
    EXPECT_EQ(top->arguments().value<TestCountArgs>().target, 12);
    // The builder picked the page by the argument's type.
    EXPECT_TRUE(top->url().toString().endsWith(QStringLiteral("/Detail.qml")));
    // Opening the page must not complete the push; only leaving it does.
    EXPECT_FALSE(pending->done);

    ASSERT_TRUE(nav().pop(QStringLiteral("saved")));
    // The result may arrive a turn of the event loop after the pop, so the test waits for it.
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
    EXPECT_EQ(pending->value->toString(), QStringLiteral("saved"));
    EXPECT_EQ(nav().routeNames(), QStringList{QStringLiteral("/")});
}

// An argument is present here but of the wrong type, which shows that the builder does not settle
// for any argument.
TEST_F(NavigatorTest, BuilderFallsBackWithoutTheExpectedArgument)
{
    nav().setInitialRoute(QStringLiteral("/"));
    nav().pushNamed(QStringLiteral("/detail"), QVariant::fromValue(TestOtherArgs{}));
    EXPECT_TRUE(nav().current()->url().toString().endsWith(QStringLiteral("/List.qml")));
}

TEST_F(NavigatorTest, RouteRemovedWithoutAResultCompletesWithNull)
{
    nav().setInitialRoute(QStringLiteral("/"));
    auto pending = testing_support::start(nav().push(QStringLiteral("/detail")));
    nav().pushNamedAndRemoveUntil(QStringLiteral("/home"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
    // The waiting caller is still released when the route is cleared away, with an invalid
    // QVariant in place of a result.
    EXPECT_FALSE(pending->value->isValid());
    EXPECT_EQ(nav().routeNames(), QStringList{QStringLiteral("/home")});
}

// Compares the whole stack after each sequence of calls, from the bottom to the top.
TEST_F(NavigatorTest, StackOperations)
{
    struct Case
    {
        const char *what;
        // Runs on a stack that holds only "/", so the expected names include that route unless the
        // action removes it.
        std::function<void(Navigator &)> act;
        QStringList expected;
    };
    const QString a = QStringLiteral("/"), h = QStringLiteral("/home"), d = QStringLiteral("/detail");
    const std::vector<Case> cases{
        {"push twice", [&](Navigator &n) { n.pushNamed(h); n.pushNamed(d); }, {a, h, d}},
        {"replace top", [&](Navigator &n) { n.pushNamed(h); n.pushReplacementNamed(d); }, {a, d}},
        {"remove until named", [&](Navigator &n) { n.pushNamed(h); n.pushNamed(d); n.pushNamedAndRemoveUntil(d, h); }, {a, h, d}},
        {"remove all", [&](Navigator &n) { n.pushNamed(h); n.pushNamedAndRemoveUntil(d); }, {d}},
        {"pop until", [&](Navigator &n) { n.pushNamed(h); n.pushNamed(d); n.pushNamed(d); n.popUntil(h); }, {a, h}},
        {"unknown route changes nothing", [&](Navigator &n) { n.pushNamed(QStringLiteral("/nope")); }, {a}},
        // A page closing itself late: only while it is still the top route.
        {"own route on top closes", [&](Navigator &n) { n.pushNamed(h); n.pushNamed(d); n.popRoute(n.current()); }, {a, h}},
        {"own route already gone closes nothing more",
         [&](Navigator &n) { n.pushNamed(h); n.pushNamed(d); RouteEntry *own = n.current(); n.pop(); n.popRoute(own); },
         {a, h}},
        {"own route covered closes nothing",
         [&](Navigator &n) { n.pushNamed(h); RouteEntry *own = n.current(); n.pushNamed(d); n.popRoute(own); },
         {a, h, d}},
        {"no route closes nothing", [&](Navigator &n) { n.pushNamed(h); n.popRoute(nullptr); }, {a, h}},
    };
    for (const Case &c : cases) {
        // Resets the stack, which lets the cases share one navigator without affecting one
        // another.
        nav().setInitialRoute(a);
        c.act(nav());
        EXPECT_EQ(nav().routeNames(), c.expected) << c.what;
    }
}

TEST_F(NavigatorTest, UnknownRouteIsReportedNotFatal)
{
    nav().setInitialRoute(QStringLiteral("/"));
    QSignalSpy spy(&nav(), &Navigator::unknownRoute);
    EXPECT_FALSE(nav().pushNamed(QStringLiteral("/missing")));
    // The stack must survive this as well: the name is checked before anything is removed.
    EXPECT_FALSE(nav().pushNamedAndRemoveUntil(QStringLiteral("/missing")));
    // Both refused calls are reported, one signal each.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(nav().depth(), 1);
    // Awaiting is possible only because an unknown route completes at once; no entry exists whose
    // leaving could end the wait.
    const QVariant result = await(nav().push(QStringLiteral("/missing")));
    EXPECT_FALSE(result.isValid());
}

// Follows a holder from its making on first read to its deletion with the entry; the counter in
// TestRouteHolder shows how many exist.
TEST_F(NavigatorTest, RouteLevelHolderLivesWithItsRoute)
{
    nav().setInitialRoute(QStringLiteral("/"));
    TestCountArgs args;
    args.target = 7;
    nav().pushNamed(QStringLiteral("/owned"), QVariant::fromValue(args));
    RouteEntry *first = nav().current();
    EXPECT_EQ(first->properties().value(QStringLiteral("mode")).toString(), QStringLiteral("fixed"));
    EXPECT_EQ(TestRouteHolder::alive, 0) << "made on first read, not on push";
    // This read makes the holder, from the argument the route was pushed with.
    auto *holder = qobject_cast<TestRouteHolder *>(first->holder());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->target, 7);
    // A second read returns the same object, so the state of the page is kept.
    EXPECT_EQ(first->holder(), holder);

    nav().pop();
    // Deletion may follow the pop with a delay. Waiting for zero also gives the count below a
    // known start.
    ASSERT_TRUE(testing_support::waitUntil([] { return TestRouteHolder::alive == 0; }));

    nav().pushNamed(QStringLiteral("/owned"), QVariant::fromValue(args));
    nav().pushNamed(QStringLiteral("/owned"), QVariant::fromValue(args));
    const auto &stack = nav().stack();
    // Two entries of the same route do not share a holder. Index 0 is the initial route, so the
    // two pushed ones are at 1 and 2.
    EXPECT_NE(stack[1]->holder(), stack[2]->holder());
    EXPECT_EQ(TestRouteHolder::alive, 2);
}

// Registering alone makes nothing. The first get creates the holder, and later ones return that
// same object with its state, here the 3 visits.
TEST_F(NavigatorTest, AppWideHolderIsMadeOnceOnFirstUse)
{
    EXPECT_FALSE(app->isCreated<TestSharedHolder>());
    TestSharedHolder *first = app->get<TestSharedHolder>();
    first->visits = 3;
    EXPECT_TRUE(app->isCreated<TestSharedHolder>());
    EXPECT_EQ(app->get<TestSharedHolder>(), first);
    EXPECT_EQ(app->get<TestSharedHolder>()->visits, 3);
}

TEST_F(NavigatorTest, PopupResultIsAwaited)
{
    PopupHost *popups = app->popups();
    QSignalSpy requested(popups, &PopupHost::requested);
    // As with a push, the sheet's result comes only after it is closed, so the call is started and
    // left pending.
    auto pending = testing_support::start(
        popups->showSheet(QStringLiteral("Sheet.qml"), {{QStringLiteral("title"), QStringLiteral("x")}}));
    ASSERT_EQ(requested.count(), 1);
    // The first argument of the first signal: the request object that the page side uses to
    // answer.
    auto *request = requested.at(0).at(0).value<PopupRequest *>();
    EXPECT_EQ(request->kind(), PopupRequest::Sheet);
    EXPECT_EQ(popups->openCount(), 1);
    request->close(QStringLiteral("de"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
    EXPECT_EQ(pending->value->toString(), QStringLiteral("de"));
    // A closed request must also leave the count of open popups.
    EXPECT_EQ(popups->openCount(), 0);
}

TEST_F(NavigatorTest, AnAccountChangeClosesThePagesOfAnAccountsWorkAndOpensFreePracticeAgain)
{
    // Marks the two routes that belong to no account and may stay open. The others count as an
    // account's work.
    app->routes().hesapDegisinceKalsin(QStringLiteral("/"));
    app->routes().hesapDegisinceKalsin(QStringLiteral("/home"));
    TestCountArgs gorev;
    gorev.target = 3;
    // In these cases the lowest entry not marked as staying decides: a named route without an
    // argument is opened again, while one with an argument or without a name closes. Entries above
    // it close in either case.
    struct Case
    {
        const char *ad;
        QStringList yigin; ///< routes over "/"; "+Page.qml" is an unnamed page, "@/detail" a route with an argument
        QStringList sonra; ///< the route names after the change ("" for an unnamed page)
        bool ustYeni; ///< the top entry is a new one
    };
    // In the third case "/detail" is the lowest such entry, so it is made anew and the sheet and
    // "/owned" over it go. In the fourth the same route carries a task, so the stack ends at
    // "/home".
    const Case cases[] = {
        {"nothing of an account's work", {"/home"}, {"/", "/home"}, false},
        {"free practice opens again", {"/home", "/detail"}, {"/", "/home", "/detail"}, true},
        {"and the pages over it close", {"/home", "/detail", "+Sheet.qml", "/owned"}, {"/", "/home", "/detail"}, true},
        {"a task of the previous account closes", {"/home", "@/detail", "/owned"}, {"/", "/home"}, false},
        {"an unnamed page closes", {"+Sheet.qml"}, {"/"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ad);
        nav().setInitialRoute(QStringLiteral("/"));
        for (const QString &r : c.yigin) {
            if (r.startsWith(u'+'))
                nav().pushPage(r.mid(1));
            else if (r.startsWith(u'@'))
                nav().pushNamed(r.mid(1), QVariant::fromValue(gorev));
            else
                nav().pushNamed(r);
        }
        // Kept for comparison, since a route that was opened again has the same name as before and
        // only the entry tells the two apart.
        RouteEntry *ust = nav().current();
        nav().hesapDegisti();
        EXPECT_EQ(nav().routeNames(), c.sonra);
        // The sizes match when nothing was closed, as yigin leaves out the "/" at the bottom: one
        // route there and two names after it. Only then must the top entry be the same one. When
        // pages were closed, the names alone are checked.
        if (c.ustYeni)
            EXPECT_NE(nav().current(), ust) << "made again for the new account";
        else if (c.sonra.size() == c.yigin.size() + 1)
            EXPECT_EQ(nav().current(), ust);
    }
}
