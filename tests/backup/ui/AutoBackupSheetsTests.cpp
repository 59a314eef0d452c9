/*
 * Drives the automatic backup sheets through their widgets and checks what reaches the scheduler's
 * config, the disk and the callbacks. The fixture joins a real scheduler to fake secrets, clock,
 * timer, wake monitor and backup target, and uses temporary directories for the application's data
 * and the user's own folder. Listings, keyring answers and runs arrive later through the event
 * loop, so a test acts, waits with waitUntil, and then looks. State that must hold before an
 * answer arrives is checked ahead of that wait.
 */
#include "../FakeBackupTarget.h"
#include "backup/BackupArchiveName.h"
#include "backup/BackupScheduler.h"
#include "backup/ui/BackupAppsDropdown.h"
#include "backup/ui/BackupArchiveList.h"
#include "backup/ui/BackupCheckList.h"
#include "backup/ui/BackupDestinationSheet.h"
#include "backup/ui/BackupExclusionsSheet.h"
#include "backup/ui/BackupManageSheet.h"
#include "backup/ui/BackupNoteRow.h"
#include "backup/ui/BackupPrimaryButton.h"
#include "backup/ui/BackupSecureField.h"
#include "backup/ui/BackupSnapshotPickerSheet.h"
#include "backup/ui/BackupStatusRow.h"
#include "backup/ui/BackupTextButton.h"
#include "collections/CollectionStore.h"
#include "history/ClipboardStore.h"
#include "platform/testing/FakeRepeatingTimer.h"
#include "platform/testing/FakeSecretStore.h"
#include "platform/testing/FakeWakeMonitor.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ManualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Keeps the event loop turning until the condition holds, so queued results can be delivered on
// this thread. The condition is tested first, which means that one already true returns without
// handling any event. After the timeout it gives false, and the caller's ASSERT_TRUE fails instead
// of hanging. The short sleep gives worker threads time and avoids a busy loop.
template<typename F> bool waitUntil(F&& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Archives with automatic names in a folder, newest last; returns their names.
QStringList writeArchives(const QString& folder, int count, const QString& host = QStringLiteral("Studio"))
{
    QDir().mkpath(folder);
    QStringList names;
    // The stamps are an hour apart, 800000000 and then 800003600 seconds, so the names differ and
    // the last one returned is the newest.
    for (int i = 0; i < count; ++i) {
        const QString name
            = BackupArchiveName::autoBackupFileName(Timestamp::fromReferenceSeconds(800000000.0 + i * 3600), host);
        QFile file(folder + u'/' + name);
        // ASSERT_TRUE returns without a value and would not compile in a function that returns a
        // list, so this is an EXPECT.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'x'));
        names.append(name);
    }
    return names;
}

// Members are destroyed in reverse order, so the scheduler must stay declared below the defaults,
// secrets, clock and target it works with. The tests steer it through plain members: the lambdas
// read loaded and chosenFolder at the time of the call, so a value set after a sheet has opened
// still takes effect.
class AutoBackupSheetsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its directories.
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(own.isValid());
        // With a fake timer and wake monitor, no real tick or wake-up can start a run in the
        // middle of a test.
        scheduler = std::make_unique<BackupScheduler>(BackupScheduler::Environment {defaults, secrets, clock,
                                                          data.path(), [] { return QStringLiteral("Studio"); }},
            std::make_unique<testing::FakeRepeatingTimer>(), std::make_unique<testing::FakeWakeMonitor>());
        scheduler->storeProvider = [this] { return &target; };
        scheduler->definitionsLoaded = [this] { return loaded; };
    }

    std::unique_ptr<BackupDestinationSheet> destinationSheet(bool enableOnSetup = false)
    {
        BackupDestinationServices services;
        services.scheduler = scheduler.get();
        // Stands in for the folder dialog and returns whatever the test has put in chosenFolder by
        // then.
        services.chooseFolder = [this](QWidget*) { return chosenFolder; };
        auto sheet = std::make_unique<BackupDestinationSheet>(
            enableOnSetup, services, [this] { ++configured; }, nullptr);
        sheet->show();
        return sheet;
    }

    QTemporaryDir data;
    QTemporaryDir own;
    testing::InMemoryUserDefaults defaults;
    testing::FakeSecretStore secrets;
    testing::ManualClock clock {Timestamp::fromReferenceSeconds(800000000.0)};
    testing::FakeBackupTarget target;
    bool loaded = true;
    std::unique_ptr<BackupScheduler> scheduler;
    std::optional<QString> chosenFolder;
    int configured = 0;
};

