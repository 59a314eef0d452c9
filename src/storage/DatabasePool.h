#pragma once

#include "platform/ConcurrentPool.h"
#include "platform/SerialExecutor.h"
#include "storage/DatabaseConnection.h"

#include <QFuture>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace tovanel {

// How every connection of a pool is set up before its first use.
struct DatabaseConfiguration {
    // The connection's own statements (key or page size, durability, temporary storage, secure deletion); run first.
    std::function<StorageResult<void>(DatabaseConnection&)> prepareConnection;
    bool foreignKeys = true;
    double busyTimeoutSeconds = 5.0;
    int maximumReaderCount = 8;
    // Opened to read only, where the file's folder or disk refuses writes: the writer is a read-only connection as
    // well, so every write fails as a write to a read-only database does, until reopenForWriting.
    bool readOnly = false;
    // With readOnly: the connections take the file as unchanging (see DatabaseConnection::Mode::ReadOnlyImmutable).
    bool immutable = false;
};

// A write-ahead-log database: one writer connection on its own serial executor, which applies writes one at a time in
// submission order, and a pool of reader connections, each read seeing one committed snapshot. Readers never wait for
// the writer.
//
// Bodies take the connection and return a StorageResult; a failed body rolls its transaction back.
class DatabasePool {
public:
    // Opens the writer (creating the file), configures it, switches the file to WAL and checks that the file can be
    // read (a wrong or missing key fails here). Readers are opened on demand.
    static StorageResult<std::shared_ptr<DatabasePool>> open(const QString& path, DatabaseConfiguration configuration);
    ~DatabasePool();
    DatabasePool(const DatabasePool&) = delete;
    DatabasePool& operator=(const DatabasePool&) = delete;

    const QString& path() const { return m_path; }

    // A write transaction (BEGIN IMMEDIATE) on the writer, asynchronously.
    template<typename F> auto write(F body) -> QFuture<std::invoke_result_t<F, DatabaseConnection&>>
    {
        return m_writerQueue->submit(
            [this, body = std::move(body)]() mutable { return m_writer->inTransaction(true, body); });
    }

    // The same, blocking the calling thread until the writer has run it (inline when called on the writer).
    template<typename F> auto writeSync(F body) -> std::invoke_result_t<F, DatabaseConnection&>
    {
        if (m_writerQueue->isCurrent()) {
            return m_writer->inTransaction(true, body);
        }
        auto future = write(std::move(body));
        future.waitForFinished();
        return future.result();
    }

    // A write whose follow-up runs on the writer right after a successful commit, before any later write starts (file
    // removals that must not race with the next write's references).
    template<typename F, typename G>
    auto write(F body, G afterCommit) -> QFuture<std::invoke_result_t<F, DatabaseConnection&>>
    {
        return m_writerQueue->submit([this, body = std::move(body), afterCommit = std::move(afterCommit)]() mutable {
            auto result = m_writer->inTransaction(true, body);
            if (result) {
                afterCommit(result);
            }
            return result;
        });
    }

    template<typename F, typename G>
    auto writeSync(F body, G afterCommit) -> std::invoke_result_t<F, DatabaseConnection&>
    {
        if (m_writerQueue->isCurrent()) {
            auto result = m_writer->inTransaction(true, body);
            if (result) {
                afterCommit(result);
            }
            return result;
        }
        auto future = write(std::move(body), std::move(afterCommit));
        future.waitForFinished();
        return future.result();
    }

    // Runs on the writer outside any transaction (checkpoints, pragmas), asynchronously.
    template<typename F> auto writeWithoutTransaction(F body) -> QFuture<std::invoke_result_t<F, DatabaseConnection&>>
    {
        return m_writerQueue->submit([this, body = std::move(body)]() mutable { return body(*m_writer); });
    }

    // The same, blocking.
    template<typename F> auto writeWithoutTransactionSync(F body) -> std::invoke_result_t<F, DatabaseConnection&>
    {
        if (m_writerQueue->isCurrent()) {
            return body(*m_writer);
        }
        auto future = m_writerQueue->submit([this, body = std::move(body)]() mutable { return body(*m_writer); });
        future.waitForFinished();
        return future.result();
    }

    // A read transaction on a reader connection, on the calling thread.
    template<typename F> auto readSync(F body) -> std::invoke_result_t<F, DatabaseConnection&>
    {
        using R = std::invoke_result_t<F, DatabaseConnection&>;
        auto lease = acquireReader();
        if (!lease) {
            return R(lease.error());
        }
        DatabaseConnection* reader = lease.value();
        R result = reader->inTransaction(false, body);
        releaseReader(reader);
        return result;
    }

    // The same, on the shared background pool.
    template<typename F>
    auto read(F body, Priority priority = Priority::UserInitiated)
        -> QFuture<std::invoke_result_t<F, DatabaseConnection&>>
    {
        return ConcurrentPool::shared().submit(
            priority, [self = shared(), body = std::move(body)]() mutable { return self->readSync(body); });
    }

    // Runs the body with one reader connection held for its whole run and no transaction opened for it: for work
    // that must come back to the same connection between other reads (comparing its data version before and after).
    template<typename F> auto withReaderSync(F body) -> std::invoke_result_t<F, DatabaseConnection&>
    {
        using R = std::invoke_result_t<F, DatabaseConnection&>;
        auto lease = acquireReader();
        if (!lease) {
            return R(lease.error());
        }
        DatabaseConnection* reader = lease.value();
        R result = body(*reader);
        releaseReader(reader);
        return result;
    }

    int maximumReaderCount() const { return m_configuration.maximumReaderCount; }

    // Whether the pool was opened to read only and has not been opened for writing since.
    bool readOnly() const { return m_readOnly.load(); }
    // Opens the writer read-write in the read-only writer's place, after the writes already submitted; the readers
    // open afresh from then on (an unchanging one would not see the writes). Nothing when it writes already.
    StorageResult<void> reopenForWriting();

    // Blocks until every write submitted so far has run.
    void drainWrites();

    // Frees the page caches of the reader connections that are idle now (a reader in use keeps its own). After a
    // read that went through the whole file on several readers at once, their caches hold much of the file; later
    // reads are small and fill them again only as far as they need.
    void releaseIdleReaderMemory();
    // The same for the writer's cache, after a pass over the whole table on it; waits for the writes before it.
    void releaseWriterMemory();

private:
    DatabasePool(QString path, DatabaseConfiguration configuration);
    StorageResult<std::unique_ptr<DatabaseConnection>> openConnection(DatabaseConnection::Mode mode);
    StorageResult<DatabaseConnection*> acquireReader();
    void releaseReader(DatabaseConnection* reader);
    std::shared_ptr<DatabasePool> shared() { return m_self.lock(); }
    DatabaseConnection::Mode readerMode() const;
    // Closes the idle readers and marks those in use to close when they come back.
    void retireReaders();

    QString m_path;
    DatabaseConfiguration m_configuration;
    std::unique_ptr<DatabaseConnection> m_writer;
    std::unique_ptr<SerialExecutor> m_writerQueue;
    std::weak_ptr<DatabasePool> m_self;

    std::mutex m_readersMutex;
    std::condition_variable m_readerReturned;
    std::vector<std::unique_ptr<DatabaseConnection>> m_readers; // every reader ever opened
    std::vector<DatabaseConnection*> m_idleReaders;
    std::vector<DatabaseConnection*> m_retiredReaders; // in use, closed when given back
    int m_readerCount = 0; // opened or being opened
    std::atomic<bool> m_readOnly {false};
};

} // namespace tovanel
