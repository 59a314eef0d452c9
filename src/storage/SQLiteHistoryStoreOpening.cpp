/*
 * Opens the history database and, if it proves damaged, starts a new one in its place. The first
 * create works on copies of the arguments, because a second create may need them after the old
 * files have been renamed. For a file that already existed, shouldSetAsideAfterOpenFailure decides
 * between that step and returning the error. The flag in OpenResult is true when the second
 * attempt supplied the store.
 */
#include "storage/DatabaseFiles.h"
#include "storage/SQLiteHistoryStore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace tovanel {

StorageResult<SQLiteHistoryStore::OpenResult> SQLiteHistoryStore::open(const QString& databasePath,
    std::optional<BlobStore> blobStore, std::optional<QByteArray> atRestKey, std::optional<QByteArray> fileKey,
    bool refuseEncryptedWithoutKey)
{
    // Checked before create touches the path, so an encrypted file stays where it is and is not
    // taken for a damaged one.
    if (refuseEncryptedWithoutKey && !fileKey && isEncryptedSQLiteFile(databasePath)) {
        return StorageError::openFailed(QStringLiteral("store is encrypted and no file key is available"));
    }
    const bool fileExisted = QFileInfo::exists(databasePath);

    auto first = create(databasePath, blobStore, atRestKey, fileKey);
    if (first) {
        return OpenResult {std::move(first).value(), false};
    }
    const StorageError& error = first.error();
    // With no file beforehand there is no history to protect, so any error leads to the second
    // attempt.
    if (fileExisted && !shouldSetAsideAfterOpenFailure(error, databasePath, fileKey)) {
        return error;
    }

    // Never delete a damaged history: move it aside, all three files under one time stamp, and start afresh.
    const qint64 seconds = QDateTime::currentSecsSinceEpoch();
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

bool SQLiteHistoryStore::shouldSetAsideAfterOpenFailure(
    const StorageError& error, const QString& databasePath, const std::optional<QByteArray>& fileKey)
{
    if (fileKey) {
        return false; // a database that has a key is never set aside, whatever the error
    }
    const QFileInfo info(databasePath);
    // A file with content that is not plaintext SQLite is set aside whatever the error says; one
    // of zero bytes is judged by the error alone.
    if (info.exists() && info.size() >= 1 && !isPlaintextSQLiteFile(databasePath)) {
        return true;
    }
    return isCorruptDatabaseError(error);
}

bool SQLiteHistoryStore::isCorruptDatabaseError(const StorageError& error)
{
    constexpr int kCorrupt = 11; // SQLITE_CORRUPT
    constexpr int kNotADatabase = 26; // SQLITE_NOTADB
    if (error.code == StorageError::Code::Database) {
        // SQLite keeps the primary code in the low byte of an extended one: 267 is 256 + 11, so it
        // belongs to SQLITE_CORRUPT.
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
    // Errors of the Database kind have returned above; for the others without a matching code the
    // message is the last place to look.
    const QString text = error.description();
    for (const char* marker : {"SQLITE_CORRUPT", "SQLITE_NOTADB", "code: 11", "code: 26"}) {
        if (text.contains(QLatin1String(marker))) {
            return true;
        }
    }
    return false;
}

} // namespace tovanel
