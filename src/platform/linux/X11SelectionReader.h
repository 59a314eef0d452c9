#pragma once

#include "platform/linux/X11Connection.h"

#include <QByteArray>
#include <QString>

#include <X11/Xlib.h>
#include <functional>
#include <optional>
#include <vector>

namespace tovanel {

class X11Atoms;

// Reads targets of a selection on the connection's thread: XConvertSelection, then the property the owner fills,
// including the incremental (INCR) transfer of large data. Several requests may run at once, each answered in a
// property of its own: an owner answers them in turn, so asking for all at once costs one wait for the owner rather
// than one per target, which is what lets a copy be read in full before the next copy replaces it. A request that
// gets no answer, or whose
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

    // Requests that may run at once.
    static constexpr int kMaxRequests = 48;

    bool busy() const { return !m_requests.empty(); }
    int running() const { return static_cast<int>(m_requests.size()); }
    // Starts reading a target and returns the request's number; `done` runs on this thread when it ends (never from
    // inside read()). `time` is the time the owner to be read took the selection (CurrentTime when unknown): an owner
    // that took it later refuses the request rather than answer with a later copy's data. Call while fewer than
    // kMaxRequests run.
    quint64 read(Atom target, Done done, Time time = CurrentTime);
    // Forgets a running request (or all of them) without calling its `done`; a late answer is ignored.
    void abandon(quint64 request);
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
        quint64 number = 0;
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

    Request* requestWithProperty(Atom property);
    Atom freeProperty();
    void finish(quint64 number, Outcome outcome);
    void refreshDeadline(Request& request);

    Display* m_display;
    Window m_window;
    Atom m_selection;
    X11Atoms& m_atoms;
    std::chrono::milliseconds m_timeout;
    qint64 m_maxBytes;
    Atom m_incr;
    unsigned m_nextProperty = 0;
    quint64 m_nextNumber = 1;
    std::vector<Request> m_requests;
};

} // namespace tovanel
