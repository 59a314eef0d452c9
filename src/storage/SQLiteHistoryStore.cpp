/*
 * Opens the clipboard history database, encrypting or setting aside its file where needed, and
 * runs the history's reads and writes on the database's connection pool. Most changes exist in an
 * asynchronous form that returns a future and a blocking form that logs a failure and returns a
 * bool; the two share one statement body, or the blocking form waits for the other's future. Text
 * is sealed with the at-rest key before it is bound, while the separate file key encrypts the
 * database file itself. Where a deletion also removes blob files, it does so in a second function
 * handed to the pool along with the write, once the names are known.
 */
#include "storage/SQLiteHistoryStore.h"

#include "platform/ConcurrentPool.h"
#include "storage/ArchiveTemporaryRecord.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/ClipDeletions.h"
#include "storage/ClipPageReader.h"
#include "storage/ClipQueries.h"
#include "storage/ClipWrites.h"
#include "storage/DataDirectory.h"
#include "storage/DatabaseFiles.h"
#include "storage/HistoryMeta.h"
#include "storage/HistoryMigration.h"
#include "storage/KeptRowPredicate.h"
#include "storage/LeftoverStoreFiles.h"
#include "storage/RetentionTrim.h"
#include "storage/SQLFragments.h"
#include "storage/Sealing.h"
#include "storage/StorageSupport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tovanel {

using namespace storeinternal;

// Takes a database that is already open and does no work on files itself; create and openToRead do
// the preparation and then call this.
SQLiteHistoryStore::SQLiteHistoryStore(std::shared_ptr<AppDatabase> database, BlobStore blobStore,
    std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey, QString databasePath)
    : m_database(std::move(database))
    , m_blobStore(std::move(blobStore))
    , m_sealer(std::move(atRestKey))
    , m_fileKey(std::move(fileKey))
    , m_databasePath(std::move(databasePath))
{ }

SQLiteHistoryStore::~SQLiteHistoryStore() = default;

// Prepares the file before opening it, and the order matters: leftovers go first, then a plaintext
// history is encrypted, then its copies, and last the database is opened with whatever key still
// applies. A failed encryption does not fail the call: the store opens without a file key and
// carries the error in m_encryptionFailure.
StorageResult<std::shared_ptr<SQLiteHistoryStore>> SQLiteHistoryStore::create(const QString& databasePath,
    std::optional<BlobStore> blobStore, std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey)
{
    // An encryption that a crash interrupted left its partial export behind; no encryption runs before this point.
    const QString directory = QFileInfo(databasePath).absolutePath();
    if (const QStringList leftovers = removeInterruptedEncryptionFiles(directory); !leftovers.isEmpty()) {
        storageLog().notice(QStringLiteral("storage: removed what an interrupted encryption left: %1")
                                .arg(leftovers.join(QStringLiteral(", "))));
    }
    std::optional<StorageError> encryptionFailure;
    // A key alone does not mean the file is encrypted: it may date from before the key was set,
    // and that case is converted in place here.
    if (fileKey && isPlaintextSQLiteFile(databasePath)) {
        if (auto encrypted = encryptPlaintextStore(databasePath, *fileKey); !encrypted) {
            // The history stays usable as a plaintext file, but the user asked for an encrypted one: say so loudly
            // and let the caller report it.
            storageLog().failed(QStringLiteral("encryptPlaintextStore"), encrypted.error().description());
            encryptionFailure = encrypted.error();
            // Dropping the key has two effects below: the plaintext copies are left alone, and the
            // database is opened as the plaintext file it still is. Opening it with the key would
            // fail.
            fileKey.reset();
        }
    }
    if (fileKey) {
        // Copies made while the history was plaintext must not outlive its encryption.
        const PlaintextCopiesResult copies = encryptPlaintextStoreCopies(databasePath, *fileKey);
        if (!copies.encrypted.isEmpty()) {
            storageLog().notice(QStringLiteral("storage: encrypted the plaintext copies of the history: %1")
                                    .arg(copies.encrypted.join(QStringLiteral(", "))));
        }
        // This is logged as an error and not as a notice because copies of the history were lost
        // here, not converted.
        if (!copies.removed.isEmpty()) {
            storageLog().error(
                QStringLiteral("storage: removed the plaintext copies of the history that could not be encrypted: %1")
                    .arg(copies.removed.join(QStringLiteral(", "))));
        }
    }

    auto database = AppDatabase::open(databasePath, fileKey);
    if (!database) {
        return database.error();
    }

    const QFileInfo info(databasePath);
    // A blob store handed in by the caller wins; otherwise the files live in a blobs folder beside
    // the database. The at-rest key must still be intact at this point, since it is moved into the
    // store only in the next statement.
    BlobStore blobs
        = blobStore ? std::move(*blobStore) : BlobStore(info.absolutePath() + QStringLiteral("/blobs"), atRestKey);
    std::shared_ptr<SQLiteHistoryStore> store(new SQLiteHistoryStore(
        std::move(database).value(), std::move(blobs), std::move(atRestKey), std::move(fileKey), databasePath));
    store->m_encryptionFailure = std::move(encryptionFailure);

    // This comes after the open, when the database file exists.
    protectDataDirectory(info.absolutePath(), {databasePath});
    return store;
}

