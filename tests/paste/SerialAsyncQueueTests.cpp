#include "paste/SerialAsyncQueue.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// The event loop as a list the test turns by hand.
struct ManualLoop {
    QList<std::function<void()>> posted;
    SerialAsyncQueue::Post post()
    {
        return [this](std::function<void()> work) { posted.append(std::move(work)); };
    }
    void turn()
    {
        while (!posted.isEmpty()) {
            posted.takeFirst()();
        }
    }
};

TEST(SerialAsyncQueueTest, JobsRunOneAtATimeInQueueOrderAndEachStartsOnlyAfterThePreviousEnded)
{
    ManualLoop loop;
    SerialAsyncQueue queue(loop.post());
    QStringList steps;
    QList<SerialAsyncQueue::Done> dones;
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        queue.enqueue([&, name](SerialAsyncQueue::Done done) {
            steps << name + QStringLiteral(" start");
            dones.append(std::move(done));
        });
    }
    // Nothing runs inside enqueue.
    EXPECT_TRUE(steps.isEmpty());
    loop.turn();
    EXPECT_EQ(steps, QStringList {QStringLiteral("a start")});
    EXPECT_EQ(queue.waiting(), 2);

    // While the first job waits (a timer of its own), the loop turns and nothing else starts.
    loop.turn();
    EXPECT_EQ(steps.size(), 1);

    dones.takeFirst()();
    EXPECT_TRUE(dones.isEmpty()); // b starts on a later turn, not inside a's done
    loop.turn();
    EXPECT_EQ(steps, (QStringList {QStringLiteral("a start"), QStringLiteral("b start")}));

    // A job that calls done twice ends once: c starts once, after b.
    SerialAsyncQueue::Done bDone = dones.takeFirst();
    bDone();
    bDone();
    loop.turn();
    EXPECT_EQ(steps.last(), QStringLiteral("c start"));
    EXPECT_EQ(steps.size(), 3);
    EXPECT_TRUE(queue.isRunning());
    dones.takeFirst()();
    EXPECT_FALSE(queue.isRunning());
}

TEST(SerialAsyncQueueTest, AJobQueuedByARunningJobWaitsForItAndAJobThatEndsAtOnceLetsTheNextStart)
{
    ManualLoop loop;
    SerialAsyncQueue queue(loop.post());
    QStringList steps;
    queue.enqueue([&](SerialAsyncQueue::Done done) {
        steps << QStringLiteral("outer");
        queue.enqueue([&](SerialAsyncQueue::Done inner) {
            steps << QStringLiteral("inner");
            inner();
        });
        done();
        steps << QStringLiteral("outer ended");
    });
    loop.turn();
    EXPECT_EQ(steps, (QStringList {QStringLiteral("outer"), QStringLiteral("outer ended"), QStringLiteral("inner")}));
    EXPECT_FALSE(queue.isRunning());
}

} // namespace
} // namespace tovanel
