#include "platform/wayland/WaylandFrontmostApplication.h"

#include "platform/wayland/ForeignToplevels.h"
#include "platform/wayland/WaylandConnection.h"

#include <QMetaObject>
#include <QPointer>

namespace tovanel {

WaylandFrontmostApplication::WaylandFrontmostApplication(FrontmostApplication& xwayland, WaylandConnection& connection,
    const WaylandRoads& roads, QStringList applicationFolders, QObject* parent)
    : FrontmostApplication(parent)
    , m_xwayland(xwayland)
    , m_connection(connection)
{
    connect(&m_xwayland, &FrontmostApplication::frontmostChanged, this, &WaylandFrontmostApplication::recompute);
    if (roads.foreignToplevels && roads.toplevelManager) {
        // The thread's answers come back queued; this object outlives the thread's use of the client (detached in
        // the destructor, before anything here goes).
        m_toplevels = std::make_unique<ForeignToplevels>(*roads.toplevelManager, roads.seat,
            std::move(applicationFolders), [this](const std::optional<RunningApplication>& application) {
                QMetaObject::invokeMethod(
                    this, [this, application] { nativeChanged(application); }, Qt::QueuedConnection);
            });
        m_connection.attach(m_toplevels.get());
    }
    m_front = m_xwayland.frontmost();
    m_lastAnnounced = m_front;
    if (m_front && m_front->bundleIdentifier != ownBundleIdentifier()) {
        m_lastOther = m_front;
    }
}

WaylandFrontmostApplication::~WaylandFrontmostApplication()
{
    if (m_toplevels) {
        m_connection.detach(m_toplevels.get());
    }
}

void WaylandFrontmostApplication::nativeChanged(const std::optional<RunningApplication>& application)
{
    m_native = application;
    recompute();
}

void WaylandFrontmostApplication::recompute()
{
    const std::optional<RunningApplication> xwayland = m_xwayland.frontmost();
    m_front = xwayland ? xwayland : m_native;
    Q_EMIT frontmostChanged();
    if (!m_front) {
        // No X window has the keyboard and no toplevel names the one that has: a stroke typed now would go to a
        // native window XTest cannot reach.
        RunningApplication unnamed;
        unnamed.window = ForeignToplevels::kWindowTag;
        m_lastOther = unnamed;
        return; // nothing named became active
    }
    if (m_front->bundleIdentifier != ownBundleIdentifier()) {
        m_lastOther = m_front;
    }
    if (m_lastAnnounced && m_lastAnnounced->isSameApplication(*m_front)) {
        return; // another window of the same application
    }
    m_lastAnnounced = m_front;
    Q_EMIT activated(*m_front);
}

} // namespace tovanel
