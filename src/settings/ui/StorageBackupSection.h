#pragma once

#include "backup/ui/BackupExportSheet.h"
#include "backup/ui/BackupRestoreSheet.h"
#include "storage/HistoryStoreTypes.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tovanel {

class ArchiveOpenCoordinator;
class BackupQueuePresenter;
class ClipboardStore;
class StorageSheetArbiter;
class TovanelButton;

// What the backup rows reach. The queue and the arbiter are the application's; without them the section keeps its
// own (a tab shown on its own, in tests and the gallery). The dialogs may be replaced (tests); by default they are
// the file dialogs.
struct StorageBackupServices {
    ClipboardStore* store = nullptr;
    ArchiveOpenCoordinator* archiveOpens = nullptr;
    StorageSheetArbiter* sheetArbiter = nullptr;
    // The key this computer keeps for an archive's key kind; called on the pool.
    std::function<std::optional<ArchiveKey>(int keyKind)> storedArchiveKey;
    std::function<std::optional<QString>(QWidget* parent, const QString& proposedName)> chooseDestination;
    std::function<std::optional<QString>(QWidget* parent)> chooseArchive;
    // After a restore that succeeded (the tab measures its size on disk again).
    std::function<void()> onRestored;
};

// The Storage tab's "Backup" card: "Back up history" opens the export sheet, "Restore from a backup" picks an archive
// and opens the restore sheet for it, and archives opened from the desktop get their restore sheet here one after
// another. Without the database store (the JSON fallback) both buttons are off, a notice says why and opened
// archives are dropped; until the history is ready for a restore the buttons are off and archives wait.
class StorageBackupSection final : public QWidget {
    Q_OBJECT
public:
    explicit StorageBackupSection(StorageBackupServices services, QWidget* parent = nullptr);
    ~StorageBackupSection() override;

    TovanelButton* backUpButton() const { return m_backUp; }
    TovanelButton* restoreButton() const { return m_restore; }
    QLabel* fallbackNotice() const { return m_notice; }
    BackupQueuePresenter& presenter() const { return *m_presenter; }
    BackupExportSheet* exportSheet() const { return m_exportSheet; }
    BackupRestoreSheet* restoreSheet() const { return m_restoreSheet; }
    bool backupAvailable() const;

    // "Back up…" and "Restore…".
    void startExport();
    void chooseArchiveToRestore();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refresh();
    void presentExportSheet();
    void presentRestoreSheet(const QString& path);
    bool restoreReady() const;

    StorageBackupServices m_services;
    ArchiveOpenCoordinator* m_archiveOpens = nullptr;
    StorageSheetArbiter* m_arbiter = nullptr;
    BackupQueuePresenter* m_presenter = nullptr;
    TovanelButton* m_backUp = nullptr;
    TovanelButton* m_restore = nullptr;
    QWidget* m_noticeDivider = nullptr;
    QLabel* m_notice = nullptr;
    QPointer<BackupExportSheet> m_exportSheet;
    QPointer<BackupRestoreSheet> m_restoreSheet;
};

} // namespace tovanel
