/*
 * Sorts each focus request by its window number. A number that ForeignToplevels knows as a
 * toplevel's is handled by work posted to the Wayland connection, and the answer returns through
 * postToMain, so the callback runs later on the main thread. Other windows, and calls that have no
 * toplevel form, go to the X11 object unchanged.
 */
#include "platform/wayland/WaylandWindowFocus.h"

#include "platform/MainThread.h"
#include "platform/wayland/ForeignToplevels.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandFrontmostApplication.h"

namespace tovanel {

namespace {

// How long an activated toplevel has to say so.
constexpr int kActivationWaitMs = 1000;

} // namespace

WaylandWindowFocus::WaylandWindowFocus(WindowFocus& xwayland, WaylandFrontmostApplication& frontmost)
    : m_xwayland(xwayland)
    , m_frontmost(frontmost)
{ }

void WaylandWindowFocus::readFocusedWindow(
    const RunningApplication& application, std::function<void(std::optional<FocusedWindow>)> done)
{
    if (!ForeignToplevels::isToplevel(application.window)) {
        m_xwayland.readFocusedWindow(application, std::move(done));
        return;
    }
    ForeignToplevels* toplevels = m_frontmost.toplevels();
    if (toplevels == nullptr) {
        // Posted rather than called in place, so that `done` runs after this method returned here
        // too, as it does for a toplevel that is looked up.
        postToMain([done] { done(std::nullopt); });
        return;
    }
    const quint64 window = application.window;
    // The work holds the bare pointer and runs after this method returned: the toplevels must
    // outlive what is posted to the connection.
    m_frontmost.connection().post([toplevels, window, done] {
        const bool exists = toplevels->exists(window);
        postToMain([done, window, exists] { done(exists ? std::optional(FocusedWindow {window, 0}) : std::nullopt); });
    });
}

void WaylandWindowFocus::activate(quint64 window, quint64 time, std::function<void(bool verified)> done)
{
    if (!ForeignToplevels::isToplevel(window)) {
        m_xwayland.activate(window, time, std::move(done));
        return;
    }
    ForeignToplevels* toplevels = m_frontmost.toplevels();
    if (toplevels == nullptr) {
        // An empty `done` is allowed in this method, while readFocusedWindow calls its own
        // untested.
        if (done) {
            postToMain([done] { done(false); });
        }
        return;
    }
    // `time` serves the X11 road only; a toplevel gets the fixed wait of 1000 ms instead.
    m_frontmost.connection().post([toplevels, window, done] {
        toplevels->activate(window, kActivationWaitMs, [done](bool verified) {
            if (done) {
                postToMain([done, verified] { done(verified); });
            }
        });
    });
}

void WaylandWindowFocus::placeOnAllDesktops(quint64 window)
{
    m_xwayland.placeOnAllDesktops(window);
}

void WaylandWindowFocus::setKeptAbove(quint64 window, bool above)
{
    m_xwayland.setKeptAbove(window, above);
}

std::optional<bool> WaylandWindowFocus::ownWindowHasKeyboard(quint64 window) const
{
    // Does not answer nullopt: with no frontmost application known, the answer is false.
    const std::optional<RunningApplication> front = m_frontmost.frontmost();
    return front && front->window == window;
}

void WaylandWindowFocus::mapAgain(quint64 window)
{
    m_xwayland.mapAgain(window);
}

bool WaylandWindowFocus::hasTerminated(const RunningApplication& application) const
{
    // A native application tells no process: taken as running, as on X11 for a process we cannot see.
    return m_xwayland.hasTerminated(application);
}

} // namespace tovanel
