#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/FutureCallbacks.h"
#include "history/LimitEnforcementFastPath.h"
#include "platform/Clock.h"
#include "storage/HistoryStore.h"
#include "storage/PendingEditRecovery.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

namespace tovanel {

class HistoryPersistence;

// The live history that every view, the popup model, the settings window and the backup code read and act on: the
// ordered list of items, newest first, with its change counter, capture marks, limits, undo stack and the write-
// through to its backing store (the history database, or the JSON fallback store).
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
    struct IndexedEntry {
        ClipboardEntry entry;
        qsizetype index = 0;
    };
    // What undo can take back. A deleted item's blob files stay on disk while a record holds it.
    struct Deletion {
        ClipboardEntry entry;
        qsizetype index = 0;
    };
    struct BulkDeletion {
        QList<IndexedEntry> entries; // ascending index
    };
    struct ContentEdit {
        ClipboardEntry previous;
        qsizetype index = 0;
    };
    using UndoRecord = std::variant<Deletion, BulkDeletion, ContentEdit>;

    static constexpr int maxUndo = 25;

    // Synchronous form of a queued database write, run at quit when the write has not started.
    using QuitFlushForm = std::function<void(HistoryStore&)>;
    // A background database write; a failed result is logged under the write's label.
    using PersistWork = std::function<StorageFuture<void>(HistoryStore&)>;

