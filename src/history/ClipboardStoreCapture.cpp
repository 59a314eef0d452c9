/*
 * Takes captured clips into the in-memory history, either as new entries or by refreshing an entry
 * with the same text, and holds the content comparisons and blob-name helpers that deletion and
 * undo also rely on. insertCaptured changes the list first, then notes the capture, reports the
 * insertion to the limits, enforces them and schedules a save. mirrorStoredCapture takes a similar
 * path for an entry found by id rather than by text. Pinned entries are refreshed in their slots,
 * while unpinned ones are placed by copiedAt, newest first.
 */
#include "history/ClipboardStore.h"
#include "storage/ContentHash.h"

#include <algorithm>

namespace tovanel {

void ClipboardStore::insertCaptured(const ClipboardEntry& entry)
{
    const QString normalized = normalizedLineBreaks(entry.text);
    // Taken before any edit, because the limits receive both this version and the one after the
    // insertion.
    const qint64 oldVersion = m_version;

    qsizetype existing = -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (matchesCapture(m_entries[i], entry, normalized)) {
            existing = i;
            break;
        }
    }

    qint64 pinnedDelta = 0;
    if (existing >= 0) {
        // Copied out now, since the unpinned path below takes the entry out and may put it back at
        // another index.
        const QUuid id = m_entries[existing].id;
        const BlobReconciliation names = reconcileBlobNames(m_entries[existing].richBlobFilename,
            m_entries[existing].blobFilename, entry.richBlobFilename, entry.blobFilename);
        if (names.adoptedRichName) {
            modifyEntryAt(existing, [&](ClipboardEntry& item) { item.richBlobFilename = names.adoptedRichName; });
        }
        if (names.adoptedBlobName) {
            modifyEntryAt(existing, [&](ClipboardEntry& item) { item.blobFilename = names.adoptedBlobName; });
        }
        // Queued after the entry has adopted the new names, so the entry no longer refers to a
        // file that is about to go.
        m_writeThrough.queueBlobDeletes(names.superseded);
        if (m_entries[existing].isPinned) {
            modifyEntryAt(
                existing, [&](ClipboardEntry& item) { item.copiedAt = std::max(item.copiedAt, entry.copiedAt); });
            modifyEntryAt(existing, [](ClipboardEntry& item) { item.copyCount += 1; });
        } else {
            ClipboardEntry refreshed = takeEntryAt(existing);
            // The time can't move backwards: an entry at 100 captured again with 90 stays at 100.
            refreshed.copiedAt = std::max(refreshed.copiedAt, entry.copiedAt);
            refreshed.copyCount += 1;
            const qsizetype index = insertionIndex(refreshed);
            insertEntryAt(index, std::move(refreshed));
        }
        noteCapture(id, entry.copiedAt);
    } else {
        insertEntryAt(entry.isPinned ? 0 : insertionIndex(entry), entry);
        noteCapture(entry.id, entry.copiedAt);
        pinnedDelta = entry.isPinned ? 1 : 0;
    }

    noteInsertion(oldVersion, entry.copiedAt, pinnedDelta);
    enforceLimits(false, now());
    scheduleSave();
}

void ClipboardStore::mirrorStoredCapture(const ClipboardEntry& stored, std::optional<Timestamp> capturedAt)
{
    const qint64 oldVersion = m_version;
    const qsizetype found = indexOfID(stored.id);
    // Net change in pinned entries: a new pinned entry gives 1, pinned over pinned gives 0, and
    // unpinned over pinned gives -1.
    qint64 pinnedDelta = stored.isPinned ? 1 : 0;
    if (found >= 0) {
        invalidateRowLines(stored.id);
        const bool wasPinned = m_entries[found].isPinned;
        pinnedDelta -= wasPinned ? 1 : 0;
        if (wasPinned) {
            replaceEntryAt(found, stored);
        } else {
            // The old copy leaves the list before insertionIndex runs, so the entry is not
            // compared with itself.
            takeEntryAt(found);
            insertEntryAt(insertionIndex(stored), stored);
        }
    } else {
        insertEntryAt(stored.isPinned ? 0 : insertionIndex(stored), stored);
    }
    noteInsertion(oldVersion, stored.copiedAt, pinnedDelta);
    noteCapture(stored.id, capturedAt.value_or(stored.copiedAt));
    enforceLimits(false, now());
}

