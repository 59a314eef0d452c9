#include "backup/ui/BackupExportSheet.h"

#include "backup/BackupTexts.h"
#include "backup/ui/BackupPrimaryButton.h"
#include "backup/ui/BackupRowTransition.h"
#include "backup/ui/BackupSecureField.h"
#include "backup/ui/BackupStatusRow.h"
#include "clipboard/FutureCallbacks.h"
#include "platform/Paths.h"
#include "settings/ThemePalette.h"
#include "ui/controls/DefaultButtonKey.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tovanel {

BackupExportSheet::BackupExportSheet(BackupExportServices services, QWidget* parent)
    : BackupSheet(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("backup.exportSheet"));
    //: Backup export sheet: window title and heading
    const QString title = tr("Back Up History");
    setWindowTitle(title);

    auto* header = new QWidget(this);
    QVBoxLayout* headerColumn = tightColumn(header, 4);
    headerColumn->addWidget(makeTitle(title));
    //: Backup export sheet: subtitle while a passphrase is chosen
    m_subtitle = makeCaption(tr("The file is encrypted with this passphrase. There’s no way to open it without it — "
                                "keep it safe."),
        Palette::textTertiary());
    headerColumn->addWidget(m_subtitle);
    column()->addWidget(header);

    auto* encryption = new QWidget(this);
    QVBoxLayout* encryptionColumn = tightColumn(encryption, 6);
    m_encryptionControl = new SegmentedControl(
        {
            //: Backup export sheet: encryption option that seals the file with a passphrase
            {static_cast<int>(BackupEncryptionMode::Passphrase), tr("Passphrase")},
            //: Backup export sheet: encryption option that writes the file unencrypted
            {static_cast<int>(BackupEncryptionMode::None), tr("None")},
        },
        {[this] { return QVariant(static_cast<int>(m_encryption)); },
            [this](const QVariant& value) { setEncryption(static_cast<BackupEncryptionMode>(value.toInt())); }},
        encryption);
    //: Backup export sheet: spoken label of the encryption control
    m_encryptionControl->setAccessibilityLabel(tr("Encryption"));
    m_encryptionControl->setPreferredWidth(220);
    encryptionColumn->addWidget(m_encryptionControl);
    //: Backup export sheet: warning under the encryption control when None is chosen
    m_noneWarning = makeCaption(tr("Anyone with the file can read your clips."), Palette::textTertiary());
    encryptionColumn->addWidget(m_noneWarning);
    column()->addWidget(encryption);

    m_passphraseBlock = new QWidget(this);
    QVBoxLayout* passphraseColumn = tightColumn(m_passphraseBlock, 8);
    //: Backup sheets: secure-field prompt for the encryption passphrase
    m_passphrase = addSecureField(tr("Passphrase"), m_passphraseBlock);
    m_passphrase->setObjectName(QStringLiteral("backup.passphrase"));
    //: Backup export sheet: secure-field prompt for typing the passphrase again
    m_confirm = addSecureField(tr("Confirm passphrase"), m_passphraseBlock);
    m_confirm->setObjectName(QStringLiteral("backup.confirmPassphrase"));
    m_mismatch = makeCaption(BackupFlow::passphraseMismatchHint(), errorInk());
    passphraseColumn->addWidget(m_passphrase);
    passphraseColumn->addWidget(m_confirm);
    passphraseColumn->addWidget(m_mismatch);
    column()->addWidget(m_passphraseBlock);
    // Typing moves the sheet only through the mismatch hint, which comes and goes at the pace of a hover.
    const auto typed = [this] {
        setLayoutCurve(Motion::quick());
        refresh();
    };
    connect(m_passphrase, &QLineEdit::textChanged, this, typed);
    connect(m_confirm, &QLineEdit::textChanged, this, typed);

    auto* scope = new QWidget(this);
    QVBoxLayout* scopeColumn = tightColumn(scope, 6);
    m_scopeControl = new SegmentedControl(
        {
            {static_cast<int>(BackupFlow::Scope::backup), BackupFlow::scopeLabel(BackupFlow::Scope::backup)},
            {static_cast<int>(BackupFlow::Scope::share), BackupFlow::scopeLabel(BackupFlow::Scope::share)},
        },
        {[this] { return QVariant(static_cast<int>(m_scope)); },
            [this](const QVariant& value) { setScope(static_cast<BackupFlow::Scope>(value.toInt())); }},
        scope);
    //: Backup export sheet: spoken label of the scope control
    m_scopeControl->setAccessibilityLabel(tr("Export scope"));
    m_scopeControl->setPreferredWidth(220);
    scopeColumn->addWidget(m_scopeControl);
    m_scopeHint = makeCaption(BackupFlow::scopeHint(m_scope), Palette::textTertiary());
    scopeColumn->addWidget(m_scopeHint);
    column()->addWidget(scope);

    m_status = new BackupStatusRow(this);
    column()->addWidget(m_status);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    m_cancel = makeCancelButton();
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    //: Backup export sheet: primary button that asks where to save the archive
    m_primary = new BackupPrimaryButton(tr("Back up…"), this);
    // Return presses it from the passphrase fields and wherever else no control takes the key.
    DefaultButtonKey::set(this, m_primary);
    m_primary->setObjectName(QStringLiteral("backup.exportPrimary"));
    connect(m_primary, &BackupPrimaryButton::clicked, this, &BackupExportSheet::exportArchive);
    buttons->addWidget(m_primary);
    column()->addLayout(buttons);

    m_closeAfterSuccess = new QTimer(this);
    m_closeAfterSuccess->setSingleShot(true);
    m_closeAfterSuccess->setInterval(1200);
    connect(m_closeAfterSuccess, &QTimer::timeout, this, &BackupExportSheet::accept);
    refresh();
    // The keyboard starts in the passphrase rather than on the first segment, where a typed blank would press it.
    m_passphrase->setFocus(Qt::OtherFocusReason);
}

