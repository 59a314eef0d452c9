#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "storage/HistoryStore.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class HistoryPersistence;

// Carries the history's changes to its backing store after the in-memory list has taken them: queued database writes
// (the database mode), or a delayed save of the whole JSON history with the blob files it no longer names (the JSON
// mode, which holds while a persistence and no database is set).
//
// Main thread only. What it keeps:
// - a fence per edited field of an item: only the newest queued write of the field runs, and a synchronous commit of
//   the field makes every queued one stale;
// - for each queued write that has not started, its synchronous form, which the quit flush runs instead (once: the
//   task that starts later finds its write made);
// - the blob files a JSON save has to drop, deleted only after a history that no longer names them is written;
// - whether a failed removal left rows in the database that the limits wanted gone (a deep prune is owed).
class HistoryWriteThrough : public QObject {
    Q_OBJECT

public:
    // Synchronous form of a queued database write, run at quit when the write has not started.
    using QuitFlushForm = std::function<void(HistoryStore&)>;
    // A background database write; a failed result is logged under the write's label.
    using PersistWork = std::function<StorageFuture<void>(HistoryStore&)>;
    // The fields of an item that are edited in place; each has its own fence.
    enum class EditedField { Note, OCRText, Content };
    // Told on the main thread once a queued write of a field is settled: true when it was made, or when a newer write
    // of the field (queued, committed, or the quit flush) took its place before it ran; false when it failed.
    using WriteSettled = std::function<void(bool written)>;

    explicit HistoryWriteThrough(QObject* parent = nullptr);
    ~HistoryWriteThrough() override;

    void setDatabase(std::shared_ptr<HistoryStore> database);
    const std::shared_ptr<HistoryStore>& database() const { return m_database; }
    void setPersistence(std::shared_ptr<HistoryPersistence> persistence);
    const std::shared_ptr<HistoryPersistence>& persistence() const { return m_persistence; }
    bool inDatabaseMode() const { return m_database != nullptr; }
    bool inJSONMode() const { return m_database == nullptr && m_persistence != nullptr; }

    // --- Database writes (nothing without a database) ---
    // Queues the write on the main thread; a failure with pruneOnFailure set owes a deep prune.
    void persist(const QString& label, QuitFlushForm quitForm, bool pruneOnFailure, PersistWork work);
    void upsert(const ClipboardEntry& entry);
    void setPinned(const QUuid& id, bool pinned);
    // The rows go with the blob files no remaining row names.
    void deleteClips(const QList<QUuid>& ids, bool pruneOnFailure);
    // The rows go; their files stay for undo.
    void deleteClipsKeepingBlobs(const QList<QUuid>& ids);
    void setPinnedOrder(const QList<QUuid>& ids);
    void deleteRange(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned);

    // --- Fenced writes of edited fields ---
    // Queued: runs only while it is the newest write of the field, and at quit when still queued. Without a database
    // only the fence moves (and `settled` never hears).
    void queueNote(const QUuid& id, const std::optional<QString>& note, WriteSettled settled = {});
    void queueOCRText(const QUuid& id, const std::optional<QString>& text,
        const std::optional<OCRConfidence>& confidence, WriteSettled settled = {});
    void queueContent(const QUuid& id, const ContentEdit& edit, WriteSettled settled = {});
    // Synchronous: makes every queued write of the field stale, then writes; false when the write fails. Needs a
    // database.
    bool commitNote(const QUuid& id, const std::optional<QString>& note);
    bool commitOCRText(
        const QUuid& id, const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence);
    bool commitContent(const QUuid& id, const ContentEdit& edit);
    // How many writes of the field were queued or committed; nothing before the first.
    std::optional<qint64> fenceGeneration(EditedField field, const QUuid& id) const;
    // Whether the newest write of the field issued so far failed (a queued one that has not settled has not).
    bool newestWriteFailed(EditedField field, const QUuid& id) const;

    // --- Blob files ---
    // JSON mode: the files go after the next save. Otherwise nothing.
    void queueBlobDeletes(const QStringList& names);
    const QStringList& pendingBlobDeletes() const { return m_pendingBlobDeletes; }
    // Files nothing in memory holds any more: in the database mode those no row names go, in the JSON mode all.
    void discardBlobs(const QStringList& names);

    // --- JSON saves ---
    // JSON mode: saves this list after the save delay; a later call restarts the delay with its own list.
    void scheduleSave(const SharedEntryList& entries);
    // The delay of the JSON save (0.4 s); tests may shorten it.
    void setSaveDelayMs(int milliseconds);

    // Quit: the list saved at once as the JSON history, queued blob deletions done, every database write that has not
    // started run synchronously, the write-ahead log folded into the database.
    void flushForQuit(const SharedEntryList& entries);

    bool backingStorePruneOwed() const { return m_backingStorePruneOwed; }
    void settleBackingStorePrune() { m_backingStorePruneOwed = false; }

private:
    static QString fenceKey(EditedField field, const QUuid& id);
    qint64 advanceFence(const QString& key);
    void persistFenced(
        const QString& key, const QString& label, PersistWork work, QuitFlushForm quitForm, WriteSettled settled);
    bool commitFenced(const QString& key, const std::function<bool(HistoryStore&)>& write);
    // Records how the write of that generation of the key ended, when it is still the newest.
    void noteFencedOutcome(const QString& key, qint64 generation, bool written);
    quint64 registerQuitFlush(QuitFlushForm form);
    // Whether the queued write of the token still has to run; forgets its quit form either way.
    bool claimQueuedWrite(std::optional<quint64> token);
    void runSave();

    std::shared_ptr<HistoryStore> m_database;
    std::shared_ptr<HistoryPersistence> m_persistence;
    struct QuitFlushEntry {
        quint64 token = 0;
        QuitFlushForm flush;
    };
    QList<QuitFlushEntry> m_pendingQuitFlush;
    QSet<quint64> m_quitFlushConsumed;
    quint64 m_quitFlushSeq = 0;
    QHash<QString, qint64> m_writeFence;
    // The keys whose newest write failed, with that write's generation.
    QHash<QString, qint64> m_failedFence;
    QStringList m_pendingBlobDeletes;
    QTimer m_saveTimer;
    SharedEntryList m_pendingSaveSnapshot;
    bool m_backingStorePruneOwed = false;
};

} // namespace tovanel
