/*
 * Decides which row is selected, which is hovered and which one the preview follows, reading the
 * filtered rows afresh in each operation that needs them. Keyboard moves, hovering and scrolling
 * record an interaction source, and previewTargetID and hoverHighlightID use it to choose between
 * the selected and the hovered row. When rows change, followAsyncPublish either resets to the
 * first row or hands over to reseatSelection, which moves off a vanished row. The
 * selectionAfterRemoving methods only compute an id and leave applying it to the caller. Where a
 * scroll is requested, the flag is set before the selection is written, so whoever reacts to the
 * new selection already finds it.
 */
#include "popup/model/selection/PopupSelection.h"

#include "collections/CollectionStore.h"
#include "platform/MainThread.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/results/PopupResults.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/model/values/ObservedProperty.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace tovanel {

namespace {

QList<QUuid> idsOf(const PopupRows& rows)
{
    QList<QUuid> ids;
    ids.reserve(rows.size());
    for (const ClipboardEntry& row : rows)
        ids.append(row.id);
    return ids;
}

} // namespace

// Looks below the anchor in the old order first and above it only when nothing below survives: for
// A B C D with anchor B and survivors A and D the answer is D, although A is nearer. The anchor
// itself is not considered, and an anchor missing from the ids gives nothing.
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

// A selection that is still listed stays; otherwise its neighbour in the previous order takes
// over, then the first new row. With previous A B C and B selected, next X A selects A, next X Y
// selects X, and an empty next clears the selection.
PopupSelectionReseat PopupSelectionReseat::decide(
    const std::optional<QUuid>& current, const QList<QUuid>& previous, const QList<QUuid>& next)
{
    if (!current)
        return next.isEmpty() ? keep() : select(next.first());
    if (next.contains(*current))
        return keep();
    const QSet<QUuid> survivors(next.cbegin(), next.cend());
    if (const auto neighbour = nearestSurvivingID(previous, *current, survivors))
        return select(*neighbour);
    return next.isEmpty() ? clear() : select(next.first());
}

// The collection store may be null; recordRestingMouseLocation checks for that before using it.
PopupSelection::PopupSelection(
    PopupResults& results, PopupLayers& layers, MarksModel& marks, CollectionStore* collections, QObject* parent)
    : QObject(parent)
    , m_results(results)
    , m_layers(layers)
    , m_marks(marks)
    , m_collections(collections)
{
    assertMainThread();
}

void PopupSelection::assertMainThread() const
{
    Q_ASSERT_X(isMainThread(), "PopupSelection", "called off the main thread");
}

// --- Observed properties: every write is announced, also of an equal value. ---

#define TOVANEL_OBSERVED(...) TOVANEL_OBSERVED_IN(PopupSelection, __VA_ARGS__)

TOVANEL_OBSERVED(const std::optional<QUuid>&, selectedID, setSelectedID, m_selectedID)
TOVANEL_OBSERVED(const std::optional<QUuid>&, hoveredID, setHoveredID, m_hoveredID)
TOVANEL_OBSERVED(PopupSelection::InteractionSource, lastInteraction, setLastInteraction, m_lastInteraction)
TOVANEL_OBSERVED(qint64, listWindowEpoch, setListWindowEpoch, m_listWindowEpoch)
TOVANEL_OBSERVED(quint64, browseTick, setBrowseTick, m_browseTick)
TOVANEL_OBSERVED(bool, keyboardBrowseArmed, setKeyboardBrowseArmed, m_keyboardBrowseArmed)
TOVANEL_OBSERVED(const std::optional<PopupSelection::RowTruncation>&, previewRowTruncation, setPreviewRowTruncation,
    m_previewRowTruncation)

#undef TOVANEL_OBSERVED

// --- Plain fields ---

bool PopupSelection::wantsScrollToSelection() const
{
    assertMainThread();
    return m_wantsScrollToSelection;
}

void PopupSelection::setWantsScrollToSelection(bool wants)
{
    assertMainThread();
    m_wantsScrollToSelection = wants;
}

qint64 PopupSelection::gridColumns() const
{
    assertMainThread();
    return m_gridColumns;
}

