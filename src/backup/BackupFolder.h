#pragma once

#include "backup/BackupConfig.h"
#include "platform/Timestamp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// One archive file found in a backup folder, for the views that list, restore and delete archives.
struct BackupSnapshotFile {
    QString name;
    QString path;
    std::optional<Timestamp> date;
    std::optional<qint64> bytes;
    std::optional<QString> host;

    bool operator==(const BackupSnapshotFile&) const = default;
};

// The files of a backup folder. Whatever is deleted or moved must, at that moment, carry an automatic-backup name and
// be a regular file that is not a symbolic link (checked with lstat): manual exports, links and every other file of
// the folder are never touched. Main thread.
namespace BackupFolder {

inline constexpr const char* kManagedFolderName = "Backups";
inline constexpr const char* kCustomSubfolderName = "Tovanel Backups";

// lstat says a regular file.
bool isRegularNonSymlinkFile(const QString& path);

// The folder of a configuration: "<data>/Backups", or "<customPath>/Tovanel Backups"; nothing for a custom folder
// without a path. With create the folder is made (failures show up later as a failed write) and loose archives in the
// chosen folder are swept into the subfolder.
std::optional<QString> resolveDestination(const BackupConfig& config, const QString& dataDirectory, bool create);
// The text that names the destination in the settings.
QString destinationSummary(const BackupConfig& config);

// The recognised archives of the folder, newest first; nothing for a folder that cannot be listed.
QList<BackupSnapshotFile> listArchives(const QString& folder);
std::optional<BackupSnapshotFile> snapshotFile(const QString& folder, const QString& name);
// Deletes one archive the manager sheet offers; refuses foreign names and anything but a regular file.
bool deleteArchive(const BackupSnapshotFile& file);
// Moves recognised archive files lying loose in source into target (never over an existing one); the moved names.
QStringList sweepLooseArchives(const QString& source, const QString& target);

// A path in the folder named for the date that does not exist yet: the date moves on by whole seconds while one does
// (at most 100000 times).
QString uniqueArchivePath(const QString& folder, Timestamp date, const QString& hostTag);
// Deletes this computer's regular archive files beyond keepLast, oldest first, never the protected name.
void rotateArchives(const QString& folder, qint64 keepLast, const QString& hostTag, const QString& protectedName);

// The size the file system reports; nothing when its attributes cannot be read.
std::optional<qint64> fileSize(const QString& path);

} // namespace BackupFolder

} // namespace tovanel
