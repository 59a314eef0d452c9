#include "AppTestSupport.h"
#include "app/BackupWiring.h"
#include "app/CaptureControl.h"
#include "app/HistoryUpkeep.h"
#include "app/MenuBarController.h"
#include "app/PopupHost.h"
#include "app/PopupPresenter.h"
#include "app/SettingsWindowController.h"
#include "app/startup/StorageKeyFetch.h"
#include "app/startup/StoragePrefetch.h"
#include "app/startup/StorageStartup.h"
#include "app/tray/StatusItem.h"
#include "app/tray/StatusMenu.h"
#include "backup/BackupFolder.h"
#include "backup/BackupScheduler.h"
#include "backup/ui/BackupPrimaryButton.h"
#include "backup/ui/BackupRestoreSheet.h"
#include "backup/ui/BackupSecureField.h"
#include "clipboard/ClipboardMonitor.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBackups.h"
#include "history/HistoryBulkClear.h"
#include "onboarding/OnboardingView.h"
#include "onboarding/OnboardingWindowController.h"
#include "platform/AtomicFile.h"
#include "platform/ConcurrentPool.h"
#include "platform/GlobalHotKey.h"
#include "platform/Log.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/FakeFrontmostApplication.h"
#include "platform/testing/FakeHotKeyGrabber.h"
#include "platform/testing/FakePasteboard.h"
#include "platform/testing/FakeScreenLockMonitor.h"
#include "platform/testing/FakeSecretStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ManualClock.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "settings/AppSettings.h"
#include "settings/ProductInfo.h"
#include "settings/ui/SettingsLinkButton.h"
#include "settings/ui/SettingsTabBar.h"
#include "settings/ui/SettingsView.h"
#include "settings/ui/TovanelToggle.h"
#include "storage/BlobStore.h"
#include "storage/ClipRow.h"
#include "storage/ContentHash.h"
#include "storage/DataDirectory.h"
#include "storage/DatabaseConnection.h"
#include "storage/PendingEditRecovery.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/Sealing.h"
#include "storage/StorageKeys.h"
#include "storage/archive/ArchiveEnvelope.h"
#include "ui/AccessibleTree.h"
#include "ui/controls/AccentFillButton.h"
#include "ui/controls/SegmentedControl.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPromise>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing::waitUntil;

const QString kStorage = QStringLiteral("storage");

// The data directory is fixed for the whole process on first use, so every controller of this program shares one;
// each test starts with it empty.
class MenuBarControllerTests : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir();
        qputenv("TOVANEL_DATA_DIR", s_folder->filePath(QStringLiteral("data")).toUtf8());
        qputenv("TOVANEL_DIAG", "1");
        BlobStore::setStageRootForTesting(s_folder->filePath(QStringLiteral("stage")));
    }
    static void TearDownTestSuite()
    {
        BlobStore::setStageRootForTesting(QString());
        delete s_folder;
        s_folder = nullptr;
    }

    void SetUp() override
    {
        qputenv("TOVANEL_SQLITE_STORE", "1");
        qputenv("TOVANEL_ATREST", "1");
        QDir data(StoragePaths::dataDirectory());
        data.removeRecursively();
        QDir().mkpath(data.path());
        frontmost.activate(
            FakeFrontmostApplication::application(QStringLiteral("org.example.Editor"), QStringLiteral("Editor")));
        // A finished first run: only the tests about it meet the welcome window.
        defaults.setBool(QStringLiteral("hasCompletedOnboarding"), true);
    }

    void TearDown() override
    {
        secrets.holdAnswers(false);
        // A fetch thread that was held finishes with the store before the store goes.
        EXPECT_TRUE(waitUntil([] { return StorageKeyFetch::threadsRunning() == 0; }));
        controller.reset();
        ConcurrentPool::shared().drain();
        prefetch.reset();
        backups.reset();
        qunsetenv("TOVANEL_SQLITE_STORE");
        qunsetenv("TOVANEL_ATREST");
    }

    MenuBarController& launch()
    {
        controller.reset();
        MenuBarController::Services services {
            defaults,
            secrets,
            screenLock,
            pasteboard,
            frontmost,
            clock,
            {},
            {},
            [] {}, // silent copies
            [this] {
                ++confirmations;
                return confirmAnswer;
            },
            [this] { ++quits; },
            sessionBus,
            keyStoreTimeLimitMs,
        };
        services.backups = backups.get();
        services.presentHotKeyConflictAlert = conflictAlert;
        prefetch.reset();
        if (readAhead) {
            prefetch = std::make_unique<StoragePrefetch>(
                defaults, secrets, sessionBus, keyStoreTimeLimitMs, StorageStartup::kFirstPageEntries);
            services.storagePrefetch = prefetch.get();
        }
        services.startDetached = [this](const QString& program, const QStringList& arguments) {
            detached.append(QStringList {program} + arguments);
            return detachedStarts;
        };
        controller = std::make_unique<MenuBarController>(std::move(services));
        return *controller;
    }

    // The start-up has ended and the history's rows, read meanwhile, are in.
    static bool settled(const MenuBarController& app)
    {
        return app.storage().storageReady() && app.storage().store().historyComplete();
    }

    MenuBarController& launchAndWait()
    {
        MenuBarController& launched = launch();
        EXPECT_TRUE(waitUntil([&] { return settled(launched); }));
        return launched;
    }

    // The quit notice, then the process ends: the controller is destroyed.
    void quitAndRelaunch()
    {
        controller->shutdown();
        controller.reset();
        ConcurrentPool::shared().drain();
        launchAndWait();
    }

    void copy(const QString& text)
    {
        pasteboard.simulateCopy(PasteboardItemData {{QString(pasteboard_type::kString), text.toUtf8()}});
    }

    QStringList texts() const
    {
        QStringList result;
        for (const ClipboardEntry& entry : controller->storage().store().entries())
            result.append(entry.text);
        return result;
    }

    bool captured(const QString& text) const
    {
        return waitUntil([&] { return texts().contains(text); });
    }

    static QTemporaryDir* s_folder;
    testing::InMemoryUserDefaults defaults;
    testing::FakeSecretStore secrets;
    testing::FakeScreenLockMonitor screenLock;
    FakePasteboard pasteboard;
    FakeFrontmostApplication frontmost;
    testing::ManualClock clock;
    bool sessionBus = true;
    int keyStoreTimeLimitMs = 3500;
    bool confirmAnswer = false;
    int confirmations = 0;
    int quits = 0;
    QList<QStringList> detached;
    bool detachedStarts = true;
    std::unique_ptr<BackupScheduler> backups; // none: no automatic backups
    // Whether a launch asks for the keys and the database before the controller is built, as the program does.
    bool readAhead = false;
    std::unique_ptr<StoragePrefetch> prefetch;
    // The alert about a hot key another program holds (none: the application's own, run modally).
    std::function<void(const HotKeyCombo&)> conflictAlert;
    std::unique_ptr<MenuBarController> controller;
};

QTemporaryDir* MenuBarControllerTests::s_folder = nullptr;

