/*
 * Turns successive reports of the menu's open flag into one-shot reactions; an opening arms a
 * deadline that takeRefresh later spends and a closing cancels.
 */
#include "popup/model/collections/CollectionMenuOpening.h"

namespace tovanel {

CollectionMenuOpening::Reactions CollectionMenuOpening::update(bool isOpen, const QString& filterText, qint64 nowMs)
{
    Reactions reactions;
    const std::optional<bool> before = m_seenOpen;
    m_seenOpen = isOpen;
    // The first report only sets the baseline, so a menu already open then arms no refresh.
    if (!before || *before == isOpen)
        return reactions;
    if (!isOpen) {
        m_liveOpen = false;
        m_refreshDueAt.reset();
        return reactions;
    }
    reactions.opened = true;
    reactions.clearFilter = !filterText.isEmpty();
    m_liveOpen = true;
    reactions.focusNextTurn = true;
    m_refreshDueAt = nowMs + kRefreshDelayMs;
    return reactions;
}

bool CollectionMenuOpening::takeRefresh(qint64 nowMs)
{
    if (!m_refreshDueAt || nowMs < *m_refreshDueAt || !m_liveOpen)
        return false;
    m_refreshDueAt.reset();
    return true;
}

} // namespace tovanel
