/*
 * Keeps the application in front for the GUI thread, fed by a watcher served on an X connection of
 * its own. The watcher's callback only queues adopt() onto this object's thread, so the cached
 * members need no lock. The constructor takes the first result silently; later ones go through
 * adopt(), which signals them.
 */
#include "platform/linux/X11FrontmostApplication.h"

#include "platform/Log.h"
#include "platform/linux/X11ActiveWindowWatcher.h"
#include "platform/linux/X11Connection.h"

#include <QMetaObject>

namespace tovanel {

X11FrontmostApplication::X11FrontmostApplication(QObject* parent)
    : X11FrontmostApplication(Options {}, parent)
{ }

X11FrontmostApplication::X11FrontmostApplication(const Options& options, QObject* parent)
    : FrontmostApplication(parent)
{
    m_watcher = std::make_unique<X11ActiveWindowWatcher>(options.applicationFolders,
        [this](const std::optional<RunningApplication>& application, DisplayTime changedAt) {
            QMetaObject::invokeMethod(
                this, [this, application, changedAt] { adopt(application, changedAt); }, Qt::QueuedConnection);
        });
    m_connection = std::make_unique<X11Connection>(options.displayName, QStringLiteral("tovanel-front"));
    if (!m_connection->isOpen()) {
        log::Logger(QStringLiteral("workspace"))
            .error(QStringLiteral("no X display: the application in front is not known"));
        return;
    }
    m_connection->start(m_watcher.get());
    // Inside an X11StartGroup, start() returns before the watcher's started() has finished, so
    // initial() is read only after this wait.
    m_connection->waitStarted();
    m_frontmost = m_watcher->initial();
    m_lastAnnounced = m_frontmost;
}

X11FrontmostApplication::~X11FrontmostApplication()
{
    m_connection->stop();
}

void X11FrontmostApplication::closeConnection()
{
    m_connection->stop();
}

bool X11FrontmostApplication::isConnected() const
{
    return m_connection->isOpen();
}

void X11FrontmostApplication::adopt(const std::optional<RunningApplication>& application, DisplayTime changedAt)
{
    m_frontmost = application;
    Q_EMIT frontmostChanged();
    if (!application) {
        return; // no active window: nothing became active
    }
    // The last announced application outlives a moment without an active window: going from A to
    // none and back to A does not emit activated() again.
    if (m_lastAnnounced && m_lastAnnounced->isSameApplication(*application)) {
        return; // another window of the same application
    }
    m_lastAnnounced = application;
    m_activationTime = changedAt;
    Q_EMIT activated(*application);
}

} // namespace tovanel
