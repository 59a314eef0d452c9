/*
 * Drives the backup scheduler through admission, writing, rotation, staged destinations, deferral
 * and its triggers, with fakes for the store, keyring, clock, timer and wake monitor. The fixture
 * builds the scheduler in make(), and tests steer it through fields that its provider callbacks
 * read. Runs answer through futures, so helpers pump the Qt event loop until they finish; an empty
 * answer means success, a string is the sentence describing the failure. Outcomes are read from
 * the archive folder, the live config and its stored JSON. The last two tests cover the deferral
 * state and the interval rounding without a scheduler.
 */
#include "FakeBackupTarget.h"
#include "backup/BackupArchiveName.h"
#include "backup/BackupScheduler.h"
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
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing::FakeBackupTarget;

const QString kTag = QStringLiteral("Studio");

// Processing events is needed because a run continues through the event loop of this thread;
// blocking on the future instead would stall it. After five seconds the assertion records a
// failure, but it returns from this helper alone.
template<typename T> void spin(const QFuture<T>& future)
{
    QElapsedTimer timer;
    timer.start();
    while (!future.isFinished() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(future.isFinished());
}

// Passing the future by value keeps the shared state alive until the result is read, even when the
// caller hands over a temporary.
std::optional<QString> answer(QFuture<std::optional<QString>> future)
{
    spin(future);
    return future.result();
}

void touch(const QString& path, qint64 bytes = 10)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

class BackupSchedulerTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        make();
    }

    // A scheduler over the fakes, with the providers a controller installs.
    void make(std::optional<BackupConfig> stored = std::nullopt)
    {
        // The config has to be in the defaults before the scheduler is constructed, since it is
        // read at that point. Without an argument, whatever the defaults already hold is left in
        // place, which the test with junk data relies on.
        if (stored)
            defaults.setData(BackupScheduler::kDefaultsKey, stored->toJson());
        // The old scheduler goes before its successor is built, so two of them do not share the
        // fakes. From here until they are reassigned below, timer and wake point at destroyed
        // objects.
        scheduler.reset();
        auto timerOwned = std::make_unique<testing::FakeRepeatingTimer>();
        auto wakeOwned = std::make_unique<testing::FakeWakeMonitor>();
        // The raw pointers have to be taken before the owners are moved into the scheduler. They
        // stay valid until the next make().
        timer = timerOwned.get();
        wake = wakeOwned.get();
        scheduler = std::make_unique<BackupScheduler>(
            BackupScheduler::Environment {defaults, secrets, clock, m_data.path(), [] { return kTag; }},
            std::move(timerOwned), std::move(wakeOwned));
        // The callbacks capture the fixture and read its fields when called, so a test can flip
        // loaded or sidecarFailed without rebuilding. Replacing storeProvider with null is how a
        // test takes the store away.
        scheduler->storeProvider = [this] { return &store; };
        scheduler->definitionsLoaded = [this] { return loaded; };
        scheduler->sidecarLoadFailed = [this] { return sidecarFailed; };
    }

    QString managedFolder() const { return m_data.filePath("Backups"); }
    QStringList archivesIn(const QString& folder) const
    {
        // Hidden and System widen the listing, so that unexpected leftovers show up in a
        // comparison as well. Sorting by name lets the result be compared with a sorted list.
        return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }
    // Parses what was persisted, so comparing it with config() proves that a change was saved. A
    // missing key and data that cannot be parsed both give an empty result.
    std::optional<BackupConfig> storedConfig() const
    {
        auto data = defaults.dataValue(BackupScheduler::kDefaultsKey);
        return data ? BackupConfig::fromJson(*data) : std::nullopt;
    }
    void enable(qint64 keepLast = 7)
    {
        scheduler->updateConfig([keepLast](BackupConfig& c) {
            c.enabled = true;
            c.keepLast = keepLast;
        });
    }

    // Until no run is in flight.
    bool waitUntilIdle()
    {
        QElapsedTimer waited;
        waited.start();
        // The store is watched as well as the scheduler, since its operation may still be open
        // when the run itself has ended. After five seconds the loop gives up, and the return
        // value tells whether the scheduler is idle.
        while ((scheduler->isRunning() || store.inOperation) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !scheduler->isRunning();
    }

    QTemporaryDir m_data;
    testing::InMemoryUserDefaults defaults;
    testing::FakeSecretStore secrets;
    testing::ManualClock clock;
    FakeBackupTarget store;
    bool loaded = true;
    bool sidecarFailed = false;
    // Not owned: both point into objects held by the scheduler.
    testing::FakeRepeatingTimer* timer = nullptr;
    testing::FakeWakeMonitor* wake = nullptr;
    std::unique_ptr<BackupScheduler> scheduler;
};

