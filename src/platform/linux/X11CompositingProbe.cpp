/*
 * Makes the blocking connection and round trips to the X server on a pool thread, then carries the
 * single boolean back through postToMain.
 */
#include "platform/linux/X11CompositingProbe.h"

#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

#include <X11/Xlib.h>
#include <string>

namespace tovanel {

void probeCompositingManager(std::function<void(bool)> done)
{
    ConcurrentPool::shared().post(Priority::UserInitiated, [done = std::move(done)] {
        bool owned = false;
        if (Display* display = XOpenDisplay(nullptr)) {
            // Default screen 0 gives _NET_WM_CM_S0. A name no one has used yet is interned here
            // and simply has no owner.
            const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
            const Atom selection = XInternAtom(display, name.c_str(), False);
            owned = XGetSelectionOwner(display, selection) != None;
            XCloseDisplay(display);
        }
        postToMain([done, owned] { done(owned); });
    });
}

} // namespace tovanel
