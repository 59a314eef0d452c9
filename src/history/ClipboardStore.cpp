/*
 * Keeps the ordered list of clipboard items in memory and passes changes to it on to the backing
 * store. Public operations look an item up by id, change the list through a few primitives, queue
 * the matching write on m_writeThrough and schedule a save. The primitives keep m_idCounts in step
 * with m_entries, leave a description of the change in m_pendingSteps and end in didChangeEntries,
 * which raises the version that the change log and the id index follow. Deletions and content
 * edits also push an undo record. Captures and recognized text that arrive before the history is
 * fully read wait until it is.
 */
#include "history/ClipboardStore.h"

#include "clipboard/ClipboardClassifier.h"
#include "core/TextHelpers.h"
#include "history/CaptureMerging.h"
#include "history/HistoryBackups.h"
#include "history/HistoryBulkClear.h"
#include "history/HistoryLimits.h"
#include "history/HistoryPersistence.h"
#include "platform/ConcurrentPool.h"
#include "storage/ContentHash.h"

#include <QHash>
#include <QPromise>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace tovanel {

namespace {

// Read in the item's own form: a Latin-1 text of megabytes is not widened to be compared.
bool canonicallyEqual(const QString& a, const CompactText& b)
{
    return b.isLatin1() ? canonicallyEqualTexts(a, b.latin1()) : canonicallyEqualTexts(a, b.utf16());
}

// Builds a future that is already finished, so that the calls that can answer from memory return
// the same type as those that go to the database.
template<typename T> QFuture<T> readyFuture(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

} // namespace

ClipboardStore::ClipboardStore(QList<ClipboardEntry> entries, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_entries(std::move(entries))
    , m_limits(std::make_unique<HistoryLimits>(*this))
    , m_backups(std::make_unique<HistoryBackups>(*this))
    , m_bulkClear(std::make_unique<HistoryBulkClear>(*this))
{
    // The counts must exist before the first lookup: indexOfID takes an id without a count as
    // absent and does not search the list for it.
    rebuildIDCounts();
    // The -1 is what bumpVersion also passes for a change without known steps. An empty list has
    // nothing to index.
    if (!m_entries.isEmpty())
        m_idIndex.noteChange(m_version, -1);
}

ClipboardStore::~ClipboardStore() = default;

// Replaces the whole list. No steps are set, so readers of the change log learn that something
// changed but not what. The counts are rebuilt before the announcement because a listener may look
// up an id at once.
void ClipboardStore::setEntries(SharedEntryList entries)
{
    m_entries = std::move(entries);
    rebuildIDCounts();
    didChangeEntries();
}

void ClipboardStore::adoptLoadedEntries(QList<ClipboardEntry> entries)
{
    setEntries(std::move(entries));
    // Cached row lines are keyed by id, and the newly loaded items may carry different text under
    // the same ids.
    clearRowLines();
}

// Pairs loaded items with their id counts, using nothing but its argument. The counting is thereby
// done before adoptLoadedHistory, which then has no pass over the list to make.
ClipboardStore::LoadedHistory ClipboardStore::LoadedHistory::counted(QList<ClipboardEntry> entries)
{
    LoadedHistory history {std::move(entries), {}};
    history.idCounts.reserve(history.entries.size());
    for (const ClipboardEntry& entry : std::as_const(history.entries)) {
        history.idCounts[entry.id] += 1;
    }
    return history;
}

// Takes the counts as given, without checking them, so they must belong to exactly these entries.
// Completion is reported last, when the list, the counts and the version are already in place for
// the work that waited for them.
void ClipboardStore::adoptLoadedHistory(LoadedHistory history)
{
    m_entries = std::move(history.entries);
    m_idCounts = std::move(history.idCounts);
    didChangeEntries();
    clearRowLines();
    m_completion.finish();
}

// Both hooks are optional: until they are set, invalidating or clearing row lines does nothing.
void ClipboardStore::setRowLineCacheHooks(std::function<void(const QUuid&)> invalidate, std::function<void()> removeAll)
{
    m_invalidateRowLines = std::move(invalidate);
    m_removeAllRowLines = std::move(removeAll);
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
    // The list and its counts must be up to date by now, and m_pendingSteps filled if the change
    // can be described. Listeners of entriesChanged see the new list under the old version number;
    // versionChanged follows once the number is raised.
    Q_EMIT entriesChanged();
    bumpVersion();
}

void ClipboardStore::bumpVersion()
{
    m_version += 1;
    // Told before the announcement, so that a reader of the new version finds its steps.
    if (m_pendingSteps) {
        // The size is read first because the next line empties m_pendingSteps. Emptying it
        // matters: left in place, these steps would be recorded again for the next change, even
        // one that sets none.
        const qsizetype steps = m_pendingSteps->size();
        m_changeLog.record(m_version, *std::exchange(m_pendingSteps, std::nullopt));
        m_idIndex.noteChange(m_version, steps);
    } else {
        m_changeLog.recordUntold(m_version);
        m_idIndex.noteChange(m_version, -1);
    }
    Q_EMIT versionChanged();
}

// Counts instead of a plain set, because a list may hold one id more than once. indexOfID tells
// the index whether the id is unique.
void ClipboardStore::rebuildIDCounts()
{
    m_idCounts.clear();
    m_idCounts.reserve(m_entries.size());
    for (const ClipboardEntry& entry : std::as_const(m_entries)) {
        m_idCounts[entry.id] += 1;
    }
}

// Inserts one item and announces it as one version. The count is raised before the item is moved
// into the list, and the step reads the id back from the list, since the parameter is empty by
// then.
void ClipboardStore::insertEntryAt(qsizetype index, ClipboardEntry entry)
{
    m_idCounts[entry.id] += 1;
    m_entries.insert(index, std::move(entry));
    m_pendingSteps = QList<HistoryChange> {HistoryChange {HistoryChange::Kind::Inserted, index, m_entries[index].id}};
    didChangeEntries();
}

ClipboardEntry ClipboardStore::takeEntryAt(qsizetype index)
{
    ClipboardEntry removed = m_entries.takeAt(index);
    auto count = m_idCounts.find(removed.id);
    // An id held twice drops from 2 to 1 and stays known; from 1 it reaches 0 and its record goes,
    // so that indexOfID reports it as absent without a search.
    if (count != m_idCounts.end() && --count.value() <= 0) {
        m_idCounts.erase(count);
    }
    m_pendingSteps = QList<HistoryChange> {HistoryChange {HistoryChange::Kind::Removed, index, removed.id}};
    // The removal is announced on its own. A caller that takes an item out and puts it back
    // elsewhere therefore makes two versions, with the item missing in between.
    didChangeEntries();
    return removed;
}

void ClipboardStore::replaceEntryAt(qsizetype index, ClipboardEntry entry)
{
    // The counts change only when the new item has another id: the old id loses one and the new
    // one gains one.
    if (m_entries[index].id != entry.id) {
        auto count = m_idCounts.find(m_entries[index].id);
        if (count != m_idCounts.end() && --count.value() <= 0) {
            m_idCounts.erase(count);
        }
        m_idCounts[entry.id] += 1;
    }
    // Copied before the replacement, which overwrites the item that holds it.
    const QUuid replacedID = m_entries[index].id;
    m_entries.replace(index, std::move(entry));
    if (replacedID == m_entries[index].id) {
        m_pendingSteps = QList<HistoryChange> {HistoryChange {HistoryChange::Kind::Changed, index, replacedID}};
    } else {
        // A different id is told as a removal and an insertion at the same index, so that readers
        // do not take the new item for a changed version of the old one.
        m_pendingSteps = QList<HistoryChange> {HistoryChange {HistoryChange::Kind::Removed, index, replacedID},
            HistoryChange {HistoryChange::Kind::Inserted, index, m_entries[index].id}};
    }
    didChangeEntries();
}

QList<ClipboardStore::IndexedEntry> ClipboardStore::removeEntriesWhere(
    const std::function<bool(const ClipboardEntry&)>& selected)
{
    // Only the chunks that hold a removed item change; the predicate sees each item once, in order.
    QList<IndexedEntry> removed;
    m_entries.takeWhere(selected, [&removed](ClipboardEntry&& entry, qsizetype index) {
        removed.append(IndexedEntry {std::move(entry), index});
    });
    // With nothing removed there is no announcement and the version stays as it is.
    if (removed.isEmpty()) {
        return removed;
    }
    // The items carry their indexes from before the removal, while the steps are meant to be
    // replayed in turn. Items taken from 2, 5 and 6 are told as removals at 2, 4 and 4.
    QList<HistoryChange> steps;
    steps.reserve(removed.size());
    for (const IndexedEntry& item : std::as_const(removed)) {
        auto count = m_idCounts.find(item.entry.id);
        if (count != m_idCounts.end() && --count.value() <= 0) {
            m_idCounts.erase(count);
        }
        // Told one after the other: each earlier removal has moved this item up by one.
        steps.append(HistoryChange {HistoryChange::Kind::Removed, item.index - steps.size(), item.entry.id});
    }
    m_pendingSteps = std::move(steps);
    didChangeEntries();
    return removed;
}

// Removes the selected items like removeEntriesWhere but returns just their ids, and shows each
// item to `seen` on its way out, the last chance to read its blob names or pin. It leaves undo and
// the backing store to the caller.
QList<QUuid> ClipboardStore::dropEntriesWhere(
    const std::function<bool(const ClipboardEntry&)>& selected, const std::function<void(const ClipboardEntry&)>& seen)
{
    QList<QUuid> ids;
    // When most of the list goes (the launch's first pass under a low limit), counting what is left and reading the
    // rest again cost less than taking out, and telling, every removed item.
    bool told = true;
    QList<HistoryChange> steps;
    SharedEntryList::Released released = m_entries.dropWhere(
        selected,
        [&](qsizetype count) {
            ids.reserve(count);
            // Of 10 items, dropping 5 is told step by step (5 <= 5), while dropping 6 is not (6 >
            // 4), and the counts are then rebuilt from the 4 that remain.
            told = count <= m_entries.size() - count;
            if (told) {
                steps.reserve(count);
            }
        },
        [&](const ClipboardEntry& entry, qsizetype index) {
            ids.append(entry.id);
            if (told) {
                // Told one after the other: each earlier removal has moved this item up by one.
                steps.append(HistoryChange {HistoryChange::Kind::Removed, index - steps.size(), entry.id});
            }
            seen(entry);
        });
    if (ids.isEmpty()) {
        return ids;
    }
    if (!released.empty()) {
        // Freeing many items takes time, so the released storage is handed to a pool thread and
        // cleared there while this call goes on.
        auto held = std::make_shared<SharedEntryList::Released>(std::move(released));
        ConcurrentPool::shared().post(Priority::Utility, [held] { held->clear(); });
    }
    if (told) {
        for (const QUuid& id : std::as_const(ids)) {
            auto count = m_idCounts.find(id);
            if (count != m_idCounts.end() && --count.value() <= 0) {
                m_idCounts.erase(count);
            }
        }
        m_pendingSteps = std::move(steps);
    } else {
        // m_pendingSteps stays empty on this path, so bumpVersion records a change without steps.
        rebuildIDCounts();
    }
    didChangeEntries();
    return ids;
}

// The same ids stay in the list, so the counts need no update. No steps are set: the log records
// the swap as an undescribed change.
void ClipboardStore::swapEntries(qsizetype a, qsizetype b)
{
    m_entries.swapItemsAt(a, b);
    didChangeEntries();
}

// Returns the item's position, or -1. It asks the counts first, so that an unknown id costs no
// search, then the index, and reads through the list only when the index has no answer for this
// version.
qsizetype ClipboardStore::indexOfID(const QUuid& id) const
{
    const auto counted = m_idCounts.constFind(id);
    if (counted == m_idCounts.constEnd()) {
        return -1;
    }
    const qsizetype indexed = m_idIndex.find(id, m_version, m_changeLog, counted.value() == 1);
    if (indexed >= 0) {
        return indexed;
    }
    // The index is being built again after a change it could not follow.
    qsizetype found = -1;
    m_entries.forEachRun(0, m_entries.size(), [&](const ClipboardEntry* items, qsizetype first, qsizetype count) {
        // The first match in list order wins. Later runs are still handed over, but found >= 0
        // ends their loops at once.
        for (qsizetype i = 0; found < 0 && i < count; ++i) {
            if (items[i].id == id) {
                found = first + i;
            }
        }
    });
    return found;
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
    const qsizetype index = indexOfID(id);
    // The pointer leads into the list itself and holds only until the next change; entryWithID
    // gives a copy for longer use.
    return index < 0 ? nullptr : &m_entries[index];
}

std::optional<ClipboardEntry> ClipboardStore::entryWithID(const QUuid& id) const
{
    if (const ClipboardEntry* entry = findEntry(id)) {
        return *entry;
    }
    return std::nullopt;
}

// --- Capture ---

void ClipboardStore::insertCaptured(const ClipboardEntry& entry)
{
    if (!historyComplete()) {
        // An equal item may be among the rows not yet read: the capture merges once they are in.
        whenHistoryComplete([this, entry] { insertCaptured(entry); });
        return;
    }
    // Normalised once here, as the scan below compares it with the text of one item after another.
    const QString normalized = normalizedLineBreaks(entry.text);
    // Kept from before the changes, because a merge can raise the version several times and
    // noteInsertion is given the version from which they started.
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
        // The id is copied because the item may leave its place below, and noteCapture must name
        // the surviving item, not the capture merged into it.
        const QUuid id = m_entries[existing].id;
        const BlobReconciliation names = reconcileBlobNames(m_entries[existing].richBlobFilename,
            m_entries[existing].blobFilename, entry.richBlobFilename, entry.blobFilename);
        if (names.adoptedRichName) {
            modifyEntryAt(existing, [&](ClipboardEntry& item) { item.richBlobFilename = names.adoptedRichName; });
        }
        if (names.adoptedBlobName) {
            modifyEntryAt(existing, [&](ClipboardEntry& item) { item.blobFilename = names.adoptedBlobName; });
        }
        // Queued after the item has taken the new names, so that it no longer refers to the files
        // to be deleted.
        m_writeThrough.queueBlobDeletes(names.superseded);
        // A pinned item keeps its place and just gets the later time and a higher count. The
        // larger time is kept in both branches: a capture from 90 merged into an item from 100
        // leaves it at 100.
        if (m_entries[existing].isPinned) {
            modifyEntryAt(
                existing, [&](ClipboardEntry& item) { item.copiedAt = std::max(item.copiedAt, entry.copiedAt); });
            modifyEntryAt(existing, [](ClipboardEntry& item) { item.copyCount += 1; });
        } else {
            // Taken out before the search for its new place, so that the item is not compared with
            // itself and the index fits the list it goes into.
            ClipboardEntry refreshed = takeEntryAt(existing);
            refreshed.copiedAt = std::max(refreshed.copiedAt, entry.copiedAt);
            refreshed.copyCount += 1;
            const qsizetype index = insertionIndex(refreshed);
            insertEntryAt(index, std::move(refreshed));
        }
        noteCapture(id, entry.copiedAt);
    } else {
        insertEntryAt(entry.isPinned ? 0 : insertionIndex(entry), entry);
        noteCapture(entry.id, entry.copiedAt);
        // Only a new pinned item raises the number of pins; a merge leaves the pin state as it
        // was.
        pinnedDelta = entry.isPinned ? 1 : 0;
    }

    m_limits->noteInsertion(oldVersion, entry.copiedAt, pinnedDelta);
    m_limits->enforceLimits(false, now());
    scheduleSave();
}

void ClipboardStore::mirrorStoredCapture(const ClipboardEntry& stored, std::optional<Timestamp> capturedAt)
{
    if (!historyComplete()) {
        // The stored row may be an old item merged with the copy, not yet read: it is put in its place once the rows
        // are in, after the captures before it.
        whenHistoryComplete([this, stored, capturedAt] { mirrorStoredCapture(stored, capturedAt); });
        return;
    }
    const qint64 oldVersion = m_version;
    const qsizetype found = indexOfID(stored.id);
    // The change in the number of pins: 1 when the stored row is pinned and the item was absent or
    // unpinned, -1 when a pinned item comes back unpinned, otherwise 0.
    qint64 pinnedDelta = stored.isPinned ? 1 : 0;
    if (found >= 0) {
        invalidateRowLines(stored.id);
        const bool wasPinned = m_entries[found].isPinned;
        pinnedDelta -= wasPinned ? 1 : 0;
        // A pinned item is replaced where it stands, which keeps the order of the pins. An
        // unpinned one is placed again by its new time. No write is queued here, since the row
        // comes from the store.
        if (wasPinned) {
            replaceEntryAt(found, stored);
        } else {
            takeEntryAt(found);
            insertEntryAt(insertionIndex(stored), stored);
        }
    } else {
        insertEntryAt(stored.isPinned ? 0 : insertionIndex(stored), stored);
    }
    m_limits->noteInsertion(oldVersion, stored.copiedAt, pinnedDelta);
    // A row can carry another time than the capture that led to it, so the capture's own time
    // counts when the caller gives one.
    noteCapture(stored.id, capturedAt.value_or(stored.copiedAt));
    m_limits->enforceLimits(false, now());
}

void ClipboardStore::applyRecognizedText(
    const QUuid& id, const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence)
{
    if (!historyComplete()) {
        whenHistoryComplete([this, id, text, confidence] { applyRecognizedText(id, text, confidence); });
        return;
    }
    // Text that the user has corrected through setOCRText wins over a recognition that finishes
    // later. The check comes after the wait for the history, so that a correction made meanwhile
    // counts too.
    if (m_ocrUserEdited.contains(id)) {
        return;
    }
    // Queued before the lookup: even when the list holds no such item, the store is still told.
    // Only the change in memory depends on the index.
    m_writeThrough.queueOCRText(id, text, confidence);
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return;
    }
    modifyEntryAt(index, [&](ClipboardEntry& item) { item.ocrText = text; });
    modifyEntryAt(index, [&](ClipboardEntry& item) { item.ocrConfidence = confidence; });
    scheduleSave();
}