// The alert about a hot key another program holds waits for the end of the start-up and the history's rows: its
// window would hold them up on the GUI thread while it is built and painted. It comes once, with the combo refused.
TEST_F(MenuBarControllerTests, TheHotKeyConflictAlertComesOnceTheStartUpHasFinished)
{
    const HotKeyCombo optionSpace {49, HotKeyCombo::kOption, QStringLiteral("Space")};
    defaults.setValue(QStringLiteral("hotKeyCode"), DefaultsValue(qint64(optionSpace.keyCode)));
    defaults.setValue(QStringLiteral("hotKeyModifiers"), DefaultsValue(qint64(optionSpace.carbonModifiers)));
    defaults.setValue(QStringLiteral("hotKeyLabel"), DefaultsValue(optionSpace.keyLabel));
    testing::FakeHotKeyGrabber grabber;
    grabber.refuse(optionSpace.keyCode, optionSpace.carbonModifiers);
    GlobalHotKey::installGrabber(&grabber);
    QList<HotKeyCombo> alerts;
    QList<bool> finishedAtAlert;
    conflictAlert = [&](const HotKeyCombo& combo) {
        alerts.append(combo);
        finishedAtAlert.append(controller && settled(*controller));
    };

    secrets.holdAnswers(true);
    MenuBarController& app = launch();
    ASSERT_TRUE(waitUntil([&] { return secrets.callsHeld() == 1; }));
    // The key store has not answered: the start-up goes on, the alert waits.
    QCoreApplication::processEvents();
    EXPECT_TRUE(alerts.isEmpty());

    secrets.holdAnswers(false);
    ASSERT_TRUE(waitUntil([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(finishedAtAlert, QList<bool> {true});
    EXPECT_EQ(alerts.first(), optionSpace);
    EXPECT_TRUE(app.capture().monitor().isPolling());

    app.shutdown();
    controller.reset();
    GlobalHotKey::installGrabber(nullptr);
    EXPECT_EQ(alerts.size(), 1);
}

TEST_F(MenuBarControllerTests, LaunchOpensTheEncryptedDatabaseCapturesOnlyAfterStartUpAndRelaunchShowsTheSameHistory)
{
    testing::LogCapture logs;
    MenuBarController& app = launch();
    // Construction opens no storage and captures nothing; all stores already exist.
    EXPECT_FALSE(app.storage().storageReady());
    EXPECT_FALSE(app.capture().monitor().isPolling());
    EXPECT_FALSE(app.storage().collections().isLoaded());
    // Copied before the history is loaded: never captured.
    copy(QStringLiteral("before start-up"));
    // The keys come from the key store off the main thread; the storage start-up waits for them.
    ASSERT_TRUE(waitUntil([&] { return app.storage().storageKeysSettled(); }));
    ASSERT_TRUE(app.storage().atRestKey().has_value());
    ASSERT_TRUE(app.storage().dbFileKey().has_value());

    ASSERT_TRUE(waitUntil([&] { return settled(app); }));
    EXPECT_TRUE(app.storage().usingSQLite());
    EXPECT_TRUE(app.storage().store().backups().restoreReady());
    EXPECT_TRUE(app.capture().monitor().isPolling());
    EXPECT_TRUE(app.storage().collections().isLoaded());
    EXPECT_TRUE(app.storage().lockWipeKeepsReady());
    EXPECT_TRUE(logs.contains(kStorage,
        QStringLiteral("bootstrap: sqliteEnabled=yes atRest=sealed dataDir=") + StoragePaths::dataDirectory()));
    EXPECT_TRUE(logs.contains(kStorage, QStringLiteral("storage backend: SQLite at ") + StoragePaths::databasePath()));
    EXPECT_TRUE(logs.recordsAtLeast(log::Level::Error).isEmpty());

    copy(QStringLiteral("first"));
    ASSERT_TRUE(captured(QStringLiteral("first")));
    clock.advance(1); // copied a second later: the relaunch orders by copy time
    copy(QStringLiteral("second"));
    ASSERT_TRUE(captured(QStringLiteral("second")));
    EXPECT_FALSE(texts().contains(QStringLiteral("before start-up")));

    // The application's own write is adopted, never captured.
    pasteboard.writeItems({PasteboardItemData {{QString(pasteboard_type::kString), QByteArray("our own write")}}});
    app.capture().noteOwnPasteboardWrite();
    testing::spinFor(300);
    EXPECT_FALSE(texts().contains(QStringLiteral("our own write")));

    quitAndRelaunch();
    EXPECT_TRUE(controller->storage().usingSQLite());
    EXPECT_EQ(texts(), (QStringList {QStringLiteral("second"), QStringLiteral("first")}));
    EXPECT_EQ(controller->storage().launchHydratedMirrorCount(), 2);
}

// As the program launches: the keys and the database are asked for before the controller exists. A first launch has
// no database to read ahead, so the start-up creates it; the next one adopts the database and the page read ahead.
TEST_F(MenuBarControllerTests, ALaunchThatReadTheHistoryAheadAdoptsWhatTheStartUpWouldHaveRead)
{
    readAhead = true;
    testing::LogCapture logs;
    launchAndWait();
    EXPECT_TRUE(controller->storage().usingSQLite());
    copy(QStringLiteral("first"));
    ASSERT_TRUE(captured(QStringLiteral("first")));
    clock.advance(1);
    copy(QStringLiteral("second"));
    ASSERT_TRUE(captured(QStringLiteral("second")));

    quitAndRelaunch();
    EXPECT_TRUE(controller->storage().usingSQLite());
    EXPECT_EQ(texts(), (QStringList {QStringLiteral("second"), QStringLiteral("first")}));
    EXPECT_EQ(controller->storage().launchHydratedMirrorCount(), 2);
    // Taken by the start-up, once.
    EXPECT_FALSE(prefetch->takeDatabase(controller->storage().atRestKey(), controller->storage().dbFileKey()));
    EXPECT_TRUE(logs.recordsAtLeast(log::Level::Error).isEmpty());
    clock.advance(1);
    copy(QStringLiteral("third"));
    EXPECT_TRUE(captured(QStringLiteral("third")));
}

// Nothing started at launch, nor by a capture, nor an open popup that shows no rows keeps a copy of the history's
// item list once it has finished: the next capture would otherwise copy every item on the main thread to insert one.
TEST_F(MenuBarControllerTests, OnceTheStartUpHasSettledTheHistorysItemListIsSharedWithNoOne)
{
    launchAndWait();
    for (const QString& text : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}) {
        clock.advance(1);
        copy(text);
        ASSERT_TRUE(captured(text));
    }
    quitAndRelaunch();
    const auto settle = [] {
        for (int round = 0; round < 5; ++round) {
            ConcurrentPool::shared().drain();
            testing::spinFor(100);
        }
    };
    settle();
    ASSERT_EQ(texts().size(), 3);
    // The popup built off screen at the end of the start-up is frozen as after a hide: its rows share the history's
    // list. The first show thaws it.
    PopupModel* prewarmed = controller->popup().existingPopupModel();
    ASSERT_NE(prewarmed, nullptr);
    prewarmed->resumeUI();

    PopupModel& popup = controller->popup().popupModel();
    const QString nothing = QStringLiteral("matches no item");
    popup.search().setQuery(nothing);
    popup.commitDebouncedQuery(nothing);
    ASSERT_TRUE(waitUntil([&] { return popup.results().filteredEntries().isEmpty(); }));
    settle();
    EXPECT_TRUE(controller->storage().store().entries().isDetached()) << "an empty result still holds the history";

    clock.advance(1);
    copy(QStringLiteral("four"));
    ASSERT_TRUE(captured(QStringLiteral("four")));
    EXPECT_TRUE(popup.results().filteredEntries().isEmpty());
    settle();
    EXPECT_TRUE(controller->storage().store().entries().isDetached());
}

TEST_F(MenuBarControllerTests, StoreChoiceFollowsTheSwitchesAndTheKeys)
{
    struct Case {
        const char* name;
        const char* sqlite;
        const char* atRest;
        bool dbKeyUnreadable;
        bool expectSQLite;
        QString expectedError; // the fallback line, when one is expected
    };
    const QList<Case> cases {
        {"encryption off: no keys read, plaintext database", "1", "0", false, true, QString()},
        {"encryption on, only the at-rest key", "1", "1", true, false,
            QStringLiteral("storage: SQLite activation failed (at-rest encryption enabled but a required key is "
                           "unavailable (atRestKey=ok, dbFileKey=nil)) — falling back to JSON")},
        {"store switch off", "0", "1", false, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(StoragePaths::dataDirectory()).removeRecursively();
        QDir().mkpath(StoragePaths::dataDirectory());
        qputenv("TOVANEL_SQLITE_STORE", c.sqlite);
        qputenv("TOVANEL_ATREST", c.atRest);
        secrets.clearForcedStatus();
        secrets.clearLog();
        if (c.dbKeyUnreadable) {
            secrets.forceStatus(QString::fromLatin1(kStorageKeyService), QString::fromLatin1(kDatabaseFileKeyAccount),
                SecretStore::Status::Unreadable);
        }
        testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
        MenuBarController& app = launchAndWait();
        EXPECT_EQ(app.storage().usingSQLite(), c.expectSQLite);
        if (QByteArray(c.atRest) == "0") {
            EXPECT_EQ(secrets.readCount(), 0);
            EXPECT_FALSE(app.storage().atRestKey().has_value());
            EXPECT_TRUE(logs.containsFragment(kStorage, QStringLiteral("atRest=plaintext")));
        }
        if (!c.expectedError.isEmpty())
            EXPECT_TRUE(logs.contains(kStorage, c.expectedError));
        else
            EXPECT_TRUE(logs.recordsAtLeast(log::Level::Error).isEmpty());
        // Capture works whichever store holds the history.
        copy(QString::fromLatin1(c.name));
        EXPECT_TRUE(captured(QString::fromLatin1(c.name)));
        controller->shutdown();
        controller.reset();
        ConcurrentPool::shared().drain();
    }
    secrets.clearForcedStatus();
}

TEST_F(MenuBarControllerTests, WithoutTheAtRestKeyTheHistoryNeverReachesTheDiskInTheClear)
{
    {
        QFile history(StoragePaths::historyPath());
        ASSERT_TRUE(history.open(QIODevice::WriteOnly));
        history.write("TVNS1 sealed by a key this run cannot read");
    }
    secrets.forceStatus(SecretStore::Status::Unreadable);
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    MenuBarController& app = launchAndWait();
    EXPECT_FALSE(app.storage().usingSQLite());
    EXPECT_TRUE(app.storage().historyInMemoryOnly());
    // The history is sealed at rest even when this run cannot open it.
    EXPECT_TRUE(logs.containsFragment(QStringLiteral("storage"), QStringLiteral("atRest=sealed")));
    copy(QStringLiteral("secret"));
    ASSERT_TRUE(captured(QStringLiteral("secret")));
    app.shutdown();
    controller.reset();

    // The sealed history file stays where it was, untouched, and nothing else holds the copy.
    QFile history(StoragePaths::historyPath());
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll(), QByteArray("TVNS1 sealed by a key this run cannot read"));
    for (const QFileInfo& file : QDir(StoragePaths::dataDirectory()).entryInfoList(QDir::Files)) {
        QFile candidate(file.filePath());
        ASSERT_TRUE(candidate.open(QIODevice::ReadOnly));
        EXPECT_FALSE(candidate.readAll().contains("secret")) << file.fileName().toStdString();
    }
    secrets.clearForcedStatus();
}

// A key store that cannot give the keys (no answer, locked, no session bus at all) is unreadable: the start-up goes on
// without keys, keeps the history in memory, writes no key, and tells the user once on the console and in a
// notification.
TEST_F(MenuBarControllerTests, AKeyStoreThatCannotAnswerLeavesTheKeysUnreadableAndTheUserIsToldOnce)
{
    struct Case {
        const char* name;
        bool held; // the key store never answers
        bool bus;
        const char* atRest;
        QString consoleFragment; // empty: no console line expected
        bool notified;
    };
    const QList<Case> cases {
        {"no answer in time", true, true, "1", QStringLiteral("(the key store did not answer in time)"), true},
        {"locked", false, true, "1", QStringLiteral("(the fake key store is set to unreadable)"), true},
        {"no session bus", false, false, "1",
            QStringLiteral("(there is no session bus, so there is no key store and no screen-lock wipe)"), true},
        {"no session bus, encryption off", false, false, "0",
            QStringLiteral("There is no session bus: Tovanel has no key store and no screen-lock wipe."), false},
    };
    keyStoreTimeLimitMs = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(StoragePaths::dataDirectory()).removeRecursively();
        QDir().mkpath(StoragePaths::dataDirectory());
        qputenv("TOVANEL_ATREST", c.atRest);
        secrets.clearLog();
        secrets.forceStatus(SecretStore::Status::Unreadable);
        secrets.holdAnswers(c.held);
        sessionBus = c.bus;
        testing::LogCapture logs(testing::LogCapture::Stderr::Silence);

        MenuBarController& app = launch();
        ASSERT_TRUE(waitUntil([&] { return app.storage().storageReady(); }, 5000));
        EXPECT_FALSE(app.storage().atRestKey().has_value());
        EXPECT_FALSE(app.storage().dbFileKey().has_value());
        const bool encrypted = QByteArray(c.atRest) == "1";
        EXPECT_EQ(app.storage().historyInMemoryOnly(), encrypted);
        EXPECT_EQ(app.storage().usingSQLite(), !encrypted);
        if (c.held) {
            EXPECT_EQ(secrets.callsHeld(), 1); // still waiting: the start-up did not
        }
        if (!c.bus) {
            EXPECT_EQ(secrets.readCount(), 0); // not asked at all
        }

        const QStringList console = logs.messages(QString::fromLatin1(log::kConsoleCategory));
        ASSERT_EQ(console.size(), 1) << console.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(console.first().contains(c.consoleFragment)) << console.first().toStdString();
        if (encrypted) {
            EXPECT_TRUE(console.first().contains(QStringLiteral("kept in memory only")));
        }
        EXPECT_EQ(app.statusMenu().statusItem().notificationsShown().size(), c.notified ? 1 : 0);

        // The history works as long as the session does.
        copy(QString::fromLatin1(c.name));
        EXPECT_TRUE(captured(QString::fromLatin1(c.name)));
        controller->shutdown();
        controller.reset();
        secrets.holdAnswers(false);
        ASSERT_TRUE(waitUntil([] { return StorageKeyFetch::threadsRunning() == 0; }));
        ConcurrentPool::shared().drain();
        EXPECT_TRUE(secrets.writes().isEmpty()); // no key is ever created over one that could not be read
        EXPECT_TRUE(secrets.items().isEmpty());
    }
    secrets.clearForcedStatus();
}

// A quit while the key store is still being asked ends at once and leaves the journal of the last exit for the next
// launch, which reads it.
TEST_F(MenuBarControllerTests, AQuitBeforeTheKeysArriveLeavesTheJournalOfTheLastExit)
{
    qputenv("TOVANEL_ATREST", "0");
    launchAndWait();
    copy(QStringLiteral("annotated"));
    ASSERT_TRUE(captured(QStringLiteral("annotated")));
    const QUuid id = controller->storage().store().entries().first().id;
    controller->shutdown();
    controller.reset();
    const QString journal = PendingEditRecovery::journalPath(StoragePaths::dataDirectory());
    ASSERT_TRUE(PendingEditRecovery::writeJournal(journal,
        {{id, PendingEditRecovery::Field::Note, QStringLiteral("typed before a crash")}}, std::nullopt, false));

    qputenv("TOVANEL_ATREST", "1");
    secrets.holdAnswers(true);
    MenuBarController& waiting = launch();
    ASSERT_TRUE(waitUntil([&] { return secrets.callsHeld() == 1; }));
    EXPECT_FALSE(waiting.storage().storageKeysSettled());
    waiting.shutdown();
    controller.reset();
    secrets.holdAnswers(false);
    ASSERT_TRUE(waitUntil([] { return StorageKeyFetch::threadsRunning() == 0; }));
    EXPECT_TRUE(QFile::exists(journal));

    qputenv("TOVANEL_ATREST", "0");
    launchAndWait();
    ASSERT_TRUE(controller->storage().store().entryWithID(id).has_value());
    EXPECT_EQ(controller->storage().store().entryWithID(id)->note, QStringLiteral("typed before a crash"));
}

// A history that cannot be read is set aside, never deleted, and the console says where it is.
TEST_F(MenuBarControllerTests, AHistorySetAsideAtLaunchIsToldOnTheConsole)
{
    struct Case {
        const char* name;
        const char* sqlite;
        QString file;
        QString line;
    };
    const QList<Case> cases {
        {"damaged database", "1", StoragePaths::databasePath(),
            QStringLiteral("The history database could not be read and was set aside in %1; Tovanel started a new "
                           "one. Nothing was deleted.")},
        {"damaged history file", "0", StoragePaths::historyPath(),
            QStringLiteral("The history file could not be read and was set aside in %1; Tovanel started with an "
                           "empty history. Nothing was deleted.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(StoragePaths::dataDirectory()).removeRecursively();
        QDir().mkpath(StoragePaths::dataDirectory());
        qputenv("TOVANEL_SQLITE_STORE", c.sqlite);
        qputenv("TOVANEL_ATREST", "0");
        // Bytes that begin like a plain database (so that they are not taken for one encrypted with another key).
        const QByteArray damagedBytes = QByteArray("SQLite format 3", 16) + QByteArray(8176, '\x5a');
        {
            QFile damaged(c.file);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(damagedBytes);
        }
        testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
        launchAndWait();
        EXPECT_EQ(logs.messages(QString::fromLatin1(log::kConsoleCategory)),
            QStringList {c.line.arg(StoragePaths::dataDirectory())});
        // The damaged bytes are still there, under another name.
        const QStringList kept = QDir(StoragePaths::dataDirectory()).entryList(QDir::Files);
        EXPECT_TRUE(std::any_of(kept.cbegin(), kept.cend(), [&](const QString& name) {
            QFile file(StoragePaths::dataDirectory() + QLatin1Char('/') + name);
            return file.open(QIODevice::ReadOnly) && file.readAll() == damagedBytes;
        })) << kept.join(QLatin1Char(' ')).toStdString();
        controller->shutdown();
        controller.reset();
    }
}

// The data folder refuses writes: a test running as root writes into any folder whatever its mode, so the database's
// open for writing and the file writer are made to fail as they do in a read-only folder.
struct FolderRefusingWrites {
    FolderRefusingWrites()
    {
        DatabaseConnection::setReadWriteRefusedForTesting(true);
        setAtomicWriteFailureForTesting(AtomicWriteStep::CreateTemporary);
    }
    ~FolderRefusingWrites() { lift(); }
    static void lift()
    {
        DatabaseConnection::setReadWriteRefusedForTesting(false);
        setAtomicWriteFailureForTesting(AtomicWriteStep::None);
    }
};

// A history whose folder refuses writes is opened to be read and shown, never replaced by a second, empty one; the
// user is told once why new copies cannot be saved, and the footer's note says so. The copies made meanwhile are kept
// and written, in order, at the first copy once the folder takes writes again; a quit before then says they are lost.
TEST_F(MenuBarControllerTests, AHistoryWhoseFolderRefusesWritesIsShownAndItsCopiesAreWrittenOnceItTakesThemAgain)
{
    launchAndWait();
    copy(QStringLiteral("kept from before"));
    ASSERT_TRUE(captured(QStringLiteral("kept from before")));
    controller->shutdown();
    controller.reset();
    ConcurrentPool::shared().drain();

    {
        testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
        FolderRefusingWrites refusing;
        MenuBarController& app = launchAndWait();
        EXPECT_TRUE(app.storage().usingSQLite());
        ASSERT_TRUE(app.storage().writeRefusal().has_value());
        EXPECT_EQ(texts(), QStringList {QStringLiteral("kept from before")});
        ASSERT_TRUE(waitUntil([&] { return app.settings().historyWritesRefused() != HistoryWritesRefused::none; }));
        clock.advance(1);
        copy(QStringLiteral("made meanwhile"));
        ASSERT_TRUE(captured(QStringLiteral("made meanwhile")));
        clock.advance(1);
        copy(QStringLiteral("made meanwhile too"));
        ASSERT_TRUE(captured(QStringLiteral("made meanwhile too")));
        EXPECT_EQ(app.capture().monitor().captureWriter().unsaved().count(), 2);
        EXPECT_EQ(
            logs.messages(QStringLiteral("app")).count(QStringLiteral("notification: Tovanel can’t save new copies")),
            1);

        FolderRefusingWrites::lift();
        clock.advance(1);
        copy(QStringLiteral("once it could write"));
        ASSERT_TRUE(captured(QStringLiteral("once it could write")));
        EXPECT_TRUE(waitUntil([&] { return app.settings().historyWritesRefused() == HistoryWritesRefused::none; }));
        EXPECT_TRUE(app.capture().monitor().captureWriter().unsaved().isEmpty());
    }
    quitAndRelaunch();
    EXPECT_EQ(texts(),
        (QStringList {QStringLiteral("once it could write"), QStringLiteral("made meanwhile too"),
            QStringLiteral("made meanwhile"), QStringLiteral("kept from before")}));

    // A quit while it still refuses them says what is lost.
    controller->shutdown();
    controller.reset();
    ConcurrentPool::shared().drain();
    {
        testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
        FolderRefusingWrites refusing;
        launchAndWait();
        clock.advance(1);
        copy(QStringLiteral("never written"));
        ASSERT_TRUE(captured(QStringLiteral("never written")));
        controller->shutdown();
        EXPECT_TRUE(logs.containsFragment(kStorage,
            QStringLiteral("1 copy made while Tovanel could not write its "
                           "history in")));
        controller.reset();
        ConcurrentPool::shared().drain();
    }
    launchAndWait();
    EXPECT_FALSE(texts().contains(QStringLiteral("never written")));
    EXPECT_EQ(texts().size(), 4);
}

TEST_F(MenuBarControllerTests, JSONStoreSweepsUnreferencedBlobsOnlyWithoutADatabaseBeside)
{
    qputenv("TOVANEL_SQLITE_STORE", "0");
    const QString orphan = StoragePaths::blobsDirectory() + QStringLiteral("/orphan.png");
    auto writeOrphan = [&] {
        QDir().mkpath(StoragePaths::blobsDirectory());
        QFile file(orphan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
    };

    // A database beside the JSON history may own the blob files: nothing is deleted.
    writeOrphan();
    {
        QFile database(StoragePaths::databasePath());
        ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    }
    launchAndWait();
    ConcurrentPool::shared().drain();
    testing::spinFor(100);
    EXPECT_TRUE(QFile::exists(orphan));
    controller->shutdown();
    controller.reset();

    // Without one, files that no item names are swept.
    QFile::remove(StoragePaths::databasePath());
    launchAndWait();
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(orphan); }));
}

TEST_F(MenuBarControllerTests, TextRecognitionOnRequestOpensTheSealedBlobAndToastsWhenThereIsNothingToStore)
{
    launchAndWait();
    ASSERT_TRUE(controller->storage().atRestKey());
    QImage blank(64, 32, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(blank.save(&buffer, "PNG"));
    const QString blobPath = StoragePaths::blobsDirectory() + QStringLiteral("/blank.png");
    QDir().mkpath(StoragePaths::blobsDirectory());
    {
        QFile file(blobPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*sealData(png, *controller->storage().atRestKey()));
    }
    ClipboardEntry image;
    image.id = QUuid::createUuid();
    image.kind = ClipboardContentType::Image;
    image.blobFilename = QStringLiteral("blank.png");
    PopupModel& model = controller->popup().popupModel();
    const auto toastSays = [&](const QString& message) {
        return waitUntil([&] { return model.toasts().toast() && model.toasts().toast()->message == message; });
    };

    // Opened with the key and handed to the recogniser, which finds nothing in a white image.
    controller->popup().recognizeTextInImage(image);
    EXPECT_TRUE(toastSays(QStringLiteral("No text found")));

    ASSERT_TRUE(QFile::remove(blobPath));
    controller->popup().recognizeTextInImage(image);
    EXPECT_TRUE(toastSays(QStringLiteral("Couldn’t load image")));

    // Another kind with a blob is not recognised, and nothing is said.
    model.toasts().dismissToast();
    ClipboardEntry file = image;
    file.kind = ClipboardContentType::File;
    controller->popup().recognizeTextInImage(file);
    testing::spinFor(200);
    EXPECT_FALSE(model.toasts().toast());
}

TEST_F(MenuBarControllerTests, DatabaseLaunchSweepsOnlyBlobFilesThatNoRowNames)
{
    MenuBarController& first = launchAndWait();
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    pasteboard.simulateCopy(PasteboardItemData {{QString(pasteboard_type::kPNG), png}});
    ASSERT_TRUE(waitUntil([&] {
        return !first.storage().store().entries().isEmpty()
            && first.storage().store().entries().first().blobFilename.has_value();
    }));
    const QString named
        = StoragePaths::blobsDirectory() + QLatin1Char('/') + *first.storage().store().entries().first().blobFilename;
    ASSERT_TRUE(QFile::exists(named));
    first.shutdown();
    controller.reset();
    ConcurrentPool::shared().drain();

    const QString orphan = StoragePaths::blobsDirectory() + QStringLiteral("/orphan.png");
    {
        QFile file(orphan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
    }
    // The loaded page holds every row, so the names come from the loaded items.
    launchAndWait();
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(orphan); }));
    EXPECT_TRUE(QFile::exists(named));
}

