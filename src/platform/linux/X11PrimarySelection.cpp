/*
 * Reads, takes and gives back the PRIMARY selection without blocking the GUI thread. The GUI-side
 * object posts commands to a worker on the X connection's thread, and the worker sends results
 * back as queued calls on the object. The worker shares one window between a reader, for other
 * clients' contents, and an owner, which serves ours. Each offer gets an epoch number, so that a
 * late notice or put-back for an older offer can be told from the current one.
 */
#include "platform/linux/X11PrimarySelection.h"

#include "platform/Log.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/X11Atoms.h"
#include "platform/linux/X11ClipboardOptions.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11SelectionOwner.h"
#include "platform/linux/X11SelectionReader.h"
#include "platform/linux/X11WindowProperties.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <X11/Xatom.h>
#include <deque>
#include <optional>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("pasteboard"));
    return instance;
}

// A selection owner answers at once or not at all; a terminal's highlight is small.
constexpr int kResponseTimeoutMs = 1000;
// The largest piece written to a requestor's property at once; data above this size is sent in
// chunks.
constexpr qsizetype kChunkBytes = 256 * 1024;
// Counts from the last chunk rather than from the start, since each chunk written renews the
// deadline.
constexpr int kTransferTimeoutMs = 10000;

} // namespace

// The X thread's side. Every method runs on the connection's thread.
class X11PrimarySelection::Worker final : public X11Connection::Client {
public:
    // Runs a result on the main thread (for the owning object).
    using Deliver = std::function<void(std::function<void()>)>;

    explicit Worker(Deliver deliver, std::function<void(quint64)> served)
        : m_deliver(std::move(deliver))
        , m_served(std::move(served))
    { }

    // The atoms must exist before the reader and the owner, which both take a reference to them.
    // The window is not mapped: it serves as the selection's owner and as the address for events.
    void started(Display* display) override
    {
        m_display = display;
        m_atoms.emplace(display);
        XSetWindowAttributes attributes {};
        // Without this mask the server would send no PropertyNotify for changes to this window's
        // own properties.
        attributes.event_mask = PropertyChangeMask;
        m_window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
            CopyFromParent, CWEventMask, &attributes);
        XStoreName(display, m_window, "tovanel primary");
        m_reader.emplace(
            display, m_window, XA_PRIMARY, *m_atoms, kResponseTimeoutMs, X11ClipboardOptions {}.maxTransferBytes);
        m_owner.emplace(display, m_window, XA_PRIMARY, *m_atoms, kChunkBytes, kTransferTimeoutMs);
        // The epoch is read when data is served, not when the handler is set, so the notice names
        // the offer that is up at that moment.
        m_owner->setDataServedHandler([this] { m_served(m_epoch); });
        XSync(display, False);
    }

    void handleEvent(XEvent& event) override
    {
        // The reader sees each event first, and the owner gets only those the reader did not take.
        if (m_reader->handleEvent(event)) {
            return;
        }
        m_owner->handleEvent(event);
    }

    std::optional<X11Connection::Clock::time_point> nextDeadline() const override
    {
        const auto reading = m_reader->deadline();
        const auto serving = m_owner->deadline();
        if (reading && serving) {
            return std::min(*reading, *serving);
        }
        return reading ? reading : serving;
    }

    void handleDeadline(X11Connection::Clock::time_point now) override
    {
        // Both are called whichever deadline was due; the owner drops only transfers whose own
        // time has run out.
        m_reader->handleDeadline(now);
        m_owner->handleDeadline(now);
    }

    void stopping() override
    {
        // The reader gives up its read while the window it works with still exists.
        m_reader->abandon();
        if (m_window != None) {
            XDestroyWindow(m_display, m_window);
            m_window = None;
        }
    }

    void snapshot(std::function<void(PasteboardItemData)> done)
    {
        // Answering from m_item spares a request that this same thread would have to serve.
        if (ownsSelection()) {
            // Our own offer is still up (a paste whose put-back is outstanding): it is what PRIMARY holds.
            deliver(std::move(done), m_owner->isServing() ? m_item : PasteboardItemData {});
            return;
        }
        if (XGetSelectionOwner(m_display, XA_PRIMARY) == None) {
            deliver(std::move(done), {});
            return;
        }
        // Queued before the busy check, so a request that arrives during a read shares that read's
        // answer instead of starting a second one.
        m_waiting.push_back(std::move(done));
        if (!m_reader->busy()) {
            readNext();
        }
    }

    void own(const PasteboardItemData& item, quint64 epoch, std::function<void(bool)> done)
    {
        m_epoch = epoch;
        m_item = item;
        // The server ignores an ownership request whose time is older than the selection's last
        // change or ahead of its own clock, so the time comes from the server itself. The same
        // value goes to serve(), which turns down requests made before it.
        const Time time = serverTime();
        XSetSelectionOwner(m_display, XA_PRIMARY, m_window, time);
        // XSetSelectionOwner reports no refusal, so asking who owns the selection now is the way
        // to find out.
        const bool owned = ownsSelection();
        if (owned) {
            m_owner->serve(item, time);
        } else {
            logger().failed(QStringLiteral("primary selection write"), QStringLiteral("the X server refused it"));
            m_owner->stopServing();
        }
        m_deliver([done = std::move(done), owned] { done(owned); });
    }

    // The earlier owner does not get the selection back: this window offers the saved contents
    // itself, or leaves PRIMARY without an owner when there were none. Passing the same epoch to
    // own() keeps m_epoch unchanged.
    void giveBack(const PasteboardItemData& item, quint64 epoch)
    {
        if (epoch != m_epoch || !m_owner->isServing() || !ownsSelection()) {
            return; // another client selected something since, or a newer offer is up: that stays
        }
        if (item.isEmpty()) {
            XSetSelectionOwner(m_display, XA_PRIMARY, None, serverTime());
            m_owner->stopServing();
            m_item.clear();
            return;
        }
        own(item, epoch, [](bool) {});
    }

