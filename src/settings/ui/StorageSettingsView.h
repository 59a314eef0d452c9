#pragma once

#include "platform/KeyedTask.h"
#include "storage/HistoryStoreTypes.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;
class ArchiveOpenCoordinator;
class BackupScheduler;
class ClipboardStore;
class Clock;
class CollectionStore;
class SettingRow;
class SettingsPicker;
class StorageAutoBackupSection;
class StorageBackupSection;
class StorageDeleteSection;
class StorageSheetArbiter;
class TovanelButton;
class TovanelToggle;

// What the Storage tab reaches beyond the settings object.
struct StorageSettingsServices {
    ClipboardStore* store = nullptr;
    // Absent until the collections are loaded.
    CollectionStore* collections = nullptr;
    QString blobsDirectory;
    // The size of the history on disk; run on the pool, never on the GUI thread.
    std::function<qint64()> measureFootprint;
    const Clock* clock = nullptr;
    // The application's queue of archives opened from the desktop and its register of storage sheets.
    ArchiveOpenCoordinator* archiveOpens = nullptr;
    StorageSheetArbiter* sheetArbiter = nullptr;
    // The key this computer keeps for an archive's key kind; called on the pool.
    std::function<std::optional<ArchiveKey>(int keyKind)> storedArchiveKey;
    // The automatic backups; without them the tab has no "Automatic backup" card.
    BackupScheduler* backups = nullptr;
};

// The Storage tab: the "Limits" card (the item limit, the age limit and the keep-forever switch), the "Stored
// history" card with its summary line and "Clear all…", and the "Delete clips" card. The limits are only written:
// the controller applies them to the history the next time the popup shows, or within a minute. The size on disk is
// measured on the pool when the tab shows and after every deletion; the count comes from the history in memory.
class StorageSettingsView final : public QWidget {
    Q_OBJECT
public:
    StorageSettingsView(AppSettings& settings, StorageSettingsServices services, QWidget* parent = nullptr);
    ~StorageSettingsView() override;

    SettingsPicker* itemLimitPicker() const { return m_itemPicker; }
    SettingsPicker* retentionPicker() const { return m_retentionPicker; }
    TovanelToggle* keepForeverToggle() const { return m_keepForever; }
    SettingRow* summaryRow() const { return m_summaryRow; }
    QString summaryText() const;
    TovanelButton* clearAllButton() const { return m_clearAll; }
    StorageDeleteSection* deleteSection() const { return m_deleteSection; }
    StorageBackupSection* backupSection() const { return m_backupSection; }
    StorageAutoBackupSection* autoBackupSection() const { return m_autoBackupSection; }
    QMessageBox* clearConfirmation() const { return m_clearConfirmation; }
    std::optional<qint64> diskBytes() const { return m_diskBytes; }

    // "Clear all…": asks first.
    void requestClearAll();
    // Measures the size on disk again; the newest measurement wins.
    void refreshDiskBytes();

Q_SIGNALS:
    void diskBytesChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildLimits();
    QWidget* buildStoredHistory();
    void updateSummary();

    AppSettings& m_settings;
    StorageSettingsServices m_services;
    std::optional<qint64> m_diskBytes;
    KeyedTask m_footprint;
    SettingsPicker* m_itemPicker = nullptr;
    SettingsPicker* m_retentionPicker = nullptr;
    TovanelToggle* m_keepForever = nullptr;
    SettingRow* m_summaryRow = nullptr;
    TovanelButton* m_clearAll = nullptr;
    StorageDeleteSection* m_deleteSection = nullptr;
    StorageBackupSection* m_backupSection = nullptr;
    StorageAutoBackupSection* m_autoBackupSection = nullptr;
    QPointer<QMessageBox> m_clearConfirmation;
};

} // namespace tovanel
