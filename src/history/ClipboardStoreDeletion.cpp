/*
 * Removes entries from the history and brings them back through an undo stack. A deletion takes
 * the entry out of the list, pushes a record holding a full copy, and deletes the stored row while
 * keeping its blobs, because undo still needs those files. The blobs are discarded later, when the
 * stack hands entries back or when a restored entry merges into a live one with a different blob.
 * undo handles single deletions, bulk deletions and content edits, each consuming one record.
 */
#include "history/ClipboardStore.h"

#include <algorithm>

namespace tovanel {

void ClipboardStore::pushUndo(UndoRecord record)
{
    // Pushing can hand back entries that no longer need their blobs, so the result goes straight
    // to the discard.
    discardBlobsOf(m_undo.push(std::move(record)));
}

void ClipboardStore::discardBlobsOf(const QList<ClipboardEntry>& entries)
{
    for (const ClipboardEntry& entry : entries) {
        m_writeThrough.discardBlobs(blobNamesOfEntries({entry}));
    }
}

void ClipboardStore::deleteEntry(const QUuid& id)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return;
    }
    ClipboardEntry removed = takeEntryAt(index);
    // The index is the position before removal, which lets a pinned entry return to its old slot.
    pushUndo(Deletion {removed, index});
    m_writeThrough.deleteClipsKeepingBlobs({id});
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
    // A single hit is recorded like a deleteEntry call, so undo treats both the same way.
    if (removed.size() == 1) {
        pushUndo(Deletion {removed.first().entry, removed.first().index});
    } else {
        pushUndo(BulkDeletion {removed});
    }
    m_writeThrough.deleteClipsKeepingBlobs(idsOf(removed));
    scheduleSave();
}

bool ClipboardStore::deleteEntryNow(const QUuid& id)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return false;
    }
    // The stored row goes first. If that fails, the list and the undo stack are still untouched
    // and the caller can try again.
    if (inDatabaseMode() && !m_writeThrough.database()->deleteKeepingBlobsSync({id})) {
        return false;
    }
    ClipboardEntry removed = takeEntryAt(index);
    pushUndo(Deletion {removed, index});
    scheduleSave();
    return true;
}

std::optional<ClipboardEntry> ClipboardStore::undo()
{
    const std::optional<UndoRecord> taken = m_undo.takeLast();
    if (!taken) {
        return std::nullopt;
    }
    const UndoRecord& record = *taken;
    std::optional<ClipboardEntry> result;
    if (const auto* deletion = std::get_if<Deletion>(&record)) {
        restoreDeleted(deletion->entry, deletion->index, result);
        return result;
    }
    if (const auto* bulk = std::get_if<BulkDeletion>(&record)) {
        for (const IndexedEntry& item : bulk->entries) {
            std::optional<ClipboardEntry> restored;
            restoreDeleted(item.entry, item.index, restored);
            // All entries are restored, but the caller gets only the first one that came back.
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
    // Starts from the live entry rather than the recorded one, so a pin, note or copy count
    // changed since the edit survives the undo.
    ClipboardEntry restored = m_entries[index];
    restored.kind = edit.previous.kind;
    restored.text = edit.previous.text;
    restored.title = edit.previous.title;
    restored.linkDomain = edit.previous.linkDomain;
    restored.codeLanguage = edit.previous.codeLanguage;
    restored.lineCount = edit.previous.lineCount;
    restored.editedAt = edit.previous.editedAt;
    // The edit gave up the formatted alternate and may have queued its file for deletion, so the
    // old name is not brought back.
    restored.richBlobFilename.reset();
    replaceEntryAt(index, restored);
    invalidateRowLines(restored.id);
    (void)persistContent(restored, false);
    scheduleSave();
    return restored;
}

void ClipboardStore::restoreDeleted(const ClipboardEntry& entry, qsizetype index, std::optional<ClipboardEntry>& result)
{
    // If the same content was captured again after the deletion, the deleted entry is merged into
    // that one instead of creating a duplicate.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (!isSameContent(m_entries[i], entry)) {
            continue;
        }
        mergeDeleted(entry, i);
        // With equal names the live entry still uses the file, so it must stay.
        if (m_entries[i].blobFilename != entry.blobFilename) {
            discardBlobsOf({entry});
        }
        result = m_entries[i];
        return;
    }
    // The list may have shrunk since the deletion: a pinned entry from index 7 goes to 4 in a list
    // of four. Unpinned entries are placed by time instead.
    const qsizetype position
        = entry.isPinned ? std::clamp<qsizetype>(index, 0, m_entries.size()) : insertionIndex(entry);
    insertEntryAt(position, entry);
    m_writeThrough.upsert(entry);
    enforceLimits(false, now());
    scheduleSave();
    result = entry;
}

void ClipboardStore::mergeDeleted(const ClipboardEntry& deleted, qsizetype existingIndex)
{
    bool pinned = false;
    if (deleted.isPinned && !m_entries[existingIndex].isPinned) {
        modifyEntryAt(existingIndex, [](ClipboardEntry& item) { item.isPinned = true; });
        m_writeThrough.setPinned(m_entries[existingIndex].id, true);
        m_writeThrough.setPinnedOrder(pinnedIDsInOrder());
        pinned = true;
    }
    const ClipboardEntry& existing = m_entries[existingIndex];
    // The deleted note moves over only when the live entry has none, so a newer note is not lost.
    if (deleted.note && !deleted.note->isEmpty() && (!existing.note || existing.note->isEmpty())) {
        const QUuid id = existing.id;
        const std::optional<QString> note = deleted.note;
        modifyEntryAt(existingIndex, [&note](ClipboardEntry& item) { item.note = note; });
        invalidateRowLines(id);
        m_writeThrough.queueNote(id, note);
        scheduleSave();
        return;
    }
    if (pinned) {
        scheduleSave();
    }
}

void ClipboardStore::clearUndoStack()
{
    discardBlobsOf(m_undo.clear());
}

} // namespace tovanel
