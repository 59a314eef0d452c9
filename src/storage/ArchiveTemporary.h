#pragma once

#include "storage/ArchiveTemporaryRecord.h"
#include "storage/StorageError.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// The hidden file an archive is sealed into in its destination's folder before it is renamed over the destination
// (only a rename within one file system publishes it whole). Its name is short and fixed, ".tovanel-<16 hex>.tmp",
// whatever the destination is called, so a destination name up to the file system's limit still works. The export
// holds an exclusive lock (flock) on it from its creation to its end; the lock goes with the process, so a temporary
// whose lock can be taken was left by an export that was killed, and is removed by the next sweep: of its folder, or
// of the record its export kept it in (ArchiveTemporaryRecord).
class ArchiveTemporary {
public:
    // Creates a new temporary in the folder, mode 0600 from creation, and takes its lock; the record, when given,
    // holds its path from before the file is made until it is published or removed. Moves only.
    static StorageResult<ArchiveTemporary> create(
        const QString& folder, std::optional<ArchiveTemporaryRecord> record = std::nullopt);
    ArchiveTemporary(ArchiveTemporary&& other) noexcept;
    ArchiveTemporary& operator=(ArchiveTemporary&&) = delete;
    // Removes the file unless it was published, and lets go of the lock.
    ~ArchiveTemporary();

    const QString& path() const { return m_path; }
    // Syncs the file, renames it over the destination and syncs the folder. On failure the file is removed and the
    // destination is as it was.
    StorageResult<void> publish(const QString& destination);

    // True for a name of the temporary pattern.
    static bool isTemporaryName(const QString& name);
    // Removes the regular files of the pattern in the folder that no running export holds; the names removed.
    static QStringList removeStale(const QString& folder);
    enum class Sweep {
        Removed, // a regular file that no export held: removed
        Kept, // held by a running export, not lockable, or not removable
        Gone, // no file there, or not a regular file (left alone)
    };
    // The same for the one file at the path, whatever its name.
    static Sweep removeIfStale(const QString& path);

private:
    ArchiveTemporary(QString path, int descriptor, std::optional<ArchiveTemporaryRecord> record)
        : m_path(std::move(path))
        , m_descriptor(descriptor)
        , m_record(std::move(record))
    { }

    QString m_path;
    int m_descriptor = -1;
    std::optional<ArchiveTemporaryRecord> m_record;
};

} // namespace tovanel
