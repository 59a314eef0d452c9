#include "platform/linux/X11SelectionReader.h"

#include "platform/linux/X11Atoms.h"
#include "platform/linux/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tovanel {

namespace {
// Properties the answers are written to, used in turn so that a late answer to an abandoned request never lands in
// the property of the running one.
constexpr unsigned kPropertyCount = 8;
} // namespace

QList<unsigned long> X11SelectionReader::Outcome::items32() const
{
    QList<unsigned long> items;
    if (format != 32) {
        return items;
    }
    for (qsizetype offset = 0; offset + 4 <= data.size(); offset += 4) {
        uint32_t value = 0;
        std::memcpy(&value, data.constData() + offset, 4);
        items.append(value);
    }
    return items;
}

X11SelectionReader::X11SelectionReader(
    Display* display, Window window, Atom selection, X11Atoms& atoms, int responseTimeoutMs, qint64 maxBytes)
    : m_display(display)
    , m_window(window)
    , m_selection(selection)
    , m_atoms(atoms)
    , m_timeout(responseTimeoutMs)
    , m_maxBytes(maxBytes)
    , m_incr(atoms.atom(QStringLiteral("INCR")))
{ }

qint64 X11SelectionReader::incrementalLimit(qint64 announced, qint64 maxBytes)
{
    if (announced <= 0) {
        return maxBytes; // nothing announced
    }
    return std::min(maxBytes, announced + std::max<qint64>(64 * 1024, announced / 16));
}

