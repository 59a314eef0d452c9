/*
 * Works on the archive files of a backup folder straight through the file system: it locates the
 * folder, lists, names, moves and deletes. resolveDestination yields the folder that the other
 * functions take as an argument, and when asked to create it also gathers loose archives there. No
 * listing is cached, so each call reads the disk again. Failures are not thrown: they come back as
 * false, an empty optional or a name left out of the result, and a single file's failure does not
 * stop a sweep or a rotation.
 */
#include "backup/BackupFolder.h"

#include "backup/BackupArchiveName.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace tovanel::BackupFolder {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("backup-scheduler"));
    return instance;
}

// For routine lines only; the errors below go to the logger directly and do not depend on the
// diagnostic setting.
void info(const QString& line)
{
    if (diagnosticLoggingEnabled())
        logger().info(line);
}

QString joined(const QString& folder, const QString& name)
{
    // QDir returns an absolute name unchanged, so the name has to be a bare entry name to stay
    // inside the folder.
    return QDir(folder).filePath(name);
}

// Every entry's name, hidden ones included; empty when the folder cannot be listed.
QStringList entryNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Removes a file; the reason on failure.
// Anything at the path, a dangling link included.
bool entryExists(const QString& path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// A value in the result means the deletion failed. On a symbolic link, unlink removes the link and
// not its target.
std::optional<QString> removeFile(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return std::nullopt;
    return errnoText(errno);
}

} // namespace

bool isRegularNonSymlinkFile(const QString& path)
{
    struct stat info { };
    // lstat looks at the link itself, where stat would report the file it points to. A path that
    // cannot be examined counts as not regular.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISREG(info.st_mode);
}

std::optional<qint64> fileSize(const QString& path)
{
    struct stat info { };
    // Follows links, unlike the check above; snapshotFile has already ruled links out when it asks
    // for the size.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return qint64(info.st_size);
}

std::optional<QString> resolveDestination(const BackupConfig& config, const QString& dataDirectory, bool create)
{
    if (config.destinationMode == BackupDestinationMode::AppManaged) {
        const QString folder = joined(dataDirectory, QString::fromLatin1(kManagedFolderName));
        // The archives are the history's copies: the folder is the user's alone, as the data folder is.
        if (create)
            paths::makePrivateFolder(folder, QStringLiteral("Backups folder"));
        return folder;
    }
    // An empty path is treated like a missing one; joined with the subfolder name it would point
    // into the working directory.
    if (!config.customPath || config.customPath->isEmpty())
        return std::nullopt;
    const QString folder = joined(*config.customPath, QString::fromLatin1(kCustomSubfolderName));
    if (create) {
        paths::makePrivateFolder(folder, QStringLiteral("Backups folder"));
        // Comes after the folder is made, because rename cannot move a file into a folder that
        // does not exist.
        sweepLooseArchives(*config.customPath, folder);
    }
    return folder;
}

QString destinationSummary(const BackupConfig& config)
{
    if (config.destinationMode == BackupDestinationMode::AppManaged)
        return QCoreApplication::translate("BackupFolder", "Tovanel-managed");
    if (!config.customPath || config.customPath->isEmpty())
        return QCoreApplication::translate("BackupFolder", "Not set");
    // Has to join the same subfolder as resolveDestination, or the settings would name another
    // place than the one written to.
    return paths::displayPath(joined(*config.customPath, QString::fromLatin1(kCustomSubfolderName)));
}

std::optional<BackupSnapshotFile> snapshotFile(const QString& folder, const QString& name)
{
    const QString path = joined(folder, name);
    // Only the file type decides here; the name is not tested, which is why date and host are
    // optional.
    if (!isRegularNonSymlinkFile(path))
        return std::nullopt;
    return BackupSnapshotFile {
        name, path, BackupArchiveName::date(name), fileSize(path), BackupArchiveName::hostTagOf(name)};
}

QList<BackupSnapshotFile> listArchives(const QString& folder)
{
    QList<BackupSnapshotFile> files;
    // The order is settled from the names alone, so dropping entries that are not regular files
    // leaves it intact.
    for (const QString& name : BackupArchiveName::sortedNewestFirst(entryNames(folder))) {
        if (auto file = snapshotFile(folder, name))
            files.append(*file);
    }
    return files;
}

bool deleteArchive(const BackupSnapshotFile& file)
{
    if (!BackupArchiveName::timestamp(file.name)) {
        logger().error(QStringLiteral("manage-backups: refused to delete a foreign file ") + file.name);
        return false;
    }
    // Looked at again now, since the entry may have been replaced after the list was made.
    if (!isRegularNonSymlinkFile(file.path)) {
        logger().error(QStringLiteral("manage-backups: refused to delete a non-regular file ") + file.name);
        return false;
    }
    if (const std::optional<QString> failure = removeFile(file.path)) {
        logger().error(QStringLiteral("manage-backups: delete failed for %1: %2").arg(file.name, *failure));
        return false;
    }
    info(QStringLiteral("manage-backups: deleted ") + file.name);
    return true;
}

QStringList sweepLooseArchives(const QString& source, const QString& target)
{
    QStringList moved;
    for (const QString& name : entryNames(source)) {
        if (!BackupArchiveName::timestamp(name))
            continue;
        const QString from = joined(source, name);
        if (!isRegularNonSymlinkFile(from))
            continue;
        const QString to = joined(target, name);
        struct stat existing { };
        // rename silently replaces an existing target, so a name already taken is skipped and the
        // loose file stays where it is.
        if (::lstat(QFile::encodeName(to).constData(), &existing) == 0)
            continue;
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
            logger().error(QStringLiteral("custom-folder sweep: move failed for %1: %2").arg(name, errnoText(errno)));
            continue;
        }
        moved.append(name);
        info(QStringLiteral("custom-folder sweep: moved ") + name);
    }
    return moved;
}

QString uniqueArchivePath(const QString& folder, Timestamp date, const QString& hostTag)
{
    QString path = joined(folder, BackupArchiveName::autoBackupFileName(date, hostTag));
    // If the names for 14:05:03 and 14:05:04 are taken, two shifts give 14:05:05. The bound limits
    // the drift to 100000 seconds, about 27.8 hours. Nothing is created here; the path is only
    // free at the time of the check.
    for (int shifts = 0; shifts < 100000 && entryExists(path); ++shifts) {
        date = date.addingSeconds(1);
        path = joined(folder, BackupArchiveName::autoBackupFileName(date, hostTag));
    }
    return path;
}

void rotateArchives(const QString& folder, qint64 keepLast, const QString& hostTag, const QString& protectedName)
{
    // Filtered before the count: a folder or link bearing an archive name would otherwise take one
    // of the keepLast places and push out a real archive.
    QStringList regular;
    for (const QString& name : entryNames(folder)) {
        if (isRegularNonSymlinkFile(joined(folder, name)))
            regular.append(name);
    }
    for (const QString& name : BackupArchiveName::namesToPrune(regular, keepLast, hostTag, protectedName)) {
        // Checked again at the moment of deletion: the folder may have changed since it was listed.
        const QString path = joined(folder, name);
        if (!isRegularNonSymlinkFile(path))
            continue;
        // A value is a failure reason: the file stays, and the next rotation lists it again.
        if (removeFile(path))
            continue;
        info(QStringLiteral("auto-backup rotation: deleted ") + name);
    }
}

} // namespace tovanel::BackupFolder