// Opens the history without the upkeep that create does: no leftovers are removed, nothing is
// encrypted and the directory's protection is not touched.
StorageResult<std::shared_ptr<SQLiteHistoryStore>> SQLiteHistoryStore::openToRead(const QString& databasePath,
    std::optional<BlobStore> blobStore, std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey)
{
    // A plaintext file is read as it is, so the key that does not fit it yet is dropped and no
    // conversion is started.
    if (fileKey && isPlaintextSQLiteFile(databasePath)) {
        fileKey.reset();
    }
    auto database = AppDatabase::openToRead(databasePath, fileKey);
    if (!database) {
        return database.error();
    }
    BlobStore blobs = blobStore
        ? std::move(*blobStore)
        : BlobStore(QFileInfo(databasePath).absolutePath() + QStringLiteral("/blobs"), atRestKey);
    return std::shared_ptr<SQLiteHistoryStore>(new SQLiteHistoryStore(
        std::move(database).value(), std::move(blobs), std::move(atRestKey), std::move(fileKey), databasePath));
}

// Common end of the blocking writes: the caller gets just a bool, so the reason for a failure
// survives in the log alone, under the method's name.
bool SQLiteHistoryStore::finishSync(const char* name, const StorageResult<void>& result)
{
    if (!result) {
        storageLog().failed(QString::fromLatin1(name), result.error().description());
        return false;
    }
    return true;
}

// Tries create once and, if the failure points to a damaged file, moves the files aside and tries
// once more with an empty place. The bool in the result is false for the first attempt and true
// for the second, which tells the caller that a fresh history was started. A second failure is
// returned as it is.
StorageResult<SQLiteHistoryStore::OpenResult> SQLiteHistoryStore::open(const QString& databasePath,
    std::optional<BlobStore> blobStore, std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey,
    bool refuseEncryptedWithoutKey)
{
    // This check stands before all work on files, so a refused open leaves the directory exactly
    // as it was.
    if (refuseEncryptedWithoutKey && !fileKey && isEncryptedSQLiteFile(databasePath)) {
        return StorageError::openFailed(QStringLiteral("store is encrypted and no file key is available"));
    }
    // Must be read before create, which may itself make the file and so hide that there was none.
    const bool fileExisted = QFileInfo::exists(databasePath);
    // What an export or import interrupted by a crash left of its working files: the unsealed history in plain text;
    // and the sealed temporaries of killed exports, in whichever folders they wrote to.
    ArchiveWorkspace::removeLeftovers(QFileInfo(databasePath).absolutePath());
    ArchiveTemporaryRecord(QFileInfo(databasePath).absolutePath()).removeStale();

    // The arguments are copied here, not moved, because the second attempt further down needs them
    // again.
    auto first = create(databasePath, blobStore, atRestKey, fileKey);
    if (first) {
        return OpenResult {std::move(first).value(), false};
    }
    const StorageError& error = first.error();
    // An existing file is moved only if the error qualifies; otherwise the error goes back to the
    // caller and the history stays in place. When there was no file before, there is no history to
    // protect and the retry goes ahead.
    if (fileExisted && !shouldSetAsideAfterOpenFailure(error, databasePath, fileKey)) {
        return error;
    }

    // Never delete a damaged history: move it aside, all three files under one time stamp, and start afresh.
    const qint64 seconds = QDateTime::currentSecsSinceEpoch();
    // The WAL belongs to its database and must move with it: left behind, it would lie beside the
    // new file under the name SQLite looks for. With the time 1700000000, a path ending in -wal
    // becomes one ending in -wal.corrupt-1700000000.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString path = databasePath + suffix;
        if (QFileInfo::exists(path)) {
            QFile::rename(path, path + QStringLiteral(".corrupt-%1").arg(seconds));
        }
    }
    auto second = create(databasePath, std::move(blobStore), std::move(atRestKey), std::move(fileKey));
    if (!second) {
        return second.error();
    }
    return OpenResult {std::move(second).value(), true};
}

// Decides whether a failed open may replace an existing history with an empty one. The answer is
// yes only without a file key, and then either because the content is not a plaintext SQLite file
// or because the error itself reports corruption.
bool SQLiteHistoryStore::shouldSetAsideAfterOpenFailure(
    const StorageError& error, const QString& databasePath, const std::optional<QByteArray>& fileKey)
{
    if (fileKey) {
        return false; // a database that has a key is never set aside, whatever the error
    }
    const QFileInfo info(databasePath);
    // An encrypted file opened without a key also lands here, unless the caller asked open to
    // refuse it. An empty file has no content to judge, so it falls through to the error's own
    // code.
    if (info.exists() && info.size() >= 1 && !isPlaintextSQLiteFile(databasePath)) {
        return true;
    }
    return isCorruptDatabaseError(error);
}