// Finds the place by time: before the first unpinned item that is strictly older, or at the end if
// there is none. Pinned items are skipped wherever they stand. With a pinned item, then unpinned
// ones from 90, 70 and 40, an item from 70 goes to index 3, behind its equal.
qsizetype ClipboardStore::insertionIndex(const ClipboardEntry& entry) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const ClipboardEntry& item = m_entries[i];
        if (!item.isPinned && item.copiedAt < entry.copiedAt) {
            return i;
        }
    }
    return m_entries.size();
}

// Counts each capture but moves the "last captured" mark only forward. After a capture at 200, one
// dated 150 raises the sequence and leaves the id and time alone; one also dated 200 takes over
// the mark.
void ClipboardStore::noteCapture(const QUuid& id, Timestamp date)
{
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

// Tells whether a capture repeats an existing text item. Images do not match here, nor do edited
// items, so copying the original text again makes a new item. The caller passes the incoming text
// already normalised.
bool ClipboardStore::matchesCapture(
    const ClipboardEntry& existing, const ClipboardEntry& incoming, const QString& normalizedIncomingText)
{
    if (existing.kind != incoming.kind || existing.kind == ClipboardContentType::Image || existing.editedAt) {
        return false;
    }
    // A copy of several files named by the same first file is another item than that file alone.
    if (existing.kind == ClipboardContentType::File && existing.lineCount != incoming.lineCount) {
        return false;
    }
    return normalizedLineBreaks(existing.text) == normalizedIncomingText;
}

// --- Use and pins ---

void ClipboardStore::markUsed(const QUuid& id, Timestamp date, bool moveToTop)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return;
    }
    // Raised for each use of a known item, whether or not it moves.
    m_reuseVersion += 1;
    Q_EMIT reuseVersionChanged();
    if (moveToTop) {
        // The time does not go back: a use dated before the item's last copy keeps the later time.
        // The same value goes into the list and the store, so the two agree.
        const Timestamp usedAt = std::max(date, m_entries[index].copiedAt);
        if (m_entries[index].isPinned) {
            modifyEntryAt(index, [usedAt](ClipboardEntry& item) { item.copiedAt = usedAt; });
            modifyEntryAt(index, [](ClipboardEntry& item) { item.copyCount += 1; });
        } else {
            ClipboardEntry item = takeEntryAt(index);
            item.copiedAt = usedAt;
            item.copyCount += 1;
            // Goes to the very front, above pinned items too, instead of the place insertionIndex
            // would give.
            insertEntryAt(0, std::move(item));
        }
        m_writeThrough.persist(
            QStringLiteral("persistMarkUsed"),
            [id, usedAt](HistoryStore& store) { store.markUsedSync(id, usedAt, true); }, false,
            [id, usedAt](HistoryStore& store) { return store.markUsed(id, usedAt, true); });
    } else {
        // Without a move the item keeps its time and place in the list and just its count rises;
        // the store gets the date as passed.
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

// Applies many uses as one change of the list, with one version instead of one or two per use.
// Positions are found in a single pass, items are updated in place, and those to be moved are
// taken out together at the end.
void ClipboardStore::markUsedInOrder(const QList<std::pair<QUuid, Timestamp>>& uses, bool moveToTop)
{
    QHash<QUuid, qsizetype> indexes;
    indexes.reserve(uses.size());
    for (const auto& use : uses) {
        // -1 means not found. Ids that the list lacks keep it and are skipped below; for an id
        // that occurs twice the first position wins, as in indexOfID.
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
        // Updating in place moves nothing, so the positions found above stay valid for the whole
        // loop.
        ClipboardEntry& entry = m_entries.mutableAt(index);
        entry.copyCount += 1;
        if (moveToTop) {
            const Timestamp usedAt = std::max(date, entry.copiedAt);
            entry.copiedAt = usedAt;
            if (!entry.isPinned) {
                // An item used several times is counted once, though each of its uses raises its
                // copy count and is written to the store.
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
        // The moved items leave their chunks in one pass and go in at the front, the last moved first.
        std::vector<std::pair<qsizetype, ClipboardEntry>> moved; // (turn, item)
        moved.reserve(size_t(movedCount));
        qsizetype next = 0;
        // `next` counts the calls of the predicate to recover each item's index, which works
        // because takeWhere asks about each item once and in order.
        m_entries.takeWhere([&lastMove, &next](const ClipboardEntry&) { return lastMove[size_t(next++)] >= 0; },
            [&lastMove, &moved](ClipboardEntry&& entry, qsizetype index) {
                moved.emplace_back(lastMove[size_t(index)], std::move(entry));
            });
        // Sorted by turn and then put in front one by one, the latest use ends up first. For the
        // uses A, B, A the last turns are B 1 and A 2: B goes in, then A, which leaves A, B and
        // the rest.
        std::sort(moved.begin(), moved.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [turn, entry] : moved) {
            m_entries.prepend(std::move(entry));
        }
    }
    // One announcement for the whole batch, without steps, so the log records it as undescribed.
    didChangeEntries();
    scheduleSave();
}

// Pinning leaves the item where it is and sends the new order of all pins to the store. Unpinning
// moves it to the place its time gives it among the unpinned items.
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

// Moves a pinned item by `offset` places among the pins, not among the rows of the list. Unpinned
// items between them stay where they are, since only the slots held by pins swap their contents.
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
    // The item was found, so there is at least one slot and the range is valid. An offset beyond
    // either end stops at the first or last pin.
    const qint64 target = std::clamp<qint64>(position + offset, 0, slots.size() - 1);
    if (target == position) {
        return;
    }
    // Swapping neighbours step by step keeps the order of the other pins. With slots 0, 2 and 5
    // and the last item going first, rows 5 and 2 swap, then 2 and 0; the other two pins end at 2
    // and 5.
    const qsizetype step = target > position ? 1 : -1;
    for (qsizetype k = position; k != target; k += step) {
        swapEntries(slots[k], slots[k + step]);
    }
    m_writeThrough.setPinnedOrder(pinnedIDsInOrder());
    scheduleSave();
}

void ClipboardStore::movePinnedToTop(const QUuid& id)
{
    // No pin is further from the top than the list is long, so the clamp in movePinned always ends
    // at the first slot.
    movePinned(id, -static_cast<qint64>(m_entries.size()));
}

void ClipboardStore::movePinnedToBottom(const QUuid& id)
{
    movePinned(id, static_cast<qint64>(m_entries.size()));
}

// --- Deletion and undo ---

void ClipboardStore::pushUndo(UndoRecord record)
{
    // A deleted item's blob files outlive its row as long as the deletion can be undone. The
    // entries that push hands back have lost their record, so their files are given up here.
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
    // The id may be a reference into the list itself, gone with the entry.
    ClipboardEntry removed = takeEntryAt(index);
    // Copied before the item is moved into the undo record, as the deletion below still needs it.
    const QUuid removedID = removed.id;
    pushUndo(Deletion {std::move(removed), index});
    // Just the rows go now. The files stay for undo and are given up through pushUndo or
    // clearUndoStack.
    m_writeThrough.deleteClipsKeepingBlobs({removedID});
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
        // Both kinds of record keep the index from before the removal, which restoreDeleted uses
        // to put a pinned item back in its place.
        pushUndo(Deletion {removed.first().entry, removed.first().index});
    } else {
        pushUndo(BulkDeletion {removed});
    }
    m_writeThrough.deleteClipsKeepingBlobs(idsOf(removed));
    scheduleSave();
}

// Deletes in the database first and touches the list only when that succeeded. On failure the
// item, the undo stack and the version are unchanged and false is returned, as for an unknown id.
bool ClipboardStore::deleteEntryNow(const QUuid& id)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return false;
    }
    if (inDatabaseMode() && !m_writeThrough.database()->deleteKeepingBlobsSync({id})) {
        return false;
    }
    ClipboardEntry removed = takeEntryAt(index);
    pushUndo(Deletion {removed, index});
    scheduleSave();
    return true;
}

