#pragma once

#include "storage/HistoryStore.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace tovanel {

class DatabaseConnection;

// Files that outlive a fault beside the database (a crash during an encryption, a lost database file, copies made
// while encryption at rest was off), and what a start or the clearing of the history does with them.

// The temporary file an in-place encryption exports into: "tovanel.encrypting-<seconds>[-<n>].sqlite".
inline constexpr const char* kEncryptingFilePrefix = "tovanel.encrypting-";

// Removes every "tovanel.encrypting-*" file in the folder (an interrupted export, with its journals). Result: the
// names removed, in ascending order. Call only while no encryption runs.
QStringList removeInterruptedEncryptionFiles(const QString& directory);

struct PlaintextCopiesResult {
    QStringList encrypted; // names of the copies now encrypted with the file key
    QStringList removed; // names of the copies that could not be encrypted and were removed
};

// With encryption at rest on, no readable copy of the history may stay beside the encrypted database: each
// pre-migration copy and each corrupt file set aside that is a plaintext SQLite file is encrypted in place with the
// file key (its set-aside journal taken along), or removed with its journals when that fails. Copies that are not
// plaintext (an encrypted history set aside by a start without its key) are left alone.
PlaintextCopiesResult encryptPlaintextStoreCopies(const QString& databasePath, const QByteArray& fileKey);

// A database file that is missing or empty while the blobs folder still holds files is a lost history, not a fresh
// one (the first start of a JSON history's migration aside: "history.json" explains the files then).
bool isLostDatabase(const QString& databasePath, const QString& blobsDirectory);

// The blob files found beside a lost database are remembered in the new database (meta "lostHistoryBlobNames", a
// JSON array) so that no later sweep of unreferenced blobs removes them: they may be all that is left of the lost
// history's images and rich data.
inline constexpr const char* kLostHistoryBlobsMetaKey = "lostHistoryBlobNames";
StorageResult<void> rememberLostHistoryBlobs(HistoryStore& store, const QSet<QString>& names);
QSet<QString> lostHistoryBlobNames(DatabaseConnection& db);
// The remembered names, forgotten in the same write: clearing the whole history takes those files along.
StorageResult<QSet<QString>> takeLostHistoryBlobNames(DatabaseConnection& db);

} // namespace tovanel
