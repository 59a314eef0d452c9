#pragma once

#include <QString>

#include <optional>

namespace tovanel {

// Where a paste's key stroke goes: to whatever is in front, to the remembered target after activating it and raising
// its window, or nowhere (the item is written and stays on the pasteboard).
enum class PasteTargetPlan { pasteIntoFront, reactivateTarget, refuse };

// The case name, as log lines print it.
QString pasteTargetPlanName(PasteTargetPlan plan);

// The rules a paste decides by, apart from the road that follows them.
namespace paste_rules {

// The plan from the identities of the remembered target (absent when there is none or it has ended) and of the
// application in front, whether the paste closes the popup, our own identity and whether the paste came from a
// number key while the popup was not in use.
PasteTargetPlan decideTargetPlan(const std::optional<QString>& previousIdentifier,
    const std::optional<QString>& frontIdentifier, bool closesPopup, const QString& ownIdentifier, bool unfocused);

// The popup hides before the stroke when the paste closes it and is not refused.
bool shouldDismissPopup(bool closesPopup, PasteTargetPlan plan);

// The popup takes the keyboard back after the stroke when it stays open, the paste did not come from a number key,
// and the user did not hand the keyboard away while the paste ran.
bool shouldRefocusPopup(bool closesPopup, bool unfocused, quint64 focusYieldAtStart, quint64 focusYieldNow);

} // namespace paste_rules

} // namespace tovanel
