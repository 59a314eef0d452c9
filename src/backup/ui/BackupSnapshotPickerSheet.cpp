/*
 * Shows the archives of one folder and passes the path of the clicked one to onPick. The
 * constructor lays out the header, the hidden empty notice, the list and the footer, then posts
 * the listing to the pool. The answer returns to the main thread, where it sets m_loaded, fills
 * the list and emits loaded().
 */
#include "backup/ui/BackupSnapshotPickerSheet.h"

#include "backup/BackupArchiveName.h"
#include "backup/BackupArchiveRows.h"
#include "backup/ui/BackupArchiveList.h"
#include "backup/ui/BackupTextButton.h"
#include "platform/ConcurrentPool.h"
#include "settings/ThemePalette.h"
#include "ui/UiFont.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tovanel {

BackupSnapshotPickerSheet::BackupSnapshotPickerSheet(
    const QString& folder, ListArchives listArchives, std::function<void(const QString&)> onPick, QWidget* parent)
    : BackupSheet(parent)
{
    setObjectName(QStringLiteral("settings.autoBackup.snapshotPicker"));
    //: Snapshot picker sheet: title
    const QString title = tr("Restore From Backup");
    setWindowTitle(title);
    auto* header = new QWidget(this);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(4);
    headerColumn->addWidget(makeTitle(title));
    //: Snapshot picker sheet: subtitle
    headerColumn->addWidget(makeCaption(tr("Pick a backup to bring back."), Palette::textTertiary()));
    column()->addWidget(header);

    m_empty = makeCaption(BackupArchiveRows::emptyText(), Palette::textTertiary());
    m_empty->setObjectName(QStringLiteral("settings.autoBackup.snapshotPicker.empty"));
    m_empty->setFont(uiFont(12));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setContentsMargins(0, 16, 0, 16);
    m_empty->hide();
    column()->addWidget(m_empty);
    m_list = new BackupArchiveListView(false, this);
    m_list->setObjectName(QStringLiteral("settings.autoBackup.snapshotList"));
    column()->addWidget(m_list);
    connect(m_list, &BackupArchiveListView::rowActivated, this,
        [this, onPick = std::move(onPick)](int row, BackupArchiveDelegate::Action) {
            // The row is checked against the model as it stands at the click, and an empty onPick
            // makes the click do nothing.
            const QList<BackupSnapshotFile>& archives = m_list->archiveModel()->archives();
            if (row >= 0 && row < archives.size() && onPick)
                onPick(archives.at(row).path);
        });

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->addStretch(1);
    //: Backup sheets: button that closes the sheet
    auto* cancel = new BackupTextButton(tr("Cancel"), BackupTextButton::scheme(Palette::textTertiary()));
    cancel->setObjectName(QStringLiteral("settings.autoBackup.snapshotPicker.cancel"));
    connect(cancel, &TovanelButton::clicked, this, &BackupSheet::reject);
    footer->addWidget(cancel);
    // The Cancel button was created without a parent; it becomes a child of the sheet when its
    // layout joins the column.
    column()->addLayout(footer);

    QPointer<BackupSnapshotPickerSheet> self(this);
    // listArchives runs on a pool thread and must not touch widgets. `self` is only carried
    // through there and is first tested on the main thread.
    ConcurrentPool::shared().post(Priority::UserInitiated, [self, folder, listArchives] {
        QList<BackupSnapshotFile> archives = listArchives(folder);
        const QString tag = BackupArchiveName::hostTag();
        // Posted to the application object, because the sheet may have been deleted while the
        // folder was read.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, archives = std::move(archives), tag]() mutable {
                if (!self)
                    return;
                self->m_loaded = true;
                // Emptiness has to be read before the next line moves the archives away.
                self->m_empty->setVisible(archives.isEmpty());
                self->m_list->setArchives(std::move(archives), tag);
                Q_EMIT self->loaded();
            },
            Qt::QueuedConnection);
    });
}

} // namespace tovanel
