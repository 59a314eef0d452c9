/*
 * Moves the selection through the list by keyboard and reorders pinned entries. Steps, pages and
 * grid rows become one signed distance for moveSelection, while the jumps to the first, last or
 * row-edge entry find their target themselves. The selection is kept as an id, not an index, so a
 * move looks up its position in the present filtered rows before it assigns a new id. Pinned moves
 * go to the store through withMotionAwareAnimation, which prepares the motion record beforehand.
 */
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"

#include <algorithm>
#include <limits>

namespace tovanel {

std::optional<qsizetype> PopupModel::indexOfSelection(const PopupRows& rows) const
{
    if (!m_selectedID)
        return std::nullopt;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].id == *m_selectedID)
            return i;
    }
    return std::nullopt;
}

// Never below 1, so the division in moveGridSelectionToRowEdge is defined even when no column
// count is set.
qint64 PopupModel::effectiveGridColumns() const
{
    return m_gridColumns < 2 ? 1 : m_gridColumns;
}

// A selected id that is not among the filtered rows gives no entry, although m_selectedID keeps
// it.
std::optional<ClipboardEntry> PopupModel::selectedEntry()
{
    assertMainThread();
    if (!m_selectedID)
        return std::nullopt;
    for (const ClipboardEntry& row : m_results->filteredEntries()) {
        if (row.id == *m_selectedID)
            return row;
    }
    return std::nullopt;
}

// A missing proposal does not count as a change, even when something is selected.
bool PopupModel::selectionWouldChange(const std::optional<QUuid>& proposed, const std::optional<QUuid>& current)
{
    return proposed.has_value() && proposed != current;
}

void PopupModel::armKeyboardBrowse()
{
    assertMainThread();
    setKeyboardBrowseArmed(true);
    // The tick moves on every arming, also when the flag is already set, so repeated key presses
    // can be told apart.
    setBrowseTick(m_browseTick + 1); // unsigned: wraps to 0 after its largest value
}

void PopupModel::disarmKeyboardBrowse()
{
    assertMainThread();
    setKeyboardBrowseArmed(false);
}

void PopupModel::moveSelection(qint64 delta)
{
    assertMainThread();
    setLastInteraction(InteractionSource::Keyboard);
    armKeyboardBrowse();
    const PopupRows rows = m_results->filteredEntries();
    if (rows.isEmpty()) {
        setSelectedID(std::nullopt);
        return;
    }
    // Stays 0 when nothing is selected or the selected row is not listed: any delta, even a
    // negative one, then leads to the first row.
    qsizetype target = 0;
    if (const auto index = indexOfSelection(rows)) {
        // Clamped, never wrapping; the sum saturates so that a huge page cannot overflow.
        const qint64 last = rows.size() - 1;
        // With 5 rows and index 3, a delta of 10 gives 13, which is clamped to 4; a delta of -10
        // gives -7, which becomes 0.
        const qint64 moved = delta > 0 ? (*index > std::numeric_limits<qint64>::max() - delta ? last : *index + delta)
                                       : (*index < std::numeric_limits<qint64>::min() - delta ? 0 : *index + delta);
        target = static_cast<qsizetype>(std::clamp<qint64>(moved, 0, last));
    }
    const QUuid targetID = rows[target].id;
    // A move that stays put raises no scroll request: it would be left over for a later selection by the pointer.
    if (selectionWouldChange(targetID, m_selectedID))
        m_wantsScrollToSelection = true;
    setSelectedID(targetID);
}

void PopupModel::selectNextEntry()
{
    moveSelection(1);
}

void PopupModel::selectPreviousEntry()
{
    moveSelection(-1);
}

void PopupModel::pageSelectionDown()
{
    moveSelection(10);
}

void PopupModel::pageSelectionUp()
{
    moveSelection(-10);
}

void PopupModel::selectFirstEntry()
{
    assertMainThread();
    setLastInteraction(InteractionSource::Keyboard);
    armKeyboardBrowse();
    const PopupRows rows = m_results->filteredEntries();
    m_wantsScrollToSelection = true;
    setSelectedID(rows.isEmpty() ? std::nullopt : std::optional(rows.first().id));
}

void PopupModel::selectLastEntry()
{
    assertMainThread();
    setLastInteraction(InteractionSource::Keyboard);
    armKeyboardBrowse();
    const PopupRows rows = m_results->filteredEntries();
    m_wantsScrollToSelection = true;
    setSelectedID(rows.isEmpty() ? std::nullopt : std::optional(rows.last().id));
}

// One row down in a grid of 3 columns is a delta of 3. The clamp in moveSelection applies here
// too: from index 6 of 8 entries the target 9 becomes 7, the last entry, in another column.
void PopupModel::moveGridSelection(qint64 rows)
{
    assertMainThread();
    moveSelection(rows * effectiveGridColumns());
}

void PopupModel::moveGridSelectionToRowEdge(bool toStart)
{
    assertMainThread();
    const PopupRows rows = m_results->filteredEntries();
    setLastInteraction(InteractionSource::Keyboard);
    armKeyboardBrowse();
    if (rows.isEmpty()) {
        setSelectedID(std::nullopt);
        return;
    }
    qsizetype target = 0;
    if (const auto index = indexOfSelection(rows)) {
        const qint64 columns = effectiveGridColumns();
        // Integer division drops the column: index 7 with 3 columns gives a row start of 6. The
        // row would end at 8, but with 8 entries the limit holds it at 7.
        const qint64 rowStart = (*index / columns) * columns;
        target = static_cast<qsizetype>(toStart ? rowStart : std::min<qint64>(rowStart + columns - 1, rows.size() - 1));
    }
    m_wantsScrollToSelection = true;
    setSelectedID(rows[target].id);
}

// --- Pinned moves ---

void PopupModel::setAnimationsEnabledProbe(std::function<bool()> probe)
{
    assertMainThread();
    m_animationsEnabledProbe = std::move(probe);
}

// Without a probe a move counts as animated.
void PopupModel::withMotionAwareAnimation(const std::function<void()>& change)
{
    assertMainThread();
    // Asked at every move, so a change of the desktop's setting applies to the next one.
    const bool animated = m_animationsEnabledProbe ? m_animationsEnabledProbe() : true;
    // A fresh record for each move, filled before the change runs, so nothing of the previous move
    // is left in it when the store reorders.
    m_pinnedReorderMotion = PinnedReorderMotion {};
    m_pinnedReorderMotion.animated = animated;
    change();
}

void PopupModel::movePinnedSelection(const QUuid& id, qint64 places)
{
    assertMainThread();
    withMotionAwareAnimation([this, &id, places] { m_store.movePinned(id, places); });
}

void PopupModel::movePinnedToTop(const QUuid& id)
{
    assertMainThread();
    // The length of the whole history is at least the distance to the top from any position: with
    // 50 entries the move is -50 places.
    withMotionAwareAnimation([this, &id] { m_store.movePinned(id, -m_store.entries().size()); });
}

void PopupModel::movePinnedToBottom(const QUuid& id)
{
    assertMainThread();
    withMotionAwareAnimation([this, &id] { m_store.movePinned(id, m_store.entries().size()); });
}

} // namespace tovanel
