/*
 * Tests a task slot that holds at most one current run, known by an identity string. Starting a
 * run hands the callback a Run; its deliver() queues a result for the main thread, and the result
 * is applied only if that run is still current when the queue is drained. The tests therefore
 * gather the runs, deliver from them in a chosen order and then call drainMainThread().
 */
#include "platform/KeyedTask.h"
#include "platform/MainThread.h"

#include <gtest/gtest.h>
#include <optional>

namespace tovanel {
namespace {

TEST(KeyedTask, SameIdentityRunsOnceAndANewOneDropsTheOldResult)
{
    KeyedTask task;
    QList<KeyedTask::Run> runs;
    const auto start = [&](const KeyedTask::Run& run) { runs.append(run); };
    EXPECT_TRUE(task.ensure(QStringLiteral("v1|a"), start));
    EXPECT_FALSE(task.ensure(QStringLiteral("v1|a"), start));
    EXPECT_TRUE(task.ensure(QStringLiteral("v2|a"), start));
    ASSERT_EQ(runs.size(), 2);
    EXPECT_TRUE(runs[0].isCancelled());
    EXPECT_FALSE(runs[1].isCancelled());

    QStringList applied;
    // The old run's result arrives after the new one's: only the new one is taken.
    runs[1].deliver([&] { applied.append(QStringLiteral("new")); });
    runs[0].deliver([&] { applied.append(QStringLiteral("old")); });
    EXPECT_TRUE(applied.isEmpty()) << "results are queued, never applied inline";
    drainMainThread();
    EXPECT_EQ(applied, QStringList {QStringLiteral("new")});
}

TEST(KeyedTask, CancelAndTheOwnersEndDropPendingResults)
{
    QStringList applied;
    // Kept outside the block so the run can be asked after its task is gone.
    std::optional<KeyedTask::Run> kept;
    {
        KeyedTask task;
        task.ensure(QStringLiteral("a"), [&](const KeyedTask::Run& run) { kept = run; });
        // Queued while the run is still current, so the cancel that follows must be noticed when
        // the call comes up, not when it is posted.
        kept->deliver([&] { applied.append(QStringLiteral("before cancel")); });
        task.cancel();
        EXPECT_FALSE(task.identity().has_value());
        drainMainThread();
        EXPECT_TRUE(applied.isEmpty());

        // After a cancel the same identity starts again.
        EXPECT_TRUE(task.ensure(QStringLiteral("a"), [&](const KeyedTask::Run& run) { kept = run; }));
        kept->deliver([&] { applied.append(QStringLiteral("after owner")); });
    }
    drainMainThread();
    EXPECT_TRUE(applied.isEmpty());
    EXPECT_TRUE(kept->isCancelled());
}

TEST(KeyedTask, RestartReplacesARunOfTheSameIdentity)
{
    KeyedTask task;
    QList<KeyedTask::Run> runs;
    task.restart(QStringLiteral("footprint"), [&](const KeyedTask::Run& run) { runs.append(run); });
    // Where ensure() would leave a run of this identity alone, restart() replaces it.
    task.restart(QStringLiteral("footprint"), [&](const KeyedTask::Run& run) { runs.append(run); });
    int value = 0;
    runs[0].deliver([&] { value = 1; });
    runs[1].deliver([&] { value = 2; });
    drainMainThread();
    EXPECT_EQ(value, 2);
}

} // namespace
} // namespace tovanel
