#include "history/ClipboardStore.h"

#include <algorithm>

namespace tovanel {

ClipboardStore::ClipboardStore(QList<ClipboardEntry> entries, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_entries(std::move(entries))
    , m_manualKeepSetProvider([] { return QSet<QUuid> {}; })
    , m_manualKeepSetAvailable([] { return true; })
{
    rebuildIDCounts();
}

ClipboardStore::~ClipboardStore() = default;

void ClipboardStore::setEntries(QList<ClipboardEntry> entries)
{
    m_entries = std::move(entries);
    rebuildIDCounts();
    didChangeEntries();
}

void ClipboardStore::setManualKeepSetProvider(std::function<QSet<QUuid>()> provider)
{
    m_manualKeepSetProvider = provider ? std::move(provider) : [] { return QSet<QUuid> {}; };
}

void ClipboardStore::setManualKeepSetAvailable(std::function<bool()> available)
{
    m_manualKeepSetAvailable = available ? std::move(available) : [] { return true; };
}

void ClipboardStore::setRowLineCacheHooks(std::function<void(const QUuid&)> invalidate, std::function<void()> removeAll)
{
    m_invalidateRowLines = std::move(invalidate);
    m_removeAllRowLines = std::move(removeAll);
}

void ClipboardStore::markRestoreReady()
{
    m_restoreReady = true;
    Q_EMIT restoreReadyChanged();
}

void ClipboardStore::invalidateRowLines(const QUuid& id)
{
    if (m_invalidateRowLines) {
        m_invalidateRowLines(id);
    }
}

void ClipboardStore::clearRowLines()
{
    if (m_removeAllRowLines) {
        m_removeAllRowLines();
    }
}

// --- Changes of the list ---

void ClipboardStore::didChangeEntries()
{
    Q_EMIT entriesChanged();
    bumpVersion();
}

void ClipboardStore::bumpVersion()
{
    m_version += 1;
    Q_EMIT versionChanged();
}

void ClipboardStore::rebuildIDCounts()
{
    m_idCounts.clear();
    m_idCounts.reserve(m_entries.size());
    for (const ClipboardEntry& entry : std::as_const(m_entries)) {
        m_idCounts[entry.id] += 1;
    }
}

// The list holds large items that Qt moves one by one, and it grows and shrinks at its front without moving anything.
// A change near the front (a capture below a few pinned items, a repeat of a recent copy) therefore goes through the
// front and moves only the items before it; one near the back moves only the items after it.
void ClipboardStore::insertEntryAt(qsizetype index, ClipboardEntry entry)
{
    m_idCounts[entry.id] += 1;
    if (index > 0 && index <= m_entries.size() / 2) {
        m_entries.prepend(std::move(entry));
        std::rotate(m_entries.begin(), m_entries.begin() + 1, m_entries.begin() + index + 1);
    } else {
        m_entries.insert(index, std::move(entry));
    }
    didChangeEntries();
}

ClipboardEntry ClipboardStore::takeEntryAt(qsizetype index)
{
    ClipboardEntry removed;
    if (index > 0 && index < m_entries.size() / 2) {
        std::rotate(m_entries.begin(), m_entries.begin() + index, m_entries.begin() + index + 1);
        removed = m_entries.takeFirst();
    } else {
        removed = m_entries.takeAt(index);
    }
    auto count = m_idCounts.find(removed.id);
    if (count != m_idCounts.end() && --count.value() <= 0) {
        m_idCounts.erase(count);
    }
    didChangeEntries();
    return removed;
}

void ClipboardStore::replaceEntryAt(qsizetype index, ClipboardEntry entry)
{
    if (m_entries[index].id != entry.id) {
        auto count = m_idCounts.find(m_entries[index].id);
        if (count != m_idCounts.end() && --count.value() <= 0) {
            m_idCounts.erase(count);
        }
        m_idCounts[entry.id] += 1;
    }
    m_entries[index] = std::move(entry);
    didChangeEntries();
}

QList<ClipboardStore::IndexedEntry> ClipboardStore::removeEntriesWhere(
    const std::function<bool(const ClipboardEntry&)>& selected)
{
    // Compacts in place: nothing is copied, the removed items are moved out and the items after the first removal
    // move up. The predicate sees each item once, in order; the list is not touched until something goes.
    QList<IndexedEntry> removed;
    qsizetype write = -1;
    for (qsizetype read = 0; read < m_entries.size(); ++read) {
        if (selected(std::as_const(m_entries)[read])) {
            if (write < 0) {
                write = read;
            }
            removed.append(IndexedEntry {std::move(m_entries[read]), read});
        } else if (write >= 0) {
            m_entries[write++] = std::move(m_entries[read]);
        }
    }
    if (removed.isEmpty()) {
        return removed;
    }
    m_entries.erase(m_entries.begin() + write, m_entries.end());
    for (const IndexedEntry& item : std::as_const(removed)) {
        auto count = m_idCounts.find(item.entry.id);
        if (count != m_idCounts.end() && --count.value() <= 0) {
            m_idCounts.erase(count);
        }
    }
    didChangeEntries();
    return removed;
}

void ClipboardStore::swapEntries(qsizetype a, qsizetype b)
{
    m_entries.swapItemsAt(a, b);
    didChangeEntries();
}

qsizetype ClipboardStore::indexOfID(const QUuid& id) const
{
    if (!m_idCounts.contains(id)) {
        return -1;
    }
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].id == id) {
            return i;
        }
    }
    return -1;
}

QList<QUuid> ClipboardStore::idsOf(const QList<IndexedEntry>& items)
{
    QList<QUuid> ids;
    ids.reserve(items.size());
    for (const IndexedEntry& item : items) {
        ids.append(item.entry.id);
    }
    return ids;
}

QStringList ClipboardStore::blobNamesOf(const QList<IndexedEntry>& items)
{
    QList<ClipboardEntry> entries;
    entries.reserve(items.size());
    for (const IndexedEntry& item : items) {
        entries.append(item.entry);
    }
    return blobNamesOfEntries(entries);
}

// --- Lookup ---

const ClipboardEntry* ClipboardStore::findEntry(const QUuid& id) const
{
    if (m_entryIndexVersion != m_version) {
        QHash<QUuid, qsizetype> index;
        index.reserve(m_entries.size());
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (!index.contains(m_entries[i].id)) { // the first of two items with one identifier wins
                index.insert(m_entries[i].id, i);
            }
        }
        m_entryIndex = std::move(index);
        m_entryIndexVersion = m_version;
    }
    const auto found = m_entryIndex.constFind(id);
    if (found != m_entryIndex.constEnd() && found.value() < m_entries.size() && m_entries[found.value()].id == id) {
        return &m_entries[found.value()];
    }
    for (const ClipboardEntry& entry : m_entries) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<ClipboardEntry> ClipboardStore::entryWithID(const QUuid& id) const
{
    if (const ClipboardEntry* entry = findEntry(id)) {
        return *entry;
    }
    return std::nullopt;
}

} // namespace tovanel
