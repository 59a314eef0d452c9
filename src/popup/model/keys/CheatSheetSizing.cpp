/*
 * Works out the cheat sheet card's dimensions by plain arithmetic, so the row area has a height to
 * go by before layout has measured it. The estimate walks the columns and visible rows that
 * CheatSheetContent hands out, and rowsOverflow weighs the result against the limit from
 * rowsMaxHeight. Nothing is stored between calls; each result follows from the arguments.
 */
#include "popup/model/keys/CheatSheetSizing.h"

#include <algorithm>

namespace tovanel::CheatSheetSizing {

double cardWidth(CheatSheetTier tier, double uiScale)
{
    return (tier == CheatSheetTier::Essentials ? 380 : 660) * uiScale;
}

double rowsMaxHeight(double maxHeight, double uiScale)
{
    return std::max(160 * uiScale, maxHeight - 76 * uiScale);
}

double estimatedRowsHeight(const QList<CheatSheetGroup>& groups, CheatSheetTier tier, CheatSheetContext context,
    bool activeIsImage, double uiScale)
{
    if (tier == CheatSheetTier::Essentials)
        return 0;
    double tallest = 0;
    for (const QList<int>& column : CheatSheetContent::columns(context)) {
        double height = 0;
        int counted = 0;
        for (int index : column) {
            if (index < 0 || index >= groups.size())
                continue;
            const QList<CheatSheetRow> rows
                = CheatSheetContent::visibleRows(groups.at(index).rows, index, context, activeIsImage);
            // Rows without caps add no height: a group with five rows, two of them unbound, counts
            // 11 + 26 × 3 = 89.
            const auto shown
                = std::count_if(rows.begin(), rows.end(), [](const auto& row) { return !row.caps.isEmpty(); });
            height += 11 + 26 * double(shown);
            ++counted;
        }
        if (counted > 1)
            height += 14 * (counted - 1);
        tallest = std::max(tallest, height);
    }
    double basics = 0;
    if (context != CheatSheetContext::detail && !groups.isEmpty() && !groups.first().rows.isEmpty()) {
        // Adding one before halving rounds up, so seven rows need four lines and the band comes to
        // 26 × 4 + 25 = 129.
        const int rowCount = int(groups.first().rows.size());
        basics = 26 * ((rowCount + 1) / 2) + 11 + 14;
    }
    return uiScale * (tallest + basics);
}

bool rowsOverflow(double rowsHeight, double estimatedRowsHeight, double rowsMaxHeight)
{
    return std::max(rowsHeight, estimatedRowsHeight) > rowsMaxHeight + 0.5;
}

std::pair<int, int> halfColumnRange(int rowCount, int halfColumn)
{
    const int half = (rowCount + 1) / 2;
    // Both ends are clamped to rowCount: five rows split into [0, 3) and [3, 5), while a single
    // row leaves the right half as the empty range [1, 1).
    const int from = std::min(halfColumn * half, rowCount);
    return {from, std::min((halfColumn + 1) * half, rowCount)};
}

QString identity(CheatSheetTier tier, CheatSheetContext context, bool activeIsImage)
{
    return QStringLiteral("cheatsheet-%1-%2-%3")
        .arg(tier == CheatSheetTier::Essentials ? u"t1" : u"t2")
        .arg(context == CheatSheetContext::detail ? u"detail" : u"list")
        .arg(activeIsImage ? u"img" : u"txt");
}

} // namespace tovanel::CheatSheetSizing
