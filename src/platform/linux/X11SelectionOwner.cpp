/*
 * Answers other clients' requests for a selection this window owns. serve() turns the offered item
 * into a table of targets, and handleEvent() routes each request through answerRequest() to
 * convert(), which writes the bytes into the requestor's property. Data above the chunk size
 * becomes a Transfer, which moves on one step whenever the requestor deletes the property and is
 * dropped when its deadline passes. Transfers hold their own data and outlive both stopServing()
 * and a new serve().
 */
#include "platform/linux/X11SelectionOwner.h"

#include "platform/Log.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/X11Atoms.h"
#include "platform/linux/X11ErrorTrap.h"
#include "platform/linux/X11SelectionReader.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <vector>

namespace tovanel {

X11SelectionOwner::X11SelectionOwner(
    Display* display, Window window, Atom selection, X11Atoms& atoms, qsizetype chunkBytes, int transferTimeoutMs)
    : m_display(display)
    , m_window(window)
    , m_selection(selection)
    , m_atoms(atoms)
    , m_chunkBytes(chunkBytes)
    , m_transferTimeout(transferTimeoutMs)
    , m_targets(atoms.atom(QStringLiteral("TARGETS")))
    , m_timestamp(atoms.atom(QStringLiteral("TIMESTAMP")))
    , m_multiple(atoms.atom(QStringLiteral("MULTIPLE")))
    , m_incr(atoms.atom(QStringLiteral("INCR")))
    , m_atomPair(atoms.atom(QStringLiteral("ATOM_PAIR")))
    , m_atomType(XA_ATOM)
    , m_integer(XA_INTEGER)
    , m_text(atoms.atom(QStringLiteral("TEXT")))
    , m_utf8(atoms.atom(QStringLiteral("UTF8_STRING")))
{ }

// The table entries hold indexes into m_item, so the item and the table must be replaced together.
void X11SelectionOwner::serve(const PasteboardItemData& item, Time time)
{
    m_item = item;
    m_time = time;
    m_serving = true;
    m_served.clear();
    const Atom string = XA_STRING;
    for (qsizetype index = 0; index < item.size(); ++index) {
        const QString& type = item.at(index).type;
        QList<TargetForm> forms = target_table::targetsForType(type);
        if (type == pasteboard_type::kString) {
            forms.append(TargetForm {QStringLiteral("TEXT"), TargetEncoding::Bytes});
        }
        for (const TargetForm& form : forms) {
            const Atom target = m_atoms.atom(form.target);
            // The first type to claim a target keeps it, so the order of the item's types decides
            // which data is sent. The three meta targets are kept out because they have answers of
            // their own.
            const bool taken = std::any_of(
                m_served.cbegin(), m_served.cend(), [target](const Served& served) { return served.target == target; });
            if (taken || target == m_targets || target == m_timestamp || target == m_multiple) {
                continue;
            }
            // The property's type normally equals the target. TEXT is the exception: it lets the
            // owner choose the encoding, so the reply must name the real one, UTF8_STRING.
            Atom propertyType = target;
            if (target == m_text || target == m_utf8) {
                propertyType = m_utf8;
            } else if (target == string) {
                propertyType = string;
            }
            m_served.append(Served {target, propertyType, index, form.encoding, std::nullopt});
        }
    }
}

// m_transfers is left alone, so a requestor halfway through a large transfer still receives the
// rest.
void X11SelectionOwner::stopServing()
{
    m_serving = false;
    m_item.clear();
    m_served.clear();
}

QList<Atom> X11SelectionOwner::offeredTargets() const
{
    QList<Atom> targets;
    for (const Served& served : m_served) {
        targets.append(served.target);
    }
    return targets;
}

bool X11SelectionOwner::handleEvent(const XEvent& event)
{
    switch (event.type) {
    case SelectionRequest:
        if (event.xselectionrequest.owner != m_window || event.xselectionrequest.selection != m_selection) {
            return false;
        }
        answerRequest(event.xselectionrequest);
        return true;
    case SelectionClear:
        if (event.xselectionclear.window != m_window || event.xselectionclear.selection != m_selection) {
            return false;
        }
        stopServing();
        return true;
    case PropertyNotify:
        // Property changes on our own window have nothing to do with serving, so they are reported
        // as not handled. Those on any other window count as ours, even if no transfer matches.
        if (event.xproperty.window == m_window) {
            return false;
        }
        continueTransfer(event.xproperty);
        return true;
    default:
        return false;
    }
}

void X11SelectionOwner::answerRequest(const XSelectionRequestEvent& request)
{
    XSelectionEvent reply {};
    reply.type = SelectionNotify;
    reply.display = m_display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // None tells the requestor that it was refused. The reply is sent either way, so a refused
    // client need not wait for its own timeout.
    reply.property = None;

    // Obsolete requestors name no property: the answer goes to the property named like the target.
    const Atom property = request.property != None ? request.property : request.target;
    // A request stamped before we took the selection was meant for the previous owner: with m_time
    // 5000, a request at 4000 is refused and one at 5000 is answered. CurrentTime carries no real
    // time and is accepted.
    const bool current = m_serving && (request.time == CurrentTime || request.time >= m_time);
    // The requestor's window can vanish at any moment, and Xlib's default handler for the
    // resulting error ends the process.
    X11ErrorTrap trap(m_display);
    if (current) {
        if (request.target == m_multiple) {
            // MULTIPLE has no fallback to the target's name, because the property is where the
            // requestor put its list of pairs.
            if (request.property != None) {
                answerMultiple(request.requestor, request.property);
                reply.property = request.property;
            }
        } else if (convert(request.target, request.requestor, property, true)) {
            reply.property = property;
        }
    }
    XEvent event {};
    event.xselection = reply;
    XSendEvent(m_display, request.requestor, False, NoEventMask, &event);
    if (trap.failed()) {
        // This also removes a transfer that convert() may have added just above, which would
        // otherwise wait for its deadline. The data-served handler is not run for a failed answer.
        m_transfers.removeIf([&](const Transfer& transfer) { return transfer.requestor == request.requestor; });
        return;
    }
    const bool data = request.target != m_targets && request.target != m_timestamp;
    if (data && reply.property != None && m_dataServed) {
        m_dataServed();
    }
}

bool X11SelectionOwner::convert(Atom target, Window requestor, Atom property, bool allowIncremental)
{
    if (target == m_targets) {
        // Xlib takes format 32 data as an array of long, even where long has 64 bits, so a 32-bit
        // element type would be misread.
        std::vector<unsigned long> atoms {m_targets, m_timestamp, m_multiple};
        for (const Served& served : m_served) {
            atoms.push_back(served.target);
        }
        XChangeProperty(m_display, requestor, property, m_atomType, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
        return true;
    }
    if (target == m_timestamp) {
        const unsigned long time = m_time;
        XChangeProperty(m_display, requestor, property, m_integer, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(&time), 1);
        return true;
    }
    const auto served = std::find_if(
        m_served.begin(), m_served.end(), [target](const Served& entry) { return entry.target == target; });
    if (served == m_served.end()) {
        return false;
    }
    const QByteArray bytes = targetBytes(*served);
    // Data of exactly the chunk size still goes in one write.
    if (bytes.size() <= m_chunkBytes) {
        XChangeProperty(m_display, requestor, property, served->propertyType, 8, PropModeReplace,
            reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size()));
        return true;
    }
    if (!allowIncremental) {
        return false;
    }
    // Large data goes in chunks: announce the size under INCR; each deletion of the property by the requestor asks
    // for the next chunk, and a zero-length chunk ends the transfer.
    m_transfers.removeIf(
        [&](const Transfer& transfer) { return transfer.requestor == requestor && transfer.property == property; });
    // Events must be selected before the INCR property is written. Otherwise the requestor could
    // delete it unnoticed, and the transfer would stall until its deadline.
    watchRequestor(requestor, true);
    const unsigned long size = static_cast<unsigned long>(bytes.size());
    XChangeProperty(
        m_display, requestor, property, m_incr, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&size), 1);
    // The offset starts at 0 because only the size has been announced; the first data goes out
    // when the requestor deletes that announcement.
    m_transfers.append(Transfer {
        requestor, property, served->propertyType, bytes, 0, false, X11Connection::Clock::now() + m_transferTimeout});
    return true;
}

