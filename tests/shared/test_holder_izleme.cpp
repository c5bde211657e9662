// A view object that follows an app-wide state holder: its changed() follows the holder it points
// at, and only that one.

#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/presentation/holder_izleme.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(HolderIzleme, TheViewFollowsOnlyTheHolderItPointsAt)
{
    // Any two objects with a changed() signal serve as holders, a third as the view.
    MgAyarlar birinci{nullptr};
    MgAyarlar ikinci{nullptr};
    MgAyarlar gorunum{nullptr};
    QPointer<MgAyarlar> alan;
    QSignalSpy spy(&gorunum, &MgAyarlar::changed);

    ASSERT_TRUE(holderIzle(&gorunum, alan, &birinci));
    EXPECT_EQ(alan, &birinci);
    Q_EMIT birinci.changed();
    EXPECT_EQ(spy.count(), 1);

    EXPECT_FALSE(holderIzle(&gorunum, alan, &birinci)) << "pointing at the same holder changes nothing";
    Q_EMIT birinci.changed();
    EXPECT_EQ(spy.count(), 2) << "and does not connect it twice";

    ASSERT_TRUE(holderIzle(&gorunum, alan, &ikinci));
    Q_EMIT birinci.changed();
    EXPECT_EQ(spy.count(), 2) << "the holder left behind no longer reaches the view";
    Q_EMIT ikinci.changed();
    EXPECT_EQ(spy.count(), 3);

    ASSERT_TRUE(holderIzle<MgAyarlar>(&gorunum, alan, nullptr));
    EXPECT_EQ(alan, nullptr);
    Q_EMIT ikinci.changed();
    EXPECT_EQ(spy.count(), 3);
}

TEST(HolderIzleme, LeavingAHolderCutsEveryConnectionItHasToTheView)
{
    MgAyarlar eski{nullptr};
    MgAyarlar yeni{nullptr};
    MgAyarlar gorunum{nullptr};
    int ekTepki = 0;
    // A view's own extra reaction to the holder (a slot of the view) goes with it.
    QObject::connect(&eski, &MgAyarlar::changed, &gorunum, [&] { ++ekTepki; });
    holderDegistir(&gorunum, nullptr, &eski);
    QSignalSpy spy(&gorunum, &MgAyarlar::changed);
    Q_EMIT eski.changed();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(ekTepki, 1);

    holderDegistir(&gorunum, &eski, &yeni);
    Q_EMIT eski.changed();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(ekTepki, 1);
    Q_EMIT yeni.changed();
    EXPECT_EQ(spy.count(), 2);
}
