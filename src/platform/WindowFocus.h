#pragma once

#include "platform/FrontmostApplication.h"

#include <functional>
#include <optional>

namespace tovanel {

// A window of another application that focus can be handed back to. `stampResult` 0 means the window answered its
// read and may be raised; anything else means it is known but must not be touched.
struct FocusedWindow {
    quint64 window = 0;
    int stampResult = 0;
    bool operator==(const FocusedWindow&) const = default;
};

// Reading and activating other applications' windows. The desktop is asked off the GUI thread; every `done` runs on
// the GUI thread, later, never inside the call.
class WindowFocus {
public:
    virtual ~WindowFocus() = default;

    // The application's focused window, read afresh (nothing when it has none or it is gone).
    virtual void readFocusedWindow(
        const RunningApplication& application, std::function<void(std::optional<FocusedWindow>)> done)
        = 0;
    // Asks the window manager to activate and raise the window, with the time stamp of the user's action (0 for
    // none); `done` hears whether both requests were accepted for a window that still exists.
    virtual void activate(quint64 window, quint64 time, std::function<void(bool verified)> done) = 0;
    // Our own floating window shows on every desktop (workspace) and in no taskbar or pager. Before it is mapped
    // the properties are set on it; afterwards the window manager is asked.
    virtual void placeOnAllDesktops(quint64 window) = 0;
    // Asks the window manager to keep our own mapped window above others, or to let it go to the normal layer,
    // without unmapping it (changing Qt's stays-on-top flag would). Nothing where the desktop cannot be asked.
    virtual void setKeptAbove(quint64 window, bool above)
    {
        Q_UNUSED(window);
        Q_UNUSED(above);
    }
    // The application has ended. Answered without asking the desktop, so the GUI thread may call it.
    virtual bool hasTerminated(const RunningApplication& application) const = 0;
    // Whether our own window has the keyboard by the desktop's word, where the toolkit's own may be wrong; absent
    // where the toolkit's focus is the desktop's (X11). Answered from what the desktop last told, on the GUI thread;
    // a change of it is a change of the application in front (FrontmostApplication::frontmostChanged).
    virtual std::optional<bool> ownWindowHasKeyboard(quint64 window) const
    {
        Q_UNUSED(window);
        return std::nullopt;
    }
    // Unmaps our own mapped window and maps it again, without the toolkit hiding it: a compositor that refuses to
    // activate a mapped window gives one that maps the keyboard. Nothing where the desktop cannot be asked.
    virtual void mapAgain(quint64 window) { Q_UNUSED(window); }
};

} // namespace tovanel
