/*
 * Finds, activates and adjusts X windows, mostly by sending the root window the client messages a
 * window manager listens for. X11WindowFocus checks the connection, posts the work to the worker
 * on the connection's thread and queues any answer back to itself, so these calls do not wait for
 * X replies. Beyond the display and its atoms, the worker keeps only the keep-above requests of
 * windows that are not viewable yet, which it retries from the connection's deadline callback.
 * Without a working connection, a request is dropped, and a callback, if given, gets a negative
 * answer.
 */
#include "platform/linux/X11WindowFocus.h"

#include "platform/Log.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11ErrorTrap.h"
#include "platform/linux/X11WindowProperties.h"

#include <QMetaObject>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <signal.h>
#include <vector>

namespace tovanel {

// Runs on the connection's thread: every method there.
class X11WindowFocusWorker final : public X11Connection::Client {
public:
    void started(Display* display) override
    {
        m_display = display;
        m_root = DefaultRootWindow(display);
        m_activeWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        m_pid = XInternAtom(display, "_NET_WM_PID", False);
    }
    void handleEvent(XEvent&) override { }
    std::optional<X11Connection::Clock::time_point> nextDeadline() const override
    {
        // With nothing pending there is no deadline, so m_nextKeptAboveTry matters only while the
        // list has entries.
        return m_keptAbove.empty() ? std::nullopt : std::optional(m_nextKeptAboveTry);
    }
    void handleDeadline(X11Connection::Clock::time_point now) override
    {
        for (auto it = m_keptAbove.begin(); it != m_keptAbove.end();) {
            // The request is tried before the time limit is checked, so even an expired entry gets
            // one last attempt. An entry leaves the list when it is sent, when its window is gone
            // or when its time is up.
            if (requestKeptAbove(it->window, it->above) || now >= it->until) {
                it = m_keptAbove.erase(it);
            } else {
                ++it;
            }
        }
        m_nextKeptAboveTry = now + kKeptAboveRetry;
    }
    void stopping() override { }

    bool exists(Window window)
    {
        if (window == 0) {
            return false;
        }
        // The window may belong to another client and vanish at any moment; Xlib's default error
        // handler would end the process on the resulting BadWindow.
        X11ErrorTrap trap(m_display);
        XWindowAttributes attributes;
        const Status status = XGetWindowAttributes(m_display, window, &attributes);
        return !trap.failed() && status != 0;
    }

    std::optional<FocusedWindow> focusedWindow(qint64 processId, Window known)
    {
        // The active window wins if its _NET_WM_PID matches, since the application may have
        // changed windows since `known` was noted. For process 500, an active window with pid 500
        // is returned; one with pid 700, or with no pid, leads to `known`, provided it still
        // exists. A process id of 0 or less goes straight to `known`.
        if (processId > 0) {
            const std::optional<unsigned long> active = x11_properties::first32(m_display, m_root, m_activeWindow);
            if (active && *active != 0) {
                const std::optional<unsigned long> pid = x11_properties::first32(m_display, *active, m_pid);
                if (pid && static_cast<qint64>(*pid) == processId) {
                    return FocusedWindow {*active, 0};
                }
            }
        }
        if (exists(known)) {
            return FocusedWindow {known, 0};
        }
        return std::nullopt;
    }

    bool activate(Window window, quint64 time)
    {
        if (!exists(window)) {
            return false;
        }
        X11ErrorTrap trap(m_display);
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = m_activeWindow;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // a pager's request: window managers honour it without focus-stealing checks
        event.xclient.data.l[1] = static_cast<long>(time);
        event.xclient.data.l[2] = 0;
        // Sent to the root window with the substructure masks, the message reaches the window
        // manager, which selects for these events there, and not the target window's client.
        const Status sent
            = XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XRaiseWindow(m_display, window);
        // True means that the message went out and the window still exists, not that the window
        // manager has given it the focus.
        return sent != 0 && !trap.failed() && exists(window);
    }

