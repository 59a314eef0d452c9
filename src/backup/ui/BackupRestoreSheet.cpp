#include "backup/ui/BackupRestoreSheet.h"

#include "backup/BackupTexts.h"
#include "backup/ui/BackupPrimaryButton.h"
#include "backup/ui/BackupRowTransition.h"
#include "backup/ui/BackupSecureField.h"
#include "backup/ui/BackupStatusRow.h"
#include "clipboard/FutureCallbacks.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "settings/ThemePalette.h"
#include "storage/archive/ArchiveEnvelope.h"
#include "ui/MessageBoxTitleRoom.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/controls/DefaultButtonKey.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovanel {

namespace {

QString unreadableText()
{
    return backupFlowErrorMessage(StorageError::decryptionFailed());
}

// The file name on one line, cut in the middle so the extension stays in sight.
class ElidedFileName final : public QLabel {
public:
    ElidedFileName(QString name, QWidget* parent)
        : QLabel(parent)
        , m_name(std::move(name))
    {
        setTextFormat(Qt::PlainText);
        setFont(uiFont(11));
        setMinimumWidth(0);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setToolTip(m_name);
    }
    const QString& fullName() const { return m_name; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        setText(fontMetrics().elidedText(m_name, Qt::ElideMiddle, width()));
        QLabel::resizeEvent(event);
    }

private:
    QString m_name;
};

} // namespace

BackupRestoreSheet::BackupRestoreSheet(
    QString archivePath, BackupRestoreServices services, std::function<void()> onRestored, QWidget* parent)
    : BackupSheet(parent)
    , m_archivePath(std::move(archivePath))
    , m_services(std::move(services))
    , m_onRestored(std::move(onRestored))
{
    setObjectName(QStringLiteral("backup.restoreSheet"));
    //: Backup restore sheet: window title and heading
    const QString title = tr("Restore from Backup");
    setWindowTitle(title);

    auto* header = new QWidget(this);
    QVBoxLayout* headerColumn = tightColumn(header, 4);
    headerColumn->addWidget(makeTitle(title));
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(6);
    fileRow->addWidget(makeSymbolLabel(QStringLiteral("doc.fill"), 10, Palette::textTertiary(), header));
    m_fileName = new ElidedFileName(QFileInfo(m_archivePath).fileName(), header);
    m_fileName->setObjectName(QStringLiteral("backup.restoreFile"));
    recolorCaption(m_fileName, Palette::textTertiary());
    fileRow->addWidget(m_fileName, 1);
    headerColumn->addLayout(fileRow);
    column()->addWidget(header);

    //: Backup sheets: secure-field prompt for the encryption passphrase
    m_passphrase = addSecureField(tr("Passphrase"), this);
    m_passphrase->setObjectName(QStringLiteral("backup.passphrase"));
    connect(m_passphrase, &QLineEdit::textChanged, this, [this] {
        // A failure answers the passphrase it was tried with: once that is edited the sentence no longer holds.
        if (m_phase.kind == BackupPhase::Kind::failure && m_keyPlan.kind == RestoreKeyPlan::Kind::needsPassphrase)
            setPhase(BackupPhase::idle());
        else
            refresh();
    });
    column()->addWidget(m_passphrase);

    auto* modeBlock = new QWidget(this);
    QVBoxLayout* modeColumn = tightColumn(modeBlock, 6);
    m_modeControl = new SegmentedControl(
        {
            //: Backup restore sheet: import-mode segment — add the backup's clips to the existing history
            {static_cast<int>(ImportMode::Merge), tr("Merge")},
            //: Backup restore sheet: import-mode segment AND the destructive confirm button — overwrite the whole
            //: history
            {static_cast<int>(ImportMode::Replace), tr("Replace")},
        },
        {[this] { return QVariant(static_cast<int>(m_mode)); },
            [this](const QVariant& value) { setMode(static_cast<ImportMode>(value.toInt())); }},
        modeBlock);
    //: VoiceOver label for the backup restore import-mode segmented control
    m_modeControl->setAccessibilityLabel(tr("Import mode"));
    m_modeControl->setPreferredWidth(220);
    modeColumn->addWidget(m_modeControl);
    m_modeSubtitle = makeCaption(QString(), Palette::textTertiary());
    m_modeSubtitle->setObjectName(QStringLiteral("backup.modeSubtitle"));
    modeColumn->addWidget(m_modeSubtitle);
    column()->addWidget(modeBlock);

    m_status = new BackupStatusRow(this);
    column()->addWidget(m_status);

    auto* buttons = new QHBoxLayout;
    m_cancel = makeCancelButton();
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    m_primary = new BackupPrimaryButton(QString(), this);
    // Return presses it from the passphrase fields and wherever else no control takes the key.
    DefaultButtonKey::set(this, m_primary);
    m_primary->setObjectName(QStringLiteral("backup.restorePrimary"));
    connect(m_primary, &BackupPrimaryButton::clicked, this, [this] {
        if (m_phase.kind == BackupPhase::Kind::success)
            accept();
        else
            primaryAction();
    });
    buttons->addWidget(m_primary);
    column()->addLayout(buttons);
    refresh();
}

