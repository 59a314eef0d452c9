#pragma once

#include "backup/BackupFolder.h"
#include "backup/ui/BackupSheet.h"
#include "platform/KeyedTask.h"

#include <functional>

class QLabel;

namespace tovanel {

class BackupArchiveListView;
class BackupStatusRow;
class BackupTextButton;

// What the manage sheet reaches: the folder listing (run on the pool), the deletion and the file manager.
struct BackupManageServices {
    std::function<QList<BackupSnapshotFile>(const QString& folder)> listArchives;
    std::function<bool(const BackupSnapshotFile& archive)> deleteArchive;
    std::function<void(const QString& folder)> revealFolder;
};

// "Manage Backups": the automatic archives of the destination with their count and total size; a row's "Delete" asks
// "Delete?" in the row itself before its confirming "Delete" removes the file; "Show in File Manager" reveals the
// folder. The folder is listed on the pool when the sheet opens and after each deletion (a newer listing drops an
// older one); until the first answer the list area is empty.
class BackupManageSheet final : public BackupSheet {
    Q_OBJECT
public:
    BackupManageSheet(
        const QString& folder, BackupManageServices services, std::function<void()> onChanged, QWidget* parent);

    BackupArchiveListView* list() const { return m_list; }
    QLabel* subtitle() const { return m_subtitle; }
    BackupStatusRow* failureRow() const { return m_failure; }
    bool isLoaded() const { return m_loaded; }

    void requestDelete(int row);
    void confirmDelete(int row);
    void cancelDelete();

Q_SIGNALS:
    void loaded();

private:
    void reload(bool notifyChange);

    QString m_folder;
    BackupManageServices m_services;
    std::function<void()> m_onChanged;
    KeyedTask m_listing;
    int m_generation = 0;
    bool m_loaded = false;
    QLabel* m_subtitle = nullptr;
    BackupArchiveListView* m_list = nullptr;
    BackupStatusRow* m_failure = nullptr;
};

} // namespace tovanel
