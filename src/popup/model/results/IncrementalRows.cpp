#include "popup/model/results/IncrementalRows.h"

#include "history/HistorySearchRanking.h"
#include "history/SearchQuery.h"

#include <QSet>

#include <algorithm>

namespace tovanel {

void IncrementalRows::forget()
{
    m_indexed = false;
    m_positionByID.clear();
}

IncrementalRows::Index IncrementalRows::indexOf(const PopupRows& shown)
{
    Index index;
    index.reserve(shown.size());
    for (qsizetype row = 0; row < shown.size(); ++row) {
        // The first of two items with one identifier is the one a lookup finds.
        const QUuid& id = shown.at(row).id;
        if (!index.contains(id))
            index.insert(id, static_cast<int>(shown.sourcePosition(row)));
    }
    return index;
}

void IncrementalRows::adoptIndex(Index index)
{
    m_positionByID = std::move(index);
    m_indexed = true;
}

void IncrementalRows::buildIndex(const PopupRows& shown)
{
    adoptIndex(indexOf(shown));
}

std::optional<QList<IncrementalRows::Touched>> IncrementalRows::touchedItems(
    const QList<HistoryChange>& steps, const SharedEntryList& history)
{
    QList<Touched> touched;
    const auto entryFor = [&touched](const QUuid& id) -> Touched& {
        for (Touched& item : touched) {
            if (item.id == id)
                return item;
        }
        touched.append(Touched {id, std::nullopt, false});
        return touched.last();
    };
    // An item whose first step is not its insertion was in the list before the steps.
    const auto firstTouch = [&touched, &entryFor](const HistoryChange& step) -> Touched& {
        const qsizetype before = touched.size();
        Touched& item = entryFor(step.id);
        if (touched.size() > before)
            item.existedBefore = step.kind != HistoryChange::Kind::Inserted;
        return item;
    };
    for (const HistoryChange& step : steps) {
        switch (step.kind) {
        case HistoryChange::Kind::Inserted:
            for (Touched& item : touched) {
                if (item.index && *item.index >= step.index)
                    *item.index += 1;
            }
            firstTouch(step).index = step.index;
            break;
        case HistoryChange::Kind::Removed:
            for (Touched& item : touched) {
                if (item.index && *item.index > step.index)
                    *item.index -= 1;
                else if (item.index && *item.index == step.index)
                    item.index.reset();
            }
            firstTouch(step).index.reset();
            break;
        case HistoryChange::Kind::Changed:
            firstTouch(step).index = step.index;
            break;
        }
    }
    // The steps must lead to the list as it is; anything else was not told to the log.
    for (const Touched& item : touched) {
        if (item.index && (*item.index >= history.size() || history.at(*item.index).id != item.id))
            return std::nullopt;
    }
    return touched;
}

std::optional<IncrementalRows::Outcome> IncrementalRows::update(const PopupRows& shown, const SharedEntryList& history,
    const QList<HistoryChange>& steps, QStringView query, const std::function<bool(const ClipboardEntry&)>& belongs)
{
    if (steps.size() > maxSteps || shown.added().size() >= maxAdded)
        return std::nullopt;
    std::optional<QList<Touched>> touched = touchedItems(steps, history);
    if (!touched)
        return std::nullopt;
    const std::optional<HistorySearch::PreparedQuery> prepared = HistorySearch::prepare(query);

    // The items that go in, with their scores, before anything is changed: most captures leave rows for a query
    // they do not match as they are.
    struct Placement {
        qsizetype index;
        int score;
    };
    QList<Placement> placements;
    for (const Touched& item : std::as_const(*touched)) {
        if (!item.index)
            continue;
        const ClipboardEntry& entry = history.at(*item.index);
        if (!belongs(entry))
            continue;
        int score = 0;
        if (prepared) {
            const std::optional<int> matched = HistorySearch::scoreEntry(entry, *prepared);
            if (!matched)
                continue;
            score = *matched;
        }
        placements.append(Placement {*item.index, score});
    }
    const bool anyListedBefore = !shown.isEmpty()
        && std::any_of(touched->cbegin(), touched->cend(), [](const Touched& item) { return item.existedBefore; });
    if (!anyListedBefore && placements.isEmpty())
        return Outcome {shown, false};
    if (!m_indexed)
        buildIndex(shown);

    // The items the steps took out or changed leave the rows.
    QSet<int> leaving;
    for (const Touched& item : std::as_const(*touched)) {
        if (!item.existedBefore)
            continue;
        const auto listed = m_positionByID.constFind(item.id);
        if (listed == m_positionByID.constEnd())
            continue;
        leaving.insert(listed.value());
        m_positionByID.remove(item.id);
    }
    if (leaving.isEmpty() && placements.isEmpty())
        return Outcome {shown, false};

    // The positions are changed run by run: the rows before stay shared, and the views keep reading them.
    RowPositions positions = shown.rowPositions();
    for (const int position : std::as_const(leaving)) {
        if (const std::optional<qsizetype> row = positions.rowOf(position))
            positions = positions.erased(*row);
    }

    const SharedEntryList& source = shown.source();
    QList<ClipboardEntry> added = shown.added();
    const auto entryAt = [&](int position) -> const ClipboardEntry& {
        return position < source.size() ? source.at(position) : added.at(position - source.size());
    };
    // The first row in [first, last) for which `before` is false, `before` holding for a leading part only.
    const auto partitionRows = [&positions](qsizetype first, qsizetype last, const auto& before) {
        while (first < last) {
            const qsizetype middle = first + (last - first) / 2;
            if (before(positions[middle]))
                first = middle + 1;
            else
                last = middle;
        }
        return first;
    };
    // Later items in the history first, so that each new item goes before the ones after it (no query).
    std::sort(
        placements.begin(), placements.end(), [](const Placement& a, const Placement& b) { return a.index > b.index; });
    for (const Placement& placement : std::as_const(placements)) {
        const ClipboardEntry& entry = history.at(placement.index);
        // Pinned items come first, each group in the ranking's order.
        const qsizetype pinnedEnd
            = partitionRows(0, positions.size(), [&](int position) { return entryAt(position).isPinned; });
        const qsizetype groupBegin = entry.isPinned ? 0 : pinnedEnd;
        const qsizetype groupEnd = entry.isPinned ? pinnedEnd : positions.size();
        qsizetype at = groupEnd;
        if (prepared) {
            bool unscored = false;
            at = partitionRows(groupBegin, groupEnd, [&](int position) {
                const ClipboardEntry& listed = entryAt(position);
                const std::optional<int> score = HistorySearch::scoreEntry(listed, *prepared);
                unscored = unscored || !score;
                return !HistorySearch::scoredBefore(entry, placement.score, listed, score.value_or(0));
            });
            if (unscored) {
                forget();
                return std::nullopt;
            }
        } else {
            // The history's order: before the first listed item of the same group that follows it there.
            const qsizetype end = std::min(history.size(), placement.index + 1 + maxNeighbourSearch);
            qsizetype next = placement.index + 1;
            std::optional<int> neighbour;
            for (; next < end && !neighbour; ++next) {
                const ClipboardEntry& later = history.at(next);
                if (later.isPinned != entry.isPinned)
                    continue;
                const auto listed = m_positionByID.constFind(later.id);
                if (listed != m_positionByID.constEnd())
                    neighbour = listed.value();
            }
            if (neighbour) {
                const std::optional<qsizetype> row = positions.rowOf(*neighbour);
                if (!row) {
                    forget();
                    return std::nullopt;
                }
                at = *row;
            } else if (next < history.size()) {
                forget(); // searched far enough: the rows are ranked again
                return std::nullopt;
            }
        }
        const int position = static_cast<int>(source.size() + added.size());
        added.append(entry);
        positions = positions.inserted(at, position);
        m_positionByID.insert(entry.id, position);
    }
    return Outcome {PopupRows(source, added, std::move(positions)), true};
}

} // namespace tovanel