void BackupRestoreSheet::setMode(ImportMode mode)
{
    m_mode = mode;
    m_modeControl->selectionChanged();
    setLayoutCurve(Motion::quick());
    refresh();
}

void BackupRestoreSheet::showEvent(QShowEvent* event)
{
    BackupSheet::showEvent(event);
    planKey();
}

void BackupRestoreSheet::planKey()
{
    if (m_planned)
        return;
    m_planned = true;
    // The header read and the key store both block, so neither runs on the GUI thread.
    const QString path = m_archivePath;
    const auto storedKey = m_services.storedArchiveKey;
    QPointer<BackupRestoreSheet> self(this);
    ConcurrentPool::shared()
        .submit(Priority::UserInitiated,
            [path, storedKey] {
                const std::optional<archive::ProbeResult> probe = archive::probeFile(path);
                if (!probe)
                    return restoreKeyPlan(std::nullopt, std::nullopt);
                const int kind = probe->keyKind;
                return restoreKeyPlan(kind, storedKey ? storedKey(kind) : std::nullopt);
            })
        .then(continuationContext(), [self](const RestoreKeyPlan& plan) {
            if (self)
                self->applyKeyPlan(plan);
        });
}

void BackupRestoreSheet::applyKeyPlan(const RestoreKeyPlan& plan)
{
    m_planned = true;
    m_keyPlan = plan;
    setLayoutCurve(Motion::expand());
    if (plan.kind == RestoreKeyPlan::Kind::unreadable)
        setPhase(BackupPhase::failure(unreadableText()));
    refresh();
    // The field appears only now: the keyboard goes to it, so the passphrase can be typed at once.
    if (plan.kind == RestoreKeyPlan::Kind::needsPassphrase)
        m_passphrase->setFocus(Qt::OtherFocusReason);
    if (diagnosticsEnabled())
        backupUILog().info(
            QStringLiteral("restore sheet: %1")
                .arg(plan.kind == RestoreKeyPlan::Kind::needsPassphrase ? QStringLiteral("asks for the passphrase")
                        : plan.kind == RestoreKeyPlan::Kind::promptFree ? QStringLiteral("needs no passphrase")
                                                                        : QStringLiteral("cannot read the file")));
}

bool BackupRestoreSheet::primaryDisabled() const
{
    if (m_phase.isRunning())
        return true;
    switch (m_keyPlan.kind) {
    case RestoreKeyPlan::Kind::promptFree:
        return false;
    case RestoreKeyPlan::Kind::needsPassphrase:
        // No trimming and no minimum: a single blank is a passphrase.
        return m_passphrase->text().isEmpty();
    case RestoreKeyPlan::Kind::probing:
    case RestoreKeyPlan::Kind::unreadable:
        return true;
    }
    return true;
}