void PopupSelection::setGridColumns(qint64 columns)
{
    assertMainThread();
    m_gridColumns = columns;
}

// --- Keyboard navigation ---

std::optional<qsizetype> PopupSelection::indexOfSelection(const PopupRows& rows) const
{
    if (!m_selectedID)
        return std::nullopt;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].id == *m_selectedID)
            return i;
    }
    return std::nullopt;
}

// Anything below 2, including zero and negative values, counts as one column. This also keeps the
// division in moveGridSelectionToRowEdge away from zero.
qint64 PopupSelection::effectiveGridColumns() const
{
    return m_gridColumns < 2 ? 1 : m_gridColumns;
}

// Gives nothing when the selected id is not among the filtered rows, even though selectedID still
// holds it.
std::optional<ClipboardEntry> PopupSelection::selectedEntry()
{
    assertMainThread();
    if (!m_selectedID)
        return std::nullopt;
    for (const ClipboardEntry& row : m_results.filteredEntries()) {
        if (row.id == *m_selectedID)
            return row;
    }
    return std::nullopt;
}

// An empty proposal counts as no change, even when something is selected.
bool PopupSelection::selectionWouldChange(const std::optional<QUuid>& proposed, const std::optional<QUuid>& current)
{
    return proposed.has_value() && proposed != current;
}

void PopupSelection::armKeyboardBrowse()
{
    assertMainThread();
    setKeyboardBrowseArmed(true);
    setBrowseTick(m_browseTick + 1); // unsigned: wraps to 0 after its largest value
}

void PopupSelection::disarmKeyboardBrowse()
{
    assertMainThread();
    setKeyboardBrowseArmed(false);
}

void PopupSelection::moveSelection(qint64 delta)
{
    assertMainThread();
    // Recorded before the rows are looked at, so a key press in an empty list also counts as
    // keyboard use.
    setLastInteraction(InteractionSource::Keyboard);
    armKeyboardBrowse();
    const PopupRows rows = m_results.filteredEntries();
    if (rows.isEmpty()) {
        setSelectedID(std::nullopt);
        return;
    }
    // With no selected row in the list the move lands on the first row, whatever the sign or size
    // of delta.
    qsizetype target = 0;
    if (const auto index = indexOfSelection(rows)) {
        // Clamped, never wrapping; the sum saturates so that a huge page cannot overflow.
        const qint64 last = rows.size() - 1;
        const qint64 moved = delta > 0 ? (*index > std::numeric_limits<qint64>::max() - delta ? last : *index + delta)
                                       : (*index < std::numeric_limits<qint64>::min() - delta ? 0 : *index + delta);
        // For example, index 15 of 20 rows paged down by 10 gives 25, which becomes 19.
        target = static_cast<qsizetype>(std::clamp<qint64>(moved, 0, last));
    }
    const QUuid targetID = rows[target].id;
    // A move that stays put raises no scroll request: it would be left over for a later selection by the pointer.
    if (selectionWouldChange(targetID, m_selectedID))
        m_wantsScrollToSelection = true;
    setSelectedID(targetID);
}

void PopupSelection::selectNextEntry()
{
    moveSelection(1);
}

void PopupSelection::selectPreviousEntry()
{
    moveSelection(-1);
}

void PopupSelection::pageSelectionDown()
{
    moveSelection(10);
}

void PopupSelection::pageSelectionUp()
{
    moveSelection(-10);
}

void PopupSelection::selectFirstEntry()
{
    assertMainThread();
    setLastInteraction(InteractionSource::Keyboard);
    armKeyboardBrowse();
    const PopupRows rows = m_results.filteredEntries();
    // Unlike in moveSelection, the scroll request is raised even when this row is already
    // selected.
    m_wantsScrollToSelection = true;
    setSelectedID(rows.isEmpty() ? std::nullopt : std::optional(rows.first().id));
}

void PopupSelection::selectLastEntry()
{
    assertMainThread();
    setLastInteraction(InteractionSource::Keyboard);
    armKeyboardBrowse();
    const PopupRows rows = m_results.filteredEntries();
    m_wantsScrollToSelection = true;
    setSelectedID(rows.isEmpty() ? std::nullopt : std::optional(rows.last().id));
}

