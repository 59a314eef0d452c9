#pragma once

#include "popup/model/keys/CheatSheetContent.h"
#include "popup/model/values/PopupModelTypes.h"

#include <QString>

#include <utility>

namespace tovanel::CheatSheetSizing {

// The card's measures that need no layout, in points at interface scale s.

// The card's width: narrow for the essentials, wide for every group.
double cardWidth(CheatSheetTier tier, double uiScale);
// The tallest the rows block shows before it scrolls: the budget less the card's title, footer and padding, never
// under 160 × s however small the budget.
double rowsMaxHeight(double maxHeight, double uiScale);
// The full sheet's rows height from its content alone, before its first measurement (0 for the essentials): the
// taller column (11 per group header, 26 per row with caps, 14 between groups) and the Basics band (26 per row of its
// taller half, 25 for its header) when the page shows one.
double estimatedRowsHeight(const QList<CheatSheetGroup>& groups, CheatSheetTier tier, CheatSheetContext context,
    bool activeIsImage, double uiScale);
// Whether the rows scroll: the measured or the estimated height, whichever is larger, above the limit by more than
// half a point.
bool rowsOverflow(double rowsHeight, double estimatedRowsHeight, double rowsMaxHeight);
// The rows [from, to) of half-column 0 or 1 of the Basics band of n rows: the left half takes the larger share.
std::pair<int, int> halfColumnRange(int rowCount, int halfColumn);
// The card's identity: a card shown again under the same identity keeps its measured height; another identity
// starts a new card. List and grid share theirs.
QString identity(CheatSheetTier tier, CheatSheetContext context, bool activeIsImage);

} // namespace tovanel::CheatSheetSizing
