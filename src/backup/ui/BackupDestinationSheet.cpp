/*
 * Lets the user pick a destination for automatic backups and makes a first backup there. Edits
 * land in m_choice through the setters and the passphrase fields, and end in refresh(), which
 * derives texts, shown rows and button states from the choice, the saved destination, the phase
 * and the deferred flag. save() hands a copy of the choice to the scheduler and turns its answer
 * into a success that closes the sheet after a pause, a deferral that leaves a closing button, or
 * a failure that keeps the sheet open. Slow reads run on the pool and return to the GUI thread.
 */
#include "backup/ui/BackupDestinationSheet.h"

#include "backup/BackupScheduler.h"
#include "backup/ui/BackupNoteRow.h"
#include "backup/ui/BackupPrimaryButton.h"
#include "backup/ui/BackupRowTransition.h"
#include "backup/ui/BackupSecureField.h"
#include "backup/ui/BackupStatusRow.h"
#include "backup/ui/BackupTextButton.h"
#include "clipboard/FutureCallbacks.h"
#include "platform/ConcurrentPool.h"
#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/controls/DefaultButtonKey.h"
#include "ui/controls/SegmentedControl.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tovanel {

// The scheduler pointer in the services must not be null, as it is dereferenced here. Members are
// initialised in the order the header declares them, so m_services has to stay declared before
// m_scheduler; the reference is taken from the member because the parameter has been moved from by
// then.
BackupDestinationSheet::BackupDestinationSheet(
    bool enableOnSetup, BackupDestinationServices services, std::function<void()> onConfigured, QWidget* parent)
    : BackupSheet(parent)
    , m_services(std::move(services))
    , m_scheduler(*m_services.scheduler)
    , m_enableOnSetup(enableOnSetup)
    , m_onConfigured(std::move(onConfigured))
{
    setObjectName(QStringLiteral("settings.autoBackup.destinationSheet"));
    setSheetWidth(400);
    const BackupConfig& config = m_scheduler.config();
    // The choice starts equal to the configured destination, while m_saved keeps that destination
    // as it was when the sheet opened. The migration note compares the two, so later edits must go
    // to m_choice alone.
    m_choice.mode = config.destinationMode;
    m_choice.folder = config.customPath;
    m_choice.encryption = config.customEncryption;
    m_saved.mode = config.destinationMode;
    m_saved.path = config.customPath;
    m_saved.displayPath = m_scheduler.destinationSummary();

    //: Backup destination sheet: title
    const QString title = tr("Back Up To");
    setWindowTitle(title);
    auto* header = new QWidget(this);
    QVBoxLayout* headerColumn = tightColumn(header, 4);
    headerColumn->addWidget(makeTitle(title));
    m_subtitle = makeCaption(BackupDestinationRules::subtitle(m_choice.mode), Palette::textTertiary());
    headerColumn->addWidget(m_subtitle);
    column()->addWidget(header);

    // The control holds no mode of its own here: it reads m_choice through the first function and
    // writes through setMode() with the second. Option ids are the enum values cast to int, and
    // the same cast brings them back.
    m_modeControl = new SegmentedControl(
        {
            //: Settings → Storage automatic backup: destination option — the app's own managed folder
            {static_cast<int>(BackupDestinationMode::AppManaged), tr("Tovanel manages it")},
            //: Settings → Storage automatic backup: destination option — a user-picked folder
            {static_cast<int>(BackupDestinationMode::CustomFolder), tr("Custom folder")},
        },
        {[this] { return QVariant(static_cast<int>(m_choice.mode)); },
            [this](const QVariant& value) { setMode(static_cast<BackupDestinationMode>(value.toInt())); }},
        this);
    //: Spoken label for the backup destination segmented control
    m_modeControl->setAccessibilityLabel(tr("Backup destination"));
    m_modeControl->setPreferredWidth(280);
    column()->addWidget(m_modeControl);

    // The folder row, the encryption choice and the passphrase block all live inside m_custom, so
    // hiding that one widget for the managed destination hides them together while their own flags
    // and typed text stay as they were.
    m_custom = new QWidget(this);
    QVBoxLayout* customColumn = tightColumn(m_custom, 10);
    auto* folderRow = new QHBoxLayout;
    folderRow->setContentsMargins(0, 0, 0, 0);
    folderRow->setSpacing(8);
    m_folder = makeCaption(QString(), Palette::textTertiary());
    m_folder->setObjectName(QStringLiteral("settings.autoBackup.folderPath"));
    m_folder->setWordWrap(false);
    m_folder->setFont(uiFont(12));
    m_folder->setMinimumWidth(0);
    folderRow->addWidget(m_folder, 1);
    folderRow->addSpacing(8);
    //: Backup destination sheet: button that opens the folder chooser
    auto* choose = new BackupTextButton(
        tr("Choose Folder…"), BackupTextButton::scheme(Palette::textPrimary()), QFont::Medium, m_custom);
    choose->setObjectName(QStringLiteral("settings.autoBackup.chooseFolder"));
    connect(choose, &TovanelButton::clicked, this, &BackupDestinationSheet::chooseFolder);
    folderRow->addWidget(choose);
    customColumn->addLayout(folderRow);

    auto* encryption = new QWidget(m_custom);
    QVBoxLayout* encryptionColumn = tightColumn(encryption, 6);
    m_encryptionControl = new SegmentedControl(
        {
            //: Backup encryption choice: encrypt with a user passphrase
            {static_cast<int>(BackupEncryptionMode::Passphrase), tr("Passphrase")},
            //: Backup encryption choice: no encryption (plaintext archive)
            {static_cast<int>(BackupEncryptionMode::None), tr("None")},
        },
        {[this] { return QVariant(static_cast<int>(m_choice.encryption)); },
            [this](const QVariant& value) { setEncryption(static_cast<BackupEncryptionMode>(value.toInt())); }},
        encryption);
    //: Spoken label for the backup encryption segmented control
    m_encryptionControl->setAccessibilityLabel(tr("Encryption"));
    m_encryptionControl->setPreferredWidth(220);
    encryptionColumn->addWidget(m_encryptionControl);
    //: Backup sheets: warning shown when the unencrypted (None) option is selected
    m_noneWarning = makeCaption(tr("Anyone with the file can read your clips."), Palette::textTertiary());
    encryptionColumn->addWidget(m_noneWarning);
    customColumn->addWidget(encryption);

    m_passphraseBlock = new QWidget(m_custom);
    QVBoxLayout* passphraseColumn = tightColumn(m_passphraseBlock, 8);
    //: Backup sheets: secure-field prompt for the encryption passphrase
    m_passphrase = addSecureField(tr("Passphrase"), m_passphraseBlock);
    m_passphrase->setObjectName(QStringLiteral("settings.autoBackup.passphrase"));
    //: Backup sheets: secure-field prompt to re-enter the passphrase
    m_confirm = addSecureField(tr("Confirm passphrase"), m_passphraseBlock);
    m_confirm->setObjectName(QStringLiteral("settings.autoBackup.confirmPassphrase"));
    m_hint = makeCaption(QString(), Palette::textTertiary());
    m_hint->setObjectName(QStringLiteral("settings.autoBackup.passphraseHint"));
    passphraseColumn->addWidget(m_passphrase);
    passphraseColumn->addWidget(m_confirm);
    passphraseColumn->addWidget(m_hint);
    customColumn->addWidget(m_passphraseBlock);
    // Both fields lead to refresh(), which uses the status row, notes and buttons made further
    // down. Nothing may change the text of these fields until those widgets exist.
    connect(m_passphrase, &QLineEdit::textChanged, this, &BackupDestinationSheet::readPassphrases);
    connect(m_confirm, &QLineEdit::textChanged, this, &BackupDestinationSheet::readPassphrases);
    column()->addWidget(m_custom);

    m_status = new BackupStatusRow(this);
    column()->addWidget(m_status);
    m_deferredNote = new BackupNoteRow(this);
    m_deferredNote->setObjectName(QStringLiteral("settings.autoBackup.destination.deferred"));
    column()->addWidget(m_deferredNote);
    m_migration = new BackupNoteRow(this);
    m_migration->setObjectName(QStringLiteral("settings.autoBackup.destination.migrationNote"));
    column()->addWidget(m_migration);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    m_cancel = makeCancelButton();
    m_cancel->setObjectName(QStringLiteral("settings.autoBackup.destination.cancel"));
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    //: Backup destination sheet: primary button — save the destination and run a backup right away
    m_primary = new BackupPrimaryButton(tr("Save & Back Up"), this);
    // Return presses it from the passphrase fields and wherever else no control takes the key.
    DefaultButtonKey::set(this, m_primary);
    m_primary->setObjectName(QStringLiteral("settings.autoBackup.destination.save"));
    // The flag is read at the moment of the click, so this one connection serves both roles of the
    // button: saving at first, and just closing once a save has been deferred.
    connect(m_primary, &BackupPrimaryButton::clicked, this, [this] {
        if (m_deferred)
            accept();
        else
            save();
    });
    buttons->addWidget(m_primary);
    column()->addLayout(buttons);

    // The pause of 1200 ms leaves the success message on screen long enough to be read before the
    // sheet accepts itself. It is started by a successful save and fires once.
    m_closeAfterSuccess = new QTimer(this);
    m_closeAfterSuccess->setSingleShot(true);
    m_closeAfterSuccess->setInterval(1200);
    connect(m_closeAfterSuccess, &QTimer::timeout, this, &BackupDestinationSheet::accept);

    // The saved destination's archives and the keyring are read off the GUI thread; until they answer there is no
    // migration note, and a passphrase left blank does not count as kept.
    QPointer<BackupDestinationSheet> self(this);
    // The folder, the listing function and the passphrase question are gathered here and copied
    // into the job, so the pool thread never reads the sheet's members. The default question keeps
    // a plain pointer into the scheduler, which must therefore outlive the job even when the sheet
    // is closed early.
    const std::optional<QString> folder = m_scheduler.destinationDirectory();
    auto list = m_services.listArchives ? m_services.listArchives
                                        : [](const QString& path) { return BackupFolder::listArchives(path); };
    auto asked = m_services.hasStoredPassphrase;
    if (!asked) {
        BackupSecrets* secrets = &m_scheduler.secrets();
        asked = [secrets] { return secrets->hasStoredPassphrase(); };
    }
    ConcurrentPool::shared().post(Priority::UserInitiated, [self, folder, list, asked] {
        // Without a destination directory the count is 0 and no listing is made.
        const qint64 count = folder ? list(*folder).size() : 0;
        const bool stored = asked();
        // The answer is posted through the application object because the sheet may be gone by
        // now. The guarded pointer is tested inside the posted function, on the GUI thread where
        // widgets are destroyed, so the sheet cannot vanish between the test and its use.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, count, stored] {
                if (!self)
                    return;
                self->m_saved.archiveCount = count;
                self->m_hasStoredPassphrase = stored;
                // Both answers are stored before this call, since the migration note depends on
                // the count and the blank-passphrase rule on the keyring; loaded() follows once
                // the rows show them.
                self->refresh();
                Q_EMIT self->loaded();
            },
            Qt::QueuedConnection);
    });
    refresh();
}

