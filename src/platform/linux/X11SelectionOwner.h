#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/PasteboardTargetTable.h"
#include "platform/linux/X11Connection.h"

#include <QHash>
#include <QList>

#include <X11/Xlib.h>
#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class X11Atoms;

// Serves our own contents of a selection on the connection's thread: answers TARGETS, TIMESTAMP, MULTIPLE and every
// target of the offered types, sending large data incrementally (INCR), until another client takes the selection.
class X11SelectionOwner {
public:
    X11SelectionOwner(
        Display* display, Window window, Atom selection, X11Atoms& atoms, qsizetype chunkBytes, int transferTimeoutMs);

    // Starts serving the item (acquired at `time`); replaces what was served before. Transfers already running
    // finish with the data they started with.
    void serve(const PasteboardItemData& item, Time time);
    // Stops answering requests (the selection went to another client).
    void stopServing();
    bool isServing() const { return m_serving; }
    // Runs after a request for the data of a served target (not the list of targets, not the time stamp) has been
    // answered with it.
    void setDataServedHandler(std::function<void()> handler) { m_dataServed = std::move(handler); }
    // The targets offered while serving, for TARGETS (without the meta targets).
    QList<Atom> offeredTargets() const;

    // SelectionRequest, SelectionClear and the PropertyNotify of requestor windows; true when the event was ours.
    bool handleEvent(const XEvent& event);
    std::optional<X11Connection::Clock::time_point> deadline() const;
    void handleDeadline(X11Connection::Clock::time_point now);

private:
    struct Served {
        Atom target;
        Atom propertyType;
        qsizetype representation;
        TargetEncoding encoding;
        // The bytes under this target once converted (a file manager's form of a long file list, the ICCCM text):
        // worked out at the first request only, however often the target is asked for.
        std::optional<QByteArray> converted;
    };
    struct Transfer {
        Window requestor;
        Atom property;
        Atom type;
        QByteArray data;
        qsizetype offset = 0;
        bool finished = false; // the zero-length end marker has been written
        X11Connection::Clock::time_point deadline;
    };

    void answerRequest(const XSelectionRequestEvent& request);
    // Writes one target into the requestor's property; false when the target is not served.
    bool convert(Atom target, Window requestor, Atom property, bool allowIncremental);
    void answerMultiple(Window requestor, Atom property);
    void continueTransfer(const XPropertyEvent& event);
    void watchRequestor(Window requestor, bool watch);
    // The bytes a served target gives.
    QByteArray targetBytes(Served& served);

    Display* m_display;
    Window m_window;
    Atom m_selection;
    X11Atoms& m_atoms;
    qsizetype m_chunkBytes;
    std::chrono::milliseconds m_transferTimeout;
    Atom m_targets, m_timestamp, m_multiple, m_incr, m_atomPair, m_atomType, m_integer, m_text, m_utf8;

    bool m_serving = false;
    Time m_time = CurrentTime;
    PasteboardItemData m_item;
    QList<Served> m_served;
    QList<Transfer> m_transfers;
    std::function<void()> m_dataServed;
};

} // namespace tovanel