// Takes back the latest deletion or content edit and returns the item it brought back, or nothing
// when there is no record or the edited item is gone.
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
        // The items come back in list order, so each old index fits again once those before it are
        // in place: pins removed from 0 and 2 return to 0, then 2. The first restored item is the
        // one returned.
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
    // Starts from the item as it is now and puts back its content fields alone, so a note, pin or
    // use added since the edit survives the undo.
    ClipboardEntry restored = m_entries[index];
    restored.kind = edit.previous.kind;
    restored.text = edit.previous.text;
    restored.title = edit.previous.title;
    restored.linkDomain = edit.previous.linkDomain;
    restored.codeLanguage = edit.previous.codeLanguage;
    restored.lineCount = edit.previous.lineCount;
    restored.editedAt = edit.previous.editedAt;
    // editContent may have queued the formatted file for deletion, so the restored text does
    // without it.
    restored.richBlobFilename.reset();
    replaceEntryAt(index, restored);
    invalidateRowLines(restored.id);
    (void)persistContent(restored, false);
    scheduleSave();
    return restored;
}

// Puts a deleted item back into the list and the store. If an equal item has been captured since,
// the two are merged instead, and `result` is then that existing item, with its own id.
void ClipboardStore::restoreDeleted(const ClipboardEntry& entry, qsizetype index, std::optional<ClipboardEntry>& result)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (!isSameContent(m_entries[i], entry)) {
            continue;
        }
        mergeDeleted(entry, i);
        // Two equal images name the same file, so their names agree here and the file stays for
        // the item that remains.
        if (m_entries[i].blobFilename != entry.blobFilename) {
            discardBlobsOf({entry});
        }
        result = m_entries[i];
        return;
    }
    // The list may have shrunk since: a pinned item from index 8 goes to 5 in a list of five. An
    // unpinned item ignores its old index and is placed by time.
    const qsizetype position
        = entry.isPinned ? std::clamp<qsizetype>(index, 0, m_entries.size()) : insertionIndex(entry);
    insertEntryAt(position, entry);
    m_writeThrough.upsert(entry);
    m_limits->enforceLimits(false, now());
    scheduleSave();
    result = entry;
}

