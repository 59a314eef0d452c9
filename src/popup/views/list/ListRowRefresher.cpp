/*
 * Looks up the rows of given items in the row model's index and has the model announce them as
 * changed. Every path ends in `reload`, which can leave out the row under the note field. Hover
 * changes wait as identifiers, not rows, so that the queued flush finds each item where it then
 * stands.
 */
#include "popup/views/list/ListRowRefresher.h"

#include "popup/model/list/ListRows.h"
#include "popup/views/list/ListContext.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListTableView.h"

namespace tovanel {

ListRowRefresher::ListRowRefresher(const ListContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
{ }

void ListRowRefresher::reload(QList<int> rows, bool skipEditingRow)
{
    if (skipEditingRow) {
        if (const auto editing = m_context.rows->rowOf(m_context.in.editingNoteID))
            rows.removeAll(*editing);
    }
    if (rows.isEmpty())
        return;
    m_context.rows->refresh(rows);
}

void ListRowRefresher::refreshChanged(const IDs& ids, const IDs& plainIDs)
{
    const QList<int> rows = rowIndexes(ids, m_context.rows->indexByID());
    const QList<int> plain = rowIndexes(plainIDs, m_context.rows->indexByID());
    if (rows.isEmpty() && plain.isEmpty())
        return;
    QList<int> set;
    // The item above is drawn differently when its neighbour below is active. Rows 4 and 5 give 4,
    // 3, 5, 4 if all are items: unsorted, with repeats, as the list is passed on.
    for (const int row : rows) {
        set.append(row);
        if (row > 0 && m_context.rows->isEntryRow(row - 1))
            set.append(row - 1);
    }
    set.append(plain);
    reload(set, true);
}

void ListRowRefresher::refreshItems(const IDs& ids, bool skipEditingRow)
{
    reload(rowIndexes(ids, m_context.rows->indexByID()), skipEditingRow);
}

void ListRowRefresher::refreshVisible()
{
    const auto [first, end] = m_context.view->visibleRows();
    QList<int> rows;
    for (qsizetype row = first; row < end; ++row)
        rows.append(static_cast<int>(row));
    if (!rows.isEmpty())
        reload(rows, true);
}

void ListRowRefresher::deferHover(const IDs& ids, const IDs& plainIDs)
{
    m_deferredIDs.append(ids);
    m_deferredPlainIDs.append(plainIDs);
    if (m_deferredScheduled)
        return;
    m_deferredScheduled = true;
    QMetaObject::invokeMethod(this, &ListRowRefresher::flushDeferredHover, Qt::QueuedConnection);
}

void ListRowRefresher::flushDeferredHover()
{
    if (!m_deferredScheduled)
        return;
    // Cleared before the refresh, so that a hover change arriving during it queues another flush.
    m_deferredScheduled = false;
    const auto ids = std::exchange(m_deferredIDs, {});
    const auto plain = std::exchange(m_deferredPlainIDs, {});
    refreshChanged(ids, plain);
}

} // namespace tovanel
