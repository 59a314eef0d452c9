#include "platform/SyncBatch.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tovanel {

namespace {

int retryingSync(int fd)
{
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

SyncBatch::SyncBatch(qsizetype limit, Sync sync)
    : m_limit(std::max<qsizetype>(1, limit))
    , m_sync(sync ? std::move(sync) : Sync(&retryingSync))
{ }

SyncBatch::~SyncBatch()
{
    for (const Kept& kept : std::as_const(m_files))
        ::close(kept.fd);
}

void SyncBatch::addFile(int fd, qsizetype tag)
{
    if (fd < 0) {
        m_outcome.failedTags.insert(tag);
        return;
    }
    // Only starts the writeback: the batch's sync then finds less to wait for.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    m_files.append({fd, tag});
    if (m_files.size() >= m_limit)
        flush();
}

void SyncBatch::addFolder(const QByteArray& path)
{
    if (path.isEmpty() || m_folderSet.contains(path))
        return;
    m_folderSet.insert(path);
    m_folders.append(path);
}

void SyncBatch::flush()
{
    for (const Kept& kept : std::as_const(m_files)) {
        const bool synced = m_sync(kept.fd) == 0;
        const bool closed = ::close(kept.fd) == 0;
        if (!synced || !closed)
            m_outcome.failedTags.insert(kept.tag);
    }
    m_files.clear();
    // A folder's entries last once the folder itself is synced; the files' own syncs come first, so that no entry
    // names a file whose bytes are not on the disk yet.
    for (const QByteArray& folder : std::as_const(m_folders)) {
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool synced = fd >= 0 && m_sync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        m_outcome.foldersSynced = m_outcome.foldersSynced && synced;
    }
    m_folders.clear();
    m_folderSet.clear();
}

SyncBatch::Outcome SyncBatch::finish()
{
    flush();
    Outcome outcome = std::move(m_outcome);
    m_outcome = {};
    return outcome;
}

} // namespace tovanel
