/*
 * Checks restoring contexts from a backup, in two stages. restoreCandidate() computes the list
 * that would result from the archive and the current contexts without changing the store;
 * restoreFromBackup() then writes that candidate, reads it back and adopts it. A true answer goes
 * with a file that holds the new list, while false covers both a refusal that changes nothing and
 * an adoption in memory without persistence. Most tests begin with loadedStore(), because a merge
 * needs a list that was loaded successfully as its base.
 */
#include "ContextTestSupport.h"
#include "StoreTestSupport.h"
#include "collections/ContextStore.h"
#include "collections/ContextsPersistence.h"
#include "platform/AtomicFile.h"
#include "platform/testing/LogCapture.h"
#include "storage/Sealing.h"

using namespace tovanel;
using namespace tovanel::testsupport;

namespace {

const QString kCategory = QStringLiteral("contexts");

class ContextStoreRestoreTest : public ::testing::Test {
protected:
    ContextStoreRestoreTest()
    {
        // One entry for each of three applications, and no regex anywhere, so contexts for them
        // resolve synchronously.
        history.setEntries({appItem("a", "A"), appItem("b", "B"), appItem("c", "C")});
        collections = std::make_unique<CollectionStore>(&history, QList<SmartCollection> {known}, nullptr);
    }
    QString path() const { return dir.filePath("contexts.json"); }
    // Writes the list first and then loads it through the store, which leaves the store loaded and
    // in step with its file. The persistence stays in the fixture so that a test can read the file
    // back with the same key. The store belongs to the test body and is therefore gone before the
    // fixture members it points to.
    std::unique_ptr<ContextStore> loadedStore(
        const QList<AppContext>& onDisk, std::optional<QByteArray> key = std::nullopt)
    {
        persistence = std::make_shared<ContextsPersistence>(path(), key, clock);
        persistence->saveNow(onDisk);
        auto store = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {}, persistence);
        awaitVoid(store->load());
        return store;
    }

    QTemporaryDir dir;
    tovanel::testing::ManualClock clock;
    ClipboardStore history;
    const SmartCollection known = manualCollection("known");
    std::unique_ptr<CollectionStore> collections;
    std::shared_ptr<ContextsPersistence> persistence;
};

} // namespace

TEST_F(ContextStoreRestoreTest, CandidateKeepsOneContextPerApplicationAndPerId)
{
    const AppContext one = appContext("A"), two = appContext("B");
    auto store = loadedStore({one, two});

    // Merge: the archive's context for B replaces the current one.
    const AppContext three = appContext("B");
    // The current context for B leaves its place and the archive's context is appended, so the
    // result is {one, three}.
    EXPECT_EQ(store->restoreCandidate({three}, ImportMode::Merge), (QList<AppContext> {one, three}));

    // Replace: of two for one application the later stays, at its own position; letter case makes another one.
    const AppContext early = appContext("C"), other = appContext("D"), late = appContext("C"), upper = appContext("c");
    EXPECT_EQ(store->restoreCandidate({early, other, late, upper}, ImportMode::Replace),
        (QList<AppContext> {other, late, upper}));

    // One record per id: the archive's record of a context that moved to another application wins in a merge, and
    // the later of two archive records with one id in a replace.
    AppContext moved = one;
    moved.appBundleID = "E";
    // The list contains `two` and not `three`, which shows that the merge computed above was not
    // adopted. `one` goes because `moved` has its id, though no other context claims application
    // A.
    EXPECT_EQ(store->restoreCandidate({moved}, ImportMode::Merge), (QList<AppContext> {two, moved}));
    AppContext sameIDLater = other;
    sameIDLater.appBundleID = "F";
    // `other` and `sameIDLater` name different applications but share an id, so the first is
    // dropped and `late` moves to the front.
    EXPECT_EQ(store->restoreCandidate({other, late, sameIDLater}, ImportMode::Replace),
        (QList<AppContext> {late, sameIDLater}));
}