// Moves by whole grid rows in list order. Clamping at the ends can change the column: with 3
// columns and 8 entries, one row down from index 6 gives 9, which becomes 7.
void PopupSelection::moveGridSelection(qint64 rows)
{
    assertMainThread();
    moveSelection(rows * effectiveGridColumns());
}

void PopupSelection::moveGridSelectionToRowEdge(bool toStart)
{
    assertMainThread();
    const PopupRows rows = m_results.filteredEntries();
    setLastInteraction(InteractionSource::Keyboard);
    armKeyboardBrowse();
    if (rows.isEmpty()) {
        setSelectedID(std::nullopt);
        return;
    }
    qsizetype target = 0;
    if (const auto index = indexOfSelection(rows)) {
        const qint64 columns = effectiveGridColumns();
        // Integer division finds the start of the grid row: with 4 columns, index 6 gives 4. The
        // row's end would be 7, but with only 7 entries it is cut to 6, the last one.
        const qint64 rowStart = (*index / columns) * columns;
        target = static_cast<qsizetype>(toStart ? rowStart : std::min<qint64>(rowStart + columns - 1, rows.size() - 1));
    }
    m_wantsScrollToSelection = true;
    setSelectedID(rows[target].id);
}

// --- Where the selection goes when the rows change ---

void PopupSelection::resetSelectionToFirst()
{
    assertMainThread();
    // Must stay disarmed here: the Keyboard source recorded below would otherwise make the first
    // row a preview target.
    disarmKeyboardBrowse();
    m_marks.clear();
    m_wantsScrollToSelection = true;
    // Hides the hover highlight and the pointer's preview until the pointer is used again.
    setLastInteraction(InteractionSource::Keyboard);
    const PopupRows rows = m_results.filteredEntries();
    setSelectedID(rows.isEmpty() ? std::nullopt : std::optional(rows.first().id));
    // Added as unsigned because signed overflow is undefined.
    setListWindowEpoch(static_cast<qint64>(static_cast<quint64>(m_listWindowEpoch) + 1)); // wraps
    // Comes last, once the new selection and epoch are in place.
    m_results.publishHighlight();
}

// Returns true only when it wrote the selection. A selected row that is still listed returns
// early, which leaves keyboard browsing armed.
bool PopupSelection::reseatSelection(const PopupRows& previousRows)
{
    assertMainThread();
    const PopupRows rows = m_results.filteredEntries();
    if (indexOfSelection(rows))
        return false;
    const SelectionReseat decision = SelectionReseat::decide(m_selectedID, idsOf(previousRows), idsOf(rows));
    switch (decision.kind) {
    // Reached only when nothing was selected and there are no rows, since a listed selection has
    // already returned.
    case SelectionReseat::Kind::Keep:
        return false;
    case SelectionReseat::Kind::Clear:
        disarmKeyboardBrowse();
        setSelectedID(std::nullopt);
        return true;
    case SelectionReseat::Kind::Select:
        disarmKeyboardBrowse();
        setSelectedID(decision.id);
        return true;
    }
    return false;
}

bool PopupSelection::followAsyncPublish(const PopupRows& previousRows)
{
    assertMainThread();
    // A keyboard move made while the result was pending leaves the flag set: the new first row still wins.
    if (m_results.selectionFollowsAsyncPublish()) {
        // Reset before the selection moves, so the request is used up once and later publishes go
        // to reseatSelection.
        m_results.setSelectionFollow(std::nullopt);
        resetSelectionToFirst();
        return true;
    }
    return reseatSelection(previousRows);
}

// Has to be called while the row is still listed. It answers with the next row, or the previous
// one at the end of the list, whether or not the removed row is the selected one; an id that is
// not listed leaves the current selection as the answer.
std::optional<QUuid> PopupSelection::selectionAfterRemovingEntry(const QUuid& id)
{
    assertMainThread();
    const PopupRows rows = m_results.filteredEntries();
    qsizetype position = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].id == id) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return m_selectedID;
    if (position + 1 < rows.size())
        return rows[position + 1].id;
    if (position > 0)
        return rows[position - 1].id;
    return std::nullopt;
}

