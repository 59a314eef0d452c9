/*
 * Remembers the rows found for recent queries and hands them back when the same key is asked for
 * again.
 */
#include "popup/model/ResultLadder.h"

namespace tovanel {

std::optional<QList<ClipboardEntry>> ResultLadder::rung(const PopupFilterKey& key) const
{
    for (const Rung& rung : m_rungs) {
        if (rung.key == key)
            return rung.rows;
    }
    return std::nullopt;
}

// The query is left out, so rungs of different queries stay side by side while the rest agrees.
bool ResultLadder::sameContext(const PopupFilterKey& a, const PopupFilterKey& b)
{
    return a.version == b.version && a.filter == b.filter && a.collectionID == b.collectionID
        && a.resultsVersion == b.resultsVersion && a.scopeBundleID == b.scopeBundleID;
}

void ResultLadder::record(const PopupFilterKey& key, const QList<ClipboardEntry>& rows)
{
    // Runs before the early return, so a result too long to keep still clears the rungs of an
    // older context.
    m_rungs.removeIf([&key](const Rung& rung) { return rung.key == key || !sameContext(rung.key, key); });
    if (key.query.isEmpty() || rows.size() > maxRungRows)
        return;
    m_rungs.append(Rung {key, rows});
    qsizetype total = 0;
    for (const Rung& rung : m_rungs)
        total += rung.rows.size();
    // The oldest rungs go first: 300, 200 and 100 rows under a total limit of, say, 500 lose the
    // 300.
    while (m_rungs.size() > maxRungs || total > maxTotalRows) {
        total -= m_rungs.first().rows.size();
        m_rungs.removeFirst();
    }
}

} // namespace tovanel