// Looks for SQLite's two codes for a damaged or foreign file, first as numbers and then in the
// error's text. Other failures, such as a locked file or a full disk, must give false, or a
// healthy history would be moved aside.
bool SQLiteHistoryStore::isCorruptDatabaseError(const StorageError& error)
{
    constexpr int kCorrupt = 11; // SQLITE_CORRUPT
    constexpr int kNotADatabase = 26; // SQLITE_NOTADB
    // For a database error the code settles the question and the text is not searched. Primary
    // codes are compared because SQLite also has extended ones: 267, for example, is 11 + 256 and
    // still means corruption.
    if (error.code == StorageError::Code::Database) {
        const int primary = error.primaryResultCode();
        return primary == kCorrupt || primary == kNotADatabase;
    }
    // Errors of the database layer that were reported as another case keep their code.
    if (error.resultCode != 0) {
        const int primary = error.primaryResultCode();
        if (primary == kCorrupt || primary == kNotADatabase) {
            return true;
        }
    }
    // Last resort for an error that carries no usable number: its description may still name the
    // code.
    const QString text = error.description();
    for (const char* marker : {"SQLITE_CORRUPT", "SQLITE_NOTADB", "code: 11", "code: 26"}) {
        if (text.contains(QLatin1String(marker))) {
            return true;
        }
    }
    return false;
}

StorageFuture<std::optional<Timestamp>> SQLiteHistoryStore::latestChangeDate()
{
    return m_database->pool().read([](DatabaseConnection& db) { return HistoryMeta(db).latestChange(); });
}

StorageResult<std::optional<QString>> SQLiteHistoryStore::metaValueBlocking(const QString& key)
{
    // Capturing by reference works here because the blocking call returns the result itself, so
    // the body has finished before key goes out of scope. The asynchronous methods must capture
    // copies instead.
    return m_database->pool().readSync([&](DatabaseConnection& db) { return HistoryMeta(db).value(key); });
}

StorageResult<void> SQLiteHistoryStore::setMetaValueBlocking(const QString& key, const QString& value)
{
    return m_database->pool().writeSync([&](DatabaseConnection& db) { return HistoryMeta(db).setValue(key, value); });
}

void SQLiteHistoryStore::checkpointWAL()
{
    // A failed checkpoint is ignored on purpose: the changes stay in the WAL, where SQLite still
    // reads them.
    static_cast<void>(m_database->checkpointTruncate());
}

// --- Reading ---

StorageFuture<QList<ClipboardEntry>> SQLiteHistoryStore::loadPage(int limit)
{
    // The conversion is a small move, so it runs directly on the thread that finishes the load and
    // takes no further trip through a pool.
    return loadPageWithFacts(limit).then(
        QtFuture::Launch::Sync, [](StorageResult<LoadedPage> page) -> StorageResult<QList<ClipboardEntry>> {
            if (!page) {
                return page.error();
            }
            return std::move(page).value().entries;
        });
}

// Reads and decodes a page on the shared pool. The task holds its own copies of the key and of the
// database pointer, so it does not need the store to stay alive and the database cannot close
// under it.
StorageFuture<SQLiteHistoryStore::LoadedPage> SQLiteHistoryStore::loadPageWithFacts(int limit)
{
    const std::optional<QByteArray> key = m_sealer.key();
    auto database = m_database;
    return ConcurrentPool::shared().submit(
        Priority::UserInitiated, [database, key, limit]() -> StorageResult<LoadedPage> {
            DatabasePool& pool = database->pool();
            const ClipPageReader::AheadDecoding decoding {key};
            auto page = ClipPageReader::readPageOnPool(pool, limit, &decoding);
            if (!page) {
                return page.error();
            }
            // The rows are in the page by now, so the readers' memory can go before the entries
            // are built, which keeps the two from adding up.
            pool.releaseIdleReaderMemory();
            // Braced initialisation runs from left to right, so the two facts are asked after the
            // entries have been taken out of the page and must not depend on those entries still
            // being there.
            LoadedPage loaded {page.value().takeEntries(
                                   key, SealedClipPage::kParallelDecodeThreshold, SealedClipPage::kDecodeChunkSize),
                page.value().holdsEveryRow(), page.value().anyPlaintext()};
            // Freeing a large page's packed bytes and spent items took as long as a tenth of its read, on the one
            // thread the items wait for: it is left to the pool.
            ConcurrentPool::shared().post(Priority::Background,
                [spent = std::make_shared<SealedClipPage>(std::move(page).value())]() mutable { spent.reset(); });
            return loaded;
        });
}

