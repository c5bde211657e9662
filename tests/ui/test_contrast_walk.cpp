// Every text and icon the screens show reads against what is drawn behind it, in the light and
// in the dark theme: each visible text item of a page is measured on the rendered window (its
// colour, faded by the opacity of its items, against the colour that fills most of its box) and
// needs 4.5:1, large text (24 px, or 18.66 px bold) and icons 3:1. Inactive items (disabled,
// or dimmed below 70 % as "coming soon") are exempt, as the guidelines exempt them.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "core/theme/color_contrast.h"
#include "core/theme/theme_provider.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/locale_provider.h"

#include <algorithm>
#include <QDir>
#include <cstdlib>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

using namespace testing_support;
using ui_test::AppRun;

namespace {

struct Finding
{
    QString where;
    double ratio;
    double needed;
};

double effectiveOpacity(const QQuickItem *item)
{
    double o = 1;
    for (const QQuickItem *i = item; i; i = i->parentItem())
        o *= i->opacity();
    return o;
}

/**
 * Where a text item's writing is within its box: a text laid out in a box taller or wider than its
 * lines (a label stretched by its layout) draws only in the part its alignment and padding give it.
 */
QRectF writingRect(const QQuickItem *item)
{
    const QRectF box(0, 0, item->width(), item->height());
    if (!item->inherits("QQuickText"))
        return box;
    const double left = item->property("leftPadding").toDouble(), right = item->property("rightPadding").toDouble();
    const double top = item->property("topPadding").toDouble(), bottom = item->property("bottomPadding").toDouble();
    const double innerW = box.width() - left - right, innerH = box.height() - top - bottom;
    const double w = std::min(item->property("contentWidth").toDouble(), innerW);
    const double h = std::min(item->property("contentHeight").toDouble(), innerH);
    if (w <= 0 || h <= 0)
        return box;
    const int hAlign = item->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = item->property("verticalAlignment").toInt();
    const double x = left + (hAlign & Qt::AlignRight ? innerW - w : hAlign & Qt::AlignHCenter ? (innerW - w) / 2 : 0);
    const double y = top + (vAlign & Qt::AlignBottom ? innerH - h : vAlign & Qt::AlignVCenter ? (innerH - h) / 2 : 0);
    return QRectF(x, y, w, h);
}

/** The part of \a item's writing the window shows: cut by every clipping ancestor and the window. */
QRectF shownRect(const QQuickItem *item, const QSizeF &window)
{
    QRectF r = item->mapRectToScene(writingRect(item));
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->clip())
            r &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
    }
    return r & QRectF(QPointF(0, 0), window);
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 48;
}

/**
 * The colour that fills most of \a rect in \a frame apart from the writing itself (pixels near
 * \a ink, when given): the background the text stands on.
 */
QColor mostFrequent(const QImage &frame, const QRect &rect, const QColor *ink)
{
    QHash<QRgb, int> counts;
    const QRect r = rect & frame.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = frame.pixel(x, y) | 0xFF000000u;
            if (!ink || !near(c, ink->rgb()))
                ++counts[c];
        }
    }
    if (counts.isEmpty())
        return QColor();
    QRgb best = 0xFFFFFFFF;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