TEST_F(AutoBackupSheetsTest, DestinationSheetWarnsAboutArchivesLeftBehindAndCommitsAPassphraseFolder)
{
    // "Backups" under the data path is the managed folder that the sheet counts.
    writeArchives(data.filePath("Backups"), 3);
    auto sheet = destinationSheet();
    // Nothing is counted on the GUI thread: the note waits for the listing.
    EXPECT_FALSE(sheet->migrationNote()->isVisibleTo(sheet.get()));
    // The keyring answer also serves as the sign that the listing is in, since the count is read
    // on the next line without another wait.
    ASSERT_TRUE(waitUntil([&] { return sheet->storedPassphraseAnswer().has_value(); }));
    EXPECT_EQ(sheet->saved().archiveCount, 3);
    EXPECT_FALSE(sheet->migrationNote()->isVisibleTo(sheet.get()));
    EXPECT_TRUE(sheet->primaryButton()->isEnabled());

    // The note about backups staying behind depends on both the count and the chosen mode: with
    // three archives it is still hidden while the managed folder is selected.
    sheet->setMode(BackupDestinationMode::CustomFolder);
    EXPECT_TRUE(sheet->migrationNote()->isVisibleTo(sheet.get()));
    EXPECT_TRUE(sheet->migrationNote()->text().startsWith("Your 3 backups stay in Tovanel's managed folder."));
    EXPECT_EQ(sheet->folderLabel()->text(), "No folder chosen");
    EXPECT_FALSE(sheet->primaryButton()->isEnabled());

    chosenFolder = own.path();
    sheet->chooseFolder();
    EXPECT_FALSE(sheet->primaryButton()->isEnabled()); // no passphrase yet
    EXPECT_EQ(sheet->focusWidget(), sheet->passphraseField()); // what is left to fill in has the keyboard
    sheet->passphraseField()->setText("horse battery");
    // One wrong last letter is enough to show the hint and block the button; correcting it undoes
    // both.
    sheet->confirmField()->setText("horse batterz");
    EXPECT_TRUE(sheet->hint()->isVisibleTo(sheet.get()));
    EXPECT_EQ(sheet->hint()->text(), "The passphrases don’t match.");
    EXPECT_FALSE(sheet->primaryButton()->isEnabled());
    sheet->confirmField()->setText("horse battery");
    EXPECT_FALSE(sheet->hint()->isVisibleTo(sheet.get()));
    ASSERT_TRUE(sheet->primaryButton()->isEnabled());

    sheet->primaryButton()->click();
    // The click starts a first backup, and the callback marks its success. Config, file and
    // passphrase are checked after that.
    ASSERT_TRUE(waitUntil([&] { return configured == 1; }));
    EXPECT_EQ(sheet->phase(), BackupPhase::success("Backup saved."));
    EXPECT_EQ(scheduler->config().destinationMode, BackupDestinationMode::CustomFolder);
    EXPECT_EQ(scheduler->config().customPath, own.path());
    // Archives go into a "Tovanel Backups" folder inside the chosen one, not directly among the
    // user's files.
    EXPECT_EQ(QDir(own.filePath("Tovanel Backups")).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(scheduler->secrets().hasStoredPassphrase());
}

TEST_F(AutoBackupSheetsTest, AStoredPassphraseIsKeptWhenBothFieldsStayEmpty)
{
    // Must be saved before the sheet is created, because the sheet asks for a stored passphrase
    // when it opens.
    ASSERT_TRUE(scheduler->secrets().savePassphrase("stored"));
    scheduler->updateConfig([this](BackupConfig& c) {
        c.destinationMode = BackupDestinationMode::CustomFolder;
        c.customPath = own.path();
    });
    auto sheet = destinationSheet();
    // Until the keyring answers, blank fields do not count as kept.
    EXPECT_FALSE(sheet->primaryButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return sheet->storedPassphraseAnswer().has_value(); }));
    EXPECT_EQ(sheet->hint()->text(), "Leave blank to keep the current passphrase.");
    EXPECT_TRUE(sheet->primaryButton()->isEnabled());
    // Typing in either field ends the "leave blank" case. With the first field still empty there
    // is nothing valid to save, so the hint goes away and the button is disabled.
    sheet->confirmField()->setText("x");
    EXPECT_FALSE(sheet->hint()->isVisibleTo(sheet.get()));
    EXPECT_FALSE(sheet->primaryButton()->isEnabled());
}

