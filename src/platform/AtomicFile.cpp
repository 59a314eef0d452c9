/*
 * Replaces a file as a whole: create a temporary file, set its mode, write, sync, close, rename,
 * then sync the folder. The order matters, because the target may change only once the new content
 * is complete. A failure after the temporary file exists and up to the rename goes through one of
 * two cleanup lambdas, which remove that file and return the error number. One process-wide atomic
 * setting lets tests make a chosen step fail.
 */
#include "platform/AtomicFile.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel {

namespace {

std::atomic<AtomicWriteStep> g_failAt {AtomicWriteStep::None};

bool shouldFail(AtomicWriteStep step)
{
    // Relaxed order is enough: the setting stands alone and publishes no other data.
    return g_failAt.load(std::memory_order_relaxed) == step;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Builds the mode bit by bit; for example, ReadOwner, WriteOwner and ReadGroup together give 0640.
mode_t modeFromPermissions(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    // Owner bits: Qt distinguishes the owner from the current user; either one grants the owner bit.
    if (permissions & (QFileDevice::ReadOwner | QFileDevice::ReadUser)) {
        mode |= S_IRUSR;
    }
    if (permissions & (QFileDevice::WriteOwner | QFileDevice::WriteUser)) {
        mode |= S_IWUSR;
    }
    if (permissions & (QFileDevice::ExeOwner | QFileDevice::ExeUser)) {
        mode |= S_IXUSR;
    }
    if (permissions & QFileDevice::ReadGroup) {
        mode |= S_IRGRP;
    }
    if (permissions & QFileDevice::WriteGroup) {
        mode |= S_IWGRP;
    }
    if (permissions & QFileDevice::ExeGroup) {
        mode |= S_IXGRP;
    }
    if (permissions & QFileDevice::ReadOther) {
        mode |= S_IROTH;
    }
    if (permissions & QFileDevice::WriteOther) {
        mode |= S_IWOTH;
    }
    if (permissions & QFileDevice::ExeOther) {
        mode |= S_IXOTH;
    }
    return mode;
}

AtomicWriteResult failure(const QString& what, int error)
{
    return AtomicWriteResult {false, what, error};
}

// A simulated failure stands for a full disk.
constexpr int kSimulatedError = ENOSPC;

} // namespace

bool AtomicWriteResult::diskFull() const
{
    return errorNumber == ENOSPC || errorNumber == EDQUOT;
}

bool AtomicWriteResult::refusedByFolder() const
{
    // Wider than diskFull by a read-only file system and denied access; other errors, such as EIO,
    // are in neither group.
    return diskFull() || errorNumber == EROFS || errorNumber == EACCES || errorNumber == EPERM;
}

void setAtomicWriteFailureForTesting(AtomicWriteStep step)
{
    g_failAt.store(step, std::memory_order_relaxed);
}

AtomicWriteResult writeFileAtomically(
    const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions, AtomicWriteSync sync)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    // True for a path that ends in a slash, such as "a/b/"; it is turned down before any folder or
    // file is made.
    if (target.fileName().isEmpty()) {
        return failure(QStringLiteral("no file name in \"%1\"").arg(path), EINVAL);
    }
    // A folder made here holds the user's data as the file does: it is theirs alone.
    if (!QFileInfo(folder).isDir() && !paths::makePrivateFolder(folder, QStringLiteral("Folder"))) {
        return failure(QStringLiteral("could not create the folder \"%1\"").arg(folder), errno);
    }

    const QByteArray finalPath = QFile::encodeName(target.absoluteFilePath());
    // In the target's own folder, because rename cannot cross file systems. For "/x/a.json" the
    // template is "/x/.a.json.tmp-XXXXXX"; mkostemp writes the chosen name into this buffer, so
    // later steps use it as the real path.
    QByteArray temporaryPath = QFile::encodeName(
        folder + QLatin1Char('/') + QLatin1Char('.') + target.fileName() + QStringLiteral(".tmp-XXXXXX"));

