#pragma once

#include "storage/StorageError.h"

#include <QString>

namespace tovanel {

// The private working directory of one export or import. It holds the decrypted, unsealed history, so it lives in the
// runtime folder (0700, never beside the data and never in the shared temporary folder), inside a folder of the data
// directory's own ("archive-<16 hex digits of its path's SHA-256>", like the single-instance socket), and is removed
// with everything in it when the operation ends. Start-up removes what a crash left behind in its own folder only.
class ArchiveWorkspace {
public:
    // Creates "<runtime>/archive-<hash>/<prefix><UUID>" with mode 0700. Moves only; removed when destroyed.
    static StorageResult<ArchiveWorkspace> create(const QString& dataDirectory, const QString& prefix);
    ArchiveWorkspace(ArchiveWorkspace&& other) noexcept;
    ArchiveWorkspace& operator=(ArchiveWorkspace&&) = delete;
    ~ArchiveWorkspace();

    const QString& path() const { return m_path; }
    QString file(const QString& name) const { return m_path + QLatin1Char('/') + name; }
    // Narrows a file the operation created to mode 0600.
    static void restrict(const QString& filePath);
    // Creates an empty file with mode 0600 (not over an existing one, nor through a link), for a working file that a
    // library then fills: it is private from its first byte, whatever the umask.
    static StorageResult<void> createPrivateFile(const QString& filePath);

    // The folder of the data directory's working directories.
    static QString rootFor(const QString& dataDirectory);
    // Removes every "tovanel-export-*" and "tovanel-import-*" left in the data directory's own folder.
    static void removeLeftovers(const QString& dataDirectory);

    // For tests: the root folder used instead of the runtime folder; empty restores the default.
    static void setRootForTesting(const QString& root);

private:
    explicit ArchiveWorkspace(QString path)
        : m_path(std::move(path))
    { }
    QString m_path;
};

} // namespace tovanel
