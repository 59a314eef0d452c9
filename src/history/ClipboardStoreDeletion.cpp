#include "history/ClipboardStore.h"
#include "history/HistoryPersistence.h"
#include "platform/ConcurrentPool.h"
#include "storage/SQLiteHistoryStore.h"

#include <algorithm>

namespace tovanel {

void ClipboardStore::pushUndo(UndoRecord record)
{
    m_undoStack.append(std::move(record));
    if (m_undoStack.size() <= maxUndo) {
        return;
    }
    const UndoRecord dropped = m_undoStack.takeFirst();
    if (const auto* deletion = std::get_if<Deletion>(&dropped)) {
        discardBlob(deletion->entry);
    } else if (const auto* bulk = std::get_if<BulkDeletion>(&dropped)) {
        for (const IndexedEntry& item : bulk->entries) {
            discardBlob(item.entry);
        }
    }
}

void ClipboardStore::discardBlob(const ClipboardEntry& entry)
{
    const QStringList names = blobNamesOfEntries({entry});
    if (names.isEmpty()) {
        return;
    }
    if (m_sqlite) {
        std::shared_ptr<HistoryStore> database = m_sqlite;
        persist(QStringLiteral("discardBlob"), {}, false, [names, database](HistoryStore&) -> StorageFuture<void> {
            std::optional<BlobStore> blobs;
            if (auto* sqlite = dynamic_cast<SQLiteHistoryStore*>(database.get())) {
                blobs = sqlite->blobStore();
            }
            // The reference check blocks on a reader: keep it off the main thread.
            return ConcurrentPool::shared().submit(
                Priority::Utility, [database, names, blobs]() -> StorageResult<void> {
                    auto referenced = database->referencedBlobNamesBlocking(names);
                    if (!referenced) {
                        return referenced.error();
                    }
                    if (blobs) {
                        blobs->removeUnreferencedFiles(names, referenced.value());
                    }
                    return {};
                });
        });
    } else if (m_persistence) {
        (void)m_persistence->deleteBlobsAsync(names);
    }
}

void ClipboardStore::deleteEntry(const QUuid& id)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return;
    }
    ClipboardEntry removed = takeEntryAt(index);
    pushUndo(Deletion {removed, index});
    persistDeleteKeepingBlobs({id});
    scheduleSave();
}

void ClipboardStore::deleteEntries(const QSet<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return;
    }
    const QList<IndexedEntry> removed
        = removeEntriesWhere([&ids](const ClipboardEntry& entry) { return ids.contains(entry.id); });
    if (removed.isEmpty()) {
        return;
    }
    if (removed.size() == 1) {
        pushUndo(Deletion {removed.first().entry, removed.first().index});
    } else {
        pushUndo(BulkDeletion {removed});
    }
    QList<QUuid> removedIDs;
    removedIDs.reserve(removed.size());
    for (const IndexedEntry& item : removed) {
        removedIDs.append(item.entry.id);
    }
    persistDeleteKeepingBlobs(removedIDs);
    scheduleSave();
}

bool ClipboardStore::deleteEntryNow(const QUuid& id)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return false;
    }
    if (m_sqlite && !m_sqlite->deleteKeepingBlobsSync({id})) {
        return false;
    }
    ClipboardEntry removed = takeEntryAt(index);
    pushUndo(Deletion {removed, index});
    scheduleSave();
    return true;
}

std::optional<ClipboardEntry> ClipboardStore::undo()
{
    if (m_undoStack.isEmpty()) {
        return std::nullopt;
    }
    const UndoRecord record = m_undoStack.takeLast();
    std::optional<ClipboardEntry> result;
    if (const auto* deletion = std::get_if<Deletion>(&record)) {
        restoreDeleted(deletion->entry, deletion->index, result);
        return result;
    }
    if (const auto* bulk = std::get_if<BulkDeletion>(&record)) {
        for (const IndexedEntry& item : bulk->entries) {
            std::optional<ClipboardEntry> restored;
            restoreDeleted(item.entry, item.index, restored);
            if (!result && restored) {
                result = restored;
            }
        }
        return result;
    }
    const auto& edit = std::get<ContentEdit>(record);
    const qsizetype index = indexOfID(edit.previous.id);
    if (index < 0) {
        return std::nullopt;
    }
    ClipboardEntry restored = m_entries[index];
    restored.kind = edit.previous.kind;
    restored.text = edit.previous.text;
    restored.title = edit.previous.title;
    restored.linkDomain = edit.previous.linkDomain;
    restored.codeLanguage = edit.previous.codeLanguage;
    restored.lineCount = edit.previous.lineCount;
    restored.editedAt = edit.previous.editedAt;
    restored.richBlobFilename.reset();
    replaceEntryAt(index, restored);
    invalidateRowLines(restored.id);
    (void)persistContent(restored, false);
    scheduleSave();
    return restored;
}

void ClipboardStore::restoreDeleted(const ClipboardEntry& entry, qsizetype index, std::optional<ClipboardEntry>& result)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (!isSameContent(m_entries[i], entry)) {
            continue;
        }
        mergeDeleted(entry, i);
        if (m_entries[i].blobFilename != entry.blobFilename) {
            discardBlob(entry);
        }
        result = m_entries[i];
        return;
    }
    const qsizetype position
        = entry.isPinned ? std::clamp<qsizetype>(index, 0, m_entries.size()) : insertionIndex(entry);
    insertEntryAt(position, entry);
    persistUpsert(entry);
    enforceLimits(false, now());
    scheduleSave();
    result = entry;
}

void ClipboardStore::mergeDeleted(const ClipboardEntry& deleted, qsizetype existingIndex)
{
    bool pinned = false;
    if (deleted.isPinned && !m_entries[existingIndex].isPinned) {
        modifyEntryAt(existingIndex, [](ClipboardEntry& item) { item.isPinned = true; });
        persistPin(m_entries[existingIndex].id, true);
        persistPinnedOrder(pinnedIDsInOrder());
        pinned = true;
    }
    const ClipboardEntry& existing = m_entries[existingIndex];
    if (deleted.note && !deleted.note->isEmpty() && (!existing.note || existing.note->isEmpty())) {
        const QUuid id = existing.id;
        const std::optional<QString> note = deleted.note;
        modifyEntryAt(existingIndex, [&note](ClipboardEntry& item) { item.note = note; });
        invalidateRowLines(id);
        persistFenced(
            fenceKey(QStringLiteral("note:"), id), QStringLiteral("persistNote"),
            [note, id](HistoryStore& store) { return store.setNote(note, id); },
            [note, id](HistoryStore& store) { store.setNoteSync(note, id); });
        scheduleSave();
        return;
    }
    if (pinned) {
        scheduleSave();
    }
}

void ClipboardStore::clearUndoStack()
{
    const QList<UndoRecord> records = std::exchange(m_undoStack, {});
    for (const UndoRecord& record : records) {
        if (const auto* deletion = std::get_if<Deletion>(&record)) {
            discardBlob(deletion->entry);
        } else if (const auto* bulk = std::get_if<BulkDeletion>(&record)) {
            for (const IndexedEntry& item : bulk->entries) {
                discardBlob(item.entry);
            }
        }
    }
}

} // namespace tovanel
