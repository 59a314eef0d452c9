/*
 * Exercises the automatic-backup settings section from its widgets down: clicks and picker choices
 * go in through the section, and the results are read back from the scheduler's configuration, the
 * archives on disk and the labels. The fixture builds the scheduler and a ready history first; a
 * test then sets the configuration or the loaded flag as needed and usually opens a section with
 * makeSection(). Runs finish asynchronously, so tests pump the event loop through waitUntil(). The
 * spinner's time stands still unless a test changes nowMs, and its delays end only when a test
 * calls them.
 */
#include "../../backup/FakeBackupTarget.h"
#include "../../history/RecordingHistoryStore.h"
#include "backup/BackupScheduler.h"
#include "backup/StorageSheetArbiter.h"
#include "backup/ui/BackupDestinationSheet.h"
#include "backup/ui/BackupTextButton.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "platform/ConcurrentPool.h"
#include "platform/testing/FakeRepeatingTimer.h"
#include "platform/testing/FakeSecretStore.h"
#include "platform/testing/FakeWakeMonitor.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ManualClock.h"
#include "settings/ThemePalette.h"
#include "settings/ui/IntervalStepper.h"
#include "settings/ui/SettingRow.h"
#include "settings/ui/SettingsPicker.h"
#include "settings/ui/StorageAutoBackupSection.h"
#include "settings/ui/TovanelToggle.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Keeps the event loop turning while it polls, since results that come back to this thread arrive
// as events and a plain sleep would hold them up. The condition may be called many times, so it
// must not change anything. If it holds at the start, no events are processed at all.
template<typename F> bool waitUntil(F&& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // The deadline is looked at only after the condition has failed, so a condition met by the
        // last batch of events still counts as success.
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A section over a real scheduler writing into a scratch data folder through a fake history, with the spinner's
// clock and delay in the test's hands.
class StorageAutoBackupSectionTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // scratch folder.
        ASSERT_TRUE(data.isValid());
        scheduler = std::make_unique<BackupScheduler>(BackupScheduler::Environment {defaults, secrets, clock,
                                                          data.path(), [] { return QStringLiteral("Studio"); }},
            std::make_unique<testing::FakeRepeatingTimer>(), std::make_unique<testing::FakeWakeMonitor>());
        scheduler->storeProvider = [this] { return &target; };
        // Reads the flag at every call, so a test can withhold the history and give it back after
        // the scheduler is built.
        scheduler->definitionsLoaded = [this] { return loaded; };
        // Without an attached database the store counts as the JSON fallback, and the section's
        // switch would stay disabled.
        store.setSQLite(std::make_shared<testing::RecordingHistoryStore>());
        // The switch is also disabled until the history is marked ready, so this lets tests click
        // it straight away.
        store.backups().markRestoreReady();
    }

    // The destination sheet asks the secret store on the shared pool whether a passphrase is kept; a case that
    // closes the sheet at once ends before that answer, so the store must outlive what is still on the pool.
    void TearDown() override { ConcurrentPool::shared().drain(); }

    // The section gets plain pointers to fixture members. Tests hold it in a local variable, so it
    // is destroyed at the end of the test body, before the fixture's members go.
    std::unique_ptr<StorageAutoBackupSection> makeSection()
    {
        StorageAutoBackupServices services;
        services.store = &store;
        services.scheduler = scheduler.get();
        services.sheetArbiter = &arbiter;
        services.monotonicMilliseconds = [this] { return nowMs; };
        // Nothing runs by itself: the callback is parked with its delay until a test takes it out
        // of the list and calls it.
        services.after = [this](int ms, std::function<void()> then) { delays.append({ms, std::move(then)}); };
        services.revealFolder = [](const QString&) {};
        auto section = std::make_unique<StorageAutoBackupSection>(std::move(services));
        section->resize(520, 600);
        // Children of a window that was never shown report isVisible() as false, so the visibility
        // checks depend on this.
        section->show();
        return section;
    }

    // Lists archives by suffix, so files under other names are not counted. Before the first
    // backup the folder may not exist; QDir then gives an empty list, which lets tests poll this
    // from the start.
    QStringList archives() const
    {
        return QDir(data.filePath("Backups")).entryList({QStringLiteral("*.tovanelbak")}, QDir::Files);
    }

    QTemporaryDir data;
    testing::InMemoryUserDefaults defaults;
    testing::FakeSecretStore secrets;
    testing::ManualClock clock {Timestamp::fromReferenceSeconds(800000000.0)};
    testing::FakeBackupTarget target;
    bool loaded = true;
    // Declared after the folder, defaults, secrets, clock and target it works with, so it is
    // destroyed before them.
    std::unique_ptr<BackupScheduler> scheduler;
    // Must stay above the store, whose initializer uses it: members are built in declaration
    // order.
    testing::ManualClock storeClock {Timestamp::fromReferenceSeconds(800000000.0)};
    ClipboardStore store {{}, storeClock};
    StorageSheetArbiter arbiter;
    qint64 nowMs = 0;
    QList<std::pair<int, std::function<void()>>> delays;
};

