// Waiting for the window's next frame (what a drill's save waits for after an answer): it goes on
// at once without a window that draws, right after the next frame where one is drawn, and at the
// time limit where nothing changes on screen, so that a save is never held for longer.

#include "core/async/kare_sonrasi.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(KareSonrasi, GoesOnAtOnceWithoutAWindowThatDraws)
{
    QCoro::Task<void> bekleme = sonrakiKareyiBekle(5000ms);
    EXPECT_TRUE(bekleme.isReady());

    QQuickWindow gizli; // made, never shown
    QCoro::Task<void> gizliyle = sonrakiKareyiBekle(5000ms);
    EXPECT_TRUE(gizliyle.isReady());
}

TEST(KareSonrasi, EndsWithTheNextFrameOrAtItsLimit)
{
    QQuickWindow pencere;
    pencere.resize(200, 100);
    QQuickItem kutu(pencere.contentItem());
    kutu.setSize({50, 50});
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    QTest::qWait(100);

    // Something changes on screen: the wait ends with the frame that shows it, long before its limit.
    QSignalSpy kareler(&pencere, &QQuickWindow::frameSwapped);
    QElapsedTimer saat;
    saat.start();
    auto degisen = testing_support::start(sonrakiKareyiBekle(5000ms));
    kutu.setX(30);
    pencere.update();
    ASSERT_TRUE(testing_support::waitUntil([&] { return degisen->done; }, 4000));
    EXPECT_GE(kareler.count(), 1);
    EXPECT_LT(saat.elapsed(), 4000);

    // Nothing changes: the wait ends at its limit.
    QTest::qWait(100);
    saat.restart();
    auto duran = testing_support::start(sonrakiKareyiBekle(300ms));
    ASSERT_TRUE(testing_support::waitUntil([&] { return duran->done; }, 4000));
    EXPECT_GE(saat.elapsed(), 250) << "a coarse timer may end 5 % early";
}
