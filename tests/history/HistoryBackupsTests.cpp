/*
 * Checks that backups and restores run one at a time and that a failed restore leaves the user's
 * definitions as they were. An export writes the database to an archive, with collections and
 * contexts as JSON sidecars when private items are included. A restore decodes the sidecars, hands
 * them to the importer hooks, collections before contexts, and then imports the clips. If a later
 * step fails, the hooks are called again with the previous lists, except where that would
 * overwrite something newer or unread. The restore tests call markRestoreReady() first, since both
 * directions are refused before it.
 */
#include "ClipboardStoreTestSupport.h"
#include "history/HistoryBackups.h"
#include "history/HistoryLimits.h"
#include "platform/testing/LogCapture.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/archive/ArchiveJobs.h"

#include <QTemporaryDir>

namespace tovanel::testing {
namespace {

template<typename T> StorageResult<T> awaitMain(QFuture<StorageResult<T>> future)
{
    // Runs the main-thread queue while waiting, because backup work continues there and a blocking
    // wait could hold up the very future it waits for. A future that ends or times out without a
    // result becomes an importFailed error, so that result() is not called on it.
    EXPECT_TRUE(waitUntil([&] { return future.isFinished(); }, 20000));
    return future.resultCount() > 0 ? future.result()
                                    : StorageResult<T>(StorageError::importFailed(QStringLiteral("no result")));
}

SmartCollection collectionNamed(const QString& name)
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = name;
    collection.kind = CollectionKind::manual;
    collection.createdAt = kBase;
    return collection;
}

AppContext contextNamed(const QString& name)
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = QStringLiteral("org.example.") + name;
    context.name = name;
    context.createdAt = kBase;
    return context;
}

using BackupGateTest = ClipboardStoreFixture;

TEST_F(BackupGateTest, RunsOneOperationAtATimeAndAnnouncesReadiness)
{
    QPromise<StorageResult<int>> first;
    // Started but not finished, the promise keeps the first operation open and the gate taken for
    // as long as the test wants.
    first.start();
    auto running = store->backups().withBackupOperation<int>([&first] { return first.future(); });
    bool secondRan = false;
    // A second operation is turned away at once with an error. Its function does not run, so the
    // refused work has no side effects.
    auto refused = store->backups().withBackupOperation<int>([&secondRan] {
        secondRan = true;
        return QFuture<StorageResult<int>>();
    });
    ASSERT_TRUE(refused.isFinished());
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(refused.result().error().text, QStringLiteral("another backup or restore is already in progress"));

    first.addResult(StorageResult<int>(StorageError::importFailed(QStringLiteral("boom"))));
    first.finish();
    // A failed operation has to free the gate just like a successful one, or no later backup could
    // start.
    ASSERT_TRUE(waitUntil([&] { return running.isFinished(); }));
    EXPECT_FALSE(running.result().ok());
    EXPECT_FALSE(store->backups().backupOperationInProgress());

    QPromise<StorageResult<int>> next;
    next.start();
    next.addResult(StorageResult<int>(5));
    // This future is finished before the gate sees it, which must work the same as one that
    // finishes later.
    next.finish();
    auto again = store->backups().withBackupOperation<int>([&next] { return next.future(); });
    ASSERT_TRUE(waitUntil([&] { return again.isFinished(); }));
    EXPECT_EQ(again.result().value(), 5);

    int readyChanges = 0;
    QObject::connect(&store->backups(), &HistoryBackups::restoreReadyChanged, [&] { ++readyChanges; });
    EXPECT_FALSE(store->backups().restoreReady());
    store->backups().markRestoreReady();
    EXPECT_TRUE(store->backups().restoreReady());
    EXPECT_EQ(readyChanges, 1);
}

