#pragma once

#include "storage/StorageError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// Work on the database file itself, outside the store's pool: the header tests, the in-place encryption of a
// plaintext database, and the whole-store copies beside it (pre-migration copies, corrupt files set aside).

// The 16 bytes "SQLite format 3" and a zero byte.
const QByteArray& plainSQLiteHeader();

// Whether the file begins with the plain SQLite header. Anything that cannot be opened or read answers false.
bool isPlaintextSQLiteFile(const QString& path);
// Whether the file exists, is not empty and does not begin with the plain header.
bool isEncryptedSQLiteFile(const QString& path);

// The raw-key literal SQLCipher expects: "x'<64 lower-case hex digits>'" inside double quotes. Built only in memory
// while a statement is made; never logged.
QString sqlcipherKeyLiteral(const QByteArray& key);

// Replaces the plaintext database at the path by a copy encrypted with the 32-byte key: exported into
// "tovanel.encrypting-<seconds>.sqlite" beside it, verified (same clip count, integrity "ok") and swapped in. On
// failure the database file keeps its plaintext content and the temporary files are removed.
StorageResult<void> encryptPlaintextStore(const QString& databasePath, const QByteArray& fileKey);
// The body of encryptPlaintextStore for a given temporary path.
StorageResult<void> exportEncryptedCopyAndSwap(
    const QString& databasePath, const QByteArray& fileKey, const QString& temporaryPath);

// Removes the file and its "-wal" and "-shm" companions, ignoring every failure.
void removeDatabaseFiles(const QString& path);

// The pre-migration copies ("<N>.premigration-<integer>") to delete so that the `keep` newest remain, newest first
// after those kept; equal stamps keep their input order.
QStringList preMigrationCopiesToPrune(const QStringList& names, const QString& databaseFileName, int keep);
// The stamp of a pre-migration copy's name, or nothing when the name is no such copy.
std::optional<qint64> preMigrationCopyStamp(const QString& name, const QString& databaseFileName);

// Every pre-migration copy and corrupt-quarantined file of the database in a listing, as paths in the directory,
// sorted by name.
QStringList wholeStoreCopyPaths(const QStringList& names, const QString& directory, const QString& databaseFileName);

// Removes every whole-store copy beside the database, and what an interrupted encryption left; returns the names
// removed (the copies in ascending order, then the leftovers).
QStringList pruneRecoveryCopies(const QString& databasePath);

} // namespace tovanel
