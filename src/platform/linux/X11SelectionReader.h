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
// transfer stalls, within the time limit fails as unreadable. An answer is bounded: an incremental transfer is given
// up once it passes the size its owner announced (with a little slack, since the announcement is only a lower bound)
// or the reader's byte limit, whichever is smaller, and a single property past the limit is not read at all; either
// ends as too large, and the owner is left waiting.
class X11SelectionReader {
public:
    struct Outcome {
        enum class Kind { Ready, NoData, Unreadable, TooLarge };
        Kind kind = Kind::Unreadable;
        // The property's items: bytes for format 8, 2-byte items for format 16, 4-byte items for format 32.
        QByteArray data;
        Atom type = None;
        int format = 8;
        // Why it was unreadable or too large, for the log.
        QString reason;

        // The items of a format-32 answer (atoms, windows, cardinals).
        QList<unsigned long> items32() const;
    };
    using Done = std::function<void(const Outcome&)>;

    // The window receives the data; its events must include PropertyChangeMask. No answer may exceed maxBytes.
    X11SelectionReader(
        Display* display, Window window, Atom selection, X11Atoms& atoms, int responseTimeoutMs, qint64 maxBytes);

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

    // Reads and deletes a whole property of a window; absent when the property does not exist. A property of more
    // than maxBytes is deleted unread and comes back as TooLarge.
    static std::optional<Outcome> takeProperty(
        Display* display, Window window, Atom property, bool remove, qint64 maxBytes = kUnboundedBytes);

    // The most bytes an incremental transfer may bring: the size its owner announced with a sixteenth of it (at least
    // 64 KiB) of slack, never more than maxBytes; maxBytes when nothing was announced.
    static qint64 incrementalLimit(qint64 announced, qint64 maxBytes);
    static constexpr qint64 kUnboundedBytes = qint64(0x1fffffff) * 4;

private:
    struct Request {
        Atom target = None;
        Atom property = None;
        Done done;
        bool incremental = false;
        QByteArray buffer;
        // The most bytes the transfer may bring.
        qint64 limit = 0;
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
    qint64 m_maxBytes;
    Atom m_incr;
    unsigned m_nextProperty = 0;
    std::optional<Request> m_request;
};

} // namespace tovanel
