// A start-up that cannot reach its backend configuration shows a window with
// a clear error instead of ending with a log line only.

#include "app/qml_engine_setup.h"
#include "app/startup_error.h"
#include "l10n/catalogue.h"
#include "support/test_support.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(StartupError, ErrorWindowShowsTheDetail)
{
    // Capturing starts before the engine exists, so warnings from preparing it and from loading
    // the window are both caught.
    testing_support::LogCapture log;
    QQmlApplicationEngine engine;
    quillavar::prepareEngine(engine);
    // Initial properties are applied while the root object is created, so they must be set before
    // load(); setting them later would not reach this window.
    engine.setInitialProperties({{QStringLiteral("detail"), QStringLiteral("SUPABASE_URL is missing")}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/StartupError.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto *detail = window->findChild<QObject *>(QStringLiteral("startupErrorDetail"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->property("text").toString(), QStringLiteral("SUPABASE_URL is missing"));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(StartupError, LongCauseComesFirstQuitStaysInTheWindowAndTheLogCanBeCopied)
{
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.setLocale(u"en"));
    // The repeated part alone has 31 × 12 = 372 characters, so the cause and the command both
    // carry a path too long for one line. It is used only as text; the folder is not created.
    const QString folder = QStringLiteral("/home/learner/.local/share/quillavar/backend/")
        + QStringLiteral("a-folder-with-a-very-long-name/").repeated(12) + QStringLiteral("pgdata");
    LocalBackendLauncher::Diagnosis diagnosis;
    diagnosis.cause = LocalBackendLauncher::Diagnosis::Cause::Permissions;
    diagnosis.path = folder;
    diagnosis.fixCommand = QStringLiteral("chmod 700 '%1'").arg(folder);
    QStringList logLines;
    // With the FATAL line added below, the log has 401 lines. The first and the last one are
    // looked for later in the copied text.
    for (int i = 1; i <= 400; ++i)
        logLines.append(QStringLiteral("local-backend: line %1 of what the scripts wrote").arg(i));
    logLines.append(QStringLiteral("FATAL:  data directory \"%1\" has invalid permissions").arg(folder));
    const QString log = logLines.join(QLatin1Char('\n'));

    testing_support::LogCapture capture;
    QQmlApplicationEngine engine;
    quillavar::prepareEngine(engine);
    // The properties are built from the failure, its diagnosis and the log, so this test covers
    // that step as well as the window's layout.
    engine.setInitialProperties(quillavar::startupErrorProperties(catalogue.current(), false,
                                                                  quillavar::StartupFailure::Database, diagnosis,
                                                                  QStringLiteral("local-backend start ended with 1"), log));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Quillavar/StartupError.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    // The positions and the screenshot below need a window that has been laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const auto item = [&](const char *name) { return window->findChild<QQuickItem *>(QLatin1String(name)); };
    // Items have different parents, so their rectangles are brought into scene coordinates before
    // they are compared with each other or with the window.
    const auto sceneRect = [](QQuickItem *i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };

    QQuickItem *cause = item("startupErrorCause");
    QQuickItem *message = item("startupErrorMessage");
    QQuickItem *command = item("startupErrorFixCommand");
    ASSERT_TRUE(cause && message && command);
    EXPECT_EQ(cause->property("text").toString(), catalogue.current()->startupCausePermissions(folder));
    // Scene coordinates grow downwards, so the smaller top is the one higher up.
    EXPECT_LT(sceneRect(cause).top(), sceneRect(message).top()) << "the cause comes before what failed";
    EXPECT_EQ(command->property("text").toString(), diagnosis.fixCommand);

    // The window's area in scene coordinates. contains() holds only if the whole button lies
    // within it, so a button pushed partly over the edge by the long text fails.
    const QRectF inside(0, 0, window->width(), window->height());
    for (const char *name : {"startupErrorQuit", "startupErrorCopy"}) {
        QQuickItem *button = item(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_TRUE(inside.contains(sceneRect(button))) << name << " lies inside the window";
    }
    EXPECT_EQ(item("startupErrorQuit")->property("text").toString(), catalogue.current()->startupErrorQuit());

    // The environment variable takes precedence over the directory fixed at build time. The
    // picture is not compared with anything; only saving it has to work.
    const QString shots = qEnvironmentVariable("QUILLAVAR_SCREENSHOT_DIR", QStringLiteral(SCREENSHOT_DIR));
    QDir().mkpath(shots);
    EXPECT_TRUE(window->grabWindow().save(shots + QStringLiteral("/startup-error-long.png")));

    // Emptied first, so that text from an earlier copy cannot pass the checks below.
    QGuiApplication::clipboard()->clear();
    QQuickItem *copy = item("startupErrorCopy");
    QMetaObject::invokeMethod(copy, "clicked");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(catalogue.current()->startupCausePermissions(folder)));
    EXPECT_TRUE(copied.contains(diagnosis.fixCommand));
    EXPECT_TRUE(copied.contains(logLines.first())) << "the whole log, from its first line";
    EXPECT_TRUE(copied.contains(logLines.last()));
    // The button's own text changes to tell the user that the copy was made.
    EXPECT_EQ(copy->property("text").toString(), catalogue.current()->startupErrorLogCopied());
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(StartupError, ApplicationWithAnUnusableBackendKeepsRunningWithItsErrorWindow)
{
    QTemporaryDir home;
    // Two folders below the directory that XDG_CONFIG_HOME is set to further down, which is where
    // the application looks for its .env.
    const QString config = home.filePath(QStringLiteral("config/Quillavar/quillavar"));
    ASSERT_TRUE(QDir().mkpath(config));
    QFile env(config + QStringLiteral("/.env"));
    ASSERT_TRUE(env.open(QIODevice::WriteOnly));
    // The file is present and readable; it is the address with its ftp scheme that the application
    // has to refuse.
    env.write("SUPABASE_URL=ftp://backend.invalid\n");
    env.close();
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    // A runtime directory must be accessible to its owner only, and Qt checks this, so the rights
    // are set explicitly and not left to the umask.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess app;
    // Begins with the real environment, so libraries are still found, and then replaces the
    // directories, so the user's own settings and data stay untouched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUILLAVAR_AUDIO_OUTPUT"), QStringLiteral("null"));
    app.setProcessEnvironment(environment);
    // Puts standard error into the same stream, so the readAll() below sees the message whichever
    // of the two it is written to.
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(QUILLAVAR_BINARY), {});
    ASSERT_TRUE(app.waitForStarted());
    QString output;
    const bool reported = testing_support::waitUntil([&] {
        // Each read empties the buffer and may end in the middle of the message, so the pieces are
        // collected before searching.
        output += QString::fromUtf8(app.readAll());
        return output.contains(QStringLiteral("Start-up failed"));
    }, 15000);
    // Recorded now, because the process is killed before the expectations are checked.
    const bool stillRunning = app.state() == QProcess::Running;

    // A second launch (the browser's callback link, say) is taken by the instance that
    // shows the error, which brings its window to the front, and ends at once.
    QProcess second;
    // The same environment gives both processes the same runtime directory, so the second one can
    // find the first.
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(QUILLAVAR_BINARY), {QStringLiteral("quillavar://login-callback/?code=x")});
    ASSERT_TRUE(second.waitForStarted());
    // The wait is limited: if the second launch came up as an instance of its own, it would not
    // end by itself and is killed below.
    const bool secondEnded = testing_support::waitUntil([&] { return second.state() == QProcess::NotRunning; }, 15000);
    if (!secondEnded)
        second.kill();

    app.kill();
    app.waitForFinished();
    // The expectations come after the processes have been dealt with and use the values recorded
    // on the way.
    EXPECT_TRUE(reported) << output.toStdString();
    EXPECT_TRUE(stillRunning) << "the error window keeps the process alive";
    EXPECT_TRUE(secondEnded) << "the second launch found the running instance";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(QString::fromUtf8(second.readAll()).contains(QStringLiteral("Start-up failed")))
        << "the second launch did not start up on its own";
}
