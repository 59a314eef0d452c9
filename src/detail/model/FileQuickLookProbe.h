#pragma once

#include <QString>

#include <optional>

namespace tovanel {

// What an existence check of the file card's preview chip was started for: the path, the popup's revalidation
// token, the hover and the count of hover starts. A check whose trigger is no longer current counts for nothing.
struct FileQuickLookProbeTrigger {
    QString path;
    qint64 revalidationToken = 0;
    bool hovering = false;
    int hoverGeneration = 0;
    bool operator==(const FileQuickLookProbeTrigger&) const = default;
};

// The last check and its answer. Starting a check hides the chip until that check answers "exists"; an answer for
// an older check (another trigger or an earlier generation) is dropped.
struct FileQuickLookProbeState {
    std::optional<FileQuickLookProbeTrigger> currentTrigger;
    bool exists = false;
    int generation = 0;
    bool operator==(const FileQuickLookProbeState&) const = default;

    // Starts a check for the trigger; returns its generation.
    int start(const FileQuickLookProbeTrigger& trigger);
    // The answer of the check started for `trigger` as generation `generation`.
    void answer(const FileQuickLookProbeTrigger& trigger, int generation, bool exists);
    // Whether the chip may show for the trigger as it is now.
    bool visibleFor(const FileQuickLookProbeTrigger& now) const;
};

} // namespace tovanel
