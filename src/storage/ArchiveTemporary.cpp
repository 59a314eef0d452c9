#include "storage/ArchiveTemporary.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel {

namespace {

const QLatin1StringView kPrefix(".tovanel-");
const QLatin1StringView kSuffix(".tmp");

bool syncPath(const QString& path, bool directory)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (directory ? O_DIRECTORY : 0));
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

StorageError placementError(const QString& what, const QString& path)
{
    if (StorageError::isDiskFullErrno(errno)) {
        return StorageError::diskFull(QFileInfo(path).absolutePath());
    }
    return StorageError::importFailed(QStringLiteral("%1 %2: %3").arg(what, path, qt_error_string(errno)));
}

} // namespace

StorageResult<ArchiveTemporary> ArchiveTemporary::create(
    const QString& folder, std::optional<ArchiveTemporaryRecord> record)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = QString(kPrefix)
            + QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0') + kSuffix;
        const QString path = QFileInfo(QDir(folder).filePath(name)).absoluteFilePath();
        // Recorded first: a kill right after the file is made still leaves it named in the record.
        if (record) {
            record->add(path);
        }
        // The archive is the whole history: readable by its owner only, from its first byte.
        const int descriptor = ::open(QFile::encodeName(path).constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0) {
            const int error = errno;
            if (record) {
                record->forget(path); // not ours: a file of that name was there already, or none was made
            }
            if (error == EEXIST) {
                continue;
            }
            errno = error;
            return placementError(QStringLiteral("cannot create"), path);
        }
        // A sweep holds the lock of a file it looks at only for a moment.
        if (::flock(descriptor, LOCK_EX) != 0) {
            // A file system without locks: the export goes on; a sweep cannot tell the file from a leftover and
            // keeps it.
            log::Logger(QStringLiteral("storage"))
                .notice(QStringLiteral("archive temporary %1 cannot be locked: %2").arg(path, qt_error_string(errno)));
        }
        // A sweep may have taken the new file between its creation and its lock.
        if (!paths::descriptorNamesPath(descriptor, path)) {
            ::close(descriptor);
            if (record) {
                record->forget(path);
            }
            continue;
        }
        return ArchiveTemporary(path, descriptor, std::move(record));
    }
    return StorageError::importFailed(QStringLiteral("cannot create a temporary archive file in ") + folder);
}

ArchiveTemporary::ArchiveTemporary(ArchiveTemporary&& other) noexcept
    : m_path(std::move(other.m_path))
    , m_descriptor(other.m_descriptor)
    , m_record(std::move(other.m_record))
{
    other.m_path.clear();
    other.m_descriptor = -1;
    other.m_record.reset();
}

ArchiveTemporary::~ArchiveTemporary()
{
    if (!m_path.isEmpty()) {
        // Forgotten only once it is gone: should the removal fail, the next launch tries again.
        if (QFile::remove(m_path) && m_record) {
            m_record->forget(m_path);
        }
    }
    if (m_descriptor >= 0) {
        ::close(m_descriptor); // the lock goes with it
    }
}

StorageResult<void> ArchiveTemporary::publish(const QString& destination)
{
    const QFileInfo target(destination);
    if (!syncPath(m_path, false)) {
        return placementError(QStringLiteral("couldn't sync"), m_path);
    }
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        return placementError(QStringLiteral("couldn't move the archive to"), destination);
    }
    if (m_record) {
        m_record->forget(m_path);
    }
    m_path.clear(); // published: nothing to remove
    syncPath(target.absolutePath(), true); // the rename is done; a folder that cannot be synced keeps it all the same
    return {};
}

bool ArchiveTemporary::isTemporaryName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.tovanel-[0-9a-f]{16}\\.tmp$"));
    return pattern.match(name).hasMatch();
}

ArchiveTemporary::Sweep ArchiveTemporary::removeIfStale(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // A folder that is not there now (a drive not plugged in) may hold the file again later.
        const bool gone = errno == ELOOP || (errno == ENOENT && QFileInfo(QFileInfo(path).absolutePath()).isDir());
        return gone ? Sweep::Gone : Sweep::Kept;
    }
    Sweep outcome = Sweep::Kept;
    struct stat info { };
    if (::fstat(descriptor, &info) != 0) {
        outcome = Sweep::Kept;
    } else if (!S_ISREG(info.st_mode)) {
        outcome = Sweep::Gone;
    } else if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && paths::descriptorNamesPath(descriptor, path)
        && ::unlink(QFile::encodeName(path).constData()) == 0) {
        outcome = Sweep::Removed;
    } // else held by an export that is writing it, or not lockable at all: it cannot be told from one being written
    ::close(descriptor);
    return outcome;
}

QStringList ArchiveTemporary::removeStale(const QString& folder)
{
    QStringList removed;
    const QStringList names = QDir(folder).entryList(QStringList {QString(kPrefix) + QLatin1Char('*') + kSuffix},
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (isTemporaryName(name) && removeIfStale(QDir(folder).filePath(name)) == Sweep::Removed) {
            removed.append(name);
        }
    }
    if (!removed.isEmpty()) {
        log::Logger(QStringLiteral("storage"))
            .notice(QStringLiteral("removed what killed exports left in %1: %2")
                        .arg(folder, removed.join(QStringLiteral(", "))));
    }
    return removed;
}

} // namespace tovanel