TEST_F(MenuBarControllerTests, ManualCollectionsSurviveALaunchWhoseHistorySaysNothingAboutTheirItems)
{
    MenuBarController& first = launchAndWait();
    copy(QStringLiteral("kept by a collection"));
    ASSERT_TRUE(captured(QStringLiteral("kept by a collection")));
    const QUuid member = first.storage().store().entries().first().id;
    const QUuid stale = QUuid::createUuid();
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = QStringLiteral("Keep");
    collection.kind = CollectionKind::manual;
    collection.members = {member, stale};
    first.storage().collections().add(collection);
    first.shutdown();
    controller.reset();

    // Launches that fall back to the JSON store (the database file key cannot be read) hold other items entirely.
    secrets.forceStatus(QString::fromLatin1(kStorageKeyService), QString::fromLatin1(kDatabaseFileKeyAccount),
        SecretStore::Status::Unreadable);
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    launchAndWait();
    EXPECT_FALSE(controller->storage().usingSQLite());
    copy(QStringLiteral("only in the JSON history"));
    ASSERT_TRUE(captured(QStringLiteral("only in the JSON history")));
    quitAndRelaunch();
    EXPECT_FALSE(controller->storage().usingSQLite());
    ASSERT_TRUE(controller->storage().collections().collection(collection.id).has_value());
    EXPECT_EQ(controller->storage().collections().collection(collection.id)->members, (QList<QUuid> {member, stale}));

    // A launch on the database knows every item: only the member that no longer exists goes.
    secrets.clearForcedStatus();
    quitAndRelaunch();
    EXPECT_TRUE(controller->storage().usingSQLite());
    EXPECT_EQ(controller->storage().collections().collection(collection.id)->members, (QList<QUuid> {member}));
}

