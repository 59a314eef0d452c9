#pragma once

// What a window manager does to tell a hung application from a busy one: a _NET_WM_PING to one of its windows at a
// steady pace, each answered by the application's GUI thread (the toolkit sends it back to the root window).

#include <QtGlobal>

#include <atomic>
#include <memory>
#include <thread>

namespace tovanel::e2e {

class WindowPinger {
public:
    struct Tally {
        qint64 sent = 0;
        qint64 answered = 0;
        // The longest a ping waited for its answer, or has waited so far when it is still unanswered.
        qint64 longestWaitMs = 0;
    };

    // Pings the window every `intervalMs` from a thread and an X connection of its own, until destroyed or stopped.
    WindowPinger(quint64 window, int intervalMs);
    ~WindowPinger();

    // Stops pinging, then waits up to `graceMs` for the answers still due; the tally of the whole run.
    Tally stop(int graceMs);
    // The tally so far.
    Tally tally() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

} // namespace tovanel::e2e
