/*
 * Opens history database files through a connection pool: for writing with migration, for reading
 * without it, or hardened for files that came from outside. Each way fills a configuration whose
 * callback prepares the connections, wraps the opened pool in a database object, and then runs or
 * checks the migrations outside a transaction. The object reaches the caller only when that last
 * step succeeded. Before an existing file with pending migrations is changed, its log is
 * checkpointed and the file is copied beside itself.
 */
#include "storage/AppDatabase.h"

#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "storage/DatabaseFiles.h"
#include "storage/SchemaMigrations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger logger(QStringLiteral("storage"));
    return logger;
}

} // namespace

// The reader limit uses whole-number division: 8 pool threads give 8 * 2 / 3 + 2 = 7 readers, 12
// give 10, and a larger default stays as it is.
DatabaseConfiguration AppDatabase::historyConfiguration(const std::optional<QByteArray>& fileKey)
{
    DatabaseConfiguration configuration;
    configuration.foreignKeys = true;
    configuration.busyTimeoutSeconds = 5.0;
    // A large history's start-up read is bound by SQLCipher opening its pages, each range on a reader connection of
    // its own (see ClipPageReader), while threads without a reader decode what was read: on a machine of many cores
    // about two pool threads in three read. Readers are opened only when wanted and give their caches back after it.
    configuration.maximumReaderCount
        = std::max(configuration.maximumReaderCount, ConcurrentPool::shared().threadCount() * 2 / 3 + 2);
    // The key is captured by value because the callback outlives this call: the pool opens readers
    // later, when they are wanted.
    configuration.prepareConnection
        = [fileKey](DatabaseConnection& connection) { return prepareConnection(connection, fileKey); };
    return configuration;
}

StorageResult<void> AppDatabase::prepareConnection(
    DatabaseConnection& connection, const std::optional<QByteArray>& fileKey)
{
    // Must stay the first statement. SQLCipher needs the key before anything reads the file's
    // pages, and a page size only takes effect on a plain file that has no pages yet.
    const QString first = fileKey ? QStringLiteral("PRAGMA key = ") + sqlcipherKeyLiteral(*fileKey)
                                  : QStringLiteral("PRAGMA page_size = 8192");
    for (const QString& sql : {first, QStringLiteral("PRAGMA synchronous = NORMAL"),
             QStringLiteral("PRAGMA temp_store = MEMORY"), QStringLiteral("PRAGMA secure_delete = FAST")}) {
        // The first failing statement ends the preparation, so a connection never counts as
        // prepared with only some of its settings.
        if (auto ran = connection.execute(sql); !ran) {
            return ran;
        }
    }
    return {};
}

StorageResult<std::shared_ptr<AppDatabase>> AppDatabase::open(
    const QString& path, const std::optional<QByteArray>& fileKey)
{
    // Asked before the pool opens, since opening creates a missing file and the answer would then
    // be true for a new one too.
    const bool fileExisted = QFileInfo::exists(path);

    auto pool = DatabasePool::open(path, historyConfiguration(fileKey));
    if (!pool) {
        return pool.error().wrapped(StorageError::Code::OpenFailed);
    }
    std::shared_ptr<AppDatabase> database(new AppDatabase(std::move(pool).value()));

    const DatabaseMigrator migrator = makeHistoryMigrator();
    if (fileExisted) {
        auto complete = database->pool().writeWithoutTransactionSync(
            [&migrator](DatabaseConnection& db) { return migrator.hasCompletedMigrations(db); });
        // A failed query is treated like a pending migration: better a needless copy than a
        // migration without one.
        if (!complete || !complete.value()) {
            makePremigrationCopy(path, *database);
        }
    }
    // Runs for new and existing files alike, and after the copy, which has to hold the file as it
    // was before any migration.
    auto migrated = database->pool().writeWithoutTransactionSync(
        [&migrator](DatabaseConnection& db) { return migrator.migrate(db); });
    if (!migrated) {
        return migrated.error().wrapped(StorageError::Code::MigrationFailed);
    }
    return database;
}

