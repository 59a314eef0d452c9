#pragma once

#include "history/HistoryChangeLog.h"
#include "popup/model/values/PopupRows.h"

#include <QHash>
#include <QList>
#include <QStringView>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// Brings shown rows up to a newer version of the history item by item, as a capture changes it: the items the steps
// took out or changed leave the rows, and each item they put in or changed that belongs to the rows is placed where
// the ranking puts it (by score, then the more recently copied, then the identifier, for a query; in the history's
// order for none; pinned items first either way). The rows come out as a full ranking of the new version would
// give them, without ranking the other items again; an item the query cannot match costs one scoring.
//
// Keeps an index from identifier to position for the rows it last brought up to date, built at its first use (or
// handed in ready, built off the GUI thread once the rows settled) and kept item by item from then on; `forget`
// drops it when the rows are replaced by other means. Main thread only, but for `indexOf`.
class IncrementalRows {
public:
    // Beyond this many steps, or items added to the rows since their last full ranking, the rows are ranked again.
    static constexpr qsizetype maxSteps = 64;
    static constexpr qsizetype maxAdded = 1024;
    // How far past a new item the history is searched for the listed item it goes before (no query).
    static constexpr qsizetype maxNeighbourSearch = 4096;

    struct Outcome {
        PopupRows rows;
        bool changed = false; // false: the rows stand as they were
    };

    // The rows of `shown` (ranked for `query` over the items `belongs` admits, of the history before `steps`) as of
    // `history`, the list after them; nothing when they cannot be brought up to date item by item.
    std::optional<Outcome> update(const PopupRows& shown, const SharedEntryList& history,
        const QList<HistoryChange>& steps, QStringView query,
        const std::function<bool(const ClipboardEntry&)>& belongs);
    // The rows were replaced otherwise: the index no longer describes them.
    void forget();

    // The listed items' positions (the first of two items with one identifier), for `adoptIndex`; any thread.
    using Index = QHash<QUuid, int>;
    static Index indexOf(const PopupRows& shown);
    // Whether an index describes the rows (built, handed in, or kept since).
    bool indexed() const { return m_indexed; }
    // An index of the rows as they stand, built elsewhere: it saves the first update the build over every row.
    void adoptIndex(Index index);

private:
    struct Touched {
        QUuid id;
        std::optional<qsizetype> index; // where the item is in the history now; nothing when it is gone
        bool existedBefore = false; // in the list before the steps, so perhaps among the rows
    };
    static std::optional<QList<Touched>> touchedItems(
        const QList<HistoryChange>& steps, const SharedEntryList& history);
    void buildIndex(const PopupRows& shown);

    bool m_indexed = false;
    QHash<QUuid, int> m_positionByID; // the listed items' positions in the rows' source and added items
};

} // namespace tovanel
