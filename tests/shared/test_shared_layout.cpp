// Shared pieces laid out in the real window: a wizard step header keeps its icon beside the
// title, clear of the description, at every width; an answer list can be dragged between its
// heights and stays where it is let go.

#include "core/services/popup_host.h"
#include "root_view_fixture.h"

#include <QVariantList>

namespace {

class SharedLayout : public RootViewFixture
{
protected:
    // Starts from a given item because the three headers use the same object names for their inner
    // parts; a search from the root could not tell them apart.
    static QQuickItem *below(QQuickItem *from, const QString &objectName) { return findItem(from, objectName); }

    // A positive up moves the pointer towards the top of the window, a negative one down, since y
    // grows downwards.
    void drag(QQuickItem *zone, int up)
    {
        const QPoint from = zone->mapToScene(QPointF(zone->width() / 2, zone->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        // Ten steps give the handler a gradual movement. An up of -200 moves 20 pixels at a time,
        // and the last step lands exactly on the release point.
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(window, from - QPoint(0, up * i / 10));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, up));
        QTest::qWait(60);
    }
};

} // namespace

TEST_F(SharedLayout, TheWizardStepIconNeverReachesIntoTheDescription)
{
    startRoot(QStringLiteral(TEST_QML_DIR "/WizardHeaderPage.qml"));
    for (int i = 0; i < 3; ++i) {
        QQuickItem *box = find(QStringLiteral("headerBox_%1").arg(i));
        ASSERT_NE(box, nullptr) << i;
        QQuickItem *icon = below(box, QStringLiteral("wizardStepIcon"));
        QQuickItem *description = below(box, QStringLiteral("wizardStepDescription"));
        QQuickItem *row = below(box, QStringLiteral("wizardStepTitleRow"));
        ASSERT_TRUE(icon && description && row) << i;
        // The items may have different parents, so their boxes are compared in scene coordinates.
        const QRectF iconBox = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height()));
        const QRectF descriptionBox = description->mapRectToScene(QRectF(0, 0, description->width(), description->height()));
        const QRectF rowBox = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        const QRectF boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        // Half a pixel of tolerance allows for fractional layout positions.
        EXPECT_LE(iconBox.bottom(), descriptionBox.top() + 0.5) << "header " << i;
        EXPECT_LE(rowBox.right(), boxRect.right() + 0.5) << "the title row stays within the header " << i;
        // An icon shrunk to nothing would pass the overlap check above, so it must also keep a
        // usable height.
        EXPECT_GE(icon->height(), 20) << i;
    }
}

TEST_F(SharedLayout, AnAnswerListIsDraggedBetweenHalfAndNinetyFivePercentAndStaysWhereLetGo)
{
    startRoot();
    window->resize(800, 1000);
    QTest::qWait(50);
    app->popups()->open(QStringLiteral("AnswerListSheet.qml"),
                        {{QStringLiteral("baslik"), QStringLiteral("Son cevaplar")},
                         {QStringLiteral("bosMetin"), QStringLiteral("Henüz cevap yok")},
                         {QStringLiteral("kartlar"), QVariantList()}});
    QQuickItem *zone = find(QStringLiteral("sheetPullZone"));
    ASSERT_NE(zone, nullptr);
    QQuickItem *sheet = zone->parentItem();
    const qreal h = window->height();
    // The sheet opens at 90 % of the window; dragging before it has settled would start from the
    // wrong height.
    ASSERT_TRUE(testing_support::waitUntil([&] { return qAbs(sheet->height() - 0.9 * h) < 2; }));

    // At a window height of 1000 this goes from 900 down to 700.
    drag(zone, -int(0.2 * h));
    EXPECT_NEAR(sheet->height(), 0.7 * h, 3) << "let go halfway, it stays";
    // 70 % plus 50 % would be 120 %, so the upper limit decides.
    drag(zone, int(0.5 * h));
    EXPECT_NEAR(sheet->height(), 0.95 * h, 3) << "no higher than 95 %";
    // 95 % less 50 % is 45 %, which is brought back to half and does not close the sheet.
    drag(zone, -int(0.5 * h));
    EXPECT_NEAR(sheet->height(), 0.5 * h, 3) << "no lower than half, short of closing";
    EXPECT_EQ(app->popups()->openCount(), 1);
    // From half this aims at 30 %, far enough below the limit to close.
    drag(zone, -int(0.2 * h));
    EXPECT_TRUE(testing_support::waitUntil([&] { return app->popups()->openCount() == 0; })) << "well below: closed";
}
