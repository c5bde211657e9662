/*
 * Exercises the single-instance guard over real local sockets: the hand-over from a second
 * process, the filtering of raw input, the socket file's mode and the choice of its folder. The
 * guard under test lives on the test's own thread, so its incoming connections are served only
 * while waitUntil spins the event loop. Three tests give the guard a path in a temporary folder.
 * The folder test replaces HOME and XDG_RUNTIME_DIR instead, because there the guard's own choice
 * of folder is what counts.
 */
#include "platform/single_instance/single_instance_guard.h"
#include "support/test_support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The exit code by which the helper process reports that it handed its arguments over instead of
// becoming the first instance.
constexpr int kForwardedExitCode = 3;

// Plays a client that writes bytes of its own choosing, which the guard's own sending side would
// not produce. A failed ASSERT leaves only this function, not the calling test.
void sendRaw(const QString &path, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write(bytes);
    // The server reads on this thread's event loop, so the writes are flushed
    // while the loop spins.
    testing_support::waitUntil([&] { return socket.bytesToWrite() == 0 || socket.state() != QLocalSocket::ConnectedState; });
    socket.disconnectFromServer();
    // Waiting for the disconnect ends each message before the caller opens the next connection.
    testing_support::waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; });
}

} // namespace

TEST(SingleInstanceGuard, SecondProcessForwardsItsArgumentsAndExits)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quillavar"));
    SingleInstanceGuard first(path);
    // The first guard has to be listening before the helper starts, or the helper would itself
    // become the first instance.
    ASSERT_TRUE(first.ensureSingleInstance({}));
    ASSERT_TRUE(first.isListening());
    QSignalSpy spy(&first, &SingleInstanceGuard::argumentsReceived);

    // Each argument could be damaged in its own way: a link with # and &, letters outside ASCII,
    // something that looks like an option, and an empty text, which must arrive as a fourth
    // element and not be dropped.
    const QStringList arguments{QStringLiteral("quillavar://login-callback/#access_token=abc&type=signup"),
                                QStringLiteral("Äpfel und Bäume ğüşİ"), QStringLiteral("--flag"), QString()};
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the helper at this test's socket, so both processes compete for the same path.
    env.insert(QStringLiteral("QUILLAVAR_TEST_INSTANCE"), path);
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(SINGLE_INSTANCE_HELPER), arguments);
    ASSERT_TRUE(second.waitForStarted(5000));
    // The helper's connection is served by this process's event loop.
    ASSERT_TRUE(testing_support::waitUntil([&] { return second.state() == QProcess::NotRunning; }, 10000));
    // The exit code means something only after a normal exit, so this is checked along with it.
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), kForwardedExitCode);

    // The helper may be gone before its message is processed here, so the signal gets its own
    // wait.
    ASSERT_TRUE(testing_support::waitUntil([&] { return spy.count() == 1; }));
    EXPECT_EQ(spy.at(0).at(0).toStringList(), arguments);
}

TEST(SingleInstanceGuard, AnythingButOneBoundedArrayIsIgnored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quillavar"));
    SingleInstanceGuard guard(path);
    ASSERT_TRUE(guard.ensureSingleInstance({}));
    QSignalSpy spy(&guard, &SingleInstanceGuard::argumentsReceived);

    // 2000 texts of 50 letters make 2000 * 52 bytes with their quotes, plus 1999 commas and two
    // brackets: 106001 bytes of valid JSON that only its size can rule out.
    QJsonArray huge;
    for (int i = 0; i < 2000; ++i)
        huge.append(QString(50, QLatin1Char('x')));
    // One reason for refusal each: no JSON, an object, two arrays in a row, a bare text, and the
    // oversized array.
    const QByteArray rejected[] = {
        "not json",
        R"({"args":["a"]})",
        R"(["a"] ["b"])",
        "\"text\"",
        QJsonDocument(huge).toJson(QJsonDocument::Compact),
    };
    for (const QByteArray &bytes : rejected)
        sendRaw(path, bytes);
    // Elements that are not texts arrive in their text form.
    sendRaw(path, R"([1, true, "x", null])");

    ASSERT_TRUE(testing_support::waitUntil([&] { return spy.count() >= 1; }));
    // The condition never holds, so this spins for the full 300 ms and lets a late signal for a
    // rejected message show up before the count is checked.
    testing_support::waitUntil([] { return false; }, 300);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toStringList(),
              (QStringList{QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("x"), QStringLiteral("null")}));
}

