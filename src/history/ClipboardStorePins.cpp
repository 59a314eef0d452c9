/*
 * Records reuse of entries and manages pins and their order. Using an entry raises its copy count
 * and, on request, its time and position; pinned entries never leave their slots for that.
 * markUsedInOrder gives a batch the same result with one pass over the list and one change notice.
 * Pin changes update the list first and then send storage the order read back from it, so
 * pinnedIDsInOrder must run after the move.
 */
#include "history/ClipboardStore.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <vector>

namespace tovanel {

void ClipboardStore::markUsed(const QUuid& id, Timestamp date, bool moveToTop)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return;
    }
    m_reuseVersion += 1;
    Q_EMIT reuseVersionChanged();
    if (moveToTop) {
        // A use dated before the last copy keeps the later time.
        const Timestamp usedAt = std::max(date, m_entries[index].copiedAt);
        if (m_entries[index].isPinned) {
            modifyEntryAt(index, [usedAt](ClipboardEntry& item) { item.copiedAt = usedAt; });
            modifyEntryAt(index, [](ClipboardEntry& item) { item.copyCount += 1; });
        } else {
            ClipboardEntry item = takeEntryAt(index);
            item.copiedAt = usedAt;
            item.copyCount += 1;
            // Goes to the very top, above pinned entries too, instead of through insertionIndex.
            insertEntryAt(0, std::move(item));
        }
        // Both the blocking and the asynchronous form get usedAt, not date, so the stored time
        // equals the one in memory.
        m_writeThrough.persist(
            QStringLiteral("persistMarkUsed"),
            [id, usedAt](HistoryStore& store) { store.markUsedSync(id, usedAt, true); }, false,
            [id, usedAt](HistoryStore& store) { return store.markUsed(id, usedAt, true); });
    } else {
        // Without a move only the count changes in memory; copiedAt and the position stay.
        modifyEntryAt(index, [](ClipboardEntry& item) { item.copyCount += 1; });
        m_writeThrough.persist(
            QStringLiteral("persistMarkUsed"), [id, date](HistoryStore& store) { store.markUsedSync(id, date, false); },
            false, [id, date](HistoryStore& store) { return store.markUsed(id, date, false); });
    }
    scheduleSave();
}

QList<QUuid> ClipboardStore::pinnedIDsInOrder() const
{
    QList<QUuid> ids;
    for (const ClipboardEntry& entry : m_entries) {
        if (entry.isPinned) {
            ids.append(entry.id);
        }
    }
    return ids;
}

