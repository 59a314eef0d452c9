#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>

#include <functional>

namespace tovanel {

// Makes many newly written files durable for the price of a few syncs. Each file is handed over still open, right
// after its last write: its writeback starts at once (sync_file_range, which does not wait) and the batch keeps it.
// When it holds `limit` files, and at `finish`, it syncs every file it keeps, then once each folder it was told of
// (the folders the files were made in), and closes them. The first sync of a batch makes the file system commit its
// journal; the ones after it find their files on the disk already and cost a system call each, where a sync after
// every file would wait for the disk every time (a save of 10,000 files took 8.5 to 27 s so, and 1.3 s without).
// Not shared between threads; a batch dropped without `finish` closes what it keeps unsynced.
class SyncBatch {
public:
    // How a descriptor is synced: fsync(2), or a stand-in in tests.
    using Sync = std::function<int(int fd)>;

    static constexpr qsizetype kDefaultLimit = 64;

    explicit SyncBatch(qsizetype limit = kDefaultLimit, Sync sync = {});
    ~SyncBatch();
    SyncBatch(const SyncBatch&) = delete;
    SyncBatch& operator=(const SyncBatch&) = delete;

    // Takes over the open descriptor of a file written for `tag` (the caller's number for what the file belongs to).
    void addFile(int fd, qsizetype tag);
    // A folder whose new entries must last: synced once, after the files of the batch it came in.
    void addFolder(const QByteArray& path);

    // Syncs and closes what is left; the tags of every file whose sync (or close) failed since the batch began, and
    // whether every folder synced.
    struct Outcome {
        QSet<qsizetype> failedTags;
        bool foldersSynced = true;
    };
    Outcome finish();

private:
    struct Kept {
        int fd;
        qsizetype tag;
    };
    void flush();

    qsizetype m_limit;
    Sync m_sync;
    QList<Kept> m_files;
    QList<QByteArray> m_folders;
    QSet<QByteArray> m_folderSet;
    Outcome m_outcome;
};

} // namespace tovanel
