/*
 * Copies one clip to the clipboard as a chain of loads, each ending in a callback that carries the
 * job on. A queued copy may load the full image, then files or a rich snapshot, before it writes,
 * concludes and ends its turn; a picture copied as itself goes from its load straight to its own
 * write. The callbacks share ownership of the job, which keeps it alive between steps, and each
 * checks that the orchestrator still exists before using the reference to it.
 */
#include "paste/CopyJob.h"

#include "clipboard/EntryTexts.h"
#include "core/ClipboardContentType.h"
#include "history/ClipboardStore.h"
#include "paste/OwnPasteboardWrites.h"
#include "paste/PasteHost.h"
#include "paste/PasteOrchestrator.h"
#include "paste/PasteService.h"
#include "paste/PasteToasts.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "settings/AppSettings.h"

namespace tovanel {

void CopyJob::runCopy(PasteOrchestrator& orchestrator, const ClipboardEntry& entry, SerialAsyncQueue::Done done)
{
    // The job must be owned by a shared_ptr before afterImage runs, because that calls
    // shared_from_this.
    auto job = std::make_shared<CopyJob>(orchestrator, entry, std::move(done));
    if (entry.kind == ClipboardContentType::Image && entry.blobFilename) {
        orchestrator.m_loads.fullImage(*entry.blobFilename, [job](std::optional<QImage> image) {
            if (!job->orchestratorAlive()) {
                return;
            }
            // A failed load is not yet an error: m_image stays empty and afterImage decides
            // whether the clip's text can stand in.
            if (image && !image->isNull()) {
                job->m_image = std::move(image);
            }
            job->afterImage();
        });
        return;
    }
    job->afterImage();
}

void CopyJob::runCopyImage(PasteOrchestrator& orchestrator, const ClipboardEntry& entry)
{
    if (entry.kind != ClipboardContentType::Image || !entry.blobFilename) {
        return;
    }
    // This copy holds no turn in the queue, so its done is empty and its early returns have
    // nothing to end.
    auto job = std::make_shared<CopyJob>(orchestrator, entry, SerialAsyncQueue::Done {});
    orchestrator.m_loads.fullImage(*entry.blobFilename, [job](std::optional<QImage> image) {
        if (!job->orchestratorAlive()) {
            return;
        }
        if (!image || image->isNull()) {
            job->m_orchestrator.m_host.showToast(paste_toasts::couldNotLoadImage());
            return;
        }
        job->m_image = std::move(image);
        job->writeImageItself();
    });
}

CopyJob::CopyJob(PasteOrchestrator& orchestrator, ClipboardEntry entry, SerialAsyncQueue::Done done)
    : m_orchestrator(orchestrator)
    , m_alive(orchestrator.m_alive)
    , m_entry(std::move(entry))
    , m_done(std::move(done))
{ }

bool CopyJob::orchestratorAlive() const
{
    const std::shared_ptr<bool> living = m_alive.lock();
    // The flag must both still exist and read true, so the orchestrator counts as gone once either
    // fails.
    return living && *living;
}

void CopyJob::afterImage()
{
    PasteOrchestrator& o = m_orchestrator;
    // An image clip without a picture, whether its load failed or it has no blob file, still goes
    // on if it has text to paste.
    if (m_entry.kind == ClipboardContentType::Image && !m_image && EntryTexts::plainTextForPaste(m_entry).isEmpty()) {
        o.m_host.showToast(paste_toasts::couldNotLoadImage());
        // The failure path must end the turn too, or the queue would not learn that this copy is
        // over.
        finish();
        return;
    }
    // A file item gives back its files (its list, whatever the formatting setting says, or its one path), built off
    // the GUI thread.
    if (m_entry.kind == ClipboardContentType::File) {
        o.m_loads.fileItem(
            m_entry, FileGiveBack::Form::files, [self = shared_from_this()](std::optional<PasteboardItemData> item) {
                if (!self->orchestratorAlive()) {
                    return;
                }
                self->m_fileItem = std::move(item);
                self->write();
            });
        return;
    }
    // The setting is read here, after any image load, so a change made meanwhile counts. If the
    // snapshot does not load, the write goes ahead without it.
    if (m_entry.richBlobFilename && o.m_settings.preserveRichContent()) {
        o.m_loads.richSnapshot(
            *m_entry.richBlobFilename, [self = shared_from_this()](std::optional<RichSnapshot> snapshot) {
                if (!self->orchestratorAlive()) {
                    return;
                }
                self->m_richSnapshot = std::move(snapshot);
                self->write();
            });
        return;
    }
    write();
}

void CopyJob::write()
{
    PasteOrchestrator& o = m_orchestrator;
    o.m_service->write(m_entry, m_image, m_richSnapshot, m_fileItem, o.m_settings.trimWhitespace(),
        o.m_settings.straightenQuotes(), false);
    if (diagnosticsEnabled()) {
        log::Logger(QStringLiteral("paste"))
            .info(QStringLiteral("performCopy: placed a %1 clip on the pasteboard (copy — no ⌘V)")
                      .arg(contentTypeRawValue(m_entry.kind)));
    }
    // Adopting has to follow the write: done earlier, it would take the old change count and the
    // monitor would see our write as a new copy.
    o.m_host.adoptPasteboardChangeCount();
    o.m_store.markUsed(m_entry.id, o.m_clock.now(), o.moveUsedToTop());
    conclude(m_entry.kind == ClipboardContentType::Image);
    finish();
}

void CopyJob::writeImageItself()
{
    PasteOrchestrator& o = m_orchestrator;
    // Through the own writes: their hook makes the monitor adopt the write.
    o.m_ownWrites->writeObject(*m_image);
    o.m_store.markUsed(m_entry.id, o.m_clock.now(), o.moveUsedToTop());
    conclude(true);
}

void CopyJob::conclude(bool image)
{
    PasteOrchestrator& o = m_orchestrator;
    // Keep on Top wins over the dismiss setting, and the toast is shown only when the popup stays
    // to display it.
    if (!o.m_settings.dismissAfterCopy() || o.m_host.keepWindowOpen()) {
        o.m_host.showToast(image ? paste_toasts::imageCopied() : paste_toasts::copied());
        return;
    }
    o.m_host.noteActionCompleted();
    o.m_host.hidePopup(false);
}

void CopyJob::finish()
{
    if (m_done) {
        // The member is emptied before the call, so done runs at most once even if it leads back
        // here.
        std::exchange(m_done, {})();
    }
}

} // namespace tovanel
