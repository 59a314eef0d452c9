/*
 * Connects the selection pasteboard to a worker on an X connection's thread. The constructor
 * starts that thread only if the display opened, and fetch and own requests are then posted to the
 * worker as tasks.
 */
#include "platform/linux/X11Pasteboard.h"

#include "platform/Log.h"
#include "platform/linux/X11ClipboardWorker.h"
#include "platform/linux/X11Connection.h"

namespace tovanel {

X11Pasteboard::X11Pasteboard(QObject* parent)
    : X11Pasteboard(Options {}, parent)
{ }

X11Pasteboard::X11Pasteboard(const Options& options, QObject* parent)
    : SelectionPasteboard(Limits {options.readWaitMs, options.maxQueuedCopies, options.pollRecentMs}, parent)
{
    m_worker = std::make_unique<X11ClipboardWorker>(options.worker, workerCallbacks());
    m_connection = std::make_unique<X11Connection>(options.displayName, QStringLiteral("tovanel-clipbd"));
    if (!m_connection->isOpen()) {
        log::Logger(QStringLiteral("pasteboard"))
            .error(QStringLiteral("no X display: the clipboard of other applications is not available"));
        // The connection object is kept even when it is not open, so later calls can still ask
        // isOpen() or stop it.
        return;
    }
    m_connection->start(m_worker.get());
}

X11Pasteboard::~X11Pasteboard()
{
    m_connection->stop();
}

void X11Pasteboard::closeConnection()
{
    m_connection->stop();
}

bool X11Pasteboard::isConnected() const
{
    return m_connection->isOpen();
}

bool X11Pasteboard::connectionOpen() const
{
    return m_connection->isOpen();
}

void X11Pasteboard::requestFetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type)
{
    // The captured shared pointer keeps the snapshot alive until the task has run.
    m_connection->post([worker = m_worker.get(), snapshot, type] { worker->fetch(snapshot, type); });
}

void X11Pasteboard::requestOwn(const PasteboardItemData& item, quint64 epoch)
{
    // The item is copied into the task, so the caller's may change or go away.
    m_connection->post([worker = m_worker.get(), item, epoch] { worker->own(item, epoch); });
}

} // namespace tovanel
