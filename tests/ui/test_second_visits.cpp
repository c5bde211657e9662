// Every route looks on a second visit as on its first: each route of the table is opened from
// home, left, opened again, and opened once more after the account changed. The second and third
// visits fail when a named item that had a size on the first visit shows without one, when two
// named items overlap that did not on the first visit, when a named item that lay in the window's
// width now reaches out of it, or when a named item asks for the width it asked for before (its
// implicit width) and is given another one (a layout that collapses or spreads when reused).
// Heights and places may follow the data (a longer list), and so may the width of an item sized
// by its own words (another question, another noun).

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "platform/backend/auth_client.h"

#include <QHash>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

using namespace testing_support;
using ui_test::AppRun;

namespace {

/** A named item as a visit shows it: its box in the window and the width its content asks for. */
struct Placed
{
    QRectF box;
    qreal implicitWidth = 0;
};

/** The named items a visit shows, by name (the first of a name). */
using Layout = QHash<QString, Placed>;

void collect(QQuickItem *item, const QRectF &window, Layout &out)
{
    if (!item->isVisible() || item->opacity() < 0.01)
        return;
    const QString name = item->objectName();
    if (!name.isEmpty() && !out.contains(name)) {
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Only what lies in the window: the rest of a long list is not on the screenshot.
        if (box.intersects(window) || box.isEmpty())
            out.insert(name, {box, item->implicitWidth()});
    }
    for (QQuickItem *child : item->childItems())
        collect(child, window, out);
}

Layout layoutOf(AppRun &run)
{
    Layout layout;
    if (QQuickItem *page = run.currentPage())
        collect(page, QRectF(QPointF(0, 0), run.window()->size()), layout);
    return layout;
}

bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF both = a & b;
    // Touching edges and a pixel of rounding are no overlap; one inside the other is nesting.
    return both.width() > 2 && both.height() > 2 && !a.contains(b) && !b.contains(a);
}

/** Whether \a box lies within the window's width \a width (a pixel of rounding aside). */
bool withinWidth(const QRectF &box, qreal width)
{
    return box.left() >= -1 && box.right() <= width + 1;
}

/** What differs in \a again from \a first in a window \a windowWidth wide, as lines. */
QStringList differences(const Layout &first, const Layout &again, qreal windowWidth)
{
    QStringList found;
    for (auto it = again.cbegin(); it != again.cend(); ++it) {
        const auto before = first.constFind(it.key());
        if (before == first.cend())
            continue;
        const Placed &was = before.value();
        const Placed &now = it.value();
        if (!was.box.isEmpty() && now.box.isEmpty()) {
            found << it.key()
                    + QStringLiteral(" has no size (was %1 x %2)").arg(was.box.width()).arg(was.box.height());
        } else if (withinWidth(was.box, windowWidth) && !withinWidth(now.box, windowWidth)) {
            found << it.key()
                    + QStringLiteral(" reaches out of the window (%1 to %2)").arg(now.box.left()).arg(now.box.right());
        } else if (std::abs(was.implicitWidth - now.implicitWidth) < 0.5
                   && std::abs(was.box.width() - now.box.width()) > 2) {
            found << it.key()
                    + QStringLiteral(" is %1 wide (was %2) for the same content").arg(now.box.width()).arg(was.box.width());
        }
    }
    const QStringList names = again.keys();
    for (int i = 0; i < names.size(); ++i) {
        for (int j = i + 1; j < names.size(); ++j) {
            const QString &a = names[i];
            const QString &b = names[j];
            if (!first.contains(a) || !first.contains(b))
                continue;
            if (overlap(again[a].box, again[b].box) && !overlap(first[a].box, first[b].box))
                found << a + QStringLiteral(" overlaps ") + b;
        }
    }
    return found;
}

void open(AppRun &run, const QString &route)
{
    run.state().navigator()->pushNamed(route);
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *page = run.currentPage();
        return page && page->property("routeEntry").value<RouteEntry *>()
            && page->property("routeEntry").value<RouteEntry *>()->name() == route;
    })) << route.toStdString();
    // Entrance animations and the first loads settle; a sheet of a first visit goes.
    QTest::qWait(1200);
    while (run.state().popups()->openCount() > 0) {
        run.state().popups()->openRequests().constLast()->close();
        QTest::qWait(300);
    }
}

void back(AppRun &run)
{
    run.state().navigator()->pushNamedAndRemoveUntil(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
    QTest::qWait(300);
}

struct Group
{
    int index;
    int count;
};

class SecondVisits : public ::testing::TestWithParam<Group>
{
};

} // namespace

TEST_P(SecondVisits, EveryRouteLooksOnItsSecondVisitAsOnItsFirst)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    await(run.client().auth()->signUp(backend_test::uniqueEmail(QStringLiteral("visits")), ui_test::kPassword));
    run.openOn(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
    run.window()->resize(QSize(1024, 768));

    QStringList routes;
    const QStringList names = run.state().routes().names();
    for (int i = 0; i < names.size(); ++i) {
        if (i % GetParam().count == GetParam().index && names[i] != QLatin1String("/")
            && names[i] != QLatin1String("/login") && names[i] != QLatin1String("/signup"))
            routes << names[i];
    }
    QHash<QString, Layout> firstVisits;
    for (const QString &route : routes) {
        open(run, route);
        firstVisits.insert(route, layoutOf(run));
        back(run);
        open(run, route);
        const QStringList found = differences(firstVisits[route], layoutOf(run), run.window()->width());
        EXPECT_TRUE(found.isEmpty()) << route.toStdString() << ", second visit:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
        back(run);
    }
    // Another account: the pages, made again or reused, look as they did.
    await(run.client().auth()->signOut());
    await(run.client().auth()->signUp(backend_test::uniqueEmail(QStringLiteral("visits2")), ui_test::kPassword));
    back(run);
    for (const QString &route : routes) {
        open(run, route);
        const QStringList found = differences(firstVisits[route], layoutOf(run), run.window()->width());
        EXPECT_TRUE(found.isEmpty()) << route.toStdString() << ", after the account switch:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
        back(run);
    }
}

INSTANTIATE_TEST_SUITE_P(RouteGroups, SecondVisits,
                         ::testing::Values(Group{0, 4}, Group{1, 4}, Group{2, 4}, Group{3, 4}),
                         [](const ::testing::TestParamInfo<Group> &group) {
                             return "routes" + std::to_string(group.param.index + 1);
                         });
