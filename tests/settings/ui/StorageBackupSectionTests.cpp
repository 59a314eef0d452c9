/*
 * Checks that the manual backup and restore section does nothing over a history without a
 * database. It tries both actions while counting requests for the file dialog, then queues an
 * opened archive and watches the coordinator let go of it once the history is marked ready.
 */
#include "backup/ArchiveOpenCoordinator.h"
#include "backup/StorageSheetArbiter.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "platform/testing/ManualClock.h"
#include "settings/ui/StorageBackupSection.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// An in-memory history is the JSON fallback: no database store is attached.
TEST(StorageBackupSectionTests, OnTheFallbackStoreTheButtonsAreOffTheNoticeShowsAndOpenedArchivesAreDropped)
{
    tovanel::testing::ManualClock clock(Timestamp::fromReferenceSeconds(800000000.0));
    ClipboardStore store({}, clock);
    ArchiveOpenCoordinator coordinator;
    StorageSheetArbiter arbiter;
    int dialogs = 0;
    StorageBackupServices services;
    services.store = &store;
    services.archiveOpens = &coordinator;
    services.sheetArbiter = &arbiter;
    // Replaces the file dialog and would deliver a path, so a section that asked would go on to a
    // restore.
    services.chooseArchive = [&](QWidget*) {
        ++dialogs;
        return std::optional(QStringLiteral("/picked.tovanelbak"));
    };
    StorageBackupSection section(services);
    section.resize(520, 300);
    section.show();

    EXPECT_FALSE(section.backupAvailable());
    EXPECT_FALSE(section.backUpButton()->isEnabled());
    EXPECT_FALSE(section.restoreButton()->isEnabled());
    EXPECT_TRUE(section.fallbackNotice()->isVisible());
    // Called directly because clicks on disabled buttons have no effect: the methods must refuse
    // by themselves.
    section.startExport();
    section.chooseArchiveToRestore();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(section.exportSheet(), nullptr);
    EXPECT_EQ(section.restoreSheet(), nullptr);

    // Archives wait until the history is ready for a restore, then go without a sheet.
    coordinator.enqueue(QStringLiteral("/opened.tovanelbak"));
    EXPECT_EQ(coordinator.queue().size(), 1);
    store.backups().markRestoreReady();
    // Lets any reaction that was posted to the event loop run before the queue is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(coordinator.queue().isEmpty());
    EXPECT_EQ(section.restoreSheet(), nullptr);
    EXPECT_TRUE(arbiter.holders().isEmpty());
}

} // namespace