// Carries the pin and the note of a deleted item over to the equal one that stays. The pin is only
// ever added, and a note already there is not overwritten.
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
    if (deleted.note && !deleted.note->isEmpty() && (!existing.note || existing.note->isEmpty())) {
        // Copied because `existing` refers into the list, which modifyEntryAt is about to change.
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

// --- Edits ---

bool ClipboardStore::setNote(
    const QUuid& id, const std::optional<QString>& note, bool synchronously, WriteSettled settled)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return false;
    }
    // A note of nothing but whitespace is stored as no note at all, in the list and in the store
    // alike.
    std::optional<QString> normalized;
    if (note) {
        const QString trimmed = ClipboardClassifier::trimmed(*note);
        if (!trimmed.isEmpty()) {
            normalized = trimmed;
        }
    }
    modifyEntryAt(index, [&normalized](ClipboardEntry& item) { item.note = normalized; });
    invalidateRowLines(id);
    // The list already holds the new note, and keeps it even if this commit fails; the result
    // tells the caller whether the store has it. `settled` is not used on this path. Without a
    // database the write is queued instead.
    if (synchronously && inDatabaseMode()) {
        const bool written = m_writeThrough.commitNote(id, normalized);
        scheduleSave();
        return written;
    }
    m_writeThrough.queueNote(id, normalized, std::move(settled));
    scheduleSave();
    return true;
}

