#pragma once

#include "backup/BackupConfig.h"

#include <QString>

#include <optional>

namespace tovanel {

// The run that had to wait for the collections and contexts to load, and the generation that withdraws a staged
// destination change even while its run is writing. Main thread.
struct BackupRunLifecycle {
    // A destination change from the destination sheet, committed only by a run whose archive was accepted.
    struct StagedDestination {
        BackupConfig configuration;
        std::optional<QString> passphrase; // to store on commit; nothing keeps the stored one
        bool enableOnCommit = false;

        bool operator==(const StagedDestination&) const = default;
    };

    // Nothing waiting, a scheduled check, or a manual run (with the change it carries, and whether a scheduled check
    // was folded into it).
    struct DeferredRun {
        enum class Kind { Scheduled, Manual };
        Kind kind = Kind::Scheduled;
        std::optional<StagedDestination> staged;
        bool supersededScheduled = false;

        static DeferredRun scheduled() { return {}; }
        static DeferredRun manual(std::optional<StagedDestination> staged, bool supersededScheduled)
        {
            return {Kind::Manual, std::move(staged), supersededScheduled};
        }
        bool operator==(const DeferredRun&) const = default;
    };

    // What the end of loading replays: nothing, the scheduled check, or the manual run.
    struct ReplayAction {
        enum class Kind { Nothing, RunScheduled, RunManual };
        Kind kind = Kind::Nothing;
        std::optional<StagedDestination> staged;
        bool supersededScheduled = false;

        bool operator==(const ReplayAction&) const = default;
    };

    enum class CancelOutcome { NoStagedRun, DroppedWithScheduledFallback, Dropped };

    std::optional<DeferredRun> deferred;
    qint64 cancelGeneration = 0;

    // Merges a run into the slot: a manual run absorbs a scheduled check; a later manual run replaces an earlier one's
    // destination (keeping its enableOnCommit when both carry one).
    void deferRun(DeferredRun run);
    // Empties the slot.
    ReplayAction takeReplay();
    // Always raises the generation; drops a waiting staged change, falling back to the scheduled check it absorbed.
    CancelOutcome cancelStaged();

    bool operator==(const BackupRunLifecycle&) const = default;
};

} // namespace tovanel
