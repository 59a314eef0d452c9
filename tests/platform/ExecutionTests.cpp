/*
 * Exercises the work queues: a serial executor with one thread, a pool with priority lanes, and
 * calls posted to the main thread. Where timing matters, two small helpers make it predictable: a
 * work item reports through a Flag that it has started, then blocks on a Gate until the test has
 * set up the rest. Results are gathered in locals that the items capture by reference, so the
 * items have to finish before the final checks read them.
 */
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "platform/SerialExecutor.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace tovanel;

namespace {

// A gate that work items wait on until the test opens it.
class Gate {
public:
    // Opening is for good: m_open is never reset, so a wait that comes later returns at once.
    void open()
    {
        {
            // Set under the mutex, so the change cannot fall between a waiter's check of m_open
            // and its sleep, where the notification would be lost.
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mutex);
        // The predicate covers spurious wake-ups and a gate opened before anyone waits.
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// Signals once a work item has started.
class Flag {
public:
    void set()
    {
        {
            std::lock_guard lock(m_mutex);
            m_set = true;
        }
        m_changed.notify_all();
    }
    // Returns once set() has run, even if that was before this call; the item that called it is
    // then known to have started, not just to be queued.
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

} // namespace

TEST(SerialExecutor, RunsInSubmissionOrderOnItsOwnThread)
{
    SerialExecutor executor(QStringLiteral("test-serial"));
    // Needs no lock: only the executor's thread appends, and the test reads after drain().
    std::vector<int> order;
    std::atomic<bool> allOnExecutor {true};
    for (int i = 0; i < 200; ++i) {
        executor.post([&, i] {
            if (!executor.isCurrent()) {
                allOnExecutor = false;
            }
            order.push_back(i);
        });
    }
    executor.drain();
    ASSERT_EQ(order.size(), 200U);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(order[static_cast<size_t>(i)], i);
    }
    EXPECT_TRUE(allOnExecutor);
    EXPECT_FALSE(executor.isCurrent());
    EXPECT_EQ(executor.name(), QStringLiteral("test-serial"));
}

TEST(SerialExecutor, KeepsEachThreadsOrderAndRunsOneAtATime)
{
    SerialExecutor executor(QStringLiteral("test-serial"));
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::pair<int, int>> seen; // (thread, sequence), touched only on the executor
    std::atomic<int> concurrent {0};
    std::atomic<bool> overlapped {false};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int n = 0; n < kPerThread; ++n) {
                executor.post([&, t, n] {
                    // fetch_add returns the count before the addition, so anything but 0 means
                    // another item is between the two counter steps at this moment.
                    if (concurrent.fetch_add(1) != 0) {
                        overlapped = true;
                    }
                    seen.emplace_back(t, n);
                    concurrent.fetch_sub(1);
                });
            }
        });
    }
    // Joined before draining, so that all 2000 posts have been made when drain() is called.
    for (auto& producer : producers) {
        producer.join();
    }
    executor.drain();
    EXPECT_FALSE(overlapped);
    ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads * kPerThread));
    // The next sequence number due from each producer. Producers may interleave freely: (0,0),
    // (1,0), (0,1) passes and leaves nextOf at 2 for thread 0 and 1 for thread 1.
    std::vector<int> nextOf(kThreads, 0);
    for (const auto& [t, n] : seen) {
        EXPECT_EQ(n, nextOf[static_cast<size_t>(t)]) << "thread " << t;
        nextOf[static_cast<size_t>(t)] = n + 1;
    }
}

TEST(SerialExecutor, DrainWaitsForWorkInProgress)
{
    SerialExecutor executor(QStringLiteral("test-serial"));
    Gate gate;
    Flag started;
    std::atomic<bool> finished {false};
    executor.post([&] {
        started.set();
        gate.wait();
        finished = true;
    });
    // From here the item is running and held at the gate, so drain() meets work in progress and
    // not merely a queued item.
    started.wait();
    std::atomic<bool> drained {false};
    std::thread drainer([&] {
        executor.drain();
        drained = true;
    });
    // The drainer cannot return while the item is blocked; opening the gate lets both finish.
    EXPECT_FALSE(finished.load());
    gate.open();
    drainer.join();
    EXPECT_TRUE(drained.load());
    EXPECT_TRUE(finished.load());
}

