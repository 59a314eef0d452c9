#pragma once

#include <X11/Xlib.h>

namespace tovanel {

// Catches the X protocol errors of the requests made while it lives, on the calling thread's display.
//
// Xlib's default error handler ends the process; a window that closes between two requests (the active window, a
// requestor of our selection) must not take the application down. One process-wide handler is installed on first
// use: an error on a thread with a trap is recorded there, any other error is logged and ignored. Every Xlib user in
// the application goes through this type instead of calling XSetErrorHandler.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits for the server to process every request made so far (XSync), then reports whether one failed.
    bool failed();
    // The error code of the first failure (BadWindow, BadAccess, ...), 0 when none; valid after failed().
    unsigned char errorCode() const { return m_errorCode; }

    // Installs the process-wide handler (idempotent). Called by the constructor; call it before opening a display
    // whose errors are not trapped.
    static void installHandler();

private:
    friend int handleXError(Display*, XErrorEvent*);

    Display* m_display;
    X11ErrorTrap* m_outer;
    unsigned char m_errorCode = 0;
};

} // namespace tovanel