// Reads one thumbnail and opens it with the at-rest key inside the read itself, so the future
// already holds usable image data.
StorageFuture<std::optional<QByteArray>> SQLiteHistoryStore::loadThumbnail(const QUuid& id)
{
    const QString idText = clipIDText(id);
    const std::optional<QByteArray> key = m_sealer.key();
    return m_database->pool().read([idText, key](DatabaseConnection& db) -> StorageResult<std::optional<QByteArray>> {
        auto value = db.fetchValue(QStringLiteral("SELECT thumbnailData FROM clip WHERE id = ?"), {idText});
        if (!value) {
            return value.error();
        }
        const QByteArray* blob = value.value().blob();
        // No blob in the value is a normal outcome: it gives a successful empty result and not an
        // error.
        if (!blob) {
            return std::optional<QByteArray>();
        }
        return openSealedData(*blob, key);
    });
}

StorageResult<std::optional<ClipboardEntry>> SQLiteHistoryStore::loadEntryBlocking(const QUuid& id)
{
    const QString idText = clipIDText(id);
    return m_database->pool().readSync(
        [&](DatabaseConnection& db) { return ClipQueries(db).entry(idText, m_sealer.key()); });
}

StorageResult<QSet<QUuid>> SQLiteHistoryStore::allClipIDsBlocking()
{
    return m_database->pool().readSync([](DatabaseConnection& db) { return ClipQueries(db).allClipIDs(); });
}

StorageResult<QSet<QString>> SQLiteHistoryStore::allContentHashesBlocking()
{
    return m_database->pool().readSync([](DatabaseConnection& db) { return ClipQueries(db).allContentHashes(); });
}

// --- Writing ---

using namespace storeinternal;

namespace {

DatabaseValue confidenceValue(const std::optional<OCRConfidence>& confidence)
{
    return confidence ? DatabaseValue(ocrConfidenceRawValue(*confidence)) : DatabaseValue();
}

} // namespace

StorageFuture<QUuid> SQLiteHistoryStore::recordCopy(const ProcessedClip& clip)
{
    // The queued write uses the store's sealer, so it holds the store until it has run.
    auto self = shared_from_this();
    return m_database->pool().write(
        [self, clip](DatabaseConnection& db) { return ClipWrites(db, self->m_sealer).record(clip); });
}

// Writes the rows in batches from a pool thread, each batch in a write of its own, so other writes
// can get in between. With 250 rows and a batch size of 100 there are three writes. An error ends
// the loop and is returned without a count; this method does not undo the batches written before
// it.
StorageFuture<qint64> SQLiteHistoryStore::insertMigrated(const QList<MigratedClip>& rows, int batchSize)
{
    auto self = shared_from_this();
    return ConcurrentPool::shared().submit(Priority::Utility, [self, rows, batchSize]() -> StorageResult<qint64> {
        qint64 inserted = 0;
        // A batch size of zero or less would keep the loop below from advancing, so at least one
        // row is taken each time.
        const qsizetype size = std::max(batchSize, 1);
        for (qsizetype start = 0; start < rows.size(); start += size) {
            const QList<MigratedClip> batch = rows.mid(start, size);
            auto count = self->m_database->pool().writeSync(
                [&](DatabaseConnection& db) { return ClipWrites(db, self->m_sealer).insertMigrated(batch); });
            if (!count) {
                return count.error();
            }
            inserted += count.value();
        }
        return inserted;
    });
}

namespace {

// Statement body shared by both forms of setting recognised text. The arguments must come in the
// order text, confidence, id, with the text already sealed.
auto ocrTextBody(StatementArguments arguments)
{
    return [arguments = std::move(arguments)](DatabaseConnection& db) -> StorageResult<void> {
        if (auto ran
            = db.execute(QStringLiteral("UPDATE clip SET ocrText = ?, ocrConfidence = ? WHERE id = ?"), arguments);
            !ran) {
            return ran;
        }
        // Without a row of that id nothing changed and the stamp stays. SQLite counts the rows an
        // UPDATE matched, so writing the same text again still moves it. The count must be read
        // before the stamp's own statement runs.
        if (db.changes() > 0) {
            return HistoryMeta(db).bumpContentMutationStamp(nowSeconds());
        }
        return {};
    };
}

} // namespace

StorageFuture<void> SQLiteHistoryStore::setOCRText(
    const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence, const QUuid& id)
{
    return m_database->pool().write(
        ocrTextBody({m_sealer.sealedText(text), confidenceValue(confidence), clipIDText(id)}));
}

bool SQLiteHistoryStore::setOCRTextSync(
    const std::optional<QString>& text, const std::optional<OCRConfidence>& confidence, const QUuid& id)
{
    return finishSync("setOCRTextSync",
        m_database->pool().writeSync(
            ocrTextBody({m_sealer.sealedText(text), confidenceValue(confidence), clipIDText(id)})));
}

StorageFuture<void> SQLiteHistoryStore::upsertEntry(const ClipboardEntry& entry)
{
    auto self = shared_from_this();
    // The row is derived on the writer (an image's facts come from its blob file), in submission order.
    return m_database->pool().write([self, entry](DatabaseConnection& db) {
        return ClipWrites(db, self->m_sealer).upsert(migratedClipFromEntry(entry, self->m_blobStore).clip);
    });
}

