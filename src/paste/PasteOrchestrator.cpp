/*
 * Remembers which application a paste should go to and queues pastes and copies so they run one
 * after another. Activations and jobs bring in candidates, and qualifies turns down any with our
 * own identity. Taking one as a paste target also starts a read of its focused window, which
 * targetWindow waits for and raiseWindow uses. m_pasteWindowGeneration ties that read to the
 * latest target, so a late answer for an earlier one is not stored. Queued work and later answers
 * hold m_alive weakly and leave the object alone once the destructor has cleared it.
 */
#include "paste/PasteOrchestrator.h"

#include "history/ClipboardStore.h"
#include "paste/CopyJob.h"
#include "paste/OwnPasteboardWrites.h"
#include "paste/PasteHost.h"
#include "paste/PasteJob.h"
#include "paste/PasteService.h"
#include "paste/PasteTargetTracker.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "settings/AppSettings.h"

#include <QTimer>

namespace tovanel {

// A focused-window read under way: the process it is for, the generation it started with, and whoever waits for
// its answer (each waiter also races the time limit).
struct PasteOrchestrator::PendingRead {
    quint64 generation = 0;
    qint64 processId = 0;
    bool finished = false;
    std::optional<FocusedWindow> result;
    // Each waiter is shared with its timeout timer; whichever comes first empties the function,
    // and the other finds nothing to call.
    QList<std::shared_ptr<std::function<void(std::optional<FocusedWindow>)>>> waiters;
};

namespace {

log::Logger pasteLogger()
{
    return log::Logger(QStringLiteral("paste"));
}

} // namespace

PasteOrchestrator::PasteOrchestrator(PasteHost& host, Services services, QString ownBundleIdentifier, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_settings(services.settings)
    , m_store(services.store)
    , m_tracker(services.tracker)
    , m_frontmost(services.frontmost)
    , m_focus(services.focus)
    , m_pasteboard(services.pasteboard)
    , m_keys(services.keys)
    , m_clock(services.clock)
    , m_ownBundleIdentifier(std::move(ownBundleIdentifier))
    , m_schedule([this](int milliseconds, std::function<void()> work) {
        // With this as the context object, Qt drops timers still pending when the orchestrator is
        // destroyed.
        QTimer::singleShot(milliseconds, this, std::move(work));
    })
    , m_service(std::make_unique<PasteService>(services.pasteboard, services.keys, services.frontmost))
    , m_ownWrites(std::make_unique<OwnPasteboardWrites>(
          services.pasteboard, *m_service, [&host] { host.adoptPasteboardChangeCount(); }))
    , m_loads(PasteLoads::Loaders {}, {})
{
    // The member starts with empty loaders and gets the real ones here, so that setLoaders alone
    // ties the loads to m_schedule. The picture loader keeps a reference to the host, which has to
    // outlive it.
    setLoaders(PasteLoads::Loaders {
        [&host](const QString& name, PasteLoads::Done<QImage> done) { host.loadFullImage(name, std::move(done)); },
        &PasteLoads::loadRichSnapshot,
        &PasteLoads::loadReadablePath,
        &PasteLoads::loadFileItem,
    });
    // Any read of what we wrote means the last stroke reached its window, whether or not its job still waits.
    connect(&m_pasteboard, &Pasteboard::ownDataServed, this, [this] { m_strokeEcho.targetRead(); });
}

// Replaces the loads as a whole. A load already started keeps its own answer slot and timer, so
// its caller is still answered.
void PasteOrchestrator::setLoaders(PasteLoads::Loaders loaders)
{
    // The loads' time limit runs on whatever schedule the orchestrator has when they start.
    m_loads = PasteLoads(std::move(loaders),
        [this](int milliseconds, std::function<void()> work) { m_schedule(milliseconds, std::move(work)); });
}

void PasteOrchestrator::setQueuePostForTesting(SerialAsyncQueue::Post post)
{
    m_pasteQueue.setPost(std::move(post));
}

// Set to false explicitly because a callback may hold a strong reference at this moment, in which
// case the weak pointers would not yet have expired.
PasteOrchestrator::~PasteOrchestrator()
{
    *m_alive = false;
}

void PasteOrchestrator::observeFrontmostApp()
{
    // Dropping the earlier connection first means a repeated call does not adopt each activation
    // twice.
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
    // The same identity is taken again only when the old process has ended; a different one is
    // always taken. Two absent identities compare equal here too.
    if (newIdentifier == oldIdentifier) {
        return oldTerminated;
    }
    return true;
}

// Leaves the stored window and the pending read as they are: each caller has to bring them in line
// with the new target.
void PasteOrchestrator::takeTarget(const RunningApplication& application)
{
    m_previousApp = application;
    m_tracker.noteApp(application);
    m_host.retargetScope();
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
    // Makes a read still running for the old target out of date, so its answer is not stored as
    // the new target's window. Its waiters are still told, because the read keeps them itself.
    ++m_pasteWindowGeneration;
    m_pendingRead.reset();
}

// Unlike adoptPreviousApp, this also takes another window of the same running application, and it
// starts a read of the focused window.
void PasteOrchestrator::rememberPasteTarget(const std::optional<RunningApplication>& application)
{
    if (!qualifies(application)) {
        return;
    }
    takeTarget(*application);
    const qint64 processId = application->processId;
    // Handing over focus and then pasting into the same process shares one read, and those already
    // waiting keep their place.
    if (m_pendingRead && m_pendingRead->processId == processId) {
        return; // the read under way answers for this process
    }
    m_previousAppFocusedWindow.reset();
    auto read = std::make_shared<PendingRead>();
    read->generation = ++m_pasteWindowGeneration;
    read->processId = processId;
    // Stored before the read starts, so that an answer given within the call already finds it in
    // place.
    m_pendingRead = read;
    std::weak_ptr<bool> alive = m_alive;
    m_focus.readFocusedWindow(*application, [this, alive, read](std::optional<FocusedWindow> window) {
        read->finished = true;
        read->result = window;
        // Whoever raced this read and has not timed out hears it, stale or not.
        const auto waiters = read->waiters;
        // The waiters are copied and cleared before any is called, since a callback may come back
        // into this object and ask again.
        read->waiters.clear();
        for (const auto& waiter : waiters) {
            if (*waiter) {
                std::exchange(*waiter, {})(window);
            }
        }
        // Members are touched only after this test; the waiters above had to be answered first and
        // do their own checks. If the read began as generation 7 and a new target made it 8, the
        // result goes no further.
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
    // Answers at once, inside the call, if a window is stored, no read is running or the read has
    // finished. Only an unfinished read makes the caller wait.
    if (m_previousAppFocusedWindow) {
        done(m_previousAppFocusedWindow);
        return;
    }
    if (!m_pendingRead) {
        done(std::nullopt);
        return;
    }
    // This is the state while the read's waiters are being called, before its result is stored:
    // one of them asking again gets the answer directly.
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
    // Without a window that can be raised the answer is false at once, which makes a paste
    // withhold its stroke. The callback may be empty, as when yieldFocus calls this.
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
    // Tested again because the adoption above may have been turned down. An application without an
    // identity is not used here, though qualifies may accept it.
    const bool usable = m_previousApp && !previousAppTerminated() && m_previousApp->bundleIdentifier
        && *m_previousApp->bundleIdentifier != m_ownBundleIdentifier;
    if (!usable) {
        if (diagnosticsEnabled()) {
            pasteLogger().info(QStringLiteral("yieldFocus: no usable target — hiding instead"));
        }
        m_host.hidePopup(false);
        return;
    }
    if (diagnosticsEnabled()) {
        pasteLogger().info(QStringLiteral("yieldFocus: handing key to %1").arg(*m_previousApp->bundleIdentifier));
    }
    // Counted before focus moves, so a paste under way sees the difference when it decides whether
    // to give the popup its focus back.
    ++m_focusYieldGeneration;
    m_host.closeCheatSheet();
    const RunningApplication target = *m_previousApp;
    // Starts the window read before targetWindow asks for it below.
    rememberPasteTarget(target);
    m_host.resignPanelKeepingItVisible();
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
        if (m_host.panelVisibleAndNotKey()) {
            raiseWindow(window);
        }
    });
}

bool PasteOrchestrator::pasteClosesPopup() const
{
    // A window kept open overrides the setting, here and in moveUsedToTop.
    return m_settings.pasteAndClose() && !m_host.keepWindowOpen();
}

bool PasteOrchestrator::moveUsedToTop() const
{
    return m_settings.moveUsedClipsToTop() && !m_host.keepWindowOpen();
}

std::optional<QString> PasteOrchestrator::livePreviousIdentifier() const
{
    // A target that has ended counts as no target, so the plan is not based on the identity of a
    // dead process.
    if (!m_previousApp || previousAppTerminated()) {
        return std::nullopt;
    }
    return m_previousApp->bundleIdentifier;
}

void PasteOrchestrator::enqueuePaste(const ClipboardEntry& entry)
{
    // Taken when the paste is asked for, so a job waiting in the queue does not pick up items
    // prepared for a later request.
    std::optional<BulkPastePayload> payload = BulkPasteHandoff::shared().take();
    const OneShotPasteFlags flags = m_host.pasteFlags();
    PasteOptions options;
    options.verbatim = flags.verbatim;
    options.plainText = flags.plainText;
    options.terminalImage = flags.terminalImage;
    if (payload) {
        // The target has to be copied out before the payload is moved into the options below.
        options.target = payload->target;
    }
    options.bulk = std::move(payload);
    // The flags belong to this request: read now, not when the job starts.
    m_host.clearPasteModifiers();
    enqueuePasteWithOptions(entry, std::move(options));
}

void PasteOrchestrator::enqueueChordPaste(const ClipboardEntry& entry, const RunningApplication& application)
{
    PasteOptions options;
    options.unfocused = true;
    options.target = application;
    enqueuePasteWithOptions(entry, std::move(options));
}

void PasteOrchestrator::enqueuePasteWithOptions(const ClipboardEntry& entry, PasteOptions options)
{
    std::weak_ptr<bool> alive = m_alive;
    // Entry and options are copied into the queued work, as it may start long after this call
    // returns.
    m_pasteQueue.enqueue([this, alive, entry, options = std::move(options)](SerialAsyncQueue::Done done) {
        const std::shared_ptr<bool> living = alive.lock();
        if (!living || !*living) {
            // The queue is not answered here, since it is a member and goes with the orchestrator.
            return;
        }
        PasteJob::run(*this, entry, options, std::move(done));
    });
}

void PasteOrchestrator::enqueueCopy(const ClipboardEntry& entry)
{
    std::weak_ptr<bool> alive = m_alive;
    m_pasteQueue.enqueue([this, alive, entry](SerialAsyncQueue::Done done) {
        const std::shared_ptr<bool> living = alive.lock();
        if (!living || !*living) {
            return;
        }
        CopyJob::runCopy(*this, entry, std::move(done));
    });
}

void PasteOrchestrator::copyImage(const ClipboardEntry& entry)
{
    // Runs directly rather than through the queue, so it does not wait for a paste under way.
    CopyJob::runCopyImage(*this, entry);
}

void PasteOrchestrator::writeClip(const ClipboardEntry& entry, const PasteOptions& options,
    const std::optional<QImage>& image, const std::optional<RichSnapshot>& richSnapshot,
    const std::optional<PasteboardItemData>& fileItem, bool trim, bool straighten)
{
    // A bulk item is written as it was prepared: the entry, the loaded contents and the text
    // settings are ignored.
    if (options.bulk) {
        m_service->writeItem(options.bulk->item);
        return;
    }
    m_service->write(entry, image, richSnapshot, fileItem, trim, straighten, options.plainText);
}

void PasteOrchestrator::markPasted(const ClipboardEntry& entry, const PasteOptions& options, bool moveToTop)
{
    if (!options.bulk) {
        m_store.markUsed(entry.id, m_clock.now(), moveToTop);
        return;
    }
    const QList<QUuid>& ids = options.bulk->useIDs;
    // Goes backwards so that the first item is marked last: for A, B, C the order is C, B, A, and
    // when each is moved to the top, A ends up first.
    for (auto id = ids.crbegin(); id != ids.crend(); ++id) {
        m_store.markUsed(*id, m_clock.now(), moveToTop);
    }
}

} // namespace tovanel