QByteArray X11SelectionOwner::targetBytes(Served& served)
{
    const QByteArray& data = m_item.at(served.representation).data;
    if (served.encoding == TargetEncoding::Bytes) {
        return data;
    }
    // The result is kept in the table entry, so it lasts until the next serve() or stopServing().
    // The reference parameter matters: a copy would lose it.
    if (!served.converted) {
        served.converted = target_table::toTargetBytes(served.encoding, data);
    }
    return *served.converted;
}

void X11SelectionOwner::answerMultiple(Window requestor, Atom property)
{
    std::optional<X11SelectionReader::Outcome> pairs
        = X11SelectionReader::takeProperty(m_display, requestor, property, false);
    if (!pairs || pairs->format != 32) {
        return;
    }
    QList<unsigned long> items = pairs->items32();
    // The list alternates target and property. An odd item at the end is left as it is: of five
    // items, only those at 0 to 3 form pairs.
    for (qsizetype index = 0; index + 1 < items.size(); index += 2) {
        const Atom target = items.at(index);
        const Atom targetProperty = items.at(index + 1);
        // Incremental answers inside MULTIPLE would share one requestor window's events; refuse large data there.
        if (target == m_multiple || targetProperty == None || !convert(target, requestor, targetProperty, false)) {
            // None in the property's place tells the requestor which of its targets failed, while
            // the other pairs stand.
            items[index + 1] = None;
        }
    }
    std::vector<unsigned long> written(items.cbegin(), items.cend());
    XChangeProperty(m_display, requestor, property, m_atomPair, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(written.data()), static_cast<int>(written.size()));
}