// The history store over a real database, with definitions kept in two lists that the hooks read and the importers
// replace (or refuse to, when told).
class HistoryBackupsTest : public ClipboardStoreFixture {
protected:
    void SetUp() override
    {
        // Set before the database and the hooks, so that archive work in these tests stays inside
        // the temporary runtime directory.
        ArchiveWorkspace::setRootForTesting(runtime.path());
        auto created = SQLiteHistoryStore::create(
            directory.filePath("tovanel.sqlite"), std::nullopt, QByteArray(32, 'k'), std::nullopt);
        ASSERT_TRUE(created.ok());
        sqlite = created.value();
        store->setSQLite(sqlite);
        BackupDefinitionsHooks& hooks = store->backups().backupSidecars().hooks();
        hooks.collectionsForExport = [this] { return collections; };
        hooks.contextsForExport = [this] { return contexts; };
        hooks.collectionsAuthoritative = [this] { return collectionsAuthoritative; };
        // The call is recorded before the refusal is decided, so a refused attempt still shows in
        // collectionCalls. The flag is sampled during the call because the restore clears it at
        // the end. The mode is recorded but does not change the result: the given list replaces
        // the old one whole.
        hooks.collectionsImporter = [this](const QList<SmartCollection>& list, ImportMode mode) {
            collectionCalls.append({list, mode});
            inFlightDuringHook = store->backups().sidecarRestoreInFlight();
            if (onCollectionsImported) {
                onCollectionsImported();
            }
            if (refuseCollections) {
                return QtFuture::makeReadyFuture(false);
            }
            collections = list;
            return QtFuture::makeReadyFuture(true);
        };
        // The callback runs before contexts is assigned and after collections has been adopted. A
        // test can use this moment to change things in the middle of a restore.
        hooks.contextsImporter = [this](const QList<AppContext>& list, ImportMode mode) {
            contextCalls.append({list, mode});
            if (onContextsImported) {
                onContextsImported();
            }
            contexts = list;
            return QtFuture::makeReadyFuture(true);
        };
    }
    // The root outlives the fixture, while its directory is deleted with it, so the next test must
    // not inherit the path.
    void TearDown() override { ArchiveWorkspace::setRootForTesting({}); }

    QString archive() const { return outside.filePath("backup.tovanelbak"); }

    // Writes to the database directly, past the store, so the store's entries do not show the new
    // item until a restore reloads them.
    void record(const QString& text, double at)
    {
        ClassifiedContent content;
        content.text = text;
        auto id = sqlite->recordCopy(
            ProcessedClip::fromCapture(content, std::nullopt, std::nullopt, kBase.addingSeconds(at), std::nullopt));
        id.waitForFinished();
        ASSERT_TRUE(id.result().ok());
    }

    // An archive of the current database with the given sidecars, then the database emptied of the given texts.
    void writeArchive(const QMap<QString, QByteArray>& sidecars)
    {
        // Calls the exporter directly and not through HistoryBackups, so neither the gate nor
        // readiness matters and the sidecars can hold anything, even malformed JSON.
        auto done = exportArchive(*sqlite, ExportFilter::everything(), sidecars, archive(), ArchiveKey::none());
        done.waitForFinished();
        ASSERT_TRUE(done.result().ok());
    }

    QTemporaryDir runtime;
    QTemporaryDir directory;
    QTemporaryDir outside;
    std::shared_ptr<SQLiteHistoryStore> sqlite;
    QList<SmartCollection> collections;
    QList<AppContext> contexts;
    // False stands for a list that could not be read, which a rollback must not treat as the
    // user's real list.
    bool collectionsAuthoritative = true;
    bool refuseCollections = false;
    bool inFlightDuringHook = false;
    std::function<void()> onCollectionsImported;
    std::function<void()> onContextsImported;
    // Kept in call order with the mode, so a rollback is visible as a second call after the
    // adoption.
    QList<QPair<QList<SmartCollection>, ImportMode>> collectionCalls;
    QList<QPair<QList<AppContext>, ImportMode>> contextCalls;
};