TEST_F(MenuBarControllerTests, PendingEditJournalIsReplayedAtLaunchAndRemovedWhenEverythingWasWritten)
{
    qputenv("TOVANEL_ATREST", "0");
    launchAndWait();
    copy(QStringLiteral("annotated"));
    ASSERT_TRUE(captured(QStringLiteral("annotated")));
    const QUuid id = controller->storage().store().entries().first().id;
    controller->shutdown();
    controller.reset();

    const QString journal = PendingEditRecovery::journalPath(StoragePaths::dataDirectory());
    const QList<PendingEditRecovery::Edit> edits {
        {id, PendingEditRecovery::Field::Note, QStringLiteral("typed before a crash")},
        {QUuid::createUuid(), PendingEditRecovery::Field::Note, QStringLiteral("item is gone")},
    };
    ASSERT_TRUE(PendingEditRecovery::writeJournal(journal, edits, std::nullopt, false));

    MenuBarController& app = launchAndWait();
    ASSERT_TRUE(app.storage().store().entryWithID(id).has_value());
    EXPECT_EQ(app.storage().store().entryWithID(id)->note, QStringLiteral("typed before a crash"));
    EXPECT_TRUE(app.storage().recoveredButUnwritten().isEmpty());
    EXPECT_FALSE(QFile::exists(journal));

    // A sealed journal this run holds no key for stays for a run that does.
    const QByteArray key(32, '\x07');
    ASSERT_TRUE(PendingEditRecovery::writeJournal(journal, edits, key, true));
    quitAndRelaunch();
    EXPECT_TRUE(QFile::exists(journal));
}

// The start-up ends before the rows of a large history are read. What comes before them - a copy equal to an old
// item, a count, a clear - must meet the whole history, whenever the rows arrive.
TEST_F(MenuBarControllerTests, WhatComesBeforeTheHistorysRowsAreReadMeetsTheWholeHistory)
{
    qputenv("TOVANEL_ATREST", "0");
    launchAndWait();
    controller->shutdown();
    controller.reset();
    ConcurrentPool::shared().drain();
    const int rows = 6000;
    // Written as the program writes them, ids in their stored form: a capture that merges with one of these rows
    // reads it back by that form.
    {
        auto store = SQLiteHistoryStore::create(StoragePaths::databasePath(), std::nullopt, std::nullopt, std::nullopt);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store.value()->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
            for (int i = 0; i < rows; ++i) {
                const QString text = QStringLiteral("row %1").arg(i);
                auto inserted = db.execute(QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, "
                                                          "contentHash, firstCopiedAt, lastCopiedAt, updatedAt) "
                                                          "VALUES (?, 'text', ?, ?, ?, ?, ?, ?)"),
                    {clipIDText(QUuid::createUuid()), text, text, textContentHash(text, ClipboardContentType::Text),
                        1000.0 - i, 1000.0 - i, 1000.0 - i});
                if (!inserted)
                    return inserted;
            }
            return {};
        }));
    }

    MenuBarController& app = launch();
    ASSERT_TRUE(waitUntil([&] { return app.storage().storageReady(); }));
    qsizetype counted = -1;
    app.storage().store().whenHistoryComplete([&] { counted = app.storage().store().entries().size(); });
    // The oldest row, copied again: it merges with the stored item wherever the rows are.
    clock.advance(1);
    copy(QStringLiteral("row 5999"));
    ASSERT_TRUE(waitUntil([&] { return settled(app) && texts().value(0) == QStringLiteral("row 5999"); }));
    EXPECT_EQ(counted, rows);
    EXPECT_EQ(texts().size(), rows);
    EXPECT_EQ(texts().count(QStringLiteral("row 5999")), 1);
    EXPECT_EQ(app.storage().store().entries().first().copyCount, 2);
}

// What the popup could not write at quit goes to the recovery journal, sealed with the key the run holds.
TEST_F(MenuBarControllerTests, AtQuitThePopupsUnwrittenEditsAreJournalledSealed)
{
    MenuBarController& app = launchAndWait();
    ASSERT_TRUE(app.storage().usingSQLite());
    ASSERT_TRUE(app.storage().atRestKey().has_value());
    for (const char* text : {"annotated", "edited"}) {
        copy(QString::fromLatin1(text));
        ASSERT_TRUE(captured(QString::fromLatin1(text)));
    }
    auto idOf = [&](const QString& text) {
        for (const ClipboardEntry& entry : app.storage().store().entries()) {
            if (entry.text == text)
                return entry.id;
        }
        return QUuid();
    };
    const QUuid annotated = idOf(QStringLiteral("annotated"));
    const QUuid edited = idOf(QStringLiteral("edited"));
    // From now on the database refuses every write of a note.
    auto* database = dynamic_cast<SQLiteHistoryStore*>(app.storage().store().sqlite().get());
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(database->database().pool().writeSync([](DatabaseConnection& connection) {
        return connection.execute(QStringLiteral("CREATE TRIGGER refuse_note BEFORE UPDATE OF note ON clip "
                                                 "BEGIN SELECT RAISE(ABORT, 'injected write failure'); END"));
    }));

    PopupModel& popup = app.popup().popupModel();
    popup.notes().beginInlineNoteEdit(annotated);
    popup.notes().setEditingNoteText(QStringLiteral("typed inline"));
    popup.notes().stageContentEdit(edited, QStringLiteral("typed on the page"));
    const QByteArray key = *app.storage().atRestKey();
    app.shutdown();
    controller.reset();
    ConcurrentPool::shared().drain();

    const QString journal = PendingEditRecovery::journalPath(StoragePaths::dataDirectory());
    const QList<PendingEditRecovery::Edit> expected {
        {annotated, PendingEditRecovery::Field::Note, QStringLiteral("typed inline")}};
    EXPECT_EQ(PendingEditRecovery::readJournal(journal, key), expected); // the content edit was written
    EXPECT_TRUE(PendingEditRecovery::readJournal(journal, std::nullopt).isEmpty());
    QFile file(journal);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("typed inline"));

    launchAndWait();
    EXPECT_EQ(controller->storage().store().entryWithID(edited)->text, QStringLiteral("typed on the page"));
}