TEST(SerialExecutor, SubmitHandsBackTheResult)
{
    SerialExecutor executor(QStringLiteral("test-serial"));
    auto future = executor.submit([] { return 6 * 7; });
    EXPECT_EQ(future.result(), 42);
    std::atomic<bool> ran {false};
    auto done = executor.submit([&] { ran = true; });
    done.waitForFinished();
    EXPECT_TRUE(ran.load());
}

TEST(SerialExecutor, DestructorFinishesQueuedWork)
{
    // Outlives the executor, whose destructor may still be running items that add to it.
    std::atomic<int> count {0};
    {
        SerialExecutor executor(QStringLiteral("test-serial"));
        Gate gate;
        executor.post([&] { gate.wait(); });
        for (int i = 0; i < 50; ++i) {
            executor.post([&] { count.fetch_add(1); });
        }
        gate.open();
    }
    EXPECT_EQ(count.load(), 50);
}

TEST(SerialExecutor, DrainFromItsOwnThreadDoesNotDeadlock)
{
    SerialExecutor executor(QStringLiteral("test-serial"));
    // The item drains the executor it is running on. If drain() waited for that item, the future
    // would never be ready and the test would hang.
    auto future = executor.submit([&] {
        executor.drain();
        return true;
    });
    EXPECT_TRUE(future.result());
}

TEST(ConcurrentPool, HigherLanesRunFirstWhenSaturated)
{
    ConcurrentPool pool(1);
    Gate gate;
    Flag blockerStarted;
    pool.post(Priority::Background, [&] {
        blockerStarted.set();
        gate.wait();
    });
    blockerStarted.wait(); // the only worker is now busy, so everything below queues

    std::mutex mutex;
    std::vector<QString> order;
    auto record = [&](QString name) {
        return [&, name] {
            std::lock_guard lock(mutex);
            order.push_back(name);
        };
    };
    pool.post(Priority::Background, record(QStringLiteral("background-1")));
    pool.post(Priority::Utility, record(QStringLiteral("utility-1")));
    pool.post(Priority::UserInitiated, record(QStringLiteral("user-1")));
    pool.post(Priority::Background, record(QStringLiteral("background-2")));
    pool.post(Priority::UserInitiated, record(QStringLiteral("user-2")));
    pool.post(Priority::Utility, record(QStringLiteral("utility-2")));
    gate.open();
    pool.drain();

    // Lanes come out by priority, whatever the posting order, and items within a lane in the order
    // they were posted.
    const std::vector<QString> expected {QStringLiteral("user-1"), QStringLiteral("user-2"),
        QStringLiteral("utility-1"), QStringLiteral("utility-2"), QStringLiteral("background-1"),
        QStringLiteral("background-2")};
    EXPECT_EQ(order, expected);
}

TEST(ConcurrentPool, DrainWaitsForEveryItem)
{
    ConcurrentPool pool(4);
    std::atomic<int> count {0};
    for (int i = 0; i < 1000; ++i) {
        // Cycles through the values 0, 1 and 2, so the lanes get 334, 333 and 333 items.
        pool.post(static_cast<Priority>(i % 3), [&] { count.fetch_add(1); });
    }
    pool.drain();
    EXPECT_EQ(count.load(), 1000);
    EXPECT_EQ(pool.threadCount(), 4);
}

TEST(ConcurrentPool, DrainForGivesUpOnWorkThatDoesNotEnd)
{
    ConcurrentPool pool(2);
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<int> count {0};
    pool.post(Priority::Utility, [&] {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return release; });
        count.fetch_add(1);
    });
    pool.post(Priority::Background, [&] { count.fetch_add(1); });
    EXPECT_FALSE(pool.drainFor(std::chrono::milliseconds(50))) << "one item is still held";
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    // Waiting again after a timeout works, and 30 seconds is only a ceiling. The items use this
    // test's locals, so they must end before it returns.
    EXPECT_TRUE(pool.drainFor(std::chrono::seconds(30)));
    EXPECT_EQ(count.load(), 2);
}