std::optional<QUuid> PopupSelection::selectionAfterRemovingEntries(const QSet<QUuid>& ids)
{
    assertMainThread();
    const QList<QUuid> listed = idsOf(m_results.filteredEntries());
    // The topmost removed row is the anchor. Removing B and D from A B C D E gives C, removing D
    // and E gives C as well, and removing all five gives nothing.
    const auto anchor
        = std::find_if(listed.cbegin(), listed.cend(), [&ids](const QUuid& id) { return ids.contains(id); });
    if (anchor == listed.cend())
        return m_selectedID;
    QSet<QUuid> survivors(listed.cbegin(), listed.cend());
    survivors.subtract(ids);
    return nearestSurvivingID(listed, *anchor, survivors);
}

// Skips pinned rows to reach the first unpinned one; when all rows are pinned it falls back to the
// first.
std::optional<QUuid> PopupSelection::defaultSelectionID()
{
    assertMainThread();
    const PopupRows rows = m_results.filteredEntries();
    for (const ClipboardEntry& row : rows) {
        if (!row.isPinned)
            return row.id;
    }
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first().id);
}

qint64 PopupSelection::visibleListEpoch() const
{
    assertMainThread();
    // While another route covers the list, the covered epoch stands in for the live one, if the
    // results hold one.
    if (!m_layers.route().isList() && m_results.coveredListEpoch())
        return *m_results.coveredListEpoch();
    return m_listWindowEpoch;
}

// --- Hover and interaction source ---

const std::optional<PopupSelection::ScreenPoint>& PopupSelection::restingMouseLocation() const
{
    assertMainThread();
    return m_restingMouseLocation;
}

// An empty function counts as a refusal in handleRowHover.
void PopupSelection::setClickRetargetAllowed(std::function<bool()> allowed)
{
    assertMainThread();
    m_clickRetargetAllowed = std::move(allowed);
}

void PopupSelection::recordRestingMouseLocation(bool resetCycle, ScreenPoint point)
{
    assertMainThread();
    m_restingMouseLocation = point;
    if (resetCycle && m_collections)
        m_collections->freezeCycleRing();
}

void PopupSelection::handleRowHover(const QUuid& id, bool hovering, ScreenPoint point)
{
    assertMainThread();
    // Leave events are dropped here too, so a hovered id can outlast the list being covered until
    // something else clears it.
    if (!m_layers.route().isList() || m_layers.hasModalOverlay())
        return;
    if (!hovering) {
        // The enter of the next row can come before the leave of the last one; if B is already
        // hovered, a late leave from A must not clear it.
        if (m_hoveredID == id)
            setHoveredID(std::nullopt);
        return;
    }
    // An unmoved pointer means that the row came to the pointer, not the reverse. Such a hover
    // counts only if the mouse was the last source and the callback permits it. With no location
    // recorded yet the comparison is unequal, so the first hover counts as movement.
    if (m_restingMouseLocation == point) {
        if (m_lastInteraction != InteractionSource::Mouse)
            return;
        if (!m_clickRetargetAllowed || !m_clickRetargetAllowed())
            return;
    }
    m_restingMouseLocation = point;
    // The source becomes Mouse before the hovered id is written, so a reaction to the new id
    // already finds hovering unsuppressed by the source.
    noteMouseInteraction();
    if (m_hoveredID != id)
        setHoveredID(id);
}

void PopupSelection::noteUserScroll(ScreenPoint point)
{
    assertMainThread();
    // Together with dropping the Mouse source below, this makes handleRowHover ignore rows that
    // scroll under a pointer at rest.
    m_restingMouseLocation = point;
    if (m_hoveredID)
        setHoveredID(std::nullopt);
    if (m_lastInteraction == InteractionSource::Mouse)
        setLastInteraction(InteractionSource::None);
    m_showInteractionGeneration = static_cast<qint64>(static_cast<quint64>(m_showInteractionGeneration) + 1);
}

