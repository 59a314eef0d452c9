/*
 * Checks, opens and lists paths by their raw bytes through POSIX calls, so no name passes through
 * a QString. The functions share no state, and an empty path or a failed call gives false, null or
 * no value rather than an error code.
 */
#include "platform/BytePathFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel::BytePathFile {

bool exists(const QByteArray& path)
{
    struct stat info { };
    return !path.isEmpty() && ::stat(path.constData(), &info) == 0;
}

std::optional<Facts> facts(const QByteArray& path)
{
    struct stat info { };
    if (path.isEmpty() || ::stat(path.constData(), &info) != 0)
        return std::nullopt;
    Facts facts;
    facts.isFolder = S_ISDIR(info.st_mode);
    facts.isFile = S_ISREG(info.st_mode);
    facts.size = qint64(info.st_size);
    // Whole milliseconds, the rest cut off: 12 s and 345678901 ns give 12345.
    const qint64 milliseconds = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    facts.modified = QDateTime::fromMSecsSinceEpoch(milliseconds);
    return facts;
}

std::unique_ptr<QFile> openForReading(const QByteArray& path)
{
    if (path.isEmpty())
        return nullptr;
    // O_NONBLOCK: a named pipe or a device found at the path never holds the reader up at the open.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat info { };
    // Asks the open descriptor rather than the path, so the file checked is the one handed out
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    // On success the QFile owns the descriptor and closes it; on failure it is still ours to
    // close.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

std::optional<Listing> countEntries(const QByteArray& folder, int limit)
{
    DIR* listing = folder.isEmpty() ? nullptr : ::opendir(folder.constData());
    if (!listing)
        return std::nullopt;
    Listing result;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // Tested before counting, so capped means a further name was really seen: with a limit of
        // 3, three names give 3 uncapped, and a fourth sets capped.
        if (result.count >= limit) {
            result.capped = true;
            break;
        }
        result.count += 1;
    }
    ::closedir(listing);
    return result;
}

} // namespace tovanel::BytePathFile
