#pragma once

#include "backup/BackupFlow.h"
#include "backup/BackupRestoreKeyPlan.h"
#include "backup/ui/BackupSheet.h"
#include "history/HistoryBackups.h"

#include <QMessageBox>
#include <QPointer>

#include <functional>
#include <optional>

class QLabel;

namespace tovanel {

class BackupPrimaryButton;
class BackupSecureField;
class BackupStatusRow;
class SegmentedControl;
class TovanelButton;

// What the restore sheet reaches: the history's restore, and the key this computer keeps for an archive's key kind
// (called on the pool: the key store blocks).
struct BackupRestoreServices {
    std::function<StorageFuture<HistoryBackups::RestoreResult>(QString archive, ImportMode mode, ArchiveKey key)>
        restoreBackup;
    std::function<std::optional<ArchiveKey>(int keyKind)> storedArchiveKey;
};

// "Restore from Backup": restores one archive into the history. The header is read and the key store asked on the
// pool; until they answer Restore stays disabled. Then the key comes without asking, from a passphrase field, or not
// at all ("Wrong passphrase, or the file is damaged."). Merge restores at once; Replace asks "Replace your entire
// history?" first. onRestored runs once after a restore that succeeded, before its summary shows; Done closes.
class BackupRestoreSheet final : public BackupSheet {
    Q_OBJECT
public:
    BackupRestoreSheet(
        QString archivePath, BackupRestoreServices services, std::function<void()> onRestored, QWidget* parent);

    const QString& archivePath() const { return m_archivePath; }
    const RestoreKeyPlan& keyPlan() const { return m_keyPlan; }
    ImportMode mode() const { return m_mode; }
    void setMode(ImportMode mode);
    const BackupPhase& phase() const { return m_phase; }

    BackupSecureField* passphraseField() const { return m_passphrase; }
    BackupPrimaryButton* primaryButton() const { return m_primary; }
    TovanelButton* cancelButton() const { return m_cancel; }
    QLabel* modeSubtitle() const { return m_modeSubtitle; }
    QLabel* fileLabel() const { return m_fileName; }
    BackupStatusRow* statusRow() const { return m_status; }
    QMessageBox* replaceConfirmation() const { return m_confirmation; }

    // Reads the header and asks the key store on the pool; the plan follows when both have answered.
    void planKey();
    // The key plan as the pool found it (tests and the gallery set it directly).
    void applyKeyPlan(const RestoreKeyPlan& plan);
    bool primaryDisabled() const;
    // Restore in Merge mode; in Replace mode, the confirmation first.
    void primaryAction();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startRestore();
    void setPhase(const BackupPhase& phase);
    void refresh();

    QString m_archivePath;
    BackupRestoreServices m_services;
    std::function<void()> m_onRestored;
    ImportMode m_mode = ImportMode::Merge;
    BackupPhase m_phase;
    RestoreKeyPlan m_keyPlan;
    bool m_planned = false;
    QLabel* m_fileName = nullptr;
    BackupSecureField* m_passphrase = nullptr;
    SegmentedControl* m_modeControl = nullptr;
    QLabel* m_modeSubtitle = nullptr;
    BackupStatusRow* m_status = nullptr;
    TovanelButton* m_cancel = nullptr;
    BackupPrimaryButton* m_primary = nullptr;
    QPointer<QMessageBox> m_confirmation;
};

} // namespace tovanel
