#pragma once

#include "backup/AutoBackupSectionRules.h"
#include "backup/AutoBackupSheetRouting.h"
#include "platform/KeyedTask.h"
#include "storage/HistoryStoreTypes.h"
#include "ui/PaintedView.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tovanel {

class BackupScheduler;
class BackupTextButton;
class ClipboardStore;
class CollectionStore;
class IntervalStepper;
class PaintedView;
class SettingRow;
class SettingsPicker;
class StorageSheetArbiter;
class TovanelToggle;

// What the automatic-backup section reaches. Without an arbiter it keeps its own (a tab shown on its own). The
// dialogs, the reveal and the spinner's clock may be replaced (tests); by default they are the directory dialog,
// the file manager, a monotonic clock and a single-shot timer.
struct StorageAutoBackupServices {
    ClipboardStore* store = nullptr;
    BackupScheduler* scheduler = nullptr;
    StorageSheetArbiter* sheetArbiter = nullptr;
    CollectionStore* collections = nullptr; // absent until loaded
    std::function<std::optional<ArchiveKey>(int keyKind)> storedArchiveKey; // called on the pool
    std::function<void()> onRestored;
    std::function<std::optional<QString>(QWidget* parent)> chooseFolder;
    std::function<void(const QString& folder)> revealFolder;
    std::function<qint64()> monotonicMilliseconds;
    std::function<void(int milliseconds, std::function<void()> then)> after;
};

// The Storage tab's "Automatic backup" card: the switch, and while it is on the destination, frequency, custom
// interval, keep, what's-included and restore rows and the status row with "Manage…" and "Back Up Now". It keeps no
// copy of the configuration: every row reads the scheduler's and writes through its setters. The archives at the
// destination are counted on the pool, keyed by what the count depends on, and a newer count drops an older one.
// Its sheets are window-modal dialogs over the settings window; while one is up the section holds one token of the
// storage sheet arbiter.
class StorageAutoBackupSection final : public QWidget {
    Q_OBJECT
public:
    explicit StorageAutoBackupSection(StorageAutoBackupServices services, QWidget* parent = nullptr);
    ~StorageAutoBackupSection() override;

    bool automaticBackupAvailable() const;
    // The switch's write.
    void setAutomaticBackup(bool on);
    // "Change…", "Edit…", "Restore…", "Manage…", "Back Up Now".
    void changeDestination();
    void editExclusions();
    void openRestorePicker();
    void openManageSheet();
    void backUpNow();
    // Counts the archives again even when nothing they depend on changed.
    void refreshTotals(bool force = false);

    TovanelToggle* toggle() const { return m_toggle; }
    QWidget* configurationRows() const { return m_rows; }
    SettingRow* destinationRow() const { return m_destinationRow; }
    QLabel* destinationSummaryLabel() const { return m_destinationSummary; }
    SettingsPicker* frequencyPicker() const { return m_frequency; }
    QWidget* customIntervalRow() const { return m_customRow; }
    QLineEdit* intervalField() const { return m_intervalField; }
    IntervalStepper* intervalStepper() const { return m_stepper; }
    QComboBox* intervalUnitPicker() const { return m_unit; }
    BackupIntervalUnit customUnit() const { return m_customUnit; }
    SettingsPicker* keepPicker() const { return m_keep; }
    SettingRow* keepRow() const { return m_keepRow; }
    SettingRow* scopeRow() const { return m_scopeRow; }
    QLabel* statusSummaryLabel() const { return m_statusSummary; }
    QLabel* statusLineLabel() const { return m_statusLine; }
    BackupTextButton* backUpNowButton() const { return m_backUpNow; }
    QWidget* busyIndicator() const { return m_spinner; }
    bool isBusy() const;
    const std::optional<BackupSnapshotTotals>& totals() const { return m_totals; }
    const AutoBackupSheetRouting& routing() const { return *m_routing; }
    QDialog* activeSheet() const { return m_sheet; }
    const std::optional<QString>& unrecordedFailure() const { return m_unrecordedFailure; }

Q_SIGNALS:
    // The archives were counted (tests and the gallery wait for it).
    void totalsChanged();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* buildStatusRow();
    void refresh();
    void refreshStatus();
    void refreshInterval();
    void writeInterval(qint64 value);
    void setCustomUnit(BackupIntervalUnit unit);
    void startRun(bool spins);
    void present(const AutoBackupSheet& sheet);
    void showSheet(QDialog* sheet, const QString& identity);
    void sheetClosed(const QString& identity);
    void closeSheet();
    const BackupConfig& config() const;

    StorageAutoBackupServices m_services;
    BackupScheduler& m_scheduler;
    StorageSheetArbiter* m_arbiter = nullptr;
    std::unique_ptr<AutoBackupSheetRouting> m_routing;
    QPointer<QDialog> m_sheet;
    KeyedTask m_totalsTask;
    std::optional<BackupSnapshotTotals> m_totals;
    std::optional<QString> m_unrecordedFailure;
    bool m_spinning = false;
    int m_pressGeneration = 0;
    BackupIntervalUnit m_customUnit = BackupIntervalUnit::Days;
    bool m_customRowShown = false;

    TovanelToggle* m_toggle = nullptr;
    QWidget* m_rows = nullptr;
    SettingRow* m_destinationRow = nullptr;
    QLabel* m_destinationSummary = nullptr;
    SettingsPicker* m_frequency = nullptr;
    QWidget* m_customRow = nullptr;
    QWidget* m_customDivider = nullptr;
    QLineEdit* m_intervalField = nullptr;
    IntervalStepper* m_stepper = nullptr;
    QComboBox* m_unit = nullptr;
    SettingRow* m_keepRow = nullptr;
    SettingsPicker* m_keep = nullptr;
    SettingRow* m_scopeRow = nullptr;
    QLabel* m_statusSummary = nullptr;
    QLabel* m_statusLine = nullptr;
    BackupTextButton* m_manage = nullptr;
    BackupTextButton* m_backUpNow = nullptr;
    PaintedView* m_spinner = nullptr;
    QTimer* m_spinTimer = nullptr;
    int m_spinAngle = 0;
    bool m_updating = false;
};

} // namespace tovanel
