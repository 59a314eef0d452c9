#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

namespace tovanel {

// A lock a process holds for its whole life on a lock file or on a folder: an exclusive flock, which the kernel lets
// go when the process ends however it ends, so a lock that can be taken was left by a process that is gone, whatever
// the file says. The file is never followed through a symbolic link (one at its path is removed instead), is the
// user's alone, and holds the holder's process id, its name and the host, one a line, for what reads it as a
// QLockFile (older starts take the same flock). A folder is locked through a descriptor of its own: that needs no
// room on its disk and works on a read-only one.
//
// Who holds a lock that cannot be taken is read from the kernel's table of locks (/proc/locks), never from the file.
class ProcessLock {
public:
    enum class Outcome {
        held, // this process holds it now
        busy, // a live process holds it
        unavailable, // it cannot be had here: the file cannot be made or opened, the file system takes no locks
    };

    // The process that holds a busy lock.
    struct Holder {
        qint64 pid = 0;
        uid_t uid = 0;
        QString name; // the program's file name, or its command name when that cannot be read
        // This process itself, or the same program run by the same user.
        bool sameProgramOfThisUser = false;
    };

    enum class Kind { file, folder };
    ProcessLock(QString path, Kind kind);
    ~ProcessLock(); // lets go of the lock
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    const QString& path() const { return m_path; }
    Outcome tryHold();
    // After `busy`: the holder, when the kernel names one.
    std::optional<Holder> holder() const;
    // After `busy`, for a file held by a process that is not this program of this user: a new file takes the old one's
    // place (the holder keeps a lock on a file no longer there) and is held. Only one who holds a lock of its own
    // against the same replacement (the history's folder) may do this.
    Outcome replace();
    // Why the lock is unavailable, for the log.
    const QString& failure() const { return m_failure; }
    bool isHeld() const { return m_held; }

private:
    Outcome open();
    Outcome lock();
    void writeOwnerRecord();
    void close();

    QString m_path;
    Kind m_kind;
    int m_descriptor = -1;
    bool m_held = false;
    bool m_writable = false;
    QString m_failure;
};

} // namespace tovanel