// A note being typed when the screen locks is written before the wipe decides what to keep.
TEST_F(MenuBarControllerTests, TheLockWipeKeepsAnItemWhoseNoteIsBeingTyped)
{
    MenuBarController& app = launchAndWait();
    app.settings().setClearOnLock(true);
    for (const char* text : {"plain", "being noted"}) {
        copy(QString::fromLatin1(text));
        ASSERT_TRUE(captured(QString::fromLatin1(text)));
    }
    QUuid noted;
    for (const ClipboardEntry& entry : app.storage().store().entries()) {
        if (entry.text == QStringLiteral("being noted"))
            noted = entry.id;
    }
    PopupModel& popup = app.popup().popupModel();
    popup.notes().beginInlineNoteEdit(noted);
    popup.notes().setEditingNoteText(QStringLiteral("remember this"));

    int wipes = 0;
    QObject::connect(&app.upkeep(), &HistoryUpkeep::lockWipeFinished, [&] { ++wipes; });
    screenLock.simulateLock();
    ASSERT_TRUE(waitUntil([&] { return wipes == 1; }));
    EXPECT_EQ(texts(), QStringList {QStringLiteral("being noted")});
    EXPECT_EQ(app.storage().store().entryWithID(noted)->note, QStringLiteral("remember this"));
    EXPECT_FALSE(popup.layers().isEditingNote());
}

TEST_F(MenuBarControllerTests, LimitsAreWrittenOnFirstEnforcementAndEnforcedAgainOnlyWhenStale)
{
    MenuBarController& app = launchAndWait();
    // Never stored: the first enforcement stores the Unlimited and Never steps and applies no limit.
    EXPECT_TRUE(defaults.value(QStringLiteral("maxItems")).has_value());
    EXPECT_TRUE(defaults.value(QStringLiteral("retentionDays")).has_value());
    ASSERT_TRUE(app.upkeep().lastLimitsStamp().has_value());
    EXPECT_EQ(*app.upkeep().lastLimitsStamp(),
        (EnforcedLimits {std::nullopt, std::nullopt, app.settings().keepPinnedAndAnnotatedForever()}));

    const Timestamp ranAt = *app.upkeep().lastLimitsRunAt();
    EXPECT_FALSE(app.upkeep().limitsAreStale(ranAt.addingSeconds(59.9)));
    EXPECT_TRUE(app.upkeep().limitsAreStale(ranAt.addingSeconds(60)));

    // A capture moves the history's version; a changed keep-forever setting changes the stamp.
    copy(QStringLiteral("new"));
    ASSERT_TRUE(captured(QStringLiteral("new")));
    EXPECT_TRUE(app.upkeep().limitsAreStale(ranAt.addingSeconds(1)));
    app.upkeep().enforceLimits(false);
    EXPECT_FALSE(app.upkeep().limitsAreStale(*app.upkeep().lastLimitsRunAt()));
    app.settings().setKeepPinnedAndAnnotatedForever(!app.settings().keepPinnedAndAnnotatedForever());
    EXPECT_TRUE(app.upkeep().limitsAreStale(*app.upkeep().lastLimitsRunAt()));

    // Every 30th maintenance tick forces a deep prune; the others only enforce.
    const int prunesBefore = app.upkeep().deepPrunesStarted();
    for (int tick = 1; tick <= 29; ++tick)
        app.upkeep().maintenanceTick();
    EXPECT_EQ(app.upkeep().deepPrunesStarted(), prunesBefore);
    app.upkeep().maintenanceTick();
    EXPECT_EQ(app.upkeep().deepPrunesStarted(), prunesBefore + 1);

    // A small history with nothing pending needs no prune three seconds after launch.
    app.upkeep().runLaunchDeepPrune();
    EXPECT_EQ(app.upkeep().deepPrunesStarted(), prunesBefore + 1);
}

TEST_F(MenuBarControllerTests, PausingStopsCaptureAndResumingSkipsWhatWasCopiedMeanwhile)
{
    MenuBarController& app = launchAndWait();
    using Kind = StatusMenu::Item::Kind;

    app.statusMenu().menuTogglePause();
    EXPECT_FALSE(app.settings().captureEnabled());
    ASSERT_TRUE(waitUntil([&] { return !app.capture().monitor().isPolling(); }));
    EXPECT_EQ(app.statusMenu().statusItem().accessibleDescription(), QStringLiteral("Tovanel (paused)"));
    EXPECT_EQ(StatusMenu::menuTitle({Kind::toggleCapture, app.settings().captureEnabled()}),
        QStringLiteral("Resume Capture"));
    copy(QStringLiteral("copied while paused"));
    testing::spinFor(300);

    app.statusMenu().menuTogglePause();
    ASSERT_TRUE(waitUntil([&] { return app.capture().monitor().isPolling(); }));
    EXPECT_EQ(app.statusMenu().statusItem().accessibleDescription(), QStringLiteral("Tovanel"));
    copy(QStringLiteral("after resuming"));
    ASSERT_TRUE(captured(QStringLiteral("after resuming")));
    EXPECT_FALSE(texts().contains(QStringLiteral("copied while paused")));
    EXPECT_TRUE(defaults.value(QStringLiteral("captureEnabled")).has_value());

    // A launch with capture paused says so on the console, once: the user has to resume it.
    app.statusMenu().menuTogglePause();
    app.shutdown();
    controller.reset();
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    launchAndWait();
    EXPECT_FALSE(controller->capture().monitor().isPolling());
    EXPECT_EQ(logs.messages(QString::fromLatin1(log::kConsoleCategory)),
        QStringList {QStringLiteral(
            "Capture is paused: Tovanel records no copies until you choose Resume Capture in its tray menu.")});
}

TEST_F(MenuBarControllerTests, ScreenLockWipesOnlyWhenArmedAndKeepsPinnedNotedAndCollectedItems)
{
    MenuBarController& app = launchAndWait();
    for (const char* text : {"plain", "pinned", "noted", "collected"}) {
        copy(QString::fromLatin1(text));
        ASSERT_TRUE(captured(QString::fromLatin1(text)));
    }
    auto idOf = [&](const QString& text) {
        for (const ClipboardEntry& entry : app.storage().store().entries()) {
            if (entry.text == text)
                return entry.id;
        }
        return QUuid();
    };
    app.storage().store().togglePin(idOf(QStringLiteral("pinned")));
    app.storage().store().setNote(idOf(QStringLiteral("noted")), QStringLiteral("remember"), true);
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = QStringLiteral("Keep");
    collection.kind = CollectionKind::manual;
    collection.members = {idOf(QStringLiteral("collected"))};
    app.storage().collections().add(collection);

    // Setting off: a lock changes nothing.
    int wipes = 0;
    QObject::connect(&app.upkeep(), &HistoryUpkeep::lockWipeFinished, [&] { ++wipes; });
    screenLock.simulateLock();
    testing::spinFor(300);
    EXPECT_EQ(wipes, 0);
    EXPECT_EQ(app.storage().store().entries().size(), 4);

    // Setting on: a copy made just before the lock is captured first, then wiped like any other item.
    app.settings().setClearOnLock(true);
    copy(QStringLiteral("just before the lock"));
    screenLock.simulateLock();
    ASSERT_TRUE(waitUntil([&] { return wipes == 1; }));
    QStringList remaining = texts();
    remaining.sort();
    EXPECT_EQ(
        remaining, (QStringList {QStringLiteral("collected"), QStringLiteral("noted"), QStringLiteral("pinned")}));
    // What the pasteboard held at the lock is not captured again, and capture goes on.
    EXPECT_TRUE(app.capture().monitor().isPolling());
    testing::spinFor(300);
    EXPECT_FALSE(texts().contains(QStringLiteral("just before the lock")));
    copy(QStringLiteral("after the lock"));
    EXPECT_TRUE(captured(QStringLiteral("after the lock")));
}

