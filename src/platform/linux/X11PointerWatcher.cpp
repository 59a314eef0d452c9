/*
 * Polls the pointer position on a separate X connection and hands it to the GUI thread through one
 * 64-bit atomic. setWatching() advances a counter whose lowest bit says whether watching is on,
 * and posts the new number to the reader, which reads at once and then at each deadline. latest()
 * accepts a reading only when its upper half carries the current number, so the threads share no
 * lock.
 */
#include "platform/linux/X11PointerWatcher.h"

#include "platform/linux/X11Connection.h"

#include <X11/Xlib.h>
#include <chrono>

namespace tovanel {

namespace {

// Often enough that a reading is never older than a frame; the read is a small request the server answers at once.
constexpr std::chrono::milliseconds kReadInterval {8};

// The casts to uint16_t keep a negative coordinate from spreading its sign bits over the fields
// above it: watch 1, x -1, y 5 packs to 0x00000001FFFF0005.
std::uint64_t pack(std::uint32_t watch, int x, int y)
{
    // X keeps screen coordinates in 16 bits.
    return (std::uint64_t {watch} << 32) | (std::uint64_t {static_cast<std::uint16_t>(x)} << 16)
        | std::uint64_t {static_cast<std::uint16_t>(y)};
}

} // namespace

// Runs on the connection's thread: every method there.
class X11PointerReader final : public X11Connection::Client {
public:
    explicit X11PointerReader(std::atomic<std::uint64_t>& reading)
        : m_reading(reading)
    { }

    void started(Display* display) override { m_display = display; }

    void watch(std::uint32_t number)
    {
        m_watch = number;
        if (watching()) {
            read(X11Connection::Clock::now());
        }
    }

    void handleEvent(XEvent&) override { }

    std::optional<X11Connection::Clock::time_point> nextDeadline() const override
    {
        if (!watching()) {
            return std::nullopt;
        }
        return m_next;
    }

    void handleDeadline(X11Connection::Clock::time_point now) override
    {
        if (watching()) {
            read(now);
        }
    }

    void stopping() override { m_watch = 0; }

private:
    bool watching() const { return (m_watch & 1U) != 0; }

    void read(X11Connection::Clock::time_point now)
    {
        // Moved on before the query, so a query that gives no reading still waits a full interval
        // before the next try.
        m_next = now + kReadInterval;
        Window root = 0;
        Window child = 0;
        int rootX = 0;
        int rootY = 0;
        int windowX = 0;
        int windowY = 0;
        unsigned int state = 0;
        // False when the pointer is on another screen of the display: no reading then, and the GUI thread asks Qt.
        if (XQueryPointer(
                m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &windowX, &windowY, &state)) {
            m_reading.store(pack(m_watch, rootX, rootY), std::memory_order_release);
        }
    }

    std::atomic<std::uint64_t>& m_reading;
    Display* m_display = nullptr;
    std::uint32_t m_watch = 0;
    X11Connection::Clock::time_point m_next;
};

X11PointerWatcher::X11PointerWatcher(QByteArray displayName)
    : m_reader(std::make_unique<X11PointerReader>(m_reading))
    , m_connection(std::make_unique<X11Connection>(displayName, QStringLiteral("tovanel-pointer")))
{
    if (m_connection->isOpen()) {
        m_connection->start(m_reader.get());
    }
}

X11PointerWatcher::~X11PointerWatcher()
{
    m_connection->stop();
}

bool X11PointerWatcher::isConnected() const
{
    return m_connection->isOpen() && !m_connection->lost();
}

void X11PointerWatcher::closeConnection()
{
    m_connection->stop();
}

void X11PointerWatcher::setWatching(bool watching)
{
    // An unchanged state must return here, because one more increment would flip the parity and
    // turn the watch the other way.
    if (watching == ((m_watch & 1U) != 0) || !isConnected()) {
        return;
    }
    const std::uint32_t number = ++m_watch;
    X11PointerReader* reader = m_reader.get();
    m_connection->post([reader, number] { reader->watch(number); });
}

std::optional<QPoint> X11PointerWatcher::latest() const
{
    if ((m_watch & 1U) == 0 || !isConnected()) {
        return std::nullopt;
    }
    const std::uint64_t reading = m_reading.load(std::memory_order_acquire);
    // Just after a watch starts, the word can still carry an older number, such as 1 while m_watch
    // is 3; there is no position until the first read for watch 3.
    if (static_cast<std::uint32_t>(reading >> 32) != m_watch) {
        return std::nullopt;
    }
    // Narrowing to int16_t brings the sign back: 0xFFFF becomes -1.
    return QPoint(static_cast<std::int16_t>(reading >> 16), static_cast<std::int16_t>(reading));
}

} // namespace tovanel