bool ClipboardStore::setOCRText(
    const QUuid& id, const std::optional<QString>& text, bool synchronously, WriteSettled settled)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return false;
    }
    // From now on applyRecognizedText leaves this item alone, so a recognition still running
    // cannot overwrite the user's text.
    m_ocrUserEdited.insert(id);
    modifyEntryAt(index, [&text](ClipboardEntry& item) { item.ocrText = text; });
    // The confidence is unchanged by the edit, but it is written together with the text, so the
    // current value goes along.
    const std::optional<OCRConfidence> confidence = m_entries[index].ocrConfidence;
    if (synchronously && inDatabaseMode()) {
        const bool written = m_writeThrough.commitOCRText(id, text, confidence);
        scheduleSave();
        return written;
    }
    m_writeThrough.queueOCRText(id, text, confidence, std::move(settled));
    scheduleSave();
    return true;
}

// Replaces an item's text and classifies it anew, so that its kind may change. An unknown id, an
// image or unchanged text leaves nothing to write and counts as success. False means that a
// synchronous write or deletion failed.
bool ClipboardStore::editContent(const QUuid& id, const QString& text, bool synchronously, WriteSettled settled)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return true;
    }
    // A copy, because the undo record and the check of the formatted file below need the old item
    // after it has been replaced.
    const ClipboardEntry current = m_entries[index];
    if (current.kind == ClipboardContentType::Image) {
        return true;
    }
    // Emptying an item deletes it, with an undo record for the deletion instead of one for the
    // edit.
    if (ClipboardClassifier::trimmed(text).isEmpty()) {
        if (synchronously) {
            return deleteEntryNow(id);
        }
        deleteEntry(id);
        return true;
    }
    if (canonicallyEqual(text, current.text)) {
        return true;
    }
    pushUndo(ContentEdit {current, index});

    const ClassifiedContent classified = ClipboardClassifier::classifyText(text);
    ClipboardEntry edited = current;
    edited.kind = classified.kind;
    edited.text = classified.text;
    // Just links and code keep what the classifier found. For other kinds the old details are
    // cleared, so a link edited into plain text does not keep its domain.
    const bool keepsDetails
        = classified.kind == ClipboardContentType::Link || classified.kind == ClipboardContentType::Code;
    edited.title = keepsDetails ? classified.title : std::nullopt;
    edited.linkDomain = keepsDetails ? classified.linkDomain : std::nullopt;
    edited.codeLanguage = keepsDetails ? classified.codeLanguage : std::nullopt;
    edited.lineCount = keepsDetails ? classified.lineCount : std::nullopt;
    edited.editedAt = now();
    edited.richBlobFilename.reset(); // a formatted alternate no longer matches the edited text
    replaceEntryAt(index, edited);

    if (current.richBlobFilename) {
        const QString& dropped = *current.richBlobFilename;
        bool stillNamed = false;
        // Runs after the replacement, when the edited item no longer names the file. The file is
        // deleted only if no other item names it, as either its formatted or its image file.
        for (const ClipboardEntry& entry : std::as_const(m_entries)) {
            if (entry.richBlobFilename == dropped || entry.blobFilename == dropped) {
                stillNamed = true;
                break;
            }
        }
        if (!stillNamed) {
            m_writeThrough.queueBlobDeletes({dropped});
        }
    }
    // The text is passed along as it came from the classifier, which spares turning the stored
    // compact form back into a string.
    const bool persisted = persistContent(edited, classified.text, synchronously, std::move(settled));
    scheduleSave();
    return persisted;
}