bool SQLiteHistoryStore::upsertEntrySync(const ClipboardEntry& entry)
{
    // Unlike the queued form, this derives the row on the calling thread, so the writer is not
    // held up while the blob file is read.
    const MigratedClip clip = migratedClipFromEntry(entry, m_blobStore).clip;
    return finishSync("upsertEntrySync",
        m_database->pool().writeSync([&](DatabaseConnection& db) { return ClipWrites(db, m_sealer).upsert(clip); }));
}

StorageFuture<qint64> SQLiteHistoryStore::sealUnsealedRows(int batchSize)
{
    auto self = shared_from_this();
    return ConcurrentPool::shared().submit(
        Priority::Utility, [self, batchSize]() { return self->sealUnsealedRowsBlocking(batchSize); });
}

// Seals the rows that are still in plain text, batch by batch, and returns how many it changed.
// Without a key there is nothing to seal with and the result is 0. The loop ends at a short batch,
// at an error, or when maintenance is stopped; in the last case the count covers just the part
// that was done.
StorageResult<qint64> SQLiteHistoryStore::sealUnsealedRowsBlocking(int batchSize)
{
    batchSize = std::max(batchSize, 1);
    if (!m_sealer.key()) {
        return qint64 {0};
    }
    // Looking for plaintext rows on a reader first keeps the writer free for captures while a history that is sealed
    // already (every launch but the first with a key) is read through once.
    auto plaintext
        = m_database->pool().readSync([&](DatabaseConnection& db) { return ClipWrites(db, m_sealer).hasPlaintext(); });
    m_database->pool().releaseIdleReaderMemory();
    // Only a clear answer of no plaintext ends the work here. If the check itself failed, the pass
    // goes on and lets the writer find out.
    if (plaintext && !plaintext.value()) {
        return qint64 {0};
    }
    // The cursor takes the greatest id of each batch into the next one. Rows that could not be
    // sealed would otherwise be candidates again and could keep the loop from ending.
    QString cursor;
    qint64 sealed = 0;
    qint64 untouched = 0;
    // The stop request is looked at between batches, so a batch that has started is finished
    // first.
    while (!maintenanceStopped()) {
        auto batch = m_database->pool().writeSync(
            [&](DatabaseConnection& db) { return ClipWrites(db, m_sealer).sealPlaintext(cursor, batchSize); });
        if (!batch) {
            return batch.error();
        }
        sealed += batch.value().updated;
        // Rows that were picked but not changed: 100 selected and 98 updated adds 2.
        untouched += batch.value().selected - batch.value().updated;
        if (batch.value().greatestID) {
            cursor = *batch.value().greatestID;
        }
        // Fewer rows than asked for means the end was reached. With batches of 100, 250 rows take
        // three rounds (100, 100, 50), and 200 rows also take three, the last one empty.
        if (batch.value().selected < batchSize) {
            break;
        }
    }
    if (untouched > 0) {
        storageLog().error(QStringLiteral("sealUnsealedRows: left %1 rows untouched — sealed content did not open "
                                          "with the current key (kept for key recovery, audit 2026-07 B2-2)")
                               .arg(untouched));
    }
    // The pass went through every row on the writer; its cache is refilled by later writes only as they need.
    m_database->pool().releaseWriterMemory();
    return sealed;
}