    explicit ClipboardStore(
        QList<ClipboardEntry> entries = {}, const Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~ClipboardStore() override;

    // --- Observed state ---
    const QList<ClipboardEntry>& entries() const { return m_entries; }
    // Replaces the whole list: one change.
    void setEntries(QList<ClipboardEntry> entries);
    qint64 version() const { return m_version; }
    qint64 captureSeq() const { return m_captureSeq; }
    std::optional<QUuid> lastCapturedID() const { return m_lastCapturedID; }
    Timestamp lastCaptureAt() const { return m_lastCaptureAt; }
    qint64 reuseVersion() const { return m_reuseVersion; }
    std::optional<qint64> itemLimit() const { return m_itemLimit; }
    std::optional<qint64> retentionDays() const { return m_retentionDays; }
    bool keepForever() const { return m_keepForever; }
    bool restoreReady() const { return m_restoreReady; }
    bool backupOperationInProgress() const { return m_backupOperationInProgress; }
    bool pendingBackingStorePrune() const { return m_pendingBackingStorePrune; }
    const QList<UndoRecord>& undoStack() const { return m_undoStack; }
    const QSet<QUuid>& ocrUserEdited() const { return m_ocrUserEdited; }
    const QStringList& pendingBlobDeletes() const { return m_pendingBlobDeletes; }
    const LimitEnforcementFastPath& limitFastPath() const { return m_limitFastPath; }

    // The item with that identifier (the first when two share it), through a position index rebuilt at most once
    // per version and checked against the item it points to.
    std::optional<ClipboardEntry> entryWithID(const QUuid& id) const;
    const ClipboardEntry* findEntry(const QUuid& id) const;
    // Whether an item with the identifier is in the list (a hash lookup, no walk).
    bool containsID(const QUuid& id) const { return m_idCounts.contains(id); }

    // --- Backing stores and hooks (set by the application's storage start-up) ---
    void setSQLite(std::shared_ptr<HistoryStore> store);
    const std::shared_ptr<HistoryStore>& sqlite() const { return m_sqlite; }
    void setPersistence(std::shared_ptr<HistoryPersistence> persistence);
    const std::shared_ptr<HistoryPersistence>& persistence() const { return m_persistence; }
    // The identifiers of all members of manual collections, and whether that membership is known.
    void setManualKeepSetProvider(std::function<QSet<QUuid>()> provider);
    void setManualKeepSetAvailable(std::function<bool()> available);
    // The history list's display-line cache: forget one item's lines, or all of them.
    void setRowLineCacheHooks(std::function<void(const QUuid&)> invalidate, std::function<void()> removeAll);

    // --- Capture (ClipboardStoreCapture.cpp) ---
    // JSON door: refreshes an equal item (same kind, never edited, same text after line-break normalisation; never
    // an image) or inserts the new one; then limits and the delayed save.
    void insertCaptured(const ClipboardEntry& entry);
    // Database door: the item as the database now stores it replaces the item with its identifier or is inserted.
    void mirrorStoredCapture(const ClipboardEntry& stored, std::optional<Timestamp> capturedAt = std::nullopt);
    void applyRecognizedText(
        const QUuid& id, const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence);
    // Where an unpinned item goes: before the first unpinned item copied strictly earlier, else at the end.
    qsizetype insertionIndex(const ClipboardEntry& entry) const;
    void noteCapture(const QUuid& id, Timestamp date);
    static bool matchesCapture(
        const ClipboardEntry& existing, const ClipboardEntry& incoming, const QString& normalizedIncomingText);
    static bool isSameContent(const ClipboardEntry& a, const ClipboardEntry& b);
    struct BlobReconciliation {
        std::optional<QString> adoptedRichName;
        std::optional<QString> adoptedBlobName;
        QStringList superseded;
    };
    static BlobReconciliation reconcileBlobNames(const std::optional<QString>& existingRich,
        const std::optional<QString>& existingBlob, const std::optional<QString>& newRich,
        const std::optional<QString>& newBlob);
    static QStringList blobNamesOfEntries(const QList<ClipboardEntry>& entries);

    // --- Limits (ClipboardStoreLimits.cpp) ---
    void updateLimits(std::optional<qint64> itemLimit, std::optional<qint64> retentionDays, bool keepForever);
    void enforceLimits(bool ignoreBackupBarrier, Timestamp now);
    bool isExemptFromLimits(const ClipboardEntry& entry, const QSet<QUuid>& keptIDs) const;

    // --- Write-through (ClipboardStorePersistence.cpp) ---
    void persist(const QString& label, QuitFlushForm quitForm, bool pruneOnFailure, PersistWork work);
    quint64 registerQuitFlush(QuitFlushForm form);
    qint64 advanceFence(const QString& key);
    // A write of one edited field: only the newest queued write of the key runs. Its synchronous form (optional)
    // runs at quit when the write is still queued and still the newest.
    void persistFenced(const QString& key, const QString& label, PersistWork work, QuitFlushForm quitForm = {});
    std::optional<qint64> fenceGeneration(const QUuid& id, const QString& prefix) const;
    std::optional<qint64> noteFenceGeneration(const QUuid& id) const;
    std::optional<qint64> ocrFenceGeneration(const QUuid& id) const;
    std::optional<qint64> contentFenceGeneration(const QUuid& id) const;
    static QString fenceKey(const QString& prefix, const QUuid& id);

    void persistUpsert(const ClipboardEntry& entry);
    void persistPin(const QUuid& id, bool pinned);
    void persistDelete(const QList<QUuid>& ids, bool pruneOnFailure);
    void persistDeleteKeepingBlobs(const QList<QUuid>& ids);
    void persistPinnedOrder(const QList<QUuid>& ids);
    void persistDeleteRange(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned);

    void queueBlobDeletes(const QStringList& names);
    void scheduleSave();
    // Quit: the JSON history saved at once, queued blob deletions done, every database write that has not started
    // run synchronously, the write-ahead log folded into the database.
    void flushForQuit();
    QFuture<std::optional<QByteArray>> storedThumbnail(const QUuid& id) const;
    // The delay of the JSON save (0.4 s); tests may shorten it.
    void setSaveDelayMs(int milliseconds);

    // --- Use and pins (ClipboardStorePins.cpp) ---
    void markUsed(const QUuid& id, Timestamp date, bool moveToTop);
    void togglePin(const QUuid& id);
    void movePinned(const QUuid& id, qint64 offset);
    void movePinnedToTop(const QUuid& id);
    void movePinnedToBottom(const QUuid& id);
    // Every identifier of the history, rows never loaded into memory included; nothing when the read fails.
    QFuture<std::optional<QSet<QUuid>>> allClipIDs() const;
    QList<QUuid> pinnedIDsInOrder() const;

    // --- Deletion and undo (ClipboardStoreDeletion.cpp) ---
    void deleteEntry(const QUuid& id);
    void deleteEntries(const QSet<QUuid>& ids);
    bool deleteEntryNow(const QUuid& id);
    std::optional<ClipboardEntry> undo();
    void clearUndoStack();
    void pushUndo(UndoRecord record);
    void discardBlob(const ClipboardEntry& entry);

    // --- Bulk clearing (ClipboardStoreBulkClear.cpp) ---
    void clearAll();
    void clearOnLock();
    qint64 deleteRange(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned);
    qint64 deleteMatching(const QSet<QUuid>& ids);
    QFuture<std::optional<qint64>> countClipsInRange(
        std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned) const;
    void adoptLoadedEntries(QList<ClipboardEntry> entries);
    // The deep prune: the limits applied to every row of the database. Resolves when done.
    QFuture<void> pruneBackingStore();

    // --- Edits (ClipboardStoreEdits.cpp) ---
    bool setNote(const QUuid& id, const std::optional<QString>& note, bool synchronously);
    bool editContent(const QUuid& id, const QString& text, bool synchronously);
    bool setOCRText(const QUuid& id, const std::optional<QString>& text, bool synchronously);
    bool commitNoteNow(const QUuid& id);
    bool commitOCRTextNow(const QUuid& id);
    bool commitContentNow(const QUuid& id);
    bool persistContent(const ClipboardEntry& entry, bool synchronously);
    std::optional<PendingEditRecovery::Edit> recoveryEdit(const QUuid& id, PendingEditRecovery::Field field) const;
    // The journal replay of start-up: each edit whose item exists is applied with a synchronous write; returns those
    // whose write failed, in order.
    QList<PendingEditRecovery::Edit> applyRecoveredEdits(const QList<PendingEditRecovery::Edit>& edits);

    // --- Backup gate (BackupOperationGate.cpp) ---
    void markRestoreReady();
    // Runs the body exclusively: refused with OpenFailed "another backup or restore is already in progress" while
    // another runs. The flag is cleared when the body's future finishes, whatever its outcome.
    template<typename T> StorageFuture<T> withBackupOperation(std::function<StorageFuture<T>()> body);

Q_SIGNALS:
    void entriesChanged();
    void versionChanged();
    void captureSeqChanged();
    void lastCapturedIDChanged();
    void lastCaptureAtChanged();
    void reuseVersionChanged();
    void itemLimitChanged();
    void keepForeverChanged();
    void restoreReadyChanged();

private:
    // Every change of the list goes through these, so the identifier counts stay exact and each change is announced
    // once and bumps the version once.
    void insertEntryAt(qsizetype index, ClipboardEntry entry);
    ClipboardEntry takeEntryAt(qsizetype index);
    void replaceEntryAt(qsizetype index, ClipboardEntry entry);
    template<typename F> void modifyEntryAt(qsizetype index, F&& change)
    {
        change(m_entries[index]);
        didChangeEntries();
    }
    // Removes every item the predicate selects in one change, keeping the order of the rest; returns the removed
    // items with their former indexes (ascending).
    QList<IndexedEntry> removeEntriesWhere(const std::function<bool(const ClipboardEntry&)>& selected);
    void swapEntries(qsizetype a, qsizetype b);
    void didChangeEntries();
    void bumpVersion();
    void rebuildIDCounts();
    qsizetype indexOfID(const QUuid& id) const;

    void invalidateRowLines(const QUuid& id);
    void clearRowLines();
    void restoreDeleted(const ClipboardEntry& entry, qsizetype index, std::optional<ClipboardEntry>& result);
    void mergeDeleted(const ClipboardEntry& deleted, qsizetype existingIndex);
    void runSave();
    Timestamp now() const { return m_clock.now(); }
    bool inDatabaseMode() const { return m_sqlite != nullptr; }
    bool inJSONMode() const { return m_sqlite == nullptr && m_persistence != nullptr; }
    bool setSynchronousField(const QString& prefix, const QUuid& id, const std::function<bool(HistoryStore&)>& write);

    const Clock& m_clock;
    QList<ClipboardEntry> m_entries;
    QHash<QUuid, int> m_idCounts;
    qint64 m_version = 0;
    qint64 m_captureSeq = 0;
    std::optional<QUuid> m_lastCapturedID;
    Timestamp m_lastCaptureAt = Timestamp::fromReferenceSeconds(-63113904000.0); // the distant past
    qint64 m_reuseVersion = 0;
    std::shared_ptr<HistoryPersistence> m_persistence;
    QTimer m_saveTimer;
    QList<ClipboardEntry> m_pendingSaveSnapshot;
    struct QuitFlushEntry {
        quint64 token = 0;
        QuitFlushForm flush;
    };
    QList<QuitFlushEntry> m_pendingQuitFlush;
    QSet<quint64> m_quitFlushConsumed;
    quint64 m_quitFlushSeq = 0;
    std::shared_ptr<HistoryStore> m_sqlite;
    std::optional<qint64> m_itemLimit;
    std::optional<qint64> m_retentionDays;
    bool m_keepForever = false;
    LimitEnforcementFastPath m_limitFastPath;
    QList<UndoRecord> m_undoStack;
    QHash<QString, qint64> m_writeFence;
    QSet<QUuid> m_ocrUserEdited;
    QStringList m_pendingBlobDeletes;
    mutable qint64 m_entryIndexVersion = std::numeric_limits<qint64>::min();
    mutable QHash<QUuid, qsizetype> m_entryIndex;
    std::function<QSet<QUuid>()> m_manualKeepSetProvider;
    std::function<bool()> m_manualKeepSetAvailable;
    std::function<void(const QUuid&)> m_invalidateRowLines;
    std::function<void()> m_removeAllRowLines;
    // The retention floor of keep-forever mode, where the limit cache stays unused: its floor covers exempt items
    // too, so one old pinned item would make every capture scan the whole history. This one is a lower bound of the
    // copy times of the items retention may remove, valid at one version and for one kept set; insertions carry it
    // forward like the limit cache, and any other change of the history or of the kept set makes it stale.
    struct RemovableFloor {
        qint64 version = 0;
        Timestamp floor;
        QSet<QUuid> keptIDs;
    };
    std::optional<RemovableFloor> m_removableFloor;
    void noteRemovableFloorInsertion(qint64 oldVersion, Timestamp copiedAt);
    bool m_pendingBackingStorePrune = false;
    bool m_restoreReady = false;
    bool m_backupOperationInProgress = false;
};

template<typename T> StorageFuture<T> ClipboardStore::withBackupOperation(std::function<StorageFuture<T>()> body)
{
    if (m_backupOperationInProgress) {
        QPromise<StorageResult<T>> refused;
        refused.start();
        refused.addResult(StorageResult<T>(
            StorageError::openFailed(QStringLiteral("another backup or restore is already in progress"))));
        refused.finish();
        return refused.future();
    }
    m_backupOperationInProgress = true;
    QPointer<ClipboardStore> self(this);
    auto release = [self] {
        if (self) {
            self->m_backupOperationInProgress = false;
        }
    };
    return body()
        .then(continuationContext(),
            [release](StorageResult<T> result) {
                release();
                return result;
            })
        .onCanceled(continuationContext(), [release] {
            release();
            return StorageResult<T>(StorageError::openFailed(QStringLiteral("backup operation was cancelled")));
        });
}

} // namespace tovanel
