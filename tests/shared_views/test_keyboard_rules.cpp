// The rules behind the keyboard on the exercise screens: where the arrows lead in a grid of
// answers, how far the keys scroll a long page, and the guided tour's cut-out and text place.

#include "shared/presentation/tutorial/coach_mark_helper.h"
#include "shared/presentation/widgets/focus/focus_helper.h"
#include "shared/presentation/widgets/focus/key_scroll.h"

#include <QRectF>
#include <QtMath>
#include <gtest/gtest.h>

TEST(KeyboardRules, ArrowsInAGridOfAnswers)
{
    const struct
    {
        int index, count, columns;
        Qt::Key key;
        bool mirrored;
        int expected;
    } cases[] = {
        // Two per row, five answers (four and "I don't know" alone in the last row).
        {0, 5, 2, Qt::Key_Right, false, 1},
        {1, 5, 2, Qt::Key_Left, false, 0},
        {0, 5, 2, Qt::Key_Left, false, -1},   // the start: the key is not taken
        {1, 5, 2, Qt::Key_Right, false, 2},   // reading order into the next row
        {0, 5, 2, Qt::Key_Down, false, 2},
        {2, 5, 2, Qt::Key_Up, false, 0},
        {1, 5, 2, Qt::Key_Up, false, -1},
        {3, 5, 2, Qt::Key_Down, false, 4},    // onto the shorter last row
        {4, 5, 2, Qt::Key_Down, false, -1},
        {4, 5, 2, Qt::Key_Right, false, -1},
        // Right to left: the arrows follow what the learner sees.
        {0, 5, 2, Qt::Key_Left, true, 1},
        {1, 5, 2, Qt::Key_Right, true, 0},
        {0, 5, 2, Qt::Key_Right, true, -1},
        // One row of three (the articles).
        {2, 3, 3, Qt::Key_Right, false, -1},
        {2, 3, 3, Qt::Key_Down, false, -1},
        {1, 3, 3, Qt::Key_Left, false, 0},
        // Other keys and nothing to move in.
        {0, 5, 2, Qt::Key_Return, false, -1},
        {0, 0, 2, Qt::Key_Right, false, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FocusHelper::gridStep(c.index, c.count, c.columns, c.key, c.mirrored), c.expected)
            << c.index << "/" << c.count << " key " << int(c.key) << (c.mirrored ? " mirrored" : "");
}

TEST(KeyboardRules, KeysScrollALongPageWithinItsEnds)
{
    // A view 600 high over content 2000 high; the last position is 1400.
    const struct
    {
        Qt::Key key;
        qreal from;
        qreal expected;
    } cases[] = {
        {Qt::Key_Down, 0, KeyScroll::kLine},
        {Qt::Key_Up, 100, 100 - KeyScroll::kLine},
        {Qt::Key_Up, 10, 0},                      // not above the top
        {Qt::Key_PageDown, 0, 600 - KeyScroll::kLine}, // a screen, one line kept in view
        {Qt::Key_PageDown, 1300, 1400},           // not below the end
        {Qt::Key_PageUp, 700, 700 - (600 - KeyScroll::kLine)},
        {Qt::Key_Home, 900, 0},
        {Qt::Key_End, 0, 1400},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(KeyScroll::target(c.key, c.from, 600, 2000, 0), c.expected) << int(c.key) << " from " << c.from;
    EXPECT_TRUE(qIsNaN(KeyScroll::target(Qt::Key_Return, 0, 600, 2000, 0))) << "other keys are not taken";
    EXPECT_DOUBLE_EQ(KeyScroll::target(Qt::Key_PageDown, 0, 600, 300, 0), 0) << "short content does not move";
    EXPECT_DOUBLE_EQ(KeyScroll::target(Qt::Key_Home, 50, 600, 2000, -80), -80) << "from the content's origin";
}

TEST(KeyboardRules, TheTourCutsOutTheTargetItselfAndNotACircleAroundABar)
{
    const qreal pad = CoachMarkHelper::kHolePadding;
    const struct
    {
        const char *what;
        QRectF target;
        bool circle;
        QRectF hole;
        qreal radius;
    } cases[] = {
        // A round speaker button: a circle just around it.
        {"round button", QRectF(100, 100, 40, 40), true, QRectF(120 - 20 - pad, 120 - 20 - pad, 40 + 2 * pad, 40 + 2 * pad), 20 + pad},
        // The full-width next button asked as a circle: its own rounded outline.
        {"full-width bar", QRectF(18, 600, 364, 48), true, QRectF(18 - pad, 600 - pad, 364 + 2 * pad, 48 + 2 * pad), 12},
        {"card", QRectF(18, 100, 364, 200), false, QRectF(18 - pad, 100 - pad, 364 + 2 * pad, 200 + 2 * pad), 12},
        {"thin line", QRectF(0, 0, 300, 10), false, QRectF(-pad, -pad, 300 + 2 * pad, 10 + 2 * pad), (10 + 2 * pad) / 2},
    };
    for (const auto &c : cases) {
        const QVariantMap hole = CoachMarkHelper::hole(c.target, c.circle);
        EXPECT_EQ(hole.value(QStringLiteral("rect")).toRectF(), c.hole) << c.what;
        EXPECT_DOUBLE_EQ(hole.value(QStringLiteral("radius")).toReal(), c.radius) << c.what;
    }
}

TEST(KeyboardRules, TheTourTextStandsBesideTheCutOutNeverOnItNorOnAControl)
{
    const qreal gap = CoachMarkHelper::kTextGap;
    const qreal edge = CoachMarkHelper::kEdge;
    const QSizeF area(1000, 700); // the skip control keeps the bottom kSkipRoom free
    const qreal bottom = area.height() - CoachMarkHelper::kSkipRoom;
    const QSizeF text(400, 80);
    const qreal end = area.width() - edge - text.width();
    const struct
    {
        const char *what;
        QRectF hole;
        bool above;
        QList<QRectF> controls;
        bool rightToLeft;
        QPointF expected;
    } cases[] = {
        {"below as asked", QRectF(0, 100, 400, 100), false, {}, false, {edge, 200 + gap}},
        {"above as asked", QRectF(0, 400, 400, 100), true, {}, false, {edge, 400 - gap - 80}},
        {"above asked, no room: below", QRectF(0, 40, 400, 100), true, {}, false, {edge, 140 + gap}},
        {"below asked, no room: above", QRectF(0, 560, 400, 60), false, {}, false, {edge, 560 - gap - 80}},
        {"no room on either side: at the larger side's edge", QRectF(0, 60, 1000, 520), false, {}, false,
         {edge, bottom - 80}},
        {"no room above or below a narrow cut-out: beside it", QRectF(0, 60, 400, 520), false, {}, false, {end, edge}},
        {"right to left: at the right", QRectF(0, 100, 400, 100), false, {}, true, {end, 200 + gap}},
        // The article buttons right below the noun: the text goes below them, not over them.
        {"a row of buttons below the cut-out: past it", QRectF(0, 100, 400, 100), false,
         {QRectF(edge, 216, 960, 48)}, false, {edge, 264}},
        {"a button at the line's start: the text at its end", QRectF(0, 100, 400, 100), false,
         {QRectF(edge, 216, 200, 48)}, false, {end, 200 + gap}},
        {"controls fill the side asked for: the other side", QRectF(0, 300, 400, 100), false,
         {QRectF(0, 416, 1000, 220)}, false, {edge, 300 - gap - 80}},
        {"the other side has a control too: clear of both", QRectF(0, 300, 400, 100), false,
         {QRectF(0, 416, 1000, 220), QRectF(0, 180, 1000, 60)}, false, {edge, 100}},
    };
    for (const auto &c : cases) {
        QVariantList controls;
        for (const QRectF &r : c.controls)
            controls.append(r);
        const QPointF at = CoachMarkHelper::textPlace(c.hole, text, area, c.above, controls, c.rightToLeft);
        EXPECT_EQ(at, c.expected) << c.what << ": " << at.x() << ", " << at.y();
    }
}
