/*
 * Decides when the popup hides and who gets the keyboard afterwards, using only the arguments and
 * keeping no state. isHeldOpen() reduces its facts to the single flag that afterResign() and
 * recheckHides() take.
 */
#include "app/PopupDismissRules.h"

namespace tovanel::PopupDismissRules {

bool shouldHideOnToggle(bool visible, bool key)
{
    return visible && key;
}

bool isHeldOpen(const HoldOpenFacts& facts)
{
    const bool pasteHolds = facts.pasteInFlight && !facts.pasteClosesPopup;
    return facts.settingsIsOpen || facts.modalWindow || pasteHolds || facts.shareFlowActive || facts.inputMethodVisible
        || facts.keepWindowOpen || facts.quickLookOpen || facts.lightboxOpen;
}

AutoHide afterResign(bool heldOpen, double secondsSinceShow)
{
    if (heldOpen) {
        return AutoHide::stay;
    }
    // The comparison is strict: a loss at exactly 0.2 s is looked at again, one at 0.21 s hides at
    // once.
    return secondsSinceShow > kAutoHideGraceSeconds ? AutoHide::hideNow : AutoHide::recheckLater;
}

bool recheckHides(bool panelVisible, bool panelKey, bool heldOpen, double secondsSinceShow)
{
    if (!panelVisible || panelKey || heldOpen) {
        return false;
    }
    // After a loss at 0.1 s, a recheck 250 ms later comes at about 0.35 s, past the grace.
    return secondsSinceShow > kAutoHideGraceSeconds;
}

RelinquishAction handBack(const HandBackFacts& facts)
{
    // One window of its own that is still in use, or an application already inactive, is enough to
    // leave the keyboard where it is.
    if (!facts.applicationActive || facts.panelVisible || facts.settingsIsOpen || facts.keyWindow
        || facts.modalWindow) {
        return RelinquishAction::none;
    }
    return facts.livePreviousApplication ? RelinquishAction::reactivateTarget : RelinquishAction::deactivateSelf;
}

QString actionName(RelinquishAction action)
{
    switch (action) {
    case RelinquishAction::none:
        return QStringLiteral("none");
    case RelinquishAction::reactivateTarget:
        return QStringLiteral("reactivateTarget");
    case RelinquishAction::deactivateSelf:
        return QStringLiteral("deactivateSelf");
    }
    return {};
}

} // namespace tovanel::PopupDismissRules