TEST_F(AutoBackupSheetsTest, ADeferredSaveIsANoticeAndClosingKeepsTheStagedChange)
{
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    // While the definitions count as not loaded, the scheduler puts a run off instead of starting
    // it.
    loaded = false;
    {
        // Cancel before any save drops whatever the scheduler holds.
        auto sheet = destinationSheet();
        // The generation number shows whether a cancel reached the scheduler: rejecting a sheet
        // before any save raises it by one.
        const qint64 generation = scheduler->lifecycle().cancelGeneration;
        sheet->reject();
        EXPECT_EQ(scheduler->lifecycle().cancelGeneration, generation + 1);
    }
    // True asks for automatic backups to be switched on with this setup. The effect shows at the
    // end, when the deferred run has committed the config.
    auto sheet = destinationSheet(true);
    sheet->setMode(BackupDestinationMode::CustomFolder);
    sheet->setEncryption(BackupEncryptionMode::None);
    chosenFolder = own.path();
    sheet->chooseFolder();
    sheet->primaryButton()->click();
    // A deferral is neither success nor failure: the note carries no warning, the status row shows
    // no failure, and the configured callback has not run.
    ASSERT_TRUE(waitUntil([&] { return sheet->isDeferred(); }));
    EXPECT_TRUE(sheet->deferredNote()->text().startsWith("Backup paused — "));
    EXPECT_FALSE(sheet->deferredNote()->isWarning());
    EXPECT_NE(sheet->statusRow()->phase().kind, BackupPhase::Kind::failure);
    EXPECT_EQ(sheet->primaryButton()->title(), "Done");
    EXPECT_FALSE(sheet->cancelButton()->isVisibleTo(sheet.get()));
    EXPECT_EQ(configured, 0);

    // Taken again because the first sheet raised it. Closing now must leave it unchanged, since a
    // cancel would drop the staged folder that the later run needs.
    const qint64 generation = scheduler->lifecycle().cancelGeneration;
    sheet->reject(); // Escape
    EXPECT_EQ(scheduler->lifecycle().cancelGeneration, generation);
    ASSERT_TRUE(scheduler->lifecycle().deferred && scheduler->lifecycle().deferred->staged);

    // The promised run comes once the definitions have loaded, and commits the folder.
    loaded = true;
    // Changing the flag alone tells the scheduler nothing; this call makes it look again. The flag
    // has to be true by then, or the run would be put off once more.
    scheduler->noteDefinitionsLoaded();
    // Waits for the path as well as for the end of the run, since "not running" is also true
    // before the run has begun.
    ASSERT_TRUE(waitUntil([&] { return scheduler->config().customPath == own.path() && !scheduler->isRunning(); }));
    EXPECT_TRUE(scheduler->config().enabled);
    EXPECT_EQ(QDir(own.filePath("Tovanel Backups")).entryList(QDir::Files).size(), 1);
}

