#pragma once

#include "backup/BackupFlow.h"
#include "backup/ui/BackupSheet.h"
#include "storage/HistoryStore.h"

#include <functional>
#include <optional>

class QLabel;
class QTimer;

namespace tovanel {

class BackupPrimaryButton;
class BackupSecureField;
class BackupStatusRow;
class SegmentedControl;
class TovanelButton;

// What the export sheet reaches: the history's export, and the save dialog (a path, or nothing when cancelled).
struct BackupExportServices {
    std::function<StorageFuture<void>(ExportFilter filter, QString destination, ArchiveKey key)> exportBackup;
    std::function<std::optional<QString>(QWidget* parent, const QString& proposedName)> chooseDestination;
};

// "Back Up History": writes the whole history to one archive on demand, encrypted with a passphrase typed twice or
// not at all, in full or without private clips. "Back up…" asks where to save, the history writes the archive while
// the sheet shows progress, then "Backup saved to <path>." and the sheet closes 1.2 s later; a failure stays shown and
// the user may try again. The passphrase lives in the fields only and goes to the history inside the key.
class BackupExportSheet final : public BackupSheet {
    Q_OBJECT
public:
    BackupExportSheet(BackupExportServices services, QWidget* parent);

    BackupEncryptionMode encryption() const { return m_encryption; }
    void setEncryption(BackupEncryptionMode encryption);
    BackupFlow::Scope scope() const { return m_scope; }
    void setScope(BackupFlow::Scope scope);
    const BackupPhase& phase() const { return m_phase; }

    BackupSecureField* passphraseField() const { return m_passphrase; }
    BackupSecureField* confirmField() const { return m_confirm; }
    BackupPrimaryButton* primaryButton() const { return m_primary; }
    TovanelButton* cancelButton() const { return m_cancel; }
    QLabel* mismatchHint() const { return m_mismatch; }
    QLabel* noneWarning() const { return m_noneWarning; }
    QLabel* scopeHint() const { return m_scopeHint; }
    QLabel* subtitle() const { return m_subtitle; }
    BackupStatusRow* statusRow() const { return m_status; }

    // "Back up…": the save dialog, then the export.
    void exportArchive();

private:
    void refresh();
    void setPhase(const BackupPhase& phase);

    BackupExportServices m_services;
    BackupEncryptionMode m_encryption = BackupEncryptionMode::Passphrase;
    BackupFlow::Scope m_scope = BackupFlow::Scope::backup;
    BackupPhase m_phase;
    QLabel* m_subtitle = nullptr;
    SegmentedControl* m_encryptionControl = nullptr;
    QLabel* m_noneWarning = nullptr;
    QWidget* m_passphraseBlock = nullptr;
    BackupSecureField* m_passphrase = nullptr;
    BackupSecureField* m_confirm = nullptr;
    QLabel* m_mismatch = nullptr;
    SegmentedControl* m_scopeControl = nullptr;
    QLabel* m_scopeHint = nullptr;
    BackupStatusRow* m_status = nullptr;
    TovanelButton* m_cancel = nullptr;
    BackupPrimaryButton* m_primary = nullptr;
    QTimer* m_closeAfterSuccess = nullptr;
};

} // namespace tovanel