void BackupRestoreSheet::primaryAction()
{
    if (primaryDisabled() || m_phase.kind == BackupPhase::Kind::success)
        return;
    if (m_mode == ImportMode::Merge) {
        startRestore();
        return;
    }
    if (m_confirmation)
        return;
    m_confirmation = new QMessageBox(this);
    m_confirmation->setObjectName(QStringLiteral("backup.replaceConfirmation"));
    m_confirmation->setIcon(QMessageBox::Warning);
    //: Backup restore sheet: title of the confirmation before replacing the history
    const QString question = tr("Replace your entire history?");
    m_confirmation->setWindowTitle(question);
    m_confirmation->setText(question);
    m_confirmation->setInformativeText(
        //: Backup restore sheet: message of the confirmation before replacing the history
        tr("Everything currently in Tovanel is deleted and replaced by this backup. This can’t be undone."));
    QPushButton* replace = m_confirmation->addButton(tr("Replace"), QMessageBox::DestructiveRole);
    replace->setObjectName(QStringLiteral("backup.confirmReplace"));
    QPushButton* cancel = m_confirmation->addButton(tr("Cancel"), QMessageBox::RejectRole);
    m_confirmation->setDefaultButton(cancel);
    m_confirmation->setWindowModality(Qt::WindowModal);
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<BackupRestoreSheet> self(this);
    QMessageBox* box = m_confirmation;
    connect(box, &QMessageBox::finished, this, [self, box, replace] {
        if (self && box->clickedButton() == replace)
            self->startRestore();
    });
    MessageBoxTitleRoom::keep(box);
    box->open();
}

void BackupRestoreSheet::startRestore()
{
    ArchiveKey key;
    switch (m_keyPlan.kind) {
    case RestoreKeyPlan::Kind::promptFree:
        key = m_keyPlan.key;
        break;
    case RestoreKeyPlan::Kind::needsPassphrase:
        key = ArchiveKey::fromPassphrase(m_passphrase->text());
        break;
    case RestoreKeyPlan::Kind::probing:
    case RestoreKeyPlan::Kind::unreadable:
        return;
    }
    if (!m_services.restoreBackup || m_phase.isRunning())
        return;
    setPhase(BackupPhase::running());
    QPointer<BackupRestoreSheet> self(this);
    // The restore runs to its end even when the sheet is gone, and onRestored still follows a success.
    const std::function<void()> onRestored = m_onRestored;
    m_services.restoreBackup(m_archivePath, m_mode, key)
        .then(QCoreApplication::instance(),
            [self, onRestored](const StorageResult<HistoryBackups::RestoreResult>& outcome) {
                if (!outcome.ok()) {
                    if (self)
                        self->setPhase(BackupPhase::failure(backupFlowErrorMessage(outcome.error())));
                    return;
                }
                if (onRestored)
                    onRestored();
                if (!self)
                    return;
                const HistoryBackups::RestoreResult& result = outcome.value();
                self->setPhase(BackupPhase::success(BackupFlow::restoreSummary(result.report.added,
                    result.report.updated, result.report.skipped, result.mode, result.replacedClipCount)));
            });
}

void BackupRestoreSheet::setPhase(const BackupPhase& phase)
{
    m_phase = phase;
    // A success springs into place; the other phases ease like any layout change.
    setLayoutCurve(phase.kind == BackupPhase::Kind::success ? Motion::bounce() : Motion::expand());
    m_status->setPhase(phase);
    setBusy(phase.isRunning());
    refresh();
    logOutcome(QStringLiteral("restore sheet"), phase);
}

void BackupRestoreSheet::refresh()
{
    const bool succeeded = m_phase.kind == BackupPhase::Kind::success;
    setBackupRowShown(m_passphrase, m_keyPlan.kind == RestoreKeyPlan::Kind::needsPassphrase);
    if (m_mode == ImportMode::Merge) {
        //: Backup restore sheet: subtitle for the Merge mode
        m_modeSubtitle->setText(tr("Adds the backup’s clips to what’s already here."));
        recolorCaption(m_modeSubtitle, Palette::textTertiary());
    } else {
        //: Backup restore sheet: subtitle for the Replace mode
        m_modeSubtitle->setText(tr("Replaces your entire current history with the backup."));
        recolorCaption(m_modeSubtitle, errorInk());
    }
    m_cancel->setVisible(!succeeded);
    m_cancel->setEnabled(!m_phase.isRunning());
    m_cancel->update();
    if (succeeded) {
        //: Backup restore sheet: button that dismisses the sheet after a successful restore
        m_primary->setTitle(tr("Done"));
        m_primary->setEnabled(true);
    } else {
        m_primary->setTitle(m_mode == ImportMode::Merge
                //: Backup restore sheet: primary button in Merge mode
                ? tr("Restore")
                //: Backup restore sheet: primary button in Replace mode (opens the destructive confirm)
                : tr("Replace…"));
        m_primary->setEnabled(!primaryDisabled());
    }
}

} // namespace tovanel
