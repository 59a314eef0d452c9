#pragma once

#include "core/ClipboardFilter.h"
#include "core/keys/PopupBindings.h"
#include "popup/views/header/FilterBarLabels.h"
#include "popup/views/header/LabelTruncation.h"

namespace tovanel {

// What one layout pass of the filter bar decides from its width: the Collections button's face with its label cut
// to 130 × scale, the Types button's label, and which buttons show their labels.
struct FilterBarLayout {
    CollectionsButtonFace collections;
    // The label as shown (cut with "…" when too wide).
    QString collectionsShownLabel;
    QString typeLabel;
    DropdownLabelFit fit;
};

FilterBarLayout layoutFilterBar(const CollectionsNarrowing& narrowing, const ClipboardFilter& typeFilter,
    bool gridToggleShown, double barWidth, double uiScale, const PopupBindings& bindings, const TextWidth& width,
    double searchFieldMinimum = 0);

// The width of a dropdown label: the interface font at 12 × scale, medium.
TextWidth dropdownLabelWidth(double uiScale);

} // namespace tovanel
