#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "platform/SerialExecutor.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// The history on disk while the database is switched off: "history.json" (a JSON array of items, sealed as one value
// when an at-rest key is held) and the items' blob files in the blobs folder beside it. File work only; the history
// store decides what to save and which files to delete.
//
// Its fields never change after construction, so the blocking operations may be called from any thread (the store's
// quit flush calls them on the main thread); the asynchronous forms run one at a time on the instance's own serial
// executor. No operation logs or reports a failure.
class HistoryPersistence {
public:
    // `now` gives the seconds since 1970 used to name a set-aside file (the system clock when empty).
    HistoryPersistence(QString historyPath, QString blobsDirectory, std::optional<QByteArray> atRestKey,
        std::function<qint64()> unixSecondsNow = {});

    const QString& historyPath() const { return m_historyPath; }
    const QString& blobsDirectory() const { return m_blobsDirectory; }
    const std::optional<QByteArray>& atRestKey() const { return m_atRestKey; }

    // The saved items in file order; empty when there is no usable file. A sealed file that does not open, or a file
    // that exists but cannot be read, is moved aside as "history.json.locked-<seconds>"; one that does not decode as
    // "history.json.corrupt-<seconds>", so the next save never overwrites a history that could still be recovered.
    QList<ClipboardEntry> loadEntries() const;
    // Writes the whole list atomically, sealed when a key is held (plain when sealing fails).
    void save(const QList<ClipboardEntry>& entries) const;
    // Writes one blob file atomically, sealed when a key is held. Unsafe names are refused.
    void writeBlob(const QByteArray& data, const QString& name) const;
    // The named blob file, opened with the at-rest key (a file that was never sealed passes through unchanged).
    // Nothing for an unsafe name, a file that cannot be read, or sealed data that does not open with the key held.
    std::optional<QByteArray> readBlob(const QString& name) const;
    // Removes each named blob file; failures and unsafe names are skipped.
    void deleteBlobs(const QStringList& names) const;
    // Removes every entry of the blobs folder whose name is not referenced. The folder is shared with the database
    // store, whose files this store cannot tell apart: while a database (or a copy of one) lies in the data folder,
    // nothing is removed.
    void pruneUnreferencedBlobs(const QSet<QString>& referenced) const;
    // Whether the data folder holds a database file or a whole-store copy of one.
    bool databaseFilesPresent() const;

    // --- On the instance's executor ---
    QFuture<QList<ClipboardEntry>> loadEntriesAsync() const;
    QFuture<void> saveAsync(SharedEntryList entries) const;
    QFuture<void> writeBlobAsync(QByteArray data, QString name) const;
    QFuture<std::optional<QByteArray>> readBlobAsync(QString name) const;
    QFuture<void> deleteBlobsAsync(QStringList names) const;
    QFuture<void> pruneUnreferencedBlobsAsync(QSet<QString> referenced) const;
    // Waits for everything submitted so far (quit, tests).
    void drain() const;

private:
    void setAside(const QString& prefix) const;
    std::shared_ptr<HistoryPersistence> detachedCopy() const;
    std::optional<QString> blobPath(const QString& name) const;

    QString m_historyPath;
    QString m_blobsDirectory;
    std::optional<QByteArray> m_atRestKey;
    std::function<qint64()> m_unixSecondsNow;
    std::shared_ptr<SerialExecutor> m_executor;
};

} // namespace tovanel