bool ClipboardStore::persistContent(const ClipboardEntry& entry, bool synchronously, WriteSettled settled)
{
    return persistContent(entry, entry.text.toString(), synchronously, std::move(settled));
}

bool ClipboardStore::persistContent(
    const ClipboardEntry& entry, const QString& text, bool synchronously, WriteSettled settled)
{
    ClassifiedContent content;
    content.kind = entry.kind;
    content.text = text;
    content.title = entry.title;
    content.linkDomain = entry.linkDomain;
    content.codeLanguage = entry.codeLanguage;
    content.lineCount = entry.lineCount;

    // Qualified because inside the class the plain name means the undo record. `content` above
    // serves only to derive the preview; this is what gets written.
    tovanel::ContentEdit edit;
    edit.text = text;
    edit.kind = entry.kind;
    edit.preview = ProcessedClip::derivedPreview(content);
    edit.title = entry.title;
    edit.linkDomain = entry.linkDomain;
    edit.codeLanguage = entry.codeLanguage;
    edit.lineCount = entry.lineCount;
    edit.editedAt = entry.editedAt;

    if (synchronously && inDatabaseMode()) {
        return m_writeThrough.commitContent(entry.id, edit);
    }
    // Here true means queued, not written: the outcome is left to `settled`.
    m_writeThrough.queueContent(entry.id, edit, std::move(settled));
    return true;
}

