/*
 * Keeps one process-wide list of pending starts that fills while a group is open and is waited out
 * when it ends.
 */
#include "platform/linux/X11StartGroup.h"

#include <mutex>
#include <utility>
#include <vector>

namespace tovanel {

namespace {

struct State {
    std::mutex mutex;
    bool open = false;
    std::vector<std::shared_future<void>> held;
};

State& state()
{
    static State instance;
    return instance;
}

} // namespace

void X11StartGroup::begin()
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.open = true;
}

void X11StartGroup::end()
{
    std::vector<std::shared_future<void>> held;
    {
        State& s = state();
        const std::lock_guard lock(s.mutex);
        s.open = false;
        // Closing and emptying under one lock leaves no future behind; waiting happens after the
        // unlock, so hold() on other threads is not blocked meanwhile.
        held.swap(s.held);
    }
    for (const std::shared_future<void>& started : held) {
        started.wait();
    }
}

bool X11StartGroup::hold(std::shared_future<void> started)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    if (!s.open) {
        return false;
    }
    s.held.push_back(std::move(started));
    return true;
}

} // namespace tovanel
