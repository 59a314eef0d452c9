/*
 * Implements the HistoryStore interface in memory. Most overrides go through record(), which
 * appends a Call and looks the name up in failing; the outcome is then wrapped as a finished
 * future, a bool or a StorageResult. A test fills the public fields, runs the code under test and
 * reads names() or callsNamed() afterwards. The helpers lock the mutex, but a test that touches a
 * field directly does not, so set fields before other threads can call in. Some loads, inserts and
 * metadata calls give fixed answers and leave no trace in calls.
 */
#pragma once

// A history database double for the history store tests: every write is recorded by name (with its identifiers),
// asynchronous operations answer with ready futures, and any operation can be made to fail.

#include "storage/HistoryStore.h"

#include <QPromise>
#include <QSet>
#include <QStringList>

#include <mutex>

namespace tovanel::testing {

class RecordingHistoryStore final : public HistoryStore {
public:
    // Member order matters, because record() fills this by position. The text holds the one extra
    // detail an operation chooses to keep, such as a note or a flag spelled as a string, and is
    // empty when the override passes none.
    struct Call {
        QString name;
        QList<QUuid> ids;
        std::optional<QString> text;
    };

    // Mutable so that the const readers can lock it. It is not recursive: an override that needs
    // it after record() must take it anew, and none may hold it while calling record().
    mutable std::mutex mutex;
    QList<Call> calls;
    // Matched exactly against the recorded name. The synchronous forms have names of their own, so
    // failing setPinned leaves setPinnedSync working.
    QSet<QString> failing; // operation names that fail
    QSet<QUuid> storedIDs; // what allClipIDs answers
    QSet<QString> referencedNames; // what referencedBlobNames answers (intersected with the asked names)
    // Returned by countInRangeBlocking whatever bounds it is given.
    qint64 rangeCount = 0;

    QStringList names() const
    {
        std::lock_guard lock(mutex);
        QStringList out;
        for (const Call& call : calls) {
            out.append(call.name);
        }
        return out;
    }
    // Returns copies in call order, so a test can inspect them after the lock is released even if
    // more calls arrive.
    QList<Call> callsNamed(const QString& name) const
    {
        std::lock_guard lock(mutex);
        QList<Call> out;
        for (const Call& call : calls) {
            if (call.name == name) {
                out.append(call);
            }
        }
        return out;
    }
    // Forgets only the calls. The failing names and prepared answers stay, so a test can discard
    // its set-up traffic and go on with the same behaviour.
    void clear()
    {
        std::lock_guard lock(mutex);
        calls.clear();
    }

    // Wraps a result in a future that is already finished, so waiting on it returns at once and no
    // event loop or worker thread is needed.
    template<typename T> static StorageFuture<T> ready(StorageResult<T> result)
    {
        QPromise<StorageResult<T>> promise;
        auto future = promise.future();
        promise.start();
        promise.addResult(std::move(result));
        // Without this, the promise would be destroyed unfinished on return, and Qt would cancel
        // the future.
        promise.finish();
        return future;
    }

    // Records the call; the error when the operation is set to fail.
    std::optional<StorageError> record(const QString& name, QList<QUuid> ids = {}, std::optional<QString> text = {})
    {
        std::lock_guard lock(mutex);
        // Appended before the failure check, so an operation that is set to fail still shows up in
        // calls.
        calls.append(Call {name, std::move(ids), std::move(text)});
        if (failing.contains(name)) {
            // Every simulated failure is this same error; 13 is SQLite's result code for a full
            // database or disk.
            return StorageError::database(13, QStringLiteral("database or disk is full"));
        }
        return std::nullopt;
    }
    // For asynchronous operations without a value. A failure travels inside the future as an error
    // result; the future itself still finishes normally.
    StorageFuture<void> voidFuture(const QString& name, QList<QUuid> ids = {}, std::optional<QString> text = {})
    {
        if (auto error = record(name, std::move(ids), std::move(text))) {
            return ready<void>(*error);
        }
        return ready<void>(StorageResult<void>());
    }
    // For synchronous operations that answer with a bool: true means record() returned no error.
    bool syncCall(const QString& name, QList<QUuid> ids = {}, std::optional<QString> text = {})
    {
        return !record(name, std::move(ids), std::move(text)).has_value();
    }

