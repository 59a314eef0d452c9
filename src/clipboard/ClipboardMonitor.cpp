#include "clipboard/ClipboardMonitor.h"

#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/Pasteboard.h"

namespace tovanel {

ClipboardMonitor::ClipboardMonitor(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_diagnostics(diagnosticsEnabled())
{
    adoptCurrentChangeCount();
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pollTimer, &QTimer::timeout, this, [this] { runLoopIteration(m_loopGeneration); });
    connect(&m_services.pasteboard, &Pasteboard::changed, this, &ClipboardMonitor::onPasteboardChanged);
}

ClipboardMonitor::~ClipboardMonitor()
{
    // Waiters of a drain that can no longer happen are released rather than left hanging.
    for (const std::shared_ptr<QPromise<void>>& waiter : std::as_const(m_activePollDrainWaiters))
        waiter->finish();
}

void ClipboardMonitor::requestMonitoring()
{
    m_monitoringRequested = true;
    if (m_captureQuiescedForWipe) {
        m_resetPasteboardOnResume = true;
        return;
    }
    start(true);
}

void ClipboardMonitor::start(bool resetChangeCount)
{
    cancelPollLoop();
    if (resetChangeCount)
        adoptCurrentChangeCount();
    installFrontmostAppObserver();
    m_loopActive = true;
    // The first poll runs as soon as the loop starts, without a sleep.
    m_pollTimer.start(0);
}

void ClipboardMonitor::stop()
{
    m_monitoringRequested = false;
    m_resetPasteboardOnResume = false;
    cancelPollLoop();
    if (m_frontmostAppObserver) {
        disconnect(*m_frontmostAppObserver);
        m_frontmostAppObserver.reset();
    }
}

void ClipboardMonitor::attachHistoryStore(std::shared_ptr<CaptureDatabase> database)
{
    m_historyDatabase = std::move(database);
}

void ClipboardMonitor::noteOwnWrite()
{
    adoptCurrentChangeCount();
}

void ClipboardMonitor::adoptCurrentChangeCount()
{
    // Copies the pasteboard kept for the poll are part of what is adopted: none of them is captured later.
    m_services.pasteboard.dropQueuedChanges();
    m_lastChangeCount = m_services.pasteboard.changeCount();
}

void ClipboardMonitor::installFrontmostAppObserver()
{
    if (m_frontmostAppObserver)
        return;
    m_trackedFrontmostApp = m_services.frontmost.frontmost();
    m_frontmostAppObserver = connect(
        &m_services.frontmost, &FrontmostApplication::activated, this, &ClipboardMonitor::onApplicationActivated);
}

void ClipboardMonitor::onApplicationActivated(const RunningApplication& application)
{
    m_previousFrontmostApp = m_trackedFrontmostApp;
    m_trackedFrontmostApp = application;
}

void ClipboardMonitor::diagnostic(const QString& message) const
{
    if (m_diagnostics)
        log::Logger(QStringLiteral("capture")).debug(message);
}

double ClipboardMonitor::secondsSinceLastChange() const
{
    if (!m_lastChangeAt)
        return std::numeric_limits<double>::infinity();
    return m_services.clock.continuousSeconds() - *m_lastChangeAt;
}

int ClipboardMonitor::currentPollIntervalMs() const
{
    return secondsSinceLastChange() < fastWindowSeconds ? fastPollIntervalMs : slowPollIntervalMs;
}

std::optional<int> ClipboardMonitor::scheduledPollIntervalMs() const
{
    if (!m_loopActive || !m_pollTimer.isActive())
        return std::nullopt;
    return m_pollTimer.interval();
}

} // namespace tovanel
