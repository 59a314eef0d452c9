/*
 * Shows the backup archives of one folder and deletes them after an inline confirmation. A row's
 * action goes from the list view to requestDelete, cancelDelete or confirmDelete; the pending
 * confirmation lives in the list's model, keyed by archive name. A successful delete doesn't edit
 * the list: it calls reload, which reads the folder again on a worker and replaces the rows. The
 * caller's change callback runs after such a reload, not after the first one.
 */
#include "backup/ui/BackupManageSheet.h"

#include "backup/BackupArchiveName.h"
#include "backup/BackupArchiveRows.h"
#include "backup/BackupFlow.h"
#include "backup/ui/BackupArchiveList.h"
#include "backup/ui/BackupPrimaryButton.h"
#include "backup/ui/BackupStatusRow.h"
#include "backup/ui/BackupTextButton.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "settings/ThemePalette.h"
#include "ui/controls/DefaultButtonKey.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tovanel {

BackupManageSheet::BackupManageSheet(
    const QString& folder, BackupManageServices services, std::function<void()> onChanged, QWidget* parent)
    : BackupSheet(parent)
    , m_folder(folder)
    , m_services(std::move(services))
    , m_onChanged(std::move(onChanged))
{
    setObjectName(QStringLiteral("settings.autoBackup.manageSheet"));
    //: Manage backups sheet: title
    const QString title = tr("Manage Backups");
    setWindowTitle(title);
    auto* header = new QWidget(this);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(4);
    headerColumn->addWidget(makeTitle(title));
    m_subtitle = makeCaption(QString(), Palette::textTertiary());
    m_subtitle->setObjectName(QStringLiteral("settings.autoBackup.manage.subtitle"));
    headerColumn->addWidget(m_subtitle);
    column()->addWidget(header);

    m_list = new BackupArchiveListView(true, this);
    m_list->setObjectName(QStringLiteral("settings.autoBackup.manage.list"));
    column()->addWidget(m_list);
    // A row number is valid only against the model's list at the moment of the click, so the
    // handlers check it again before using it.
    connect(m_list, &BackupArchiveListView::rowActivated, this, [this](int row, BackupArchiveDelegate::Action action) {
        switch (action) {
        case BackupArchiveDelegate::Action::Delete:
            requestDelete(row);
            break;
        case BackupArchiveDelegate::Action::ConfirmDelete:
            confirmDelete(row);
            break;
        case BackupArchiveDelegate::Action::CancelDelete:
            cancelDelete();
            break;
        default:
            break;
        }
    });

    // Holds a failed delete's message until a later delete succeeds; asking for or cancelling a
    // confirmation leaves it in place.
    m_failure = new BackupStatusRow(this);
    m_failure->setObjectName(QStringLiteral("settings.autoBackup.manage.failure"));
    column()->addWidget(m_failure);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    //: Manage backups sheet: footer button — reveal the backup folder in the file manager
    auto* reveal = new BackupTextButton(tr("Show in File Manager"), BackupTextButton::scheme(Palette::textTertiary()));
    reveal->setObjectName(QStringLiteral("settings.autoBackup.manage.reveal"));
    connect(reveal, &TovanelButton::clicked, this, [this] {
        if (m_services.revealFolder)
            m_services.revealFolder(m_folder);
    });
    footer->addWidget(reveal);
    footer->addStretch(1);
    //: Backup sheets: button that closes the sheet
    auto* done = new BackupPrimaryButton(tr("Done"), this);
    // Return presses it from the passphrase fields and wherever else no control takes the key.
    DefaultButtonKey::set(this, done);
    done->setObjectName(QStringLiteral("settings.autoBackup.manage.done"));
    connect(done, &BackupPrimaryButton::clicked, this, &BackupSheet::accept);
    footer->addWidget(done);
    column()->addLayout(footer);

    // Comes last because the delivered result writes to the subtitle and the list. The subtitle
    // stays blank until then, and false keeps this first fill from being reported as a change.
    reload(false);
}

void BackupManageSheet::reload(bool notifyChange)
{
    QPointer<BackupManageSheet> self(this);
    // The worker gets copies of the callback and the folder, so it never reads the sheet's
    // members, and the sheet may close while the listing runs.
    const auto list = m_services.listArchives;
    const QString folder = m_folder;
    // The counter gives each reload a key of its own: the one after key 4 runs under key 5, even
    // for the same folder.
    m_listing.restart(QString::number(++m_generation), [self, list, folder, notifyChange](const KeyedTask::Run& run) {
        ConcurrentPool::shared().post(Priority::UserInitiated, [run, self, list, folder, notifyChange] {
            // With no listing callback the result is an empty list, and the sheet still counts as
            // loaded.
            QList<BackupSnapshotFile> archives = list ? list(folder) : QList<BackupSnapshotFile>();
            const QString tag = BackupArchiveName::hostTag();
            run.deliver([self, archives = std::move(archives), tag, notifyChange]() mutable {
                if (!self)
                    return;
                const bool first = !self->m_loaded;
                self->m_loaded = true;
                // The subtitle must be made before the next line moves the archives away.
                self->m_subtitle->setText(BackupArchiveRows::manageSubtitle(archives));
                self->m_list->setArchives(std::move(archives), tag);
                if (first && diagnosticsEnabled()) {
                    backupUILog().info(QStringLiteral("manage-backups: sheet mounted with %1 snapshots")
                                           .arg(self->m_list->archiveModel()->rowCount()));
                }
                // Called once the rows are already new, and before loaded is emitted.
                if (notifyChange && self->m_onChanged)
                    self->m_onChanged();
                Q_EMIT self->loaded();
            });
        });
    });
}

void BackupManageSheet::requestDelete(int row)
{
    const QList<BackupSnapshotFile>& archives = m_list->archiveModel()->archives();
    if (row < 0 || row >= archives.size())
        return;
    // Stores the name rather than the row, so the question stays tied to the archive and not to
    // its position.
    m_list->archiveModel()->setConfirming(archives.at(row).name);
}

void BackupManageSheet::cancelDelete()
{
    m_list->archiveModel()->setConfirming(std::nullopt);
}

void BackupManageSheet::confirmDelete(int row)
{
    // A copy, so the row is still looked up in the list as it was before the confirmation is
    // cleared.
    const QList<BackupSnapshotFile> archives = m_list->archiveModel()->archives();
    // Cleared before the checks, so the question goes away even if nothing is deleted. With three
    // archives, rows 0 to 2 go on, while -1 and 3 stop here.
    m_list->archiveModel()->setConfirming(std::nullopt);
    if (row < 0 || row >= archives.size() || !m_services.deleteArchive)
        return;
    // The callback answers before the method goes on. On failure there is no reload, so the row
    // stays and the user can try again.
    if (m_services.deleteArchive(archives.at(row))) {
        m_failure->setPhase(BackupPhase::idle());
        reload(true);
    } else {
        //: Manage backups sheet: failure when an archive can't be removed from disk
        m_failure->setPhase(BackupPhase::failure(tr("The backup couldn’t be deleted.")));
    }
}

} // namespace tovanel