TEST_F(MenuBarControllerTests, AnUnreadableCollectionsFileDisarmsTheLockWipe)
{
    {
        QFile file(StoragePaths::collectionsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not the collections file");
    }
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    MenuBarController& app = launchAndWait();
    EXPECT_FALSE(app.storage().lockWipeKeepsReady());
    copy(QStringLiteral("stays"));
    ASSERT_TRUE(captured(QStringLiteral("stays")));
    app.settings().setClearOnLock(true);
    screenLock.simulateLock();
    testing::spinFor(300);
    EXPECT_TRUE(texts().contains(QStringLiteral("stays")));
    EXPECT_TRUE(logs.contains(
        QStringLiteral("privacy"), QStringLiteral("screenIsLocked received; clearOnLock=true keepsReady=false")));
}

TEST_F(MenuBarControllerTests, ClearHistoryDeletesEverythingOnlyWhenConfirmed)
{
    MenuBarController& app = launchAndWait();
    copy(QStringLiteral("pinned item"));
    ASSERT_TRUE(captured(QStringLiteral("pinned item")));
    app.storage().store().togglePin(app.storage().store().entries().first().id);

    app.statusMenu().menuClearHistory();
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(app.storage().store().entries().size(), 1);
    confirmAnswer = true;
    app.statusMenu().menuClearHistory();
    EXPECT_TRUE(app.storage().store().entries().isEmpty());

    app.statusMenu().menuQuit();
    EXPECT_EQ(quits, 1);
}

TEST_F(MenuBarControllerTests, StatusItemVisibilityFollowsTheLastValueOfTheSetting)
{
    MenuBarController& app = launchAndWait();
    app.settings().setShowMenuBarIcon(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.statusMenu().statusItem().isVisible());
    app.settings().setShowMenuBarIcon(true);
    app.settings().setShowMenuBarIcon(false);
    app.settings().setShowMenuBarIcon(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.statusMenu().statusItem().isVisible());
}

TEST_F(MenuBarControllerTests, BackupArchivesAmongOpenedFilesAreQueuedOnceInOrder)
{
    MenuBarController& app = launch();
    app.backups().openFiles({QStringLiteral("/a/one.TOVANELBAK"), QStringLiteral("/a/two.zip"),
        QStringLiteral("/a/three.tvnlbak"), QStringLiteral("/a/three.tvnlbak")});
    EXPECT_EQ(app.backups().archivesAwaitingRestore(),
        (QStringList {QStringLiteral("/a/one.TOVANELBAK"), QStringLiteral("/a/three.tvnlbak")}));
    ASSERT_TRUE(waitUntil([&] { return app.storage().storageReady(); }));
}

TEST_F(MenuBarControllerTests, AQueuedArchiveIsRestoredOnlyWhenTheSheetAsks)
{
    MenuBarController& app = launchAndWait();
    copy(QStringLiteral("first keepsake"));
    ASSERT_TRUE(captured(QStringLiteral("first keepsake")));
    copy(QStringLiteral("second keepsake"));
    ASSERT_TRUE(captured(QStringLiteral("second keepsake")));
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = QStringLiteral("Saved");
    collection.kind = CollectionKind::manual;
    collection.members = {app.storage().store().entries().first().id};
    app.storage().collections().add(collection);

    const QString archive = s_folder->filePath(QStringLiteral("keepsakes.tovanelbak"));
    const ArchiveKey key = ArchiveKey::fromPassphrase(QStringLiteral("open sesame"));
    auto exported = app.storage().store().backups().exportBackup(ExportFilter::everything(), archive, key);
    ASSERT_TRUE(waitUntil([&] { return exported.isFinished(); }, 20000));
    ASSERT_TRUE(exported.result().ok()) << exported.result().error().description().toStdString();

    app.storage().store().bulkClear().clearAll();
    app.storage().collections().deleteCollection(collection.id);
    // A collection the archive does not hold, active in the popup: the replacing restore takes it away.
    SmartCollection unarchived;
    unarchived.id = QUuid::createUuid();
    unarchived.name = QStringLiteral("Made after the backup");
    unarchived.kind = CollectionKind::manual;
    app.storage().collections().add(unarchived);
    app.popup().popupModel().search().activateCollection(unarchived.id);
    ASSERT_EQ(app.popup().popupModel().search().activeCollectionID(), unarchived.id);
    ASSERT_TRUE(waitUntil([&] { return app.storage().store().entries().isEmpty(); }));
    // The clearing reaches the database before the restore measures it (a change after that refuses the restore).
    auto database = std::dynamic_pointer_cast<SQLiteHistoryStore>(app.storage().store().sqlite());
    ASSERT_TRUE(database);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        ConcurrentPool::shared().drain();
        database->database().pool().drainWrites();
    }

    // The system hands the archive over: the settings window opens on the Storage tab with the restore sheet for it,
    // which takes the archive out of the queue; nothing is restored before the user says so.
    app.backups().openFiles({archive});
    ASSERT_NE(app.settingsWindow(), nullptr);
    ASSERT_TRUE(app.settingsWindow()->isVisible());
    BackupRestoreSheet* sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sheet = app.settingsWindow()->window()->findChild<BackupRestoreSheet*>();
        return sheet && sheet->isVisible();
    }));
    EXPECT_EQ(sheet->archivePath(), archive);
    EXPECT_TRUE(app.backups().archivesAwaitingRestore().isEmpty());
    EXPECT_TRUE(app.storage().store().entries().isEmpty());
    EXPECT_FALSE(app.storage().collections().collection(collection.id).has_value());

    // The header read on the pool asks for the passphrase; Replace asks first, then restores.
    ASSERT_TRUE(waitUntil([&] { return sheet->keyPlan().kind != RestoreKeyPlan::Kind::probing; }));
    ASSERT_EQ(sheet->keyPlan().kind, RestoreKeyPlan::Kind::needsPassphrase);
    EXPECT_FALSE(sheet->primaryButton()->isEnabled());
    sheet->passphraseField()->setText(key.passphrase);
    sheet->setMode(ImportMode::Replace);
    sheet->primaryButton()->click();
    QMessageBox* confirmation = sheet->replaceConfirmation();
    ASSERT_NE(confirmation, nullptr);
    for (QAbstractButton* button : confirmation->buttons()) {
        if (confirmation->buttonRole(button) == QMessageBox::DestructiveRole)
            button->click();
    }
    ASSERT_TRUE(waitUntil([&] { return sheet->phase().kind == BackupPhase::Kind::success; }, 20000))
        << sheet->phase().message.toStdString();
    EXPECT_EQ(sheet->phase().message, BackupFlow::restoreSummary(2, 0, 0, ImportMode::Replace, 0));
    QStringList restoredTexts = texts();
    restoredTexts.sort(); // both were copied at the same moment of the test clock
    EXPECT_EQ(restoredTexts, (QStringList {QStringLiteral("first keepsake"), QStringLiteral("second keepsake")}));
    ASSERT_TRUE(app.storage().collections().collection(collection.id).has_value());
    EXPECT_EQ(app.storage().collections().collection(collection.id)->members, collection.members);
    EXPECT_FALSE(app.storage().collections().collection(unarchived.id).has_value());
    EXPECT_FALSE(app.popup().popupModel().search().activeCollectionID().has_value());
    EXPECT_FALSE(app.storage().store().backups().sidecarRestoreInFlight());
}

TEST_F(MenuBarControllerTests, CollectionAndContextEditsWhileARestoreAdoptsItsDefinitionsAreRefused)
{
    MenuBarController& app = launchAndWait();
    copy(QStringLiteral("a clip"));
    ASSERT_TRUE(captured(QStringLiteral("a clip")));
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = QStringLiteral("Saved");
    collection.kind = CollectionKind::manual;
    app.storage().collections().add(collection);
    const QUuid clip = app.storage().store().entries().first().id;
    PopupModel& model = app.popup().popupModel();
    HistoryBackups& backups = app.storage().store().backups();
    const QString archive = s_folder->filePath(QStringLiteral("held.tovanelbak"));
    auto exported = backups.exportBackup(ExportFilter::everything(), archive, ArchiveKey::none());
    ASSERT_TRUE(waitUntil([&] { return exported.isFinished(); }, 20000));
    ASSERT_TRUE(exported.result().ok()) << exported.result().error().description().toStdString();

    // A real restore of that archive, held where it adopts the archive's definitions until the test lets it go.
    QPromise<void> release;
    release.start();
    int holds = 0;
    backups.backupSidecars().setAdoptionHold([&] {
        ++holds;
        return release.future();
    });
    auto restored = backups.restoreBackup(archive, ImportMode::Merge, ArchiveKey::none());
    ASSERT_TRUE(waitUntil([&] { return holds == 1; }, 20000));
    ASSERT_TRUE(app.restoreInFlight());

    const QString refusal = QStringLiteral("Restoring a backup — try again in a moment.");
    SmartCollection renamed = collection;
    renamed.name = QStringLiteral("Renamed");
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = QStringLiteral("org.example.Editor");
    context.appName = QStringLiteral("Editor");
    context.name = QStringLiteral("Work");
    const qsizetype contextsBefore = app.storage().contextStore().contexts().size();
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"collection save", [&] { model.collectionEditing().saveCollection(renamed); }},
        {"context save", [&] { model.collectionEditing().saveContext(context); }},
        {"add to collection", [&] { model.actionTargets().toggleClipMembership(clip, collection.id); }},
    };
    for (const auto& [name, edit] : edits) {
        model.toasts().dismissToast();
        edit();
        ASSERT_TRUE(model.toasts().toast().has_value()) << name;
        EXPECT_EQ(model.toasts().toast()->message, refusal) << name;
    }
    EXPECT_EQ(app.storage().collections().collection(collection.id)->name, collection.name);
    EXPECT_TRUE(app.storage().collections().collection(collection.id)->members.isEmpty());
    EXPECT_EQ(app.storage().contextStore().contexts().size(), contextsBefore);
    EXPECT_FALSE(restored.isFinished()) << "the restore waits at its adoption";

    // Let go, the restore finishes and the same edits go through.
    release.finish();
    ASSERT_TRUE(waitUntil([&] { return restored.isFinished(); }, 20000));
    ASSERT_TRUE(restored.result().ok()) << restored.result().error().description().toStdString();
    backups.backupSidecars().setAdoptionHold({});
    EXPECT_FALSE(app.restoreInFlight());
    for (const auto& [name, edit] : edits) {
        model.toasts().dismissToast();
        edit();
        EXPECT_TRUE(!model.toasts().toast() || model.toasts().toast()->message != refusal) << name;
    }
    EXPECT_EQ(app.storage().collections().collection(collection.id)->name, renamed.name);
    EXPECT_EQ(app.storage().collections().collection(collection.id)->members, QList<QUuid> {clip});
    EXPECT_EQ(app.storage().contextStore().contexts().size(), contextsBefore + 1);
}

