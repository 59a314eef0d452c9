#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "history/HistoryBackups.h"
#include "history/HistoryBulkClear.h"
#include "history/HistoryChangeLog.h"
#include "history/HistoryCompletion.h"
#include "history/HistoryIDIndex.h"
#include "history/HistoryLimits.h"
#include "history/HistoryUndoStack.h"
#include "history/HistoryWriteThrough.h"
#include "platform/Clock.h"
#include "storage/HistoryStore.h"
#include "storage/PendingEditRecovery.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace tovanel {

class HistoryPersistence;

// The live history that every view, the popup model, the settings window and the backup code read and act on: the
// ordered list of items, newest first, with its change counter and capture marks. Its collaborators keep their own
// state: the write-through to the backing store (the history database, or the JSON fallback store) and the undo
// stack inside; the limits upkeep (limits()), the backup side (backups()) and the removals of many items at once
// (bulkClear()) reached from it.
//
// Main thread only. Every change is applied to the list at once, in one announced change, and written through
// afterwards: a background database write queued on the main thread, or a delayed save of the whole JSON history.
// Every write of an observed property emits its signal, even when the value is unchanged.
//
// The list is not sorted as a whole: a new unpinned item goes before the first unpinned item copied earlier, a new
// pinned item to the top, a used item (move-to-top) above everything, and pinning leaves an item where it is; views
// group pinned and unpinned items themselves.
class ClipboardStore : public QObject {
    Q_OBJECT

public:
    using IndexedEntry = HistoryUndoStack::IndexedEntry;
    // What undo can take back (see HistoryUndoStack).
    using Deletion = HistoryUndoStack::Deletion;
    using BulkDeletion = HistoryUndoStack::BulkDeletion;
    using ContentEdit = HistoryUndoStack::ContentEdit;
    using UndoRecord = HistoryUndoStack::Record;

    static constexpr int maxUndo = HistoryUndoStack::capacity;

    // A loaded history with its identifier counts, counted where it was loaded (any thread), so that taking it in on
    // the main thread only moves it.
    struct LoadedHistory {
        QList<ClipboardEntry> entries;
        QHash<QUuid, int> idCounts;
        static LoadedHistory counted(QList<ClipboardEntry> entries);
    };

