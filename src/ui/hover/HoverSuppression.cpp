/*
 * Maps one tick's inputs to a result without keeping state; the checks run in order and the first
 * match returns.
 */
#include "ui/hover/HoverSuppression.h"

namespace tovanel {

HoverSuppressionResult evaluateSuppression(const HoverSuppressionInputs& in)
{
    // The latches pass through unchanged here, so opening a menu ends neither keyboard suppression
    // nor the scroll park.
    if (!in.anyVisible || in.menuOpen || in.windowDragActive || in.windowMoving || in.liveResize) {
        return {
            in.anyVisible ? HoverMode::suppress : HoverMode::stop, 1, in.dragSessionActive, in.suppressed, in.parked};
    }
    if (in.dragSessionActive && in.anyButtonPressed) {
        return {HoverMode::suppress, 2, true, in.suppressed, in.parked};
    }
    if (in.suppressed && !in.movedFromSuppressAnchor) {
        return {HoverMode::suppress, 3, false, true, in.parked};
    }
    const bool parkHolds = in.parked && (!in.movedFromScrollAnchor || in.scrollActive);
    return {parkHolds ? HoverMode::suppress : HoverMode::normal, 4, false, false, parkHolds};
}

} // namespace tovanel
