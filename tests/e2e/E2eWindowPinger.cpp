/*
 * Measures how promptly a window's program handles its events: a background thread with its own X
 * connection sends the window numbered pings and times the answers. The thread files each ping as
 * waiting and, when the answer arrives, moves it into the tally. Callers on other threads read
 * that shared state through snapshots under one mutex. Sending begins at construction and goes on
 * until stop() or the destructor, which joins the thread.
 */
#include "E2eWindowPinger.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <poll.h>

namespace tovanel::e2e {

namespace {
using Clock = std::chrono::steady_clock;

qint64 millisecondsSince(Clock::time_point start, Clock::time_point now)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
}
} // namespace

struct WindowPinger::State {
    mutable std::mutex mutex;
    // Pings sent and not answered yet, by number.
    std::map<long, Clock::time_point> waiting;
    Tally tally;
    bool stopSending = false;
    Clock::time_point endAt = Clock::time_point::max();

    // Counts pings still unanswered at their present age, so a hung window shows up before it
    // answers: with a longest answered wait of 40 ms and a ping out for 900 ms, the result is 900.
    // The stored tally is left unchanged.
    Tally snapshot(Clock::time_point now) const
    {
        std::lock_guard lock(mutex);
        Tally result = tally;
        for (const auto& [number, sentAt] : waiting) {
            result.longestWaitMs = std::max(result.longestWaitMs, millisecondsSince(sentAt, now));
        }
        return result;
    }
};

WindowPinger::WindowPinger(quint64 window, int intervalMs)
    : m_state(std::make_shared<State>())
{
    m_thread = std::thread([state = m_state, window, intervalMs] {
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            return;
        }
        const Window root = DefaultRootWindow(display);
        const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
        const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
        // The answer goes to the root window, to whoever listens for its structure (Qt's mask) or its children's.
        XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
        long number = 0;
        Clock::time_point nextPing = Clock::now();
        for (;;) {
            const Clock::time_point now = Clock::now();
            {
                std::lock_guard lock(state->mutex);
                // After a stop the loop goes on collecting answers until none is waiting or the
                // deadline passes.
                if (now >= state->endAt || (state->stopSending && state->waiting.empty())) {
                    break;
                }
                if (!state->stopSending && now >= nextPing) {
                    XEvent event {};
                    event.xclient.type = ClientMessage;
                    event.xclient.window = static_cast<Window>(window);
                    event.xclient.message_type = protocols;
                    event.xclient.format = 32;
                    event.xclient.data.l[0] = static_cast<long>(ping);
                    event.xclient.data.l[1] = ++number; // the timestamp's place: echoed back unchanged
                    event.xclient.data.l[2] = static_cast<long>(window);
                    // With an empty event mask the server delivers the event to the client that
                    // created the window.
                    XSendEvent(display, static_cast<Window>(window), False, NoEventMask, &event);
                    XFlush(display);
                    state->waiting.emplace(number, now);
                    ++state->tally.sent;
                    // Counted from now, not from the planned time, so a delayed round is not
                    // followed by a burst of pings.
                    nextPing = now + std::chrono::milliseconds(intervalMs);
                }
            }
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type != ClientMessage || event.xclient.message_type != protocols
                    || static_cast<Atom>(event.xclient.data.l[0]) != ping
                    || static_cast<quint64>(event.xclient.data.l[2]) != window) {
                    continue;
                }
                std::lock_guard lock(state->mutex);
                const auto found = state->waiting.find(event.xclient.data.l[1]);
                // A second answer to the same ping is not counted.
                if (found == state->waiting.end()) {
                    continue;
                }
                ++state->tally.answered;
                state->tally.longestWaitMs
                    = std::max(state->tally.longestWaitMs, millisecondsSince(found->second, Clock::now()));
                state->waiting.erase(found);
            }
            pollfd descriptor {ConnectionNumber(display), POLLIN, 0};
            // Wakes at least every quarter interval (25 ms for 100) to send or notice a stop; the
            // minimum of 1 keeps tiny intervals from spinning.
            poll(&descriptor, 1, std::max(1, intervalMs / 4));
        }
        XCloseDisplay(display);
    });
}

WindowPinger::~WindowPinger()
{
    // No grace for late answers, but the join must happen: destroying a joinable std::thread ends
    // the program.
    stop(0);
}

WindowPinger::Tally WindowPinger::stop(int graceMs)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopSending = true;
        // A repeated stop can only bring the deadline forward.
        m_state->endAt = std::min(m_state->endAt, Clock::now() + std::chrono::milliseconds(graceMs));
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return m_state->snapshot(Clock::now());
}

WindowPinger::Tally WindowPinger::tally() const
{
    return m_state->snapshot(Clock::now());
}

} // namespace tovanel::e2e
