#pragma once

#include "backup/BackupFolder.h"

#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// The texts and measures of the lists of archives (the restore picker and the manage sheet) and of the check-box
// lists of the what's-included sheet. Pure; main thread (texts read the locale).
namespace BackupArchiveRows {

inline constexpr double kArchiveRowHeight = 30;
inline constexpr double kArchiveVisibleRows = 8.5;
inline constexpr double kCheckRowHeight = 24;
inline constexpr double kCheckVisibleRows = 5.5;
inline constexpr double kFadeHeight = 14;

// The archive's date (abbreviated date, 24-hour time), or its file name without one.
QString title(const BackupSnapshotFile& archive);
// The host of an archive written on another computer; nothing for this computer's or none.
std::optional<QString> foreignHost(const BackupSnapshotFile& archive, const QString& hostTag);
// The size in the file style, or nothing when unknown.
std::optional<QString> sizeText(const BackupSnapshotFile& archive);
// min(count, visible rows) rows high; scrolling (and the bottom fade of the check lists) once more rows exist.
double listHeight(qsizetype count, double rowHeight, double visibleRows);
bool scrolls(qsizetype count, double visibleRows);
// "No backups here yet.", "1 backup · 12 KB", "3 backups · 1.2 MB".
QString manageSubtitle(const QList<BackupSnapshotFile>& archives);
QString emptyText();

} // namespace BackupArchiveRows

} // namespace tovanel