    explicit ClipboardStore(
        QList<ClipboardEntry> entries = {}, const Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~ClipboardStore() override;

    // --- Observed state ---
    // A copy of the list costs one reference count, and the next change copies only the chunk it touches (see
    // SharedEntryList): readers on other threads take one.
    const SharedEntryList& entries() const { return m_entries; }
    // Replaces the whole list: one change.
    void setEntries(SharedEntryList entries);
    qint64 version() const { return m_version; }
    // What the last versions changed, item by item (see HistoryChangeLog).
    const HistoryChangeLog& changeLog() const { return m_changeLog; }
    qint64 captureSeq() const { return m_captureSeq; }
    std::optional<QUuid> lastCapturedID() const { return m_lastCapturedID; }
    Timestamp lastCaptureAt() const { return m_lastCaptureAt; }
    qint64 reuseVersion() const { return m_reuseVersion; }
    const QList<UndoRecord>& undoStack() const { return m_undo.records(); }
    const QStringList& pendingBlobDeletes() const { return m_writeThrough.pendingBlobDeletes(); }

    // The item with that identifier (the first when two share it), through a position index built off the GUI thread
    // (see HistoryIDIndex).
    std::optional<ClipboardEntry> entryWithID(const QUuid& id) const;
    const ClipboardEntry* findEntry(const QUuid& id) const;
    // Whether an item with the identifier is in the list (a hash lookup, no walk).
    bool containsID(const QUuid& id) const { return m_idCounts.contains(id); }

    // --- Collaborators ---
    HistoryLimits& limits() { return *m_limits; }
    HistoryBackups& backups() { return *m_backups; }
    HistoryBulkClear& bulkClear() { return *m_bulkClear; }

    // --- Backing stores and hooks (set by the application's storage start-up) ---
    void setSQLite(std::shared_ptr<HistoryStore> store);
    const std::shared_ptr<HistoryStore>& sqlite() const { return m_writeThrough.database(); }
    void setPersistence(std::shared_ptr<HistoryPersistence> persistence);
    const std::shared_ptr<HistoryPersistence>& persistence() const { return m_writeThrough.persistence(); }
    // The history list's display-line cache: forget one item's lines, or all of them.
    void setRowLineCacheHooks(std::function<void(const QUuid&)> invalidate, std::function<void()> removeAll);

    // --- Capture ---
    // JSON door: refreshes an equal item (same kind, never edited, same text after line-break normalisation; never
    // an image) or inserts the new one; then limits and the delayed save.
    void insertCaptured(const ClipboardEntry& entry);
    // Database door: the item as the database now stores it replaces the item with its identifier or is inserted.
    void mirrorStoredCapture(const ClipboardEntry& stored, std::optional<Timestamp> capturedAt = std::nullopt);
    void applyRecognizedText(
        const QUuid& id, const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence);

    // --- Write-through ---
    // How many writes of an item's field were queued or committed (only the newest queued one runs).
    std::optional<qint64> noteFenceGeneration(const QUuid& id) const;
    std::optional<qint64> ocrFenceGeneration(const QUuid& id) const;
    std::optional<qint64> contentFenceGeneration(const QUuid& id) const;
    // Quit: the JSON history saved at once, queued blob deletions done, every database write that has not started
    // run synchronously, the write-ahead log folded into the database.
    void flushForQuit();
    QFuture<std::optional<QByteArray>> storedThumbnail(const QUuid& id) const;
    // The delay of the JSON save (0.4 s); tests may shorten it.
    void setSaveDelayMs(int milliseconds);

    // --- Use and pins ---
    void markUsed(const QUuid& id, Timestamp date, bool moveToTop);
    // Marks the items used as markUsed does for each (id, date) in turn, as one change of the history: the whole
    // list is walked once, however many items are used. Ids that are not in the history are skipped.
    void markUsedInOrder(const QList<std::pair<QUuid, Timestamp>>& uses, bool moveToTop);
    void togglePin(const QUuid& id);
    void movePinned(const QUuid& id, qint64 offset);
    void movePinnedToTop(const QUuid& id);
    void movePinnedToBottom(const QUuid& id);
    // Every identifier of the history, rows never loaded into memory included; nothing when the read fails.
    QFuture<std::optional<QSet<QUuid>>> allClipIDs() const;
    QList<QUuid> pinnedIDsInOrder() const;

    // --- Deletion and undo ---
    void deleteEntry(const QUuid& id);
    void deleteEntries(const QSet<QUuid>& ids);
    bool deleteEntryNow(const QUuid& id);
    std::optional<ClipboardEntry> undo();
    // Empties the undo stack; the files of the deleted items it held go.
    void clearUndoStack();

    // Replaces the list with what start-up or a restore loaded; the display-line cache is forgotten.
    void adoptLoadedEntries(QList<ClipboardEntry> entries);

    // --- The history's rows at start-up ---
    // The index behind findEntry (for tests and benchmarks).
    const HistoryIDIndex& idIndex() const { return m_idIndex; }

    // Whether the list holds every item of the history: not while the start-up is still reading its rows.
    bool historyComplete() const { return m_completion.isComplete(); }
    // Runs what needs the whole history (a search, a count, a backup, bulk removals, the popup) at once when the list
    // holds it, else in order once the rows are adopted. Captures, recognised texts, limits upkeep and bulk clears wait
    // by themselves.
    void whenHistoryComplete(std::function<void()> action) { m_completion.whenComplete(std::move(action)); }
    // The start-up has begun reading the rows: what needs the whole history waits from now on.
    void expectLoadedHistory() { m_completion.expectRows(); }
    // The rows are in: they replace the list (one change) and what waited runs, in order.
    void adoptLoadedHistory(LoadedHistory history);
    // The rows could not be read: the list stays as it is and what waited runs.
    void abandonLoadedHistory() { m_completion.finish(); }

    // --- Edits ---
    // A write that is not synchronous is queued (database mode); `settled` hears how it ended (see
    // HistoryWriteThrough::WriteSettled), and nothing when no write was queued.
    using WriteSettled = HistoryWriteThrough::WriteSettled;
    using EditedField = HistoryWriteThrough::EditedField;
    bool setNote(const QUuid& id, const std::optional<QString>& note, bool synchronously, WriteSettled settled = {});
    bool editContent(const QUuid& id, const QString& text, bool synchronously, WriteSettled settled = {});
    bool setOCRText(const QUuid& id, const std::optional<QString>& text, bool synchronously, WriteSettled settled = {});
    bool commitNoteNow(const QUuid& id);
    bool commitOCRTextNow(const QUuid& id);
    bool commitContentNow(const QUuid& id);
    // Whether the newest database write of the item's field failed.
    bool newestFieldWriteFailed(EditedField field, const QUuid& id) const
    {
        return m_writeThrough.newestWriteFailed(field, id);
    }
    // Queues a write of the item's value of the field as it stands; false when there is no such item or no database.
    bool requeueFieldWrite(EditedField field, const QUuid& id, WriteSettled settled);
    std::optional<PendingEditRecovery::Edit> recoveryEdit(const QUuid& id, PendingEditRecovery::Field field) const;
    // The journal replay of start-up: each edit whose item exists is applied with a synchronous write; returns those
    // whose write failed, in order.
    QList<PendingEditRecovery::Edit> applyRecoveredEdits(const QList<PendingEditRecovery::Edit>& edits);

Q_SIGNALS:
    void entriesChanged();
    void versionChanged();
    void captureSeqChanged();
    void lastCapturedIDChanged();
    void lastCaptureAtChanged();
    void reuseVersionChanged();

private:
    // The collaborators work on the list through the same private changes as the store itself.
    friend class HistoryBackups;
    friend class HistoryBulkClear;
    friend class HistoryLimits;

    // Every change of the list goes through these, so the identifier counts stay exact and each change is announced
    // once and bumps the version once.
    void insertEntryAt(qsizetype index, ClipboardEntry entry);
    ClipboardEntry takeEntryAt(qsizetype index);
    void replaceEntryAt(qsizetype index, ClipboardEntry entry);
    template<typename F> void modifyEntryAt(qsizetype index, F&& change)
    {
        change(m_entries.mutableAt(index));
        m_pendingSteps
            = QList<HistoryChange> {HistoryChange {HistoryChange::Kind::Changed, index, m_entries[index].id}};
        didChangeEntries();
    }
    // Removes every item the predicate selects in one change, keeping the order of the rest; returns the removed
    // items with their former indexes (ascending).
    QList<IndexedEntry> removeEntriesWhere(const std::function<bool(const ClipboardEntry&)>& selected);
    // The same for a removal nothing takes back (the limits): each removed item is shown to `seen`, in list order,
    // instead of being handed out, and the items are destroyed on the pool. Returns the removed items' identifiers.
    QList<QUuid> dropEntriesWhere(const std::function<bool(const ClipboardEntry&)>& selected,
        const std::function<void(const ClipboardEntry&)>& seen);
    void swapEntries(qsizetype a, qsizetype b);
    void didChangeEntries();
    void bumpVersion();
    void rebuildIDCounts();
    qsizetype indexOfID(const QUuid& id) const;
    static QList<QUuid> idsOf(const QList<IndexedEntry>& items);
    static QStringList blobNamesOf(const QList<IndexedEntry>& items);

    // Where an unpinned item goes: before the first unpinned item copied strictly earlier, else at the end.
    qsizetype insertionIndex(const ClipboardEntry& entry) const;
    void noteCapture(const QUuid& id, Timestamp date);
    static bool matchesCapture(
        const ClipboardEntry& existing, const ClipboardEntry& incoming, const QString& normalizedIncomingText);

    void invalidateRowLines(const QUuid& id);
    void clearRowLines();
    void pushUndo(UndoRecord record);
    // The files of items no undo record holds any more.
    void discardBlobsOf(const QList<ClipboardEntry>& entries);
    void restoreDeleted(const ClipboardEntry& entry, qsizetype index, std::optional<ClipboardEntry>& result);
    void mergeDeleted(const ClipboardEntry& deleted, qsizetype existingIndex);
    // Writes the item's text and what was derived from it; `text` is the item's text as UTF-16, which a caller that
    // holds it passes so that a text of megabytes is not widened from the compact form again.
    bool persistContent(const ClipboardEntry& entry, bool synchronously, WriteSettled settled = {});
    bool persistContent(
        const ClipboardEntry& entry, const QString& text, bool synchronously, WriteSettled settled = {});
    void scheduleSave() { m_writeThrough.scheduleSave(m_entries); }
    Timestamp now() const { return m_clock.now(); }
    bool inDatabaseMode() const { return m_writeThrough.inDatabaseMode(); }

    const Clock& m_clock;
    SharedEntryList m_entries;
    HistoryIDIndex m_idIndex {m_entries};
    QHash<QUuid, int> m_idCounts;
    qint64 m_version = 0;
    HistoryChangeLog m_changeLog;
    // The steps of the change under way, told to the log with its version; nothing when it is not told item by item.
    std::optional<QList<HistoryChange>> m_pendingSteps;
    qint64 m_captureSeq = 0;
    std::optional<QUuid> m_lastCapturedID;
    Timestamp m_lastCaptureAt = Timestamp::fromReferenceSeconds(-63113904000.0); // the distant past
    qint64 m_reuseVersion = 0;
    HistoryWriteThrough m_writeThrough;
    HistoryUndoStack m_undo;
    HistoryCompletion m_completion;
    QSet<QUuid> m_ocrUserEdited;
    std::function<void(const QUuid&)> m_invalidateRowLines;
    std::function<void()> m_removeAllRowLines;
    std::unique_ptr<HistoryLimits> m_limits;
    std::unique_ptr<HistoryBackups> m_backups;
    std::unique_ptr<HistoryBulkClear> m_bulkClear;
};

} // namespace tovanel
