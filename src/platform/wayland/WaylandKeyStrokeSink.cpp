/*
 * Sends key strokes through the virtual keyboard while it is available, else through XTest, which
 * is refused when the last other application's window is a native toplevel.
 */
#include "platform/wayland/WaylandKeyStrokeSink.h"

#include "platform/wayland/ForeignToplevels.h"
#include "platform/wayland/VirtualKeyboard.h"
#include "platform/wayland/WaylandFrontmostApplication.h"

namespace tovanel {

WaylandKeyStrokeSink::WaylandKeyStrokeSink(
    KeyStrokeSink& xtest, VirtualKeyboard* virtualKeyboard, const WaylandFrontmostApplication& frontmost)
    : m_xtest(xtest)
    , m_virtualKeyboard(virtualKeyboard)
    , m_frontmost(frontmost)
{ }

bool WaylandKeyStrokeSink::reachesXWayland(quint64 window)
{
    return !ForeignToplevels::isToplevel(window);
}

bool WaylandKeyStrokeSink::virtualKeyboardUp() const
{
    return m_virtualKeyboard != nullptr && m_virtualKeyboard->available();
}

bool WaylandKeyStrokeSink::canPost() const
{
    if (virtualKeyboardUp()) {
        return true;
    }
    const std::optional<RunningApplication>& target = m_frontmost.lastOtherApplication();
    // With no target known yet, XTest's own answer decides.
    return m_xtest.canPost() && (!target || reachesXWayland(target->window));
}

bool WaylandKeyStrokeSink::post(const KeyStroke& stroke)
{
    if (virtualKeyboardUp()) {
        return m_virtualKeyboard->post(stroke);
    }
    // Checked anew for each stroke, because the target may have changed since the caller last
    // asked.
    return canPost() && m_xtest.post(stroke);
}

} // namespace tovanel