// Turning the switch on is enough to start a first backup; no separate press is needed.
TEST_F(StorageAutoBackupSectionTest, SwitchingOnWritesAnArchiveAndTheStatusRowCountsIt)
{
    auto section = makeSection();
    EXPECT_TRUE(section->toggle()->isEnabled());
    EXPECT_FALSE(section->toggle()->isOn());
    EXPECT_FALSE(section->configurationRows()->isVisible());

    section->toggle()->click();
    EXPECT_TRUE(scheduler->config().enabled);
    EXPECT_TRUE(section->configurationRows()->isVisible());
    // The file alone is not enough: the run must also have ended before the status texts are
    // compared.
    ASSERT_TRUE(waitUntil([&] { return archives().size() == 1 && !scheduler->isRunning(); }));
    // The totals are empty until the folder has been counted, so the value is tested before it is
    // read.
    ASSERT_TRUE(waitUntil([&] { return section->totals() && section->totals()->count == 1; }));
    EXPECT_TRUE(section->statusSummaryLabel()->text().startsWith("Tovanel-managed · 1 backup · "))
        << section->statusSummaryLabel()->text().toStdString();
    EXPECT_TRUE(section->statusLineLabel()->text().startsWith("Last backup: "));
    EXPECT_EQ(section->destinationRow()->subtitleLabel()->subtitle(),
        "Sealed automatically; restores only on this computer.");

    section->toggle()->click();
    EXPECT_FALSE(scheduler->config().enabled);
    EXPECT_FALSE(section->configurationRows()->isVisible());
}

// Both sections share one scheduler that is already enabled, so the differences between them come
// from their stores alone.
TEST_F(StorageAutoBackupSectionTest, TheSwitchIsGreyedOnTheFallbackStoreAndWhileTheHistoryLoads)
{
    scheduler->setEnabled(true);
    ClipboardStore fallback({}, storeClock); // no database: the JSON fallback
    StorageAutoBackupServices services;
    services.store = &fallback;
    services.scheduler = scheduler.get();
    services.sheetArbiter = &arbiter;
    // The services are passed as a copy, which leaves the struct free to be pointed at another
    // store for the second section.
    StorageAutoBackupSection onFallback(services);
    onFallback.show();
    EXPECT_FALSE(onFallback.toggle()->isEnabled());
    // Off although the scheduler's configuration says enabled: on the fallback store the switch
    // does not mirror the configuration.
    EXPECT_FALSE(onFallback.toggle()->isOn());
    EXPECT_FALSE(onFallback.configurationRows()->isVisible());

    ClipboardStore loading({}, storeClock);
    loading.setSQLite(std::make_shared<testing::RecordingHistoryStore>());
    services.store = &loading;
    StorageAutoBackupSection whileLoading(services);
    whileLoading.show();
    EXPECT_FALSE(whileLoading.toggle()->isEnabled());
    // While the history loads, the switch is only locked; it still shows the enabled
    // configuration.
    EXPECT_TRUE(whileLoading.toggle()->isOn());
    loading.backups().markRestoreReady();
    // Checked without waiting, so the section must react within the markRestoreReady() call
    // itself.
    EXPECT_TRUE(whileLoading.toggle()->isEnabled());
}

