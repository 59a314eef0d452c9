#pragma once

#include "backup/BackupTarget.h"

#include <QFile>
#include <QPromise>

#include <memory>

namespace tovanel::testing {

// A history for the scheduler's runs: items and definitions the test sets, an exclusive gate like the store's, and a
// writer that puts a file of the chosen size at the path (or fails, or waits until the test releases it).
class FakeBackupTarget final : public BackupTarget {
public:
    QList<ClipboardEntry> items;
    QList<SmartCollection> collections;
    QList<AppContext> contexts;
    qint64 archiveBytes = 4096;
    std::optional<StorageError> writeError;
    bool holdWrites = false;

    struct WriteCall {
        ExportFilter filter;
        QString path;
        ArchiveKey key;
    };
    QList<WriteCall> writes;
    bool inOperation = false;

    SharedEntryList entries() const override { return items; }
    QList<SmartCollection> collectionsForExport() const override { return collections; }
    QList<AppContext> contextsForExport() const override { return contexts; }

    QFuture<RunResult> runExclusive(RunBody body) override
    {
        if (inOperation) {
            return QtFuture::makeReadyFuture(RunResult(
                StorageError::openFailed(QStringLiteral("another backup or restore is already in progress"))));
        }
        inOperation = true;
        return body().then([this](RunResult result) {
            inOperation = false;
            return result;
        });
    }

    StorageFuture<void> writeArchive(const ExportFilter& filter, const QList<SmartCollection>&,
        const QList<AppContext>&, const QString& path, const ArchiveKey& key) override
    {
        writes.append({filter, path, key});
        m_pending = std::make_shared<QPromise<StorageResult<void>>>();
        m_pending->start();
        m_pendingPath = path;
        auto future = m_pending->future();
        if (!holdWrites)
            releaseWrite();
        return future;
    }

    // Completes the write that is waiting.
    void releaseWrite()
    {
        if (!m_pending)
            return;
        if (writeError) {
            m_pending->addResult(StorageResult<void>::failure(*writeError));
        } else {
            QFile file(m_pendingPath);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(archiveBytes, 'a'));
            m_pending->addResult(StorageResult<void>::success());
        }
        m_pending->finish();
        m_pending.reset();
    }
    bool writeWaiting() const { return m_pending != nullptr; }

private:
    std::shared_ptr<QPromise<StorageResult<void>>> m_pending;
    QString m_pendingPath;
};

} // namespace tovanel::testing
