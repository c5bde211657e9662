// A start-up that cannot reach its backend configuration shows a window with
// a clear error instead of ending with a log line only.

#include "app/qml_engine_setup.h"
#include "support/test_support.h"

#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(StartupError, ErrorWindowShowsTheDetail)
{
    testing_support::LogCapture log;
    QQmlApplicationEngine engine;
    quillavar::prepareEngine(engine);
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

TEST(StartupError, ApplicationWithAnUnusableBackendKeepsRunningWithItsErrorWindow)
{
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config/Quillavar/quillavar"));
    ASSERT_TRUE(QDir().mkpath(config));
    QFile env(config + QStringLiteral("/.env"));
    ASSERT_TRUE(env.open(QIODevice::WriteOnly));
    env.write("SUPABASE_URL=ftp://backend.invalid\n");
    env.close();
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUILLAVAR_AUDIO_OUTPUT"), QStringLiteral("null"));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(QUILLAVAR_BINARY), {});
    ASSERT_TRUE(app.waitForStarted());
    QString output;
    const bool reported = testing_support::waitUntil([&] {
        output += QString::fromUtf8(app.readAll());
        return output.contains(QStringLiteral("Start-up failed"));
    }, 15000);
    const bool stillRunning = app.state() == QProcess::Running;

    // A second launch (the browser's callback link, say) is taken by the instance that
    // shows the error, which brings its window to the front, and ends at once.
    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(QUILLAVAR_BINARY), {QStringLiteral("quillavar://login-callback/?code=x")});
    ASSERT_TRUE(second.waitForStarted());
    const bool secondEnded = testing_support::waitUntil([&] { return second.state() == QProcess::NotRunning; }, 15000);
    if (!secondEnded)
        second.kill();

    app.kill();
    app.waitForFinished();
    EXPECT_TRUE(reported) << output.toStdString();
    EXPECT_TRUE(stillRunning) << "the error window keeps the process alive";
    EXPECT_TRUE(secondEnded) << "the second launch found the running instance";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(QString::fromUtf8(second.readAll()).contains(QStringLiteral("Start-up failed")))
        << "the second launch did not start up on its own";
}
