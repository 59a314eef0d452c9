#pragma once

#include "storage/DatabasePool.h"
#include "storage/StorageError.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace tovanel {

// The connection pool of one history database file, configured and migrated. Also used for the backup engine's
// temporary snapshot files, so a snapshot is configured and migrated exactly like the live file.
class AppDatabase {
public:
    // Opens or creates the database at the path and migrates it. With a file key the whole file is encrypted by
    // SQLCipher under the raw key; without one it is a plain SQLite file with 8192-byte pages. An existing file with a
    // pending migration gets a pre-migration copy first. Fails with OpenFailed or MigrationFailed.
    static StorageResult<std::shared_ptr<AppDatabase>> open(
        const QString& path, const std::optional<QByteArray>& fileKey);
    // An existing database that cannot be opened for writing (its folder or disk refuses writes) opened to be read:
    // shared with the file's write-ahead log where that can be read, else taken as unchanging. Every write fails until
    // reopenForWriting. A file that still needs a migration, which could not be written, is refused (OpenFailed).
    static StorageResult<std::shared_ptr<AppDatabase>> openToRead(
        const QString& path, const std::optional<QByteArray>& fileKey);
    // Whether it was opened to read and has not been opened for writing since.
    bool readOnly() const { return m_pool->readOnly(); }
    // Opens it for writing in place (and migrates it, which a readable file needs not); nothing when it writes
    // already. Fails as the open for writing does.
    StorageResult<void> reopenForWriting();

    // A database that came from outside (an archive's snapshot) is opened in two steps: verifyUntrusted runs
    // "PRAGMA quick_check" on a connection of its own, in defensive mode with trusted_schema off and extension loading
    // off (VerificationFailed "snapshot failed its integrity check", or OpenFailed); only once it passed,
    // openVerifiedUntrusted opens it with every connection hardened the same way and migrates it like the live file
    // (no pre-migration copy), so snapshots of older schemas still read (OpenFailed or MigrationFailed).
    static StorageResult<void> verifyUntrusted(const QString& path);
    static StorageResult<std::shared_ptr<AppDatabase>> openVerifiedUntrusted(const QString& path);
    // A hardened read-only connection to such a file: it never writes, so it may read while the file is checked;
    // nothing it reads counts until the check has passed.
    static StorageResult<std::unique_ptr<DatabaseConnection>> openUntrustedReader(const QString& path);
    // The hardening of such a connection.
    static StorageResult<void> hardenConnection(DatabaseConnection& connection);

    DatabasePool& pool() const { return *m_pool; }
    const QString& path() const { return m_pool->path(); }

    // The statements every new connection runs first, in order: the key (or "PRAGMA page_size = 8192"),
    // "PRAGMA synchronous = NORMAL", "PRAGMA temp_store = MEMORY", "PRAGMA secure_delete = FAST".
    static StorageResult<void> prepareConnection(
        DatabaseConnection& connection, const std::optional<QByteArray>& fileKey);

    // "PRAGMA wal_checkpoint(TRUNCATE)" on the writer, outside any transaction.
    StorageResult<void> checkpointTruncate() const;

    // The safety copy before migrating an existing file: "<file>.premigration-<seconds>" (with its "-wal" and "-shm"
    // when present), unless a copy at least as new as the file's last change exists; older copies beyond the newest
    // are pruned. Never fails.
    static void makePremigrationCopy(const QString& path, const AppDatabase& database);

private:
    // The pool's configuration for the live history, keyed or not.
    static DatabaseConfiguration historyConfiguration(const std::optional<QByteArray>& fileKey);

    explicit AppDatabase(std::shared_ptr<DatabasePool> pool)
        : m_pool(std::move(pool))
    { }

    std::shared_ptr<DatabasePool> m_pool;
};

} // namespace tovanel