void BackupExportSheet::setEncryption(BackupEncryptionMode encryption)
{
    m_encryption = encryption;
    m_encryptionControl->selectionChanged();
    setLayoutCurve(Motion::expand());
    refresh();
}

void BackupExportSheet::setScope(BackupFlow::Scope scope)
{
    m_scope = scope;
    m_scopeControl->selectionChanged();
    setLayoutCurve(Motion::quick());
    m_scopeHint->setText(BackupFlow::scopeHint(scope));
}

void BackupExportSheet::setPhase(const BackupPhase& phase)
{
    m_phase = phase;
    // A success springs into place; the other phases ease like any layout change.
    setLayoutCurve(phase.kind == BackupPhase::Kind::success ? Motion::bounce() : Motion::expand());
    m_status->setPhase(phase);
    setBusy(phase.isRunning());
    refresh();
    logOutcome(QStringLiteral("export sheet"), phase);
}

void BackupExportSheet::refresh()
{
    const bool withPassphrase = m_encryption == BackupEncryptionMode::Passphrase;
    const std::optional<bool> check
        = BackupFlow::passphraseCheck(m_passphrase->text(), m_confirm->text(), m_encryption);
    setBackupRowsShown({
        {m_subtitle, withPassphrase, false},
        {m_noneWarning, !withPassphrase},
        {m_passphraseBlock, withPassphrase},
        {m_mismatch, check == std::optional<bool>(true) && !m_confirm->text().isEmpty()},
    });
    m_primary->setEnabled(!check && !m_phase.isRunning());
    m_cancel->setEnabled(!m_phase.isRunning());
    m_cancel->update();
}

void BackupExportSheet::exportArchive()
{
    if (m_phase.isRunning() || !m_services.chooseDestination || !m_services.exportBackup)
        return;
    const std::optional<QString> destination
        = m_services.chooseDestination(this, BackupFlow::manualArchiveName(QDateTime::currentDateTime()));
    if (!destination || destination->isEmpty())
        return;
    const ExportFilter filter
        = m_scope == BackupFlow::Scope::backup ? ExportFilter::everything() : ExportFilter::shareable();
    const ArchiveKey key = m_encryption == BackupEncryptionMode::None
        ? ArchiveKey::none()
        : ArchiveKey::fromPassphrase(m_passphrase->text());
    setPhase(BackupPhase::running());
    QPointer<BackupExportSheet> self(this);
    // The export runs to its end even when the sheet is gone; only its report needs the sheet.
    m_services.exportBackup(filter, *destination, key)
        .then(continuationContext(),
            [self, where = paths::displayPath(*destination)](const StorageResult<void>& outcome) {
                if (!self)
                    return;
                if (outcome.ok()) {
                    // The save dialog that showed the place is gone: the status says where the archive went.
                    //: Backup export sheet: status after the archive was written; %1 is its path, the home folder as ~
                    self->setPhase(BackupPhase::success(tr("Backup saved to %1.").arg(where)));
                    self->m_closeAfterSuccess->start();
                } else {
                    self->setPhase(BackupPhase::failure(backupFlowErrorMessage(outcome.error())));
                }
            });
}

} // namespace tovanel
