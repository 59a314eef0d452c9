#include "platform/linux/X11SelectionReader.h"

#include "platform/linux/X11Atoms.h"
#include "platform/linux/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tovanel {

namespace {
// Properties the answers are written to, used in turn and never two at once, so that a late answer to an abandoned
// request seldom lands in the property of a running one: well more than the requests that may run at once.
constexpr unsigned kPropertyCount = 64;

QString propertyName(unsigned index)
{
    return QStringLiteral("TOVANEL_SELECTION_%1").arg(index);
}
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
{
    // Interned now, so that a read never waits for the server between the requests of one copy, which go out
    // together.
    QStringList properties;
    for (unsigned index = 0; index < kPropertyCount; ++index) {
        properties.append(propertyName(index));
    }
    atoms.intern(properties);
}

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

X11SelectionReader::Request* X11SelectionReader::requestWithProperty(Atom property)
{
    const auto found = std::find_if(
        m_requests.begin(), m_requests.end(), [&](const Request& request) { return request.property == property; });
    return found == m_requests.end() ? nullptr : &*found;
}

Atom X11SelectionReader::freeProperty()
{
    for (unsigned step = 0; step < kPropertyCount; ++step) {
        const Atom property = m_atoms.atom(propertyName(m_nextProperty));
        m_nextProperty = (m_nextProperty + 1) % kPropertyCount;
        if (requestWithProperty(property) == nullptr) {
            return property;
        }
    }
    return None; // more requests than properties: the caller broke the limit
}

quint64 X11SelectionReader::read(Atom target, Done done, Time time)
{
    Request request;
    request.number = m_nextNumber++;
    request.target = target;
    request.property = freeProperty();
    request.done = std::move(done);
    request.deadline = X11Connection::Clock::now() + m_timeout;
    XDeleteProperty(m_display, m_window, request.property);
    XConvertSelection(m_display, m_selection, target, request.property, m_window, time);
    m_requests.push_back(std::move(request));
    return m_requests.back().number;
}

void X11SelectionReader::abandon(quint64 request)
{
    std::erase_if(m_requests, [&](const Request& candidate) { return candidate.number == request; });
}

void X11SelectionReader::abandon()
{
    m_requests.clear();
}

void X11SelectionReader::refreshDeadline(Request& request)
{
    request.deadline = X11Connection::Clock::now() + m_timeout;
}

void X11SelectionReader::finish(quint64 number, Outcome outcome)
{
    const auto found = std::find_if(
        m_requests.begin(), m_requests.end(), [&](const Request& request) { return request.number == number; });
    if (found == m_requests.end()) {
        return;
    }
    Done done = std::move(found->done);
    m_requests.erase(found);
    done(outcome);
}

bool X11SelectionReader::handleEvent(const XEvent& event)
{
    if (event.type == SelectionNotify) {
        const XSelectionEvent& notify = event.xselection;
        if (notify.requestor != m_window || notify.selection != m_selection) {
            return false;
        }
        if (notify.property == None) {
            // A refusal names no property: it belongs to the oldest waiting request for the target (owners answer in
            // turn).
            const auto refused = std::find_if(m_requests.begin(), m_requests.end(),
                [&](const Request& request) { return !request.incremental && request.target == notify.target; });
            if (refused != m_requests.end()) {
                Outcome outcome;
                outcome.kind = Outcome::Kind::NoData;
                finish(refused->number, outcome);
            }
            return true;
        }
        Request* request = requestWithProperty(notify.property);
        if (request == nullptr) {
            XDeleteProperty(m_display, m_window, notify.property); // a late answer to an abandoned request
            return true;
        }
        if (request->incremental) {
            return true;
        }
        const quint64 number = request->number;
        std::optional<Outcome> answer = takeProperty(m_display, m_window, notify.property, true, m_maxBytes);
        if (!answer) {
            Outcome missing;
            missing.kind = Outcome::Kind::NoData;
            finish(number, missing);
            return true;
        }
        if (answer->type == m_incr) {
            // Deleting the property (done above) asks the owner for the first chunk.
            const QList<unsigned long> announced = answer->items32();
            request->incremental = true;
            request->buffer.clear();
            request->limit = incrementalLimit(announced.isEmpty() ? 0 : qint64(announced.first()), m_maxBytes);
            if (!announced.isEmpty() && announced.first() > 0) {
                // Room for all it may bring at once: growing step by step would hold up to half as much again.
                request->buffer.reserve(request->limit);
            }
            refreshDeadline(*request);
            return true;
        }
        finish(number, std::move(*answer));
        return true;
    }
    if (event.type == PropertyNotify) {
        const XPropertyEvent& property = event.xproperty;
        if (property.window != m_window) {
            return false;
        }
        Request* request = requestWithProperty(property.atom);
        if (request == nullptr || !request->incremental || property.state != PropertyNewValue) {
            return true;
        }
        const quint64 number = request->number;
        const qint64 room = request->limit - request->buffer.size();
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
                = QStringLiteral("the incremental transfer passed its limit of %1 bytes").arg(request->limit);
            finish(number, tooLarge);
            return true;
        }
        refreshDeadline(*request);
        if (chunk->data.isEmpty()) {
            Outcome whole;
            whole.kind = Outcome::Kind::Ready;
            whole.type = chunk->type;
            whole.format = chunk->format;
            whole.data = std::move(request->buffer);
            finish(number, std::move(whole));
            return true;
        }
        request->buffer += chunk->data;
        return true;
    }
    return false;
}

std::optional<X11Connection::Clock::time_point> X11SelectionReader::deadline() const
{
    std::optional<X11Connection::Clock::time_point> earliest;
    for (const Request& request : m_requests) {
        if (!earliest || request.deadline < *earliest) {
            earliest = request.deadline;
        }
    }
    return earliest;
}

void X11SelectionReader::handleDeadline(X11Connection::Clock::time_point now)
{
    // Collected first: a `done` may start or abandon requests.
    std::vector<std::pair<quint64, bool>> expired;
    for (const Request& request : m_requests) {
        if (request.deadline <= now) {
            expired.emplace_back(request.number, request.incremental);
        }
    }
    for (const auto& [number, incremental] : expired) {
        Outcome timedOut;
        timedOut.kind = Outcome::Kind::Unreadable;
        timedOut.reason = incremental ? QStringLiteral("the incremental transfer stalled")
                                      : QStringLiteral("the owner did not answer in time");
        finish(number, timedOut);
    }
}

} // namespace tovanel