TEST_F(AutoBackupSheetsTest, ManageSheetDeletesOnlyAfterItsInlineConfirmation)
{
    const QString folder = data.filePath("Backups");
    writeArchives(folder, 2);
    // This archive has the same time stamp as the first one above. The host name in the file name
    // keeps the two apart, which gives three files and not two.
    writeArchives(folder, 1, QStringLiteral("Laptop"));
    int changed = 0;
    bool refuse = false;
    BackupManageServices services;
    services.listArchives = [](const QString& path) { return BackupFolder::listArchives(path); };
    // With refuse set, the && stops before the real deletion, so the file stays and the sheet is
    // told that it failed.
    services.deleteArchive
        = [&](const BackupSnapshotFile& file) { return !refuse && BackupFolder::deleteArchive(file); };
    QString revealed;
    services.revealFolder = [&](const QString& path) { revealed = path; };
    BackupManageSheet sheet(
        folder, services, [&] { ++changed; }, nullptr);
    sheet.show();
    EXPECT_EQ(sheet.list()->archiveModel()->rowCount(), 0);
    EXPECT_TRUE(sheet.subtitle()->text().isEmpty()); // not "No backups here yet." before the listing answers
    ASSERT_TRUE(waitUntil([&] { return sheet.isLoaded(); }));
    EXPECT_TRUE(sheet.subtitle()->text().startsWith("3 backups · "));
    // Three rows at 30 pixels each.
    EXPECT_EQ(sheet.list()->height(), 90);

    BackupArchiveListView* list = sheet.list();
    list->clickRow(0, BackupArchiveDelegate::Action::Delete);
    EXPECT_EQ(list->archiveModel()->confirming(), list->archiveModel()->archives().at(0).name);
    // One row at a time can ask for confirmation: Delete on row 1 takes the question away from row
    // 0.
    list->clickRow(1, BackupArchiveDelegate::Action::Delete);
    EXPECT_EQ(list->archiveModel()->confirming(), list->archiveModel()->archives().at(1).name);
    list->clickRow(1, BackupArchiveDelegate::Action::CancelDelete);
    EXPECT_EQ(list->archiveModel()->confirming(), std::nullopt);
    // Up to here there were two Delete clicks and a cancel, and no file may be gone.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);

    refuse = true;
    list->clickRow(0, BackupArchiveDelegate::Action::Delete);
    list->clickRow(0, BackupArchiveDelegate::Action::ConfirmDelete);
    EXPECT_EQ(sheet.failureRow()->phase(), BackupPhase::failure("The backup couldn’t be deleted."));
    EXPECT_EQ(changed, 0);

    refuse = false;
    // The name is read before the click, because after the deletion row 0 is a different archive.
    const QString doomed = list->archiveModel()->archives().at(0).name;
    list->clickRow(0, BackupArchiveDelegate::Action::Delete);
    list->clickRow(0, BackupArchiveDelegate::Action::ConfirmDelete);
    // The callback marks a finished deletion. By then the earlier failure message has to be
    // cleared and the subtitle has to count two.
    ASSERT_TRUE(waitUntil([&] { return changed == 1; }));
    EXPECT_FALSE(QFile::exists(folder + u'/' + doomed));
    EXPECT_EQ(sheet.failureRow()->phase(), BackupPhase::idle());
    EXPECT_TRUE(sheet.subtitle()->text().startsWith("2 backups · "));

    // The button is found by its object name, so renaming it there breaks this line.
    sheet.findChild<BackupTextButton*>("settings.autoBackup.manage.reveal")->click();
    EXPECT_EQ(revealed, folder);
}

TEST_F(AutoBackupSheetsTest, PickerListsNewestFirstAndHandsOverTheClickedArchive)
{
    const QString folder = data.filePath("Backups");
    const QStringList names = writeArchives(folder, 9);
    QStringList picked;
    BackupSnapshotPickerSheet sheet(
        folder, [](const QString& path) { return BackupFolder::listArchives(path); },
        [&](const QString& path) { picked.append(path); }, nullptr);
    sheet.show();
    EXPECT_FALSE(sheet.emptyLabel()->isVisibleTo(&sheet));
    ASSERT_TRUE(waitUntil([&] { return sheet.isLoaded(); }));
    // 255 pixels hold eight and a half rows of 30. The half row shows that the list goes on.
    EXPECT_EQ(sheet.list()->height(), 255);
    EXPECT_GT(sheet.list()->verticalScrollBar()->maximum(), 0); // the ninth row is cut and scrolls into view
    // The rows are identified by their file names, as model data.
    const QModelIndex newest = sheet.list()->model()->index(0, 0);
    EXPECT_EQ(newest.data(BackupArchiveListModel::IdentifierRole).toString(),
        QStringLiteral("settings.autoBackup.snapshot.") + names.last());
    EXPECT_EQ(newest.data(BackupArchiveListModel::ConfirmDeleteIdentifierRole).toString(),
        QStringLiteral("settings.autoBackup.manage.confirmDelete.") + names.last());
    sheet.list()->clickRow(0, BackupArchiveDelegate::Action::Pick);
    // The callback gets the full path, and gets it once. The sheet stays open after a pick.
    EXPECT_EQ(picked, QStringList {folder + u'/' + names.last()});
    EXPECT_TRUE(sheet.isVisible());

    // A folder without archives. The "No backups here yet." label may appear only after the
    // listing has answered, which is why the first sheet hid it before loading.
    BackupSnapshotPickerSheet empty(
        own.path(), [](const QString& path) { return BackupFolder::listArchives(path); }, [](const QString&) {},
        nullptr);
    empty.show();
    ASSERT_TRUE(waitUntil([&] { return empty.isLoaded(); }));
    EXPECT_TRUE(empty.emptyLabel()->isVisibleTo(&empty));
    EXPECT_EQ(empty.emptyLabel()->text(), "No backups here yet.");
}

