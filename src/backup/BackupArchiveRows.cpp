/*
 * Turns archive records into the titles, host labels, sizes and row measures that lists of backups
 * show. The functions keep no state; a missing date, host or size becomes a fallback text, nothing
 * or zero rather than an error.
 */
#include "backup/BackupArchiveRows.h"

#include "backup/AutoBackupSectionRules.h"
#include "clipboard/ItemTextSupport.h"

#include <QCoreApplication>

#include <algorithm>

namespace tovanel::BackupArchiveRows {

QString title(const BackupSnapshotFile& archive)
{
    return archive.date ? AutoBackupSectionRules::archiveDateText(*archive.date) : archive.name;
}

std::optional<QString> foreignHost(const BackupSnapshotFile& archive, const QString& hostTag)
{
    if (!archive.host || *archive.host == hostTag)
        return std::nullopt;
    return archive.host;
}

std::optional<QString> sizeText(const BackupSnapshotFile& archive)
{
    if (!archive.bytes)
        return std::nullopt;
    return formatFileByteCount(*archive.bytes);
}

double listHeight(qsizetype count, double rowHeight, double visibleRows)
{
    // A fractional limit leaves part of a row showing when the list overflows: 20 rows of 30 with
    // 8.5 visible give 255, while 3 rows give 90.
    return std::min(static_cast<double>(count), visibleRows) * rowHeight;
}

bool scrolls(qsizetype count, double visibleRows)
{
    return static_cast<double>(count) > visibleRows;
}

QString manageSubtitle(const QList<BackupSnapshotFile>& archives)
{
    if (archives.isEmpty())
        return emptyText();
    qint64 bytes = 0;
    // An archive of unknown size still counts as a backup but adds 0 bytes.
    for (const BackupSnapshotFile& archive : archives)
        bytes += archive.bytes.value_or(0);
    const int count = static_cast<int>(archives.size());
    //: Manage backups sheet: subtitle; %n is the archive count, %1 the total size
    return QCoreApplication::translate("BackupArchiveRows", "%n backups · %1", nullptr, count)
        .arg(formatFileByteCount(bytes));
}

QString emptyText()
{
    //: Backup sheets: the destination holds no archives
    return QCoreApplication::translate("BackupArchiveRows", "No backups here yet.");
}

} // namespace tovanel::BackupArchiveRows