void audit(QQuickItem *item, const QImage &frame, const QSizeF &window, const QString &page,
           std::vector<Finding> &out)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    const bool isText = item->inherits("QQuickText") || item->inherits("QQuickTextEdit")
        || item->inherits("QQuickTextInput");
    if (isText) {
        const QString text = item->property("text").toString().trimmed();
        const double opacity = effectiveOpacity(item);
        const QRectF shown = shownRect(item, window);
        QColor colour = item->property("color").value<QColor>();
        // A faint mark (below 30 % opacity) is decoration, which needs no contrast.
        if (!text.isEmpty() && opacity >= 0.7 && colour.alphaF() >= 0.3 && shown.width() >= 4 && shown.height() >= 4) {
            colour.setAlphaF(float(colour.alphaF() * opacity));
            const QFont font = item->property("font").value<QFont>();
            const bool icon = font.family() == QLatin1String("Material Icons");
            const double px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
            const bool large = px >= 24 || (px >= 18.66 && font.weight() >= QFont::Bold);
            const double needed = icon || large ? color_contrast::kControl : color_contrast::kText;
            // The writing as drawn: over what it stands on, first guessed from the box's most common colour.
            const QColor guess = mostFrequent(frame, shown.toAlignedRect(), nullptr);
            const QColor drawn = color_contrast::over(colour, guess);
            QColor background = mostFrequent(frame, shown.toAlignedRect(), &drawn);
            if (!background.isValid())
                background = guess; // nothing but the writing's own colour: it reads at 1:1
            const double ratio = color_contrast::ratio(color_contrast::over(colour, background), background);
            if (ratio + 1e-6 < needed) {
                QStringList path;
                for (const QQuickItem *i = item; i && path.size() < 4; i = i->parentItem()) {
                    if (!i->objectName().isEmpty() || i == item)
                        path.prepend(i->objectName().isEmpty() ? QString::fromLatin1(i->metaObject()->className())
                                                               : i->objectName());
                }
                const QString name = path.join(QLatin1Char('/'));
                out.push_back({page + QStringLiteral(": ") + name + QStringLiteral(" \"") + text.left(32)
                                   + QStringLiteral("\" ") + colour.name(QColor::HexArgb) + QStringLiteral(" on ")
                                   + background.name() + QStringLiteral(" at ") + QString::number(qRound(shown.x()))
                                   + QLatin1Char(',') + QString::number(qRound(shown.y())),
                               ratio, needed});
            }
        }
    }
    for (QQuickItem *child : item->childItems())
        audit(child, frame, window, page, out);
}


/** The popups shown over the page now (a sheet, a dialog): the items of the overlay. */
QList<QQuickItem *> shownPopups(QQuickWindow *window)
{
    QList<QQuickItem *> popups;
    for (QQuickItem *child : window->contentItem()->childItems()) {
        if (!child->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *item : child->childItems()) {
            if (item->isVisible() && item->inherits("QQuickPopupItem"))
                popups << item;
        }
    }
    return popups;
}

/** A control of the page named \a objectName that a click would act on now. */
QQuickItem *live(AppRun &run, const QString &objectName)
{
    QQuickItem *item = run.item(objectName);
    return item && item->isVisible() && item->isEnabled() && item->width() > 0 && item->height() > 0 ? item : nullptr;
}

/** One walk: a window size, an interface language, and the routes it opens. */
struct WalkLook
{
    QSize size;
    const char *language;
    /** Only the routes whose place in the route table is this modulo `groups`. */
    int group;
    int groups;
};

/**
 * The walk in one window size and interface language, light and dark: every route of the table
 * as it opens, and from there the states a learner goes through: the free mode, each wizard step
 * the wizard's Next reaches, the question, the question answered with its first option (key 1),
 * and every sheet or dialog over them. Each state is measured, and saved as a screenshot.
 */
