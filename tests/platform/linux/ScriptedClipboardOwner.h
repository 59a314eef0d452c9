#pragma once

// Another application's clipboard, scripted, for the tests and benchmarks of the X11 pasteboard. Header only, so that
// a benchmark program can use it too. Include after GoogleTest or Google Benchmark: Xlib's macros (None, Bool,
// Status) would break their headers.

#include "platform/linux/X11Connection.h"

#include <QByteArray>
#include <QList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tovanel::testing {

// Owns CLIPBOARD on its own connection: answers TARGETS with the offered targets and each data request with the
// target's bytes, whether it answers data requests at all, and a log of the targets it was asked for. One target may
// be streamed incrementally (INCR): an announced size, then chunks for as long as the requestor takes them, up to a
// total.
class ScriptedOwner final : public X11Connection::Client {
public:
    struct Stream {
        QByteArray target;
        // The size the INCR property announces (a lower bound, as the protocol has it).
        unsigned long announced = 0;
        // The bytes sent before the closing empty chunk.
        qint64 total = 0;
        qint64 chunkBytes = 256 * 1024;
    };

    explicit ScriptedOwner(QList<std::pair<QByteArray, QByteArray>> offered, std::optional<Stream> stream = {})
        : m_offered(std::move(offered))
        , m_stream(std::move(stream))
    { }
    ScriptedOwner(std::initializer_list<std::pair<QByteArray, QByteArray>> offered)
        : ScriptedOwner(QList<std::pair<QByteArray, QByteArray>>(offered))
    { }

    std::atomic<bool> answerData {true};
    // How TARGETS is answered: with the offered targets, refused, or not at all.
    enum class TargetsAnswer { Listed, Refused, Withheld };
    std::atomic<TargetsAnswer> targetsAnswer {TargetsAnswer::Listed};
    // Answers the requests that have come by its first answer, and no later one: an owner replaced right after it
    // took its first turn.
    std::atomic<bool> answersOneTurn {false};
    // Bytes of the stream the requestor has taken so far, and whether it took them all.
    std::atomic<qint64> streamed {0};
    std::atomic<bool> streamEnded {false};

    QList<QByteArray> requested() const
    {
        std::lock_guard lock(m_mutex);
        return m_requested;
    }

    void started(Display* display) override
    {
        m_display = display;
        m_window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        m_targets = XInternAtom(display, "TARGETS", False);
        m_incr = XInternAtom(display, "INCR", False);
        std::vector<QByteArray> names;
        std::vector<char*> pointers;
        names.reserve(m_offered.size());
        for (const auto& [target, bytes] : m_offered) {
            names.push_back(target);
        }
        for (QByteArray& name : names) {
            pointers.push_back(name.data());
        }
        m_offeredAtoms.resize(pointers.size());
        if (!pointers.empty()) {
            XInternAtoms(display, pointers.data(), static_cast<int>(pointers.size()), False, m_offeredAtoms.data());
        }
        XSetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False), m_window, CurrentTime);
        XSync(display, False);
    }

    void handleEvent(XEvent& event) override
    {
        if (event.type == PropertyNotify) {
            continueStream(event.xproperty);
            return;
        }
        if (event.type != SelectionRequest) {
            return;
        }
        if (!answersOneTurn) {
            answer(event.xselectionrequest);
            return;
        }
        if (m_turnTaken) {
            return;
        }
        m_turnTaken = true;
        // What the server has delivered by now is this turn's.
        XSync(m_display, False);
        std::vector<XSelectionRequestEvent> turn {event.xselectionrequest};
        XEvent next;
        while (XCheckTypedEvent(m_display, SelectionRequest, &next)) {
            turn.push_back(next.xselectionrequest);
        }
        for (const XSelectionRequestEvent& request : turn) {
            answer(request);
        }
    }

    std::optional<X11Connection::Clock::time_point> nextDeadline() const override { return std::nullopt; }
    void handleDeadline(X11Connection::Clock::time_point) override { }
    void stopping() override { XDestroyWindow(m_display, m_window); }

private:
    void answer(const XSelectionRequestEvent& request)
    {
        char* name = XGetAtomName(m_display, request.target);
        const QByteArray target(name);
        XFree(name);
        {
            std::lock_guard lock(m_mutex);
            m_requested.append(target);
        }
        XSelectionEvent reply {};
        reply.type = SelectionNotify;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        reply.property = None;
        if (request.target == m_targets && targetsAnswer == TargetsAnswer::Withheld) {
            return;
        }
        if (request.target == m_targets && targetsAnswer == TargetsAnswer::Refused) {
            // the property stays None
        } else if (request.target == m_targets) {
            std::vector<unsigned long> atoms {m_targets};
            atoms.insert(atoms.end(), m_offeredAtoms.cbegin(), m_offeredAtoms.cend());
            XChangeProperty(m_display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
            reply.property = request.property;
        } else if (m_stream && target == m_stream->target) {
            // The announcement; each deletion of the property by the requestor asks for the next chunk.
            XSelectInput(m_display, request.requestor, PropertyChangeMask);
            const unsigned long announced = m_stream->announced;
            XChangeProperty(m_display, request.requestor, request.property, m_incr, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(&announced), 1);
            m_streamRequestor = request.requestor;
            m_streamProperty = request.property;
            m_streamType = request.target;
            m_sent = 0;
            reply.property = request.property;
        } else {
            if (!answerData) {
                return; // no answer at all
            }
            for (const auto& [offeredTarget, bytes] : m_offered) {
                if (offeredTarget == target) {
                    XChangeProperty(m_display, request.requestor, request.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size()));
                    reply.property = request.property;
                }
            }
        }
        XEvent out {};
        out.xselection = reply;
        XSendEvent(m_display, request.requestor, False, NoEventMask, &out);
        XFlush(m_display);
    }

    void continueStream(const XPropertyEvent& property)
    {
        if (m_streamRequestor == None || property.window != m_streamRequestor || property.atom != m_streamProperty
            || property.state != PropertyDelete) {
            return;
        }
        streamed = m_sent;
        const qint64 size = std::min(m_stream->chunkBytes, m_stream->total - m_sent);
        if (m_chunk.size() < size) {
            m_chunk = QByteArray(size, 'x');
        }
        XChangeProperty(m_display, m_streamRequestor, m_streamProperty, m_streamType, 8, PropModeReplace,
            reinterpret_cast<const unsigned char*>(m_chunk.constData()), static_cast<int>(size));
        XFlush(m_display);
        m_sent += size;
        if (size == 0) {
            streamEnded = true;
            XSelectInput(m_display, m_streamRequestor, NoEventMask);
            m_streamRequestor = None;
        }
    }

    QList<std::pair<QByteArray, QByteArray>> m_offered;
    std::optional<Stream> m_stream;
    std::vector<Atom> m_offeredAtoms;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requested;
    Display* m_display = nullptr;
    Window m_window = None;
    Atom m_targets = None;
    Atom m_incr = None;
    Window m_streamRequestor = None;
    Atom m_streamProperty = None;
    Atom m_streamType = None;
    qint64 m_sent = 0;
    QByteArray m_chunk;
    bool m_turnTaken = false;
};

} // namespace tovanel::testing