TEST_F(StorageAutoBackupSectionTest, ACustomFolderWithoutAPathOpensTheDestinationSheetAndStaysOff)
{
    // Only the mode is set; the path stays empty, which is what makes the section ask for a
    // folder.
    scheduler->updateConfig([](BackupConfig& c) { c.destinationMode = BackupDestinationMode::CustomFolder; });
    auto section = makeSection();
    section->setAutomaticBackup(true);
    EXPECT_FALSE(scheduler->config().enabled);
    EXPECT_FALSE(section->toggle()->isOn());
    EXPECT_NE(qobject_cast<BackupDestinationSheet*>(section->activeSheet()), nullptr);
    EXPECT_EQ(arbiter.holders().size(), 1);
    section->activeSheet()->reject();
    // The sheet's hold on the arbiter may end only after some events have run, so this waits
    // instead of checking at once.
    ASSERT_TRUE(waitUntil([&] { return arbiter.holders().isEmpty(); }));
    EXPECT_TRUE(archives().isEmpty());
}

TEST_F(StorageAutoBackupSectionTest, FrequencyKeepAndTheCustomIntervalWriteThroughTheScheduler)
{
    scheduler->updateConfig([](BackupConfig& c) {
        c.enabled = true;
        c.customFrequencyHours = 36;
    });
    auto section = makeSection();
    EXPECT_FALSE(section->customIntervalRow()->isVisible());
    // The 36 hours set beforehand appear as they are, in hours, with 720 hours (30 days) as the
    // upper limit.
    section->frequencyPicker()->choose(static_cast<int>(BackupFrequency::Custom));
    EXPECT_EQ(scheduler->config().frequency, BackupFrequency::Custom);
    EXPECT_TRUE(section->customIntervalRow()->isVisible());
    EXPECT_EQ(section->customUnit(), BackupIntervalUnit::Hours);
    EXPECT_EQ(section->intervalField()->text(), "36");
    EXPECT_EQ(section->intervalStepper()->maximum(), 720);

    QComboBox* unit = section->intervalUnitPicker();
    unit->setCurrentIndex(unit->findData(static_cast<int>(BackupIntervalUnit::Days)));
    // Qt emits activated() only for a choice by the user, not for setCurrentIndex(), so the test
    // sends it itself. The 36 hours are 1.5 days, which becomes 2 whole days, and 48 hours are
    // stored.
    Q_EMIT unit->activated(unit->currentIndex());
    EXPECT_EQ(scheduler->config().customFrequencyHours, 48);
    EXPECT_EQ(section->intervalField()->text(), "2");
    EXPECT_EQ(section->intervalStepper()->maximum(), 30);

    section->intervalStepper()->stepUp();
    // The stepper counts in the unit on show: one step from 2 to 3 days adds 24 hours, giving 72.
    EXPECT_EQ(scheduler->config().customFrequencyHours, 72);
    section->intervalField()->setText("1000");
    // setText() does not emit editingFinished() either. The typed 1000 days are limited to 30,
    // stored as 720 hours, and the field is rewritten to match.
    Q_EMIT section->intervalField()->editingFinished();
    EXPECT_EQ(scheduler->config().customFrequencyHours, 720);
    EXPECT_EQ(section->intervalField()->text(), "30");

    section->keepPicker()->choose(qint64(0));
    // Zero means no limit on the number of backups, not that none are kept.
    EXPECT_EQ(scheduler->config().keepLast, 0);
    EXPECT_EQ(section->keepRow()->subtitleLabel()->subtitle(), "Backups are kept until you delete them.");
    section->frequencyPicker()->choose(static_cast<int>(BackupFrequency::Weekly));
    EXPECT_FALSE(section->customIntervalRow()->isVisible());
}

