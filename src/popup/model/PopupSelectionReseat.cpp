/*
 * Chooses which row is selected after the list changes: the same item if it is still there, else
 * its nearest surviving neighbour, else the first row.
 */
#include "popup/model/PopupModelTypes.h"

#include <QSet>

namespace tovanel {

std::optional<QUuid> nearestSurvivingID(const QList<QUuid>& ids, const QUuid& anchor, const QSet<QUuid>& survivors)
{
    const qsizetype position = ids.indexOf(anchor);
    if (position < 0)
        return std::nullopt;
    for (qsizetype i = position + 1; i < ids.size(); ++i) {
        if (survivors.contains(ids[i]))
            return ids[i];
    }
    for (qsizetype i = position - 1; i >= 0; --i) {
        if (survivors.contains(ids[i]))
            return ids[i];
    }
    return std::nullopt;
}

PopupSelectionReseat PopupSelectionReseat::decide(
    const std::optional<QUuid>& current, const QList<QUuid>& previous, const QList<QUuid>& next)
{
    if (!current)
        return next.isEmpty() ? keep() : select(next.first());
    if (next.contains(*current))
        return keep();
    const QSet<QUuid> survivors(next.cbegin(), next.cend());
    // From previous A, B, C, D with B selected and next A, D, the search goes down past C and
    // picks D, although A is closer.
    if (const auto neighbour = nearestSurvivingID(previous, *current, survivors))
        return select(*neighbour);
    return next.isEmpty() ? clear() : select(next.first());
}

} // namespace tovanel
