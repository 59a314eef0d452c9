#include "history/ClipboardStore.h"

#include <algorithm>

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
        const Timestamp usedAt = std::max(date, m_entries[index].copiedAt);
        if (m_entries[index].isPinned) {
            modifyEntryAt(index, [usedAt](ClipboardEntry& item) { item.copiedAt = usedAt; });
            modifyEntryAt(index, [](ClipboardEntry& item) { item.copyCount += 1; });
        } else {
            ClipboardEntry item = takeEntryAt(index);
            item.copiedAt = usedAt;
            item.copyCount += 1;
            insertEntryAt(0, std::move(item));
        }
        m_writeThrough.persist(
            QStringLiteral("persistMarkUsed"),
            [id, usedAt](HistoryStore& store) { store.markUsedSync(id, usedAt, true); }, false,
            [id, usedAt](HistoryStore& store) { return store.markUsed(id, usedAt, true); });
    } else {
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

void ClipboardStore::togglePin(const QUuid& id)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return;
    }
    modifyEntryAt(index, [](ClipboardEntry& item) { item.isPinned = !item.isPinned; });
    const bool pinned = m_entries[index].isPinned;
    m_writeThrough.setPinned(id, pinned);
    if (pinned) {
        m_writeThrough.setPinnedOrder(pinnedIDsInOrder());
    } else {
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
    const qint64 target = std::clamp<qint64>(position + offset, 0, slots.size() - 1);
    if (target == position) {
        return;
    }
    const qsizetype step = target > position ? 1 : -1;
    for (qsizetype k = position; k != target; k += step) {
        swapEntries(slots[k], slots[k + step]);
    }
    m_writeThrough.setPinnedOrder(pinnedIDsInOrder());
    scheduleSave();
}

void ClipboardStore::movePinnedToTop(const QUuid& id)
{
    movePinned(id, -static_cast<qint64>(m_entries.size()));
}

void ClipboardStore::movePinnedToBottom(const QUuid& id)
{
    movePinned(id, static_cast<qint64>(m_entries.size()));
}

} // namespace tovanel
