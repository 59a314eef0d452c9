#pragma once

#include <QByteArray>

#include <optional>

// Xlib's macros collide with Qt's names: callers that include Qt need not see them.
typedef struct _XDisplay Display;

namespace tovanel {

// Opens connections to the X server, now or ahead of time.
//
// Each X component of the application (clipboard, selection, hot keys, focus, …) has a connection of its own, and
// opening one is a round trip with the server and its authorisation. Opened one after another as the components are
// built, they add up on the GUI thread during the launch; opened ahead, all at once on threads of their own as soon
// as the launch owns its history, each component takes a ready connection when it is built. The connections are
// interchangeable: a fresh connection holds no state until its component uses it.
class X11DisplayOpener {
public:
    struct Opened {
        Display* display = nullptr;
        int error = 0; // errno of the last attempt when no display was opened
    };

    // Opens the display (the DISPLAY variable when the name is empty), trying a few times: a busy server can turn a
    // connection away for a moment (a full listen queue). Blocks; any thread.
    static Opened open(const QByteArray& displayName);

    // Starts opening `count` connections to the display, each on a thread of its own; nothing waits for them.
    static void openAhead(const QByteArray& displayName, int count);
    // A connection opened ahead for the display, waited for if it is still being opened (a failed opening is handed
    // over as such, for its taker to report); nothing when none is left for that display.
    static std::optional<Opened> takeOpenedAhead(const QByteArray& displayName);
    // Closes the connections opened ahead that nobody took; waits for those still being opened.
    static void closeUntaken();
};

} // namespace tovanel