TEST_F(StorageAutoBackupSectionTest, BackUpNowSpinsForAtLeastSixTenthsOfASecond)
{
    scheduler->setEnabled(true);
    auto section = makeSection();
    ASSERT_TRUE(section->backUpNowButton()->isVisible());
    section->backUpNowButton()->click();
    EXPECT_TRUE(section->isBusy());
    EXPECT_FALSE(section->backUpNowButton()->isVisible());
    EXPECT_TRUE(section->busyIndicator()->isVisible());
    // The press happened at 0, and the time is moved before events are processed again, so the
    // run's end is seen at 100. Of the 600 ms minimum, 500 are left.
    nowMs = 100; // the run answers after a tenth of a second
    ASSERT_TRUE(waitUntil([&] { return !delays.isEmpty(); }));
    EXPECT_EQ(delays.constFirst().first, 500);
    EXPECT_TRUE(section->isBusy());
    // Taking the entry out before calling it leaves the list empty for the check at the end of the
    // test.
    delays.takeFirst().second();
    EXPECT_FALSE(section->isBusy());
    // The button comes back with the rows' entrance, shown once its picture has arrived.
    EXPECT_TRUE(waitUntil([&] { return section->backUpNowButton()->isVisible(); }));
    EXPECT_EQ(archives().size(), 1);

    // A run slower than the minimum ends the spinner with it.
    target.holdWrites = true;
    section->backUpNow();
    ASSERT_TRUE(waitUntil([&] { return target.writeWaiting(); }));
    // This run began at 100 and ends at 2000, so 1900 ms have passed. That exceeds the 600 ms
    // minimum, and no delay is requested.
    nowMs = 2000;
    target.releaseWrite();
    ASSERT_TRUE(waitUntil([&] { return !section->isBusy(); }));
    EXPECT_TRUE(delays.isEmpty());
}

TEST_F(StorageAutoBackupSectionTest, ARefusalTheConfigurationDoesNotRecordShowsInAmberUntilTheNextRun)
{
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    scheduler->setEnabled(true);
    loaded = false;
    auto section = makeSection();
    section->backUpNow();
    ASSERT_TRUE(waitUntil([&] { return section->unrecordedFailure().has_value(); }));
    // The refusal is known only to the section, so the amber line cannot come from the stored
    // configuration.
    EXPECT_FALSE(scheduler->config().lastFailureMessage);
    EXPECT_TRUE(section->statusLineLabel()->text().startsWith("Backup paused — "));
    EXPECT_EQ(section->statusLineLabel()->palette().color(QPalette::WindowText), Palette::caution());

    loaded = true;
    // The refusal came while the time stood at 0, so the minimum spin is still pending and must be
    // ended before the button can start another run.
    ASSERT_EQ(delays.size(), 1);
    delays.takeFirst().second(); // the press's minimum spin ends
    nowMs = 5000;
    section->backUpNow();
    // The old failure goes as soon as the new run starts, before its result is known.
    EXPECT_FALSE(section->unrecordedFailure());
    // The time stays at 5000 for the whole run, so the minimum spin is always queued. Waiting for
    // it as well as for the archive shows that the section has heard of the result.
    ASSERT_TRUE(waitUntil([&] { return archives().size() == 1 && !delays.isEmpty(); }));
    delays.takeFirst().second();
    EXPECT_FALSE(section->isBusy());
    EXPECT_TRUE(section->statusLineLabel()->text().startsWith("Last backup: "));
}

TEST_F(StorageAutoBackupSectionTest, ALongCustomFolderPathDoesNotWidenTheCard)
{
    // The status row names the folder in full; a deep path must not push the card's buttons out of the window.
    const QString deep = data.filePath(QStringLiteral("a-folder-with-a-long-name/").repeated(12));
    // Twelve nested segments of 26 characters add 312 characters to the scratch folder's own path.
    ASSERT_TRUE(QDir().mkpath(deep));
    scheduler->updateConfig([&](BackupConfig& c) {
        c.enabled = true;
        c.destinationMode = BackupDestinationMode::CustomFolder;
        c.customPath = deep;
    });
    auto section = makeSection();
    ASSERT_TRUE(section->configurationRows()->isVisible());
    EXPECT_TRUE(section->statusSummaryLabel()->text().contains(QStringLiteral("a-folder-with-a-long-name")))
        << section->statusSummaryLabel()->text().toStdString();
    // 520 is the width makeSection() gives the section. The minimum hint is compared because a
    // layout would force that width on the window, whatever size was set by hand.
    EXPECT_LE(section->minimumSizeHint().width(), 520);
    // The label's text stays whole and equals the tooltip, so the narrow minimum is not bought by
    // cutting the string.
    EXPECT_EQ(section->statusSummaryLabel()->toolTip(), section->statusSummaryLabel()->text());
}

} // namespace
} // namespace tovanel