TEST_F(ContextStoreRestoreTest, BindingsArePrunedOnlyAgainstAKnownCollectionList)
{
    const QUuid gone = QUuid::createUuid();
    // The known id appears twice around an unknown one. Pruning removes the unknown id and leaves
    // order and duplicates as they are.
    const AppContext bound = appContext("A", {known.id, gone, known.id});
    auto store = loadedStore({});
    EXPECT_EQ(store->restoreCandidate({bound}, ImportMode::Replace).first().collectionIDs,
        (QList<QUuid> {known.id, known.id}));
    EXPECT_EQ(ContextStore::prunedBindings({gone, known.id}, {known.id}), QList<QUuid> {known.id});

    // An unreadable collections file leaves the collection list unknown: every binding is kept.
    const QString collectionsPath = dir.filePath("collections.json");
    ASSERT_TRUE(writeFileBytes(collectionsPath, "not json"));
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    CollectionStore readOnly(
        &history, {}, std::make_shared<CollectionsPersistence>(collectionsPath, std::nullopt, clock));
    ContextStore overReadOnly(&history, &readOnly, {}, nullptr);
    // Before load() the collection list counts as unknown, just as after a failed load. Treating
    // it as empty here would strip all the bindings from the restored context.
    EXPECT_EQ(overReadOnly.restoreCandidate({bound}, ImportMode::Replace), QList<AppContext> {bound}); // not loaded
    awaitVoid(readOnly.load());
    ASSERT_TRUE(readOnly.loadFailed());
    // The answer is false because nothing could be written, yet the list is adopted in memory with
    // the unknown binding intact.
    EXPECT_FALSE(awaitFuture(overReadOnly.restoreFromBackup({bound}, ImportMode::Replace))); // no persistence
    EXPECT_EQ(overReadOnly.contexts(), QList<AppContext> {bound});
}

TEST_F(ContextStoreRestoreTest, MergeIsWrittenReadBackAndAdoptedDroppingOnlyChangedState)
{
    const AppContext one = appContext("A"), two = appContext("B"), renamed = appContext("C");
    auto store = loadedStore({one, two, renamed});
    // Gives all three contexts a current result, using tokens 1 to 3, so that the checks below can
    // tell which results survive the restore.
    for (const AppContext& context : {one, two, renamed})
        ASSERT_TRUE(store->resolve(context.id));

    const AppContext three = appContext("B");
    AppContext renamedInArchive = renamed;
    renamedInArchive.name = "renamed";
    const qint64 version = store->contextsVersion();
    EXPECT_TRUE(awaitFuture(store->restoreFromBackup({three, renamedInArchive}, ImportMode::Merge)));

    const QList<AppContext> expected {one, three, renamedInArchive};
    EXPECT_EQ(store->contexts(), expected);
    // The whole list is swapped in one step, so the version rises by one however many contexts
    // changed. An upsert() over an existing context raises it by two.
    EXPECT_EQ(store->contextsVersion(), version + 1);
    EXPECT_EQ(*persistence->loadNow(), expected);
    EXPECT_EQ(store->contextForApp("B"), three);
    EXPECT_TRUE(store->freshResults(one.id)); // unchanged: kept
    EXPECT_FALSE(store->allResults().contains(two.id)); // vanished
    EXPECT_FALSE(store->allResults().contains(renamed.id)); // changed, if only in name
    EXPECT_TRUE(store->computing().isEmpty()); // nothing was started
    // Three tokens were used before the restore and none during it. The dropped lists are computed
    // again when someone next asks for them.
    EXPECT_EQ(store->nextResolvePassToken(), 3);
}