void ClipboardStore::applyRecognizedText(
    const QUuid& id, const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence)
{
    // Text the user has edited wins over a late recognition result. The check comes before the
    // queueing, so neither the stored text nor the one in memory is overwritten.
    if (m_ocrUserEdited.contains(id)) {
        return;
    }
    // Queued before the lookup, so the result is still passed on when the id is not in m_entries.
    m_writeThrough.queueOCRText(id, text, confidence);
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return;
    }
    modifyEntryAt(index, [&](ClipboardEntry& item) { item.ocrText = text; });
    modifyEntryAt(index, [&](ClipboardEntry& item) { item.ocrConfidence = confidence; });
    scheduleSave();
}

qsizetype ClipboardStore::insertionIndex(const ClipboardEntry& entry) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const ClipboardEntry& item = m_entries[i];
        // Pinned entries are skipped and the comparison is strict, so an equal time lands behind
        // its peers: with unpinned times 50, 30, 10, a new 30 gets index 2.
        if (!item.isPinned && item.copiedAt < entry.copiedAt) {
            return i;
        }
    }
    return m_entries.size();
}

void ClipboardStore::noteCapture(const QUuid& id, Timestamp date)
{
    // The sequence counts each capture, even one that arrives out of order. The last-captured id
    // and time change only if the date is not older than the one held.
    m_captureSeq += 1;
    Q_EMIT captureSeqChanged();
    if (date < m_lastCaptureAt) {
        return;
    }
    m_lastCapturedID = id;
    Q_EMIT lastCapturedIDChanged();
    m_lastCaptureAt = date;
    Q_EMIT lastCaptureAtChanged();
}

bool ClipboardStore::matchesCapture(
    const ClipboardEntry& existing, const ClipboardEntry& incoming, const QString& normalizedIncomingText)
{
    // Images have no text to compare, and an edited entry no longer stands for what was copied, so
    // neither absorbs a capture.
    if (existing.kind != incoming.kind || existing.kind == ClipboardContentType::Image || existing.editedAt) {
        return false;
    }
    return normalizedLineBreaks(existing.text) == normalizedIncomingText;
}

bool ClipboardStore::isSameContent(const ClipboardEntry& a, const ClipboardEntry& b)
{
    // An entry is not its own duplicate, and an edit on either side rules out a match.
    if (a.id == b.id || a.kind != b.kind || a.editedAt || b.editedAt) {
        return false;
    }
    if (a.kind == ClipboardContentType::Image) {
        return a.blobFilename && b.blobFilename && *a.blobFilename == *b.blobFilename;
    }
    return sha256Hex(normalizedLineBreaks(a.text).toUtf8()) == sha256Hex(normalizedLineBreaks(b.text).toUtf8());
}

ClipboardStore::BlobReconciliation ClipboardStore::reconcileBlobNames(const std::optional<QString>& existingRich,
    const std::optional<QString>& existingBlob, const std::optional<QString>& newRich,
    const std::optional<QString>& newBlob)
{
    BlobReconciliation result;
    // No incoming name keeps the existing one. With "a" existing and "b" incoming, "b" is adopted
    // and "a" is superseded; with nothing existing, "b" is adopted and nothing is superseded.
    auto reconcile = [&result](const std::optional<QString>& existing, const std::optional<QString>& incoming,
                         std::optional<QString>& adopted) {
        if (!incoming) {
            return;
        }
        if (!existing) {
            adopted = incoming;
            return;
        }
        if (*existing == *incoming) {
            return;
        }
        adopted = incoming;
        result.superseded.append(*existing);
    };
    reconcile(existingRich, newRich, result.adoptedRichName);
    reconcile(existingBlob, newBlob, result.adoptedBlobName);
    return result;
}

QStringList ClipboardStore::blobNamesOfEntries(const QList<ClipboardEntry>& entries)
{
    QStringList names;
    for (const ClipboardEntry& entry : entries) {
        if (entry.blobFilename) {
            names.append(*entry.blobFilename);
        }
        if (entry.richBlobFilename) {
            names.append(*entry.richBlobFilename);
        }
    }
    return names;
}

} // namespace tovanel
