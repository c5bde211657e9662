// Every route of the table opens offscreen without a QML warning, in each of
// the eight interface languages; Arabic mirrors the layout.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "shared/providers/locale_provider.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using ui_test::AppRun;

// One run per language walks the whole route table, so a page also opens after the pages before
// it. A failed ASSERT ends the test for the remaining languages too.
TEST(Routes, EveryRouteOpensCleanlyInEveryLanguage)
{
    for (const QString &language : LocaleProvider::supportedLanguageCodes()) {
        QTemporaryDir profile;
        // Declared outside the inner block so that it outlives the run: warnings raised while the
        // application is torn down count as well.
        testing_support::LogCapture log;
        {
            AppRun run(profile.path(), /*offline=*/true);
            // Set before the first page opens, so that page is already built in this language.
            testing_support::await(run.state().localeProvider()->setLocale(AppLocale{language, {}}));
            run.openOn(QStringLiteral("/"));
            ASSERT_NE(run.window(), nullptr);
            QQuickItem *root = run.item(QStringLiteral("appRoot"));
            ASSERT_NE(root, nullptr);
            ASSERT_TRUE(testing_support::waitUntil([&] { return run.state().localeProvider()->hasLocale(); }));
            EXPECT_EQ(run.state().localeProvider()->rightToLeft(), language == QLatin1String("ar"));

            const QStringList names = run.state().routes().names();
            // An empty table would let the loop below pass without opening a page.
            ASSERT_FALSE(names.isEmpty());
            for (const QString &name : names) {
                run.state().navigator()->pushNamedAndRemoveUntil(name);
                // The previous page may still be current, so the entry's name decides.
                ASSERT_TRUE(testing_support::waitUntil([&] {
                    QQuickItem *page = run.currentPage();
                    return page && page->property("routeEntry").value<RouteEntry *>()
                        && page->property("routeEntry").value<RouteEntry *>()->name() == name;
                })) << name.toStdString() << " in " << language.toStdString();
                // Gives the event loop time to deliver warnings that come after the page became
                // current.
                QTest::qWait(50);
            }
        }
        EXPECT_TRUE(log.warnings().isEmpty()) << language.toStdString() << ":\n"
                                              << log.warnings().join(QLatin1Char('\n')).toStdString();
    }
}
