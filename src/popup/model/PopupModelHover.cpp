/*
 * Turns row hover reports, scrolls and key input into a hovered row and a record of who acted
 * last. handleRowHover checks each report against the stored resting point; scrolling and keyboard
 * input move that point and take the mouse out of charge, so a row sliding under it afterwards
 * stays ignored. The highlight and the preview target are derived from this state on demand, and
 * previewTargetEntry resolves the target against the filtered rows.
 */
#include "collections/CollectionStore.h"
#include "popup/model/PopupModel.h"

namespace tovanel {

// The keyboard and the pointer take turns. A row that merely slides under a still pointer (the popup opened there,
// the list scrolled, a keyboard move scrolled it) reports its hover at the resting point and is ignored; a hover
// counts once the pointer is reported elsewhere, or, with the pointer already in charge, right after a click.

const std::optional<PopupModel::ScreenPoint>& PopupModel::restingMouseLocation() const
{
    assertMainThread();
    return m_restingMouseLocation;
}

void PopupModel::setClickRetargetAllowed(std::function<bool()> allowed)
{
    assertMainThread();
    m_clickRetargetAllowed = std::move(allowed);
}

void PopupModel::recordRestingMouseLocation(bool resetCycle, ScreenPoint point)
{
    assertMainThread();
    m_restingMouseLocation = point;
    if (resetCycle && m_collections)
        m_collections->freezeCycleRing();
}

void PopupModel::handleRowHover(const QUuid& id, bool hovering, ScreenPoint point)
{
    assertMainThread();
    if (!m_layers->route().isList() || m_layers->hasModalOverlay())
        return;
    // A leave report clears the hover only for the row that holds it: if the enter of B arrives
    // before the leave of A, the late leave must not wipe B.
    if (!hovering) {
        if (m_hoveredID == id)
            setHoveredID(std::nullopt);
        return;
    }
    if (m_restingMouseLocation == point) {
        if (m_lastInteraction != InteractionSource::Mouse)
            return;
        // With no callback installed, a hover at the resting point is refused even while the mouse
        // is in charge.
        if (!m_clickRetargetAllowed || !m_clickRetargetAllowed())
            return;
    }
    m_restingMouseLocation = point;
    noteMouseInteraction();
    if (m_hoveredID != id)
        setHoveredID(id);
}

void PopupModel::noteUserScroll(ScreenPoint point)
{
    assertMainThread();
    m_restingMouseLocation = point;
    if (m_hoveredID)
        setHoveredID(std::nullopt);
    if (m_lastInteraction == InteractionSource::Mouse)
        setLastInteraction(InteractionSource::None);
    // Adding as unsigned lets the counter wrap at its maximum, where signed overflow would be
    // undefined.
    m_showInteractionGeneration = static_cast<qint64>(static_cast<quint64>(m_showInteractionGeneration) + 1);
}

// Unlike a scroll, this keeps m_hoveredID; the highlight still disappears because suppressesHover
// requires the mouse as last interaction.
void PopupModel::noteKeyboardInput(ScreenPoint point)
{
    assertMainThread();
    m_restingMouseLocation = point;
    if (m_lastInteraction == InteractionSource::Mouse)
        setLastInteraction(InteractionSource::None);
}

void PopupModel::clearHover()
{
    assertMainThread();
    if (m_hoveredID)
        setHoveredID(std::nullopt);
    if (m_lastInteraction == InteractionSource::Mouse)
        setLastInteraction(InteractionSource::None);
}

bool PopupModel::suppressesHover() const
{
    assertMainThread();
    if (m_lastInteraction != InteractionSource::Mouse)
        return true;
    if (m_layers->hasModalOverlay())
        return true;
    return m_layers->isEditingNote();
}

std::optional<QUuid> PopupModel::hoverHighlightID() const
{
    assertMainThread();
    // m_hoveredID is known to be set by the last comparison, so an empty selection cannot equal
    // it. A hovered row that is selected or marked gets no highlight, yet previewTargetID may
    // still return it.
    if (suppressesHover() || !m_hoveredID || m_hoveredID == m_selectedID)
        return std::nullopt;
    if (m_marks->markedIDs().contains(*m_hoveredID))
        return std::nullopt;
    return m_hoveredID;
}

std::optional<QUuid> PopupModel::previewTargetID() const
{
    assertMainThread();
    if (m_layers->hasModalOverlay())
        return std::nullopt;
    switch (m_lastInteraction) {
    case InteractionSource::None:
        return std::nullopt;
    case InteractionSource::Mouse:
        return m_hoveredID;
    case InteractionSource::Keyboard:
        return m_keyboardBrowseArmed ? m_selectedID : std::nullopt;
    }
    return std::nullopt;
}

// A target that is no longer among the filtered rows yields nothing, even if the history still
// holds it.
std::optional<ClipboardEntry> PopupModel::previewTargetEntry()
{
    assertMainThread();
    const std::optional<QUuid> target = previewTargetID();
    if (!target)
        return std::nullopt;
    const PopupRows rows = m_results->filteredEntries();
    for (const ClipboardEntry& row : rows) {
        if (row.id == *target)
            return row;
    }
    return std::nullopt;
}

void PopupModel::setPreviewRowTruncation(const QUuid& id, bool truncated)
{
    assertMainThread();
    const RowTruncation record {id, truncated};
    if (m_previewRowTruncation != record)
        setPreviewRowTruncation(std::optional(record));
}

// Only the latest reported row is remembered, so an empty result means unknown for this id, which
// callers must keep apart from false.
std::optional<bool> PopupModel::previewRowTruncated(const std::optional<QUuid>& id) const
{
    assertMainThread();
    if (!m_previewRowTruncation || !id || m_previewRowTruncation->id != *id)
        return std::nullopt;
    return m_previewRowTruncation->truncated;
}

} // namespace tovanel