TEST_F(MenuBarControllerTests, ABackupDueAtLaunchRunsWithoutHoldingBackCaptureAndItsStoredKeyRestoresIt)
{
    launchAndWait();
    copy(QStringLiteral("kept one"));
    ASSERT_TRUE(captured(QStringLiteral("kept one")));
    clock.advance(1);
    copy(QStringLiteral("kept two"));
    ASSERT_TRUE(captured(QStringLiteral("kept two")));
    controller->shutdown();
    controller.reset();
    ConcurrentPool::shared().drain();

    BackupConfig on;
    on.enabled = true;
    on.keepLast = 3;
    defaults.setData(BackupScheduler::kDefaultsKey, on.toJson());
    backups
        = std::make_unique<BackupScheduler>(BackupScheduler::Environment {defaults, secrets, clock,
                                                StoragePaths::dataDirectory(), [] { return QStringLiteral("Studio"); }},
            nullptr, nullptr);
    testing::LogCapture logs;
    MenuBarController& app = launchAndWait();
    // Capture is on while the launch's backup may still be writing.
    EXPECT_TRUE(app.capture().monitor().isPolling());
    ASSERT_TRUE(waitUntil([&] { return backups->config().lastBackupDate.has_value(); }, 20000));
    EXPECT_EQ(backups->config().lastFailureMessage, std::nullopt);

    const QList<BackupSnapshotFile> archives
        = BackupFolder::listArchives(QDir(StoragePaths::dataDirectory()).filePath(QStringLiteral("Backups")));
    ASSERT_EQ(archives.size(), 1);
    EXPECT_EQ(archives[0].host, QStringLiteral("Studio"));
    EXPECT_TRUE(logs.containsFragment(QStringLiteral("backup-scheduler"), QStringLiteral("auto-backup succeeded: ")));

    // As a queued archive will be opened: the header's key kind, then the stored key, no prompt.
    const auto probed = archive::probeFile(archives[0].path);
    ASSERT_TRUE(probed.has_value());
    EXPECT_EQ(probed->keyKind, static_cast<std::uint8_t>(archive::KeyKind::RawKey));
    const std::optional<ArchiveKey> key = backups->secrets().storedArchiveKey(probed->keyKind);
    ASSERT_TRUE(key.has_value());

    app.storage().store().bulkClear().clearAll();
    ASSERT_TRUE(waitUntil([&] { return app.storage().store().entries().isEmpty(); }));
    auto database = std::dynamic_pointer_cast<SQLiteHistoryStore>(app.storage().store().sqlite());
    ASSERT_TRUE(database);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        ConcurrentPool::shared().drain();
        database->database().pool().drainWrites();
    }
    auto restored = app.storage().store().backups().restoreBackup(archives[0].path, ImportMode::Replace, *key);
    ASSERT_TRUE(waitUntil([&] { return restored.isFinished(); }, 20000));
    ASSERT_TRUE(restored.result().ok()) << restored.result().error().description().toStdString();
    EXPECT_EQ(texts(), (QStringList {QStringLiteral("kept two"), QStringLiteral("kept one")}));
}

} // namespace
} // namespace tovanel

namespace tovanel {
namespace {

TEST_F(MenuBarControllerTests, SettingsOpenFromTheTrayAndASwitchStoresItsSettingAtOnce)
{
    MenuBarController& app = launchAndWait();
    EXPECT_EQ(app.settingsWindow(), nullptr) << "made on first use";
    app.statusMenu().menuSettings();
    ASSERT_NE(app.settingsWindow(), nullptr);
    QWidget* window = app.settingsWindow()->window();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    EXPECT_TRUE(app.settingsIsOpen());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovanel Settings"));
    // A dialog to the window manager: a tiling one floats it instead of squeezing it into a column.
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    EXPECT_EQ(window->minimumHeight(), 460);
    EXPECT_GE(window->minimumWidth(), 480);
    EXPECT_LE(window->minimumWidth(), 640);
    EXPECT_EQ(window->size(), QSize(560, 560));

    auto* capture = window->findChild<TovanelToggle*>(QStringLiteral("settings.captureEnabledToggle"));
    ASSERT_NE(capture, nullptr);
    capture->click();
    EXPECT_EQ(defaults.value(QStringLiteral("captureEnabled")), DefaultsValue(false));
    ASSERT_TRUE(waitUntil([&] { return !app.capture().monitor().isPolling(); }));
    copy(QStringLiteral("copied with capture off"));
    testing::spinFor(300);
    EXPECT_FALSE(texts().contains(QStringLiteral("copied with capture off")));

    // Closing keeps the window and the tab for the next opening.
    app.settingsWindow()->navigation().setTab(SettingsTab::privacy);
    window->close();
    EXPECT_FALSE(app.settingsIsOpen());
    EXPECT_TRUE(defaults.value(QStringLiteral("TovanelSettingsWindow")).has_value()) << "the frame is saved";
    app.openSettings();
    EXPECT_EQ(app.settingsWindow()->window(), window);
    EXPECT_EQ(app.settingsWindow()->navigation().tab(), SettingsTab::privacy);
    app.openSettings(SettingsTab::general);
    EXPECT_EQ(app.settingsWindow()->view()->shownTab(), SettingsTab::general);
}

TEST_F(MenuBarControllerTests, RelaunchQuitsOnlyOnceTheWaitingShellHasStarted)
{
    MenuBarController& app = launchAndWait();
    detachedStarts = false;
    testing::LogCapture logs(testing::LogCapture::Stderr::Silence);
    app.relaunch();
    ASSERT_EQ(detached.size(), 1);
    EXPECT_EQ(detached.first().first(), QStringLiteral("/bin/sh"));
    EXPECT_EQ(detached.first().last(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(quits, 0) << "the application keeps running when the shell cannot start";

    detachedStarts = true;
    app.relaunch();
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace tovanel

namespace tovanel {
namespace {

TEST_F(MenuBarControllerTests, AFirstStartShowsTheWelcomeWindowAfterStartUpAndItsEndOpensThePrewarmedPopup)
{
    defaults.removeValue(QStringLiteral("hasCompletedOnboarding"));
    testing::LogCapture logs;
    MenuBarController& app = launchAndWait();
    ASSERT_NE(app.existingOnboardingWindow(), nullptr);
    QWidget* welcome = app.existingOnboardingWindow()->window();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    // Built off screen at the end of the start-up, after the welcome window: there, but not shown.
    PopupPresenter* presenter = app.popup().existingPresenter();
    ASSERT_NE(presenter, nullptr);
    PopupPanel* panel = presenter->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(presenter->panelVisible());
    const QStringList popupLines = logs.messages(QStringLiteral("popup"));
    EXPECT_TRUE(popupLines.contains(QStringLiteral("popup: prewarmed"))) << popupLines.join(u'\n').toStdString();

    app.existingOnboardingWindow()->view()->finalButton()->click();
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_EQ(defaults.value(QStringLiteral("hasCompletedOnboarding")), DefaultsValue(true));
    EXPECT_TRUE(waitUntil([&] { return presenter->panelVisible(); }));
    EXPECT_EQ(presenter->panel(), panel) << "the first show builds no second panel";

    quitAndRelaunch();
    EXPECT_EQ(controller->existingOnboardingWindow(), nullptr);
}

TEST_F(MenuBarControllerTests, TheAboutTabCopiesTheSupportAddressAsAnOwnWriteThatIsNeverCaptured)
{
    MenuBarController& app = launchAndWait();
    app.openSettings(SettingsTab::about);
    ASSERT_NE(app.settingsWindow(), nullptr);
    QWidget* window = app.settingsWindow()->window();
    auto* copyButton = window->findChild<SettingsLinkButton*>(QStringLiteral("settings.about.copyEmail"));
    ASSERT_NE(copyButton, nullptr);
    copy(QStringLiteral("before the address"));
    ASSERT_TRUE(captured(QStringLiteral("before the address")));
    copyButton->click();
    const QString address = QString::fromLatin1(ProductInfo::kSupportAddress);
    ASSERT_FALSE(pasteboard.writes().isEmpty());
    EXPECT_TRUE(pasteboard.writes().last().value(0).contains(
        PasteboardTypeData {QString::fromLatin1(pasteboard_type::kString), address.toUtf8()}));
    testing::spinFor(600);
    EXPECT_FALSE(texts().contains(address));
    EXPECT_NE(window->findChild<AccentFillButton*>(QStringLiteral("settings.about.checkNow")), nullptr);
}

} // namespace
} // namespace tovanel

namespace tovanel {
namespace {

// The elements under `root`, depth first.
QList<QAccessibleInterface*> descendants(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> found;
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            found.append(child);
            found += descendants(child);
        }
    }
    return found;
}

QList<QAccessibleInterface*> childrenOf(QAccessibleInterface* element)
{
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < element->childCount(); ++i)
        children.append(element->child(i));
    return children;
}

void pressKey(QObject* at, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(at, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(at, &release);
}

// What a screen reader reads of the application, and what the keyboard alone does there: the welcome window, the
// popup with a row and the row menu, the settings window with its tabs, switches, pickers and segmented controls.
TEST_F(MenuBarControllerTests, ScreenReadersMeetEachWindowAndControlByRoleNameAndState)
{
    AccessibleTree::install();
    defaults.removeValue(QStringLiteral("hasCompletedOnboarding"));
    MenuBarController& app = launchAndWait();
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);

    // The welcome window: a window by its title, the keyboard on its final button with the ring showing.
    OnboardingView* onboarding = app.existingOnboardingWindow()->view();
    QWidget* welcome = app.existingOnboardingWindow()->window();
    ASSERT_TRUE(waitUntil([&] { return welcome->isActiveWindow(); }));
    QAccessibleInterface* welcomeElement = QAccessible::queryAccessibleInterface(welcome);
    EXPECT_EQ(welcomeElement->role(), QAccessible::Window);
    EXPECT_EQ(welcomeElement->text(QAccessible::Name), QStringLiteral("Welcome to Tovanel"));
    EXPECT_TRUE(childrenOf(application).contains(welcomeElement));
    AccentFillButton* finalButton = onboarding->finalButton();
    EXPECT_TRUE(finalButton->hasFocus());
    EXPECT_TRUE(finalButton->showsFocusRing());
    QAccessibleInterface* finalElement = QAccessible::queryAccessibleInterface(finalButton);
    EXPECT_EQ(finalElement->role(), QAccessible::Button);
    EXPECT_EQ(finalElement->text(QAccessible::Name), finalButton->title());
    auto* login = welcome->findChild<TovanelToggle*>(QStringLiteral("onboarding.launchAtLoginToggle"));
    ASSERT_NE(login, nullptr);
    QAccessibleInterface* loginElement = QAccessible::queryAccessibleInterface(login);
    EXPECT_EQ(loginElement->role(), QAccessible::CheckBox);
    EXPECT_EQ(loginElement->text(QAccessible::Name), QStringLiteral("Launch at login"));
    EXPECT_TRUE(loginElement->state().checkable);
    // Return on the switch is the default button's: the window ends and the popup opens.
    login->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(login->showsFocusRing());
    pressKey(login, Qt::Key_Return);
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_EQ(defaults.value(QStringLiteral("hasCompletedOnboarding")), DefaultsValue(true));

    // The popup: a window named by its title, its rows read by their labels.
    copy(QStringLiteral("giraffe crossing"));
    ASSERT_TRUE(captured(QStringLiteral("giraffe crossing")));
    PopupPresenter* presenter = app.popup().existingPresenter();
    ASSERT_NE(presenter, nullptr);
    ASSERT_TRUE(waitUntil([&] { return presenter->panelVisible(); }));
    PopupPanel* panel = presenter->panel();
    QAccessibleInterface* popupElement = QAccessible::queryAccessibleInterface(panel);
    EXPECT_EQ(popupElement->role(), QAccessible::Window);
    EXPECT_EQ(popupElement->text(QAccessible::Name), QStringLiteral("Tovanel"));
    QAccessibleInterface* row = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QAccessibleInterface* element : descendants(popupElement)) {
            if (element->text(QAccessible::UserText).startsWith(QStringLiteral("popup.row."))
                && element->text(QAccessible::Name).contains(QStringLiteral("giraffe crossing")))
                row = element;
        }
        return row != nullptr;
    }));
    EXPECT_NE(row->role(), QAccessible::Client);

