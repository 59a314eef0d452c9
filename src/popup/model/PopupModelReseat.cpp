/*
 * Decides which row is selected after the results, the store or the route have changed. New
 * results come in through followAsyncPublish or reseatSelectionAfterPublish: a pending follow flag
 * is used up and the first row wins, otherwise reseatSelection repairs the selection only if its
 * row has left the list. The seat methods put the selection on a given or default row and settle
 * the query state along with it, and two lookups name the neighbour to select when entries are
 * removed. The state is shared with the rest of the model, so the methods assert the main thread.
 */
#include "history/ClipboardStore.h"
#include "platform/Log.h"
#include "popup/model/PopupModel.h"

#include <QSet>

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

QString uuidText(const std::optional<QUuid>& id)
{
    return id ? id->toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("nil");
}

const log::Logger& searchPublishLog()
{
    static const log::Logger logger(QStringLiteral("search-publish"));
    return logger;
}

} // namespace

// While a large search runs in the background, the rows read here are still those of the earlier
// result. The follow flag then leads followAsyncPublish back to this method for the new rows. An
// empty list leaves nothing selected.
void PopupModel::resetSelectionToFirst()
{
    assertMainThread();
    disarmKeyboardBrowse();
    m_marks->clear();
    m_wantsScrollToSelection = true;
    // Hides the hover highlight and the pointer's preview until the pointer is used again.
    setLastInteraction(InteractionSource::Keyboard);
    const PopupRows rows = m_results->filteredEntries();
    setSelectedID(rows.isEmpty() ? std::nullopt : std::optional(rows.first().id));
    // The sum is made unsigned because signed overflow is undefined: after the largest qint64 the
    // epoch goes on from the smallest.
    setListWindowEpoch(static_cast<qint64>(static_cast<quint64>(m_listWindowEpoch) + 1)); // wraps
    m_results->publishHighlight();
}

// Returns whether the selection was assigned. A selection that is still listed is left alone; the
// old and new ids are compared only when it is missing, which includes having no selection at all.
bool PopupModel::reseatSelection(const PopupRows& previousRows)
{
    assertMainThread();
    const PopupRows rows = m_results->filteredEntries();
    if (indexOfSelection(rows))
        return false;
    const SelectionReseat decision = SelectionReseat::decide(m_selectedID, idsOf(previousRows), idsOf(rows));
    switch (decision.kind) {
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

bool PopupModel::followAsyncPublish(const PopupRows& previousRows)
{
    assertMainThread();
    // A keyboard move made while the result was pending leaves the flag set: the new first row still wins.
    if (m_results->selectionFollowsAsyncPublish()) {
        // Cleared first, so one flag resets the selection once; a later publish without a new flag
        // goes through reseatSelection.
        m_results->setSelectionFollow(std::nullopt);
        resetSelectionToFirst();
        return true;
    }
    return reseatSelection(previousRows);
}

void PopupModel::reseatSelectionAfterPublish()
{
    assertMainThread();
    if (m_results->selectionFollowsAsyncPublish()) {
        m_results->setSelectionFollow(std::nullopt);
        resetSelectionToFirst();
        if (diagnostics()) {
            searchPublishLog().info(QStringLiteral("sync catch-up reseat epoch=%1 selected=%2")
                                        .arg(m_results->filteredResultsEpoch())
                                        .arg(uuidText(m_selectedID)));
        }
        return;
    }
    // reseatSelection stands left of the && so that the repair also runs with diagnostics off. It
    // gets no previous rows, so the decision has only the selected id and the new list to go by.
    if (reseatSelection({}) && diagnostics()) {
        searchPublishLog().info(QStringLiteral("resolve reseat epoch=%1 selected=%2")
                                    .arg(m_results->filteredResultsEpoch())
                                    .arg(uuidText(m_selectedID)));
    }
}

// For rows A, B, C, removing B gives C, removing C gives B, and removing an only row gives
// nothing. An id that is not listed gives the present selection.
std::optional<QUuid> PopupModel::selectionAfterRemovingEntry(const QUuid& id)
{
    assertMainThread();
    const PopupRows rows = m_results->filteredEntries();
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

std::optional<QUuid> PopupModel::selectionAfterRemovingEntries(const QSet<QUuid>& ids)
{
    assertMainThread();
    const QList<QUuid> listed = idsOf(m_results->filteredEntries());
    // The anchor is the topmost listed row among those removed, whatever order the set holds them
    // in.
    const auto anchor
        = std::find_if(listed.cbegin(), listed.cend(), [&ids](const QUuid& id) { return ids.contains(id); });
    if (anchor == listed.cend())
        return m_selectedID;
    QSet<QUuid> survivors(listed.cbegin(), listed.cend());
    survivors.subtract(ids);
    return nearestSurvivingID(listed, *anchor, survivors);
}

void PopupModel::seatSelection(const std::optional<QUuid>& id)
{
    assertMainThread();
    disarmKeyboardBrowse();
    // Writes the committed query directly: commitDebouncedQuery would also move the selection to
    // the first row.
    m_search->setDebouncedQuery(m_search->query());
    // A flag left over from an earlier search would let the next publish replace the row seated
    // here.
    m_results->setSelectionFollow(std::nullopt);
    m_wantsScrollToSelection = false;
    setHoveredID(std::nullopt);
    setLastInteraction(InteractionSource::None);
    clearPasteModifiers();
    setSelectedID(id);
}

void PopupModel::seatDefaultSelection()
{
    assertMainThread();
    seatSelection(defaultSelectionID());
}

void PopupModel::followCapture()
{
    assertMainThread();
    const std::optional<QUuid> captured = m_store.lastCapturedID();
    // The id of the last capture counts only while the store still has its entry; otherwise the
    // default row is seated.
    if (captured && m_store.entryWithID(*captured)) {
        seatSelection(captured);
        return;
    }
    seatSelection(defaultSelectionID());
}

// Returns true only when the detail page's entry is gone from the store and the route was set back
// to the list.
bool PopupModel::healRoute()
{
    assertMainThread();
    if (!m_layers->route().detailID || m_store.entryWithID(*m_layers->route().detailID))
        return false;
    // The route's observers see the flag while the route changes, so they can tell a repair from a user's step.
    m_layers->setRouteChangeIsHeal(true);
    m_layers->setRoute(Route::list());
    m_layers->setRouteChangeIsHeal(false);
    return true;
}

// Skips pinned rows: with two pinned rows on top, the third row is chosen. If every row is pinned
// the first one is taken, and an empty list gives nothing.
std::optional<QUuid> PopupModel::defaultSelectionID()
{
    assertMainThread();
    const PopupRows rows = m_results->filteredEntries();
    for (const ClipboardEntry& row : rows) {
        if (!row.isPinned)
            return row.id;
    }
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first().id);
}

} // namespace tovanel
