/*
 * Keeps at most one run waiting in a single slot and merges each newcomer into it, so loading ends
 * with one replay. Cancelling empties the slot of a staged change and also raises a generation
 * that BackupScheduler compares before it commits.
 */
#include "backup/BackupRunLifecycle.h"

namespace tovanel {

void BackupRunLifecycle::deferRun(DeferredRun run)
{
    using Kind = DeferredRun::Kind;
    if (!deferred) {
        deferred = std::move(run);
        return;
    }
    DeferredRun& current = *deferred;
    if (current.kind == Kind::Scheduled) {
        if (run.kind == Kind::Manual)
            current = DeferredRun::manual(std::move(run.staged), true);
        return;
    }
    if (run.kind == Kind::Scheduled) {
        current.supersededScheduled = true;
        return;
    }
    // Worked out before the move below overwrites current.staged, which still holds the earlier
    // run's flag here.
    const bool keepEnable = current.staged && run.staged && current.staged->enableOnCommit;
    current.supersededScheduled = current.supersededScheduled || run.supersededScheduled;
    current.staged = std::move(run.staged);
    if (keepEnable)
        current.staged->enableOnCommit = true;
}

BackupRunLifecycle::ReplayAction BackupRunLifecycle::takeReplay()
{
    std::optional<DeferredRun> taken = std::exchange(deferred, std::nullopt);
    if (!taken)
        return {};
    if (taken->kind == DeferredRun::Kind::Scheduled)
        return {ReplayAction::Kind::RunScheduled, std::nullopt, false};
    return {ReplayAction::Kind::RunManual, std::move(taken->staged), taken->supersededScheduled};
}

BackupRunLifecycle::CancelOutcome BackupRunLifecycle::cancelStaged()
{
    ++cancelGeneration;
    if (!deferred || deferred->kind != DeferredRun::Kind::Manual || !deferred->staged)
        return CancelOutcome::NoStagedRun;
    // The scheduled check was folded into the manual run, so dropping both would lose a check that
    // nobody cancelled.
    if (deferred->supersededScheduled) {
        deferred = DeferredRun::scheduled();
        return CancelOutcome::DroppedWithScheduledFallback;
    }
    deferred.reset();
    return CancelOutcome::Dropped;
}

} // namespace tovanel
