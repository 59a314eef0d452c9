/*
 * Lists the desktop's running applications by walking the window manager's client list on a
 * separate X connection. list() posts the walk to that connection's thread, where windows are
 * filtered, resolved to applications and reduced to one entry per identity. The result returns as
 * a queued call on this object, and without a live connection it is an empty list.
 */
#include "platform/linux/X11RunningApplications.h"

#include "platform/linux/X11ActiveWindowWatcher.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowProperties.h"

#include <QMetaObject>
#include <QStringList>

namespace tovanel {

// The watcher gets an empty list and an empty callback, because it is used here only as the
// connection's client and for resolving windows.
X11RunningApplications::X11RunningApplications(QByteArray displayName, QObject* parent)
    : QObject(parent)
    , m_resolver(std::make_unique<X11ActiveWindowWatcher>(QStringList(), X11ActiveWindowWatcher::Changed()))
    , m_connection(std::make_unique<X11Connection>(displayName, QStringLiteral("tovanel-apps")))
{
    if (m_connection->isOpen())
        m_connection->start(m_resolver.get());
}

X11RunningApplications::~X11RunningApplications()
{
    m_connection->stop();
}

void X11RunningApplications::list(std::function<void(QList<RunningApplication>)> done)
{
    // Answered through this object: the destructor stops the connection's thread first, and a queued answer to an
    // object that is gone is dropped.
    QObject* self = this;
    // Queued in both cases, so the callback never runs inside list() itself, even when the
    // connection is down.
    const auto deliver = [self, done](QList<RunningApplication> applications) {
        QMetaObject::invokeMethod(
            self,
            [done, applications] {
                if (done)
                    done(applications);
            },
            Qt::QueuedConnection);
    };
    if (!m_connection->isOpen() || m_connection->lost()) {
        deliver({});
        return;
    }
    X11ActiveWindowWatcher* resolver = m_resolver.get();
    m_connection->post([resolver, deliver] {
        Display* display = resolver->display();
        const Window root = DefaultRootWindow(display);
        // With False, XInternAtom creates a name the server does not know yet, so the comparisons
        // below never work with None.
        const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
        const Atom windowType = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
        const Atom normal = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
        const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
        const Atom skipTaskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
        QList<RunningApplication> result;
        QStringList seen;
        for (const unsigned long item :
            x11_properties::items32(display, root, clientList).value_or(QList<unsigned long>())) {
            const auto window = static_cast<Window>(item);
            // A window may state several types, and normal anywhere among them is enough. A window
            // without the property gives no list and passes.
            if (const auto types = x11_properties::items32(display, window, windowType);
                types && !types->contains(normal))
                continue;
            if (const auto states = x11_properties::items32(display, window, state);
                states && states->contains(skipTaskbar))
                continue;
            RunningApplication application = resolver->resolve(window);
            if (!application.bundleIdentifier || application.bundleIdentifier->isEmpty())
                continue;
            // Three windows of one application yield one entry, resolved from the window that
            // comes first in the client list.
            if (seen.contains(*application.bundleIdentifier))
                continue;
            seen.append(*application.bundleIdentifier);
            result.append(application);
        }
        deliver(result);
    });
}

} // namespace tovanel
