#include "paste/PasteOrchestrator.h"

#include "paste/PasteTargetTracker.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"

#include <QTimer>

namespace tovanel {

// A focused-window read under way: the process it is for, the generation it started with, and whoever waits for
// its answer (each waiter also races the time limit).
struct PasteOrchestrator::PendingRead {
    quint64 generation = 0;
    qint64 processId = 0;
    bool finished = false;
    std::optional<FocusedWindow> result;
    QList<std::shared_ptr<std::function<void(std::optional<FocusedWindow>)>>> waiters;
};

namespace {

log::Logger pasteLogger()
{
    return log::Logger(QStringLiteral("paste"));
}

} // namespace

PasteOrchestrator::PasteOrchestrator(Host host, PasteTargetTracker& tracker, FrontmostApplication& frontmost,
    WindowFocus& focus, QString ownBundleIdentifier, QObject* parent)
    : QObject(parent)
    , m_host(std::move(host))
    , m_tracker(tracker)
    , m_frontmost(frontmost)
    , m_focus(focus)
    , m_ownBundleIdentifier(std::move(ownBundleIdentifier))
    , m_schedule([this](int milliseconds, std::function<void()> work) {
        QTimer::singleShot(milliseconds, this, std::move(work));
    })
{ }

PasteOrchestrator::~PasteOrchestrator()
{
    *m_alive = false;
}

void PasteOrchestrator::observeFrontmostApp()
{
    disconnect(m_activationConnection);
    m_activationConnection = connect(&m_frontmost, &FrontmostApplication::activated, this,
        [this](const RunningApplication& application) { adoptPreviousApp(application); });
}

bool PasteOrchestrator::qualifies(const std::optional<RunningApplication>& application) const
{
    if (!application) {
        return false;
    }
    // Two absent identities count as equal: an application that tells nothing is not taken for us.
    const QString identity = application->bundleIdentifier.value_or(QString());
    if (identity == m_ownBundleIdentifier) {
        return false;
    }
    return application->regular;
}

bool PasteOrchestrator::previousAppTerminated() const
{
    return m_previousApp && m_focus.hasTerminated(*m_previousApp);
}

bool PasteOrchestrator::shouldAdopt(
    const std::optional<QString>& newIdentifier, const std::optional<QString>& oldIdentifier, bool oldTerminated)
{
    if (newIdentifier == oldIdentifier) {
        return oldTerminated;
    }
    return true;
}

void PasteOrchestrator::takeTarget(const RunningApplication& application)
{
    m_previousApp = application;
    m_tracker.noteApp(application);
    if (m_host.retargetScope) {
        m_host.retargetScope();
    }
}

void PasteOrchestrator::adoptPreviousApp(const std::optional<RunningApplication>& application)
{
    if (!qualifies(application)) {
        return;
    }
    const std::optional<QString> oldIdentifier
        = m_previousApp ? m_previousApp->bundleIdentifier : std::optional<QString>();
    if (!shouldAdopt(application->bundleIdentifier, oldIdentifier, previousAppTerminated())) {
        return; // another window of the remembered application, still running
    }
    takeTarget(*application);
    m_previousAppFocusedWindow.reset();
    ++m_pasteWindowGeneration;
    m_pendingRead.reset();
}

void PasteOrchestrator::rememberPasteTarget(const std::optional<RunningApplication>& application)
{
    if (!qualifies(application)) {
        return;
    }
    takeTarget(*application);
    const qint64 processId = application->processId;
    if (m_pendingRead && m_pendingRead->processId == processId) {
        return; // the read under way answers for this process
    }
    m_previousAppFocusedWindow.reset();
    auto read = std::make_shared<PendingRead>();
    read->generation = ++m_pasteWindowGeneration;
    read->processId = processId;
    m_pendingRead = read;
    std::weak_ptr<bool> alive = m_alive;
    m_focus.readFocusedWindow(*application, [this, alive, read](std::optional<FocusedWindow> window) {
        read->finished = true;
        read->result = window;
        // Whoever raced this read and has not timed out hears it, stale or not.
        const auto waiters = read->waiters;
        read->waiters.clear();
        for (const auto& waiter : waiters) {
            if (*waiter) {
                std::exchange(*waiter, {})(window);
            }
        }
        const std::shared_ptr<bool> living = alive.lock();
        if (!living || !*living || m_pasteWindowGeneration != read->generation) {
            return; // a newer read or target came since: dropped
        }
        m_previousAppFocusedWindow = window;
        m_pendingRead.reset();
    });
}

void PasteOrchestrator::targetWindow(std::function<void(std::optional<FocusedWindow>)> done)
{
    if (m_previousAppFocusedWindow) {
        done(m_previousAppFocusedWindow);
        return;
    }
    if (!m_pendingRead) {
        done(std::nullopt);
        return;
    }
    if (m_pendingRead->finished) {
        done(m_pendingRead->result);
        return;
    }
    auto waiter = std::make_shared<std::function<void(std::optional<FocusedWindow>)>>(std::move(done));
    m_pendingRead->waiters.append(waiter);
    // The read itself is not cancelled: a late answer is still stored if nothing newer started.
    m_schedule(kTargetWindowWaitMs, [waiter] {
        if (*waiter) {
            std::exchange(*waiter, {})(std::nullopt);
        }
    });
}

void PasteOrchestrator::raiseWindow(const std::optional<FocusedWindow>& window, std::function<void(bool)> done)
{
    if (!window || window->window == 0 || window->stampResult != 0) {
        if (done) {
            done(false);
        }
        return;
    }
    m_focus.activate(window->window, 0, std::move(done));
}

void PasteOrchestrator::yieldFocus(quint64 time)
{
    if (!m_previousApp || previousAppTerminated()) {
        adoptPreviousApp(m_frontmost.frontmost());
    }
    const bool usable = m_previousApp && !previousAppTerminated() && m_previousApp->bundleIdentifier
        && *m_previousApp->bundleIdentifier != m_ownBundleIdentifier;
    if (!usable) {
        if (diagnosticsEnabled()) {
            pasteLogger().info(QStringLiteral("yieldFocus: no usable target — hiding instead"));
        }
        if (m_host.hidePopup) {
            m_host.hidePopup(false);
        }
        return;
    }
    if (diagnosticsEnabled()) {
        pasteLogger().info(QStringLiteral("yieldFocus: handing key to %1").arg(*m_previousApp->bundleIdentifier));
    }
    ++m_focusYieldGeneration;
    if (m_host.closeCheatSheet) {
        m_host.closeCheatSheet();
    }
    const RunningApplication target = *m_previousApp;
    rememberPasteTarget(target);
    if (m_host.resignPanelKeepingItVisible) {
        m_host.resignPanelKeepingItVisible();
    }
    if (target.window != 0) {
        m_focus.activate(target.window, time, {});
    }
    std::weak_ptr<bool> alive = m_alive;
    targetWindow([this, alive](std::optional<FocusedWindow> window) {
        const std::shared_ptr<bool> living = alive.lock();
        if (!living || !*living) {
            return;
        }
        // The panel became key again, or hid, meanwhile: nothing is raised.
        if (m_host.panelVisibleAndNotKey && m_host.panelVisibleAndNotKey()) {
            raiseWindow(window);
        }
    });
}

} // namespace tovanel