StorageResult<std::shared_ptr<AppDatabase>> AppDatabase::openToRead(
    const QString& path, const std::optional<QByteArray>& fileKey)
{
    // Turns away a missing path and a folder before any pool is opened, so both modes below deal
    // with an existing file.
    if (!QFileInfo(path).isFile()) {
        return StorageError::openFailed(QStringLiteral("no database to read at ") + path);
    }
    // Each failed attempt overwrites this, so when both modes fail the caller gets the error of
    // the immutable one, which is tried last.
    StorageError failure = StorageError::openFailed(QStringLiteral("not opened"));
    // Shared first, so what the write-ahead log holds is read; taken as unchanging where the log's shared memory
    // cannot be made (a read-only folder): the instance lock keeps every other writer away meanwhile.
    for (const bool immutable : {false, true}) {
        DatabaseConfiguration configuration = historyConfiguration(fileKey);
        configuration.readOnly = true;
        configuration.immutable = immutable;
        auto pool = DatabasePool::open(path, std::move(configuration));
        if (!pool) {
            failure = pool.error().wrapped(StorageError::Code::OpenFailed);
            continue;
        }
        std::shared_ptr<AppDatabase> database(new AppDatabase(std::move(pool).value()));
        const DatabaseMigrator migrator = makeHistoryMigrator();
        auto complete = database->pool().writeWithoutTransactionSync(
            [&migrator](DatabaseConnection& db) { return migrator.hasCompletedMigrations(db); });
        // A pool may open and its first query still fail, so an error here also moves on to the
        // next mode instead of ending the search.
        if (!complete) {
            failure = complete.error().wrapped(StorageError::Code::OpenFailed);
            continue;
        }
        // A pending migration ends the loop at once: the immutable mode could not write it either.
        if (!complete.value()) {
            return StorageError::openFailed(QStringLiteral("the history needs a migration, which cannot be written"));
        }
        return database;
    }
    return failure;
}

StorageResult<void> AppDatabase::reopenForWriting()
{
    if (!m_pool->readOnly()) {
        return {};
    }
    // The pool is switched in place and m_pool stays the same object, so references handed out by
    // pool() remain valid.
    if (auto reopened = m_pool->reopenForWriting(); !reopened) {
        return reopened.error().wrapped(StorageError::Code::OpenFailed);
    }
    const DatabaseMigrator migrator = makeHistoryMigrator();
    auto migrated
        = m_pool->writeWithoutTransactionSync([&migrator](DatabaseConnection& db) { return migrator.migrate(db); });
    if (!migrated) {
        return migrated.error().wrapped(StorageError::Code::MigrationFailed);
    }
    return {};
}

StorageResult<void> AppDatabase::hardenConnection(DatabaseConnection& connection)
{
    sqlite3* handle = connection.handle();
    // Defensive mode refuses SQL that could corrupt the file on purpose, an untrusted schema may
    // not call functions with side effects from its views and triggers, and extensions cannot be
    // loaded. The null last argument means the resulting setting is not reported back. Evaluation
    // stops at the first failure, so lastError() describes that call.
    if (sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK
        || sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK
        || sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr) != SQLITE_OK) {
        return connection.lastError();
    }
    return connection.execute(QStringLiteral("PRAGMA trusted_schema = OFF"));
}

StorageResult<void> AppDatabase::verifyUntrusted(const QString& path)
{
    auto checked = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadWrite);
    if (!checked) {
        return checked.error().wrapped(StorageError::Code::OpenFailed);
    }
    DatabaseConnection& db = *checked.value();
    // Hardened before the check, because quick_check is the first statement here that reads the
    // file's content.
    if (auto hardened = hardenConnection(db); !hardened) {
        return hardened.error().wrapped(StorageError::Code::OpenFailed);
    }
    auto verdict = db.fetchColumn(QStringLiteral("PRAGMA quick_check"));
    // SQLite answers a sound file with the single row "ok" and a damaged one with a row for each
    // problem. A failed query, no row, several rows or another text therefore all fail; the size
    // is tested before first() is called on the list.
    if (!verdict || verdict.value().size() != 1 || verdict.value().first().toText() != QStringLiteral("ok")) {
        return StorageError::verificationFailed(QStringLiteral("snapshot failed its integrity check"));
    }
    return {};
}