void ClipboardStore::markUsedInOrder(const QList<std::pair<QUuid, Timestamp>>& uses, bool moveToTop)
{
    // Starts each used id at -1 and fills in its index in one pass over the list. An id that stays
    // at -1 is not in the history, and its uses are skipped below.
    QHash<QUuid, qsizetype> indexes;
    indexes.reserve(uses.size());
    for (const auto& use : uses) {
        indexes.insert(use.first, -1);
    }
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        auto found = indexes.find(m_entries[i].id);
        if (found != indexes.end() && found.value() < 0) {
            found.value() = i;
        }
    }
    // Each unpinned item moved to the top lands above those moved before it, as one markUsed after another would
    // leave them; the last use of an item decides its place.
    std::vector<qsizetype> lastMove(moveToTop ? size_t(m_entries.size()) : 0, -1);
    qsizetype movedCount = 0;
    bool changed = false;
    for (qsizetype turn = 0; turn < uses.size(); ++turn) {
        const auto& [id, date] = uses[turn];
        const qsizetype index = indexes.value(id, -1);
        if (index < 0) {
            continue;
        }
        changed = true;
        // Edited directly rather than through modifyEntryAt, so didChangeEntries must be called
        // once at the end. The list is not reordered inside this loop, which keeps the indexes
        // valid.
        ClipboardEntry& entry = m_entries[index];
        entry.copyCount += 1;
        if (moveToTop) {
            // Repeated uses build on each other: an entry at 5 used at 20 and then at 10 stores 20
            // both times.
            const Timestamp usedAt = std::max(date, entry.copiedAt);
            entry.copiedAt = usedAt;
            if (!entry.isPinned) {
                // Counts an entry on its first move only, so the total is the number of distinct
                // entries to move.
                movedCount += lastMove[size_t(index)] < 0 ? 1 : 0;
                lastMove[size_t(index)] = turn;
            }
            m_writeThrough.persist(
                QStringLiteral("persistMarkUsed"),
                [id, usedAt](HistoryStore& store) { store.markUsedSync(id, usedAt, true); }, false,
                [id, usedAt](HistoryStore& store) { return store.markUsed(id, usedAt, true); });
        } else {
            m_writeThrough.persist(
                QStringLiteral("persistMarkUsed"),
                [id, date](HistoryStore& store) { store.markUsedSync(id, date, false); }, false,
                [id, date](HistoryStore& store) { return store.markUsed(id, date, false); });
        }
    }
    if (!changed) {
        return;
    }
    m_reuseVersion += 1;
    Q_EMIT reuseVersionChanged();
    if (movedCount > 0) {
        std::vector<std::pair<qsizetype, qsizetype>> moved; // (turn, index)
        moved.reserve(size_t(movedCount));
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (lastMove[size_t(i)] >= 0) {
                moved.emplace_back(lastMove[size_t(i)], i);
            }
        }
        // Latest turn first. For uses A, B, A the last turns are 2 for A and 1 for B, so A ends up
        // on top with B below it.
        std::sort(moved.begin(), moved.end(), std::greater<>());
        QList<ClipboardEntry> reordered;
        reordered.reserve(m_entries.size());
        for (const auto& [turn, index] : moved) {
            reordered.append(std::move(m_entries[index]));
        }
        // The remaining entries follow in their old order. Those already moved out are recognised
        // by lastMove and must not be appended again.
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (lastMove[size_t(i)] < 0) {
                reordered.append(std::move(m_entries[i]));
            }
        }
        m_entries = std::move(reordered);
    }
    didChangeEntries();
    scheduleSave();
}

void ClipboardStore::togglePin(const QUuid& id)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return;
    }
    // A newly pinned entry stays where it is; only its flag changes.
    modifyEntryAt(index, [](ClipboardEntry& item) { item.isPinned = !item.isPinned; });
    const bool pinned = m_entries[index].isPinned;
    m_writeThrough.setPinned(id, pinned);
    if (pinned) {
        m_writeThrough.setPinnedOrder(pinnedIDsInOrder());
    } else {
        // An entry that loses its pin gives up its slot and returns to its place by copiedAt among
        // the unpinned ones.
        ClipboardEntry item = takeEntryAt(index);
        insertEntryAt(insertionIndex(item), std::move(item));
    }
    scheduleSave();
}

void ClipboardStore::movePinned(const QUuid& id, qint64 offset)
{
    if (offset == 0) {
        return;
    }
    // List positions held by pinned entries. Moves only swap entries between these, so the
    // unpinned ones in between stay put.
    QList<qsizetype> slots;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].isPinned) {
            slots.append(i);
        }
    }
    qsizetype position = -1;
    for (qsizetype k = 0; k < slots.size(); ++k) {
        if (m_entries[slots[k]].id == id) {
            position = k;
            break;
        }
    }
    if (position < 0) {
        return;
    }
    // Keeps the target inside the pinned entries: with three pins, position 0 and offset 5 end at
    // 2.
    const qint64 target = std::clamp<qint64>(position + offset, 0, slots.size() - 1);
    if (target == position) {
        return;
    }
    const qsizetype step = target > position ? 1 : -1;
    // Neighbouring swaps shift the others by one and keep their order: moving A to the end of A,
    // B, C gives B, C, A, where one direct swap would give C, B, A.
    for (qsizetype k = position; k != target; k += step) {
        swapEntries(slots[k], slots[k + step]);
    }
    m_writeThrough.setPinnedOrder(pinnedIDsInOrder());
    scheduleSave();
}

void ClipboardStore::movePinnedToTop(const QUuid& id)
{
    // The list is at least as long as its pinned part, so this offset reaches the first slot after
    // clamping.
    movePinned(id, -static_cast<qint64>(m_entries.size()));
}

void ClipboardStore::movePinnedToBottom(const QUuid& id)
{
    movePinned(id, static_cast<qint64>(m_entries.size()));
}

} // namespace tovanel
