// The shared frame of sheets and dialogs: content taller than the window is reached by scrolling.
#include "root_view_fixture.h"

#include "core/services/popup_host.h"

TEST_F(RootViewFixture, ASheetTallerThanTheWindowScrollsToItsLastLine)
{
    startRoot();
    window->resize(800, 500);
    app->popups()->open(QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/TallSheet.qml")).toString());
    QQuickItem *sheet = find(QStringLiteral("tallSheet"));
    ASSERT_NE(sheet, nullptr);
    QQuickItem *end = find(QStringLiteral("tallSheetEnd"), false);
    ASSERT_NE(end, nullptr);
    QTest::qWait(400);
    const auto shownBottom = [&] { return end->mapToScene(QPointF(0, end->height())).y(); };
    EXPECT_GT(shownBottom(), window->height()) << "the last line starts out of sight";

    // Dragged up (as a finger or the mouse moves it), the sheet brings its last line into the window.
    for (int i = 0; i < 8 && shownBottom() > window->height() + 0.5; ++i) {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 460));
        for (int y = 450; y >= 60; y -= 30)
            QTest::mouseMove(window, QPoint(400, y), 10);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 60));
        testing_support::waitUntil([&] { return !find(QStringLiteral("popupFrameScroller"), false)->property("moving").toBool(); }, 3000);
    }
    EXPECT_LE(shownBottom(), window->height() + 0.5) << "the last line cannot be reached";
    app->popups()->openRequests().constFirst()->close();
}