StorageResult<std::unique_ptr<DatabaseConnection>> AppDatabase::openUntrustedReader(const QString& path)
{
    auto opened = DatabaseConnection::open(path, DatabaseConnection::Mode::ReadOnly);
    if (!opened) {
        return opened.error().wrapped(StorageError::Code::OpenFailed);
    }
    if (auto hardened = hardenConnection(*opened.value()); !hardened) {
        return hardened.error().wrapped(StorageError::Code::OpenFailed);
    }
    return opened;
}

StorageResult<std::shared_ptr<AppDatabase>> AppDatabase::openVerifiedUntrusted(const QString& path)
{
    DatabaseConfiguration configuration;
    configuration.foreignKeys = true;
    configuration.busyTimeoutSeconds = 5.0;
    // One reader is enough here, unlike the live history, whose limit grows with the thread pool.
    configuration.maximumReaderCount = 1;
    // Hardening comes before the usual statements on each connection. No key is passed, so the
    // file is read as plain SQLite.
    configuration.prepareConnection = [](DatabaseConnection& connection) -> StorageResult<void> {
        if (auto hardened = hardenConnection(connection); !hardened) {
            return hardened;
        }
        return prepareConnection(connection, std::nullopt);
    };
    auto pool = DatabasePool::open(path, std::move(configuration));
    if (!pool) {
        return pool.error().wrapped(StorageError::Code::OpenFailed);
    }
    std::shared_ptr<AppDatabase> database(new AppDatabase(std::move(pool).value()));
    const DatabaseMigrator migrator = makeHistoryMigrator();
    auto migrated = database->pool().writeWithoutTransactionSync(
        [&migrator](DatabaseConnection& db) { return migrator.migrate(db); });
    if (!migrated) {
        return migrated.error().wrapped(StorageError::Code::MigrationFailed);
    }
    return database;
}

StorageResult<void> AppDatabase::checkpointTruncate() const
{
    return m_pool->writeWithoutTransactionSync([](DatabaseConnection& db) -> StorageResult<void> {
        auto result = db.fetchValue(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        if (!result) {
            return result.error();
        }
        return {};
    });
}

void AppDatabase::makePremigrationCopy(const QString& path, const AppDatabase& database)
{
    const QFileInfo info(path);
    const QString directory = info.absolutePath();
    const QString fileName = info.fileName();

    const QStringList names
        = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::optional<qint64> newestStamp;
    for (const QString& name : names) {
        if (const auto stamp = preMigrationCopyStamp(name, fileName)) {
            // On the first stamp found, value_or compares it with itself; after that the larger
            // one wins, so 1000, 3000, 2000 ends at 3000.
            newestStamp = std::max(newestStamp.value_or(*stamp), *stamp);
        }
    }
    // Taken before the checkpoint below, which may write to the file and move this time forward.
    // Without a valid time the comparison is skipped and a copy is made.
    const QDateTime modified = info.lastModified();
    if (newestStamp && modified.isValid()) {
        // Stamps are whole seconds, so the time is rounded down to match: a change at 5000.9 s
        // becomes 5000, for which a copy stamped 5000 is new enough and one stamped 4999 is not.
        const auto modifiedSeconds
            = static_cast<qint64>(std::floor(static_cast<double>(modified.toMSecsSinceEpoch()) / 1000.0));
        if (*newestStamp >= modifiedSeconds) {
            return; // a copy at least as new as the file's last change exists
        }
    }

    // The names were listed before the new copy exists, so it cannot be among those pruned.
    for (const QString& name : preMigrationCopiesToPrune(names, fileName, 1)) {
        removeDatabaseFiles(directory + QLatin1Char('/') + name);
    }

    // Brings the main file up to date before it is copied. A failure is only logged, since the log
    // copied along below still carries what was not moved.
    if (auto checkpointed = database.checkpointTruncate(); !checkpointed) {
        storageLog().error(
            QStringLiteral("premigration backup: wal_checkpoint failed — ") + checkpointed.error().description());
    }

    // The seconds in the name are the stamp that the search above reads on a later run.
    const QString copyPath = path + QStringLiteral(".premigration-%1").arg(QDateTime::currentSecsSinceEpoch());
    QFile::copy(path, copyPath);
    // SQLite looks for a log under the database's own name plus the suffix, so the copies must
    // take the copy's name to belong to it.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + suffix)) {
            QFile::copy(path + suffix, copyPath + suffix);
        }
    }
}

} // namespace tovanel
