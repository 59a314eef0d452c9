#pragma once

#include <QString>

#include <functional>

namespace tovanel {

// How the process ends when the X server goes away (the display closed, the session ended).
//
// Qt's xcb platform ends the process with exit(1) from inside the event loop as soon as its own connection breaks:
// the history would not be written, and exit() would destroy the globals while the stores' threads still use them.
// Qt warns just before it does so; that warning, or the loss met on one of our own X connections (X11DisplayLoss),
// whichever comes first, leads to one finish on the main thread: the history is saved, then each X11 thread is
// stopped and its connection closed, in that order, a line on stderr and in the journal says why whatever the
// diagnostics, and the process ends with status 1 without running any destructor. Nothing that holds a dead connection
// is freed at all, so nothing is freed twice.
class DisplayLossExit {
public:
    static constexpr int kExitStatus = 1;

    struct Steps {
        // Writes what the application holds (the controller's shutdown; a second call does nothing).
        std::function<void()> save;
        // Stops the threads of our X11 connections and closes the connections.
        std::function<void()> closeConnections;
        // What went away, for the line that tells the user why Tovanel ended ("the X display is gone").
        QString lost;
    };

    // Until the instance below exists, a start without its display ends at once with `sentence` on stderr and
    // status 1: a display that cannot be reached (the toolkit would abort, "Reinstalling the application may fix this
    // problem", and leave a core), or one that goes in the first moments (the toolkit's and Xlib's exit() would run
    // the destructors under the threads already started, and crash). Nothing is captured yet that a save would keep.
    // The toolkit itself crashes when the display goes as it connects (it reads a reply it never got): a crash of the
    // start while the server has closed a connection to it is the same end. Call first thing, before the QApplication.
    static void endStartsWithoutDisplay(QString sentence);
    // The toolkit's own Xlib display reports its loss here too (as our connections do), and a crash is a crash again:
    // right after the QApplication.
    static void watchToolkitDisplay();

    // Installs the hooks. One per process, made on the main thread once the QApplication exists.
    explicit DisplayLossExit(Steps steps);
    ~DisplayLossExit();
    DisplayLossExit(const DisplayLossExit&) = delete;
    DisplayLossExit& operator=(const DisplayLossExit&) = delete;

    // The display is gone: a loss was noted, or the toolkit's own connection has broken and the loss is noted now
    // (Xlib crashes in a request on such a connection before it reports the loss). Main thread only.
    static bool displayGone();

    // Whether one of Qt's warnings is the one it writes right before it ends the process for a broken connection.
    static bool isConnectionBrokenWarning(const QString& message);

    // Saves, closes the connections and ends the process. Main thread only.
    [[noreturn]] void finish();

private:
    Steps m_steps;
};

} // namespace tovanel