    // Neither recorded nor able to fail: the history always looks empty to a caller that loads a
    // page.
    StorageFuture<QList<ClipboardEntry>> loadPage(int) override
    {
        return ready<QList<ClipboardEntry>>(QList<ClipboardEntry> {});
    }
    // Reads are recorded here too, and success gives the same fixed bytes for every id, so a test
    // can recognise them.
    StorageFuture<std::optional<QByteArray>> loadThumbnail(const QUuid& id) override
    {
        if (auto error = record(QStringLiteral("loadThumbnail"), {id})) {
            return ready<std::optional<QByteArray>>(*error);
        }
        return ready<std::optional<QByteArray>>(std::optional<QByteArray>(QByteArray("thumb")));
    }
    StorageResult<std::optional<ClipboardEntry>> loadEntryBlocking(const QUuid&) override
    {
        return std::optional<ClipboardEntry>();
    }
    StorageResult<QSet<QUuid>> allClipIDsBlocking() override
    {
        // The recorded name has no Blocking suffix, and failing must use this shorter form as
        // well.
        if (auto error = record(QStringLiteral("allClipIDs"))) {
            return *error;
        }
        // record() has already released the mutex, so taking it again here cannot deadlock.
        std::lock_guard lock(mutex);
        return storedIDs;
    }
    StorageResult<QSet<QString>> allContentHashesBlocking() override { return QSet<QString> {}; }

    // Echoes the clip's own id and leaves no entry in calls.
    StorageFuture<QUuid> recordCopy(const ProcessedClip& clip) override { return ready<QUuid>(clip.id); }
    StorageFuture<void> upsertEntry(const ClipboardEntry& entry) override
    {
        return voidFuture(QStringLiteral("upsertEntry"), {entry.id});
    }
    bool upsertEntrySync(const ClipboardEntry& entry) override
    {
        return syncCall(QStringLiteral("upsertEntrySync"), {entry.id});
    }
    StorageFuture<qint64> insertMigrated(const QList<MigratedClip>&, int) override { return ready<qint64>(qint64(0)); }
    StorageFuture<qint64> sealUnsealedRows(int) override { return ready<qint64>(qint64(0)); }

    StorageFuture<void> setOCRText(
        const std::optional<QString>& text, const std::optional<OCRConfidence>&, const QUuid& id) override
    {
        return voidFuture(QStringLiteral("setOCRText"), {id}, text);
    }
    bool setOCRTextSync(
        const std::optional<QString>& text, const std::optional<OCRConfidence>&, const QUuid& id) override
    {
        return syncCall(QStringLiteral("setOCRTextSync"), {id}, text);
    }
    StorageFuture<void> setPinned(bool pinned, const QUuid& id) override
    {
        // The new state is kept as "1" or "0". The synchronous form below drops it, so there a
        // test sees only which id was touched.
        return voidFuture(QStringLiteral("setPinned"), {id}, pinned ? QStringLiteral("1") : QStringLiteral("0"));
    }
    bool setPinnedSync(bool, const QUuid& id) override { return syncCall(QStringLiteral("setPinnedSync"), {id}); }
    StorageFuture<void> markUsed(const QUuid& id, Timestamp, bool moveToTop) override
    {
        // Keeps moveToTop as "top" or "count"; the timestamp is not recorded.
        return voidFuture(
            QStringLiteral("markUsed"), {id}, moveToTop ? QStringLiteral("top") : QStringLiteral("count"));
    }
    bool markUsedSync(const QUuid& id, Timestamp, bool) override
    {
        return syncCall(QStringLiteral("markUsedSync"), {id});
    }
    StorageFuture<void> setPinnedOrder(const QList<QUuid>& ids) override
    {
        return voidFuture(QStringLiteral("setPinnedOrder"), ids);
    }
    bool setPinnedOrderSync(const QList<QUuid>& ids) override
    {
        return syncCall(QStringLiteral("setPinnedOrderSync"), ids);
    }
    StorageFuture<void> normalizePinnedOrder() override { return voidFuture(QStringLiteral("normalizePinnedOrder")); }
    StorageFuture<void> setNote(const std::optional<QString>& note, const QUuid& id) override
    {
        return voidFuture(QStringLiteral("setNote"), {id}, note);
    }
    bool setNoteSync(const std::optional<QString>& note, const QUuid& id) override
    {
        return syncCall(QStringLiteral("setNoteSync"), {id}, note);
    }
    StorageFuture<void> setContent(const ContentEdit& edit, const QUuid& id) override
    {
        // Of the whole edit, only the text can be checked later.
        return voidFuture(QStringLiteral("setContent"), {id}, edit.text);
    }
    bool setContentSync(const ContentEdit& edit, const QUuid& id) override
    {
        return syncCall(QStringLiteral("setContentSync"), {id}, edit.text);
    }

