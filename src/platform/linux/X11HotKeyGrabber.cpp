/*
 * Passes hot-key requests from the application to a worker on the connection's thread, and brings
 * presses and the keyboard layout back. Requests are posted and run in order; only grab() waits
 * for its answer, and for a limited time. Presses are queued to this object's thread, while the
 * layout is stored under a mutex that layoutCharacter() shares. A condition variable holds early
 * readers back until the first layout, or the news that there is none, has arrived.
 */
#include "platform/linux/X11HotKeyGrabber.h"

#include "platform/Log.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11HotKeyWorker.h"
#include "platform/linux/XkbLayoutCharacters.h"

#include <QMetaObject>

#include <future>

namespace tovanel {

X11HotKeyGrabber::X11HotKeyGrabber(QObject* parent)
    : X11HotKeyGrabber(Options {}, parent)
{ }

X11HotKeyGrabber::X11HotKeyGrabber(const Options& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    m_worker = std::make_unique<X11HotKeyWorker>(
        [this](quint32 id, quint64 time) {
            QMetaObject::invokeMethod(
                this,
                [this, id, time] {
                    // Read when the queued call runs, on the thread that owns this object: a press
                    // that arrives with no handler set is dropped.
                    if (m_pressed) {
                        m_pressed(id, time);
                    }
                },
                Qt::QueuedConnection);
        },
        [this](std::shared_ptr<const XkbLayoutCharacters> layout) {
            {
                std::lock_guard lock(m_layoutMutex);
                m_layout = std::move(layout);
                m_layoutKnown = true;
            }
            m_layoutRead.notify_all();
        });
    m_connection = std::make_unique<X11Connection>(options.displayName, QStringLiteral("tovanel-hotkeys"));
    if (!m_connection->isOpen()) {
        log::Logger(QStringLiteral("hotkey")).error(QStringLiteral("no X display: global hot keys are unavailable"));
        std::lock_guard lock(m_layoutMutex);
        m_layoutKnown = true;
        return;
    }
    m_connection->start(m_worker.get());
    // The layout is read on the connection's thread after the start, while the application goes on being built.
    m_connection->post([worker = m_worker.get()] { worker->publishLayout(); });
}

X11HotKeyGrabber::~X11HotKeyGrabber()
{
    // The worker's stopping() may still call the layout callback, which uses this object's mutex
    // and condition variable, so the thread ends before any member is destroyed.
    m_connection->stop();
}

bool X11HotKeyGrabber::isConnected() const
{
    return m_connection->isOpen() && !m_connection->lost();
}

void X11HotKeyGrabber::closeConnection()
{
    m_connection->stop();
}

bool X11HotKeyGrabber::grab(quint32 id, quint32 keyCode, quint32 modifiers, KeysAfterPress keys)
{
    if (!isConnected()) {
        return false;
    }
    // Shared with the posted work, because grab() may time out and return before the worker sets
    // the value.
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> granted = answer->get_future();
    X11HotKeyWorker* worker = m_worker.get();
    const bool holds = keys == KeysAfterPress::waitForKeysWindow;
    m_connection->post([worker, answer, id, keyCode, modifiers, holds] {
        answer->set_value(worker->grab(id, keyCode, modifiers, holds));
    });
    if (granted.wait_for(std::chrono::milliseconds(m_options.grabTimeoutMs)) != std::future_status::ready) {
        // Too late to count: whatever the server says, the chord is given back.
        m_connection->post([worker, id] { worker->release(id); });
        log::Logger(QStringLiteral("hotkey")).error(QStringLiteral("the X server did not answer a hot-key grab"));
        return false;
    }
    return granted.get();
}

void X11HotKeyGrabber::release(quint32 id)
{
    if (!m_connection->isOpen()) {
        return;
    }
    X11HotKeyWorker* worker = m_worker.get();
    m_connection->post([worker, id] { worker->release(id); });
}

void X11HotKeyGrabber::setKeysWindow(quint64 window)
{
    if (!m_connection->isOpen()) {
        return;
    }
    X11HotKeyWorker* worker = m_worker.get();
    m_connection->post([worker, window] { worker->setKeysWindow(static_cast<unsigned long>(window)); });
}

void X11HotKeyGrabber::releaseHeldKeys(quint64 pressTime)
{
    if (!m_connection->isOpen()) {
        return;
    }
    X11HotKeyWorker* worker = m_worker.get();
    // The worker compares the time with the press it holds keys for, so a late answer for a press
    // at 500 leaves a hold begun at 900 alone.
    m_connection->post([worker, pressTime] { worker->releaseHeldKeys(pressTime); });
}

std::optional<QChar> X11HotKeyGrabber::layoutCharacter(quint32 keyCode, bool shift) const
{
    std::shared_ptr<const XkbLayoutCharacters> layout;
    {
        std::unique_lock lock(m_layoutMutex);
        m_layoutRead.wait(lock, [this] { return m_layoutKnown; });
        // The copy keeps this layout alive after the lock is dropped, even if a keyboard change
        // replaces it meanwhile.
        layout = m_layout;
    }
    if (!layout) {
        return std::nullopt;
    }
    return layout->character(keyCode, shift);
}

} // namespace tovanel
