/*
 * Checks the window manager on a real QWindow, the link launcher's choice of schemes, and the
 * system information. The launcher gets a callback that records addresses, so no browser or mail
 * program is started.
 */
#include "platform/system/system_info.h"
#include "platform/url_launcher/url_launcher.h"
#include "platform/window/window_manager.h"
#include "support/test_support.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

TEST(WindowManager, ResizeCentreAndBringToFront)
{
    QWindow window;
    window.resize(300, 200);
    WindowManager manager;
    // Operations before a window exists do nothing.
    manager.resize(10, 10);
    manager.center();
    manager.bringToFront();

    manager.setWindow(&window);
    manager.bringToFront();
    EXPECT_TRUE(window.isVisible());

    // Bringing a window to the front must also undo its minimized state, not just raise it.
    window.setWindowStates(Qt::WindowMinimized);
    manager.bringToFront();
    EXPECT_FALSE(window.windowStates() & Qt::WindowMinimized);

    const QRect area = window.screen()->availableGeometry();
    manager.resize(390, 300);
    manager.center();
    // The window system may apply a new size later, so the frame is read only after it has
    // arrived.
    ASSERT_TRUE(testing_support::waitUntil([&] { return window.size() == QSize(390, 300); }));
    const QRect frame = window.frameGeometry();
    // Centres are whole pixels, so halving an odd size may shift them by one.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);

    // Taller than the screen: the top stays on screen.
    manager.resize(390, area.height() + 400);
    // With 400 pixels too many, plain centring would put the top about 200 above the area.
    manager.center();
    EXPECT_GE(window.frameGeometry().top(), area.top());
}

TEST(UrlLauncher, OpensWebLinksAndRefusesOtherSchemes)
{
    QList<QUrl> opened;
    UrlLauncher launcher([&](const QUrl &url) {
        opened << url;
        return true;
    });
    const std::pair<const char *, bool> cases[] = {
        {"https://accounts.example.org/authorize?x=1", true},
        {"http://example.org", true},
        {"mailto:help@example.org", true},
        {"file:///etc/passwd", false},
        {"quillavar://login-callback/", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
    };
    for (const auto &[text, accepted] : cases) {
        SCOPED_TRACE(text);
        // The list grows across cases, so each one is judged by its increase.
        const qsizetype before = opened.size();
        EXPECT_EQ(launcher.openExternal(QUrl(QString::fromLatin1(text))), accepted);
        EXPECT_EQ(opened.size() - before, accepted ? 1 : 0);
    }
}

TEST(SystemInfo, TemporaryFolderAndVersion)
{
    EXPECT_TRUE(QDir(system_info::temporaryDirectory()).exists());
    EXPECT_EQ(system_info::applicationVersion(), QStringLiteral(QUILLAVAR_VERSION));
    EXPECT_FALSE(system_info::applicationVersion().isEmpty());
}