    // The row menu (Ctrl+Return): a menu with menu items among the application's children, with the keyboard.
    bool inspected = false;
    QTimer::singleShot(300, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        inspected = true;
        QAccessibleInterface* menuElement = QAccessible::queryAccessibleInterface(menu);
        EXPECT_EQ(menuElement->role(), QAccessible::PopupMenu);
        EXPECT_TRUE(childrenOf(application).contains(menuElement)) << "an open menu is in the tree";
        EXPECT_EQ(menuElement->parent(), application);
        EXPECT_GE(application->indexOfChild(menuElement), 0);
        EXPECT_TRUE(menu->hasFocus());
        EXPECT_TRUE(menuElement->state().focused);
        // Each item reads as its title, its key as its shortcut.
        QMap<QString, QString> items;
        for (QAccessibleInterface* item : childrenOf(menuElement)) {
            if (item->role() == QAccessible::MenuItem)
                items.insert(item->text(QAccessible::Name), item->text(QAccessible::Accelerator));
        }
        EXPECT_TRUE(items.contains(QStringLiteral("Paste"))) << items.keys().join(u',').toStdString();
        EXPECT_EQ(items.value(QStringLiteral("Copy")), QStringLiteral("Ctrl+C"));
        EXPECT_EQ(items.value(QStringLiteral("Open Details")), QStringLiteral("Ctrl+D"));
        menu->close();
    });
    pressKey(panel->windowHandle(), Qt::Key_Return, Qt::ControlModifier); // as the window system hands keys over
    ASSERT_TRUE(waitUntil([&] { return inspected && !QApplication::activePopupWidget(); }));
    EXPECT_FALSE(childrenOf(application).contains(nullptr));

    // The settings window: a window by its title, the tabs a page tab list, each control named by its row.
    app.openSettings(SettingsTab::general);
    QWidget* settings = app.settingsWindow()->window();
    ASSERT_TRUE(waitUntil([&] { return settings->isVisible(); }));
    QApplication::setActiveWindow(settings); // the desktop's activation, which the test's stand-in leaves out
    ASSERT_TRUE(waitUntil([&] { return settings->isActiveWindow(); }));
    QAccessibleInterface* settingsElement = QAccessible::queryAccessibleInterface(settings);
    EXPECT_EQ(settingsElement->role(), QAccessible::Window);
    EXPECT_EQ(settingsElement->text(QAccessible::Name), QStringLiteral("Tovanel Settings"));
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(app.settingsWindow()->view()->tabBar());
    EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
    ASSERT_EQ(tabs->childCount(), app.settingsWindow()->view()->tabBar()->count());
    EXPECT_EQ(tabs->child(0)->role(), QAccessible::PageTab);
    EXPECT_EQ(tabs->child(0)->text(QAccessible::Name), QStringLiteral("General"));
    EXPECT_TRUE(tabs->child(0)->state().selected);
    EXPECT_FALSE(tabs->child(1)->state().selected);

    auto* engines = settings->findChild<QComboBox*>(QStringLiteral("settings.webSearchEnginePicker"));
    ASSERT_NE(engines, nullptr);
    QAccessibleInterface* engineElement = QAccessible::queryAccessibleInterface(engines);
    EXPECT_EQ(engineElement->role(), QAccessible::ComboBox);
    EXPECT_EQ(engineElement->text(QAccessible::Name), QStringLiteral("Search the web with"));
    EXPECT_EQ(engineElement->text(QAccessible::Value), engines->currentText());
    EXPECT_FALSE(engines->currentText().isEmpty());

    int switches = 0;
    for (TovanelToggle* toggle : settings->findChildren<TovanelToggle*>()) {
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(toggle);
        EXPECT_EQ(element->role(), QAccessible::CheckBox);
        // By its row's title, or its own label where it stands outside a row.
        const QString rowTitle = toggle->property("controlLabel").toString();
        EXPECT_EQ(element->text(QAccessible::Name), rowTitle.isEmpty() ? toggle->accessibleName() : rowTitle);
        EXPECT_FALSE(element->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(element->state().checked, toggle->isOn());
        ++switches;
    }
    EXPECT_GT(switches, 0);
    const QList<SegmentedControl*> segmented = settings->findChildren<SegmentedControl*>();
    ASSERT_FALSE(segmented.isEmpty());
    for (SegmentedControl* control : segmented) {
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(control);
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_FALSE(group->text(QAccessible::Name).isEmpty());
        int checked = 0;
        for (QAccessibleInterface* option : childrenOf(group)) {
            EXPECT_EQ(option->role(), QAccessible::RadioButton);
            checked += option->state().checked ? 1 : 0;
        }
        EXPECT_EQ(checked, control->selectedIndex() >= 0 ? 1 : 0);
    }

    // Escape and Ctrl+W close it, from wherever the keyboard is in it.
    QWidget* keyboard = QApplication::focusWidget() && settings->isAncestorOf(QApplication::focusWidget())
        ? QApplication::focusWidget()
        : settings;
    pressKey(keyboard, Qt::Key_Escape);
    EXPECT_FALSE(settings->isVisible());
    EXPECT_FALSE(app.settingsIsOpen());
    app.openSettings();
    ASSERT_TRUE(waitUntil([&] { return settings->isVisible(); }));
    pressKey(settings, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(settings->isVisible());
}

// A first start whose hot key is taken: one window at a time. The alert waits for the welcome window to close and then
// comes instead of the popup; when a working hot key was recorded in the welcome window meanwhile it is not needed.
TEST_F(MenuBarControllerTests, AtTheFirstStartTheTakenHotKeysAlertWaitsForTheWelcomeWindow)
{
    const HotKeyCombo optionSpace {49, HotKeyCombo::kOption, QStringLiteral("Space")};
    const HotKeyCombo free {40, HotKeyCombo::kCommand | HotKeyCombo::kShift, QStringLiteral("K")};
    testing::FakeHotKeyGrabber grabber;
    grabber.refuse(optionSpace.keyCode, optionSpace.carbonModifiers);
    GlobalHotKey::installGrabber(&grabber);
    QList<HotKeyCombo> alerts;
    conflictAlert = [&](const HotKeyCombo& combo) { alerts.append(combo); };

    for (const bool recordsAWorkingOne : {false, true}) {
        SCOPED_TRACE(recordsAWorkingOne ? "a working hot key recorded" : "nothing recorded");
        alerts.clear();
        defaults.removeValue(QStringLiteral("hasCompletedOnboarding"));
        defaults.setValue(QStringLiteral("hotKeyCode"), DefaultsValue(qint64(optionSpace.keyCode)));
        defaults.setValue(QStringLiteral("hotKeyModifiers"), DefaultsValue(qint64(optionSpace.carbonModifiers)));
        defaults.setValue(QStringLiteral("hotKeyLabel"), DefaultsValue(optionSpace.keyLabel));
        MenuBarController& app = launchAndWait();
        ASSERT_NE(app.existingOnboardingWindow(), nullptr);
        OnboardingView* welcome = app.existingOnboardingWindow()->view();
        testing::spinFor(200);
        EXPECT_TRUE(alerts.isEmpty()) << "the alert came up beside the welcome window";
        EXPECT_TRUE(welcome->hotKeyNote()->isVisible()) << "the welcome card says the hot key is taken";

        if (recordsAWorkingOne) {
            app.settings().setHotKeyCombo(free);
            ASSERT_TRUE(waitUntil([&] { return !app.settings().hotKeyUnavailable(); }));
            EXPECT_FALSE(welcome->hotKeyNote()->isVisible());
        }
        welcome->finalButton()->click();
        PopupPresenter* presenter = app.popup().existingPresenter();
        ASSERT_NE(presenter, nullptr);
        if (recordsAWorkingOne) {
            EXPECT_TRUE(waitUntil([&] { return presenter->panelVisible(); })) << "the popup opens as usual";
            testing::spinFor(200);
            EXPECT_TRUE(alerts.isEmpty());
        } else {
            ASSERT_TRUE(waitUntil([&] { return !alerts.isEmpty(); }));
            EXPECT_EQ(alerts, QList<HotKeyCombo> {optionSpace});
            EXPECT_FALSE(presenter->panelVisible()) << "the alert comes instead of the popup";
        }
        app.shutdown();
        controller.reset();
    }
    GlobalHotKey::installGrabber(nullptr);
}

TEST_F(MenuBarControllerTests, OnADesktopWithoutATraySecondStartsOpenThePopup)
{
    MenuBarController& app = launchAndWait();
    PopupPresenter* presenter = app.popup().existingPresenter();
    ASSERT_NE(presenter, nullptr);
    // With a tray the icon is there: a second start leaves the running one as it is.
    app.secondStartRequested();
    testing::spinFor(100);
    EXPECT_FALSE(presenter->panelVisible());

    app.settings().setTrayUnavailable(true);
    app.secondStartRequested();
    EXPECT_TRUE(waitUntil([&] { return presenter->panelVisible(); }));
}

} // namespace
} // namespace tovanel