namespace {

// Pinning keeps the stored sortOrder, while unpinning sets it back to 0, so an old position does
// not return when the item is pinned again. The flag is bound twice, once for the column and once
// for the CASE. This body sets updatedAt but does not move the content stamp.
auto pinnedBody(bool pinned, double now, QString id)
{
    return [pinned, now, id = std::move(id)](DatabaseConnection& db) -> StorageResult<void> {
        return db.execute(QStringLiteral("UPDATE clip SET isPinned = ?, sortOrder = CASE WHEN ? THEN sortOrder ELSE 0 "
                                         "END,\n  updatedAt = ? WHERE id = ?"),
            StatementArguments {pinned, pinned, now, id});
    };
}

// Counts one more use and, with moveToTop, also brings the item's time forward. The max keeps that
// time from going backwards when writes arrive late: a row at 500 marked with 400 stays at 500,
// and with 600 it moves to 600.
auto markUsedBody(QString id, double at, bool moveToTop)
{
    return [id = std::move(id), at, moveToTop](DatabaseConnection& db) -> StorageResult<void> {
        auto ran = moveToTop
            ? db.execute(
                QStringLiteral(
                    "UPDATE clip SET lastCopiedAt = max(lastCopiedAt, ?), copyCount = copyCount + 1 WHERE id = ?"),
                StatementArguments {at, id})
            : db.execute(
                QStringLiteral("UPDATE clip SET copyCount = copyCount + 1 WHERE id = ?"), StatementArguments {id});
        if (!ran) {
            return ran;
        }
        if (db.changes() > 0) {
            return HistoryMeta(db).bumpContentMutationStamp(nowSeconds());
        }
        return {};
    };
}

// Gives each id its place in the list as sortOrder, starting at 0, and moves the pin order stamp
// once if at least one row changed.
auto pinnedOrderBody(QStringList ids)
{
    return [ids = std::move(ids)](DatabaseConnection& db) -> StorageResult<void> {
        bool changed = false;
        for (qsizetype position = 0; position < ids.size(); ++position) {
            const double order = static_cast<double>(position);
            // The last condition skips rows that are in place already. If A, B and C are stored as
            // 0, 2 and 1 and the list is A, B, C, then just B and C are written; a repeat of the
            // same order writes nothing and leaves the stamp alone.
            if (auto ran = db.execute(QStringLiteral("UPDATE clip SET sortOrder = ? WHERE id = ? AND sortOrder <> ?"),
                    StatementArguments {order, ids.at(position), order});
                !ran) {
                return ran;
            }
            // The count covers the latest statement only, so it has to be looked at in each round
            // and remembered.
            if (!changed && db.changes() > 0) {
                changed = true;
            }
        }
        if (changed) {
            return HistoryMeta(db).bumpPinOrderStamp(nowSeconds());
        }
        return {};
    };
}

// Expects a note that is already sealed. Like pinnedBody it records the change in updatedAt and
// leaves the content stamp as it is.
auto noteBody(DatabaseValue note, double now, QString id)
{
    return [note = std::move(note), now, id = std::move(id)](DatabaseConnection& db) -> StorageResult<void> {
        return db.execute(
            QStringLiteral("UPDATE clip SET note = ?, updatedAt = ? WHERE id = ?"), StatementArguments {note, now, id});
    };
}

} // namespace

StorageFuture<void> SQLiteHistoryStore::setPinned(bool pinned, const QUuid& id)
{
    // The time is taken now and not when the queued write runs, so updatedAt tells when the user
    // acted.
    return m_database->pool().write(pinnedBody(pinned, nowSeconds(), clipIDText(id)));
}

bool SQLiteHistoryStore::setPinnedSync(bool pinned, const QUuid& id)
{
    return finishSync("setPinnedSync", m_database->pool().writeSync(pinnedBody(pinned, nowSeconds(), clipIDText(id))));
}

StorageFuture<void> SQLiteHistoryStore::markUsed(const QUuid& id, Timestamp at, bool moveToTop)
{
    return m_database->pool().write(markUsedBody(clipIDText(id), at.unixSeconds(), moveToTop));
}

bool SQLiteHistoryStore::markUsedSync(const QUuid& id, Timestamp at, bool moveToTop)
{
    return finishSync(
        "markUsedSync", m_database->pool().writeSync(markUsedBody(clipIDText(id), at.unixSeconds(), moveToTop)));
}

StorageFuture<void> SQLiteHistoryStore::setPinnedOrder(const QList<QUuid>& ids)
{
    // An empty order has nothing to store, so a finished future is returned and the writer is not
    // used.
    if (ids.isEmpty()) {
        return QtFuture::makeReadyFuture(StorageResult<void>());
    }
    return m_database->pool().write(pinnedOrderBody(clipIDTexts(ids)));
}

bool SQLiteHistoryStore::setPinnedOrderSync(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return true;
    }
    return finishSync("setPinnedOrderSync", m_database->pool().writeSync(pinnedOrderBody(clipIDTexts(ids))));
}

// Numbers all pinned rows afresh by their first copy, newest first, with the id settling equal
// times. ROW_NUMBER starts at 1, so 1 is taken off: rows first copied at 10, 30 and 20 get 2, 0
// and 1. Each pinned row is written even if its number stays the same, so the content stamp moves
// whenever there is a pinned row.
StorageFuture<void> SQLiteHistoryStore::normalizePinnedOrder()
{
    return m_database->pool().write([](DatabaseConnection& db) -> StorageResult<void> {
        if (auto ran = db.execute(
                QStringLiteral("WITH ranked AS (\n"
                               "  SELECT id, (ROW_NUMBER() OVER (ORDER BY firstCopiedAt DESC, id DESC) - 1) AS rn\n"
                               "  FROM clip WHERE isPinned = 1\n"
                               ")\n"
                               "UPDATE clip SET sortOrder = (SELECT rn FROM ranked WHERE ranked.id = clip.id)\n"
                               "WHERE isPinned = 1"));
            !ran) {
            return ran;
        }
        if (db.changes() > 0) {
            return HistoryMeta(db).bumpContentMutationStamp(nowSeconds());
        }
        return {};
    });
}

StorageFuture<void> SQLiteHistoryStore::setNote(const std::optional<QString>& note, const QUuid& id)
{
    return m_database->pool().write(noteBody(m_sealer.sealedText(note), nowSeconds(), clipIDText(id)));
}

