// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11StartGroup.h"

#include <X11/Xlib.h>
#include <atomic>
#include <chrono>
#include <future>
// clang-format on

namespace tovanel {
namespace {

using testing::hasDisplay;

// A client whose set-up waits until the test lets it go on (bounded, so that a start that waits for it fails the
// test instead of hanging it).
class GatedClient final : public X11Connection::Client {
public:
    void started(Display*) override
    {
        m_gate.wait_for(std::chrono::seconds(20));
        m_started = true;
    }
    void handleEvent(XEvent&) override { }
    std::optional<X11Connection::Clock::time_point> nextDeadline() const override { return std::nullopt; }
    void handleDeadline(X11Connection::Clock::time_point) override { }
    void stopping() override { }

    void open() { m_release.set_value(); }
    bool hasStarted() const { return m_started.load(); }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_gate = m_release.get_future().share();
    std::atomic<bool> m_started {false};
};

// Inside a group, start() leaves the clients' set-ups running together and the group's end waits for all of them;
// after the end, a start waits for its own client again.
TEST(X11StartGroupTest, TheGroupsEndWaitsForTheSetUpsItsStartsLeftRunning)
{
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    GatedClient first;
    GatedClient second;
    X11Connection firstConnection(QByteArray(), QStringLiteral("test-first"));
    X11Connection secondConnection(QByteArray(), QStringLiteral("test-second"));
    ASSERT_TRUE(firstConnection.isOpen());
    ASSERT_TRUE(secondConnection.isOpen());

    X11StartGroup::begin();
    firstConnection.start(&first);
    secondConnection.start(&second);
    EXPECT_FALSE(first.hasStarted());
    EXPECT_FALSE(second.hasStarted());
    first.open();
    second.open();
    X11StartGroup::end();
    EXPECT_TRUE(first.hasStarted());
    EXPECT_TRUE(second.hasStarted());

    GatedClient later;
    X11Connection laterConnection(QByteArray(), QStringLiteral("test-later"));
    ASSERT_TRUE(laterConnection.isOpen());
    later.open();
    laterConnection.start(&later);
    EXPECT_TRUE(later.hasStarted());

    firstConnection.stop();
    secondConnection.stop();
    laterConnection.stop();
}

} // namespace
} // namespace tovanel