// Queues a field again with the value the list holds now, so an edit made since the earlier write
// is not undone by it. False means there is no database or no such item, and `settled` is then not
// passed on.
bool ClipboardStore::requeueFieldWrite(EditedField field, const QUuid& id, WriteSettled settled)
{
    if (!inDatabaseMode()) {
        return false;
    }
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return false;
    }
    const ClipboardEntry& entry = m_entries[index];
    switch (field) {
    case EditedField::Note:
        m_writeThrough.queueNote(id, entry.note, std::move(settled));
        break;
    case EditedField::OCRText:
        m_writeThrough.queueOCRText(id, entry.ocrText, entry.ocrConfidence, std::move(settled));
        break;
    case EditedField::Content:
        persistContent(entry, false, std::move(settled));
        break;
    }
    return true;
}

// Writes the current note at once. Without a database, or once the item is gone, there is nothing
// to write, which counts as success; the other two commit functions answer alike.
bool ClipboardStore::commitNoteNow(const QUuid& id)
{
    if (!inDatabaseMode()) {
        return true;
    }
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return true;
    }
    return m_writeThrough.commitNote(id, m_entries[index].note);
}

bool ClipboardStore::commitOCRTextNow(const QUuid& id)
{
    if (!inDatabaseMode()) {
        return true;
    }
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return true;
    }
    const ClipboardEntry& entry = m_entries[index];
    return m_writeThrough.commitOCRText(id, entry.ocrText, entry.ocrConfidence);
}