TEST_F(BackupSchedulerTest, AdmissionChecksInOrderWithTheirSentences)
{
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    // Each row breaks one condition and names the sentence expected for it. The recorded flag
    // tells whether the failure must also end up in the saved config; loading and staged failures
    // must not.
    struct Case {
        const char* what;
        std::function<void(BackupSchedulerTest&, BackupScheduler::RunRequest&)> arrange;
        QString sentence;
        bool recorded;
    } cases[] = {
        {"every kind excluded",
            [](BackupSchedulerTest& t, auto&) {
                t.scheduler->updateConfig([](BackupConfig& c) {
                    for (ClipboardContentType type : allContentTypes())
                        c.excludedKinds.insert(type);
                });
            },
            "Backups exclude every content type — nothing to back up.", true},
        {"no store", [](BackupSchedulerTest& t, auto&) { t.scheduler->storeProvider = nullptr; },
            "Backup couldn’t reach the clipboard store.", true},
        {"still loading", [](BackupSchedulerTest& t, auto&) { t.loaded = false; },
            "Backup paused — your collections and contexts are still loading. It’ll run once they finish.", false},
        {"sidecar failed", [](BackupSchedulerTest& t, auto&) { t.sidecarFailed = true; },
            "Backup paused — your collections or contexts couldn’t be read. Relaunch Tovanel to retry.", true},
        {"key store unreadable",
            [](BackupSchedulerTest& t, auto&) { t.secrets.forceStatus(SecretStore::Status::Unreadable); },
            "The backup key couldn’t be created in the keyring.", true},
        {"no passphrase",
            [](BackupSchedulerTest& t, auto&) {
                // The test does not create this folder, yet the sentence speaks of the passphrase:
                // the key is settled before the folder is looked at.
                t.scheduler->updateConfig([&t](BackupConfig& c) {
                    c.destinationMode = BackupDestinationMode::CustomFolder;
                    c.customPath = t.m_data.filePath("custom");
                });
            },
            "The backup passphrase is missing from the keyring.", true},
        {"no folder",
            [](BackupSchedulerTest& t, auto&) {
                t.scheduler->updateConfig([](BackupConfig& c) {
                    c.destinationMode = BackupDestinationMode::CustomFolder;
                    // Without encryption no passphrase is needed, so the run gets as far as the
                    // missing folder. Otherwise the row above would simply repeat.
                    c.customEncryption = BackupEncryptionMode::None;
                    c.customPath = QString();
                });
            },
            "The backup folder isn’t available.", true},
        {"staged without folder: only logged",
            [](BackupSchedulerTest& t, BackupScheduler::RunRequest& r) {
                // The copy travels in the request and leaves the saved config alone. That is why
                // its failure must not appear in lastFailureMessage.
                BackupConfig staged = t.scheduler->config();
                staged.destinationMode = BackupDestinationMode::CustomFolder;
                staged.customEncryption = BackupEncryptionMode::None;
                r.staged = staged;
            },
            "The backup folder isn’t available.", false},
    };
    for (const Case& c : cases) {
        // Each row starts clean. The defaults are emptied before make(), or the new scheduler
        // would load the config changed by the previous row.
        defaults.clear();
        secrets.clearForcedStatus();
        loaded = true;
        sidecarFailed = false;
        make();
        BackupScheduler::RunRequest request;
        request.manual = true;
        c.arrange(*this, request);
        // Cleared after arrange, so a matching line can come just from the run below.
        log.clear();
        EXPECT_EQ(answer(scheduler->runBackup(request)), c.sentence) << c.what;
        EXPECT_EQ(scheduler->config().lastFailureMessage, c.recorded ? std::optional(c.sentence) : std::nullopt)
            << c.what;
        EXPECT_FALSE(scheduler->isRunning()) << c.what;
        EXPECT_TRUE(store.writes.isEmpty()) << c.what;
        if (c.recorded) {
            EXPECT_TRUE(log.contains("backup-scheduler", "auto-backup failure recorded: " + c.sentence)) << c.what;
        }
    }
    // A run in progress refuses before anything else, and records nothing: while its key is looked up and once it is
    // admitted.
    make();
    // The fake keeps the first write pending, which holds the run open for as long as the test
    // needs it.
    store.holdWrites = true;
    QFuture<std::optional<QString>> first = scheduler->backUpNow(&store);
    EXPECT_EQ(answer(scheduler->backUpNow(&store)), "A backup is already running.");
    QElapsedTimer waited;
    waited.start();
    // The second refusal has to be tested with the run already inside its write, so the test waits
    // for that stage before going on.
    while (!store.writeWaiting() && waited.elapsed() < 2000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(scheduler->isRunning());
    // With neither provider nor target the run would otherwise complain about the store. Getting
    // the other sentence shows that the running check comes first.
    scheduler->storeProvider = nullptr;
    EXPECT_EQ(answer(scheduler->backUpNow(nullptr)), "A backup is already running.");
    EXPECT_EQ(scheduler->config().lastFailureMessage, std::nullopt);
    // The hold is lifted before the pending write is let go, so later writes are not held.
    store.holdWrites = false;
    store.releaseWrite();
    EXPECT_EQ(answer(first), std::nullopt);
    EXPECT_FALSE(scheduler->isRunning());
}

TEST_F(BackupSchedulerTest, SuccessfulRunRecordsAndRotatesOnlyThisComputersArchives)
{
    // The limit of three includes the archive about to be written. With days 1 to 4 already there,
    // days 1 and 2 are removed and days 3 and 4 stay.
    enable(3);
    const QDir folder(managedFolder());
    ASSERT_TRUE(folder.mkpath("."));
    // The day is padded to two digits, as in 2001-01-04, so that the names follow the archive
    // pattern.
    const auto name = [](int day, const QString& tag) {
        return QStringLiteral("Tovanel Auto Backup 2001-01-%1-120000-%2.tovanelbak")
            .arg(day, 2, 10, QChar('0'))
            .arg(tag);
    };
    for (int day = 1; day <= 4; ++day)
        touch(folder.filePath(name(day, kTag)));
    touch(folder.filePath(name(1, "Laptop")));
    touch(folder.filePath("Tovanel Manual Backup 2001-01-01 10.00.00.tovanelbak"));
    touch(m_data.filePath("target"));
    // The link bears this computer's tag and a later date than the four files. If rotation counted
    // it, it would take one of the three places and day 3 would be deleted.
    ASSERT_TRUE(QFile::link(m_data.filePath("target"), folder.filePath(name(5, kTag).replace("120000", "010000"))));
    const QString linkName = name(5, kTag).replace("120000", "010000");

    store.items = {ClipboardEntry {}};
    // Taken before the run, since the file name and lastBackupDate are both expected to carry this
    // time.
    const Timestamp start = clock.now();
    testing::LogCapture log;
    EXPECT_EQ(answer(scheduler->backUpNow(&store)), std::nullopt);

    const QString written = BackupArchiveName::autoBackupFileName(start, kTag);
    ASSERT_EQ(store.writes.size(), 1);
    EXPECT_EQ(store.writes[0].path, folder.filePath(written));
    // No key was put into the keyring beforehand, so the run has to create one and save it. The
    // keyring holds it as base64 text, while the store receives the raw bytes.
    EXPECT_EQ(store.writes[0].key.kind, ArchiveKey::Kind::RecoveryKey);
    EXPECT_EQ(
        secrets.item(BackupSecrets::kService, BackupSecrets::kArchiveKeyAccount), store.writes[0].key.key.toBase64());
    // Kept: the new one, this computer's two newest, the other computer's, the manual export and the link.
    QStringList kept {name(1, "Laptop"), name(3, kTag), name(4, kTag), linkName,
        "Tovanel Manual Backup 2001-01-01 10.00.00.tovanelbak", written};
    // Sorted to match the name order of the directory listing, because the list above is grouped
    // by reason.
    kept.sort();
    EXPECT_EQ(archivesIn(managedFolder()), kept);

    const BackupConfig& c = scheduler->config();
    EXPECT_EQ(c.lastBackupDate, start);
    EXPECT_EQ(c.lastBackupBytes, 4096);
    EXPECT_EQ(c.lastFailureMessage, std::nullopt);
    EXPECT_TRUE(c.lastCollectionScopeFingerprint.has_value());
    // The run's results must be persisted too, not just held in memory.
    EXPECT_EQ(storedConfig(), c);
    EXPECT_FALSE(scheduler->isRunning());
    EXPECT_FALSE(store.inOperation);
}

TEST_F(BackupSchedulerTest, PlausibilityThreshold)
{
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    // With at least one item the archive needs 512 bytes: 511 is refused and 512 accepted. An
    // empty history may produce a smaller file, so 200 bytes pass, but 0 bytes are refused even
    // then.
    struct Case {
        qsizetype items;
        qint64 bytes;
        bool accepted;
    } cases[] = {{0, 200, true}, {1, 200, false}, {1, 511, false}, {1, 512, true}, {0, 0, false}};
    for (const Case& c : cases) {
        // Moving the clock gives each run its own file name, and makes a wrongly updated
        // lastBackupDate differ from the earlier value.
        clock.advance(10);
        store.items = QList<ClipboardEntry>(c.items);
        store.archiveBytes = c.bytes;
        // Copied before the run, as a refused archive must leave the date of the last good backup
        // in place.
        const std::optional<Timestamp> before = scheduler->config().lastBackupDate;
        const std::optional<QString> result = answer(scheduler->backUpNow(&store));
        const QString path = store.writes.last().path;
        if (c.accepted) {
            EXPECT_EQ(result, std::nullopt) << c.bytes;
            EXPECT_TRUE(QFile::exists(path));
        } else {
            const QString refused
                = "The backup couldn’t be verified and was discarded. Your existing backups were kept.";
            EXPECT_EQ(result, refused) << c.bytes;
            EXPECT_EQ(scheduler->config().lastFailureMessage, refused);
            EXPECT_EQ(scheduler->config().lastBackupDate, before);
            EXPECT_FALSE(QFile::exists(path)) << c.bytes;
        }
    }
}

TEST_F(BackupSchedulerTest, ArchiveNameMovesOnPastAnExistingOne)
{
    ASSERT_TRUE(QDir(managedFolder()).mkpath("."));
    // Occupies the very name the run would choose. The clock stands still, so the second added to
    // the expected name comes from the scheduler avoiding the existing file.
    touch(QDir(managedFolder()).filePath(BackupArchiveName::autoBackupFileName(clock.now(), kTag)));
    EXPECT_EQ(answer(scheduler->backUpNow(&store)), std::nullopt);
    EXPECT_EQ(QFileInfo(store.writes[0].path).fileName(),
        BackupArchiveName::autoBackupFileName(clock.now().addingSeconds(1), kTag));
}

TEST_F(BackupSchedulerTest, FailedWriteIsRecordedWithItsSentence)
{
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    // The detail passed here has to come out again inside the sentence, which also assures the
    // user that rotation did not happen.
    store.writeError = StorageError::blobMissing("1 clip (Image)");
    const QString sentence
        = "The backup stopped because stored data is missing for 1 clip (Image). No older backups were removed.";
    EXPECT_EQ(answer(scheduler->backUpNow(&store)), sentence);
    EXPECT_EQ(scheduler->config().lastFailureMessage, sentence);
    EXPECT_TRUE(log.containsFragment("backup-scheduler", "auto-backup failed: "));
    EXPECT_FALSE(scheduler->isRunning());
}

TEST_F(BackupSchedulerTest, StagedCustomFolderCommitsAndStoresThePassphraseOnlyAfterAcceptance)
{
    const QString chosen = m_data.filePath("chosen");
    ASSERT_TRUE(QDir().mkpath(chosen));
    // Another host's archive lying directly in the chosen folder. It is there to show that
    // accepting the destination moves existing archives into the subfolder, whichever computer
    // made them.
    const QString loose = QStringLiteral("Tovanel Auto Backup 2000-01-01-000000-Other.tovanelbak");
    touch(QDir(chosen).filePath(loose));

    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    // A refused archive stores nothing.
    store.items = QList<ClipboardEntry>(1);
    // One item and 100 bytes fall below the 512 byte minimum, so the run fails after writing and
    // before anything is committed.
    store.archiveBytes = 100;
    EXPECT_EQ(answer(scheduler->applyDestination(BackupDestinationMode::CustomFolder, chosen,
                  BackupEncryptionMode::Passphrase, QStringLiteral("hunter2"), true, &store)),
        "The backup couldn’t be verified and was discarded. Your existing backups were kept.");
    EXPECT_FALSE(secrets.item(BackupSecrets::kService, BackupSecrets::kPassphraseAccount));
    EXPECT_EQ(scheduler->config(), BackupConfig {});

    // A failed save removes the candidate.
    store.archiveBytes = 4096;
    // The archive is acceptable this time and the keyring refuses the passphrase. The file must
    // go, since its passphrase was not saved and the destination is not adopted.
    secrets.setWritesFail(true);
    EXPECT_EQ(answer(scheduler->applyDestination(BackupDestinationMode::CustomFolder, chosen,
                  BackupEncryptionMode::Passphrase, QStringLiteral("hunter2"), true, &store)),
        "The passphrase couldn’t be saved to the keyring.");
    EXPECT_FALSE(QFile::exists(store.writes.last().path));
    EXPECT_EQ(scheduler->config(), BackupConfig {});

    // The same request as before, now with nothing in its way, must commit the passphrase, the
    // config and the sweep together.
    secrets.setWritesFail(false);
    EXPECT_EQ(answer(scheduler->applyDestination(BackupDestinationMode::CustomFolder, chosen,
                  BackupEncryptionMode::Passphrase, QStringLiteral("hunter2"), true, &store)),
        std::nullopt);
    EXPECT_EQ(store.writes.last().key, ArchiveKey::fromPassphrase("hunter2"));
    // The passphrase is kept as its plain bytes, unlike the generated key, which is stored as
    // base64.
    EXPECT_EQ(secrets.item(BackupSecrets::kService, BackupSecrets::kPassphraseAccount), QByteArray("hunter2"));
    const BackupConfig& c = scheduler->config();
    EXPECT_TRUE(c.enabled);
    EXPECT_EQ(c.destinationMode, BackupDestinationMode::CustomFolder);
    EXPECT_EQ(c.customPath, chosen);
    EXPECT_EQ(storedConfig(), c);
    const QString subfolder = QDir(chosen).filePath("Tovanel Backups");
    // Archives go into the named subfolder, while customPath keeps the folder the user chose.
    EXPECT_EQ(QFileInfo(store.writes.last().path).path(), subfolder);
    EXPECT_TRUE(archivesIn(subfolder).contains(loose)); // swept in
    // Staged failures were only logged.
    EXPECT_EQ(c.lastFailureMessage, std::nullopt);
    EXPECT_EQ(answer(scheduler->applyDestination(BackupDestinationMode::CustomFolder, std::nullopt,
                  BackupEncryptionMode::None, std::nullopt, false, &store)),
        "Choose a backup folder first.");
    EXPECT_TRUE(
        log.contains("backup-scheduler", "auto-backup staged validation failure: Choose a backup folder first."));
}

TEST_F(BackupSchedulerTest, CancellingWhileAStagedRunWritesDiscardsItsArchive)
{
    // Holding the write lets the cancellation arrive at a known moment, after the run was admitted
    // and before its archive is complete.
    store.holdWrites = true;
    QFuture<std::optional<QString>> run = scheduler->applyDestination(
        BackupDestinationMode::AppManaged, std::nullopt, BackupEncryptionMode::None, std::nullopt, true, &store);
    QElapsedTimer waited;
    waited.start();
    while (!store.writeWaiting() && waited.elapsed() < 2000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(store.writeWaiting());
    scheduler->cancelStagedDestination();
    // The run can end once its write returns. It then finds the cancellation, removes the finished
    // file and leaves the config at its defaults.
    store.releaseWrite();
    EXPECT_EQ(answer(run), "The backup was cancelled.");
    EXPECT_FALSE(QFile::exists(store.writes.last().path));
    EXPECT_EQ(scheduler->config(), BackupConfig {});
}

TEST_F(BackupSchedulerTest, RunWaitsForPendingCapturesAndAppliesTheCollectionScope)
{
    // A promise that has started but not finished stands for a capture still being saved; its
    // future holds the run back until finish() is called.
    QPromise<void> capture;
    capture.start();
    scheduler->pendingCaptureDrain = [&capture] { return capture.future(); };
    ClipboardEntry kept;
    kept.id = QUuid::createUuid();
    ClipboardEntry member;
    member.id = QUuid::createUuid();
    store.items = {kept, member};
    SmartCollection manual;
    manual.id = QUuid::createUuid();
    manual.kind = CollectionKind::manual;
    manual.members = {member.id};
    store.collections = {manual};
    // Excluding the collection has to keep its members out of the archive, while the other clip
    // stays in.
    scheduler->toggleExcludedCollection(manual.id);

    QFuture<std::optional<QString>> run = scheduler->backUpNow(&store);
    // Several passes give a run that ignored the pending capture the chance to reach its write, so
    // the empty list below means something.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(store.writes.isEmpty());
    capture.finish();
    EXPECT_EQ(answer(run), std::nullopt);
    ASSERT_EQ(store.writes.size(), 1);
    // The collection is translated into the ids of its members, and the store is told to leave
    // those out.
    EXPECT_EQ(store.writes[0].filter.exceptClipIDs, QSet<QUuid> {member.id});
}

TEST_F(BackupSchedulerTest, ScheduledDecision)
{
    testing::LogCapture log;
    // Off: nothing at all.
    spin(scheduler->runIfDue("hourly"));
    EXPECT_TRUE(store.writes.isEmpty());

    enable();
    // With no earlier backup on record the check is due at once, whatever the interval.
    spin(scheduler->runIfDue("hourly"));
    EXPECT_EQ(store.writes.size(), 1);

    // Not due yet; due again after exactly the interval.
    clock.advance(86399);
    spin(scheduler->runIfDue("hourly"));
    EXPECT_EQ(store.writes.size(), 1);
    clock.advance(1);

    // Unchanged content and definitions: skipped; a failed probe counts as no change date and runs.
    std::optional<StorageResult<std::optional<Timestamp>>> probeAnswer
        = StorageResult<std::optional<Timestamp>>(scheduler->config().lastBackupDate);
    // The probe captures probeAnswer by reference, so assigning a new value changes what the next
    // check sees. The first answer equals lastBackupDate, and a change no later than the backup
    // counts as unchanged.
    scheduler->historyStoreProvider = [&probeAnswer]() -> BackupScheduler::ChangeProbe {
        return [&probeAnswer] { return QtFuture::makeReadyFuture(*probeAnswer); };
    };
    spin(scheduler->runIfDue("hourly"));
    EXPECT_EQ(store.writes.size(), 1);
    probeAnswer = StorageResult<std::optional<Timestamp>>(StorageError::database(5, "busy"));
    spin(scheduler->runIfDue("hourly"));
    // The clock has not moved since the skipped check, so the changed probe answer is the one
    // thing that lets this run through.
    EXPECT_EQ(store.writes.size(), 2);

    // A backup dated in the future is due at once.
    scheduler->updateConfig([this](BackupConfig& c) { c.lastBackupDate = clock.now().addingSeconds(3600); });
    // With the date an hour ahead, the elapsed time is negative and would stay below the interval
    // until the clock caught up. The probe reports success without a change date, so it does not
    // cause a skip.
    probeAnswer = StorageResult<std::optional<Timestamp>>(std::nullopt);
    spin(scheduler->runIfDue("wake"));
    EXPECT_EQ(store.writes.size(), 3);
}

TEST_F(BackupSchedulerTest, DeferredChecksReplayMergeAndCancel)
{
    enable();
    // While definitions are loading, a scheduled check is remembered and not refused, so the
    // launch check is not lost.
    loaded = false;
    spin(scheduler->runIfDue("launch"));
    EXPECT_EQ(scheduler->lifecycle().deferred, BackupRunLifecycle::DeferredRun::scheduled());

    // "Save & Back Up" while loading absorbs the check; Cancel falls back to it.
    EXPECT_EQ(answer(scheduler->applyDestination(BackupDestinationMode::AppManaged, std::nullopt,
                  BackupEncryptionMode::None, std::nullopt, false, &store)),
        "Backup paused — your collections and contexts are still loading. It’ll run once they finish.");
    // The single deferred slot now holds the manual run, and the flag remembers that a scheduled
    // check was waiting there before it.
    EXPECT_EQ(scheduler->lifecycle().deferred->kind, BackupRunLifecycle::DeferredRun::Kind::Manual);
    EXPECT_TRUE(scheduler->lifecycle().deferred->supersededScheduled);
    scheduler->cancelStagedDestination();
    EXPECT_EQ(scheduler->lifecycle().deferred, BackupRunLifecycle::DeferredRun::scheduled());
    EXPECT_EQ(scheduler->config().lastFailureMessage, std::nullopt);

    loaded = true;
    // Replaying empties the slot, which is why the second notification writes nothing more.
    spin(scheduler->noteDefinitionsLoaded());
    EXPECT_EQ(store.writes.size(), 1);
    EXPECT_FALSE(scheduler->lifecycle().deferred.has_value());
    spin(scheduler->noteDefinitionsLoaded());
    EXPECT_EQ(store.writes.size(), 1);

    // A staged run that fails after loading falls back to the scheduled check it superseded.
    clock.advance(86400);
    loaded = false;
    // A day has passed, so the check is due and waits in the slot when the staged run arrives.
    spin(scheduler->runIfDue("hourly"));
    BackupRunLifecycle::StagedDestination staged;
    // The missing passphrase does not show yet: while loading, the request is deferred with the
    // paused sentence, and the key is examined on replay.
    EXPECT_TRUE(answer(scheduler->applyDestination(BackupDestinationMode::CustomFolder, m_data.filePath("x"),
        BackupEncryptionMode::Passphrase, QString(), false, &store)));
    loaded = true;
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    spin(scheduler->noteDefinitionsLoaded());
    EXPECT_TRUE(log.contains("backup-scheduler",
        "auto-backup staged validation failure: The backup passphrase is missing from the keyring."));
    // The first write came from the earlier replay. The failed staged run wrote nothing, so the
    // second one belongs to the scheduled check.
    EXPECT_EQ(store.writes.size(), 2); // the fallback check ran on the saved destination
}

TEST_F(BackupSchedulerTest, TriggersLaunchOnceHourlyAndWake)
{
    // The timer runs even though backups are still switched off; whether one is due is decided
    // when it fires.
    EXPECT_TRUE(timer->started());
    EXPECT_EQ(timer->interval(), 3600);
    EXPECT_EQ(timer->tolerance(), 300);
    // A stored config with backups on is what makes the next scheduler start a run by itself.
    BackupConfig on;
    on.enabled = true;
    make(on);
    // Construction must not write directly: the launch check goes through the event loop, which
    // has not run yet.
    EXPECT_TRUE(store.writes.isEmpty());
    // Waits for the count and then requires it exactly, so one write too many fails as well. With
    // a short timeout and EXPECT_FALSE it proves the opposite, that no further write arrives.
    const auto writesReach = [this](qsizetype count, int timeoutMs = 5000) {
        QElapsedTimer waited;
        waited.start();
        while (store.writes.size() < count && waited.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return store.writes.size() == count;
    };
    EXPECT_TRUE(writesReach(1)); // "launch"
    EXPECT_TRUE(waitUntilIdle());
    EXPECT_FALSE(writesReach(2, 300)); // once only

    // Firing the timer merely prompts a check, so the clock has to move a full day for the backup
    // to be due.
    clock.advance(86400);
    timer->fire();
    EXPECT_TRUE(writesReach(2));
    EXPECT_TRUE(waitUntilIdle());
    clock.advance(86400);
    wake->wake();
    EXPECT_TRUE(writesReach(3));
}

TEST_F(BackupSchedulerTest, ConfigurationChangesAreStoredAndStampScopeChanges)
{
    // Nothing stored at launch, and stored junk is left alone.
    EXPECT_FALSE(defaults.contains(BackupScheduler::kDefaultsKey));
    // Valid JSON but an array, so it cannot be read as a config. The scheduler falls back to the
    // defaults and must not overwrite the stored bytes just by starting.
    defaults.setData(BackupScheduler::kDefaultsKey, "[1,2]");
    make();
    EXPECT_EQ(scheduler->config(), BackupConfig {});
    EXPECT_EQ(defaults.dataValue(BackupScheduler::kDefaultsKey), QByteArray("[1,2]"));

    // None of these changes may touch lastScopeChangeDate, though each has to be persisted.
    // Switching a scope's mode or clearing an empty exclusion list leaves the scope itself as it
    // was.
    const std::function<void(BackupScheduler&)> unscoped[] = {
        [](BackupScheduler& s) { s.setEnabled(true); },
        [](BackupScheduler& s) { s.setFrequency(BackupFrequency::Weekly); },
        [](BackupScheduler& s) { s.setCustomFrequencyHours(5000); },
        [](BackupScheduler& s) { s.setKeepLast(30); },
        [](BackupScheduler& s) { s.setKindScope(BackupScopeMode::ExcludeSelected); },
        [](BackupScheduler& s) { s.setAppScopeExcludeSelected(); },
        [](BackupScheduler& s) { s.clearExcludedApps(); },
        [](BackupScheduler& s) { s.setLastFailureMessage(QStringLiteral("x")); },
    };
    for (const auto& change : unscoped) {
        clock.advance(1);
        change(*scheduler);
        EXPECT_EQ(scheduler->config().lastScopeChangeDate, std::nullopt);
        EXPECT_EQ(storedConfig(), scheduler->config());
    }
    // The config keeps the number as entered. The limit of 720 hours is applied by the interval
    // functions tested at the end.
    EXPECT_EQ(scheduler->config().customFrequencyHours, 5000);

    clock.advance(1);
    scheduler->setKindExcluded(ClipboardContentType::Image);
    EXPECT_EQ(scheduler->config().lastScopeChangeDate, clock.now());
    clock.advance(1);
    // Despite its name, the call toggles: the second one takes the kind out again. That changes
    // the scope too, so the date moves once more.
    scheduler->setKindExcluded(ClipboardContentType::Image);
    EXPECT_TRUE(scheduler->config().excludedKinds.isEmpty());
    EXPECT_EQ(scheduler->config().lastScopeChangeDate, clock.now());

    // The key decides which entries belong together. Two entries with the same id but different
    // names are both removed by one toggle, so an app that was renamed leaves nothing behind.
    scheduler->toggleExcludedApp("id:com.example.app", {"com.example.app", "Example"});
    scheduler->updateConfig([](BackupConfig& c) { c.excludedApps.insert({"com.example.app", "Example Old"}); });
    scheduler->toggleExcludedApp("id:com.example.app", {"com.example.app", "Example"});
    EXPECT_TRUE(scheduler->config().excludedApps.isEmpty());
    // Without an id the app is known by its name in lower case, so Notes matches the key
    // name:notes.
    scheduler->toggleExcludedApp("name:notes", {"", "Notes"});
    EXPECT_EQ(scheduler->config().excludedApps, (QSet<BackupExcludedApp> {{"", "Notes"}}));
    EXPECT_EQ(storedConfig(), scheduler->config());
}

TEST(BackupRunLifecycle, MergeReplayAndCancelTables)
{
    using Run = BackupRunLifecycle::DeferredRun;
    using Staged = BackupRunLifecycle::StagedDestination;
    using Outcome = BackupRunLifecycle::CancelOutcome;
    BackupConfig a;
    a.keepLast = 3;
    BackupConfig b;
    b.keepLast = 14;

    BackupRunLifecycle two;
    // A later staged run replaces the config and passphrase of the earlier one, but a true third
    // value survives: a with true followed by b with false gives b with true.
    two.deferRun(Run::manual(Staged {a, QString("p"), true}, false));
    two.deferRun(Run::manual(Staged {b, std::nullopt, false}, false));
    EXPECT_EQ(two.deferred, Run::manual(Staged {b, std::nullopt, true}, false));
    // A plain manual run replaces the staged one completely, leaving nothing to cancel.
    two.deferRun(Run::manual(std::nullopt, false));
    EXPECT_EQ(two.deferred, Run::manual(std::nullopt, false));
    EXPECT_EQ(two.cancelStaged(), Outcome::NoStagedRun);
    // The generation rises even when no staged run was waiting, so a run already under way can
    // notice that it was cancelled.
    EXPECT_EQ(two.cancelGeneration, 1);

    BackupRunLifecycle fallback;
    // Two scheduled checks merge into one, as a single replay covers both.
    fallback.deferRun(Run::scheduled());
    fallback.deferRun(Run::scheduled());
    EXPECT_EQ(fallback.deferred, Run::scheduled());
    // The manual run takes the slot and marks the check it displaced. Cancelling restores that
    // check, and replaying it once leaves the slot empty.
    fallback.deferRun(Run::manual(Staged {a, std::nullopt, false}, false));
    EXPECT_EQ(fallback.deferred, Run::manual(Staged {a, std::nullopt, false}, true));
    EXPECT_EQ(fallback.cancelStaged(), Outcome::DroppedWithScheduledFallback);
    EXPECT_EQ(fallback.deferred, Run::scheduled());
    EXPECT_EQ(fallback.takeReplay().kind, BackupRunLifecycle::ReplayAction::Kind::RunScheduled);
    EXPECT_EQ(fallback.takeReplay().kind, BackupRunLifecycle::ReplayAction::Kind::Nothing);

    BackupRunLifecycle dropped;
    dropped.deferRun(Run::manual(Staged {a, std::nullopt, false}, false));
    // The order is reversed here: a scheduled check arriving second does not displace the staged
    // run but still sets its flag, so the result matches the other order.
    dropped.deferRun(Run::scheduled());
    EXPECT_EQ(dropped.deferred, Run::manual(Staged {a, std::nullopt, false}, true));
    BackupRunLifecycle alone;
    alone.deferRun(Run::manual(Staged {a, std::nullopt, false}, false));
    // No scheduled check was displaced, so cancelling leaves nothing deferred.
    EXPECT_EQ(alone.cancelStaged(), Outcome::Dropped);
    EXPECT_FALSE(alone.deferred.has_value());
    const BackupRunLifecycle::ReplayAction manual = dropped.takeReplay();
    EXPECT_EQ(manual.kind, BackupRunLifecycle::ReplayAction::Kind::RunManual);
    // The flag travels with the replay action, so that a failing manual run can still fall back to
    // the scheduled check.
    EXPECT_TRUE(manual.supersededScheduled);
}

TEST(BackupIntervalUnit, DisplayAndNormalizedHours)
{
    // Days are rounded to the nearest whole day and kept between 1 and 30: 11 hours round to 0 and
    // are raised to 1, 36 hours are 1.5 days and become 2, or 48 hours. 705 hours are 29.375 days
    // and give 29, while 708 are 29.5 and give 30. Hours are kept between 1 and 720, so 5000
    // becomes 720.
    struct Case {
        qint64 hours;
        BackupIntervalUnit unit;
        qint64 display;
        qint64 normalized;
    } cases[] = {
        {0, BackupIntervalUnit::Hours, 1, 1},
        {5000, BackupIntervalUnit::Hours, 720, 720},
        {11, BackupIntervalUnit::Days, 1, 24},
        {12, BackupIntervalUnit::Days, 1, 24},
        {36, BackupIntervalUnit::Days, 2, 48},
        {705, BackupIntervalUnit::Days, 29, 696},
        {708, BackupIntervalUnit::Days, 30, 720},
        {720, BackupIntervalUnit::Days, 30, 720},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backupIntervalDisplayValue(c.hours, c.unit), c.display) << c.hours;
        EXPECT_EQ(backupIntervalNormalizedHours(c.hours, c.unit), c.normalized) << c.hours;
    }
}

} // namespace
} // namespace tovanel
