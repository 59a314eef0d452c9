#include "AppTestSupport.h"
#include "app/TerminationSignals.h"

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

} // namespace
} // namespace tovanel
