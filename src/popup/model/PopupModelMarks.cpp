// The popup's side of marking: keeping marks and selection in step, the targets of an action, and the facts about
// the marked rows that label bulk actions.

#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"

#include <algorithm>

namespace tovanel {

// The selection moves to the row whether the toggle marked or unmarked it.
void PopupModel::toggleMark(const QUuid& id)
{
    assertMainThread();
    m_marks->toggle(id);
    m_selection->setSelectedID(id);
}

// The range depends on the order on screen, so the filtered ids are collected first. The old
// selection is passed along and moves to the new row only when extendRange reports success.
void PopupModel::extendMarksToRow(const QUuid& id)
{
    assertMainThread();
    QList<QUuid> order;
    for (const ClipboardEntry& row : m_results->filteredEntries())
        order.append(row.id);
    if (m_marks->extendRange(id, order, m_selection->selectedID()))
        m_selection->setSelectedID(id);
}

void PopupModel::extendMarksByStep(qint64 step)
{
    assertMainThread();
    if (!m_selection->selectedID())
        return;
    // One local copy of the rows serves both the search and the later access by index, so the
    // index cannot refer to a different list.
    const PopupRows rows = m_results->filteredEntries();
    qsizetype selected = -1;
    qsizetype index = 0;
    for (const ClipboardEntry& row : rows) {
        if (row.id == *m_selection->selectedID()) {
            selected = index;
            break;
        }
        ++index;
    }
    // This also covers an empty list. Past this point there is at least one row, so the upper
    // bound given to std::clamp is never below 0, as it requires.
    if (selected < 0)
        return;
    const qint64 last = qint64(rows.size()) - 1;
    // Steps stop at the ends instead of wrapping: with 5 rows, index 3 and step 4, the target 7
    // becomes 4.
    const qint64 target = std::clamp(qint64(selected) + step, qint64(0), last);
    extendMarksToRow(rows.at(qsizetype(target)).id);
    m_selection->setWantsScrollToSelection(true);
    m_selection->setLastInteraction(InteractionSource::Keyboard);
}

void PopupModel::focusRow(const QUuid& id)
{
    assertMainThread();
    m_selection->noteShowInteraction();
    // Focusing a marked row keeps the set, so its menu acts on all of them.
    if (!m_marks->isMarked(id))
        clearMarks();
    m_selection->setSelectedID(id);
    m_marks->setAnchorID(id);
}

void PopupModel::markAllFiltered()
{
    assertMainThread();
    QList<QUuid> order;
    for (const ClipboardEntry& row : m_results->filteredEntries())
        order.append(row.id);
    m_marks->restoreMarks(order, m_selection->selectedID());
}

void PopupModel::clearMarks()
{
    assertMainThread();
    m_marks->clear();
}

// Existence is checked against the whole history through entryExists, not against the filtered
// rows, so a hidden entry still counts as present. Duplicate ids collapse in the set.
void PopupModel::reapplyMarks(const QList<QUuid>& ids)
{
    assertMainThread();
    m_marks->replaceMarks(QSet<QUuid>(ids.cbegin(), ids.cend()), [this](const QUuid& id) { return entryExists(id); });
}

bool PopupModel::entryExists(const QUuid& id) const
{
    assertMainThread();
    return m_store.entryWithID(id).has_value();
}

// The marks are a set without order, so walking the rows supplies it. Marked entries that the
// filtering hides are left out, and the result can be empty although marks exist.
QList<QUuid> PopupModel::markedIDsInListOrder()
{
    assertMainThread();
    QList<QUuid> out;
    if (!m_marks->hasMarks())
        return out;
    const QSet<QUuid>& marked = m_marks->markedIDs();
    for (const ClipboardEntry& row : m_results->filteredEntries()) {
        if (marked.contains(row.id))
            out.append(row.id);
    }
    return out;
}

// Marks widen an action only on the list and only when it starts from a marked row. On a detail
// page, or from an unmarked row, the action concerns that one entry.
bool PopupModel::marksApply(const QUuid& id) const
{
    return m_layers->route().isList() && m_marks->hasMarks() && m_marks->isMarked(id);
}

// The list branch can return nothing when the marked rows are filtered away, so callers must cope
// with an empty list.
QList<QUuid> PopupModel::actionTargetIDs(const QUuid& id)
{
    assertMainThread();
    if (marksApply(id))
        return markedIDsInListOrder();
    return {id};
}

QList<ClipboardEntry> PopupModel::actionTargetEntries(const QUuid& id)
{
    assertMainThread();
    QList<ClipboardEntry> out;
    for (const QUuid& target : actionTargetIDs(id)) {
        // Ids without an entry in the history are skipped, so the result may be shorter than the
        // id list.
        if (std::optional<ClipboardEntry> entry = m_store.entryWithID(target))
            out.append(std::move(*entry));
    }
    return out;
}

// An image without a blob file still qualifies through its ocrText, provided that holds more than
// whitespace. Other kinds always qualify.
bool PopupModel::isShareable(const ClipboardEntry& entry)
{
    if (entry.kind != ClipboardContentType::Image)
        return true;
    return entry.blobFilename.has_value() || !entry.ocrText.value_or(QString()).trimmed().isEmpty();
}

PopupModel::MarkedMeta PopupModel::markedMeta()
{
    assertMainThread();
    const qint64 version = m_store.version();
    const QSet<QUuid>& marked = m_marks->markedIDs();
    // Every visible marked row asks while it renders: one walk per change of the marks or of the history.
    if (m_markedMetaMemo && m_markedMetaMemo->version == version && m_markedMetaMemo->marks == marked)
        return m_markedMetaMemo->meta;
    m_markedMetaWalks += 1;
    MarkedMeta meta;
    if (!marked.isEmpty()) {
        for (const ClipboardEntry& row : m_results->filteredEntries()) {
            if (!marked.contains(row.id))
                continue;
            meta.liveCount += 1;
            if (!meta.shareable)
                meta.shareable = isShareable(row);
            if (row.kind == ClipboardContentType::Image || row.kind == ClipboardContentType::File)
                meta.mixed = true;
            // One unpinned row is enough: three pinned rows and one unpinned row set pinsAll.
            if (!row.isPinned)
                meta.pinsAll = true;
        }
    }
    m_markedMetaMemo = MarkedMetaMemo {marked, version, meta};
    return meta;
}

PopupModel::RowMarkState PopupModel::rowMarkState(const ClipboardEntry& entry, bool preserveRichContent)
{
    assertMainThread();
    if (marksApply(entry.id)) {
        const MarkedMeta meta = markedMeta();
        // The count never drops below 1, even when filtering hides the marked rows and the walk
        // finds none: 0 and 1 both give 1, 3 stays 3.
        return {meta.liveCount < 2 ? 1 : meta.liveCount, meta.pinsAll, meta.mixed, meta.shareable};
    }
    return {1, true, entry.richBlobFilename.has_value() && preserveRichContent, isShareable(entry)};
}

bool PopupModel::targetsShareable(const QUuid& id)
{
    assertMainThread();
    if (marksApply(id))
        return markedMeta().shareable;
    const std::optional<ClipboardEntry> entry = m_store.entryWithID(id);
    return entry && isShareable(*entry);
}

// For marked rows the answer is mixed, and preserveRichContent plays no part. A single entry needs
// both a rich blob and that flag. rowMarkState fills its third field by the same rule, so change
// the two together.
bool PopupModel::targetsCanCopyPlain(const QUuid& id, bool preserveRichContent)
{
    assertMainThread();
    if (marksApply(id))
        return markedMeta().mixed;
    const std::optional<ClipboardEntry> entry = m_store.entryWithID(id);
    return entry && entry->richBlobFilename.has_value() && preserveRichContent;
}

} // namespace tovanel