void X11SelectionOwner::continueTransfer(const XPropertyEvent& event)
{
    // Our own chunk writes raise PropertyNotify too, as new values; acting on them would overwrite
    // a chunk before it was read.
    if (event.state != PropertyDelete) {
        return;
    }
    const auto transfer = std::find_if(m_transfers.begin(), m_transfers.end(), [&](const Transfer& candidate) {
        return candidate.requestor == event.window && candidate.property == event.atom;
    });
    if (transfer == m_transfers.end()) {
        return;
    }
    X11ErrorTrap trap(m_display);
    // This deletion confirms the empty end marker, so nothing is left to send. The window is
    // copied out before erase() invalidates the iterator, and the erase comes first because
    // watchRequestor() looks for remaining transfers.
    if (transfer->finished) {
        const Window requestor = transfer->requestor;
        m_transfers.erase(transfer);
        watchRequestor(requestor, false);
        return;
    }
    // With chunks of 262144 bytes, 600000 bytes go out as 262144, 262144 and 75712. The fourth
    // deletion finds nothing left, so the length is 0 and that empty write is the end marker.
    const qsizetype length = std::min(m_chunkBytes, transfer->data.size() - transfer->offset);
    XChangeProperty(m_display, transfer->requestor, transfer->property, transfer->type, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(transfer->data.constData() + transfer->offset),
        static_cast<int>(length));
    transfer->offset += length;
    transfer->finished = length == 0;
    // Each step gets the full timeout again, so a slow but steady requestor is not cut off however
    // large the data is.
    transfer->deadline = X11Connection::Clock::now() + m_transferTimeout;
    if (trap.failed()) {
        const Window requestor = transfer->requestor;
        m_transfers.erase(transfer);
        watchRequestor(requestor, false);
    }
}

void X11SelectionOwner::watchRequestor(Window requestor, bool watch)
{
    if (!watch) {
        // One window can receive several transfers through different properties, and its events
        // must keep coming until the last of them is gone.
        const bool stillUsed = std::any_of(m_transfers.cbegin(), m_transfers.cend(),
            [requestor](const Transfer& transfer) { return transfer.requestor == requestor; });
        if (stillUsed) {
            return;
        }
    }
    X11ErrorTrap trap(m_display);
    XSelectInput(m_display, requestor, watch ? PropertyChangeMask : NoEventMask);
}

// Gives nothing when no transfer is running, so serving then needs no wake-up.
std::optional<X11Connection::Clock::time_point> X11SelectionOwner::deadline() const
{
    std::optional<X11Connection::Clock::time_point> earliest;
    for (const Transfer& transfer : m_transfers) {
        if (!earliest || transfer.deadline < *earliest) {
            earliest = transfer.deadline;
        }
    }
    return earliest;
}

void X11SelectionOwner::handleDeadline(X11Connection::Clock::time_point now)
{
    QList<Window> dropped;
    m_transfers.removeIf([&](const Transfer& transfer) {
        // A deadline equal to now counts as passed.
        if (transfer.deadline > now) {
            return false;
        }
        dropped.append(transfer.requestor);
        return true;
    });
    // Done after the removal is complete, because watchRequestor() searches m_transfers and keeps
    // the events of a window that still has a live transfer.
    for (const Window requestor : dropped) {
        log::Logger(QStringLiteral("pasteboard"))
            .notice(QStringLiteral("clipboard transfer to window 0x%1 stalled; dropped").arg(requestor, 0, 16));
        watchRequestor(requestor, false);
    }
}

} // namespace tovanel