TEST_F(HistoryBackupsTest, RefusalsBeforeTheWork)
{
    EXPECT_EQ(
        awaitMain(store->backups().exportBackup(ExportFilter::everything(), archive(), ArchiveKey::none())).error(),
        StorageError::notImplemented(QStringLiteral("backup isn't ready yet — still starting up")));
    EXPECT_EQ(awaitMain(store->backups().restoreBackup(archive(), ImportMode::Merge, ArchiveKey::none())).error(),
        StorageError::notImplemented(QStringLiteral("backup restore isn't ready yet — still starting up")));
    store->backups().markRestoreReady();
    // Writing the archive belongs inside withBackupOperation. Called on its own it is refused,
    // even though the store is ready and nothing else is running.
    EXPECT_EQ(awaitMain(store->backups().writeBackupArchive(
                            ExportFilter::everything(), std::nullopt, archive(), ArchiveKey::none()))
                  .error(),
        StorageError::openFailed(QStringLiteral("backup export is outside its serialization barrier")));

    QPromise<StorageResult<void>> running;
    running.start();
    // Holds the gate with an unfinished promise, so the restore below is refused for that reason
    // and not for readiness, which was granted above.
    auto held = store->backups().withBackupOperation<void>([&] { return running.future(); });
    EXPECT_EQ(awaitMain(store->backups().restoreBackup(archive(), ImportMode::Merge, ArchiveKey::none())).error(),
        StorageError::openFailed(QStringLiteral("another backup or restore is already in progress")));
    running.addResult(StorageResult<void>());
    running.finish();
    EXPECT_TRUE(awaitMain(held).ok());

    // Has no database attached and is marked ready, which leaves the lack of SQLite as the reason
    // for both refusals.
    ClipboardStore jsonOnly({}, clock);
    jsonOnly.backups().markRestoreReady();
    EXPECT_EQ(
        awaitMain(jsonOnly.backups().exportBackup(ExportFilter::everything(), archive(), ArchiveKey::none())).error(),
        StorageError::notImplemented(QStringLiteral("backup requires the SQLite backend")));
    EXPECT_EQ(awaitMain(jsonOnly.backups().restoreBackup(archive(), ImportMode::Merge, ArchiveKey::none())).error(),
        StorageError::notImplemented(QStringLiteral("backup restore requires the SQLite backend")));
}

TEST_F(HistoryBackupsTest, ExportsCarryDefinitionsOnlyWithPrivateItems)
{
    store->backups().markRestoreReady();
    collections = {collectionNamed(QStringLiteral("Work"))};
    ASSERT_TRUE(
        awaitMain(store->backups().exportBackup(ExportFilter::everything(), archive(), ArchiveKey::none())).ok());
    // Reads an archive's sidecars by starting an import and returning an error from the sidecar
    // callback, which ends the import at that point. The result is expected to be a failure and is
    // not checked. The wait is required because the callback writes to the local map by reference.
    auto restoredSidecars = [&]() {
        QMap<QString, QByteArray> seen;
        auto result = importArchive(*sqlite, archive(), ImportMode::Merge, ArchiveKey::none(), std::nullopt,
            [&seen](const QMap<QString, QByteArray>& sidecars) {
                seen = sidecars;
                return QtFuture::makeReadyFuture(
                    StorageResult<void>(StorageError::importFailed(QStringLiteral("stop"))));
            });
        result.waitForFinished();
        return seen;
    };
    const auto backup = restoredSidecars();
    // QMap returns its keys sorted, so the order is fixed. contexts.json is present although the
    // list is empty, and decodes to an empty list.
    EXPECT_EQ(backup.keys(), (QStringList {QStringLiteral("collections.json"), QStringLiteral("contexts.json")}));
    EXPECT_EQ(BackupSidecars::decode(backup).value().collections, collections);
    EXPECT_EQ(BackupSidecars::decode(backup).value().contexts, QList<AppContext>());
    ASSERT_TRUE(
        awaitMain(store->backups().exportBackup(ExportFilter::shareable(), archive(), ArchiveKey::none())).ok());
    // An export meant for sharing carries no sidecars, because collection and context names are
    // the user's own.
    EXPECT_TRUE(restoredSidecars().isEmpty());
    EXPECT_FALSE(store->backups().backupOperationInProgress());
}

