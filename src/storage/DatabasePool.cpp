/*
 * Runs the writes to one SQLite file on a single writer connection and lends out reader
 * connections up to a set number. Each reader in m_readers is idle, lent out, or lent out and
 * marked to close on return; m_readerCount covers these and the ones still being opened. The
 * reader lists and the count are guarded by m_readersMutex, while m_writer, once the pool is open,
 * is replaced only on the writer's executor.
 */
#include "storage/DatabasePool.h"

#include <sqlite3.h>

namespace tovanel {

DatabasePool::DatabasePool(QString path, DatabaseConfiguration configuration)
    : m_path(std::move(path))
    , m_configuration(std::move(configuration))
{ }

DatabasePool::~DatabasePool()
{
    // Finish the writes already submitted (they use the writer connection), then close everything.
    m_writerQueue.reset();
    std::lock_guard lock(m_readersMutex);
    m_idleReaders.clear();
    m_readers.clear();
    m_writer.reset();
}

StorageResult<std::shared_ptr<DatabasePool>> DatabasePool::open(
    const QString& path, DatabaseConfiguration configuration)
{
    std::shared_ptr<DatabasePool> pool(new DatabasePool(path, std::move(configuration)));
    pool->m_self = pool;
    pool->m_readOnly = pool->m_configuration.readOnly;
    auto writer = pool->openConnection(pool->m_readOnly ? pool->readerMode() : DatabaseConnection::Mode::ReadWrite);
    if (!writer) {
        return writer.error();
    }
    pool->m_writer = std::move(writer).value();
    if (!pool->m_readOnly) {
        // WAL lets readers keep reading their snapshot while the writer commits.
        auto mode = pool->m_writer->fetchValue(QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!mode) {
            return mode.error();
        }
    }
    pool->m_writerQueue = std::make_unique<SerialExecutor>(QStringLiteral("db.writer"));
    return pool;
}

DatabaseConnection::Mode DatabasePool::readerMode() const
{
    return m_readOnly && m_configuration.immutable ? DatabaseConnection::Mode::ReadOnlyImmutable
                                                   : DatabaseConnection::Mode::ReadOnly;
}

StorageResult<void> DatabasePool::reopenForWriting()
{
    return writeWithoutTransactionSync([this](DatabaseConnection&) -> StorageResult<void> {
        if (!m_readOnly) {
            return {};
        }
        // The new writer is opened and put in WAL mode before the old one is given up, so a
        // failure here leaves the pool reading as before.
        auto writer = openConnection(DatabaseConnection::Mode::ReadWrite);
        if (!writer) {
            return writer.error();
        }
        if (auto mode = writer.value()->fetchValue(QStringLiteral("PRAGMA journal_mode = WAL")); !mode) {
            return mode.error();
        }
        // On the writer's own thread: no write holds the old writer now.
        m_writer = std::move(writer).value();
        // Cleared before the readers are retired: a reader being opened meanwhile is either in
        // m_readers when retireReaders takes the lock, or compares its mode after that and sees
        // the change.
        m_readOnly = false;
        retireReaders();
        return {};
    });
}

void DatabasePool::retireReaders()
{
    std::lock_guard lock(m_readersMutex);
    for (DatabaseConnection* idle : m_idleReaders) {
        std::erase_if(
            m_readers, [idle](const std::unique_ptr<DatabaseConnection>& reader) { return reader.get() == idle; });
        // Only idle readers give up their slot here; those in use stay counted until releaseReader
        // closes them, so the open readers stay within the maximum.
        --m_readerCount;
    }
    m_idleReaders.clear();
    for (const std::unique_ptr<DatabaseConnection>& reader : m_readers) {
        m_retiredReaders.push_back(reader.get());
    }
    m_readerReturned.notify_all();
}

StorageResult<std::unique_ptr<DatabaseConnection>> DatabasePool::openConnection(DatabaseConnection::Mode mode)
{
    auto opened = DatabaseConnection::open(m_path, mode);
    if (!opened) {
        return opened.error();
    }
    std::unique_ptr<DatabaseConnection> connection = std::move(opened).value();
    connection->setBusyTimeout(m_configuration.busyTimeoutSeconds);
    // Runs ahead of the other statements because a key has to be set before the file is first
    // read.
    if (m_configuration.prepareConnection) {
        if (auto prepared = m_configuration.prepareConnection(*connection); !prepared) {
            return prepared.error();
        }
    }
    if (m_configuration.foreignKeys) {
        if (auto on = connection->execute(QStringLiteral("PRAGMA foreign_keys = ON")); !on) {
            return on.error();
        }
    }
    // The first read of the file: an encrypted file without its key (or with another key) fails here.
    if (auto readable = connection->fetchValue(QStringLiteral("SELECT count(*) FROM sqlite_master")); !readable) {
        return readable.error();
    }
    return connection;
}

StorageResult<DatabaseConnection*> DatabasePool::acquireReader()
{
    std::unique_lock lock(m_readersMutex);
    for (;;) {
        if (!m_idleReaders.empty()) {
            DatabaseConnection* reader = m_idleReaders.back();
            m_idleReaders.pop_back();
            return reader;
        }
        // With a maximum of 8 and 7 counted, one caller raises the count to 8 and opens a reader,
        // while the next finds no slot and waits instead of opening a ninth.
        if (m_readerCount < m_configuration.maximumReaderCount) {
            // Count the slot, then open without holding the lock.
            ++m_readerCount;
            lock.unlock();
            const DatabaseConnection::Mode mode = readerMode();
            auto opened = openConnection(mode);
            lock.lock();
            if (!opened) {
                --m_readerCount;
                m_readerReturned.notify_one();
                return opened.error();
            }
            m_readers.push_back(std::move(opened).value());
            // Opened as the file was still taken as unchanging, while the writer was opened for writing: it would not
            // see the writes made from now on, so it closes when it comes back, as the readers retired then do.
            if (mode != readerMode()) {
                m_retiredReaders.push_back(m_readers.back().get());
            }
            return m_readers.back().get();
        }
        // The loop tests both conditions again after each wake-up, since another caller may have
        // taken the reader or the slot first.
        m_readerReturned.wait(lock);
    }
}

void DatabasePool::releaseReader(DatabaseConnection* reader)
{
    {
        std::lock_guard lock(m_readersMutex);
        // std::erase takes out every entry of the pointer, which matters when both acquireReader
        // and retireReaders have listed the same reader.
        if (std::erase(m_retiredReaders, reader) > 0) {
            std::erase_if(
                m_readers, [reader](const std::unique_ptr<DatabaseConnection>& held) { return held.get() == reader; });
            --m_readerCount;
        } else {
            m_idleReaders.push_back(reader);
        }
    }
    // Either branch makes room for one waiter: an idle reader to take, or a free slot to open one
    // in.
    m_readerReturned.notify_one();
}

void DatabasePool::releaseIdleReaderMemory()
{
    // Holding the lock keeps these readers from being lent out while their memory is released.
    std::lock_guard lock(m_readersMutex);
    for (DatabaseConnection* reader : m_idleReaders) {
        sqlite3_db_release_memory(reader->handle());
    }
}

void DatabasePool::releaseWriterMemory()
{
    writeWithoutTransactionSync([](DatabaseConnection& writer) { return sqlite3_db_release_memory(writer.handle()); });
}

void DatabasePool::drainWrites()
{
    // On the writer's own thread the wait would be for the very task that is calling, so nothing
    // is done there.
    if (m_writerQueue && !m_writerQueue->isCurrent()) {
        m_writerQueue->drain();
    }
}

} // namespace tovanel
