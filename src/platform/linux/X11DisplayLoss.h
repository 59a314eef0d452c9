#pragma once

#include <atomic>
#include <functional>

// Xlib's macros collide with Qt's names: callers that include Qt need not see them.
typedef struct _XDisplay Display;

namespace tovanel {

// The X server going away (the display closed, the session ended) while the process runs.
//
// Xlib's answer to a broken connection is to end the process from whichever thread met it, and each of our X
// connections has a thread of its own: several threads would run exit() at once, each destroying the same globals.
// A watched display reports the loss here instead and its next calls return at once; the first report logs one line
// and runs the handler, which decides how the process ends (the application saves its history and leaves).
class X11DisplayLoss {
public:
    // Makes a broken connection of the display a report instead of the end of the process: `lost` (optional) is set,
    // the loss is noted, and Xlib returns to the caller. Call right after opening the display.
    static void watch(Display* display, std::atomic<bool>* lost = nullptr);

    // Every display's I/O error is reported, also on a display not watched yet (the toolkit's, as it starts): its
    // handler then decides. Call before any display is opened.
    static void reportEveryDisplay();

    // The first call logs the loss; every call runs the handler on the calling thread, for every thread that meets the
    // loss must be kept out of its Xlib call. Any thread.
    static void note();
    static bool happened();

    // Whether the X server has closed a connection this process holds to it (a local display's socket at its end):
    // the display is gone, though no Xlib call may have met it yet. Only system calls that a signal handler may make.
    static bool serverClosedAConnection();

    // Run by each note(), on the thread that met the loss: it should only hand work to another thread, or end the
    // process there.
    static void setHandler(std::function<void()> handler);
};

} // namespace tovanel
