/*
 * Checks how a short message travels from a caller to the Messenger that holds it. A
 * SnackBarHelper call picks a kind and a duration and hands them on with the text; the messenger
 * signals it, keeps the latest message and hides it once its time has run out. Most tests use a
 * messenger made on the spot, while the last one calls from QML, where no messenger is named and
 * the message must land in the one AppState hands out. The timing test waits in real time and
 * needs a running event loop, so it takes a few seconds.
 */
#include "app/app_state.h"
#include "core/services/messenger.h"
#include "platform/prefs/preference_store.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(SnackBarHelper, EachKindReachesTheMessengerWithItsDuration)
{
    Messenger messenger;
    const struct
    {
        const char *name;
        std::function<void()> call;
        Messenger::Kind kind;
        int durationMs;
    } cases[] = {
        {"success", [&] { SnackBarHelper::success(messenger, QStringLiteral("m")); }, Messenger::Success, 4000},
        {"success for 10 s", [&] { SnackBarHelper::success(messenger, QStringLiteral("m"), 10000); },
         Messenger::Success, 10000},
        {"error", [&] { SnackBarHelper::error(messenger, QStringLiteral("m")); }, Messenger::Error, 4000},
        {"error for 10 s", [&] { SnackBarHelper::error(messenger, QStringLiteral("m"), 10000); }, Messenger::Error,
         10000},
        {"error with a zero duration", [&] { SnackBarHelper::error(messenger, QStringLiteral("m"), 0); },
         Messenger::Error, 4000},
        {"warning", [&] { SnackBarHelper::warning(messenger, QStringLiteral("m")); }, Messenger::Warning, 4000},
        {"information", [&] { SnackBarHelper::info(messenger, QStringLiteral("m")); }, Messenger::Info, 4000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so isVisible() below can only be true through this
        // case's call. It stands before the spy is made, which keeps signals sent by hiding out of
        // the count.
        messenger.hide();
        QSignalSpy shown(&messenger, &Messenger::shown);
        c.call();
        ASSERT_EQ(shown.count(), 1);
        EXPECT_TRUE(messenger.isVisible());
        EXPECT_EQ(messenger.text(), QStringLiteral("m"));
        EXPECT_EQ(messenger.kind(), c.kind);
        // A zero duration falls back to the default 4000, while 10000 is passed through unchanged.
        EXPECT_EQ(messenger.durationMs(), c.durationMs);
    }
}

TEST(SnackBarHelper, ANewMessageReplacesTheOneShowing)
{
    Messenger messenger;
    SnackBarHelper::error(messenger, QStringLiteral("first"), 10000);
    SnackBarHelper::info(messenger, QStringLiteral("second"));
    EXPECT_EQ(messenger.text(), QStringLiteral("second"));
    EXPECT_EQ(messenger.kind(), Messenger::Info);
    EXPECT_EQ(messenger.durationMs(), 4000) << "the duration of the replaced message does not carry over";
}

// Each message hides after its own duration once a bar shows the messages; before that none runs
// out unseen. A new message gets its whole duration, and a hidden one's time does not cut the next short.
TEST(Messenger, EachMessageHidesAfterItsOwnDurationOnceABarShowsThem)
{
    Messenger messenger;
    const auto hidesWithin = [&](int ms) { return testing_support::waitUntil([&] { return !messenger.isVisible(); }, ms); };
    QElapsedTimer clock;

    // The wait is twice the message's 200 ms, so a countdown that started without a bar would have
    // hidden it by the check.
    messenger.show(QStringLiteral("before the bar"), Messenger::Info, 200);
    QTest::qWait(400);
    EXPECT_TRUE(messenger.isVisible()) << "no bar yet";
    messenger.attachView();
    clock.start();
    ASSERT_TRUE(hidesWithin(5000));
    // The lower bounds in this test are 90 % of the duration (180 of 200, 720 of 800, 1350 of
    // 1500), since timers may fire a little early and the clock starts just after the countdown
    // does.
    EXPECT_GE(clock.elapsed(), 180) << "its whole duration from when the bar came";

    messenger.show(QStringLiteral("first"), Messenger::Info, 800);
    QTest::qWait(500);
    // The same text again, 500 ms into the first 800. If the old countdown went on, the message
    // would vanish about 300 ms from here, inside the next wait of 500 ms.
    messenger.show(QStringLiteral("first"), Messenger::Info, 800);
    clock.restart();
    QTest::qWait(500);
    EXPECT_TRUE(messenger.isVisible()) << "the repeated message starts its duration again";
    ASSERT_TRUE(hidesWithin(5000));
    EXPECT_GE(clock.elapsed(), 720);

    messenger.show(QStringLiteral("clicked away"), Messenger::Info, 300);
    messenger.hide();
    messenger.show(QStringLiteral("long"), Messenger::Error, 1500);
    clock.restart();
    // Longer than the 300 ms of the message that was hidden, so a countdown left running by hide()
    // would show up here.
    QTest::qWait(700);
    EXPECT_TRUE(messenger.isVisible()) << "the hidden message's time is not the new one's";
    ASSERT_TRUE(hidesWithin(5000));
    EXPECT_GE(clock.elapsed(), 1350);
}

TEST(SnackBarHelper, ViewsReachTheApplicationsMessenger)
{
    testing_support::LogCapture log;
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(QStringLiteral("prefs.json")));
    AppState app(prefs);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Quillavar
        QtObject {
            function say(kind) {
                switch (kind) {
                case "success": SnackBarHelper.success("Kaydedildi"); break
                case "error": SnackBarHelper.error("Olmadı", 10000); break
                case "warning": SnackBarHelper.warning("Dikkat"); break
                default: SnackBarHelper.info("Bilgi")
                }
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();

    const struct
    {
        const char *kind;
        QString text;
        Messenger::Kind expected;
        int durationMs;
    } cases[] = {
        {"success", QStringLiteral("Kaydedildi"), Messenger::Success, 4000},
        {"error", QStringLiteral("Olmadı"), Messenger::Error, 10000},
        {"warning", QStringLiteral("Dikkat"), Messenger::Warning, 4000},
        {"info", QStringLiteral("Bilgi"), Messenger::Info, 4000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        // The argument goes as a QVariant because an untyped QML function parameter has that type.
        // "info" matches no case label and takes the default branch.
        QMetaObject::invokeMethod(object.get(), "say", Q_ARG(QVariant, QString::fromLatin1(c.kind)));
        EXPECT_EQ(app.messenger()->text(), c.text);
        EXPECT_EQ(app.messenger()->kind(), c.expected);
        EXPECT_EQ(app.messenger()->durationMs(), c.durationMs);
    }
    // Errors raised while QML runs are logged, not returned to the C++ caller, so the captured log
    // is checked as well.
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}
