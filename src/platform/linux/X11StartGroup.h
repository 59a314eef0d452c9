#pragma once

#include <future>

namespace tovanel {

// X components built together, whose connections make their first round trips with the server at the same time.
//
// While a group is open, an X11Connection's start() leaves its client's started() running on the connection's thread
// instead of waiting for it, and end() waits until every one of them has returned: the set-up requests of the
// application's X components overlap instead of following one another. Nothing may use a component built inside the
// group before its end but through its connection's post(), which runs after started(). Main thread, but for hold().
class X11StartGroup {
public:
    static void begin();
    // Waits for the starts held since begin(); later starts wait for themselves again.
    static void end();
    // Keeps a client's start for end() when a group is open (true); else the caller waits for it itself (false).
    static bool hold(std::shared_future<void> started);
};

} // namespace tovanel
