#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "core/IndexIterator.h"
#include "popup/model/values/RowPositions.h"

#include <QList>

#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

namespace tovanel {

// A list of history items that holds no copies of them: an implicitly shared snapshot of a list of items (the
// history's, a collection's results, a context's resolution) and the positions of the listed items in it, in listed
// order. Without positions it lists the whole snapshot in its order.
//
// Copying an item touches every one of its shared texts, which costs more than ranking it: a list of a hundred
// thousand ranked copies took longer to build than the ranking. Rows made of positions cost one small integer a
// row, and copying rows costs two reference counts. The snapshot keeps the items as they were when the rows were
// made: it shares the history's chunks, and the history's next change copies only the chunk it touches (see
// SharedEntryList).
//
// Rows brought up to date item by item (a capture while the popup shows them) keep their snapshot and hold the few
// items that came since in a short list of their own after it: positions from the snapshot's size on are in that
// list. So a capture neither copies the history's list nor makes the history copy it at its next change. Their
// positions are kept in runs (see RowPositions), so a capture copies a run of them rather than all of them.
//
// Immutable once made, so safe to read and copy on any thread.
class PopupRows {
public:
    class const_iterator : public IndexIterator<const_iterator, ClipboardEntry> {
    public:
        const_iterator() = default;
        const_iterator(const PopupRows* rows, qsizetype row)
            : IndexIterator(row)
            , m_rows(rows)
            , m_cursor(rows->m_source)
        { }
        const ClipboardEntry& itemAt(qsizetype row) const { return m_rows->at(row, m_cursor); }

    private:
        const PopupRows* m_rows = nullptr;
        // Rows in list order (the whole list, a filter's rows) read chunk by chunk without a lookup per row.
        mutable SharedEntryList::Cursor m_cursor;
    };
    using iterator = const_iterator;
    using value_type = ClipboardEntry;
    using size_type = qsizetype;

    PopupRows() = default;
    // Every item of the list, in its order. Implicit: a list of items is rows as it stands.
    PopupRows(SharedEntryList entries); // NOLINT(google-explicit-constructor)
    PopupRows(QList<ClipboardEntry> entries); // NOLINT(google-explicit-constructor)
    // The items of `source` at `positions`, in that order; each position lies in the source.
    PopupRows(SharedEntryList source, std::vector<int> positions);
    // The same with items after the source: a position p from source.size() on is the item added[p - source.size()].
    PopupRows(SharedEntryList source, QList<ClipboardEntry> added, std::vector<int> positions);
    PopupRows(SharedEntryList source, QList<ClipboardEntry> added, RowPositions positions);

    qsizetype size() const { return m_listed ? m_positions.size() : m_source.size(); }
    bool isEmpty() const { return size() == 0; }
    const ClipboardEntry& at(qsizetype row) const { return atPosition(sourcePosition(row)); }
    const ClipboardEntry& operator[](qsizetype row) const { return at(row); }
    const ClipboardEntry& first() const { return at(0); }
    const ClipboardEntry& last() const { return at(size() - 1); }
    // The row, or an empty item past the end, as QList::value gives.
    ClipboardEntry value(qsizetype row) const { return row >= 0 && row < size() ? at(row) : ClipboardEntry(); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // The list the rows are taken from, and where each row lies in it.
    const SharedEntryList& source() const { return m_source; }
    // The items after the source (see above); usually none.
    const QList<ClipboardEntry>& added() const { return m_added; }
    bool hasAdded() const { return !m_added.isEmpty(); }
    // The item at a position in the source or, past its end, in the added items.
    const ClipboardEntry& atPosition(qsizetype position) const
    {
        return position < m_source.size() ? m_source.at(position) : m_added.at(position - m_source.size());
    }
    // The same read through a cursor over the source: quicker for rows that follow the source's order.
    const ClipboardEntry& at(qsizetype row, SharedEntryList::Cursor& cursor) const
    {
        const qsizetype position = sourcePosition(row);
        return position < m_source.size() ? cursor.at(position) : m_added.at(position - m_source.size());
    }
    qsizetype sourcePosition(qsizetype row) const { return m_listed ? m_positions[row] : row; }
    // The positions of all rows in the source, in row order (0, 1, 2 ... when the rows are the whole source), with
    // capacity for `room` more: growing a list of a hundred thousand positions would move it once again.
    std::vector<int> sourcePositions(qsizetype room = 0) const;
    // Whether the rows are the whole source in its order.
    bool isWholeSource() const { return !m_listed; }
    // The positions of the rows in the source where they are kept, without a copy; empty for the whole source. Only
    // for rows whose positions lie in one array (all but those brought up to date item by item).
    std::span<const int> positions() const { return m_listed ? m_positions.span() : std::span<const int>(); }
    bool positionsInOneArray() const { return !m_listed || m_positions.isSingleArray(); }
    // The positions as they are kept, for a change of a few rows; the whole source's are made.
    RowPositions rowPositions() const { return m_listed ? m_positions : RowPositions::identity(m_source.size()); }

    // The rows for which the predicate holds, in order, over the same source.
    template<typename Predicate> PopupRows filtered(Predicate keep) const
    {
        // Room for every row from the start: a list of a hundred thousand positions grown step by step is moved
        // again at each step, into pages the system has to hand out anew (large blocks are mapped, not reused).
        std::vector<int> kept;
        kept.reserve(static_cast<std::size_t>(size()));
        if (!m_listed) {
            m_source.forEachRun(0, m_source.size(), [&](const ClipboardEntry* items, qsizetype first, qsizetype count) {
                for (qsizetype offset = 0; offset < count; ++offset) {
                    if (keep(items[offset]))
                        kept.push_back(static_cast<int>(first + offset));
                }
            });
            return PopupRows(m_source, m_added, std::move(kept));
        }
        SharedEntryList::Cursor cursor(m_source);
        for (qsizetype row = 0; row < size(); ++row) {
            if (keep(at(row, cursor)))
                kept.push_back(static_cast<int>(sourcePosition(row)));
        }
        return PopupRows(m_source, m_added, std::move(kept));
    }

    // The items at these positions (in the source and the added items) over the same lists.
    PopupRows withPositions(std::vector<int> positions) const
    {
        return PopupRows(m_source, m_added, std::move(positions));
    }

    // The rows as a list of their own: copies every item, so only for a few rows or outside any keystroke.
    QList<ClipboardEntry> toList() const;

private:
    SharedEntryList m_source;
    QList<ClipboardEntry> m_added; // only with positions
    RowPositions m_positions;
    bool m_listed = false; // false: the whole source, no positions
};

} // namespace tovanel
