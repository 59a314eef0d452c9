#pragma once

#include "clipboard/ClipboardEntry.h"
#include "platform/Clock.h"
#include "platform/Result.h"
#include "storage/BlobStore.h"
#include "storage/HistoryStore.h"
#include "storage/HistoryStoreTypes.h"
#include "storage/StorageError.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tovanel {

// The one-time move of a JSON history ("history.json" of the JSON fallback store) into the database. Only a verified
// run (every item's content hash found afterwards, no image without its blob) is marked complete, in the meta entry
// below; anything less is tried again at the next start, rows already present being skipped by their content hash.

// Meta key whose value (seconds since 1970 as decimal text) marks the migration complete.
inline constexpr const char* kJSONMigrationMetaKey = "jsonMigrationCompletedAt";
inline constexpr int kJSONMigrationBatchSize = 500;
// The migrated JSON files stay this long after completion (seven days).
inline constexpr double kMigratedJSONRetentionSeconds = 604'800.0;

struct JSONMigrationOutcome {
    qint64 decodedCount = 0;
    qint64 insertedCount = 0;
    qint64 skippedCount = 0; // items migrated minus rows inserted: their content hash was already stored
    qint64 verifiedCount = 0;
    bool verified = false;
    qint64 missingBlobCount = 0;
    bool alreadyMigrated = false;
    std::optional<QString> backupPath;
    bool unreadable = false;
    bool noSource = false;

    bool operator==(const JSONMigrationOutcome&) const = default;
};

// The full row of an item, and whether it is an image whose blob could not be read or opened.
struct MigratedClipConversion {
    MigratedClip clip;
    bool blobMissing = false;
};

// The full database row of a history item under the same identifier: content hash (the image pipeline's for an
// image read from its blob, the edited-text hash for an edited item, else the text hash), preview and thumbnail.
// Never fails: an image whose blob cannot be read gets a placeholder hash unique to the item.
MigratedClipConversion migratedClipFromEntry(const ClipboardEntry& entry, const BlobStore& blobStore);

// SHA-256 hex of "tovanel.image." followed by the upper-case identifier.
QString placeholderImageContentHash(const QUuid& id);

// Migrates the JSON file at `sourcePath` (a copy of "history.json", sealed or plain) on the calling thread. Errors:
// those of the meta read, the import, the pinned renumbering, the hash read and the meta write; batches committed
// before an error stay.
StorageResult<JSONMigrationOutcome> migrateJSONHistoryBlocking(const QString& sourcePath, HistoryStore& store,
    const BlobStore& blobStore, const std::optional<QByteArray>& atRestKey, const Clock& clock = Clock::system());

// The same on the shared pool, for the storage bootstrap to await.
QFuture<StorageResult<JSONMigrationOutcome>> migrateJSONHistory(const QString& sourcePath,
    std::shared_ptr<HistoryStore> store, const BlobStore& blobStore, const std::optional<QByteArray>& atRestKey);

struct MoveAsideError {
    QString description;
};

// Moves a migrated source aside to "<name>.pre-sqlite-backup", or "<name>.pre-sqlite-<seconds>.backup" when that
// is taken. Result: the new path, or why the move failed.
Result<QString, MoveAsideError> moveAsidePreSQLite(const QString& path, const Clock& clock = Clock::system());

// The paths without later repeats of an earlier path, in order.
QStringList uniqueByPath(const QStringList& paths);

// "history.json", "history.migration-source.json" and every entry of the data directory whose name contains
// "pre-sqlite", without repeats.
QStringList migratedJSONFiles(const QString& dataDirectory);

// Removes the files of migratedJSONFiles that exist; a failure is logged and the others still go. Result: the names
// removed, in order.
QStringList cleanUpMigratedJSON(const QString& dataDirectory);

} // namespace tovanel