bool ClipboardStore::commitContentNow(const QUuid& id)
{
    if (!inDatabaseMode()) {
        return true;
    }
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return true;
    }
    // Database mode was checked above, so this takes the synchronous branch and returns the real
    // outcome of the write.
    return persistContent(m_entries[index], true);
}

std::optional<PendingEditRecovery::Edit> ClipboardStore::recoveryEdit(
    const QUuid& id, PendingEditRecovery::Field field) const
{
    const ClipboardEntry* entry = findEntry(id);
    if (!entry) {
        return std::nullopt;
    }
    PendingEditRecovery::Edit edit;
    edit.clip = id;
    edit.field = field;
    switch (field) {
    case PendingEditRecovery::Field::Note:
        // An absent note is saved as empty text, and setNote turns that back into no note when the
        // edit is applied.
        edit.text = entry->note.value_or(QString());
        break;
    case PendingEditRecovery::Field::Content:
        edit.text = entry->text;
        break;
    case PendingEditRecovery::Field::Ocr:
        edit.text = entry->ocrText.value_or(QString());
        break;
    }
    return edit;
}

// Applies saved edits through the normal setters, writing synchronously so that each outcome is
// known at once. Returns those whose write failed. Edits for items no longer in the list are
// skipped and not reported.
QList<PendingEditRecovery::Edit> ClipboardStore::applyRecoveredEdits(const QList<PendingEditRecovery::Edit>& edits)
{
    QList<PendingEditRecovery::Edit> failed;
    for (const PendingEditRecovery::Edit& edit : edits) {
        if (!containsID(edit.clip)) {
            continue;
        }
        bool written = true;
        switch (edit.field) {
        case PendingEditRecovery::Field::Note:
            written = setNote(edit.clip, edit.text, true);
            break;
        case PendingEditRecovery::Field::Content:
            written = editContent(edit.clip, edit.text, true);
            break;
        case PendingEditRecovery::Field::Ocr:
            written = setOCRText(edit.clip, edit.text, true);
            break;
        }
        if (!written) {
            failed.append(edit);
        }
    }
    return failed;
}

// --- Write-through and reads of the backing store ---

void ClipboardStore::setSQLite(std::shared_ptr<HistoryStore> store)
{
    m_writeThrough.setDatabase(std::move(store));
}

void ClipboardStore::setPersistence(std::shared_ptr<HistoryPersistence> persistence)
{
    m_writeThrough.setPersistence(std::move(persistence));
}

std::optional<qint64> ClipboardStore::noteFenceGeneration(const QUuid& id) const
{
    return m_writeThrough.fenceGeneration(HistoryWriteThrough::EditedField::Note, id);
}

std::optional<qint64> ClipboardStore::ocrFenceGeneration(const QUuid& id) const
{
    return m_writeThrough.fenceGeneration(HistoryWriteThrough::EditedField::OCRText, id);
}

std::optional<qint64> ClipboardStore::contentFenceGeneration(const QUuid& id) const
{
    return m_writeThrough.fenceGeneration(HistoryWriteThrough::EditedField::Content, id);
}

void ClipboardStore::setSaveDelayMs(int milliseconds)
{
    m_writeThrough.setSaveDelayMs(milliseconds);
}

void ClipboardStore::flushForQuit()
{
    m_writeThrough.flushForQuit(m_entries);
}

QFuture<std::optional<QByteArray>> ClipboardStore::storedThumbnail(const QUuid& id) const
{
    const std::shared_ptr<HistoryStore>& database = m_writeThrough.database();
    if (!database) {
        return readyFuture<std::optional<QByteArray>>(std::nullopt);
    }
    // A failed read and a missing thumbnail both come out as nothing. The continuation captures
    // nothing from this object, so it does not depend on it.
    return database->loadThumbnail(id).then(QtFuture::Launch::Sync,
        [](const StorageResult<std::optional<QByteArray>>& result) -> std::optional<QByteArray> {
            return result ? result.value() : std::nullopt;
        });
}

// Answers from the list only without a database; otherwise the rows are read on a pool thread.
// Nothing means that the read failed, which callers must keep apart from an empty set.
QFuture<std::optional<QSet<QUuid>>> ClipboardStore::allClipIDs() const
{
    if (!m_writeThrough.database()) {
        QSet<QUuid> ids;
        ids.reserve(m_entries.size());
        for (const ClipboardEntry& entry : m_entries) {
            ids.insert(entry.id);
        }
        return readyFuture<std::optional<QSet<QUuid>>>(std::move(ids));
    }
    // The task holds its own reference, which keeps the store alive until the read is done, even
    // if this object goes first.
    std::shared_ptr<HistoryStore> store = m_writeThrough.database();
    return ConcurrentPool::shared().submit(Priority::UserInitiated, [store]() -> std::optional<QSet<QUuid>> {
        auto ids = store->allClipIDsBlocking();
        if (!ids) {
            return std::nullopt;
        }
        return std::move(ids).value();
    });
}

} // namespace tovanel