TEST(SingleInstanceGuard, SocketIsUserOnlyAndAStaleOneIsReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quillavar"));
    {
        // What a crashed run leaves behind: a socket path nobody listens on.
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstanceGuard guard(path);
    EXPECT_TRUE(guard.ensureSingleInstance({}));
    ASSERT_TRUE(guard.isListening());

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // 077 masks the group's and others' bits: 0600 & 077 is 0, while 0660 would leave 060.
    EXPECT_EQ(info.st_mode & 077, 0u);
}

namespace {

// Permission bits of the path itself: lstat does not follow a link. A missing path gives 0, which
// can't be mistaken for the expected 0700.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

TEST(SingleInstanceGuard, SocketLivesOnlyInAFolderNobodyElseCanEnter)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray homePath = QFile::encodeName(home.path());
    const testing_support::ScopedEnv homeEnv("HOME", homePath.constData());
    // The tests run with the standard paths' test mode: the cache folder is below $HOME.
    const QString ownFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/quillavar-run");
    // Stops the test if the folder is not below the temporary home, since it is later removed with
    // all its contents.
    ASSERT_TRUE(ownFolder.startsWith(home.path()));

    const QString privateRuntime = home.filePath(QStringLiteral("runtime-private"));
    const QString openRuntime = home.filePath(QStringLiteral("runtime-open"));
    const QString linkedRuntime = home.filePath(QStringLiteral("runtime-link"));
    ASSERT_TRUE(QDir().mkpath(privateRuntime) && QDir().mkpath(openRuntime));
    // mkpath leaves the mode to the umask, so both modes are set explicitly.
    ASSERT_EQ(::chmod(QFile::encodeName(privateRuntime).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(openRuntime).constData(), 0755), 0);
    // The link's target is the acceptable private folder, so being a link is the only ground for
    // refusing it.
    ASSERT_TRUE(QFile::link(privateRuntime, linkedRuntime));

    const struct
    {
        const char *name;
        QString runtime; // empty: unset
        QString expected;
    } cases[] = {
        {"the session's private runtime folder", privateRuntime, privateRuntime},
        {"a runtime folder others may enter", openRuntime, ownFolder},
        {"a runtime folder that is a link", linkedRuntime, ownFolder},
        {"a runtime folder that does not exist", home.filePath(QStringLiteral("missing")), ownFolder},
        {"no runtime folder", QString(), ownFolder},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Named so that the bytes outlive the pointer handed to ScopedEnv below.
        const QByteArray runtime = QFile::encodeName(c.runtime);
        const testing_support::ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", c.runtime.isEmpty() ? nullptr : runtime.constData());
        EXPECT_EQ(SingleInstanceGuard::socketFolder(), c.expected);
        EXPECT_EQ(SingleInstanceGuard::socketPath(QStringLiteral("quillavar")), c.expected + QStringLiteral("/quillavar"));
        // Also shows that the fallback folder exists by now, as nothing in the test creates it.
        EXPECT_EQ(modeOf(c.expected), mode_t(0700));
    }

    // A folder of ours that was opened up is closed again before a socket goes in.
    ASSERT_EQ(::chmod(QFile::encodeName(ownFolder).constData(), 0755), 0);
    const testing_support::ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(SingleInstanceGuard::socketFolder(), ownFolder);
    EXPECT_EQ(modeOf(ownFolder), mode_t(0700));

    // A plain file in its place is no folder: the guard stands aside rather than use it.
    ASSERT_TRUE(QDir(ownFolder).removeRecursively());
    QFile planted(ownFolder);
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.close();
    EXPECT_TRUE(SingleInstanceGuard::socketFolder().isEmpty());
    SingleInstanceGuard guard(QStringLiteral("quillavar"));
    EXPECT_TRUE(guard.ensureSingleInstance({})) << "without a private folder the app still runs";
    // ensureSingleInstance returns true here without a socket, so its result alone doesn't tell
    // whether later starts can reach this one.
    EXPECT_FALSE(guard.isListening());
}
