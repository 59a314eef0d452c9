#pragma once

#include "backup/BackupFolder.h"
#include "backup/ui/BackupSheet.h"

#include <functional>

class QLabel;

namespace tovanel {

class BackupArchiveListView;
class BackupTextButton;

// "Restore From Backup": the automatic archives of the destination folder, newest first, read on the pool when the
// sheet opens; a click on a row hands that archive to the presenter, which replaces this sheet by the restore sheet.
// Until the listing answers the list area is empty; an empty or unreadable folder says "No backups here yet.".
class BackupSnapshotPickerSheet final : public BackupSheet {
    Q_OBJECT
public:
    using ListArchives = std::function<QList<BackupSnapshotFile>(const QString& folder)>;

    BackupSnapshotPickerSheet(
        const QString& folder, ListArchives listArchives, std::function<void(const QString&)> onPick, QWidget* parent);

    BackupArchiveListView* list() const { return m_list; }
    QLabel* emptyLabel() const { return m_empty; }
    bool isLoaded() const { return m_loaded; }

Q_SIGNALS:
    void loaded();

private:
    BackupArchiveListView* m_list = nullptr;
    QLabel* m_empty = nullptr;
    bool m_loaded = false;
};

} // namespace tovanel