TEST(ConcurrentPool, ParallelForCoversEveryIndexOnce)
{
    ConcurrentPool pool(4);
    std::vector<std::atomic<int>> hits(10000);
    pool.parallelFor(static_cast<int>(hits.size()), [&](int i) { hits[static_cast<size_t>(i)].fetch_add(1); });
    for (const auto& hit : hits) {
        EXPECT_EQ(hit.load(), 1);
    }
}

TEST(ConcurrentPool, ParallelForFinishesOnTheCallingThreadWhenThePoolIsBlocked)
{
    ConcurrentPool pool(2);
    Gate gate;
    Flag first;
    Flag second;
    pool.post(Priority::UserInitiated, [&] {
        first.set();
        gate.wait();
    });
    pool.post(Priority::UserInitiated, [&] {
        second.set();
        gate.wait();
    });
    // Both workers must be held before parallelFor starts, or one could take some of the indexes
    // and the count on the caller would fall short of 100.
    first.wait();
    second.wait();

    const auto caller = std::this_thread::get_id();
    std::atomic<int> onCaller {0};
    pool.parallelFor(100, [&](int) {
        if (std::this_thread::get_id() == caller) {
            onCaller.fetch_add(1);
        }
    });
    EXPECT_EQ(onCaller.load(), 100);
    gate.open();
    pool.drain();
}

TEST(ConcurrentPool, NestedParallelForFinishes)
{
    ConcurrentPool pool(2);
    std::atomic<int> total {0};
    // The outer bodies can occupy both workers, so an inner call has to make progress on its own
    // thread; 8 times 8 bodies run in all.
    pool.parallelFor(8, [&](int) { pool.parallelFor(8, [&](int) { total.fetch_add(1); }); });
    EXPECT_EQ(total.load(), 64);
}

TEST(ConcurrentPool, SubmitHandsBackTheResult)
{
    auto future = ConcurrentPool::shared().submit(Priority::Utility, [] { return QStringLiteral("done"); });
    EXPECT_EQ(future.result(), QStringLiteral("done"));
    EXPECT_GE(ConcurrentPool::shared().threadCount(), 1);
}

TEST(MainThread, PostToMainRunsOnTheMainThreadAndNeverInline)
{
    ASSERT_TRUE(isMainThread());
    bool ran = false;
    postToMain([&] { ran = true; });
    EXPECT_FALSE(ran); // queued, not inline
    EXPECT_TRUE(drainMainThread());
    EXPECT_TRUE(ran);
}

TEST(MainThread, CallsFromOtherThreadsRunOnTheMainThreadInOrder)
{
    SerialExecutor executor(QStringLiteral("test-poster"));
    // Plain variables are enough, as the posted calls touch them on the main thread, which is also
    // the one that checks them.
    std::vector<int> order;
    bool allOnMain = true;
    executor.post([&] {
        EXPECT_FALSE(isMainThread());
        for (int i = 0; i < 20; ++i) {
            postToMain([&, i] {
                allOnMain = allOnMain && isMainThread() && QThread::currentThread() == qApp->thread();
                order.push_back(i);
            });
        }
    });
    executor.drain();
    EXPECT_TRUE(drainMainThread());
    ASSERT_EQ(order.size(), 20U);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(order[static_cast<size_t>(i)], i);
    }
    EXPECT_TRUE(allOnMain);
}

TEST(MainThread, DrainRunsCallsPostedByCalls)
{
    int depth = 0;
    // Each call posts the next only while it runs, so the drain has to go on until the queue is
    // empty, not stop at what was there when it began.
    postToMain([&] {
        depth = 1;
        postToMain([&] {
            depth = 2;
            postToMain([&] { depth = 3; });
        });
    });
    EXPECT_TRUE(drainMainThread());
    EXPECT_EQ(depth, 3);
}