bool SQLiteHistoryStore::setNoteSync(const std::optional<QString>& note, const QUuid& id)
{
    return finishSync(
        "setNoteSync", m_database->pool().writeSync(noteBody(m_sealer.sealedText(note), nowSeconds(), clipIDText(id))));
}

// Changes the content and afterwards removes the blob file that the old content no longer needs.
StorageFuture<void> SQLiteHistoryStore::setContent(const ContentEdit& edit, const QUuid& id)
{
    auto self = shared_from_this();
    // Carries the name of the dropped file from the write to the function that runs after it. It
    // is shared because both outlive this call; it stays empty when no file is to go.
    auto dropped = std::make_shared<std::optional<QString>>();
    return m_database->pool().write(
        [self, edit, id, dropped](
            DatabaseConnection& db) { return ClipWrites(db, self->m_sealer).setContent(edit, id, dropped.get()); },
        [self, dropped](const StorageResult<void>&) {
            if (*dropped) {
                self->m_blobStore.removeFiles({**dropped});
            }
        });
}

bool SQLiteHistoryStore::setContentSync(const ContentEdit& edit, const QUuid& id)
{
    auto future = setContent(edit, id);
    // Blocks until the queued write is done. It must not be called from the thread that performs
    // the writes, which would then wait for itself.
    future.waitForFinished();
    return finishSync("setContentSync", future.result());
}

// --- Deleting ---

using namespace storeinternal;

// Deletes the rows and hands the blob names to the caller. No file is removed here, in contrast to
// deleteSync, so the caller has to deal with the names.
StorageFuture<QStringList> SQLiteHistoryStore::deleteByIDs(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return QtFuture::makeReadyFuture(StorageResult<QStringList>(QStringList {}));
    }
    // Every queued write holds the store, so its database stays open until the write has run.
    auto self = shared_from_this();
    // The identifiers are written out on the writer's thread: the limits' first pass at a launch can remove a hundred
    // thousand items at once.
    return m_database->pool().write(
        [self, ids](DatabaseConnection& db) { return ClipDeletions(db).deleteIDs(clipIDTexts(ids), true); });
}

bool SQLiteHistoryStore::deleteSync(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return true;
    }
    const QStringList texts = clipIDTexts(ids);
    // The function that removes the files gets its own copy of the blob store and so does not
    // depend on this object. It reads the names without checking for an error, so it relies on
    // being run for a successful write only.
    const BlobStore blobs = m_blobStore;
    return finishSync("deleteSync",
        m_database->pool().writeSync([&](DatabaseConnection& db) { return ClipDeletions(db).deleteIDs(texts, true); },
            [blobs](const StorageResult<QStringList>& names) { blobs.removeFiles(names.value()); }));
}

// Passes false where deleteSync passes true and gives the pool no second function, so the blob
// files stay on disk for whoever still needs them.
bool SQLiteHistoryStore::deleteKeepingBlobsSync(const QList<QUuid>& ids)
{
    if (ids.isEmpty()) {
        return true;
    }
    const QStringList texts = clipIDTexts(ids);
    return finishSync("deleteKeepingBlobsSync", m_database->pool().writeSync([&](DatabaseConnection& db) {
        return ClipDeletions(db).deleteIDs(texts, false);
    }));
}

// Empties the table and removes the files of the deleted rows. Rows go first and files last: if
// the write fails, the files must still be there for the rows that remain.
StorageFuture<void> SQLiteHistoryStore::deleteAll()
{
    auto self = shared_from_this();
    auto future = m_database->pool().write(
        [self](DatabaseConnection& db) -> StorageResult<QStringList> {
            StorageResult<QStringList> names = ClipDeletions(db).deleteWhere(
                QStringLiteral("SELECT blobPath, richBlobPath FROM clip"), QStringLiteral("DELETE FROM clip"), {});
            if (!names) {
                return names;
            }
            // The files kept for a lost history go with everything else.
            StorageResult<QSet<QString>> lost = takeLostHistoryBlobNames(db);
            if (!lost) {
                return lost.error();
            }
            QStringList all = std::move(names).value();
            for (const QString& name : lost.value()) {
                all.append(name);
            }
            return all;
        },
        [self](const StorageResult<QStringList>& names) { self->m_blobStore.removeFiles(names.value()); });
    // The names have served their purpose by now, so the caller's future is reduced to success or
    // error.
    return future.then(QtFuture::Launch::Sync, [](const StorageResult<QStringList>& result) -> StorageResult<void> {
        if (!result) {
            return result.error();
        }
        return {};
    });
}

bool SQLiteHistoryStore::deleteAllSync()
{
    auto future = deleteAll();
    future.waitForFinished();
    return finishSync("deleteAllSync", future.result());
}