TEST_F(HistoryBackupsTest, RestoreReplacesTheHistoryAndAdoptsDefinitions)
{
    record(QStringLiteral("archived one"), 10);
    record(QStringLiteral("archived two"), 20);
    const QList<SmartCollection> archivedCollections {collectionNamed(QStringLiteral("Archived"))};
    const QList<AppContext> archivedContexts {contextNamed(QStringLiteral("editor"))};
    writeArchive({{QStringLiteral("collections.json"), *SmartCollection::listToJsonData(archivedCollections)},
        {QStringLiteral("contexts.json"), AppContext::listToJsonData(archivedContexts)}});
    // Empties the database after the archive was written, so the two archived items can come back
    // from the archive alone.
    ASSERT_TRUE(sqlite->deleteAllSync());
    record(QStringLiteral("local"), 30);
    fill({textEntry(QStringLiteral("local"), 30)});
    // The store's entry has its own id from textEntry. Deleting it fills the undo stack while the
    // recorded "local" item stays in the database, where the restore counts it as the one replaced
    // clip.
    store->deleteEntry(store->entries().first().id);
    ASSERT_FALSE(store->undoStack().isEmpty());
    store->backups().markRestoreReady();
    store->limits().updateLimits(2, std::nullopt, false);

    auto result = awaitMain(store->backups().restoreBackup(archive(), ImportMode::Replace, ArchiveKey::none()));
    ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
    EXPECT_EQ(result.value().report.added, 2);
    EXPECT_EQ(result.value().replacedClipCount, 1);
    EXPECT_EQ(result.value().mode, ImportMode::Replace);
    EXPECT_EQ(texts(*store), (QStringList {QStringLiteral("archived two"), QStringLiteral("archived one")}));
    // Undo steps refer to items of the history that was just replaced, so they must not survive
    // it.
    EXPECT_TRUE(store->undoStack().isEmpty());
    // The limits apply to the restored history at once, though the restore still held the backup barrier.
    store->limits().updateLimits(2, std::nullopt, false);
    // The database now holds three items and the archive takes them all, without sidecars. The
    // limit then drops to 1, so the second restore reads three items and keeps the newest, the one
    // at 40 s.
    record(QStringLiteral("archived three"), 40);
    writeArchive({});
    store->limits().updateLimits(1, std::nullopt, false);
    ASSERT_EQ(store->entries().size(), 1);
    // The trim reaches the database before the restore measures it.
    settle();
    // Comes after settle(), so that writes still queued on the main thread are handed to the
    // database before this waits for them.
    sqlite->database().pool().drainWrites();
    ASSERT_TRUE(awaitMain(store->backups().restoreBackup(archive(), ImportMode::Replace, ArchiveKey::none())).ok());
    EXPECT_EQ(texts(*store), QStringList {QStringLiteral("archived three")});
    // The value dates from the first restore: the second archive had no sidecars and called no
    // hook, which is also why collectionCalls below holds one call and the adopted lists are
    // unchanged.
    EXPECT_TRUE(inFlightDuringHook);
    EXPECT_FALSE(store->backups().sidecarRestoreInFlight());
    EXPECT_FALSE(store->backups().backupOperationInProgress());
    EXPECT_EQ(collections, archivedCollections);
    EXPECT_EQ(contexts, archivedContexts);
    ASSERT_EQ(collectionCalls.size(), 1);
    EXPECT_EQ(collectionCalls[0].second, ImportMode::Replace);
}

