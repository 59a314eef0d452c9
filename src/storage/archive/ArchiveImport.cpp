#include "storage/archive/ArchiveImport.h"

#include "platform/HeapRelease.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/ClipPageReader.h"
#include "storage/ClipQueries.h"
#include "storage/HistoryMeta.h"
#include "storage/SQLFragments.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/StorageSupport.h"
#include "storage/archive/ArchiveStaging.h"
#include "storage/archive/ImportWrite.h"

#include <QFileInfo>
#include <QMutex>

#include <algorithm>
#include <future>

namespace tovanel {

using storeinternal::storageLog;

namespace {

QMutex g_faultMutex;
QString g_postCommitFault;

// The live writer's page cache, widened while the import writes and seals: with SQLite's default of 2 MB the
// transaction that replaces a large history spills and re-reads (and re-decrypts) its id index pages over and over,
// which makes it several times slower. Beyond the indexes, a replace reads every page it frees once more when its
// inserts take the page back, and its index builds read the new table again: whatever the cache no longer holds is
// read from the log and decrypted a second time (the write of a replace of 100,000 items took a third longer with 32 MB
// than with 56 MB, and its whole restore some 10 % longer with 56 MB than with 72 MB); at 72 MB the peak of that
// restore stays near 95 MB above what the process held before (80 MB at 56 MB), within its 100 MB. Narrowed again once
// the write is done, so the application does not keep the memory.
class WiderWriterCache {
public:
    explicit WiderWriterCache(DatabasePool& pool)
        : m_pool(pool)
    {
        auto previous = m_pool.writeWithoutTransactionSync([](DatabaseConnection& db) -> StorageResult<qint64> {
            auto value = db.fetchValue(QStringLiteral("PRAGMA cache_size"));
            if (!value) {
                return value.error();
            }
            if (auto widened = db.execute(QStringLiteral("PRAGMA cache_size = -73728")); !widened) {
                return widened.error();
            }
            return value.value().toInteger().value_or(-2000);
        });
        if (previous) {
            m_previous = previous.value();
        }
    }
    // Back to the size it had, its pages (all clean after the commit) and their memory let go of, before the restored
    // history is read in beside it.
    void narrow()
    {
        if (!m_previous) {
            return;
        }
        (void)m_pool.writeWithoutTransactionSync([size = *m_previous](DatabaseConnection& db) {
            return db.execute(QStringLiteral("PRAGMA cache_size = %1").arg(size));
        });
        m_previous.reset();
        releaseFreeHeapMemory();
    }
    ~WiderWriterCache() { narrow(); }

private:
    DatabasePool& m_pool;
    std::optional<qint64> m_previous;
};

// The writer's automatic checkpoint, held off while the import writes: the commit of a replaced history would
// otherwise copy the whole log into the database file before the restore could go on. Released after the commit, the
// checkpoint is queued on the writer ahead of any later write, so the log does not keep the replaced history's pages
// for the next write to copy; the restore does not wait for it (it copies the whole log: half a second at 100,000
// items), and runs its read of the restored rows on the readers meanwhile.
class HeldCheckpoint {
public:
    explicit HeldCheckpoint(DatabasePool& pool)
        : m_pool(pool)
    {
        auto previous = m_pool.writeWithoutTransactionSync([](DatabaseConnection& db) -> StorageResult<qint64> {
            auto value = db.fetchValue(QStringLiteral("PRAGMA wal_autocheckpoint"));
            if (!value) {
                return value.error();
            }
            if (auto held = db.fetchValue(QStringLiteral("PRAGMA wal_autocheckpoint = 0")); !held) {
                return held.error();
            }
            return value.value().toInteger().value_or(1000);
        });
        if (previous) {
            m_previous = previous.value();
            m_held = true;
        }
    }
    // Puts the automatic checkpoint back and queues a checkpoint on the writer, without waiting for it.
    void release()
    {
        if (!m_held) {
            return;
        }
        m_held = false;
        (void)m_pool.writeWithoutTransaction([size = m_previous](DatabaseConnection& db) -> StorageResult<void> {
            if (auto restored = db.fetchValue(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(size)); !restored) {
                return restored.error();
            }
            if (auto checkpointed = db.fetchValue(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")); !checkpointed) {
                return checkpointed.error();
            }
            return {};
        });
    }
    ~HeldCheckpoint() { release(); }

private:
    DatabasePool& m_pool;
    bool m_held = false;
    qint64 m_previous = 1000;
};

bool faultAt(const char* step)
{
    QMutexLocker lock(&g_faultMutex);
    return g_postCommitFault == QLatin1String(step);
}

} // namespace

void ArchiveImport::setPostCommitFaultForTesting(const QString& step)
{
    QMutexLocker lock(&g_faultMutex);
    g_postCommitFault = step;
}

void ArchiveImport::removeStagedBlobs(const QSet<QString>& staged) const
{
    QStringList names(staged.cbegin(), staged.cend());
    std::sort(names.begin(), names.end());
    for (const QStringList& chunk : chunkedForSQL(names)) {
        auto referenced = m_store.database().pool().readSync(
            [&](DatabaseConnection& db) { return ClipQueries(db).referencedBlobNames(chunk); });
        if (!referenced) {
            storageLog().error(QStringLiteral("importArchive: staged-blob cleanup failed (launch sweep reclaims): %1")
                                   .arg(referenced.error().description()));
            continue;
        }
        m_store.blobStore().removeFiles(unreferencedNames(chunk, referenced.value()));
    }
}

StorageResult<ImportCoreResult> ArchiveImport::run(const QString& archivePath, ImportMode mode, const ArchiveKey& key,
    std::optional<int> mirrorLimit, const SidecarHook& prepareSidecars) const
{
    auto result = restore(archivePath, mode, key, mirrorLimit, prepareSidecars);
    // What the staging gathered (the names of a large archive's blobs, its pinned order) and the snapshot's caches
    // are gone now: their memory goes back to the system rather than staying resident until the next restore.
    releaseFreeHeapMemory();
    return result;
}

StorageResult<ImportCoreResult> ArchiveImport::restore(const QString& archivePath, ImportMode mode,
    const ArchiveKey& key, std::optional<int> mirrorLimit, const SidecarHook& prepareSidecars) const
{
    auto workspace
        = ArchiveWorkspace::create(QFileInfo(m_store.databasePath()).absolutePath(), QStringLiteral("tovanel-import-"));
    if (!workspace) {
        return workspace.error();
    }
    ImportStaging staging;
    staging.snapshotPath = workspace.value().file(QStringLiteral("snapshot.sqlite"));
    std::shared_ptr<AppDatabase> snapshot;

    DatabasePool& pool = m_store.database().pool();
    WiderWriterCache widerCache(pool);
    HeldCheckpoint heldCheckpoint(pool);
    // Taken before the history is measured: when the writer's mark is unchanged at the write, nothing was written in
    // between, and the measure still holds without a second whole-table read.
    auto writerMark = pool.writeWithoutTransactionSync([](DatabaseConnection& db) { return db.changeMark(); });
    auto attempt = [&]() -> StorageResult<ImportCoreResult> {
        // Measuring the history reads its whole table: it runs beside the staging, which touches no row. Its read
        // begins as the staging does, so a write committed while the archive is staged still fails the fence.
        auto measuring = std::async(std::launch::async, [&pool] {
            return pool.readSync([](DatabaseConnection& db) { return HistoryMeta(db).liveImportFence(); });
        });
        ArchiveStaging stager(m_store.blobStore(), staging);
        if (auto staged = stager.stage(archivePath, key); !staged) {
            return staged.error();
        }
        auto fence = measuring.get();
        if (!fence) {
            return fence.error();
        }
        auto opened = stager.readSnapshot();
        if (!opened) {
            return opened.error();
        }
        snapshot = std::move(opened).value();
        if (prepareSidecars) {
            auto future = prepareSidecars(staging.sidecars);
            future.waitForFinished();
            if (future.isCanceled() || future.resultCount() == 0) {
                return StorageError::importFailed(QStringLiteral("restore was cancelled"));
            }
            if (auto adopted = future.result(); !adopted) {
                return adopted.error();
            }
        }
        // The outcome comes back through this local, not as the writer queue's result: a future hands its result
        // out as a copy, and this one holds the restored history's rows.
        std::optional<StorageResult<ImportCoreResult>> outcome;
        const ImportWrite::Fence unchangedSince {
            fence.value(), writerMark ? std::optional(writerMark.value()) : std::nullopt};
        pool.writeWithoutTransactionSync([&](DatabaseConnection& db) {
            outcome = ImportWrite(db, m_store.sealer())
                          .runInTransaction(unchangedSince, mode, ArchiveStaging::archivedRows(snapshot, staging),
                              staging.collections, staging.memberships);
            return true;
        });
        if (!outcome) {
            return StorageError::importFailed(QStringLiteral("restore was cancelled"));
        }
        return std::move(*outcome);
    };

    auto written = attempt();
    // The write is over: the writer's cache goes back to its size first, as the checkpoint then holds the writer.
    widerCache.narrow();
    heldCheckpoint.release();
    snapshot.reset();
    if (!written) {
        removeStagedBlobs(staging.stagedBlobNames);
        // A database write that found no room was the history's; a working file's, the runtime folder's.
        const QString dataFolder = QFileInfo(m_store.databasePath()).absolutePath();
        const StorageError& error = written.error();
        if (error.code == StorageError::Code::DiskFull && error.text.startsWith(workspace.value().path()))
            return StorageError::diskFull(QFileInfo(QFileInfo(workspace.value().path()).absolutePath()).absolutePath());
        return error.whenDiskFull(dataFolder);
    }

    // Committed: the staged files are referenced by rows now, or ordinary orphans for the sweep. A replace left only
    // the archive's rows, so when the blob folder holds no file they do not name there is nothing to sweep, and the
    // whole new table need not be read (and its pages opened) to learn which names it holds.
    const auto nothingToSweep = [&] {
        if (mode != ImportMode::Replace) {
            return false;
        }
        const QSet<QString> files = m_store.blobStore().fileNames();
        return std::all_of(files.cbegin(), files.cend(),
            [&](const QString& name) { return staging.referencedBlobNames.contains(name); });
    };
    if (const bool faulted = faultAt("sweep"); faulted || !nothingToSweep()) {
        auto names = faulted
            ? StorageResult<QSet<QString>>(StorageError::openFailed(QStringLiteral("sweep fault injected")))
            : pool.readSync([](DatabaseConnection& db) { return ClipQueries(db).allBlobNames(); });
        if (names) {
            m_store.blobStore().removeOrphans(names.value());
        } else {
            storageLog().error(
                QStringLiteral("importArchive: post-commit orphan sweep failed (launch sweep reclaims): %1")
                    .arg(names.error().description()));
        }
    }
    // The archive's rows went in sealed. A replace left no other row; a merge keeps the live rows, which may still
    // hold plaintext from before encryption at rest was on, and those are sealed now rather than at the next launch.
    auto sealed = mode == ImportMode::Replace ? StorageResult<qint64>(qint64 {0})
        : faultAt("seal") ? StorageResult<qint64>(StorageError::openFailed(QStringLiteral("sealing fault injected")))
                          : m_store.sealUnsealedRowsBlocking(400);
    if (!sealed) {
        // Rows left plain stay readable (a plain value is accepted wherever a sealed one is); the launch pass seals
        // them. Still worth a line: until then the restored history sits unsealed on disk.
        storageLog().error(
            QStringLiteral("importArchive: post-commit sealing failed (launch sealing pass reclaims): %1")
                .arg(sealed.error().description()));
    }
    ImportCoreResult result = std::move(written).value();
    result.report.sidecar = staging.sidecars;
    if (mirrorLimit) {
        // The rows for the in-memory history are read after the commit, as a launch reads them: on several readers at
        // once, which the write transaction's own rows are not visible to before it commits. A write that commits
        // meanwhile is in the rows, as it is in the database. The restore stands whatever the read gives: should it
        // fail, the history in memory is empty until the next launch reads it.
        auto mirror = faultAt("mirror")
            ? StorageResult<SealedClipPage>(StorageError::openFailed(QStringLiteral("mirror fault injected")))
            : ClipPageReader::readPageOnPool(pool, *mirrorLimit);
        pool.releaseIdleReaderMemory();
        if (mirror) {
            result.mirrorRows = std::move(mirror).value();
        } else {
            storageLog().error(QStringLiteral("importArchive: post-commit read of the restored rows failed: %1")
                                   .arg(mirror.error().description()));
        }
    }
    return result;
}

} // namespace tovanel
