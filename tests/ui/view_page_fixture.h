#pragma once

// A test page on the application's real root window and the local backend, with a member signed
// in: the page is opened through a route of its own. Helpers find items, read texts, switch the
// look and save screenshots.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "core/services/popup_host.h"
#include "app/route_table.h"
#include "core/theme/theme_provider.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/locale_provider.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace ui_test {

class ViewPageFixture : public ::testing::Test
{
protected:
    /** Signs a new member in (before the page opens, so that \a prepare can set the holder up). */
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        run = std::make_unique<AppRun>(profile.path());
        testing_support::await(
            run->client().auth()->signUp(backend_test::uniqueEmail(QStringLiteral("views")), kPassword));
    }

    /** Opens \a pageFile (a QML file) as the only route and waits for the page named \a pageName. */
    void openPage(const QString &pageFile, const QString &pageName)
    {
        const QString route = QStringLiteral("/test_view_page");
        run->state().routes().add(route, {QUrl::fromLocalFile(pageFile).toString(), {}, {}, {}});
        run->openOn(route);
        ASSERT_TRUE(run->waitForPage(pageName));
    }

    void TearDown() override
    {
        {
            WritesSettled settled;
        }
        run.reset();
        EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
    }

    QQuickItem *item(const QString &name) { return run->waitForItem(name); }
    QString text(const QString &name)
    {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QString();
    }
    QQuickItem *page() { return run->currentPage(); }
    void closeTopPopup()
    {
        run->state().popups()->openRequests().constLast()->close();
        testing_support::waitUntil([&] { return run->state().popups()->openCount() == 0; });
    }
    void setLook(const QString &language, bool dark)
    {
        testing_support::await(run->state().localeProvider()->setLocale(AppLocale{language, {}}));
        testing_support::await(run->state().themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark
                                                                              : ThemeProvider::ThemeMode::Light));
    }
    /** Saves a screenshot of the window in light and dark, Turkish and Arabic: <name>_<tr|ar>_<light|dark>.png. */
    void shotInEveryLook(const QString &name)
    {
        for (const bool dark : {false, true}) {
            for (const QString &language : {QStringLiteral("tr"), QStringLiteral("ar")}) {
                setLook(language, dark);
                QTest::qWait(250);
                const QString file = QStringLiteral(SCREENSHOT_DIR "/") + name + QLatin1Char('_') + language
                    + QLatin1Char('_') + (dark ? QStringLiteral("dark") : QStringLiteral("light")) + QStringLiteral(".png");
                EXPECT_TRUE(run->screenshot(file)) << file.toStdString();
            }
        }
    }
    /** The text of the first item named \a name below \a root. */
    static QString textBelow(QQuickItem *root, const QString &name)
    {
        std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *node) -> QQuickItem * {
            if (!node)
                return nullptr;
            if (node->objectName() == name)
                return node;
            for (QQuickItem *child : node->childItems()) {
                if (QQuickItem *hit = find(child))
                    return hit;
            }
            return nullptr;
        };
        QQuickItem *hit = find(root);
        return hit ? hit->property("text").toString() : QString();
    }

    testing_support::LogCapture log;
    QTemporaryDir profile;
    std::unique_ptr<AppRun> run;
};

} // namespace ui_test