    void placeOnAllDesktops(Window window)
    {
        X11ErrorTrap trap(m_display);
        const Atom desktop = XInternAtom(m_display, "_NET_WM_DESKTOP", False);
        const Atom state = XInternAtom(m_display, "_NET_WM_STATE", False);
        const Atom skipTaskbar = XInternAtom(m_display, "_NET_WM_STATE_SKIP_TASKBAR", False);
        const Atom skipPager = XInternAtom(m_display, "_NET_WM_STATE_SKIP_PAGER", False);
        const Atom sticky = XInternAtom(m_display, "_NET_WM_STATE_STICKY", False);
        // Xlib takes format-32 data as an array of longs, even where a long has 64 bits, so this
        // and the states below must not become 4-byte types. All bits set stands for every
        // desktop.
        const unsigned long all = 0xFFFFFFFF;
        // Unmapped: the window manager reads the properties when the window maps.
        XChangeProperty(m_display, window, desktop, XA_CARDINAL, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(&all), 1);
        const unsigned long states[] = {skipTaskbar, skipPager, sticky};
        // Appending keeps the states already on the window; replacing would wipe them.
        XChangeProperty(
            m_display, window, state, XA_ATOM, 32, PropModeAppend, reinterpret_cast<const unsigned char*>(states), 3);
        // Mapped: the window manager owns them now and takes requests.
        const auto request = [&](Atom type, long a, long b, long c) {
            XEvent event {};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = type;
            event.xclient.format = 32;
            event.xclient.data.l[0] = a;
            event.xclient.data.l[1] = b;
            event.xclient.data.l[2] = c;
            event.xclient.data.l[3] = 2;
            XSendEvent(m_display, DefaultRootWindow(m_display), False,
                SubstructureRedirectMask | SubstructureNotifyMask, &event);
        };
        // The source indication, 2, is the second item of a desktop message but the fourth of a
        // state message, which is why it is passed here and also set in the lambda.
        request(desktop, static_cast<long>(all), 2, 0);
        // A state message can name at most two states, so the three take two messages; the leading
        // 1 adds them.
        request(state, 1, static_cast<long>(skipTaskbar), static_cast<long>(skipPager));
        request(state, 1, static_cast<long>(sticky), 0);
        trap.failed();
    }

    // A window the toolkit is still mapping is not yet the window manager's, which ignores requests about it (and
    // the toolkit asks for the state its flags say as it maps it): the request waits until the window is viewable.
    void setKeptAbove(Window window, bool above)
    {
        // The newest call for a window wins: if `true` is still waiting when `false` arrives, a
        // later retry of the old entry would undo the new request. This must come before the
        // immediate attempt, which may return early.
        std::erase_if(m_keptAbove, [window](const PendingKeptAbove& pending) { return pending.window == window; });
        if (requestKeptAbove(window, above)) {
            return;
        }
        const auto now = X11Connection::Clock::now();
        m_keptAbove.push_back({window, above, now + kKeptAboveWait});
        // One retry time serves all the pending windows, so adding a window also moves the next
        // attempt for the others to 20 ms from now.
        m_nextKeptAboveTry = now + kKeptAboveRetry;
    }

