#include "platform/linux/X11DisplayLoss.h"

#include "platform/Log.h"

#include <X11/Xlib.h>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace tovanel {

namespace {

struct State {
    std::mutex mutex;
    std::function<void()> handler;
    std::atomic<bool> happened {false};
};

State& state()
{
    static State instance;
    return instance;
}

// Xlib calls this first on any connection's I/O error; the line is ours (note()), so it stays quiet. A display not
// watched (yet) reports here too: the toolkit's own, as it starts, would else end the process in Xlib's exit().
int quietIOError(Display*)
{
    X11DisplayLoss::note();
    return 0;
}

// Called after quietIOError for a watched display, instead of exit(). Returning leaves the display marked broken:
// Xlib's later calls on it return without waiting for the server.
void reportInsteadOfExit(Display* display, void* lost)
{
    // Xlib takes the display's user lock for a process about to exit and never gives it back: held by this thread,
    // which then ends, it would make the XCloseDisplay of another thread wait forever.
    XUnlockDisplay(display);
    if (lost != nullptr) {
        static_cast<std::atomic<bool>*>(lost)->store(true);
    }
    X11DisplayLoss::note();
}

} // namespace

void X11DisplayLoss::watch(Display* display, std::atomic<bool>* lost)
{
    // Set at each call, not once: the toolkit's connection, made after displays opened ahead, installs a handler of
    // its own, which the components built after it replace again.
    XSetIOErrorHandler(quietIOError);
    XSetIOErrorExitHandler(display, reportInsteadOfExit, lost);
}

void X11DisplayLoss::reportEveryDisplay()
{
    XSetIOErrorHandler(quietIOError);
}

void X11DisplayLoss::note()
{
    State& s = state();
    if (!s.happened.exchange(true)) {
        log::Logger(QStringLiteral("x11"))
            .error(QStringLiteral(
                "The X display is gone (closed, or the session ended): saving the history and quitting"));
    }
    // Every thread that meets the loss runs the handler, not only the first: the toolkit's Xlib call that met it on
    // the main thread goes on on the dead connection once this returns, and crashed there when one of our own
    // connections had reported the loss a moment before.
    std::function<void()> handler;
    {
        std::lock_guard lock(s.mutex);
        handler = s.handler;
    }
    if (handler) {
        handler();
    }
}

bool X11DisplayLoss::serverClosedAConnection()
{
    // The server closes every client at once as it goes: the toolkit's connection and ours alike. Each socket of the
    // process whose peer is an X server's local socket ("/tmp/.X11-unix/X<n>", abstract or in the file system) is
    // looked at without waiting.
    static constexpr char kSocketFolder[] = "/tmp/.X11-unix/X";
    for (int descriptor = 3; descriptor < 1024; ++descriptor) {
        sockaddr_un peer {};
        socklen_t length = sizeof peer;
        if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sun_family != AF_UNIX
            || length <= offsetof(sockaddr_un, sun_path) + 1) {
            continue;
        }
        const char* path = peer.sun_path[0] == '\0' ? peer.sun_path + 1 : peer.sun_path;
        const std::size_t available = length - offsetof(sockaddr_un, sun_path) - (peer.sun_path[0] == '\0' ? 1 : 0);
        if (available < sizeof kSocketFolder - 1 || std::memcmp(path, kSocketFolder, sizeof kSocketFolder - 1) != 0) {
            continue;
        }
        pollfd probe {descriptor, POLLIN | POLLRDHUP, 0};
        if (::poll(&probe, 1, 0) == 1 && (probe.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0) {
            return true;
        }
    }
    return false;
}

bool X11DisplayLoss::happened()
{
    return state().happened.load();
}

void X11DisplayLoss::setHandler(std::function<void()> handler)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.handler = std::move(handler);
}

} // namespace tovanel