// The choice is changed before the control is told, because the control reads its selection back
// from m_choice. Telling it also makes a call from code move the segment, not just a click.
void BackupDestinationSheet::setMode(BackupDestinationMode mode)
{
    m_choice.mode = mode;
    m_modeControl->selectionChanged();
    refresh();
}

void BackupDestinationSheet::setEncryption(BackupEncryptionMode encryption)
{
    m_choice.encryption = encryption;
    m_encryptionControl->selectionChanged();
    refresh();
}

// An empty optional is accepted and brings back the placeholder text in the folder row.
void BackupDestinationSheet::setFolder(const std::optional<QString>& folder)
{
    m_choice.folder = folder;
    refresh();
}

void BackupDestinationSheet::chooseFolder()
{
    if (!m_services.chooseFolder)
        return;
    const std::optional<QString> folder = m_services.chooseFolder(this);
    // A cancelled dialog keeps the folder chosen before.
    if (!folder || folder->isEmpty())
        return;
    setFolder(folder);
    // With the folder chosen, the passphrase is what is left to fill in: the keyboard goes there.
    if (m_choice.encryption == BackupEncryptionMode::Passphrase && m_passphrase->text().isEmpty())
        m_passphrase->setFocus(Qt::OtherFocusReason);
}

// A change in either field copies both, so the passphrase and its confirmation in m_choice are
// always compared as they stand on screen.
void BackupDestinationSheet::readPassphrases()
{
    m_choice.passphrase = m_passphrase->text();
    m_choice.confirm = m_confirm->text();
    refresh();
}

