#pragma once

#include "platform/Result.h"

#include <QString>

namespace tovanel {

// The errors of the history database and the backup engine. Every case but the last three carries a short English
// diagnostic for the log (for BlobMissing a localised detail, for DiskFull the folder whose disk is full); the
// interface that catches an error picks the sentence it shows by case, never from the text.
//
// Database carries a failure of the SQLite layer itself (its result code and message), which the store's asynchronous
// operations pass on unchanged; the opener tells corruption apart by its primary result code.
struct StorageError {
    enum class Code {
        NotImplemented,
        OpenFailed,
        MigrationFailed,
        BlobMissing,
        VerificationFailed,
        ImportFailed,
        DecryptionFailed,
        DefinitionsUnreadable,
        Database,
        DiskFull,
    };

    Code code = Code::OpenFailed;
    QString text;
    // SQLite extended result code of the underlying database failure: set for Database, and kept when such a failure
    // is reported as OpenFailed or MigrationFailed, so corruption can still be recognised by code.
    int resultCode = 0;

    static StorageError notImplemented(QString text) { return {Code::NotImplemented, std::move(text), 0}; }
    static StorageError openFailed(QString text) { return {Code::OpenFailed, std::move(text), 0}; }
    static StorageError migrationFailed(QString text) { return {Code::MigrationFailed, std::move(text), 0}; }
    static StorageError blobMissing(QString text) { return {Code::BlobMissing, std::move(text), 0}; }
    static StorageError verificationFailed(QString text) { return {Code::VerificationFailed, std::move(text), 0}; }
    static StorageError importFailed(QString text) { return {Code::ImportFailed, std::move(text), 0}; }
    static StorageError decryptionFailed() { return {Code::DecryptionFailed, {}, 0}; }
    static StorageError definitionsUnreadable() { return {Code::DefinitionsUnreadable, {}, 0}; }
    static StorageError database(int resultCode, QString message)
    {
        return {Code::Database, std::move(message), resultCode};
    }
    // A write into the folder found its disk full (the folder, absolute, is the text).
    static StorageError diskFull(QString folder) { return {Code::DiskFull, std::move(folder), 0}; }
    // Whether a failed system call's errno says the disk (or the user's quota on it) is full.
    static bool isDiskFullErrno(int error);

    // A write that found no room: DiskFull, or a database failure for lack of space (SQLITE_FULL).
    bool isDiskFull() const;
    // A database failure for lack of space as the disk of the folder being full; any other error as it is.
    StorageError whenDiskFull(const QString& folder) const;
    // A write that may work later: the disk was full, or the database or its folder refused writes (read-only, not
    // the user's to write, or the file could not be opened or written at all).
    bool refusesWritesForNow() const;

    // SQLite's primary result code (the low byte of the extended code); 0 when no database failure lies beneath.
    int primaryResultCode() const { return resultCode & 0xff; }

    // The same failure reported as another case: the description becomes the text, the result code stays.
    StorageError wrapped(Code newCode) const { return {newCode, description(), resultCode}; }

    // The text written after "<operation> failed: " in the log, e.g. "openFailed(\"…\")" or
    // "SQLite error 19: UNIQUE constraint failed: clip.contentHash".
    QString description() const;

    // Same case and equal text (and, for database errors, equal result code).
    bool operator==(const StorageError&) const = default;
};

// The outcome of a storage operation.
template<typename T> using StorageResult = Result<T, StorageError>;

} // namespace tovanel
