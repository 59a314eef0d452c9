/*
 * Ties each answer to the start that asked for it, through a trigger and a rising generation
 * number.
 */
#include "detail/model/FileQuickLookProbe.h"

namespace tovanel {

int FileQuickLookProbeState::start(const FileQuickLookProbeTrigger& trigger)
{
    generation += 1;
    currentTrigger = trigger;
    exists = false;
    return generation;
}

void FileQuickLookProbeState::answer(const FileQuickLookProbeTrigger& trigger, int answeredGeneration, bool found)
{
    if (currentTrigger == trigger && generation == answeredGeneration)
        exists = found;
}

// Compares triggers again, so a changed hover or path hides the chip even before the next start.
bool FileQuickLookProbeState::visibleFor(const FileQuickLookProbeTrigger& now) const
{
    return currentTrigger == now && exists;
}

} // namespace tovanel
