#pragma once

namespace tovanel {

// What a hover tick does after its suppression rules: stop polling (no probe window visible), keep hover off, or
// pick the hovered probes.
enum class HoverMode { stop, suppress, normal };

// The inputs of the rules, read at the start of a tick.
struct HoverSuppressionInputs {
    bool anyVisible = false; // some registered probe's window is visible
    bool menuOpen = false;
    bool windowDragActive = false;
    bool windowMoving = false; // a probe window moved within the last 0.2 s
    bool liveResize = false;
    bool dragSessionActive = false;
    bool anyButtonPressed = false;
    bool suppressed = false; // the keyboard took over
    bool movedFromSuppressAnchor = false;
    bool parked = false; // the scroll park is armed
    bool movedFromScrollAnchor = false;
    bool scrollActive = false; // a scroll report within the last 0.2 s
};

// The decision: the mode, the rule that gave it (1 to 4) and the latches after it.
struct HoverSuppressionResult {
    HoverMode mode = HoverMode::normal;
    int rule = 4;
    bool dragSessionActive = false;
    bool suppressed = false;
    bool parkHolds = false;
    bool operator==(const HoverSuppressionResult&) const = default;
};

// The first rule that applies decides:
//   1. no probe window visible (stop), or a menu open, a window drag, window motion or live resize (suppress);
//   2. a row or tile drag with a button held (suppress);
//   3. keyboard suppression with the pointer still at its anchor (suppress; the drag latch drops);
//   4. otherwise both latches drop, and hover stays off only while the scroll park holds: parked and either the
//      pointer has not left its anchor or scrolling goes on.
HoverSuppressionResult evaluateSuppression(const HoverSuppressionInputs& in);

} // namespace tovanel
