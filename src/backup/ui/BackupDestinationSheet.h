#pragma once

#include "backup/BackupDestinationRules.h"
#include "backup/BackupFlow.h"
#include "backup/BackupFolder.h"
#include "backup/ui/BackupSheet.h"

#include <functional>
#include <optional>

class QLabel;
class QTimer;

namespace tovanel {

class BackupNoteRow;
class BackupPrimaryButton;
class BackupScheduler;
class BackupSecureField;
class BackupStatusRow;
class BackupTextButton;
class SegmentedControl;
class TovanelButton;

// What the destination sheet reaches: the scheduler, the folder dialog and the folder listing (run on the pool).
struct BackupDestinationServices {
    BackupScheduler* scheduler = nullptr;
    std::function<std::optional<QString>(QWidget* parent)> chooseFolder;
    std::function<QList<BackupSnapshotFile>(const QString& folder)> listArchives;
    // Asked on the pool once the sheet is up; by default the scheduler's key store.
    std::function<bool()> hasStoredPassphrase;
};

// "Back Up To": where automatic backups go (the managed folder, sealed with this computer's key, or a folder of the
// user's own, sealed with a passphrase or not) and a first backup there, which commits the choice only when it was
// written. The archives at the saved destination are counted and the keyring asked on the pool when the sheet opens.
// A save the scheduler defers until the collections and contexts have loaded is a notice, not a failure: the sheet
// offers "Done", and closing it keeps the change for the run that follows; Cancel before a save drops it.
class BackupDestinationSheet final : public BackupSheet {
    Q_OBJECT
public:
    BackupDestinationSheet(
        bool enableOnSetup, BackupDestinationServices services, std::function<void()> onConfigured, QWidget* parent);

    const BackupDestinationChoice& choice() const { return m_choice; }
    const BackupSavedDestination& saved() const { return m_saved; }
    const BackupPhase& phase() const { return m_phase; }
    bool isDeferred() const { return m_deferred; }
    std::optional<bool> storedPassphraseAnswer() const { return m_hasStoredPassphrase; }
    void setMode(BackupDestinationMode mode);
    void setEncryption(BackupEncryptionMode encryption);
    void setFolder(const std::optional<QString>& folder);

    SegmentedControl* destinationControl() const { return m_modeControl; }
    QLabel* subtitle() const { return m_subtitle; }
    QWidget* customSection() const { return m_custom; }
    QLabel* folderLabel() const { return m_folder; }
    BackupSecureField* passphraseField() const { return m_passphrase; }
    BackupSecureField* confirmField() const { return m_confirm; }
    QLabel* hint() const { return m_hint; }
    BackupNoteRow* migrationNote() const { return m_migration; }
    BackupNoteRow* deferredNote() const { return m_deferredNote; }
    BackupStatusRow* statusRow() const { return m_status; }
    BackupPrimaryButton* primaryButton() const { return m_primary; }
    TovanelButton* cancelButton() const { return m_cancel; }

    // "Choose Folder…" and "Save & Back Up".
    void chooseFolder();
    void save();
    void reject() override;

Q_SIGNALS:
    // The counted archives and the keyring's answer arrived (tests and the gallery wait for them).
    void loaded();

private:
    void readPassphrases();
    void refresh();
    void setPhase(const BackupPhase& phase);
    bool keepsStoredPassphrase() const;

    BackupDestinationServices m_services;
    BackupScheduler& m_scheduler;
    bool m_enableOnSetup = false;
    std::function<void()> m_onConfigured;
    BackupDestinationChoice m_choice;
    BackupSavedDestination m_saved;
    BackupPhase m_phase;
    std::optional<bool> m_hasStoredPassphrase;
    bool m_deferred = false;
    bool m_saveStarted = false;

    QLabel* m_subtitle = nullptr;
    SegmentedControl* m_modeControl = nullptr;
    QWidget* m_custom = nullptr;
    QLabel* m_folder = nullptr;
    SegmentedControl* m_encryptionControl = nullptr;
    QLabel* m_noneWarning = nullptr;
    QWidget* m_passphraseBlock = nullptr;
    BackupSecureField* m_passphrase = nullptr;
    BackupSecureField* m_confirm = nullptr;
    QLabel* m_hint = nullptr;
    BackupStatusRow* m_status = nullptr;
    BackupNoteRow* m_migration = nullptr;
    BackupNoteRow* m_deferredNote = nullptr;
    TovanelButton* m_cancel = nullptr;
    BackupPrimaryButton* m_primary = nullptr;
    QTimer* m_closeAfterSuccess = nullptr;
};

} // namespace tovanel