TEST_F(AutoBackupSheetsTest, WhatsIncludedWritesEveryCheckAtOnceAndKeepsTheDropdownOpen)
{
    testing::ManualClock storeClock(Timestamp::fromReferenceSeconds(800000000.0));
    ClipboardStore history({}, storeClock);
    SmartCollection marked;
    marked.id = QUuid::createUuid();
    // Markup characters in a name would be swallowed or styled if a label took them for rich text,
    // so the checks below expect them unchanged.
    marked.name = QStringLiteral("<b>A&B</b>");
    CollectionStore collections(&history, {marked}, nullptr);
    scheduler->updateConfig([](BackupConfig& c) {
        c.appScope = BackupScopeMode::IncludeOnlySelected;
        // This app is in the saved config but not in the history, and it has no bundle id, just a
        // name.
        c.excludedApps = {{"", "Gone"}};
    });
    BackupExclusionsServices services;
    services.scheduler = scheduler.get();
    services.collections = &collections;
    services.historyApps = [] {
        return QList<BackupAppOption> {{"org.gnome.TextEditor", "<b>A&B</b>"}, {"", "kitty"}};
    };
    BackupExclusionsSheet sheet(services, nullptr);
    sheet.show();
    // Opening the sheet turns the app scope back to exclude in the config, while the saved app
    // selection stays.
    EXPECT_EQ(scheduler->config().appScope, BackupScopeMode::ExcludeSelected);
    // Two apps from the history plus "Gone" from the config, so that a saved choice can still be
    // unchecked.
    EXPECT_EQ(sheet.appOptions().size(), 3);

    // Content types: each click is one write; all six under "All except" warn and switch "Done" off.
    BackupCheckListView* kinds = sheet.kindGrid();
    kinds->clickRow(kinds->rowOf("settings.autoBackup.excludeKind.image"));
    EXPECT_EQ(scheduler->config().excludedKinds, QSet<ClipboardContentType> {ClipboardContentType::Image});
    // The five remaining kinds join Image, which makes all six excluded.
    for (const char* kind : {"text", "link", "code", "color", "file"})
        kinds->clickRow(kinds->rowOf(QStringLiteral("settings.autoBackup.excludeKind.") + kind));
    EXPECT_TRUE(sheet.kindNote()->isWarning());
    EXPECT_FALSE(sheet.doneButton()->isEnabled());
    // Row 0 is checked like the others, so this click unchecks it. Five of six are then excluded,
    // which is enough to clear the warning and enable "Done".
    kinds->clickRow(0);
    EXPECT_TRUE(sheet.doneButton()->isEnabled());
    EXPECT_FALSE(sheet.kindNote()->isWarning());

    // A collection's name shows as it is written, and its box writes at once.
    BackupCheckListView* list = sheet.collectionList();
    // Identifiers use the id in upper case and without braces, while QUuid::toString gives lower
    // case, hence the conversion.
    const int row
        = list->rowOf("settings.autoBackup.excludeCollection." + marked.id.toString(QUuid::WithoutBraces).toUpper());
    ASSERT_EQ(row, 0);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "<b>A&B</b>");
    list->clickRow(row);
    EXPECT_TRUE(scheduler->config().excludedCollectionIDs.contains(marked.id));

    sheet.toggleAppsOpen();
    BackupAppsDropdown* dropdown = sheet.appsDropdown();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->width(), 260);
    EXPECT_EQ(dropdown->list()->model()->index(0, 0).data().toString(), "<b>A&B</b>");
    // The one app counted here is "Gone", carried over from the config.
    EXPECT_EQ(sheet.appsSummary(), "1 app excluded");
    // An app without a bundle id is identified by its name. The click must reach the summary while
    // the dropdown stays open.
    dropdown->list()->clickRow(dropdown->list()->rowOf("settings.autoBackup.excludeApp.kitty"));
    EXPECT_TRUE(dropdown->isVisible());
    EXPECT_EQ(sheet.appsSummary(), "2 apps excluded");
    ASSERT_TRUE(dropdown->excludeNoneButton()->isEnabled());
    // Clears the whole selection in one click, "Gone" included. The button then has nothing left
    // to clear and is disabled.
    dropdown->excludeNoneButton()->click();
    EXPECT_TRUE(scheduler->config().excludedApps.isEmpty());
    EXPECT_TRUE(dropdown->isVisible());
    EXPECT_EQ(dropdown->list()->model()->rowCount(), 3); // "Gone" stays listed, unchecked
    EXPECT_FALSE(dropdown->excludeNoneButton()->isEnabled());
    EXPECT_EQ(sheet.appsSummary(), "None excluded");
}

} // namespace
} // namespace tovanel