    StorageFuture<QStringList> deleteByIDs(const QList<QUuid>& ids) override
    {
        if (auto error = record(QStringLiteral("deleteByIDs"), ids)) {
            return ready<QStringList>(*error);
        }
        // Success always gives an empty list, whichever ids were asked for.
        return ready<QStringList>(QStringList {});
    }
    bool deleteSync(const QList<QUuid>& ids) override { return syncCall(QStringLiteral("deleteSync"), ids); }
    bool deleteKeepingBlobsSync(const QList<QUuid>& ids) override
    {
        return syncCall(QStringLiteral("deleteKeepingBlobsSync"), ids);
    }
    StorageFuture<void> deleteAll() override { return voidFuture(QStringLiteral("deleteAll")); }
    bool deleteAllSync() override { return syncCall(QStringLiteral("deleteAllSync")); }
    StorageFuture<void> deleteNonKept(const QSet<QUuid>& kept, const QList<QUuid>& alsoDelete) override
    {
        // The ids hold alsoDelete, while the kept set is reduced to its size: three kept ids are
        // recorded as "3". The synchronous form records no size.
        return voidFuture(QStringLiteral("deleteNonKept"), alsoDelete, QString::number(kept.size()));
    }
    bool deleteNonKeptSync(const QSet<QUuid>&, const QList<QUuid>& alsoDelete) override
    {
        return syncCall(QStringLiteral("deleteNonKeptSync"), alsoDelete);
    }
    // The bounds and the flag are not recorded, and success reports zero rows.
    StorageFuture<qint64> deleteRange(std::optional<Timestamp>, std::optional<Timestamp>, bool) override
    {
        if (auto error = record(QStringLiteral("deleteRange"))) {
            return ready<qint64>(*error);
        }
        return ready<qint64>(qint64(0));
    }
    bool deleteRangeSync(std::optional<Timestamp>, std::optional<Timestamp>, bool) override
    {
        return syncCall(QStringLiteral("deleteRangeSync"));
    }
    StorageResult<qint64> countInRangeBlocking(std::optional<Timestamp>, std::optional<Timestamp>, bool) override
    {
        if (auto error = record(QStringLiteral("countInRange"))) {
            return *error;
        }
        return rangeCount;
    }
    StorageFuture<qint64> trimToLimits(const RetentionPolicy&) override
    {
        if (auto error = record(QStringLiteral("trimToLimits"))) {
            return ready<qint64>(*error);
        }
        return ready<qint64>(qint64(0));
    }
    StorageFuture<void> sweepOrphanBlobs() override { return voidFuture(QStringLiteral("sweepOrphanBlobs")); }
    StorageResult<QSet<QString>> referencedBlobNamesBlocking(const QStringList& names) override
    {
        if (auto error = record(QStringLiteral("referencedBlobNames"))) {
            return *error;
        }
        std::lock_guard lock(mutex);
        // Only names present in referencedNames are returned, and a name asked for twice appears
        // once because the result is a set.
        QSet<QString> out;
        for (const QString& name : names) {
            if (referencedNames.contains(name)) {
                out.insert(name);
            }
        }
        return out;
    }
    // Every key reads as absent, even after setMetaValueBlocking, which reports success and stores
    // nothing.
    StorageResult<std::optional<QString>> metaValueBlocking(const QString&) override
    {
        return std::optional<QString>();
    }
    StorageResult<void> setMetaValueBlocking(const QString&, const QString&) override { return {}; }
    StorageFuture<std::optional<Timestamp>> latestChangeDate() override
    {
        return ready<std::optional<Timestamp>>(std::optional<Timestamp>());
    }
    // The interface returns nothing here, so putting this name in failing has no visible effect;
    // the call is still recorded.
    void checkpointWAL() override { record(QStringLiteral("checkpointWAL")); }
};

} // namespace tovanel::testing