TEST_F(HistoryBackupsTest, FailedRestoresPutTheDefinitionsBack)
{
    record(QStringLiteral("archived"), 10);
    const QList<SmartCollection> previous {collectionNamed(QStringLiteral("Previous"))};
    const QList<AppContext> previousContexts {contextNamed(QStringLiteral("previous"))};
    const auto valid = *SmartCollection::listToJsonData({collectionNamed(QStringLiteral("Archived"))});
    store->backups().markRestoreReady();

    // A malformed contexts sidecar adopts nothing, even beside valid collections.
    writeArchive({{QStringLiteral("collections.json"), valid}, {QStringLiteral("contexts.json"), "{"}});
    collections = previous;
    // Both sidecars are decoded before either hook is called. Were they adopted one by one, the
    // valid collections would already be in place when the contexts failed.
    EXPECT_EQ(awaitMain(store->backups().restoreBackup(archive(), ImportMode::Merge, ArchiveKey::none())).error(),
        StorageError::verificationFailed(QStringLiteral("contexts.json could not be decoded")));
    EXPECT_TRUE(collectionCalls.isEmpty());

    // A refused replace: contexts are not attempted; the previous collections go back in replace mode.
    writeArchive({{QStringLiteral("collections.json"), valid},
        {QStringLiteral("contexts.json"), AppContext::listToJsonData({contextNamed(QStringLiteral("archived"))})}});
    refuseCollections = true;
    EXPECT_EQ(awaitMain(store->backups().restoreBackup(archive(), ImportMode::Replace, ArchiveKey::none())).error(),
        StorageError::openFailed(QStringLiteral("restored collections.json could not be persisted")));
    EXPECT_TRUE(contextCalls.isEmpty());
    // The first call is the refused adoption and the second the rollback. The hook refuses that
    // one too, but collections still holds the previous list, since a refused call returns before
    // assigning.
    ASSERT_EQ(collectionCalls.size(), 2);
    EXPECT_EQ(collectionCalls[1], qMakePair(previous, ImportMode::Replace));
    EXPECT_FALSE(store->backups().sidecarRestoreInFlight());

    // A merge over a list that was never readable: definitionsUnreadable, and no rollback over it.
    collectionCalls.clear();
    collectionsAuthoritative = false;
    {
        LogCapture log(LogCapture::Stderr::Silence);
        // refuseCollections is still true, so the merge is refused again. As the list is not
        // authoritative, the error is definitionsUnreadable and no second call follows: putting
        // back a list that was not really read could erase the user's own.
        EXPECT_EQ(awaitMain(store->backups().restoreBackup(archive(), ImportMode::Merge, ArchiveKey::none())).error(),
            StorageError::definitionsUnreadable());
        EXPECT_TRUE(log.contains(QStringLiteral("storage"),
            QStringLiteral("restore rollback skipped collections: the previous list was never readable this session")));
        EXPECT_EQ(collectionCalls.size(), 1);
    }

    // The database import fails after both were adopted (the live history changed meanwhile): both go back, unless
    // the collections changed again since their adoption.
    collectionsAuthoritative = true;
    refuseCollections = false;
    collections = previous;
    contexts = previousContexts;
    collectionCalls.clear();
    contextCalls.clear();
    // Runs while the contexts are being adopted. The new clip makes the database import fail, and
    // the new collection makes the current list differ from the adopted one, so putting the old
    // list back would lose it. The rollback of the contexts triggers this callback once more,
    // which does not change the outcome.
    onContextsImported = [this] {
        record(QStringLiteral("typed meanwhile"), 99);
        collections.append(collectionNamed(QStringLiteral("made meanwhile")));
    };
    LogCapture log(LogCapture::Stderr::Silence);
    // The archive is the one written for the refused replace. Both its sidecars are valid, so this
    // time the failure comes from the database step.
    auto failed = awaitMain(store->backups().restoreBackup(archive(), ImportMode::Merge, ArchiveKey::none()));
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(),
        StorageError::importFailed(
            QStringLiteral("history changed while the restore was being prepared; retry the restore")));
    EXPECT_TRUE(log.contains(QStringLiteral("storage"),
        QStringLiteral("restore rollback skipped collections because definitions changed concurrently")));
    // Contexts were not changed by anyone else, so they are rolled back: the first call adopted
    // the archived list and the second restored the previous one in replace mode.
    ASSERT_EQ(contextCalls.size(), 2);
    EXPECT_EQ(contextCalls[1], qMakePair(previousContexts, ImportMode::Replace));
    EXPECT_EQ(contexts, previousContexts);
    // Both flags must be cleared on the failure path too, or later restores would be refused.
    EXPECT_FALSE(store->backups().sidecarRestoreInFlight());
    EXPECT_FALSE(store->backups().backupOperationInProgress());
}

} // namespace
} // namespace tovanel::testing