    // Sends the request when the window is viewable; false when it is not (yet).
    bool requestKeptAbove(Window window, bool above)
    {
        X11ErrorTrap trap(m_display);
        XWindowAttributes attributes;
        // True means there is nothing left to try, so both callers drop the window instead of
        // retrying until the limit.
        if (XGetWindowAttributes(m_display, window, &attributes) == 0 || trap.failed()) {
            return true; // gone: nothing to ask for
        }
        // A window that is mapped inside an unmapped parent is not viewable either, so it waits
        // too.
        if (attributes.map_state != IsViewable) {
            return false;
        }
        // Zeroed, so the unset third item names no second state.
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "_NET_WM_STATE", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = above ? 1 : 0; // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
        event.xclient.data.l[1] = static_cast<long>(XInternAtom(m_display, "_NET_WM_STATE_ABOVE", False));
        event.xclient.data.l[3] = 2;
        XSendEvent(
            m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        // Requests stay in Xlib's output buffer until something flushes it.
        XFlush(m_display);
        trap.failed();
        return true;
    }

    void mapAgain(Window window)
    {
        X11ErrorTrap trap(m_display);
        // The window manager sees the unmap and then the map request, on this one connection in this order.
        XUnmapWindow(m_display, window);
        XMapWindow(m_display, window);
        XFlush(m_display);
        trap.failed();
    }

private:
    // At most one entry exists per window, as setKeptAbove() removes the old one before adding
    // another.
    struct PendingKeptAbove {
        Window window = 0;
        bool above = false;
        X11Connection::Clock::time_point until;
    };
    static constexpr std::chrono::milliseconds kKeptAboveRetry {20};
    // A window not viewable by then is not being mapped: it gets its state at its own next mapping.
    static constexpr std::chrono::milliseconds kKeptAboveWait {2000};

    std::vector<PendingKeptAbove> m_keptAbove;
    X11Connection::Clock::time_point m_nextKeptAboveTry;
    Display* m_display = nullptr;
    Window m_root = 0;
    Atom m_activeWindow = 0;
    Atom m_pid = 0;
};

X11WindowFocus::X11WindowFocus(QByteArray displayName, QObject* parent)
    : QObject(parent)
    , m_worker(std::make_unique<X11WindowFocusWorker>())
    , m_connection(std::make_unique<X11Connection>(displayName, QStringLiteral("tovanel-focus")))
{
    // The worker is never started in this case and its display stays null, so each method that
    // posts to it must check isConnected() first.
    if (!m_connection->isOpen()) {
        log::Logger(QStringLiteral("workspace"))
            .error(QStringLiteral("no X display: focus cannot be handed back to other windows"));
        return;
    }
    m_connection->start(m_worker.get());
}

X11WindowFocus::~X11WindowFocus()
{
    // Must come before the members are destroyed, as posted tasks hold raw pointers to the worker
    // and to this object. It also runs after closeConnection() or a failed open, so stop() has to
    // cope with both.
    m_connection->stop();
}

bool X11WindowFocus::isConnected() const
{
    // The first test covers a display that could not be opened, the second a connection that broke
    // later.
    return m_connection->isOpen() && !m_connection->lost();
}

void X11WindowFocus::closeConnection()
{
    m_connection->stop();
}

void X11WindowFocus::readFocusedWindow(
    const RunningApplication& application, std::function<void(std::optional<FocusedWindow>)> done)
{
    if (!isConnected()) {
        // Queued rather than called directly, so that `done` never runs inside this call,
        // connected or not.
        QMetaObject::invokeMethod(
            this, [done] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    X11WindowFocusWorker* worker = m_worker.get();
    // Copied out because `application` is a reference that may be gone by the time the task runs.
    const qint64 processId = application.processId;
    const Window known = static_cast<Window>(application.window);
    // The thread stops before this object goes, so the answer always finds it.
    m_connection->post([this, worker, processId, known, done] {
        const std::optional<FocusedWindow> window = worker->focusedWindow(processId, known);
        // With this object as context, `done` runs on its thread, and Qt discards the call if the
        // object is destroyed first.
        QMetaObject::invokeMethod(
            this, [done, window] { done(window); }, Qt::QueuedConnection);
    });
}

void X11WindowFocus::activate(quint64 window, quint64 time, std::function<void(bool)> done)
{
    if (!isConnected()) {
        // `done` may be empty here, unlike in readFocusedWindow(), which calls it unchecked.
        if (done) {
            QMetaObject::invokeMethod(
                this, [done] { done(false); }, Qt::QueuedConnection);
        }
        return;
    }
    X11WindowFocusWorker* worker = m_worker.get();
    m_connection->post([this, worker, window, time, done] {
        const bool verified = worker->activate(static_cast<Window>(window), time);
        if (done) {
            QMetaObject::invokeMethod(
                this, [done, verified] { done(verified); }, Qt::QueuedConnection);
        }
    });
}

void X11WindowFocus::placeOnAllDesktops(quint64 window)
{
    if (!isConnected()) {
        return;
    }
    X11WindowFocusWorker* worker = m_worker.get();
    m_connection->post([worker, window] { worker->placeOnAllDesktops(static_cast<Window>(window)); });
}

void X11WindowFocus::setKeptAbove(quint64 window, bool above)
{
    if (!isConnected()) {
        return;
    }
    X11WindowFocusWorker* worker = m_worker.get();
    m_connection->post([worker, window, above] { worker->setKeptAbove(static_cast<Window>(window), above); });
}

void X11WindowFocus::mapAgain(quint64 window)
{
    if (!isConnected()) {
        return;
    }
    X11WindowFocusWorker* worker = m_worker.get();
    m_connection->post([worker, window] { worker->mapAgain(static_cast<Window>(window)); });
}

bool X11WindowFocus::hasTerminated(const RunningApplication& application) const
{
    // Zero and negative ids must not reach kill(), which takes them as process groups or as every
    // process.
    if (application.processId <= 0) {
        return false; // a process we cannot see (another host, or none told) is taken as running
    }
    // Signal 0 delivers nothing and only checks that the process exists. A process of another user
    // fails with EPERM, not ESRCH, and so still counts as running.
    return ::kill(static_cast<pid_t>(application.processId), 0) != 0 && errno == ESRCH;
}

} // namespace tovanel
