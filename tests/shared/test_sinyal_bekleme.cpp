// Waiting for a signal in a coroutine: the wait ends exactly once, whatever else is due in the same
// turn of the event loop. (QCoro's own signal wait resumed a freed coroutine frame in both orders
// below: a crash of the local backend's start and of anything else that waited so.)

#include "core/async/sinyal_bekleme.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

/** The sender: its name's change is the signal, with the new name as its value. */
using Verici = QObject;

void gonder(Verici *verici, const QString &ad)
{
    verici->setObjectName(ad);
}

/** Holds the event loop up for \a ms, as a busy machine or a long handler does. */
void donakal(std::chrono::milliseconds ms)
{
    std::this_thread::sleep_for(ms);
}

/** Waits for the signal three times in a row, each wait with \a sinir; records how each ended. */
QCoro::Task<void> ucKezBekle(Verici *verici, std::chrono::milliseconds sinir, QList<bool> *sonlar)
{
    for (int i = 0; i < 3; ++i) {
        auto bekleme = sinyaliBekle(verici, &QObject::objectNameChanged, sinir);
        sonlar->append(co_await bekleme);
    }
}

} // namespace

TEST(SinyalBekleme, EndsWithTheSignalTheTimeLimitOrTheSendersEnd)
{
    {
        Verici verici;
        auto bekleme = testing_support::start(sinyaliBekle(&verici, &QObject::objectNameChanged, 5000ms));
        QTimer::singleShot(10, [&verici] { gonder(&verici, QStringLiteral("a")); });
        ASSERT_TRUE(testing_support::waitUntil([&] { return bekleme->done; }, 4000));
        EXPECT_EQ(bekleme->value, true);
    }
    {
        Verici verici;
        QElapsedTimer saat;
        saat.start();
        auto bekleme = testing_support::start(sinyaliBekle(&verici, &QObject::objectNameChanged, 50ms));
        ASSERT_TRUE(testing_support::waitUntil([&] { return bekleme->done; }, 4000));
        EXPECT_EQ(bekleme->value, false) << "the time limit passed";
        EXPECT_GE(saat.elapsed(), 45);
    }
    {
        auto *verici = new Verici;
        auto bekleme = testing_support::start(sinyaliBekle(verici, &QObject::objectNameChanged));
        QTimer::singleShot(10, [verici] { delete verici; });
        ASSERT_TRUE(testing_support::waitUntil([&] { return bekleme->done; }, 4000)) << "no endless wait";
        EXPECT_EQ(bekleme->value, false);
    }
    {
        // Emitted between the call and the co_await (here: before the loop turns): it counts.
        Verici verici;
        auto bekleme = testing_support::start(sinyalDegeriniBekle(&verici, &QObject::objectNameChanged));
        gonder(&verici, QStringLiteral("yedi"));
        ASSERT_TRUE(testing_support::waitUntil([&] { return bekleme->done; }, 4000));
        EXPECT_EQ(bekleme->value, std::optional<QString>(QStringLiteral("yedi")));
    }
}

TEST(SinyalBekleme, ASignalThatComesTwiceBeforeTheLoopTurnsEndsTheWaitOnce)
{
    Verici verici;
    auto bekleme = testing_support::start(sinyalDegeriniBekle(&verici, &QObject::objectNameChanged));
    gonder(&verici, QStringLiteral("bir"));
    gonder(&verici, QStringLiteral("iki"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return bekleme->done; }, 4000));
    EXPECT_EQ(bekleme->value, std::optional<QString>(QStringLiteral("bir"))) << "the first signal ends the wait";
    bekleme.reset(); // the frame is gone; what was still queued for it must find nothing
    testing_support::waitUntil([] { return false; }, 50);
}

TEST(SinyalBekleme, ASignalDueInTheSameTurnAsTheTimeLimitEndsTheWaitOnce)
{
    // The signal and the time limit of one wait both fall due while the loop is held up; the
    // signal's timer runs first. The coroutine then waits again (a new wait in the same place).
    Verici verici;
    QList<bool> sonlar;
    auto bekleme = testing_support::start(ucKezBekle(&verici, 20ms, &sonlar));
    QTimer::singleShot(1, [] { donakal(60ms); });
    QTimer::singleShot(15, Qt::PreciseTimer, [&verici] { gonder(&verici, QStringLiteral("a")); });
    ASSERT_TRUE(testing_support::waitUntil([&] { return bekleme->done; }, 4000));
    ASSERT_EQ(sonlar.size(), 3);
    EXPECT_TRUE(sonlar.at(0)) << "the signal came before the limit was handled";
    EXPECT_FALSE(sonlar.at(1));
    EXPECT_FALSE(sonlar.at(2));
    testing_support::waitUntil([] { return false; }, 50);
}
