// A later launch of the program hands its arguments to the running instance:
// a callback link of a flow this instance did not start changes no session,
// any launch brings the window to the front, and a launch during start-up waits
// for it to end.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "app/forwarded_launches.h"
#include "app/protocol_links.h"
#include "shared/data/repositories/auth_repository.h"
#include "platform/backend/auth_client.h"
#include "platform/single_instance/single_instance_guard.h"

#include <QCoro/QCoroTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

using testing_support::await;

namespace {

int launchSecond(const QString &instance, const QStringList &arguments)
{
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILLAVAR_TEST_INSTANCE"), instance);
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(SINGLE_INSTANCE_HELPER), arguments);
    // The running instance must answer while we wait, so keep the loop turning.
    testing_support::waitUntil([&] { return second.state() == QProcess::NotRunning; }, 30000);
    return second.exitCode();
}

} // namespace

TEST(SecondLaunch, ForgedCallbackChangesNoSessionAndEveryLaunchRaisesTheWindow)
{
    REQUIRE_TEST_DATABASE();
    auto client = backend_test::localClient();
    ASSERT_TRUE(await(AuthRepository(client.get()).signInAnonymously()).isSuccess);
    const QString guestId = client->auth()->currentUser()->id;

    const QString instance = QStringLiteral("quillavar-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    SingleInstanceGuard guard(instance);
    ASSERT_TRUE(guard.ensureSingleInstance({}));
    int raised = 0;
    QObject::connect(&guard, &SingleInstanceGuard::argumentsReceived, &guard, [&](const QStringList &args) {
        quillavar::handleForwardedArguments(args, client.get(), [&] { ++raised; });
    });
    testing_support::LogCapture log;

    EXPECT_EQ(launchSecond(instance, {QStringLiteral("quillavar://login-callback/?code=forged-code")}), 3);
    ASSERT_TRUE(testing_support::waitUntil([&] { return raised == 1; }));
    ASSERT_TRUE(testing_support::waitUntil([&] { return log.contains(QStringLiteral("Protokol linki işlenemedi: ")); }));
    EXPECT_FALSE(log.contains(QStringLiteral("forged-code"))) << "the link may carry secrets and is not logged";
    EXPECT_EQ(client->auth()->currentUser()->id, guestId);
    EXPECT_TRUE(client->auth()->currentUser()->isAnonymous);

    EXPECT_EQ(launchSecond(instance, {QStringLiteral("--some-option"), QStringLiteral("notes.txt")}), 3);
    ASSERT_TRUE(testing_support::waitUntil([&] { return raised == 2; }));
    EXPECT_EQ(client->auth()->currentUser()->id, guestId);
}

TEST(SecondLaunch, OnlyCallbackLinksAreExchanged)
{
    struct Case
    {
        const char *argument;
        bool isLink;
    };
    const Case cases[] = {
        {"quillavar://login-callback/?code=x", true},
        {"quillavar://", true},
        {"https://example.org/quillavar://x", false},
        {"otherapp://login-callback/?code=x", false},
        {"notes.txt", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(quillavar::isProtocolLink(QString::fromUtf8(c.argument)), c.isLink) << c.argument;
}

TEST(SecondLaunch, ALaunchDuringASlowStartUpIsHandledOnceStartUpIsDone)
{
    REQUIRE_TEST_DATABASE();
    auto client = backend_test::localClient();
    ASSERT_TRUE(await(AuthRepository(client.get()).signInAnonymously()).isSuccess);

    const QString instance = QStringLiteral("quillavar-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    SingleInstanceGuard guard(instance);
    ASSERT_TRUE(guard.ensureSingleInstance({}));
    // As in the application: later launches are listened to from the moment the guard stands.
    ForwardedLaunches launches(&guard);
    int raised = 0;
    testing_support::LogCapture log;

    // Start-up goes on (an injected delay) until the test lets it finish, however long the
    // second process takes on a loaded machine.
    bool startupDone = false;
    bool release = false;
    auto startup = [&]() -> QCoro::Task<bool> {
        while (!release)
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        launches.startupFinished(client.get(), [&] { ++raised; });
        startupDone = true;
        co_return true;
    };
    auto running = testing_support::start(startup());

    // The browser's callback link arrives through a second launch meanwhile.
    EXPECT_EQ(launchSecond(instance, {QStringLiteral("quillavar://login-callback/?code=early-code")}), 3);
    ASSERT_TRUE(testing_support::waitUntil([&] { return launches.waiting().size() == 1; }));
    EXPECT_FALSE(startupDone);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(log.contains(QStringLiteral("Protokol linki işlenemedi: "))) << "nothing is handled before start-up ends";
    release = true;

    // Once start-up is done the link is exchanged (this forged one fails and says so) and the
    // window comes to the front.
    ASSERT_TRUE(testing_support::waitUntil([&] { return running->done; }, 10000));
    ASSERT_TRUE(testing_support::waitUntil([&] { return log.contains(QStringLiteral("Protokol linki işlenemedi: ")); }));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(launches.waiting().isEmpty());

    // Later launches are handled at once.
    EXPECT_EQ(launchSecond(instance, {QStringLiteral("--again")}), 3);
    ASSERT_TRUE(testing_support::waitUntil([&] { return raised == 2; }));
}

TEST(SecondLaunch, AfterAFailedStartUpALaunchRaisesTheErrorWindow)
{
    const QString instance = QStringLiteral("quillavar-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    SingleInstanceGuard guard(instance);
    ASSERT_TRUE(guard.ensureSingleInstance({}));
    ForwardedLaunches launches(&guard);

    EXPECT_EQ(launchSecond(instance, {QStringLiteral("quillavar://login-callback/?code=x")}), 3);
    ASSERT_TRUE(testing_support::waitUntil([&] { return launches.waiting().size() == 1; }));
    int errorWindowRaised = 0;
    launches.startupFailed([&] { ++errorWindowRaised; });
    EXPECT_EQ(errorWindowRaised, 1) << "the launch that waited sees the error window";
    EXPECT_TRUE(launches.waiting().isEmpty());

    EXPECT_EQ(launchSecond(instance, {}), 3);
    ASSERT_TRUE(testing_support::waitUntil([&] { return errorWindowRaised == 2; }));
    EXPECT_EQ(launches.state(), ForwardedLaunches::State::Failed);
}
