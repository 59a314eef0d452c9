/*
 * Answers two yes-or-no questions about the X session by looking up who owns a screen-numbered
 * selection. The entry points differ only in the name prefix; the shared helper does the blocking
 * X calls on a pool thread and posts the answer to the main thread.
 */
#include "platform/linux/X11SelectionProbe.h"

#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

#include <X11/Xlib.h>
#include <string>

namespace tovanel {

namespace {

void probeScreenSelection(std::string prefix, std::function<void(bool)> done)
{
    ConcurrentPool::shared().post(Priority::UserInitiated, [prefix = std::move(prefix), done = std::move(done)] {
        bool owned = false;
        if (Display* display = XOpenDisplay(nullptr)) {
            // With default screen 0, "_NET_WM_CM_S" becomes "_NET_WM_CM_S0".
            const std::string name = prefix + std::to_string(DefaultScreen(display));
            const Atom selection = XInternAtom(display, name.c_str(), False);
            owned = XGetSelectionOwner(display, selection) != None;
            XCloseDisplay(display);
        }
        postToMain([done, owned] { done(owned); });
    });
}

} // namespace

void probeCompositingManager(std::function<void(bool)> done)
{
    probeScreenSelection("_NET_WM_CM_S", std::move(done));
}

void probeSystemTrayManager(std::function<void(bool)> done)
{
    probeScreenSelection("_NET_SYSTEM_TRAY_S", std::move(done));
}

} // namespace tovanel
