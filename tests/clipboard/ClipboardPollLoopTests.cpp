#include "clipboard/ClipboardPollLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

void spin(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Fixture {
    QObject context;
    QList<quint64> iterations;
    ClipboardPollLoop loop {&context, [this](quint64 generation) { iterations.append(generation); }};
};

} // namespace

TEST(ClipboardPollLoopTests, IterationsCarryTheirGenerationAndARetiredOneSchedulesNothing)
{
    Fixture f;
    EXPECT_FALSE(f.loop.isActive());
    EXPECT_FALSE(f.loop.scheduledIntervalMs());

    f.loop.start();
    EXPECT_EQ(f.loop.scheduledIntervalMs(), 0) << "the first iteration runs without a sleep";
    spin(50);
    ASSERT_EQ(f.iterations.size(), 1);
    const quint64 first = f.iterations.first();
    EXPECT_TRUE(f.loop.isCurrent(first));

    // A poll that was running when the loop stopped ends with the old generation: nothing follows it.
    f.loop.cancel();
    EXPECT_FALSE(f.loop.isCurrent(first));
    f.loop.scheduleNext(first, 0);
    EXPECT_FALSE(f.loop.scheduledIntervalMs());
    spin(50);
    EXPECT_EQ(f.iterations.size(), 1);

    // The restarted loop runs under a new generation, and its own iteration schedules the next.
    f.loop.start();
    spin(50);
    ASSERT_EQ(f.iterations.size(), 2);
    EXPECT_NE(f.iterations.last(), first);
    f.loop.scheduleNext(f.iterations.last(), 200);
    EXPECT_EQ(f.loop.scheduledIntervalMs(), 200);
}

TEST(ClipboardPollLoopTests, WakesOnlyASleepingLoop)
{
    Fixture f;
    f.loop.wakeIfSleeping();
    EXPECT_FALSE(f.loop.scheduledIntervalMs()) << "a stopped loop stays stopped";

    f.loop.start();
    spin(50);
    ASSERT_EQ(f.iterations.size(), 1);
    // A poll in flight (no sleep pending) schedules the next one itself: the wake does nothing.
    f.loop.wakeIfSleeping();
    EXPECT_FALSE(f.loop.scheduledIntervalMs());

    f.loop.scheduleNext(f.iterations.last(), 10'000);
    f.loop.wakeIfSleeping();
    EXPECT_EQ(f.loop.scheduledIntervalMs(), 0);
    spin(50);
    EXPECT_EQ(f.iterations.size(), 2);
}

TEST(ClipboardPollLoopTests, DrainResolvesWhenTheLastCycleEndsOrAtOnceWhenNoneRuns)
{
    Fixture f;
    EXPECT_TRUE(f.loop.awaitActiveCycles().isFinished());

    f.loop.beginCycle();
    f.loop.beginCycle();
    QFuture<void> drained = f.loop.awaitActiveCycles();
    EXPECT_FALSE(drained.isFinished());
    f.loop.endCycle();
    EXPECT_EQ(f.loop.activeCycles(), 1);
    EXPECT_FALSE(drained.isFinished());
    f.loop.endCycle();
    EXPECT_TRUE(drained.isFinished());

    // A drain that can no longer happen is released, not left hanging.
    f.loop.beginCycle();
    QFuture<void> abandoned = f.loop.awaitActiveCycles();
    f.loop.releaseDrainWaiters();
    EXPECT_TRUE(abandoned.isFinished());
}