// Keeps the hovered id, unlike noteUserScroll; without the Mouse source the highlight and the
// pointer's preview disappear anyway.
void PopupSelection::noteKeyboardInput(ScreenPoint point)
{
    assertMainThread();
    m_restingMouseLocation = point;
    if (m_lastInteraction == InteractionSource::Mouse)
        setLastInteraction(InteractionSource::None);
}

// Leaves the resting location alone, so a hover at that same point is still treated as an unmoved
// pointer.
void PopupSelection::clearHover()
{
    assertMainThread();
    if (m_hoveredID)
        setHoveredID(std::nullopt);
    if (m_lastInteraction == InteractionSource::Mouse)
        setLastInteraction(InteractionSource::None);
}

// Hovering shows only while the mouse is the last source, no modal overlay is up and no note is
// being edited.
bool PopupSelection::suppressesHover() const
{
    assertMainThread();
    if (m_lastInteraction != InteractionSource::Mouse)
        return true;
    if (m_layers.hasModalOverlay())
        return true;
    return m_layers.isEditingNote();
}

std::optional<QUuid> PopupSelection::hoverHighlightID() const
{
    assertMainThread();
    // A selected or marked row gets no hover highlight on top of its own state.
    if (suppressesHover() || !m_hoveredID || m_hoveredID == m_selectedID)
        return std::nullopt;
    if (m_marks.markedIDs().contains(*m_hoveredID))
        return std::nullopt;
    return m_hoveredID;
}

std::optional<QUuid> PopupSelection::previewTargetID() const
{
    assertMainThread();
    if (m_layers.hasModalOverlay())
        return std::nullopt;
    switch (m_lastInteraction) {
    case InteractionSource::None:
        return std::nullopt;
    case InteractionSource::Mouse:
        return m_hoveredID;
    case InteractionSource::Keyboard:
        // Keyboard as the source is not enough, because resetSelectionToFirst records it without a
        // key press; browsing must be armed too.
        return m_keyboardBrowseArmed ? m_selectedID : std::nullopt;
    }
    return std::nullopt;
}

// Also empty when the target id has left the filtered rows, as a hovered id can after a filter
// change.
std::optional<ClipboardEntry> PopupSelection::previewTargetEntry()
{
    assertMainThread();
    const std::optional<QUuid> target = previewTargetID();
    if (!target)
        return std::nullopt;
    const PopupRows rows = m_results.filteredEntries();
    for (const ClipboardEntry& row : rows) {
        if (row.id == *target)
            return row;
    }
    return std::nullopt;
}

// Holds one record, so a report for another row replaces it. The comparison avoids announcing an
// identical report again.
void PopupSelection::setPreviewRowTruncation(const QUuid& id, bool truncated)
{
    assertMainThread();
    const RowTruncation record {id, truncated};
    if (m_previewRowTruncation != record)
        setPreviewRowTruncation(std::optional(record));
}

// Empty means unknown, because no id was given or the record is for another row; false means that
// the row was reported as not truncated.
std::optional<bool> PopupSelection::previewRowTruncated(const std::optional<QUuid>& id) const
{
    assertMainThread();
    if (!m_previewRowTruncation || !id || m_previewRowTruncation->id != *id)
        return std::nullopt;
    return m_previewRowTruncation->truncated;
}

void PopupSelection::noteShowInteraction()
{
    assertMainThread();
    // Past its largest value the counter wraps to the smallest, so a later generation is a
    // different number but not necessarily a larger one.
    m_showInteractionGeneration = static_cast<qint64>(static_cast<quint64>(m_showInteractionGeneration) + 1);
}

qint64 PopupSelection::showInteractionGeneration() const
{
    assertMainThread();
    return m_showInteractionGeneration;
}

void PopupSelection::noteMouseInteraction()
{
    assertMainThread();
    // The source is announced only when it changes, while the generation advances on each call.
    if (m_lastInteraction != InteractionSource::Mouse)
        setLastInteraction(InteractionSource::Mouse);
    noteShowInteraction();
}

} // namespace tovanel
