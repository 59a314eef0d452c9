/*
 * Opens X displays with retries, on the calling thread or ahead of time on threads of their own.
 * openAhead() queues one future per connection in a process-wide list, and takeOpenedAhead()
 * removes the first one whose display name matches and waits for its result. closeUntaken()
 * empties what is left, so it belongs after the last taker. The mutex guards the list alone:
 * waiting for an opening happens outside it.
 */
#include "platform/linux/X11DisplayOpener.h"

#include "platform/linux/X11DisplayLoss.h"
#include "platform/linux/X11ErrorTrap.h"

#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>

namespace tovanel {

namespace {

struct Ahead {
    QByteArray displayName;
    std::future<X11DisplayOpener::Opened> opened;
};

struct State {
    std::mutex mutex;
    std::deque<Ahead> ahead;
};

State& state()
{
    static State instance;
    return instance;
}

} // namespace

X11DisplayOpener::Opened X11DisplayOpener::open(const QByteArray& displayName)
{
    X11ErrorTrap::installHandler();
    const char* name = displayName.isEmpty() ? nullptr : displayName.constData();
    Opened opened;
    for (int attempt = 0; attempt < 6 && opened.display == nullptr; ++attempt) {
        if (attempt > 0) {
            // The pause doubles before each retry (20, 40, 80, 160, 320 ms): six refusals cost at
            // least 620 ms of waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(10 << attempt));
        }
        errno = 0;
        opened.display = XOpenDisplay(name);
        opened.error = opened.display == nullptr ? errno : 0;
    }
    if (opened.display != nullptr) {
        // Nothing runs on it until it is taken; a server gone by then is still a report, never the process's end.
        X11DisplayLoss::watch(opened.display);
    }
    return opened;
}

void X11DisplayOpener::openAhead(const QByteArray& displayName, int count)
{
    // Xlib's own locks are set up here, once, before several threads open displays at the same moment.
    XInitThreads();
    X11ErrorTrap::installHandler();
    State& s = state();
    const std::lock_guard lock(s.mutex);
    for (int index = 0; index < count; ++index) {
        s.ahead.push_back(Ahead {displayName, std::async(std::launch::async, [displayName] {
                                     pthread_setname_np(pthread_self(), "tovanel-xopen");
                                     return open(displayName);
                                 })});
    }
}

std::optional<X11DisplayOpener::Opened> X11DisplayOpener::takeOpenedAhead(const QByteArray& displayName)
{
    // Moved out under the lock and waited for after it, so a slow opening does not hold up takers
    // of the others. It stays invalid when no name matched, while a failed opening is valid and
    // yields a null display.
    std::future<Opened> taken;
    {
        State& s = state();
        const std::lock_guard lock(s.mutex);
        for (auto it = s.ahead.begin(); it != s.ahead.end(); ++it) {
            if (it->displayName == displayName) {
                taken = std::move(it->opened);
                s.ahead.erase(it);
                break;
            }
        }
    }
    if (!taken.valid()) {
        return std::nullopt;
    }
    return taken.get();
}

void X11DisplayOpener::closeUntaken()
{
    std::deque<Ahead> untaken;
    {
        State& s = state();
        const std::lock_guard lock(s.mutex);
        // Taking the whole list at once leaves each connection one owner: a later taker finds
        // nothing.
        untaken.swap(s.ahead);
    }
    for (Ahead& ahead : untaken) {
        if (Display* display = ahead.opened.get().display) {
            XCloseDisplay(display);
        }
    }
}

} // namespace tovanel
