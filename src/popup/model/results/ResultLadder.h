#pragma once

#include "popup/model/values/PopupModelTypes.h"
#include "popup/model/values/PopupRows.h"

#include <QList>

#include <optional>

namespace tovanel {

// The ranked rows of the last few queries of one context (same history version, kind filter, collection and scope),
// so that coming back to one of them, by deleting characters just typed, is a lookup instead of a ranking.
//
// A rung costs one integer a row: its rows are positions in the list they were ranked from, which they share with the
// shown rows. So the bounds let a rung hold what a single character matches in a large history (a Backspace back to
// it is then a lookup, not a ranking of every item), and all rungs together a few megabytes at most.
//
// After every record: each rung has a non-empty query, no two rungs have equal keys, all rungs share one context, no
// rung holds more than maxRungRows rows, and there are at most maxRungs rungs with at most maxTotalRows rows together.
class ResultLadder {
public:
    static constexpr qsizetype maxRungs = 8;
    static constexpr qsizetype maxRungRows = 250'000;
    static constexpr qsizetype maxTotalRows = 600'000;

    struct Rung {
        PopupFilterKey key;
        PopupRows rows;
    };

    // The rows of the rung whose key equals the key in all seven fields.
    std::optional<PopupRows> rung(const PopupFilterKey& key) const;
    // Records a stored result as the newest rung: drops the rungs of other contexts and the rung of the same key
    // first, then the oldest rungs while the bounds are exceeded. A result for the empty query or with more than
    // maxRungRows rows gets no rung (the drops stand).
    void record(const PopupFilterKey& key, const PopupRows& rows);
    void clear() { m_rungs.clear(); }

    // Oldest first.
    const QList<Rung>& rungs() const { return m_rungs; }

    // Everything but the query and the scope identity token is equal.
    static bool sameContext(const PopupFilterKey& a, const PopupFilterKey& b);

private:
    QList<Rung> m_rungs;
};

} // namespace tovanel
