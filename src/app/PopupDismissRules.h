#pragma once

#include <QString>

#include <optional>

namespace tovanel {

// The decisions of the popup's hiding, as pure functions over the facts the controller gathers.
namespace PopupDismissRules {

// The hot key and the tray icon hide the popup only when it is both visible and key; otherwise they show it (a
// visible popup that is not key comes forward).
bool shouldHideOnToggle(bool visible, bool key);

// The eight things that keep the popup up when it loses the keyboard, read all at once.
struct HoldOpenFacts {
    bool settingsIsOpen = false;
    bool modalWindow = false;
    bool pasteInFlight = false;
    // The popup closes after the paste in flight ("pasteAndClose" on, keep-open off): then the paste holds nothing.
    bool pasteClosesPopup = false;
    bool shareFlowActive = false;
    bool inputMethodVisible = false;
    bool keepWindowOpen = false;
    bool quickLookOpen = false;
    bool lightboxOpen = false;
};
bool isHeldOpen(const HoldOpenFacts& facts);

// After a loss of the keyboard: hide now (more than the grace since the show), or look again after the recheck delay.
inline constexpr double kAutoHideGraceSeconds = 0.2;
inline constexpr int kAutoHideRecheckMs = 250;
// After the full-size image window goes, how long it still holds the popup open, while the window manager settles
// the keyboard and the popup takes it back.
inline constexpr double kLightboxHandBackSeconds = 1.0;
enum class AutoHide { stay, hideNow, recheckLater };
AutoHide afterResign(bool heldOpen, double secondsSinceShow);
// The recheck: nothing when the panel is gone, hidden or key again, or held open; hide when the grace has passed.
bool recheckHides(bool panelVisible, bool panelKey, bool heldOpen, double secondsSinceShow);

// The hand-back 0.25 s after an active hide.
inline constexpr int kHandBackDelayMs = 250;
enum class RelinquishAction { none, reactivateTarget, deactivateSelf };
struct HandBackFacts {
    bool applicationActive = false;
    bool panelVisible = false;
    bool settingsIsOpen = false;
    bool keyWindow = false;
    bool modalWindow = false;
    bool livePreviousApplication = false;
};
RelinquishAction handBack(const HandBackFacts& facts);
QString actionName(RelinquishAction action);

} // namespace PopupDismissRules

} // namespace tovanel
