/*
 * Builds the card's two rows and turns their clicks, as well as archives waiting in the queue,
 * into export and restore sheets. A click passes the availability checks and goes to the
 * presenter, which answers with exportRequested or restoreRequested; the handlers here build the
 * sheet over the settings window, and the sheet's finished signal goes back to the presenter. The
 * store supplies the two conditions that gate this: whether it has a database and whether it is
 * ready for a restore. refresh() carries both into the buttons and the notice, and runs again on
 * show, on an environment change and when readiness changes.
 */
#include "settings/ui/StorageBackupSection.h"

#include "backup/ArchiveOpenCoordinator.h"
#include "backup/BackupFlow.h"
#include "backup/BackupQueuePresenter.h"
#include "backup/StorageSheetArbiter.h"
#include "backup/ui/BackupExportSheet.h"
#include "backup/ui/BackupRestoreSheet.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "platform/Diagnostics.h"
#include "settings/ThemePalette.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsSection.h"
#include "ui/FileDialogPlaces.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tovanel {

namespace {

ButtonStyle rowButtonStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    return style;
}

// Stands in for chooseDestination when the caller gave none. A cancelled dialog returns nullopt
// before remember() is reached, so only a confirmed choice changes the folder the next export
// starts from.
std::optional<QString> runSaveDialog(QWidget* parent, const QString& proposedName)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    //: Backup export: the save dialog's filter of archives
    dialog.setNameFilter(StorageBackupSection::tr("Tovanel backup (*.tovanelbak)"));
    // Qt adds the suffix to a name typed without one: "clips" comes back as "clips.tovanelbak".
    dialog.setDefaultSuffix(QStringLiteral("tovanelbak"));
    FileDialogPlaces::openAt(dialog, FileDialogPlaces::kBackupExport, QString());
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    FileDialogPlaces::remember(FileDialogPlaces::kBackupExport, QFileInfo(chosen).absolutePath());
    return chosen;
}

std::optional<QString> runOpenDialog(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Limits the answer to one file that is already there, so taking the first selected file below
    // loses nothing.
    dialog.setFileMode(QFileDialog::ExistingFile);
    //: Backup restore: caption of the dialog that picks an archive
    dialog.setWindowTitle(StorageBackupSection::tr("Choose a Tovanel backup (.tovanelbak) to restore."));
    //: Backup restore: the open dialog's filter of archives
    dialog.setNameFilter(StorageBackupSection::tr("Tovanel backup (%1)").arg(BackupFlow::archiveNameFilter()));
    // A restore looks where it looked last, else where the last backup went.
    FileDialogPlaces::openAt(dialog, FileDialogPlaces::kBackupRestore,
        FileDialogPlaces::folderFor(FileDialogPlaces::kBackupExport, QString()));
    // The empty check protects constFirst(), which needs a list with at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    FileDialogPlaces::remember(FileDialogPlaces::kBackupRestore, QFileInfo(chosen).absolutePath());
    return chosen;
}

} // namespace

