#pragma once

#include "platform/Timestamp.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tovanel {

// The names of automatic backup archives: "Tovanel Auto Backup <yyyy-MM-dd-HHmmss>-<host tag>.tovanelbak". Several
// computers may share one folder, so the scheduler finds its own archives by parsing names, and listing and rotation
// touch nothing whose name does not follow these rules (manual exports among them). Pure; any thread.
namespace BackupArchiveName {

inline constexpr const char* kPrefix = "Tovanel Auto Backup ";
inline constexpr const char* kLegacyPrefix = "Tovanel-Backup-";
inline constexpr const char* kExtension = ".tovanelbak";
inline constexpr const char* kLegacyExtension = ".tvnlbak";

// A computer name reduced to ASCII letters, digits and single dashes, at most 24 characters, "Mac" when nothing is
// left.
QString sanitizedHostTag(const QString& computerName);

// This computer's tag: worked out once per process from the computer name source (see setComputerNameSource).
QString hostTag();
// Where hostTag() takes the computer name from; the host's name when none is set. Takes effect only before the first
// hostTag() call.
void setComputerNameSource(std::function<QString()> source);

// The file name of a new archive made at the given time (local time, whole seconds).
QString autoBackupFileName(Timestamp date, const QString& hostTag);

// What lies between a recognised prefix and extension.
std::optional<QString> stem(const QString& fileName);
bool isTimestamp(const QString& text);
// The 17-character timestamp of a recognised name.
std::optional<QString> timestamp(const QString& fileName);
// The host tag of a recognised name; nothing for a name without one or an unrecognised one.
std::optional<QString> hostTagOf(const QString& fileName);
// The time a recognised name carries, read in local time.
std::optional<Timestamp> date(const QString& fileName);

// The recognised names, newest first (equal timestamps by whole name, greater first).
QStringList sortedNewestFirst(const QStringList& names);
// The names that belong to the computer with this tag: unrecognised names, recognised names without a tag and those
// with exactly this tag.
QStringList fromThisMac(const QStringList& names, const QString& hostTag);
// The names rotation deletes, oldest first: this computer's recognised archives beyond the newest keepLast, never the
// protected name; nothing when keepLast is 0 or less.
QStringList namesToPrune(const QStringList& names, qint64 keepLast, const QString& hostTag,
    const std::optional<QString>& protectedName = std::nullopt);

} // namespace BackupArchiveName

} // namespace tovanel
