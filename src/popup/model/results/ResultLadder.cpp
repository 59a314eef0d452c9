/*
 * Keeps the ranked rows of recent queries in a small list, oldest first, which record prunes and
 * rung searches by key. Rows that leave through record are handed to ResultRanking for release.
 */
#include "popup/model/results/ResultLadder.h"

#include "popup/model/results/ResultRanking.h"

namespace tovanel {

std::optional<PopupRows> ResultLadder::rung(const PopupFilterKey& key) const
{
    for (const Rung& rung : m_rungs) {
        if (rung.key == key)
            return rung.rows;
    }
    return std::nullopt;
}

bool ResultLadder::sameContext(const PopupFilterKey& a, const PopupFilterKey& b)
{
    return a.version == b.version && a.filter == b.filter && a.collectionID == b.collectionID
        && a.resultsVersion == b.resultsVersion && a.scopeBundleID == b.scopeBundleID;
}

void ResultLadder::record(const PopupFilterKey& key, const PopupRows& rows)
{
    // Walks backwards so that removeAt does not shift a rung still to be checked.
    for (qsizetype i = m_rungs.size() - 1; i >= 0; --i) {
        if (m_rungs[i].key == key || !sameContext(m_rungs[i].key, key)) {
            ResultRanking::releaseInBackground(std::move(m_rungs[i].rows));
            m_rungs.removeAt(i);
        }
    }
    if (key.query.isEmpty() || rows.size() > maxRungRows)
        return;
    m_rungs.append(Rung {key, rows});
    qsizetype total = 0;
    for (const Rung& rung : m_rungs)
        total += rung.rows.size();
    // Three rungs of 250,000 rows make 750,000, so the oldest goes and 500,000 stay. The newest
    // always fits alone, so the list never runs empty here.
    while (m_rungs.size() > maxRungs || total > maxTotalRows) {
        total -= m_rungs.first().rows.size();
        ResultRanking::releaseInBackground(std::move(m_rungs.first().rows));
        m_rungs.removeFirst();
    }
}

} // namespace tovanel