private:
    bool ownsSelection() const { return XGetSelectionOwner(m_display, XA_PRIMARY) == m_window; }

    void deliver(std::function<void(PasteboardItemData)> done, PasteboardItemData item)
    {
        m_deliver([done = std::move(done), item = std::move(item)] { done(item); });
    }

    // Any outcome other than Ready gives an empty item, so a failed read still answers its
    // callers. The queue is emptied as the answers go out, and a later snapshot starts a fresh
    // read.
    void readNext()
    {
        m_reader->read(
            m_atoms->atom(QStringLiteral("UTF8_STRING")), [this](const X11SelectionReader::Outcome& outcome) {
                PasteboardItemData item;
                if (outcome.kind == X11SelectionReader::Outcome::Kind::Ready) {
                    item.append({QString(pasteboard_type::kString), outcome.data});
                }
                // Every request that waited during this read hears the same answer.
                for (auto& done : std::exchange(m_waiting, {})) {
                    deliver(std::move(done), item);
                }
            });
    }

    Time serverTime()
    {
        return x11_properties::serverTime(m_display, m_window, m_atoms->atom(QStringLiteral("TOVANEL_TIMESTAMP")));
    }

    Deliver m_deliver;
    std::function<void(quint64)> m_served;
    Display* m_display = nullptr;
    Window m_window = None;
    std::optional<X11Atoms> m_atoms;
    std::optional<X11SelectionReader> m_reader;
    std::optional<X11SelectionOwner> m_owner;
    std::deque<std::function<void(PasteboardItemData)>> m_waiting;
    PasteboardItemData m_item;
    // The number of the offer last given to own(), kept on the connection's thread; m_offerEpoch
    // is its counterpart on the GUI thread.
    quint64 m_epoch = 0;
};

X11PrimarySelection::X11PrimarySelection(const QByteArray& displayName, QObject* parent)
    : PrimarySelection(parent)
{
    // Using this object as the context moves the work to its thread, and queued work is dropped
    // once the object is destroyed.
    m_worker = std::make_unique<Worker>(
        [this](std::function<void()> work) { QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection); },
        [this](quint64 epoch) {
            QMetaObject::invokeMethod(
                this,
                [this, epoch] {
                    // Checked again on arrival: a notice queued for offer 1 is dropped if offer 2
                    // was made in the meantime.
                    if (epoch == m_offerEpoch) {
                        Q_EMIT ownDataServed();
                    }
                },
                Qt::QueuedConnection);
        });
    m_connection = std::make_unique<X11Connection>(displayName, QStringLiteral("tovanel-primary"));
    if (m_connection->isOpen()) {
        m_connection->start(m_worker.get());
    }
}

X11PrimarySelection::~X11PrimarySelection()
{
    closeConnection();
}

bool X11PrimarySelection::isConnected() const
{
    return m_connection && m_connection->isOpen() && !m_connection->lost();
}

void X11PrimarySelection::closeConnection()
{
    if (m_connection) {
        m_connection->stop();
    }
}

void X11PrimarySelection::snapshot(int timeLimitMs, std::function<void(PasteboardItemData)> done)
{
    // Answered once: by the X thread, or with nothing when it does not answer within the limit.
    auto once = std::make_shared<std::function<void(PasteboardItemData)>>(std::move(done));
    const auto answer = [once](PasteboardItemData item) {
        if (*once) {
            // The stored function is emptied before it is called, so the slower of the timer and
            // the worker finds nothing to run. Both arrive on this object's thread, so no lock is
            // needed.
            std::exchange(*once, {})(std::move(item));
        }
    };
    if (!isConnected()) {
        // The zero timer keeps the callback from running inside the caller's own snapshot() call;
        // offer() does the same.
        QTimer::singleShot(0, this, [answer] { answer({}); });
        return;
    }
    QTimer::singleShot(timeLimitMs, this, [answer] { answer({}); });
    m_connection->post([worker = m_worker.get(), answer] { worker->snapshot(answer); });
}

void X11PrimarySelection::offer(const PasteboardItemData& item, std::function<void(bool owned)> done)
{
    // Advanced even without a connection, so notices still queued for an earlier offer no longer
    // match.
    const quint64 epoch = ++m_offerEpoch;
    if (!isConnected()) {
        QTimer::singleShot(0, this, [done = std::move(done)] { done(false); });
        return;
    }
    m_connection->post(
        [worker = m_worker.get(), item, epoch, done = std::move(done)] { worker->own(item, epoch, done); });
}

void X11PrimarySelection::restore(const PasteboardItemData& item)
{
    if (isConnected()) {
        // The epoch is copied here on the GUI thread, so the worker never touches m_offerEpoch.
        m_connection->post([worker = m_worker.get(), item, epoch = m_offerEpoch] { worker->giveBack(item, epoch); });
    }
}

} // namespace tovanel