// Worked out anew on each call, as it depends on the current choice and on an answer that arrives
// late. refresh() and save() both ask here, so the button's state and the passphrase handed over
// follow the same rule.
bool BackupDestinationSheet::keepsStoredPassphrase() const
{
    return BackupDestinationRules::keepsStoredPassphrase(m_choice, m_hasStoredPassphrase);
}

// Rebuilds what the sheet shows from its state and changes none of that state, so it can be called
// after any edit, in any number. A new piece of state that affects the rows or buttons belongs
// here.
void BackupDestinationSheet::refresh()
{
    const bool custom = m_choice.mode == BackupDestinationMode::CustomFolder;
    const bool withPassphrase = m_choice.encryption == BackupEncryptionMode::Passphrase;
    m_subtitle->setText(BackupDestinationRules::subtitle(m_choice.mode));
    //: Backup destination sheet: placeholder before a custom folder is picked
    const QString folderText
        = m_choice.folder ? BackupDestinationRules::displayPath(*m_choice.folder) : tr("No folder chosen");
    m_folder->setToolTip(folderText);
    // The label is cut in the middle at 240 so that the start of the path and its last folder both
    // stay readable; the tooltip has the whole text.
    m_folder->setText(QFontMetricsF(m_folder->font()).elidedText(folderText, Qt::ElideMiddle, 240));

    const bool keeps = keepsStoredPassphrase();
    const std::optional<bool> check = BackupDestinationRules::passphraseCheck(m_choice, keeps);
    // Keeping the stored passphrase takes precedence over a mismatch. The mismatch is held back
    // while the confirmation is empty, so a user who has typed only the first field is not yet
    // told that the two differ.
    if (keeps) {
        //: Backup destination sheet: hint while a stored passphrase is kept
        m_hint->setText(tr("Leave blank to keep the current passphrase."));
        recolorCaption(m_hint, Palette::textTertiary());
    } else if (check == std::optional<bool>(true) && !m_choice.confirm.isEmpty()) {
        m_hint->setText(BackupFlow::passphraseMismatchHint());
        recolorCaption(m_hint, errorInk());
    }
    // This repeats the conditions of the two branches above and must change with them. Otherwise
    // the row would appear with a text left from an earlier state, or a fresh text would stay
    // hidden.
    const bool hinted = keeps || (check == std::optional<bool>(true) && !m_choice.confirm.isEmpty());

    const std::optional<QString> note = BackupDestinationRules::migrationNote(m_saved, m_choice);
    if (note)
        m_migration->setNote(*note, true);
    // The migration note and the deferred note exclude each other: once a save is deferred, the
    // first gives way to the second.
    setBackupRowsShown({
        {m_custom, custom},
        {m_noneWarning, !withPassphrase},
        {m_passphraseBlock, withPassphrase},
        {m_hint, hinted, false},
        {m_migration, note.has_value() && !m_deferred},
        {m_deferredNote, m_deferred},
    });

    // A deferred sheet has to keep this button enabled whatever the choice says, because Cancel is
    // hidden then and the button's only task is to close. In other states a running backup or an
    // incomplete choice can disable it.
    m_primary->setEnabled(m_deferred || !BackupDestinationRules::saveDisabled(m_choice, m_phase.isRunning(), keeps));
    m_cancel->setVisible(!m_deferred);
    m_cancel->setEnabled(!m_phase.isRunning());
    m_cancel->update();
}

