/*
 * Keeps undo records in a list whose end is the top of the stack. push and clear collect the
 * deleted items of the records they drop through appendDeletedItems, while takeLast hands over the
 * whole record, so its items are not reported as released.
 */
#include "history/HistoryUndoStack.h"

#include <utility>

namespace tovanel {

QList<ClipboardEntry> HistoryUndoStack::push(Record record)
{
    m_records.append(std::move(record));
    QList<ClipboardEntry> released;
    // With 25 records held, a 26th push takes the oldest one off again.
    if (m_records.size() > capacity) {
        appendDeletedItems(m_records.takeFirst(), released);
    }
    return released;
}

std::optional<HistoryUndoStack::Record> HistoryUndoStack::takeLast()
{
    if (m_records.isEmpty()) {
        return std::nullopt;
    }
    return m_records.takeLast();
}

QList<ClipboardEntry> HistoryUndoStack::clear()
{
    const QList<Record> records = std::exchange(m_records, {});
    QList<ClipboardEntry> released;
    for (const Record& record : records) {
        appendDeletedItems(record, released);
    }
    return released;
}

// A ContentEdit matches neither branch and adds nothing.
void HistoryUndoStack::appendDeletedItems(const Record& record, QList<ClipboardEntry>& items)
{
    if (const auto* deletion = std::get_if<Deletion>(&record)) {
        items.append(deletion->entry);
    } else if (const auto* bulk = std::get_if<BulkDeletion>(&record)) {
        for (const IndexedEntry& item : bulk->entries) {
            items.append(item.entry);
        }
    }
}

} // namespace tovanel