TEST_F(ContextStoreRestoreTest, RefusalsAndAFailedVerification)
{
    const AppContext current = appContext("A");
    auto store = loadedStore({current});
    const QByteArray before = fileBytes(path());

    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    // Failing at the rename means that the new contents never take the place of the old file, so
    // both the file and the list in memory must stay as they were.
    setAtomicWriteFailureForTesting(AtomicWriteStep::Rename);
    const bool answer = awaitFuture(store->restoreFromBackup({appContext("new")}, ImportMode::Replace));
    // The failure setting is global and is cleared before the first expectation. Left on, it would
    // also break the ordinary save further down.
    setAtomicWriteFailureForTesting(AtomicWriteStep::None);
    EXPECT_FALSE(answer);
    EXPECT_EQ(store->contexts(), QList<AppContext> {current});
    EXPECT_EQ(fileBytes(path()), before);
    EXPECT_EQ(logs.messages(kCategory),
        QStringList {"backup restore could not durably adopt contexts.json \u2014 definitions left unchanged"});

    // Edits go on being saved afterwards.
    const AppContext added = appContext("B");
    // Edits are refused while a restore is in flight, so this one succeeds only if the failed
    // restore has ended that state.
    store->upsert(added);
    ASSERT_TRUE(waitUntil([&] { return persistence->loadNow()->size() == 2; }));

    // Without the collection store there is nothing to prune against, and the restore refuses.
    ContextStore orphan(&history, nullptr, {}, persistence);
    // Loaded first, so that the refusal comes from the missing collection store and not from an
    // unknown current list.
    awaitVoid(orphan.load());
    EXPECT_FALSE(awaitFuture(orphan.restoreFromBackup({}, ImportMode::Replace)));
    EXPECT_TRUE(
        logs.contains(kCategory, "backup restore could not adopt contexts.json \u2014 dependency owner was torn down"));
}

// A merge needs the current list as its base, and here that list could not be read. A replace does
// not depend on it, so it may overwrite the bad file and bring the store back to normal operation.
TEST_F(ContextStoreRestoreTest, ReadOnlyStoreRefusesMergeButIsRepairedByReplace)
{
    ASSERT_TRUE(writeFileBytes(path(), "not json"));
    persistence = std::make_shared<ContextsPersistence>(path(), std::nullopt, clock);
    ContextStore store(&history, collections.get(), {}, persistence);
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    awaitVoid(store.load());
    ASSERT_TRUE(store.loadFailed());

    EXPECT_FALSE(awaitFuture(store.restoreFromBackup({appContext("A")}, ImportMode::Merge)));
    EXPECT_TRUE(logs.contains(kCategory,
        "refused to merge-restore contexts.json \u2014 the current list is unknown (unreadable or not yet loaded), so "
        "there is no merge base"));
    // The refused merge must leave the unreadable bytes alone, since they may be all that remains
    // of the user's contexts.
    EXPECT_EQ(fileBytes(path()), "not json");

    const AppContext restored = appContext("A", {known.id});
    EXPECT_TRUE(awaitFuture(store.restoreFromBackup({restored}, ImportMode::Replace)));
    EXPECT_FALSE(store.loadFailed());
    EXPECT_EQ(*persistence->loadNow(), QList<AppContext> {restored});
}

TEST_F(ContextStoreRestoreTest, SealedWhenAKeyIsHeldAndQuitWritesTheCandidate)
{
    const QByteArray key = randomBytes(32);
    auto store = loadedStore({}, key);
    const AppContext restored = appContext("A");
    // Not awaited yet, because the second restore and the quit below have to happen while this one
    // is still running.
    QFuture<bool> answer = store->restoreFromBackup({restored}, ImportMode::Replace);
    // Had it been accepted, this empty replace would have wiped out the restore that is under way.
    EXPECT_FALSE(awaitFuture(store->restoreFromBackup({}, ImportMode::Replace))); // one at a time
    store->flushOnQuit(); // while adopting: the candidate is what gets written
    EXPECT_TRUE(awaitFuture(answer));
    // The raw bytes show that the file is sealed, and loadNow() below opens it with the key given
    // to the persistence.
    EXPECT_TRUE(isSealedData(fileBytes(path())));
    EXPECT_EQ(*persistence->loadNow(), QList<AppContext> {restored});
}

TEST_F(ContextStoreRestoreTest, WithoutPersistenceAdoptsInMemoryButAnswersFalse)
{
    ContextStore store(&history, collections.get(), {appContext("old")}, nullptr);
    const AppContext restored = appContext("new");
    // False here means "not stored durably" and not "refused": the new list is in use, but it
    // would not survive a restart.
    EXPECT_FALSE(awaitFuture(store.restoreFromBackup({restored}, ImportMode::Replace)));
    EXPECT_EQ(store.contexts(), QList<AppContext> {restored});
}