    if (shouldFail(AtomicWriteStep::CreateTemporary)) {
        return failure(
            QStringLiteral("creating a temporary file in \"%1\": simulated failure").arg(folder), kSimulatedError);
    }
    const int fd = mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since building the message may overwrite errno.
        const int error = errno;
        return failure(QStringLiteral("creating a temporary file in \"%1\": %2").arg(folder, errnoText(error)), error);
    }
    const QString temporaryName = QFile::decodeName(temporaryPath);

    // From here on every failure removes the temporary file; the target is only ever touched by the rename.
    auto abandon = [&](const QString& what, int error) {
        ::close(fd);
        ::unlink(temporaryPath.constData());
        // An error of 0 marks a simulated failure: the text says so and the result carries ENOSPC.
        return failure(what
                + QStringLiteral(" \"%1\": %2")
                      .arg(temporaryName, error != 0 ? errnoText(error) : QStringLiteral("simulated failure")),
            error != 0 ? error : kSimulatedError);
    };
    // For failures once close has been called. Linux frees the descriptor even when close reports
    // an error, so a second close could hit one that another thread has just opened.
    auto abandonClosed = [&](const QString& what, int error) {
        ::unlink(temporaryPath.constData());
        return failure(what
                + QStringLiteral(" \"%1\": %2")
                      .arg(temporaryName, error != 0 ? errnoText(error) : QStringLiteral("simulated failure")),
            error != 0 ? error : kSimulatedError);
    };

    // Sets the exact mode, which the umask does not narrow, before any content is in the file.
    if (::fchmod(fd, modeFromPermissions(permissions)) != 0) {
        return abandon(QStringLiteral("setting the permissions of"), errno);
    }

    const char* data = bytes.constData();
    qsizetype remaining = bytes.size();
    while (remaining > 0) {
        if (shouldFail(AtomicWriteStep::Write)) {
            return abandon(QStringLiteral("writing"), 0);
        }
        // May take fewer bytes than asked: if 4 of 10 are written, the pointer moves on by 4 and
        // the loop runs again for the other 6.
        const ssize_t written = ::write(fd, data, static_cast<size_t>(remaining));
        if (written < 0) {
            // Interrupted before anything was written, so the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            return abandon(QStringLiteral("writing"), errno);
        }
        data += written;
        remaining -= written;
    }
    // Empty content never enters the loop, so its simulated write failure is raised here.
    if (shouldFail(AtomicWriteStep::Write) && bytes.isEmpty()) {
        return abandon(QStringLiteral("writing"), 0);
    }

    if (sync == AtomicWriteSync::ToDisk) {
        if (shouldFail(AtomicWriteStep::Sync)) {
            return abandon(QStringLiteral("syncing"), 0);
        }
        // Must come before the rename, or a crash could leave the target's name on content that
        // never reached the disk.
        if (::fsync(fd) != 0) {
            return abandon(QStringLiteral("syncing"), errno);
        }
    }
    // Some file systems report a failed write only at close, so the result is checked while the
    // old file is still in place.
    if (::close(fd) != 0) {
        return abandonClosed(QStringLiteral("closing"), errno);
    }

    if (shouldFail(AtomicWriteStep::Rename)) {
        return abandonClosed(QStringLiteral("renaming over \"%1\"").arg(path) + QStringLiteral(" from"), 0);
    }
    if (::rename(temporaryPath.constData(), finalPath.constData()) != 0) {
        return abandonClosed(QStringLiteral("renaming over \"%1\"").arg(path) + QStringLiteral(" from"), errno);
    }

    if (sync == AtomicWriteSync::Skip) {
        return AtomicWriteResult {true, QString(), 0};
    }
    // Make the rename itself durable. The new file is in place by now, so a failure here is not reported as one.
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened still gives success, as the rename is already done.
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return AtomicWriteResult {true, QString(), 0};
}

} // namespace tovanel
