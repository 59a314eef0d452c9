#include "paste/PasteTargetPlan.h"

namespace tovanel {

QString pasteTargetPlanName(PasteTargetPlan plan)
{
    switch (plan) {
    case PasteTargetPlan::pasteIntoFront:
        return QStringLiteral("pasteIntoFront");
    case PasteTargetPlan::reactivateTarget:
        return QStringLiteral("reactivateTarget");
    case PasteTargetPlan::refuse:
        break;
    }
    return QStringLiteral("refuse");
}

namespace paste_rules {

PasteTargetPlan decideTargetPlan(const std::optional<QString>& previousIdentifier,
    const std::optional<QString>& frontIdentifier, bool closesPopup, const QString& ownIdentifier, bool unfocused)
{
    const auto isOther
        = [&](const std::optional<QString>& identifier) { return identifier && *identifier != ownIdentifier; };
    const bool frontIsOwn = frontIdentifier && *frontIdentifier == ownIdentifier;
    if (unfocused) {
        // A number key pastes into whatever has the keyboard, but never into ourselves or nothing.
        return isOther(frontIdentifier) ? PasteTargetPlan::pasteIntoFront : PasteTargetPlan::refuse;
    }
    const bool previousIsOther = isOther(previousIdentifier);
    if (frontIsOwn) {
        return previousIsOther ? PasteTargetPlan::reactivateTarget : PasteTargetPlan::refuse;
    }
    if (!previousIsOther) {
        return PasteTargetPlan::pasteIntoFront;
    }
    // A popup that stays open keeps the front; the remembered target must be brought back first.
    return closesPopup ? PasteTargetPlan::pasteIntoFront : PasteTargetPlan::reactivateTarget;
}

bool shouldDismissPopup(bool closesPopup, PasteTargetPlan plan)
{
    return closesPopup && plan != PasteTargetPlan::refuse;
}

bool shouldRefocusPopup(bool closesPopup, bool unfocused, quint64 focusYieldAtStart, quint64 focusYieldNow)
{
    return !closesPopup && !unfocused && focusYieldAtStart == focusYieldNow;
}

} // namespace paste_rules

} // namespace tovanel