// The phase is stored before refresh() runs, as the button states are read from it. The busy mark
// set here for a running phase is what makes reject() refuse to close the sheet.
void BackupDestinationSheet::setPhase(const BackupPhase& phase)
{
    m_phase = phase;
    m_status->setPhase(phase);
    setBusy(phase.isRunning());
    refresh();
    logOutcome(QStringLiteral("destination sheet"), phase);
}

// The conditions of the button are tested again because this method is public and can be called
// without a click. A second call during a backup stops here, since the phase is already running.
void BackupDestinationSheet::save()
{
    const bool keeps = keepsStoredPassphrase();
    if (m_deferred || BackupDestinationRules::saveDisabled(m_choice, m_phase.isRunning(), keeps))
        return;
    // The request works from a copy, so all the arguments below describe the same choice even
    // though the phase change refreshes the sheet first.
    const BackupDestinationChoice choice = m_choice;
    setPhase(BackupPhase::running());
    m_saveStarted = true;
    QPointer<BackupDestinationSheet> self(this);
    BackupScheduler* scheduler = &m_scheduler;
    // The continuation may run after the sheet is gone, so it tests the guarded pointer before
    // touching anything. The mode, folder, encryption and passphrase go over in one call, and a
    // failure text or nothing comes back.
    m_scheduler
        .applyDestination(choice.mode, choice.folder, choice.encryption,
            BackupDestinationRules::passphraseToSet(choice, keeps), m_enableOnSetup, nullptr)
        .then(continuationContext(), [self, scheduler](std::optional<QString> failure) {
            if (!self)
                return;
            // A failure text alone cannot tell a deferred save from a failed one, so the scheduler
            // is also asked whether a change is staged. The Deferred and Failed branches both
            // dereference the text and rely on saveOutcome() choosing them only when there is one.
            const auto& deferred = scheduler->lifecycle().deferred;
            const bool waiting = deferred && deferred->staged.has_value();
            switch (BackupDestinationRules::saveOutcome(failure, waiting)) {
            case BackupDestinationRules::SaveOutcome::Saved:
                //: Backup export sheet: success message after the archive is written
                self->setPhase(BackupPhase::success(tr("Backup saved.")));
                // The callback is optional. It runs after the success is shown and before the
                // closing timer starts, so the sheet still exists while its owner reacts.
                if (self->m_onConfigured)
                    self->m_onConfigured();
                self->m_closeAfterSuccess->start();
                break;
            case BackupDestinationRules::SaveOutcome::Deferred:
                // The change waits for the run that follows the loading: closing the sheet must not drop it.
                self->m_deferred = true;
                // The flag, the note and the title are set before the phase, because setPhase()
                // refreshes: that refresh hides Cancel, shows the note and enables the button. The
                // idle phase also ends the busy state, so the sheet can be closed.
                self->m_deferredNote->setNote(*failure, false);
                //: Backup sheets: button that closes the sheet
                self->m_primary->setTitle(tr("Done"));
                self->setPhase(BackupPhase::idle());
                break;
            case BackupDestinationRules::SaveOutcome::Failed:
                // The choice and the typed text are left alone, so the user can correct something
                // and save again from the same sheet.
                self->setPhase(BackupPhase::failure(*failure));
                break;
            }
        });
}

// While a backup runs the request to close is ignored, which keeps the sheet there to show the
// outcome.
void BackupDestinationSheet::reject()
{
    if (isBusy())
        return;
    // Before a deferred save answered, leaving drops whatever the scheduler may still hold; afterwards the change
    // belongs to the run that follows the loading.
    if (!m_deferred)
        m_scheduler.cancelStagedDestination();
    BackupSheet::reject();
}

} // namespace tovanel
