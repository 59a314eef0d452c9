/*
 * Holds superseded snapshots until their outstanding reads have ended, then hands each to
 * finishReplaced. A snapshot leaves through readEnded when its read count is zero, through the
 * limit, or through finishAll.
 */
#include "platform/linux/ReplacedCopies.h"

#include "platform/linux/SelectionReadAhead.h"

#include <algorithm>

namespace tovanel {

ReplacedCopies::ReplacedCopies(Reads reads, const SelectionWorkerCallbacks& callbacks, std::size_t limit)
    : m_reads(std::move(reads))
    , m_callbacks(callbacks)
    , m_limit(limit)
{ }

void ReplacedCopies::add(std::shared_ptr<SelectionSnapshot> snapshot, bool published, bool lossCounts)
{
    selection_read_ahead::supersede(*snapshot, [&](const QString& type) { return m_reads.onItsWay(snapshot, type); });
    // The snapshot is moved from here, so supersede, whose lambda still captures it, has to run
    // first.
    const Replaced replaced {std::move(snapshot), published, lossCounts};
    if (m_reads.count(replaced.snapshot) == 0) {
        finish(replaced);
        return;
    }
    m_kept.push_back(replaced);
    if (m_kept.size() > m_limit) {
        // Taken out of m_kept before its reads are abandoned, so a readEnded for it during that
        // call finds nothing and it is not finished twice.
        const Replaced oldest = std::move(m_kept.front());
        m_kept.erase(m_kept.begin());
        m_reads.abandon(oldest.snapshot);
        finish(oldest);
    }
}

void ReplacedCopies::readEnded(const std::shared_ptr<SelectionSnapshot>& snapshot)
{
    if (m_reads.count(snapshot) > 0) {
        return;
    }
    const auto found = std::find_if(
        m_kept.begin(), m_kept.end(), [&](const Replaced& replaced) { return replaced.snapshot == snapshot; });
    if (found == m_kept.end()) {
        return;
    }
    const Replaced replaced = std::move(*found);
    m_kept.erase(found);
    finish(replaced);
}

void ReplacedCopies::finishAll()
{
    // Emptied into a local first, so a callback run by finish never meets a half-walked m_kept.
    std::vector<Replaced> kept = std::move(m_kept);
    m_kept.clear();
    for (Replaced& left : kept) {
        left.lossCounts = false;
        finish(left);
    }
}

void ReplacedCopies::finish(const Replaced& replaced)
{
    selection_read_ahead::finishReplaced(replaced.snapshot, replaced.published, replaced.lossCounts, m_callbacks);
}

} // namespace tovanel
