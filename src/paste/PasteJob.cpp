/*
 * Carries one queued paste through a chain of steps, each calling or scheduling the next: loads,
 * clipboard write, target choice, stroke, restore. A step that has to wait hands a callback
 * holding the job to a load, a timer or a focus call, and those callbacks are what keeps the job
 * alive. Results pass between steps in members, so the order counts: the restore token is taken
 * before the write replaces the clipboard, and the change count is read right after it. Callbacks
 * test m_alive before touching the orchestrator. While it lives, a path that ends the job goes
 * through finish, which lets the queue go on.
 */
#include "paste/PasteJob.h"

#include "clipboard/EntryTexts.h"
#include "paste/OwnPasteboardWrites.h"
#include "paste/PasteHost.h"
#include "paste/PasteOrchestrator.h"
#include "paste/PasteService.h"
#include "paste/PasteToasts.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/KeyStrokeSink.h"
#include "platform/Log.h"
#include "platform/PrimarySelection.h"
#include "settings/AppSettings.h"

namespace tovanel {

namespace {

log::Logger pasteLogger()
{
    return log::Logger(QStringLiteral("paste"));
}

QString planName(PastePlan plan)
{
    // There is no default case, so a compiler can warn when a new plan has no name here; Standard
    // leaves the switch and shares the final return.
    switch (plan) {
    case PastePlan::ImageControlV:
        return QStringLiteral("imageControlV");
    case PastePlan::ImagePathText:
        return QStringLiteral("imagePathText");
    case PastePlan::Standard:
        break;
    }
    return QStringLiteral("standard");
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString identityText(const std::optional<RunningApplication>& application)
{
    // No application and an application without an identity both log as "nil", so the log line
    // cannot tell them apart.
    return application && application->bundleIdentifier ? *application->bundleIdentifier : QStringLiteral("nil");
}

} // namespace

void PasteJob::run(PasteOrchestrator& orchestrator, const ClipboardEntry& entry, const PasteOptions& options,
    SerialAsyncQueue::Done done)
{
    // The job must belong to a shared_ptr before start runs, since the steps call
    // shared_from_this, which throws otherwise. This temporary pointer is gone after the
    // statement; from then on only the waiting callbacks own the job.
    std::make_shared<PasteJob>(orchestrator, entry, options, std::move(done))->start();
}

// Entry and options are taken by value because the job outlives the call that asked for it. The
// alive flag is held weakly, so the job does not prolong it.
PasteJob::PasteJob(
    PasteOrchestrator& orchestrator, ClipboardEntry entry, PasteOptions options, SerialAsyncQueue::Done done)
    : m_orchestrator(orchestrator)
    , m_alive(orchestrator.m_alive)
    , m_entry(std::move(entry))
    , m_options(std::move(options))
    , m_done(std::move(done))
{ }

// The connected lambdas hold weak pointers, so a job can end while still connected. Disconnecting
// a connection that was never made, or was already cut, does nothing.
PasteJob::~PasteJob()
{
    QObject::disconnect(m_servedConnection);
    QObject::disconnect(m_primaryServedConnection);
}

bool PasteJob::orchestratorAlive() const
{
    // Locking first keeps the flag from being freed between the two tests. Gone means either that
    // nobody holds the flag any more or that the orchestrator's destructor has set it to false.
    const std::shared_ptr<bool> living = m_alive.lock();
    return living && *living;
}

std::function<void()> PasteJob::later(void (PasteJob::*step)())
{
    // The strong self keeps the job alive until the function has run and been dropped. With the
    // orchestrator gone the step is skipped, nothing else is scheduled and the job is freed with
    // its last callback.
    return [self = shared_from_this(), step] {
        if (self->orchestratorAlive()) {
            (self.get()->*step)();
        }
    };
}

void PasteJob::start()
{
    PasteOrchestrator& o = m_orchestrator;
    o.m_pasteInFlight = true;
    // Sampled before the first wait, so that sendStroke can tell whether yieldFocus ran while this
    // paste was under way.
    m_focusYieldAtStart = o.m_focusYieldGeneration;
    // Decided once here: a change of the setting or of the kept-open window during the waits does
    // not alter how this paste marks its item.
    m_moveToTop = o.moveUsedToTop() && !m_options.unfocused;

    if (m_options.plainText) {
        // Tested before anything is written, so a paste without text leaves the clipboard as it
        // was. A bulk paste is let through because it writes its own prepared item, not the
        // entry's text.
        if (EntryTexts::plainTextForPaste(m_entry).isEmpty() && !m_options.bulk) {
            o.m_host.showToast(paste_toasts::nothingToPaste());
            finish();
            return;
        }
    } else if (!m_options.bulk && m_entry.kind == ClipboardContentType::Image && m_entry.blobFilename) {
        auto next = later(&PasteJob::afterImage);
        o.m_loads.fullImage(*m_entry.blobFilename, [self = shared_from_this(), next](std::optional<QImage> image) {
            // A null picture counts as a failed load. The chain goes on either way, and afterImage
            // decides whether the item's text can stand in.
            if (image && !image->isNull()) {
                self->m_image = std::move(image);
            }
            next();
        });
        return;
    }
    afterImage();
}

void PasteJob::afterImage()
{
    PasteOrchestrator& o = m_orchestrator;
    // A missing picture stops the paste only when the item has no text either. This also catches
    // an image entry without a blob name, for which no load was started.
    if (!m_options.bulk && m_entry.kind == ClipboardContentType::Image && !m_image
        && EntryTexts::plainTextForPaste(m_entry).isEmpty()) {
        o.m_host.showToast(paste_toasts::couldNotLoadImage());
        finish();
        return;
    }
    // A file item gives back its files (its list, whatever the formatting setting says, or its one path), built off
    // the GUI thread: a copy of thousands of files is read, tested on disk and written out there.
    if (!m_options.bulk && m_entry.kind == ClipboardContentType::File) {
        const FileGiveBack::Form form
            = m_options.plainText ? FileGiveBack::Form::pathsAsText : FileGiveBack::Form::files;
        // A file item goes straight to the step after the rich contents, so its formatting
        // snapshot is never loaded here. A failed load still continues, with m_fileItem empty.
        auto next = later(&PasteJob::afterRichSnapshot);
        o.m_loads.fileItem(m_entry, form, [self = shared_from_this(), next](std::optional<PasteboardItemData> item) {
            self->m_fileItem = std::move(item);
            next();
        });
        return;
    }
    // One veto is enough: with the setting on but a plain-text paste asked for, this is false and
    // the write gets no rich snapshot.
    const bool keepsFormatting = o.m_settings.preserveRichContent() && !m_options.verbatim && !m_options.plainText;
    if (!m_options.bulk && m_entry.richBlobFilename && keepsFormatting) {
        auto next = later(&PasteJob::afterRichSnapshot);
        o.m_loads.richSnapshot(
            *m_entry.richBlobFilename, [self = shared_from_this(), next](std::optional<RichSnapshot> snapshot) {
                self->m_richSnapshot = std::move(snapshot);
                next();
            });
        return;
    }
    afterRichSnapshot();
}

void PasteJob::afterRichSnapshot()
{
    PasteOrchestrator& o = m_orchestrator;
    // Read after the loads, so a setting changed while they ran still counts. Verbatim overrides
    // both settings.
    m_trim = o.m_settings.trimWhitespace() && !m_options.verbatim;
    m_straighten = o.m_settings.straightenQuotes() && !m_options.verbatim;

    // This branch ends before a restore token is taken, so nothing later puts the old clipboard
    // back over the item the user has yet to paste.
    if (!o.m_keys.canPost()) {
        // No strokes in this session: the item waits on the clipboard for the user's own paste.
        o.writeClip(m_entry, m_options, m_image, m_richSnapshot, m_fileItem, m_trim, m_straighten);
        o.m_host.adoptPasteboardChangeCount();
        o.markPasted(m_entry, m_options, m_moveToTop);
        // The toast's action may be chosen after this job has ended, so it captures the host and
        // not the job.
        PasteHost& host = o.m_host;
        o.m_host.showToast(paste_toasts::copiedWithoutStrokes([&host] { host.openAccessibilitySettings(); }));
        o.m_host.promptForAccessibility();
        finish();
        return;
    }
    takeRestoreToken();
}

void PasteJob::takeRestoreToken()
{
    PasteOrchestrator& o = m_orchestrator;
    // The raw this stays valid because begin runs either within this call or inside the snapshot
    // callback, which holds the job. The clipboard is written only from here, once the old
    // contents have been taken.
    const auto begin = [this](const QList<PasteboardItemData>& snapshot) {
        const auto [generation, items] = m_orchestrator.m_restoreLedger.begin([&snapshot] { return snapshot; });
        m_token.generation = generation;
        m_token.items = items;
        write();
    };
    // A snapshot an earlier paste still holds is reused: the pasteboard holds our own write by now.
    if (o.m_restoreLedger.pending || !o.m_settings.restoreClipboardAfterPaste()) {
        // The list passed is empty, but a generation is still taken, which restore or a refusal
        // settles later. The token keeps the items the ledger answers with, not the ones passed
        // in.
        begin({});
        return;
    }
    o.m_ownWrites->snapshotItems([self = shared_from_this(), begin](QList<PasteboardItemData> snapshot) {
        if (self->orchestratorAlive()) {
            begin(snapshot);
        }
    });
}

void PasteJob::write()
{
    PasteOrchestrator& o = m_orchestrator;
    // Plain text and bulk skip the plan: m_planName stays "standard" and m_useControl stays false,
    // even if the terminal image flag is set.
    if (m_options.plainText || m_options.bulk) {
        o.writeClip(m_entry, m_options, m_image, m_richSnapshot, m_fileItem, m_trim, m_straighten);
        afterWrite();
        return;
    }
    const std::optional<QString> targetIdentifier
        = o.m_previousApp ? o.m_previousApp->bundleIdentifier : std::optional<QString>();
    const PastePlan plan = choosePastePlan(m_entry.kind, targetIdentifier, m_options.terminalImage);
    m_planName = planName(plan);
    // Goes past writeClip so that no rich snapshot, file item, trimming or quote straightening is
    // passed along with the picture.
    const auto writeImageItself = [this] {
        m_orchestrator.m_service->write(m_entry, m_image, std::nullopt, std::nullopt, false, false, false);
    };
    switch (plan) {
    case PastePlan::Standard:
        o.writeClip(m_entry, m_options, m_image, m_richSnapshot, m_fileItem, m_trim, m_straighten);
        break;
    case PastePlan::ImageControlV:
        writeImageItself();
        m_useControl = true;
        break;
    case PastePlan::ImagePathText:
        if (m_entry.blobFilename) {
            auto next = later(&PasteJob::afterWrite);
            o.m_loads.readablePath(*m_entry.blobFilename,
                [self = shared_from_this(), next, writeImageItself](std::optional<QString> path) {
                    // Tested here as well as inside next, because the writes below use the
                    // orchestrator before next is reached.
                    if (!self->orchestratorAlive()) {
                        return;
                    }
                    if (path) {
                        self->m_orchestrator.m_service->writeString(shellQuotedPath(*path));
                    } else {
                        writeImageItself();
                    }
                    next();
                });
            // Falling through to the common afterWrite would record the change count and send the
            // stroke before the path is on the clipboard.
            return;
        }
        writeImageItself();
        break;
    }
    afterWrite();
}

void PasteJob::afterWrite()
{
    PasteOrchestrator& o = m_orchestrator;
    // This count marks our own write, so it has to be read before control returns to the event
    // loop. If it is 42 here and 43 later, something else was copied since and the old clipboard
    // is not put back.
    m_token.changeCount = o.m_pasteboard.changeCount();
    o.m_host.adoptPasteboardChangeCount();

    // The target named in the request goes first; the application in front is tried only if there
    // is still no live one. Either can be turned down by adoptPreviousApp, so m_previousApp may
    // remain empty after both.
    if (m_options.target && !o.m_focus.hasTerminated(*m_options.target)) {
        o.adoptPreviousApp(m_options.target);
    }
    if (!o.m_previousApp || o.previousAppTerminated()) {
        o.adoptPreviousApp(o.m_frontmost.frontmost());
    }
    // Read before the popup is hidden, so the plan rests on what was in front while the popup
    // could still be there. The closes value is also read once, so both rules below decide on the
    // same answer.
    const std::optional<RunningApplication> front = o.m_frontmost.frontmost();
    const std::optional<QString> frontIdentifier = front ? front->bundleIdentifier : std::nullopt;
    const bool closes = o.pasteClosesPopup();
    m_targetPlan = paste_rules::decideTargetPlan(
        o.livePreviousIdentifier(), frontIdentifier, closes, o.m_ownBundleIdentifier, m_options.unfocused);

    if (paste_rules::shouldDismissPopup(closes, m_targetPlan)) {
        o.m_host.noteActionCompleted();
        o.m_host.hidePopup(false);
    }
    if (diagnosticsEnabled()) {
        pasteLogger().info(QStringLiteral("performPaste: front=%1 previousApp=%2 plan=%3 targetPlan=%4")
                               .arg(identityText(front), identityText(o.m_previousApp), m_planName,
                                   pasteTargetPlanName(m_targetPlan)));
    }

    switch (m_targetPlan) {
    case PasteTargetPlan::pasteIntoFront:
        // Nothing is raised here, so there is no raise to verify; the process check in afterWait
        // still applies. The wait is 40 ms instead of the 90 ms after a raise.
        m_raiseVerified = true;
        o.m_schedule(kFrontWaitMs, later(&PasteJob::afterWait));
        return;
    case PasteTargetPlan::reactivateTarget: {
        if (o.m_previousApp) {
            const RunningApplication target = *o.m_previousApp;
            // Must come before targetWindow below: it starts the window read that targetWindow
            // waits for, unless one for this process is already running.
            o.rememberPasteTarget(target);
            // An early raise with the window already known. Its outcome is not used; only
            // raiseWindow below decides whether the raise counts as verified.
            if (target.window != 0) {
                o.m_focus.activate(target.window, 0, {});
            }
        }
        auto self = shared_from_this();
        o.targetWindow([self](std::optional<FocusedWindow> window) {
            if (!self->orchestratorAlive()) {
                return;
            }
            self->m_orchestrator.raiseWindow(window, [self](bool verified) {
                if (!self->orchestratorAlive()) {
                    return;
                }
                // A failed raise does not end the job: it goes on to sendStroke, which withholds
                // the stroke but still marks the item and arranges the restore.
                self->m_raiseVerified = verified;
                self->m_orchestrator.m_schedule(kRaiseWaitMs, self->later(&PasteJob::afterWait));
            });
        });
        return;
    }
    case PasteTargetPlan::refuse:
        break;
    }
    pasteLogger().error(QStringLiteral("performPaste: refused — Tovanel is frontmost with no real paste target"));
    o.m_host.showToast(paste_toasts::copiedAfterRefusal());
    o.markPasted(m_entry, m_options, m_moveToTop);
    // Settled without putting anything back, so the item stays on the clipboard for the user to
    // paste by hand.
    o.m_restoreLedger.settle(m_token.generation);
    finish();
}

void PasteJob::afterWait()
{
    PasteOrchestrator& o = m_orchestrator;
    const std::optional<RunningApplication> front = o.m_frontmost.frontmost();
    // Compares processes rather than identities, so a second instance of the same application does
    // not pass. With target process 310 and 422 in front, or nothing in front, the stroke is
    // withheld; with no remembered target it is allowed.
    m_sendPermitted = !o.m_previousApp || (front && front->processId == o.m_previousApp->processId);
    const std::optional<QString> frontIdentifier = front ? front->bundleIdentifier : std::nullopt;
    // PRIMARY is replaced only when a stroke will be tried and its key is Insert. A paste whose
    // stroke is to be withheld leaves PRIMARY alone.
    if (m_raiseVerified && m_sendPermitted && PrimarySelection::installed() != nullptr
        && PasteService::pasteStroke(m_useControl, frontIdentifier).keyCode == PasteService::kInsertKeyCode) {
        offerPrimary();
        return;
    }
    sendStroke();
}

void PasteJob::offerPrimary()
{
    PasteOrchestrator& o = m_orchestrator;
    // What we just wrote reads back at once: the same item goes to PRIMARY.
    PasteboardItemData written;
    for (const QString& type : o.m_pasteboard.itemTypes(0)) {
        // Only the first clipboard item is offered, and a type that fails to read is left out
        // rather than offered empty.
        if (const Pasteboard::ReadResult bytes = o.m_pasteboard.itemData(0, type); bytes) {
            written.append({type, bytes.value()});
        }
    }
    const auto offer = [self = shared_from_this(), written](const PasteboardItemData& previous) {
        if (!self->orchestratorAlive()) {
            return;
        }
        PasteOrchestrator& orchestrator = self->m_orchestrator;
        // An earlier paste's put-back still outstanding keeps its snapshot: PRIMARY holds our own offer by now.
        const auto [generation, items]
            = orchestrator.m_primaryLedger.begin([&previous] { return QList<PasteboardItemData> {previous}; });
        self->m_primaryGeneration = generation;
        // On an empty list value(0) gives an empty item instead of failing.
        self->m_primaryPrevious = items.value(0);
        // Asked again because the snapshot may have taken up to 300 ms. Without PRIMARY the stroke
        // goes out with no offer, and m_primaryOffered stays false so that restore leaves it
        // alone.
        PrimarySelection* primary = PrimarySelection::installed();
        if (primary == nullptr) {
            self->sendStroke();
            return;
        }
        // Connected before the offer so that an early read is not missed. The weak pointer keeps
        // the connection from holding the job alive.
        self->m_primaryServedConnection
            = QObject::connect(primary, &PrimarySelection::ownDataServed, primary, [weak = self->weak_from_this()] {
                  const std::shared_ptr<PasteJob> job = weak.lock();
                  if (job && job->orchestratorAlive()) {
                      job->m_targetRead = true;
                      job->m_orchestrator.m_strokeEcho.targetRead();
                      // A read during the first 180 ms only sets the flag, which the timer in
                      // sendStroke then finds. After that, the read itself brings on the restore.
                      if (job->m_restoreWaitOver) {
                          job->awaitTargetRead();
                      }
                  }
              });
        primary->offer(written, [self](bool owned) {
            if (self->orchestratorAlive()) {
                // Set even when the offer was refused, so that restore still settles the PRIMARY
                // ledger; the stroke goes out in both cases.
                self->m_primaryOffered = true;
                if (!owned) {
                    pasteLogger().error(QStringLiteral("PRIMARY was refused: the terminal pastes what it held"));
                }
                self->sendStroke();
            }
        });
    };
    if (o.m_primaryLedger.pending) {
        offer({});
        return;
    }
    PrimarySelection::installed()->snapshot(kPrimaryReadWaitMs, offer);
}

void PasteJob::sendStroke()
{
    PasteOrchestrator& o = m_orchestrator;
    // Both must hold, or the keys could land in a window that is not the target.
    if (m_raiseVerified && m_sendPermitted) {
        KeyStroke stroke;
        m_token.strokeSent = o.m_service->sendPaste(m_useControl, &stroke);
        if (m_token.strokeSent) {
            o.m_strokeEcho.strokePosted(stroke, o.m_clock.continuousSeconds());
        }
        // The target reads what we pasted only once it handles the stroke: the restore waits for that read.
        m_servedConnection
            = QObject::connect(&o.m_pasteboard, &Pasteboard::ownDataServed, &o.m_pasteboard, [weak = weak_from_this()] {
                  const std::shared_ptr<PasteJob> self = weak.lock();
                  if (self && self->orchestratorAlive()) {
                      self->m_targetRead = true;
                      if (self->m_restoreWaitOver) {
                          self->awaitTargetRead();
                      }
                  }
              });
    } else {
        pasteLogger().error(
            QStringLiteral("withholding synthetic ⌘V (raiseVerified=%1 sendPermitted=%2) — clip stays on the clipboard")
                .arg(boolText(m_raiseVerified), boolText(m_sendPermitted)));
        // Without a stroke no read will come, and awaitTargetRead takes this as a reason to decide
        // at once.
        m_token.strokeSent = false;
    }
    // The count from start is compared with the present one: 4 then and 5 now means focus was
    // handed over during this paste.
    if (paste_rules::shouldRefocusPopup(
            o.pasteClosesPopup(), m_options.unfocused, m_focusYieldAtStart, o.m_focusYieldGeneration)
        && o.m_host.panelVisibleAndNotKey()) {
        o.m_host.makePanelKey();
    }
    // Runs for a withheld stroke too, so an item that only reached the clipboard also counts as
    // used.
    o.markPasted(m_entry, m_options, m_moveToTop);

    // With no old clipboard and no PRIMARY offer there is nothing to put back, so the queue is
    // released now instead of after the restore wait.
    if (m_token.items.isEmpty() && !m_primaryOffered) {
        finish();
        return;
    }
    o.m_schedule(kRestoreWaitMs, [self = shared_from_this()] {
        if (!self->orchestratorAlive()) {
            return;
        }
        self->m_restoreWaitOver = true;
        self->awaitTargetRead();
        // Still set only if awaitTargetRead did not restore, since restore clears it. The decision
        // then comes with the target's read, or 180 + 1000 = 1180 ms after this step at the
        // latest.
        if (self->m_restoreWaitOver) {
            // Still waiting for the target's read: at most this much longer.
            self->m_orchestrator.m_schedule(kRestoreReadWaitMs, self->later(&PasteJob::restore));
        }
    });
}

void PasteJob::awaitTargetRead()
{
    // Nothing to wait for when no stroke went out or the clipboard has moved on: the restore is decided now.
    const bool moved = m_orchestrator.m_pasteboard.changeCount() != m_token.changeCount;
    // Moving on ends the wait but does not bring the old contents back: restore compares the
    // change count again before writing.
    if (m_targetRead || !m_token.strokeSent || moved) {
        restore();
    }
}

void PasteJob::restore()
{
    if (!m_restoreWaitOver) {
        return; // already decided
    }
    // The read signal and the last timer can both arrive. Clearing the flag first makes the second
    // one return above, so the ledgers are settled and the queue answered once.
    m_restoreWaitOver = false;
    QObject::disconnect(m_servedConnection);
    QObject::disconnect(m_primaryServedConnection);
    PasteOrchestrator& o = m_orchestrator;
    // Settled on its own line, ahead of the condition, so the ledger entry is closed even when
    // there are no items or the clipboard has changed.
    const bool generationMatched = o.m_restoreLedger.settle(m_token.generation);
    const qint64 current = o.m_pasteboard.changeCount();
    if (!m_token.items.isEmpty() && shouldRestore(generationMatched, m_token.strokeSent)
        && current == m_token.changeCount) {
        o.m_ownWrites->restoreItems(m_token.items);
        o.m_host.adoptPasteboardChangeCount();
    }
    // PRIMARY was never the user's choice: what it held comes back whatever the clipboard setting, unless a newer
    // paste took over (the primary side keeps another client's selection made since).
    if (m_primaryOffered && o.m_primaryLedger.settle(m_primaryGeneration) && PrimarySelection::installed()) {
        PrimarySelection::installed()->restore(m_primaryPrevious);
    }
    finish();
}

void PasteJob::finish()
{
    // Cleared before the queue is answered: if done starts the next job directly, the flag that
    // job sets must not be wiped afterwards.
    m_orchestrator.m_pasteInFlight = false;
    if (m_done) {
        // The callback is taken out before it is called, so a second finish finds nothing to
        // answer.
        std::exchange(m_done, {})();
    }
}

} // namespace tovanel
