#pragma once

#include "platform/linux/X11Connection.h"

#include <QByteArray>
#include <QString>

#include <X11/Xlib.h>
#include <functional>
#include <optional>

namespace tovanel {

class X11Atoms;

// Reads one target of a selection at a time on the connection's thread: XConvertSelection, then the property the
// owner fills, including the incremental (INCR) transfer of large data. A request that gets no answer, or whose
// transfer stalls, within the time limit fails as unreadable.
class X11SelectionReader {
public:
    struct Outcome {
        enum class Kind { Ready, NoData, Unreadable };
        Kind kind = Kind::Unreadable;
        // The property's items: bytes for format 8, 2-byte items for format 16, 4-byte items for format 32.
        QByteArray data;
        Atom type = None;
        int format = 8;
        // Why it was unreadable, for the log.
        QString reason;

        // The items of a format-32 answer (atoms, windows, cardinals).
        QList<unsigned long> items32() const;
    };
    using Done = std::function<void(const Outcome&)>;

    // The window receives the data; its events must include PropertyChangeMask.
    X11SelectionReader(Display* display, Window window, Atom selection, X11Atoms& atoms, int responseTimeoutMs);

    bool busy() const { return m_request.has_value(); }
    // Starts reading a target; `done` runs on this thread when it ends (never from inside read()). Only one request
    // runs at a time: call while not busy.
    void read(Atom target, Done done);
    // Forgets the running request without calling its `done`; a late answer is ignored.
    void abandon();

    // SelectionNotify and PropertyNotify of the receiving window; true when the event was ours.
    bool handleEvent(const XEvent& event);
    std::optional<X11Connection::Clock::time_point> deadline() const;
    void handleDeadline(X11Connection::Clock::time_point now);

    // Reads and deletes a whole property of a window; absent when the property does not exist.
    static std::optional<Outcome> takeProperty(Display* display, Window window, Atom property, bool remove);

private:
    struct Request {
        Atom target = None;
        Atom property = None;
        Done done;
        bool incremental = false;
        QByteArray buffer;
        Atom type = None;
        int format = 8;
        X11Connection::Clock::time_point deadline;
    };

    void finish(Outcome outcome);
    void refreshDeadline();

    Display* m_display;
    Window m_window;
    Atom m_selection;
    X11Atoms& m_atoms;
    std::chrono::milliseconds m_timeout;
    Atom m_incr;
    unsigned m_nextProperty = 0;
    std::optional<Request> m_request;
};

} // namespace tovanel
