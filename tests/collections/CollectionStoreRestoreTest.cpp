/*
 * Drives the restore path of the collection store: a backup list becomes a candidate, the
 * candidate is written and read back from disk, and the store adopts it once the read-back agrees.
 * Tests usually seed a file, load a store from it and start a restore in Replace or Merge mode.
 * They then compare the future's answer, the list in memory and the file as the shared persistence
 * object reads it. Failed writes, unreadable files, a missing persistence object and edits made in
 * mid-restore cover the branches where these three can differ.
 */
#include "StoreTestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "storage/Sealing.h"

using namespace tovanel;
using namespace tovanel::testsupport;

namespace {

// The store gets a raw pointer to `history`, so it has to die first. That holds because tests keep
// their store in a local, which is destroyed before the fixture's members. `persistence` is a
// member so that a test can read the file again through the same key and path the store uses.
class CollectionStoreRestoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("collections.json"); }
    std::unique_ptr<CollectionStore> loadedStore(
        const QList<SmartCollection>& onDisk, std::optional<QByteArray> key = std::nullopt)
    {
        // The list is saved before the store exists, so the load finds it on disk just as after an
        // earlier run. The same key serves the write and the later reads; a different one would
        // make the file unreadable.
        persistence = std::make_shared<CollectionsPersistence>(path(), key, clock);
        persistence->saveNow(onDisk);
        auto store = std::make_unique<CollectionStore>(&history, QList<SmartCollection> {}, persistence);
        // The load has to finish before a Merge restore, which is refused while the current list
        // is still unknown.
        awaitVoid(store->load());
        return store;
    }

    QTemporaryDir dir;
    tovanel::testing::ManualClock clock;
    ClipboardStore history;
    std::shared_ptr<CollectionsPersistence> persistence;
};

} // namespace

TEST_F(CollectionStoreRestoreTest, ReplaceIsWrittenReadBackAndAdopted)
{
    const SmartCollection current = manualCollection("current");
    SmartCollection incoming = smartCollection("incoming", CollectionRule::simple("x"));
    auto store = loadedStore({current});
    // Gives the recency list one entry, so that finding it empty after the restore shows that
    // Replace cleared it.
    store->touchRecent(current.id);
    const qint64 results = store->resultsVersion();

    EXPECT_TRUE(awaitFuture(store->restoreFromBackup({incoming}, ImportMode::Replace)));
    EXPECT_EQ(store->collections(), QList<SmartCollection> {incoming});
    // `loadNow` gives no value for an unreadable file, so the dereference relies on the restore
    // having left a readable one.
    EXPECT_EQ(*persistence->loadNow(), QList<SmartCollection> {incoming});
    EXPECT_TRUE(store->recentIDs().isEmpty());
    EXPECT_GT(store->resultsVersion(), results);
    EXPECT_TRUE(store->computing().isEmpty()); // the smart collection's pass finished before the answer
    EXPECT_TRUE(store->isResultFresh(incoming.id));
}

TEST_F(CollectionStoreRestoreTest, MergeKeepsCurrentCollectionsAndJoinsManualMembers)
{
    const QUuid x = QUuid::createUuid(), y = QUuid::createUuid(), z = QUuid::createUuid();
    // Under Merge the current record wins on name and colour, and the archive adds only members it
    // lacks: {x, y} joined with {y, z} gives {x, y, z}, still named "A" and still blue.
    SmartCollection a = manualCollection("A", {x, y});
    a.colorID = "blue";
    const SmartCollection smart = smartCollection("S", CollectionRule::simple("s"));
    auto store = loadedStore({a, smart});

    SmartCollection archiveA = manualCollection("renamed", {y, z});
    archiveA.id = a.id;
    // Same id but another kind: the archive holds a manual collection where the store has a smart
    // one. The current smart collection must come through unchanged, without x as a member.
    SmartCollection archiveSmartAsManual = manualCollection("manual now", {x});
    archiveSmartAsManual.id = smart.id;
    const SmartCollection b = manualCollection("B");
    // The archive holds this id twice and the store does not have it. One record is added, and it
    // is the later one, "B later".
    SmartCollection bLater = b;
    bLater.name = "B later";

    // `restoreCandidate` computes the list without adopting or writing it, so the merge rules can
    // be checked without a restore. Current collections keep their places and new ones follow.
    const QList<SmartCollection> candidate
        = store->restoreCandidate({archiveA, archiveSmartAsManual, b, bLater}, ImportMode::Merge);
    SmartCollection mergedA = a;
    mergedA.members = {x, y, z};
    EXPECT_EQ(candidate, (QList<SmartCollection> {mergedA, smart, bLater}));

    // Replace keeps one record per id too: the later one, at its own position.
    const SmartCollection c = manualCollection("C");
    // From {b, c, bLater} the first b is dropped and the later record stays where it stood, after
    // c, so the result is {c, bLater}.
    EXPECT_EQ(store->restoreCandidate({b, c, bLater}, ImportMode::Replace), (QList<SmartCollection> {c, bLater}));
}