std::optional<X11SelectionReader::Outcome> X11SelectionReader::takeProperty(
    Display* display, Window window, Atom property, bool remove, qint64 maxBytes)
{
    X11ErrorTrap trap(display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* raw = nullptr;
    // The length is in 4-byte units: everything up to the limit at once, and one unit more to see a larger property.
    // A property deleted on reading goes whole, read or not.
    const long units = static_cast<long>(std::min<qint64>(0x1fffffff, maxBytes / 4 + 1));
    const int status = XGetWindowProperty(display, window, property, 0, units, remove ? True : False, AnyPropertyType,
        &type, &format, &count, &remaining, &raw);
    if (status != Success || trap.failed() || type == None) {
        if (raw != nullptr) {
            XFree(raw);
        }
        return std::nullopt;
    }
    const qint64 itemBytes = format == 32 ? 4 : format == 16 ? 2 : 1;
    if (remaining > 0 || static_cast<qint64>(count) * itemBytes > maxBytes) {
        if (raw != nullptr) {
            XFree(raw);
        }
        if (remaining > 0 && remove) {
            XDeleteProperty(display, window, property); // only a whole read deletes it
        }
        Outcome tooLarge;
        tooLarge.kind = Outcome::Kind::TooLarge;
        tooLarge.type = type;
        tooLarge.format = format;
        tooLarge.reason = QStringLiteral("the answer is larger than %1 bytes").arg(maxBytes);
        return tooLarge;
    }
    Outcome outcome;
    outcome.kind = Outcome::Kind::Ready;
    outcome.type = type;
    outcome.format = format;
    if (raw != nullptr && count > 0) {
        if (format == 8) {
            outcome.data = QByteArray(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(count));
        } else if (format == 16) {
            // Xlib hands 16-bit items as shorts.
            outcome.data = QByteArray(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(count * 2));
        } else if (format == 32) {
            // Xlib hands 32-bit items as longs; keep them as 4-byte items.
            const auto* items = reinterpret_cast<const unsigned long*>(raw);
            outcome.data.resize(static_cast<qsizetype>(count * 4));
            for (unsigned long index = 0; index < count; ++index) {
                const auto value = static_cast<uint32_t>(items[index]);
                std::memcpy(outcome.data.data() + index * 4, &value, 4);
            }
        }
    }
    if (raw != nullptr) {
        XFree(raw);
    }
    return outcome;
}

void X11SelectionReader::read(Atom target, Done done)
{
    Request request;
    request.target = target;
    request.property = m_atoms.atom(QStringLiteral("TOVANEL_SELECTION_%1").arg(m_nextProperty));
    m_nextProperty = (m_nextProperty + 1) % kPropertyCount;
    request.done = std::move(done);
    request.deadline = X11Connection::Clock::now() + m_timeout;
    XDeleteProperty(m_display, m_window, request.property);
    XConvertSelection(m_display, m_selection, target, request.property, m_window, CurrentTime);
    m_request = std::move(request);
}

void X11SelectionReader::abandon()
{
    m_request.reset();
}

void X11SelectionReader::refreshDeadline()
{
    if (m_request) {
        m_request->deadline = X11Connection::Clock::now() + m_timeout;
    }
}

void X11SelectionReader::finish(Outcome outcome)
{
    Done done = std::move(m_request->done);
    m_request.reset();
    done(outcome);
}

bool X11SelectionReader::handleEvent(const XEvent& event)
{
    if (event.type == SelectionNotify) {
        const XSelectionEvent& notify = event.xselection;
        if (notify.requestor != m_window || notify.selection != m_selection) {
            return false;
        }
        if (!m_request || m_request->incremental) {
            return true; // a late answer to an abandoned request
        }
        if (notify.property == None) {
            if (notify.target == m_request->target) {
                Outcome refused;
                refused.kind = Outcome::Kind::NoData;
                finish(refused);
            }
            return true;
        }
        if (notify.property != m_request->property) {
            XDeleteProperty(m_display, m_window, notify.property);
            return true;
        }
        std::optional<Outcome> answer = takeProperty(m_display, m_window, notify.property, true, m_maxBytes);
        if (!answer) {
            Outcome missing;
            missing.kind = Outcome::Kind::NoData;
            finish(missing);
            return true;
        }
        if (answer->type == m_incr) {
            // Deleting the property (done above) asks the owner for the first chunk.
            const QList<unsigned long> announced = answer->items32();
            m_request->incremental = true;
            m_request->buffer.clear();
            m_request->limit = incrementalLimit(announced.isEmpty() ? 0 : qint64(announced.first()), m_maxBytes);
            if (!announced.isEmpty() && announced.first() > 0) {
                // Room for all it may bring at once: growing step by step would hold up to half as much again.
                m_request->buffer.reserve(m_request->limit);
            }
            refreshDeadline();
            return true;
        }
        finish(std::move(*answer));
        return true;
    }
    if (event.type == PropertyNotify) {
        const XPropertyEvent& property = event.xproperty;
        if (property.window != m_window) {
            return false;
        }
        if (!m_request || !m_request->incremental || property.atom != m_request->property
            || property.state != PropertyNewValue) {
            return true;
        }
        const qint64 room = m_request->limit - m_request->buffer.size();
        std::optional<Outcome> chunk = takeProperty(m_display, m_window, property.atom, true, room);
        if (!chunk) {
            return true; // already taken
        }
        if (chunk->kind == Outcome::Kind::TooLarge) {
            // Given up where it stands: the owner may put one more chunk in the property, which nobody deletes, so it
            // waits there and sends no more.
            Outcome tooLarge;
            tooLarge.kind = Outcome::Kind::TooLarge;
            tooLarge.reason
                = QStringLiteral("the incremental transfer passed its limit of %1 bytes").arg(m_request->limit);
            finish(tooLarge);
            return true;
        }
        refreshDeadline();
        if (chunk->data.isEmpty()) {
            Outcome whole;
            whole.kind = Outcome::Kind::Ready;
            whole.type = chunk->type;
            whole.format = chunk->format;
            whole.data = std::move(m_request->buffer);
            finish(std::move(whole));
            return true;
        }
        m_request->buffer += chunk->data;
        return true;
    }
    return false;
}

std::optional<X11Connection::Clock::time_point> X11SelectionReader::deadline() const
{
    if (!m_request) {
        return std::nullopt;
    }
    return m_request->deadline;
}

void X11SelectionReader::handleDeadline(X11Connection::Clock::time_point now)
{
    if (m_request && m_request->deadline <= now) {
        Outcome timedOut;
        timedOut.kind = Outcome::Kind::Unreadable;
        timedOut.reason = m_request->incremental ? QStringLiteral("the incremental transfer stalled")
                                                 : QStringLiteral("the owner did not answer in time");
        finish(timedOut);
    }
}

} // namespace tovanel