StorageFuture<void> SQLiteHistoryStore::deleteNonKept(const QSet<QUuid>& keptIDs, const QList<QUuid>& alsoDelete)
{
    auto self = shared_from_this();
    // The same text goes into the SELECT that collects the names and the DELETE that follows, so
    // the files removed are those of the rows removed. It is built when the method is called, from
    // the ids kept at that moment.
    const QString predicate = nonKeptPredicate(keptIDs, alsoDelete);
    auto future = m_database->pool().write(
        [self, predicate](DatabaseConnection& db) {
            return ClipDeletions(db).deleteWhere(
                QStringLiteral("SELECT blobPath, richBlobPath FROM clip WHERE ") + predicate,
                QStringLiteral("DELETE FROM clip WHERE ") + predicate, {});
        },
        [self](const StorageResult<QStringList>& names) { self->m_blobStore.removeFiles(names.value()); });
    return future.then(QtFuture::Launch::Sync, [](const StorageResult<QStringList>& result) -> StorageResult<void> {
        if (!result) {
            return result.error();
        }
        return {};
    });
}

bool SQLiteHistoryStore::deleteNonKeptSync(const QSet<QUuid>& keptIDs, const QList<QUuid>& alsoDelete)
{
    auto future = deleteNonKept(keptIDs, alsoDelete);
    future.waitForFinished();
    return finishSync("deleteNonKeptSync", future.result());
}

// Deletes the rows of a time span and returns how many went. The end is not part of the span: from
// 100 to 200 removes a row at 100 and spares one at 200. A missing bound leaves that side open.
StorageFuture<qint64> SQLiteHistoryStore::deleteRange(
    std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    using Deleted = ClipDeletions::Deleted;
    auto self = shared_from_this();
    const RangePredicate predicate = rangeDeletionPredicate(from, to, includePinned);
    auto future = m_database->pool().write(
        [self, predicate](
            DatabaseConnection& db) { return ClipDeletions(db).deleteMatching(predicate.sql, predicate.arguments); },
        [self](const StorageResult<Deleted>& deleted) { self->m_blobStore.removeFiles(deleted.value().names); });
    return future.then(QtFuture::Launch::Sync, [](const StorageResult<Deleted>& result) -> StorageResult<qint64> {
        if (!result) {
            return result.error();
        }
        return result.value().count;
    });
}

bool SQLiteHistoryStore::deleteRangeSync(std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    auto future = deleteRange(from, to, includePinned);
    future.waitForFinished();
    return finishSync("deleteRangeSync", future.result());
}

StorageResult<qint64> SQLiteHistoryStore::countInRangeBlocking(
    std::optional<Timestamp> from, std::optional<Timestamp> to, bool includePinned)
{
    // Uses the same predicate as deleteRange, so the number matches what a deletion with these
    // arguments would remove as long as the history does not change in between.
    const RangePredicate predicate = rangeDeletionPredicate(from, to, includePinned);
    return m_database->pool().readSync(
        [&](DatabaseConnection& db) { return ClipQueries(db).countWhere(predicate.sql, predicate.arguments); });
}

StorageResult<QSet<QString>> SQLiteHistoryStore::referencedBlobNamesBlocking(const QStringList& names)
{
    return m_database->pool().readSync(
        [&](DatabaseConnection& db) { return ClipQueries(db).referencedBlobNames(names); });
}

StorageFuture<void> SQLiteHistoryStore::sweepOrphanBlobs()
{
    auto self = shared_from_this();
    return ConcurrentPool::shared().submit(Priority::Background, [self]() -> StorageResult<void> {
        auto names
            = self->m_database->pool().readSync([](DatabaseConnection& db) { return ClipQueries(db).allBlobNames(); });
        // Stopping here is essential: with an empty set in place of the unread names, each blob
        // file would look like an orphan and be removed.
        if (!names) {
            return names.error();
        }
        self->m_blobStore.removeOrphans(names.value());
        return {};
    });
}

// Applies the retention limits on the writer, then removes the files that no row names any more,
// and returns the number of rows removed.
StorageFuture<qint64> SQLiteHistoryStore::trimToLimits(const RetentionPolicy& policy)
{
    // Without a limit there is nothing to trim, so neither the writer nor the table is touched.
    if (!policy.maxCount && !policy.maxAge && !policy.maxBytes) {
        return QtFuture::makeReadyFuture(StorageResult<qint64>(qint64 {0}));
    }
    using Deleted = ClipDeletions::Deleted;
    // Fixed at the time of the call, so a wait in the write queue does not make items older for
    // the age limit.
    const double now = nowSeconds();
    auto self = shared_from_this();
    // The policy is copied into the task, so a change the caller makes to it later has no effect
    // on this trim.
    auto future = m_database->pool().write(
        [self, policy, now](DatabaseConnection& db) { return RetentionTrim(db).run(policy, now); },
        [self](const StorageResult<Deleted>& trimmed) { self->m_blobStore.removeFiles(trimmed.value().names); });
    return future.then(QtFuture::Launch::Sync, [](const StorageResult<Deleted>& result) -> StorageResult<qint64> {
        if (!result) {
            return result.error();
        }
        return result.value().count;
    });
}

} // namespace tovanel