TEST_F(CollectionStoreRestoreTest, RefusalsAndFailedVerification)
{
    const SmartCollection current = manualCollection("current");
    auto store = loadedStore({current});
    const QByteArray before = fileBytes(path());

    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    // With the rename failing, the new content never takes the place of the old file. The
    // read-back therefore returns "current" instead of "new", and the restore answers false.
    setAtomicWriteFailureForTesting(AtomicWriteStep::Rename);
    const bool answer = awaitFuture(store->restoreFromBackup({manualCollection("new")}, ImportMode::Replace));
    // The failure switch is global, so it is turned off before the expectations, which themselves
    // read the file, and before other tests write.
    setAtomicWriteFailureForTesting(AtomicWriteStep::None);
    EXPECT_FALSE(answer);
    EXPECT_EQ(store->collections(), QList<SmartCollection> {current});
    EXPECT_EQ(fileBytes(path()), before);
    EXPECT_TRUE(logs.contains(
        "collections", "backup restore could not durably adopt collections.json \u2014 definitions left unchanged"));

    // A restore of an empty list into a missing file succeeds: a missing file reads back as empty.
    QFile::remove(path());
    // The write fails here too, yet the answer is true: what counts is whether the read-back
    // equals the candidate, not whether the write reported success. Here both are empty lists.
    setAtomicWriteFailureForTesting(AtomicWriteStep::Rename);
    const bool empty = awaitFuture(store->restoreFromBackup({}, ImportMode::Replace));
    setAtomicWriteFailureForTesting(AtomicWriteStep::None);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(store->collections().isEmpty());
}

TEST_F(CollectionStoreRestoreTest, ReadOnlyStoreRefusesMergeButIsRepairedByReplace)
{
    // `loadedStore` is no use here, because it would first write a valid file. These bytes make
    // the load fail and put the store in its read-only state.
    ASSERT_TRUE(writeFileBytes(path(), "not json"));
    persistence = std::make_shared<CollectionsPersistence>(path(), std::nullopt, clock);
    CollectionStore store(&history, {}, persistence);
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    awaitVoid(store.load());
    ASSERT_TRUE(store.loadFailed());

    EXPECT_FALSE(awaitFuture(store.restoreFromBackup({manualCollection("m")}, ImportMode::Merge)));
    EXPECT_TRUE(logs.contains("collections",
        "refused to merge-restore collections.json \u2014 the current list is unknown (unreadable or not yet loaded), "
        "so there is no merge base"));
    EXPECT_EQ(fileBytes(path()), "not json");

    const SmartCollection restored = manualCollection("restored");
    // Replace needs no knowledge of the current list, so it may overwrite the unreadable file.
    // Success also ends the read-only state, as the cleared `loadFailed` shows.
    EXPECT_TRUE(awaitFuture(store.restoreFromBackup({restored}, ImportMode::Replace)));
    EXPECT_FALSE(store.loadFailed());
    EXPECT_EQ(*persistence->loadNow(), QList<SmartCollection> {restored});
}

TEST_F(CollectionStoreRestoreTest, SealedWhenAKeyIsHeldAndQuitWritesTheCandidate)
{
    const QByteArray key = randomBytes(32);
    auto store = loadedStore({}, key);
    const SmartCollection restored = manualCollection("restored");
    // The future is deliberately not awaited yet: the second restore and the quit below must both
    // meet a restore still in flight.
    QFuture<bool> answer = store->restoreFromBackup({restored}, ImportMode::Replace);
    EXPECT_FALSE(awaitFuture(store->restoreFromBackup({}, ImportMode::Replace))); // one at a time
    store->flushOnQuit(); // while adopting: the candidate is what gets written
    EXPECT_TRUE(awaitFuture(answer));
    EXPECT_TRUE(isSealedData(fileBytes(path())));
    EXPECT_EQ(*persistence->loadNow(), QList<SmartCollection> {restored});
}

TEST_F(CollectionStoreRestoreTest, WithoutPersistenceAdoptsInMemoryButAnswersFalse)
{
    // Without persistence the store counts as loaded at once and takes over the restored list. The
    // answer is still false, because nothing durable was written.
    CollectionStore store(&history, {manualCollection("old")}, nullptr);
    const SmartCollection restored = manualCollection("new");
    EXPECT_FALSE(awaitFuture(store.restoreFromBackup({restored}, ImportMode::Replace)));
    EXPECT_EQ(store.collections(), QList<SmartCollection> {restored});
}

TEST_F(CollectionStoreRestoreTest, AnEditWhileTheRestoreVerifiesIsMergedIntoANewCandidate)
{
    const QUuid x = QUuid::createUuid(), y = QUuid::createUuid(), z = QUuid::createUuid();
    const SmartCollection current = manualCollection("A", {x});
    auto store = loadedStore({current});
    SmartCollection archived = current;
    archived.members = {y};

    // The first candidate is built from {x} and the archived {y}, giving {x, y}. The edit below
    // makes it out of date before it can be adopted.
    QFuture<bool> answer = store->restoreFromBackup({archived}, ImportMode::Merge);
    EXPECT_EQ(store->addMembers({z}, current.id), QList<QUuid> {z}); // before the read-back has come back
    EXPECT_TRUE(awaitFuture(answer));

    SmartCollection expected = current;
    // The order shows that the merge was done again: the edited list {x, z} joined with {y} gives
    // {x, z, y}. Adding z to the first candidate would have given {x, y, z}.
    expected.members = {x, z, y};
    EXPECT_EQ(store->collections(), QList<SmartCollection> {expected});
    EXPECT_EQ(*persistence->loadNow(), QList<SmartCollection> {expected});
}
