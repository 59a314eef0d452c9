#include "AppTestSupport.h"
#include "app/startup/TerminationSignals.h"

#include <csignal>
#include <gtest/gtest.h>

namespace tovanel {
namespace {

// SIGTERM must end the application through the same quit as the menu, never by the default handler.
TEST(TerminationSignalsTests, TerminationSignalsArriveOnTheMainThreadInsteadOfEndingTheProcess)
{
    TerminationSignals signals;
    ASSERT_TRUE(signals.installed());
    QList<int> received;
    QObject::connect(&signals, &TerminationSignals::terminationRequested, [&](int number) { received.append(number); });

    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(testing::waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received.first(), SIGTERM);
    ASSERT_EQ(::raise(SIGHUP), 0);
    ASSERT_TRUE(testing::waitUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received.last(), SIGHUP);
}

// The launch catches the signals before the application object exists: a request from then on is not lost, and the
// object built later tells it.
TEST(TerminationSignalsTests, ARequestBeforeTheObjectIsBuiltIsToldOnceItIs)
{
    TerminationSignals::catchEarly();
    ASSERT_EQ(::raise(SIGINT), 0);
    TerminationSignals signals;
    ASSERT_TRUE(signals.installed());
    QList<int> received;
    QObject::connect(&signals, &TerminationSignals::terminationRequested, [&](int number) { received.append(number); });
    ASSERT_TRUE(testing::waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QList<int> {SIGINT});
    // One object a process: a second would read the same pipe.
    TerminationSignals second;
    EXPECT_FALSE(second.installed());
}

} // namespace
} // namespace tovanel