void walkScreens(const WalkLook &walk)
{
    const QString language = QString::fromLatin1(walk.language);
    QTemporaryDir profile;
    AppRun run(profile.path());
    await(run.client().auth()->signUp(backend_test::uniqueEmail(QStringLiteral("contrast")), ui_test::kPassword));
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    run.openOn(QStringLiteral("/homepage"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));

    QStringList routes;
    const QStringList names = run.state().routes().names();
    for (int i = 0; i < names.size(); ++i) {
        // The start route only decides where to go; sign-in and sign-up are for the signed out.
        if (i % walk.groups == walk.group && names[i] != QLatin1String("/") && names[i] != QLatin1String("/login")
            && names[i] != QLatin1String("/signup"))
            routes << names[i];
    }
    std::vector<Finding> findings;
    for (const bool dark : {false, true}) {
        run.window()->resize(walk.size);
        await(run.state().localeProvider()->setLocale(AppLocale{language, {}}));
        await(run.state().themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark
                                                             : ThemeProvider::ThemeMode::Light));
        const QString look = language + (dark ? QStringLiteral("_dark_") : QStringLiteral("_light_"))
            + QString::number(walk.size.width());
        for (const QString &route : routes) {
            run.state().navigator()->pushNamedAndRemoveUntil(route);
            ASSERT_TRUE(waitUntil([&] {
                QQuickItem *page = run.currentPage();
                return page && page->property("routeEntry").value<RouteEntry *>()
                    && page->property("routeEntry").value<RouteEntry *>()->name() == route;
            })) << route.toStdString();
            int step = 0;
            // Measures what shows now: the sheets and dialogs over the page (which are then
            // closed), else the page.
            const auto measure = [&](int settleMs) {
                QTest::qWait(settleMs);
                const QString state = route + QLatin1Char(' ') + look + QStringLiteral(" step ") + QString::number(step);
                const QString file = QStringLiteral(SCREENSHOT_DIR "/contrast")
                    + QString(route).replace(QLatin1Char('/'), QLatin1Char('_')) + QLatin1Char('_') + look
                    + QLatin1Char('_') + QString::number(step);
                ++step;
                // What a learner reads once the screen has settled: a frame caught in an entrance
                // animation (a sheet's reveal, a row laid out anew) is measured again a moment later,
                // and only what still falls short then counts.
                const auto settled = [&](const auto &measureFrame) {
                    std::vector<Finding> first;
                    QImage frame = run.window()->grabWindow();
                    measureFrame(frame, first);
                    if (first.empty())
                        return frame;
                    QTest::qWait(1200);
                    frame = run.window()->grabWindow();
                    measureFrame(frame, findings);
                    return frame;
                };
                for (int popups = 0; run.state().popups()->openCount() > 0 || !shownPopups(run.window()).isEmpty();
                     ++popups) {
                    const QImage frame = settled([&](const QImage &f, std::vector<Finding> &out) {
                        for (QQuickItem *popup : shownPopups(run.window()))
                            audit(popup, f, run.window()->size(), state + QStringLiteral(" (over the page)"), out);
                    });
                    frame.save(file + QStringLiteral("_popup") + QString::number(popups) + QStringLiteral(".png"));
                    if (run.state().popups()->openCount() > 0)
                        run.state().popups()->openRequests().constLast()->close();
                    else
                        QTest::keyClick(run.window(), Qt::Key_Escape);
                    QTest::qWait(400);
                    if (popups > 4)
                        break;
                }
                const QImage frame = settled([&](const QImage &f, std::vector<Finding> &out) {
                    audit(run.currentPage(), f, run.window()->size(), state, out);
                });
                frame.save(file + QStringLiteral(".png"));
            };
            // Entrance animations and the first loads settle.
            measure(1500);
            // The free mode of a mode choice, then each wizard step its Next reaches.
            if (QQuickItem *free = live(run, QStringLiteral("modCard_serbest"))) {
                run.click(free);
                if (QQuickItem *next = live(run, QStringLiteral("modContinueButton")))
                    run.click(next);
                measure(900);
            }
            for (int steps = 0; steps < 6; ++steps) {
                QQuickItem *next = live(run, QStringLiteral("wizardNext"));
                if (!next)
                    break;
                run.click(next);
                measure(900);
            }
            // The question answered with its first option.
            if (run.currentPage()->property("routeEntry").value<RouteEntry *>()->name() == route) {
                QTest::keyClick(run.window(), Qt::Key_1);
                measure(900);
            }
        }
    }
    QStringList lines;
    for (const Finding &f : findings)
        lines << f.where + QStringLiteral(" reads at ") + QString::number(f.ratio, 'f', 2) + QStringLiteral(":1, needs ")
                + QString::number(f.needed, 'f', 1);
    EXPECT_TRUE(findings.empty()) << findings.size() << " text(s) below the contrast they need:\n"
                                  << lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// One walk per window size, language and group of routes, so that the walks (mostly waiting for
// pages to settle) can run side by side.
class ContrastWalk : public ::testing::TestWithParam<WalkLook>
{
};

TEST_P(ContrastWalk, TextAndIconsOfTheScreensReadInBothThemes)
{
    REQUIRE_TEST_DATABASE();
    walkScreens(GetParam());
}

namespace {

std::vector<WalkLook> walks()
{
    constexpr int groups = 4;
    std::vector<WalkLook> all;
    for (const auto &[size, language] : {std::pair{QSize(400, 700), "tr"}, std::pair{QSize(400, 700), "ar"},
                                         std::pair{QSize(1920, 1080), "tr"}, std::pair{QSize(1920, 1080), "ar"}}) {
        for (int group = 0; group < groups; ++group)
            all.push_back({size, language, group, groups});
    }
    return all;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, ContrastWalk, ::testing::ValuesIn(walks()),
                         [](const ::testing::TestParamInfo<WalkLook> &look) {
                             return std::to_string(look.param.size.width()) + "_" + look.param.language + "_routes"
                                 + std::to_string(look.param.group + 1);
                         });