StorageBackupSection::StorageBackupSection(StorageBackupServices services, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("settings.backupSection"));
    // The fallbacks are children of the section and go with it. Objects handed in through the
    // services stay the caller's and must outlive the section.
    m_archiveOpens = m_services.archiveOpens ? m_services.archiveOpens : new ArchiveOpenCoordinator(this);
    m_arbiter = m_services.sheetArbiter ? m_services.sheetArbiter : new StorageSheetArbiter(this);
    // Filling the two dialogs in here lets the code below call or pass them on without testing for
    // an empty function.
    if (!m_services.chooseDestination)
        m_services.chooseDestination = runSaveDialog;
    if (!m_services.chooseArchive)
        m_services.chooseArchive = runOpenDialog;

    // The presenter gets conditions to call and not their present values, so it sees the store as
    // it is when it asks. The guarded pointer makes both answer false once the section is gone.
    QPointer<StorageBackupSection> self(this);
    m_presenter = new BackupQueuePresenter(*m_archiveOpens, *m_arbiter,
        {[self] { return self && self->restoreReady(); }, [self] { return self && self->backupAvailable(); }}, this);
    connect(m_presenter, &BackupQueuePresenter::exportRequested, this, &StorageBackupSection::presentExportSheet);
    connect(m_presenter, &BackupQueuePresenter::restoreRequested, this,
        [this](const BackupQueuePresenter::RestoreRequest& request) { presentRestoreSheet(request.path); });
    if (m_services.store) {
        // Readiness can arrive after the tab is on screen. The buttons are brought up to date
        // first, then an archive that waited for the history gets its turn.
        connect(&m_services.store->backups(), &HistoryBackups::restoreReadyChanged, this, [this] {
            refresh();
            m_presenter->presentNextQueuedArchive();
        });
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The text is captured by value in both closures, because they run long after this constructor
    // has returned.
    const auto makeButton = [this](const QString& text, const char* name) {
        auto* button = new TovanelButton(rowButtonStyle(), this);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(text);
        button->setContent(new PaintedView(
            [text](const ViewEnvironment&) {
                // Measured in the same font the painter uses below; if the two differ, the label
                // is clipped or sits off its space.
                const QFontMetricsF metrics(uiFont(12, QFont::Medium));
                return QSizeF(metrics.horizontalAdvance(text), metrics.height());
            },
            [this, text](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
                painter.setFont(uiFont(12, QFont::Medium));
                // Read at paint time, so the ink follows the store without a new content view. It
                // depends on the database alone; waiting for restoreReady() changes the enabled
                // state, not this colour.
                painter.setPen(
                    environment.resolve(backupAvailable() ? environment.accent.base : Palette::textQuaternary()));
                painter.drawText(rect, Qt::AlignCenter, text);
            }));
        return button;
    };
    //: Storage settings: button that opens the backup export sheet
    m_backUp = makeButton(tr("Back up…"), "settings.backUp");
    connect(m_backUp, &TovanelButton::clicked, this, &StorageBackupSection::startExport);
    //: Storage settings: row title of the manual backup
    column->addWidget(new SettingRow(tr("Back up history"),
        //: Storage settings: row subtitle of the manual backup
        tr("Save an encrypted copy of your clips to a file."), m_backUp));
    column->addWidget(new SettingsDivider(this));
    //: Storage settings: button that picks an archive to restore
    m_restore = makeButton(tr("Restore…"), "settings.restore");
    connect(m_restore, &TovanelButton::clicked, this, &StorageBackupSection::chooseArchiveToRestore);
    //: Storage settings: row title of the restore from an archive
    column->addWidget(new SettingRow(tr("Restore from a backup"),
        //: Storage settings: row subtitle of the restore from an archive
        tr("Add a backup’s clips to this computer, or replace what’s here."), m_restore));
    m_noticeDivider = new SettingsDivider(this);
    column->addWidget(m_noticeDivider);
    //: Storage settings: notice under the backup rows while the history runs on the fallback store
    m_notice = new QLabel(tr("Backup needs Tovanel’s standard storage engine, which isn’t active right now — Tovanel "
                             "is running on its fallback store. Relaunch to try again."),
        this);
    m_notice->setObjectName(QStringLiteral("settings.backupFallbackNotice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setFont(uiFont(11));
    m_notice->setContentsMargins(12, 10, 12, 10);
    column->addWidget(m_notice);
    // Comes last because refresh() touches both buttons, the divider and the notice, which must
    // exist by then.
    refresh();
}

StorageBackupSection::~StorageBackupSection()
{
    // The tab is rebuilt each time it is selected: a section that goes while one of its sheets is up closes that sheet
    // and gives its token back, or every archive opened later would wait for a sheet that no longer exists.
    m_presenter->shutDown();
    // The sheets are built over window(), so they do not go down with the section by themselves.
    // Disconnecting first keeps a late finished() from reaching a presenter that is already shut
    // down, and deleteLater() leaves the deletion to the event loop in case the sheet still has a
    // call on the stack. A sheet that was closed and deleted earlier reads as null here.
    if (m_exportSheet) {
        m_exportSheet->disconnect(this);
        m_exportSheet->deleteLater();
        m_exportSheet->hide();
    }
    if (m_restoreSheet) {
        m_restoreSheet->disconnect(this);
        m_restoreSheet->deleteLater();
        m_restoreSheet->hide();
    }
}

// False both without a store and with a store that runs without its database.
bool StorageBackupSection::backupAvailable() const
{
    return m_services.store && m_services.store->sqlite() != nullptr;
}

bool StorageBackupSection::restoreReady() const
{
    return m_services.store && m_services.store->backups().restoreReady();
}

void StorageBackupSection::startExport()
{
    // Checked again although refresh() disables the button, since the method is public and can be
    // called without a click.
    if (!backupAvailable() || !restoreReady())
        return;
    m_presenter->startExport();
}

void StorageBackupSection::chooseArchiveToRestore()
{
    // The presenter's state is tested before the dialog opens, so the user is not asked to pick an
    // archive while the presenter is busy with something else.
    if (!backupAvailable() || !restoreReady() || m_presenter->state() != BackupQueuePresenter::State::idle)
        return;
    const std::optional<QString> path = m_services.chooseArchive(window());
    // An empty path counts as a cancelled choice, the same as nullopt.
    if (!path || path->isEmpty())
        return;
    m_presenter->restoreChosenArchive(*path);
}

void StorageBackupSection::presentExportSheet()
{
    ClipboardStore* store = m_services.store;
    BackupExportServices services;
    // Captures the store and not the section, so the call does not depend on the section still
    // being there; the store has to outlive the sheet.
    services.exportBackup = [store](ExportFilter filter, QString destination, ArchiveKey key) {
        return store->backups().exportBackup(std::move(filter), std::move(destination), std::move(key));
    };
    // Copied, not moved, because the next export sheet needs it again.
    services.chooseDestination = m_services.chooseDestination;
    m_exportSheet = new BackupExportSheet(std::move(services), window());
    // The sheet deletes itself on close and the guarded member then turns null. finished() is
    // emitted for an accepted and a rejected sheet alike, so the presenter hears of both.
    m_exportSheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_exportSheet, &QDialog::finished, this, [this] { m_presenter->sheetClosed(); });
    m_exportSheet->openOverOwner();
}

void StorageBackupSection::presentRestoreSheet(const QString& path)
{
    ClipboardStore* store = m_services.store;
    BackupRestoreServices services;
    services.restoreBackup = [store](QString archive, ImportMode mode, ArchiveKey key) {
        return store->backups().restoreBackup(std::move(archive), mode, std::move(key));
    };
    services.storedArchiveKey = m_services.storedArchiveKey;
    // Only the file name goes to the log, not the folder it lies in.
    if (diagnosticsEnabled())
        backupUILog().info(QStringLiteral("restore sheet: %1").arg(QFileInfo(path).fileName()));
    m_restoreSheet = new BackupRestoreSheet(path, std::move(services), m_services.onRestored, window());
    m_restoreSheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_restoreSheet, &QDialog::finished, this, [this] { m_presenter->sheetClosed(); });
    m_restoreSheet->openOverOwner();
    // The archive leaves the queue once its sheet is up; a sheet closed without restoring does not bring it back.
    m_presenter->restoreSheetShown();
}

void StorageBackupSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    // Gives archives queued while the tab was hidden a chance to be shown as soon as it is
    // visible.
    m_presenter->presentNextQueuedArchive();
}

bool StorageBackupSection::event(QEvent* event)
{
    // The notice's colour is stored in its palette as a resolved value, so a new scheme has to be
    // resolved into it again.
    if (event->type() == EnvironmentChangeEvent::eventType())
        refresh();
    return QWidget::event(event);
}

// Two conditions give three looks. With a database and a ready history both buttons are on and the
// notice is hidden; with a database that is not ready the buttons are off and the notice stays
// hidden; without a database the buttons are off and the divider and notice appear.
void StorageBackupSection::refresh()
{
    const bool available = backupAvailable();
    const bool enabled = available && restoreReady();
    m_backUp->setEnabled(enabled);
    m_restore->setEnabled(enabled);
    // The label's ink comes from backupAvailable() at paint time, so a repaint is requested even
    // if the enabled state stayed the same.
    m_backUp->update();
    m_restore->update();
    m_noticeDivider->setVisible(!available);
    m_notice->setVisible(!available);
    QPalette palette = m_notice->palette();
    palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(Palette::textQuaternary()));
    m_notice->setPalette(palette);
}

} // namespace tovanel
