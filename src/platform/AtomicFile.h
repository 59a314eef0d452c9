#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace tovanel {

struct AtomicWriteResult {
    bool ok = false;
    QString error; // why it failed, for the log
    int errorNumber = 0; // the failed call's errno (a simulated failure's is ENOSPC), 0 when none was told

    // It failed for want of room on the disk (or in the user's quota there).
    bool diskFull() const;
    // It failed because the folder or its disk refuses writes for now: full, read-only, or not the user's to write.
    bool refusedByFolder() const;
};

// Whether a write waits for the disk. A throw-away copy that no crash needs to find again (one removed at the next
// start anyway) skips the syncs: on a busy disk they take seconds, which the main thread must not wait.
enum class AtomicWriteSync { ToDisk, Skip };

// Writes the bytes to a temporary file beside the target, syncs it to disk (unless told to skip) and renames it over
// the target, so a reader (or a crash) sees either the whole old file or the whole new one. The folder is created
// when missing, with mode 0700. The new file gets the given permissions (owner read/write by default).
AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes,
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner,
    AtomicWriteSync sync = AtomicWriteSync::ToDisk);

// For tests: makes every following write fail at the given step, as a full disk would, until it is set back to None.
// Permission tricks do not work for a test running as root, so the failure is simulated here.
enum class AtomicWriteStep { None, CreateTemporary, Write, Sync, Rename };
void setAtomicWriteFailureForTesting(AtomicWriteStep step);

} // namespace tovanel
